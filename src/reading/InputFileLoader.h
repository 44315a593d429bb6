#pragma once

#include "platform/KeptThreads.h"
#include "platform/MemoryDocumentFile.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mirt::reading {

// The file a read read, held open for whoever asked to keep it (InputFileLoader::keepFileOf): a
// report checked again in a process of its own reads the file its first check read, whatever its path
// names by then. Linux only: elsewhere nothing is kept.
struct KeptFile {
    std::shared_ptr<std::FILE> file;
    // Its descriptor, -1 while nothing is kept.
    int descriptor() const;
};

// Reads the whole input file; only valid UTF-8 (a byte-order mark allowed) is
// passed on, byte for byte. Otherwise mirt::platform::IoException
// "Failed to read input file: <path>".
class InputFileLoader {
public:
    InputFileLoader() = default;
    // Begins reading `readAhead` at once, on a kept thread, while the program starts: the
    // first loadFile of that path gets what that read gave (bytes or failure). With `readAheadFrom`
    // (a descriptor of the process, not -1) that path's file is read from it, from its start, not
    // opened by its path.
    explicit InputFileLoader(const std::optional<std::filesystem::path>& readAhead, int readAheadFrom = -1);
    InputFileLoader(const InputFileLoader&) = delete;
    InputFileLoader& operator=(const InputFileLoader&) = delete;
    ~InputFileLoader();  // waits for a read ahead that is still running

    platform::MemoryDocumentFile loadFile(const std::filesystem::path& path) const;

    // The next read of `path` keeps the file it opens open in the slot answered (whether or not the read
    // then succeeds), for as long as the caller keeps the slot: nothing is kept once it is dropped.
    std::shared_ptr<KeptFile> keepFileOf(const std::filesystem::path& path) const;

private:
    // Reads the file at `path`, or handed at `from` where that is not -1; `opened`, on Linux, the file
    // as it was opened, before its bytes are read.
    static platform::MemoryDocumentFile read(const std::filesystem::path& path, int from,
                                             std::shared_ptr<std::FILE>& opened);
    // The file opened for `path` to the slots that keep it.
    void keep(const std::filesystem::path& path, const std::shared_ptr<std::FILE>& opened) const;

    mutable std::mutex mutex_;
    mutable std::optional<std::filesystem::path> aheadPath_;
    int aheadFrom_ = -1;
    mutable platform::KeptTask<platform::MemoryDocumentFile> ahead_;
    // what the read ahead opened, once it has ended
    mutable std::shared_ptr<std::FILE> aheadOpened_;
    // the slots of the reads to keep, by path
    mutable std::vector<std::pair<std::filesystem::path, std::weak_ptr<KeptFile>>> keeping_;
};

// The tags ('<': an element's start or end, a comment) among the `bytes` of a report's file open at
// `descriptor`, as a few blocks spread over them show them: how densely it is marked up, which sets
// most of what its check holds (platform::roomOfACheck). Where they cannot be read, a tag every 16
// bytes, denser than any writing of a report measured.
std::uint64_t tagsOf(int descriptor, std::uint64_t bytes);

// What a check of the report at `path` (followed) needs of a limit of memory in this process beyond
// what it holds now, as its size and its tags tell (platform::roomOfACheck): less the documents held,
// whose room is the check's (its own report read ahead, or another's given back as its check reads
// on); nothing where no regular file can be opened there.
std::optional<std::uint64_t> roomOfACheckOf(const std::filesystem::path& path);

// Position of the first byte that is not part of a well-formed UTF-8
// sequence (overlong forms, surrogates and code points above U+10FFFF
// included), or npos.
std::size_t findInvalidUtf8(std::string_view bytes);

// Why bytes whose first fault of UTF-8 is at `bad` are not read: the line and column of that byte
// as the parser counts them, and what the bytes say of their encoding where that is not UTF-8.
std::string notUtf8Reason(std::string_view bytes, std::size_t bad);

}  // namespace mirt::reading
