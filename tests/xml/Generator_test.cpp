// The generator is a build-machine tool: a Windows test binary cannot run it, so its tests run
// in the native build only.
#ifndef _WIN32

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "support/ProcessRun.h"

namespace {

namespace fs = std::filesystem;
using mirt::testing::slurp;
using mirt::testing::writeFile;

// urn:t is both the target and the default namespace, so types in content can be named without a
// prefix. Imports come first because XML Schema allows them only ahead of the declarations.
std::string schema(const std::string& content, const std::string& imports = "") {
    return "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" xmlns=\"urn:t\" targetNamespace=\"urn:t\" "
           "elementFormDefault=\"qualified\">" +
           imports + content + "</xs:schema>";
}

// Each test gets its own folder: the configuration and root/stage/a.xsd go in, the manifest under
// out and the error text come out.
class Generator : public ::testing::Test {
protected:
    void SetUp() override { writeFile(dir_ / "config.txt", "package t.p_1 stage/a.xsd\n"); }

    int run() {
        // The quotes keep paths with blanks whole. Error output goes to err.txt, which each run
        // overwrites, so it has to be read before the next one.
        std::string cmd = "'" + std::string(MIRT_XSDBIND_BINARY) + "' '" + (dir_ / "config.txt").string() + "' '" +
                          (dir_ / "root").string() + "' '" + (dir_ / "out").string() + "' 2>'" +
                          (dir_ / "err.txt").string() + "'";
        return std::system(cmd.c_str());
    }
    std::string manifest() { return slurp(dir_ / "out/manifest/t.p_1.txt"); }

    const mirt::testing::TempDir root_{"xsdbind"};
    // Declared after root_, since members are initialised in that order and this one reads root_.
    const fs::path dir_ = root_.path();
};

TEST_F(Generator, ChangedSchemaChangesTheManifest) {
    const std::string type = "<xs:complexType name=\"ТипА\"><xs:sequence><xs:element name=\"Имя\" type=\"xs:string\"/>";
    writeFile(dir_ / "root/stage/a.xsd", schema(type + "</xs:sequence></xs:complexType>"));
    ASSERT_EQ(run(), 0) << slurp(dir_ / "err.txt");
    std::string before = manifest();
    EXPECT_NE(before.find("TipA\timya\tElement\tText\tИмя\turn:t\trequired\tgetImya/setImya"), std::string::npos)
        << before;

    writeFile(
        dir_ / "root/stage/a.xsd",
        schema(type + "<xs:element name=\"Код\" type=\"xs:int\" minOccurs=\"0\"/></xs:sequence></xs:complexType>"));
    ASSERT_EQ(run(), 0) << slurp(dir_ / "err.txt");
    std::string after = manifest();
    EXPECT_NE(before, after);
    EXPECT_NE(after.find("TipA\tkod\tElement\tInt32\tКод\turn:t\toptional\tgetKod/setKod"), std::string::npos) << after;
}

TEST_F(Generator, SchemasOutsideTheStagedSetAreRefused) {
    writeFile(dir_ / "outside.xsd",
              "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" targetNamespace=\"urn:o\"/>");
    // From root/stage the two steps up lead to the folder above root, where the file does exist,
    // so the refusal cannot come from a missing file.
    writeFile(dir_ / "root/stage/a.xsd",
              schema("", "<xs:import namespace=\"urn:o\" schemaLocation=\"../../outside.xsd\"/>"));
    EXPECT_NE(run(), 0);
    EXPECT_NE(slurp(dir_ / "err.txt").find("outside the staged set"), std::string::npos) << slurp(dir_ / "err.txt");
}

}  // namespace

#endif
