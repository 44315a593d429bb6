#include "support/ProcessRun.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <set>
#include <string>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

namespace fs = std::filesystem;
using mirt::testing::TempDir;

#ifndef _WIN32
// TMPDIR set to a folder for the scope, as it was after
class TemporaryFolderAt {
public:
    explicit TemporaryFolderAt(const fs::path& folder) {
        if (const char* was = std::getenv("TMPDIR")) was_ = was;
        ::setenv("TMPDIR", folder.c_str(), 1);
    }
    ~TemporaryFolderAt() {
        if (was_) {
            ::setenv("TMPDIR", was_->c_str(), 1);
        } else {
            ::unsetenv("TMPDIR");
        }
    }
    TemporaryFolderAt(const TemporaryFolderAt&) = delete;
    TemporaryFolderAt& operator=(const TemporaryFolderAt&) = delete;

private:
    std::optional<std::string> was_;
};

// Another user's links at the names a folder of a test could take by its process and a count (the
// first 64 of this process) lead to a folder of theirs: a test's folder is none of them, is made
// fresh, private to its user, and neither it nor its removal reaches their folder.
TEST(TempDir, IsAFreshPrivateFolderWhateverIsPlantedBesideIt) {
    const TempDir shared("shared");
    const fs::path theirs = shared / "theirs";
    fs::create_directories(theirs);
    std::ofstream(theirs / "kept") << "another user's file\n";
    std::set<fs::path> planted;
    for (int n = 0; n < 64; ++n) {
        const fs::path name = shared / ("mirt-planted-" + std::to_string(::getpid()) + "-" + std::to_string(n));
        fs::create_directory_symlink(theirs, name);
        planted.insert(name);
    }
    const TemporaryFolderAt temporary(shared.path());
    std::set<fs::path> made;
    {
        const TempDir first("planted"), second("planted");
        for (const TempDir* dir : {&first, &second}) {
            SCOPED_TRACE(dir->path().string());
            EXPECT_EQ(dir->path().parent_path(), shared.path());
            EXPECT_FALSE(planted.contains(dir->path()));
            const auto status = fs::symlink_status(dir->path());
            EXPECT_EQ(status.type(), fs::file_type::directory);
            EXPECT_EQ(status.permissions() & fs::perms::all, fs::perms::owner_all);
            struct stat st {};
            ASSERT_EQ(::lstat(dir->path().c_str(), &st), 0);
            EXPECT_EQ(st.st_uid, ::geteuid());
            EXPECT_TRUE(fs::is_empty(dir->path()));
            std::ofstream(*dir / "mine") << "the test's file\n";
            made.insert(dir->path());
        }
        EXPECT_EQ(made.size(), 2U);
    }
    for (const auto& path : made) EXPECT_FALSE(fs::exists(fs::symlink_status(path))) << path;
    for (const auto& name : planted) EXPECT_TRUE(fs::is_symlink(name)) << name;
    EXPECT_EQ(mirt::testing::slurp(theirs / "kept"), "another user's file\n");
    EXPECT_FALSE(fs::exists(theirs / "mine"));
}
#endif

}  // namespace
