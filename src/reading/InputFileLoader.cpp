#include "reading/InputFileLoader.h"

#include "platform/IoException.h"
#include "platform/File.h"
#include "platform/Process.h"
#include "platform/FailureReason.h"
#include "xml/LongTexts.h"
#include "xml/Markup.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <system_error>
#include <utility>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace mirt::reading {

std::size_t findInvalidUtf8(std::string_view bytes) {
    const auto* s = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t n = bytes.size();
    std::size_t i = 0;
    while (i < n) {
        // ASCII runs, eight bytes at a time.
        while (i + 8 <= n) {
            std::uint64_t word;
            std::memcpy(&word, s + i, 8);
            if (word & 0x8080808080808080ull) break;
            i += 8;
        }
        if (i >= n) break;
        unsigned char c = s[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        std::size_t len;
        unsigned char lo = 0x80, hi = 0xBF;  // range of the second byte
        if (c >= 0xC2 && c <= 0xDF)
            len = 2;
        else if (c == 0xE0) {
            len = 3;
            lo = 0xA0;
        } else if (c >= 0xE1 && c <= 0xEC)
            len = 3;
        else if (c == 0xED) {
            len = 3;
            hi = 0x9F;
        }  // no surrogates
        else if (c >= 0xEE && c <= 0xEF)
            len = 3;
        else if (c == 0xF0) {
            len = 4;
            lo = 0x90;
        } else if (c >= 0xF1 && c <= 0xF3)
            len = 4;
        else if (c == 0xF4) {
            len = 4;
            hi = 0x8F;
        }  // not above U+10FFFF
        else
            return i;  // 0x80..0xC1 and 0xF5..0xFF never start a sequence
        if (i + len > n) return i;
        if (s[i + 1] < lo || s[i + 1] > hi) return i;
        for (std::size_t k = 2; k < len; ++k)
            if ((s[i + k] & 0xC0) != 0x80) return i;
        i += len;
    }
    return std::string_view::npos;
}

std::string notUtf8Reason(std::string_view bytes, std::size_t bad) {
    // the place as the parser would tell it: the bytes before are valid UTF-8, the mark none of them
    const std::size_t from = bytes.starts_with(xml::kUtf8Bom) && bad >= xml::kUtf8Bom.size() ? xml::kUtf8Bom.size() : 0;
    const auto [line, column] = xml::placeOf(bytes.substr(from), bad - from);
    const auto claim = xml::otherEncodingClaimOf(bytes);
    return "текст файла не в кодировке UTF-8: неверная последовательность байтов в строке " + std::to_string(line) +
           ", столбце " + std::to_string(column) +
           (claim ? " (" + *claim + ", а " + std::string(xml::kReadsOnlyUtf8) + ")" : std::string());
}

int KeptFile::descriptor() const {
#ifdef _WIN32
    return -1;
#else
    return file ? ::fileno(file.get()) : -1;
#endif
}

std::uint64_t tagsOf([[maybe_unused]] int descriptor, std::uint64_t bytes) {
    constexpr std::uint64_t kDensest = 16;
#ifdef _WIN32
    return bytes / kDensest + 1;
#else
    // 64 blocks of 4 KiB, from the first to the last, or every byte of a smaller file
    constexpr std::uint64_t kBlock = 4 << 10, kBlocks = 64;
    char block[kBlock];
    const std::uint64_t blocks = bytes <= kBlock * kBlocks ? (bytes + kBlock - 1) / kBlock : kBlocks;
    std::uint64_t looked = 0, tags = 0;
    for (std::uint64_t i = 0; i < blocks; ++i) {
        const std::uint64_t at =
            blocks > 1 && bytes > kBlock * kBlocks ? i * (bytes - kBlock) / (blocks - 1) : i * kBlock;
        const ssize_t n =
            ::pread(descriptor, block, static_cast<std::size_t>(std::min(kBlock, bytes - at)), static_cast<off_t>(at));
        if (n <= 0) return bytes / kDensest + 1;
        looked += static_cast<std::uint64_t>(n);
        tags += static_cast<std::uint64_t>(std::count(block, block + n, '<'));
    }
    return looked ? tags * (bytes / looked) + tags * (bytes % looked) / looked : 0;
#endif
}

namespace {

int descriptorOf([[maybe_unused]] std::FILE* file) {
#ifdef _WIN32
    return -1;
#else
    return ::fileno(file);
#endif
}

// Notes the report of `bytes` read from `descriptor` (platform::reserveForAReport) under a limit of
// memory, where its tags count: nothing is read of it without one.
void reserveForTheReport(int descriptor, std::uint64_t bytes) {
    if (platform::underAMemoryLimit()) platform::reserveForAReport(bytes, tagsOf(descriptor, bytes));
}

}  // namespace

std::optional<std::uint64_t> roomOfACheckOf(const std::filesystem::path& path) {
    try {
        const std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(
            platform::openRegularFile(path, platform::OpenMode::READ, platform::AtLink::FOLLOW), &std::fclose);
        const auto state = in ? platform::openFileState(in.get()) : std::nullopt;
        if (!state) return std::nullopt;
        const std::uint64_t room = platform::roomOfACheck(state->size, tagsOf(descriptorOf(in.get()), state->size));
        return room - std::min(room, platform::MemoryDocumentFile::heldBytes());
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

InputFileLoader::InputFileLoader(const std::optional<std::filesystem::path>& readAhead, int readAheadFrom)
    : aheadFrom_(readAheadFrom) {
    if (!readAhead) return;
    aheadPath_ = readAhead;
    // its room kept before a thread is had for it (a limit of the address space counts them)
#ifndef _WIN32
    if (platform::underAMemoryLimit()) try {
            const std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(
                readAheadFrom >= 0
                    ? nullptr
                    : platform::openRegularFile(*readAhead, platform::OpenMode::READ, platform::AtLink::FOLLOW),
                &std::fclose);
            const int descriptor = in ? ::fileno(in.get()) : readAheadFrom;
            struct stat st;
            if (::fstat(descriptor, &st) == 0 && S_ISREG(st.st_mode))
                reserveForTheReport(descriptor, static_cast<std::uint64_t>(st.st_size));
        } catch (const std::exception&) {
            // noted as it is read
        }
#endif
    try {
        ahead_ = platform::KeptThreads::shared().start(
            [this, path = *readAhead, readAheadFrom] { return read(path, readAheadFrom, aheadOpened_); });
    } catch (const std::system_error&) {
        // no thread to be had: loadFile reads the file itself
    }
}

InputFileLoader::~InputFileLoader() = default;

platform::MemoryDocumentFile InputFileLoader::loadFile(const std::filesystem::path& path) const {
    platform::KeptTask<platform::MemoryDocumentFile> ahead;
    int from = -1;
    {
        const std::lock_guard lock(mutex_);
        if (aheadPath_ && aheadPath_->native() == path.native()) {
            ahead = std::move(ahead_);
            aheadPath_.reset();
            from = aheadFrom_;
        }
    }
    std::shared_ptr<std::FILE> opened;
    // what was opened goes to the slots that keep it, whatever the read came to
    struct Kept {
        const InputFileLoader& loader;
        const std::filesystem::path& path;
        std::shared_ptr<std::FILE>& opened;
        ~Kept() {
            if (opened) loader.keep(path, opened);
        }
    } kept{*this, path, opened};
    if (!ahead.valid()) return read(path, from, opened);
    try {
        auto bytes = ahead.get();
        opened = std::move(aheadOpened_);
        return bytes;
    } catch (...) {
        opened = std::move(aheadOpened_);
        throw;
    }
}

void InputFileLoader::keep(const std::filesystem::path& path, const std::shared_ptr<std::FILE>& opened) const {
    const std::lock_guard lock(mutex_);
    for (auto& [kept, slot] : keeping_)
        if (kept.native() == path.native())
            if (const auto taken = slot.lock()) taken->file = opened;
}

std::shared_ptr<KeptFile> InputFileLoader::keepFileOf(const std::filesystem::path& path) const {
    auto slot = std::make_shared<KeptFile>();
    const std::lock_guard lock(mutex_);
    std::erase_if(keeping_, [](const auto& kept) { return kept.second.expired(); });
    keeping_.emplace_back(path, slot);
    return slot;
}

platform::MemoryDocumentFile InputFileLoader::read(const std::filesystem::path& file_path, int from,
                                                   std::shared_ptr<std::FILE>& opened) {
    const std::string shown = platform::shownPath(std::filesystem::path(file_path).make_preferred());
    const std::string message = "Failed to read input file: " + shown;
    // opened without waiting, refused unless a regular file: a pipe without a writer would wait
    // forever, a device such as /dev/zero never end
    platform::TargetKind kind = platform::TargetKind::MISSING;
    const auto open = [&]() -> std::FILE* {
#ifndef _WIN32
        // handed open: that file, whatever its path names now
        if (from >= 0) return platform::reopenRegularFile(from, &kind);
#else
        (void)from;
#endif
        return platform::openRegularFile(file_path, platform::OpenMode::READ, platform::AtLink::FOLLOW, &kind);
    };
    const std::shared_ptr<std::FILE> in(open(), [](std::FILE* file) {
        if (file) std::fclose(file);
    });
    if (!in) {
        const std::error_code error(errno, std::generic_category());
        throw platform::IoException(message, kind == platform::TargetKind::MISSING
                                                 ? platform::failureReason(error, platform::FileUse::READ)
                                                 : platform::failureReason(kind, platform::FileUse::READ));
    }
    // (on Linux, where the file is held open for its bytes)
    if (platform::MemoryDocumentFile::givesMemoryBack) opened = in;
    // the file as it is when it is read: what reads its bytes again reads them from this file
    std::optional<platform::FileState> state = platform::openFileState(in.get());
    if (state) reserveForTheReport(descriptorOf(in.get()), state->size);
    platform::MemoryDocumentFile file;
    if (state) {
        // one read of the known size into one buffer of that size; whatever the file has beyond
        // it is taken below
        file = platform::MemoryDocumentFile::withRoom(static_cast<std::size_t>(state->size));
        file.shrink(std::fread(file.buffer(), 1, file.bytes().size(), in.get()));
    }
    std::string rest;
    // small: a thread's stack has room for it under any stack limit (the main thread's too)
    char chunk[1 << 12];
    while (const std::size_t n = std::fread(chunk, 1, sizeof chunk, in.get())) rest.append(chunk, n);
    if (!rest.empty()) {
        auto whole = platform::MemoryDocumentFile::withRoom(file.bytes().size() + rest.size());
        std::memcpy(whole.buffer(), file.bytes().data(), file.bytes().size());
        std::memcpy(whole.buffer() + file.bytes().size(), rest.data(), rest.size());
        file = std::move(whole);
    }
    if (std::ferror(in.get())) throw platform::IoException(message, "ошибка чтения файла");
    // the vectorised check answers for valid text; the position of a fault comes from the scan
    const std::string_view bytes = file.bytes();
    if (auto bad = xml::isUtf8(bytes) ? std::string_view::npos : findInvalidUtf8(bytes); bad != std::string_view::npos)
        throw platform::IoException(message, notUtf8Reason(bytes, bad));
    // bytes of another size than the file had are not known to be the file's at any one time
    if (state && state->size != bytes.size()) state.reset();
    // the memory of bytes the parses have read may go where it comes back (MemoryDocumentFile):
    // any of them wanted again are read again from the file held open since, whatever its path
    // names by then, in the same state only and as they were: other bytes were neither parsed nor
    // checked. Elsewhere the file is closed at once.
    if (platform::MemoryDocumentFile::givesMemoryBack) {
        const std::shared_ptr<std::FILE>& held = in;
        file.setReread(
            [held, message, state](std::size_t offset, std::span<char> into) {
                if (!state || platform::openFileState(held.get()) != state)
                    throw platform::IoException(message, "файл изменён во время проверки");
                if (!platform::seekOpenFile(held.get(), offset) ||
                    std::fread(into.data(), 1, into.size(), held.get()) != into.size())
                    throw platform::IoException(message, "ошибка чтения файла");
            },
            [message] { throw platform::IoException(message, "файл изменён во время проверки"); });
    }
    return file;
}

}  // namespace mirt::reading
