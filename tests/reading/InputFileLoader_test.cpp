#include "reading/InputFileLoader.h"

#include "platform/IoException.h"
#include "support/ProcessRun.h"
#include "support/TimeBound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <optional>
#include <string>
#ifndef _WIN32
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

using mirt::reading::InputFileLoader;

class InputDocumentLoaderTest : public ::testing::Test {
protected:
    std::string write(const std::string& name, const std::string& bytes) {
        mirt::testing::writeFile(dir_ / name, bytes);
        return (dir_ / name).string();
    }
    mirt::testing::TempDir dir_{"loader"};
};

TEST_F(InputDocumentLoaderTest, PassesValidUtf8AndRejectsTheRest) {
    struct Row {
        const char* name;
        std::string bytes;
        bool valid;
    };
    const Row rows[] = {
        {"plain", "<a>Привет, ЕФС-1 €</a>", true},
        {"with byte-order mark", "\xEF\xBB\xBF<a>Иванов</a>", true},
        {"four-byte character", "<a>\xF0\x9F\x98\x80</a>", true},
        {"empty", "", true},
        {"overlong slash", "<a>\xC0\xAF</a>", false},
        {"overlong three-byte", "<a>\xE0\x80\xAF</a>", false},
        {"surrogate", "<a>\xED\xA0\x80</a>", false},
        {"above U+10FFFF", "<a>\xF4\x90\x80\x80</a>", false},
        {"truncated sequence at end", "<a>\xD0", false},
        {"truncated sequence inside", "<a>\xE2\x82</a>", false},
        {"lone continuation byte", "<a>\x80</a>", false},
        {"windows-1251", "<a>\xCF\xF0\xE8\xE2\xE5\xF2</a>", false},
    };
    InputFileLoader loader;
    int n = 0;
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        std::string name = std::to_string(n++);
        name += ".xml";
        auto path = write(name, r.bytes);
        if (r.valid) {
            EXPECT_EQ(loader.loadFile(path).bytes(), r.bytes);
        } else {
            try {
                loader.loadFile(path);
                ADD_FAILURE() << "read";
            } catch (const mirt::platform::IoException& e) {
                EXPECT_EQ(std::string(e.what()), "Failed to read input file: " + path);
                EXPECT_FALSE(e.cause().empty());
            }
        }
    }
}

// A loader that began reading a path at its construction gives loadFile of that path what a
// read then gives, failures included; another path is read as it is asked for.
TEST_F(InputDocumentLoaderTest, ReadAheadGivesWhatALaterReadGives) {
    const std::string valid = write("valid.xml", "<a>Привет</a>");
    const std::string invalid = write("invalid.xml", "<a>\xCF\xF0</a>");
    const std::string missing = (dir_ / "missing.xml").string();
    const std::string folder = dir_.path().string();
    const auto outcome = [](const InputFileLoader& loader, const std::string& path) {
        try {
            return "read: " + std::string(loader.loadFile(path).bytes());
        } catch (const mirt::platform::IoException& e) {
            return std::string(e.what()) + " / " + e.cause();
        }
    };
    for (const std::string& path : {valid, invalid, missing, folder}) {
        SCOPED_TRACE(path);
        const std::string expected = outcome(InputFileLoader(), path);
        const InputFileLoader ahead(path);
        EXPECT_EQ(outcome(ahead, valid), outcome(InputFileLoader(), valid));
        EXPECT_EQ(outcome(ahead, path), expected);
        EXPECT_EQ(outcome(ahead, path), expected);
    }
}

#ifdef __linux__
// The buffer is sized from the file size: a file with more bytes than that (here one of size 0) is
// still read whole.
TEST_F(InputDocumentLoaderTest, FileLongerThanItsSizeIsReadWhole) {
    std::ifstream in("/proc/version", std::ios::binary);
    const std::string expected(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>{});
    ASSERT_FALSE(expected.empty());
    ASSERT_EQ(std::filesystem::file_size("/proc/version"), 0u);
    EXPECT_EQ(InputFileLoader().loadFile("/proc/version").bytes(), expected);
}
#endif

TEST_F(InputDocumentLoaderTest, MissingFileOrFolder) {
    InputFileLoader loader;
    for (auto path : {(dir_ / "missing.xml").string(), dir_.path().string()}) {
        try {
            loader.loadFile(path);
            ADD_FAILURE() << path;
        } catch (const mirt::platform::IoException& e) {
            EXPECT_EQ(std::string(e.what()), "Failed to read input file: " + path);
        }
    }
}

#ifndef _WIN32
// A pipe without a writer and an endless device are refused at once, not waited on or read.
TEST_F(InputDocumentLoaderTest, InputThatIsNoRegularFileIsRefused) {
    const std::string fifo = (dir_ / "pipe.xml").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    InputFileLoader loader;
    for (const std::string& path : {fifo, std::string("/dev/zero")}) {
        SCOPED_TRACE(path);
        try {
            loader.loadFile(path);
            ADD_FAILURE() << "read";
        } catch (const mirt::platform::IoException& e) {
            EXPECT_EQ(std::string(e.what()), "Failed to read input file: " + path);
            EXPECT_EQ(e.cause(), "это не обычный файл (устройство или канал)");
        }
    }
}
#endif

