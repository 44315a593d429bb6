#pragma once

// Schema verdicts of reports in any format, over the embedded schema sets, and fixtures changed
// in place for them.

#include "formats/DocumentFormat.h"
#include "app/MirtEfs1XmlConfiguration.h"
#include "xml/XercesTestRuntime.h"
#include "xml/XmlDocumentValidationException.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace efs1_test {

// A suite whose tests ask the schema verdict of a report; the schema sets are built once per suite.
class SchemaVerdictSuite : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        xml_test::ensureXerces();
        services_ = std::make_unique<mirt::app::Efs1ValidationServices>();
    }
    static void TearDownTestSuite() { services_.reset(); }

    // "valid", or "invalid" when the schema check of the format finds errors ("no schema set" when
    // the format has none).
    static std::string verdict(const std::string& report, mirt::formats::DocumentFormat format) {
        const auto* schemaSet = services_->find(format);
        if (schemaSet == nullptr) return "no schema set";
        try {
            schemaSet->validate(report);
            return "valid";
        } catch (const mirt::xml::XmlDocumentValidationException&) {
            return "invalid";
        }
    }

    inline static std::unique_ptr<mirt::app::Efs1ValidationServices> services_;
};

using Changes = std::vector<std::pair<std::string, std::string>>;

// Each (from, to) pair replaces the first occurrence of `from`; a `from` the text lacks is a
// broken test, not a passing one.
inline std::string withChanges(std::string text, const Changes& changes) {
    for (const auto& [from, to] : changes) {
        const auto at = text.find(from);
        if (at == std::string::npos) throw std::invalid_argument("not in the fixture: " + from);
        text.replace(at, from.size(), to);
    }
    return text;
}

}  // namespace efs1_test
