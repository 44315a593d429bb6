/*
 * Runs each bundled sample through the embedded schemas and compares the outcome with the kind of
 * result listed for it. Samples meant to pass must give no errors at all; the rejected ones must
 * fail at a known place or over a known value, not just fail somehow.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "support/BuildPaths.h"
#include "tools/EmbeddedSchemaValidator.h"

namespace {

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string, which the test catches before validating.
std::string readSample(const std::string& name) {
    std::ifstream in(mirt::testing::sourceDir() / "samples" / name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Samples that show warnings or errors of later checks still count as Valid here, since the schema
// accepts them.
enum class Expect { Valid, SchemaFailure, NotWellFormed };

}  // namespace

// Each bundled sample must stay what its description says.
TEST(Samples, EachSampleIsValidOrFailsTheWayItsDescriptionSays) {
    if (std::string_view(MIRT_NS_BASE) != "http://efs1.invalid")
        GTEST_SKIP() << "samples use the default namespace base";
    struct Case {
        const char* file;
        Expect expect;
    };
    static testing_tools::EmbeddedSchemaValidator validator;
    const Case cases[] = {
        {"valid.xml", Expect::Valid},
        {"warnings.xml", Expect::Valid},
        {"errors.xml", Expect::Valid},
        {"rejected-schema.xml", Expect::SchemaFailure},
        {"rejected-not-well-formed.xml", Expect::NotWellFormed},
    };
    for (const Case& c : cases) {
        const std::string xml = readSample(c.file);
        ASSERT_FALSE(xml.empty()) << c.file;
        EXPECT_LT(xml.size(), 64u * 1024) << c.file << " should stay small";
        // The README must name each sample in backticks.
        EXPECT_NE(readSample("README.md").find(std::string("`") + c.file + "`"), std::string::npos) << c.file;
        const auto result = validator.check(xml);
        switch (c.expect) {
            case Expect::Valid:
                EXPECT_TRUE(result.ok()) << c.file << ": " << (result.ok() ? "" : result.errors.front());
                break;
            case Expect::SchemaFailure:
                // A single error, and one that names the bad value, shows that the rest of the
                // sample is valid.
                ASSERT_EQ(result.errors.size(), 1u) << c.file;
                EXPECT_NE(result.errors.front().find("BLR"), std::string::npos) << result.errors.front();
                break;
            case Expect::NotWellFormed:
                ASSERT_FALSE(result.ok()) << c.file;
                EXPECT_EQ(result.errors.front().rfind("10:", 0), 0u) << result.errors.front();
                break;
        }
    }
}
