/*
 * Checks the marshallers that XmlBindingConfiguration hands out by the exact bytes they write. A
 * parameterised test marshals an empty root of each component and compares the declaration, the
 * root and its namespace declarations. Two further tests change options on a marshaller: fragment
 * mode and encoding name, then settings for which marshal must throw.
 */
#include "protocol/XmlBindingConfiguration.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Ends without a line feed; the expected texts in the table begin with one, which separates the
// declaration from the root.
constexpr std::string_view kDeclaration = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)";

struct ComponentCase {
    const char* name;
    std::function<std::string(const mirt::protocol::XmlBindingConfiguration&)> write;  // an empty root, no option set
    const char* expected;                                                              // after the declaration
};

// Marshals a default-constructed root, so the output shows what the marshaller adds by itself:
// name, prefix and namespace declarations.
template <class Root>
std::string fresh(const mirt::protocol::Marshaller<Root>& m) {
    std::string out;
    m.marshal(Root{}, out);
    return out;
}

const ComponentCase kComponents[] = {
    {"Upp", [](const auto& c) { return fresh(c.marshallerForUpp()); },
     "\n<ЭДКДЛ xmlns:УТ=\"http://h/УТ/2023-01-10\" xmlns:ns3=\"http://h/ВС/УУОН-ПУ/2023-01-10\" "
     "xmlns:УПП=\"http://h/УПП/типы/2023-01-10\" xmlns=\"http://h/УПП/2023-01-10\" "
     "xmlns:ВС=\"http://h/ВС/типы/2023-01-10\" xmlns:АФ=\"http://h/АФ/2023-01-10\"/>\n"},
    {"UppAf2", [](const auto& c) { return fresh(c.marshallerForUppAf2()); },
     "\n<ЭДЗМТ xmlns=\"http://h/АФ/УПП/Общий/2016-03-15/2016-03-15\" xmlns:АФ=\"http://h/АФ\" "
     "xmlns:УТ=\"http://h/унифицированныеТипы/2014-01-01\" xmlns:УПП=\"http://h/АФ/УПП/типы\"/>\n"},
    {"UuonPu", [](const auto& c) { return fresh(c.marshallerForUuonPu()); },
     "\n<ns3:ЭДКДЛ xmlns:УТ=\"http://h/УТ/2023-01-10\" xmlns:ns3=\"http://h/ВС/УУОН-ПУ/2023-01-10\" "
     "xmlns:УПП=\"http://h/УПП/типы/2023-01-10\" xmlns=\"http://h/УПП/2023-01-10\" "
     "xmlns:ВС=\"http://h/ВС/типы/2023-01-10\" xmlns:АФ=\"http://h/АФ/2023-01-10\"/>\n"},
    {"UuonPuAf2", [](const auto& c) { return fresh(c.marshallerForUuonPuAf2()); },
     "\n<ЭДЗМТ xmlns:УТ=\"http://h/унифицированныеТипы/2014-01-01\" xmlns:УТ2=\"http://h/УТ/2017-08-21\" "
     "xmlns:АФ=\"http://h/АФ\" xmlns:АФ4=\"http://h/АФ/2017-08-21\" xmlns:ФС2=\"http://h/ВС/ФС/типы/2018-04-23\" "
     "xmlns:УППО=\"http://h/АФ/УПП/Общий/2016-03-15/2016-03-15\" xmlns=\"http://h/ВС/ФС/УУОН-ПУ/2018-04-23\" "
     "xmlns:УПП=\"http://h/АФ/УПП/типы\"/>\n"},
    {"Rps", [](const auto& c) { return fresh(c.marshallerForRps()); },
     "\n<rezprmuchRequest xmlns=\"urn://x-artefacts-fns-rezprmuch/root/114-29/4.0.6\"/>\n"},
};

class MarshallerComponents : public testing::TestWithParam<ComponentCase> {};
// printed as its name: the default printer dumps the bytes of the case
void PrintTo(const ComponentCase& c, std::ostream* os) { *os << c.name; }

TEST_P(MarshallerComponents, FreshMarshallerWritesDeclarationAndIndentedRootWithItsDeclarations) {
    EXPECT_EQ(GetParam().write(mirt::protocol::XmlBindingConfiguration("http://h")),
              std::string(kDeclaration) + GetParam().expected);
}

// The row name becomes part of the test name, so it must be unique and consist of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, MarshallerComponents, testing::ValuesIn(kComponents),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Marshaller, FragmentModeWritesNoDeclarationAndEncodingNameIgnoresCase) {
    auto m = mirt::protocol::XmlBindingConfiguration("http://h")
                 .getMarshaller<mirt::protocol::records::rps::RezprmuchRequestXml>();
    // Fragment mode drops the XML declaration only: the line feed before the root is still
    // expected.
    m.setFragment(true);
    m.setEncoding("utf-8");
    std::string out;
    m.marshal({.requestId = "1"}, out);
    EXPECT_EQ(out,
              "\n<rezprmuchRequest xmlns=\"urn://x-artefacts-fns-rezprmuch/root/114-29/4.0.6\" ИдЗапрос=\"1\"/>\n");
}

TEST(Marshaller, RefusesOutputItDoesNotWriteAndLeavesTheBufferAsItWas) {
    const std::function<void(mirt::protocol::Marshaller<mirt::protocol::records::EdKdlUppXml>&)> options[] = {
        [](auto& m) { m.setEncoding("windows-1251"); },
        [](auto& m) { m.setFormattedOutput(false); },
    };
    for (const auto& set : options) {
        // A new marshaller for each option, so a refusal can come only from the option under test.
        // The option is set outside the throw check below, which means the setter must accept the
        // value and marshal must be what refuses it.
        auto m = mirt::protocol::XmlBindingConfiguration().getMarshaller<mirt::protocol::records::EdKdlUppXml>();
        set(m);
        // The earlier content shows that a refusal comes before any byte is appended or cleared.
        std::string out = "kept";
        EXPECT_THROW(m.marshal(mirt::protocol::records::EdKdlUppXml{}, out), mirt::protocol::MarshalException);
        EXPECT_EQ(out, "kept");
    }
}

}  // namespace
