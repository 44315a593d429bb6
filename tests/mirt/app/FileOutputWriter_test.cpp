/*
 * Checks the file writer against a real temporary folder: exact bytes, missing parent folders,
 * replacement of older content, and failures that must leave neither damage nor extra files
 * behind.
 */
#include "mirt/adapter/FileOutputWriter.h"

#include "support/ProcessRun.h"

#include <gtest/gtest.h>

namespace {

using mirt::testing::slurp;
using mirt::testing::TempDir;
namespace fs = std::filesystem;

// Counts direct entries only; a leftover temporary next to the target would raise the number.
std::size_t entriesIn(const fs::path& dir) {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir)) ++n;
    return n;
}

TEST(FileOutputWriter, CreatesFoldersAndReplacesAtomically) {
    TempDir dir("writer");
    mirt::adapter::FileOutputWriter writer;
    const fs::path target = dir / "a/b/c/УПП_x.xml";
    // The length counts bytes: 3 for the mark, 3 for <x>, 2 for the line end and 4 for </x> make
    // 12. A writer in text mode could change the line end.
    writer.write(target, std::string("\xEF\xBB\xBF<x>\r\n</x>", 12));
    EXPECT_EQ(slurp(target), std::string("\xEF\xBB\xBF<x>\r\n</x>", 12));
    // Shorter than before, so a tail of the old content would show.
    writer.write(target, "short");
    EXPECT_EQ(slurp(target), "short");
    writer.write(target, "");
    EXPECT_EQ(slurp(target), "");
    EXPECT_EQ(entriesIn(target.parent_path()), 1u);
}

TEST(FileOutputWriter, FailureNamesThePathAndKeepsTheOldProtocol) {
    TempDir dir("writer");
    mirt::testing::writeFile(dir / "blocker", "file");
    fs::create_directories(dir / "folder.xml");
    mirt::adapter::FileOutputWriter writer;
    // The first target has a plain file where its parent folder should be; the second is itself a
    // folder.
    for (const fs::path& target : {dir / "blocker/x.xml", dir / "folder.xml"}) {
        SCOPED_TRACE(target.string());
        try {
            writer.write(target, "bytes");
            ADD_FAILURE() << "no failure";
        } catch (const mirt::adapter::OutputWriteError& e) {
            EXPECT_EQ(std::string(e.what()), "Failed to write output file: " + target.string());
            // rethrow_if_nested returns quietly when no cause is attached, and the expectation
            // then fails.
            EXPECT_THROW(std::rethrow_if_nested(e), std::exception);
        }
    }
    EXPECT_EQ(slurp(dir / "blocker"), "file");
    EXPECT_EQ(entriesIn(dir.path()), 2u) << "no temporary left";
}

}  // namespace