#ifdef __linux__
// Whether the page at `at` is mapped in the process: mincore fails with ENOMEM for one that is not.
bool mapped(const char* at) {
    const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    unsigned char resident = 0;
    return ::mincore(reinterpret_cast<void*>(reinterpret_cast<std::uintptr_t>(at) / page * page), 1, &resident) == 0;
}

// A limit of the process's data, far above what it holds, while it lives; the one before after.
class FarDataLimit {
public:
    FarDataLimit() {
        ::getrlimit(RLIMIT_DATA, &before_);
        struct rlimit far = before_;
        far.rlim_cur = std::min<rlim_t>(before_.rlim_max, rlim_t{1} << 40);
        ::setrlimit(RLIMIT_DATA, &far);
    }
    ~FarDataLimit() { ::setrlimit(RLIMIT_DATA, &before_); }

private:
    struct rlimit before_ {};
};
#endif

// A loaded document gives the memory of the bytes before an offset back and takes them back read
// again from the file; once taken back, it gives nothing back any more. On Linux, under a limit of
// memory, the pages of a document of more than 16 MiB leave the process (the limit counts them no
// more); those of a smaller one, and of any without a limit, stay with the allocator. Read again
// after its file has gone, it has the bytes it was read with.
TEST_F(InputDocumentLoaderTest, LoadedDocumentGivesMemoryBackAndTakesItBack) {
    const struct {
        const char* name;
        std::size_t bytes;
        bool limit;     // of the process's data, far above what it holds
        bool unmapped;  // the pages given back, on Linux
    } cases[] = {
        {"17 MiB under a limit", std::size_t{17} << 20, true, true},
        {"17 MiB without a limit", std::size_t{17} << 20, false, false},
        {"3 MiB under a limit", std::size_t{3} << 20, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string bytes;
        for (int i = 0; bytes.size() < c.bytes; ++i) bytes += "<ЗЛ>" + std::to_string(i) + "</ЗЛ>\n";
        const std::string path = write("big.xml", bytes);
        const InputFileLoader loader;
#ifdef __linux__
        // a sanitizer's runtime maps what no limit of data leaves it
#ifdef MIRT_TEST_SANITIZED
        if (c.limit) continue;
#endif
        std::optional<FarDataLimit> limit;
        if (c.limit) limit.emplace();
#endif
        const auto document = loader.loadFile(path);
        const std::string_view view = document.bytes();
        const std::size_t half = bytes.size() / 2;
        document.giveBackBefore(half);
#ifdef __linux__
        EXPECT_EQ(mapped(view.data() + half / 2), !c.unmapped);
        EXPECT_TRUE(mapped(view.data() + half + 8192));
#endif
        EXPECT_EQ(view.substr(half + 8192), std::string_view(bytes).substr(half + 8192));
        document.takeBack();
        EXPECT_EQ(view, bytes);
        document.giveBackBefore(bytes.size());
        EXPECT_EQ(view, bytes);

        // bytes of no file are kept whatever is asked
        const mirt::platform::MemoryDocumentFile held(bytes);
        held.giveBackBefore(bytes.size());
        EXPECT_EQ(held.bytes(), bytes);

        const auto gone = loader.loadFile(path);
        gone.giveBackBefore(bytes.size());
        std::filesystem::remove(path);
        gone.takeBack();
        EXPECT_EQ(gone.bytes(), bytes);
    }
}

#ifdef __linux__
// takeBack, within a time bound: a read again that waits on a pipe fails the test, and a writer
// opening the pipe lets it go. The failure ("message / reason"), empty when the bytes were had
// again.
std::string takeBackWithin(const mirt::platform::MemoryDocumentFile& document, const std::filesystem::path& path) {
    auto taken = std::async(std::launch::async, [&document] {
        try {
            document.takeBack();
            return std::string();
        } catch (const mirt::platform::IoException& e) {
            return std::string(e.what()) + " / " + e.cause();
        }
    });
    if (taken.wait_for(std::chrono::seconds(mirt::testing::kHangSeconds)) != std::future_status::ready) {
        ADD_FAILURE() << "read again waits on " << path;
        if (const int writer = ::open(path.c_str(), O_WRONLY | O_NONBLOCK); writer >= 0) ::close(writer);
    }
    return taken.get();
}

// Bytes given back are read again only from the file they were read from, held open since, in the
// state it had then: whatever the path names by then (the file moved or removed, another file or
// a pipe in its place), the bytes are those the check read; the file written over where it is
// (whatever its times are set back to) has bytes that were never parsed nor checked, so taking
// them back fails with the reason, and the check with it.
TEST_F(InputDocumentLoaderTest, BytesAreReadAgainOnlyFromTheFileAsItWasRead) {
    namespace fs = std::filesystem;
    std::string bytes;
    for (int i = 0; bytes.size() < (std::size_t{3} << 20); ++i) bytes += "<ЗЛ>" + std::to_string(i) + "</ЗЛ>\n";
    // one byte other, in the middle: among those given back whatever the buffer's alignment
    std::string sameSize = bytes;
    sameSize.replace(sameSize.find('0', sameSize.size() / 2), 1, "9");
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> change;  // of the file once its bytes are given back
        const char* failure;                          // the reason, none: read again
    };
    const Case cases[] = {
        {"unchanged", [](const fs::path&) {}, nullptr},
        {"rewritten with another size", [&](const fs::path& file) { mirt::testing::writeFile(file, bytes + "<ЗЛ/>"); },
         "файл изменён во время проверки"},
        {"rewritten with the same size at another time",
         [&](const fs::path& file) {
             const auto written = fs::last_write_time(file);
             mirt::testing::writeFile(file, sameSize);
             fs::last_write_time(file, written + std::chrono::seconds(1));
         },
         "файл изменён во время проверки"},
        {"rewritten with the same size, its time set back",
         [&](const fs::path& file) {
             const auto written = fs::last_write_time(file);
             mirt::testing::writeFile(file, sameSize);
             fs::last_write_time(file, written);
         },
         "файл изменён во время проверки"},
        {"replaced by another file of the same size and time",
         [&](const fs::path& file) {
             const fs::path other = file.string() + ".new";
             mirt::testing::writeFile(other, sameSize);
             fs::last_write_time(other, fs::last_write_time(file));
             fs::rename(other, file);
         },
         nullptr},
        {"renamed", [](const fs::path& file) { fs::rename(file, file.string() + ".moved"); }, nullptr},
        {"removed", [](const fs::path& file) { fs::remove(file); }, nullptr},
        {"a pipe put in its place",
         [](const fs::path& file) {
             fs::remove(file);
             ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
         },
         nullptr},
    };
    const InputFileLoader loader;
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path path = write("again-" + std::to_string(n++) + ".xml", bytes);
        const auto document = loader.loadFile(path);
        document.giveBackBefore(bytes.size());
        c.change(path);
        const std::string failure = takeBackWithin(document, path);
        if (!c.failure) {
            EXPECT_EQ(failure, "");
            EXPECT_TRUE(document.bytes() == bytes);
        } else {
            EXPECT_EQ(failure, "Failed to read input file: " + path.string() + " / " + c.failure);
        }
    }
}
#endif

