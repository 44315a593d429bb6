#include "xml/RootElement.h"

#include "support/ProcessRun.h"
#include "support/TimeBound.h"
#include "xml/XercesTestRuntime.h"

#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace {

using mirt::xml::readRootElement;
using mirt::xml::RootElement;

// `count` attributes of distinct names.
std::string attributes(std::size_t count) {
    std::string out;
    for (std::size_t i = 0; i < count; ++i) out += " a" + std::to_string(i) + "=''";
    return out;
}

TEST(RootElement, ReadUpToTheRootStartTag) {
    xml_test::ensureXerces();
    mirt::testing::TempDir dir("root");
    const struct {
        const char* name;
        std::string bytes;
        std::optional<RootElement> root;
    } cases[] = {
        {"default namespace, no declaration", "\n<ЭДКДЛ xmlns=\"http://h/УПП/2023-01-10\" xmlns:a=\"http://h/a\">",
         RootElement{"ЭДКДЛ", "http://h/УПП/2023-01-10"}},
        {"prefixed root after a declaration and a comment",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><!-- c --><p:r xmlns:p=\"urn:p\"><x/></p:r>",
         RootElement{"r", "urn:p"}},
        {"no namespace", "<r/>", RootElement{"r", ""}},
        {"what follows the start tag is not read", "<r xmlns=\"urn:r\"><unclosed", RootElement{"r", "urn:r"}},
        {"an unbound prefix", "<p:r/>", std::nullopt},
        {"not XML", "report", std::nullopt},
        {"empty", "", std::nullopt},
        {"an entity declaration before the root", "<!DOCTYPE r [<!ENTITY e \"x\">]><r xmlns=\"urn:r\"/>", std::nullopt},
        {"after a comment past the first read", "<!--" + std::string(100000, 'c') + "--><r xmlns=\"urn:r\">",
         RootElement{"r", "urn:r"}},
        {"past the first megabyte", "<!--" + std::string(mirt::xml::kRootLookBytes, 'c') + "--><r/>", std::nullopt},
        {"UTF8 declared", "<?xml version=\"1.0\" encoding=\"UTF8\"?><r/>", RootElement{"r", ""}},
        {"windows-1251 declared", "<?xml version=\"1.0\" encoding=\"windows-1251\"?><r/>", std::nullopt},
        {"in UTF-16 without a byte order mark", std::string("<\0r\0/\0>\0", 8), std::nullopt},
        {"a root of 101 attributes", "<r" + attributes(101) + ">", std::nullopt},
        {"a root of 100 attributes", "<r" + attributes(100) + ">", RootElement{"r", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        mirt::testing::writeFile(dir / "f.xml", c.bytes);
        EXPECT_EQ(readRootElement(dir / "f.xml"), c.root);
    }
    EXPECT_EQ(readRootElement(dir / "missing.xml"), std::nullopt);
}

#ifndef _WIN32
// A pipe is no file to read a root from: it is neither waited on (nobody writes it) nor read.
TEST(RootElement, APipeIsNeitherWaitedOnNorRead) {
    xml_test::ensureXerces();
    mirt::testing::TempDir dir("root");
    const auto pipe = dir / "УПП_a.xml";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_EQ(
        mirt::testing::exitCodeWithin(mirt::testing::timeBound(10), [&] { return readRootElement(pipe) ? 1 : 0; }), 0);
}
#endif

}  // namespace
