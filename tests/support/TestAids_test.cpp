// The tests' own aids fail where what they look at is not what they are for.

#include "support/Gunzip.h"
#include "support/ProcessOfItsOwn.h"
#include "support/ProcessRun.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// A gzip file reads as what it holds; a plain one, which zlib would read as it is, fails.
TEST(TestAids, GunzipTellsAGzipFileFromAPlainOne) {
    mirt::testing::TempDir dir("gunzip");
    static fs::path zipped, plain;
    zipped = dir / "a.log.gz";
    plain = dir / "b.log.gz";
    gzFile f = gzopen(zipped.string().c_str(), "wb");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(gzputs(f, "first day\n"), 10);
    gzclose(f);
    mirt::testing::writeFile(plain, "first day\n");
    EXPECT_EQ(mirt::testing::gunzip(zipped), "first day\n");
    EXPECT_NONFATAL_FAILURE((void)mirt::testing::gunzip(plain), "is no gzip file");
}

#if defined(__linux__)
// A test run in a process of its own that runs no test there fails.
TEST(TestAids, AProcessOfItsOwnThatRunsNoTestFails) {
    EXPECT_NONFATAL_FAILURE((void)mirt::testing::inAProcessOfItsOwn("NoSuchSuite.NoSuchTest"), "ran no test");
}
#endif

}  // namespace