TEST(Utf8Check, FindsFirstBadByteAfterLongAsciiRuns) {
    std::string text(1000, 'a');
    EXPECT_EQ(mirt::reading::findInvalidUtf8(text), std::string_view::npos);
    text[777] = '\xFF';
    EXPECT_EQ(mirt::reading::findInvalidUtf8(text), 777u);
}

// The first byte that is no UTF-8 is shown where an editor shows it, at its line and column as the
// parser counts them (CR LF, CR and LF end lines; a character beyond U+FFFF takes two columns; a
// byte order mark none), and the encoding the bytes say they are in is named where it is not UTF-8.
TEST(Utf8Check, TheReasonGivesTheLineAndColumnAndTheEncodingDeclared) {
    const std::string prefix = "текст файла не в кодировке UTF-8: неверная последовательность байтов в строке ";
    const std::string only = ", а программа читает отчёты только в UTF-8)";
    const struct {
        const char* name;
        std::string bytes;
        std::string reason;
    } cases[] = {
        {"on the first line", "<a>\xCF\xF0</a>", prefix + "1, столбце 4"},
        {"after CR LF and LF", "<?xml version=\"1.0\"?>\r\n<a>\n  ж\xFF</a>", prefix + "3, столбце 4"},
        {"after carriage returns alone", "a\rb\r\xFF", prefix + "3, столбце 1"},
        {"after a character beyond U+FFFF", "<a>\xF0\x9F\x98\x80\xFF</a>", prefix + "1, столбце 6"},
        {"after a byte order mark", "\xEF\xBB\xBF<a>\xFF</a>", prefix + "1, столбце 4"},
        {"UTF-8 declared", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<a>\xCF</a>", prefix + "2, столбце 4"},
        {"windows-1251 declared", "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n<a>\xCF</a>",
         prefix + "2, столбце 4 (в объявлении XML указана кодировка windows-1251" + only},
        {"a byte order mark of UTF-16", std::string("\xFF\xFE<\0a\0", 6),
         prefix + "1, столбце 1 (по метке порядка байтов документ в кодировке UTF-16" + only},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(mirt::reading::notUtf8Reason(c.bytes, mirt::reading::findInvalidUtf8(c.bytes)), c.reason);
    }
}

}  // namespace
