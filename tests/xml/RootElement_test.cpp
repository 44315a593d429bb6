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
