// Designated initialisers leave the other fields of the records empty on purpose.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include "model/ReportPositions.h"

#include "values/IllegalStateException.h"
#include "log/Logger.h"
#include "support/IndexedPositions.h"
#include "model/MetadataUtils.h"

#include <gtest/gtest.h>

namespace {

using mirt::model::MetadataNotFoundException;
using mirt::model::MetadataUtils;
using mirt::model::Path;
using mirt::report::XmlElementMetadataDto;
using mirt::values::InternedString;

// The defaults describe the report under test; only the two rows meant to stay invisible pass
// another report id or document type.
XmlElementMetadataDto rec(std::int64_t id, const char* name, int position, std::optional<std::int64_t> parent,
                          std::int64_t aggregate = 1, int documentType = 11) {
    return XmlElementMetadataDto{.aggregateId = aggregate,
                                 .documentType = documentType,
                                 .idInDocument = id,
                                 .aggregateAttributeName = InternedString(name),
                                 .aggregatePosition = position,
                                 .xmlLine = id * 10,
                                 .parentId = parent};
}

// Document order: the index in this list.
const mirt::testing::IndexedPositions& report() {
    // Built on the first call and then shared read-only by the tests. Look-ups answer with the
    // index in this list, not with the id: the element with id 5 is entry 4. Inserting a row
    // therefore shifts the expected numbers of all rows after it.
    static const mirt::testing::IndexedPositions positions({
        rec(1, "root", 1, std::nullopt),  // 0
        rec(2, "zl", 2, 1),               // 1
        rec(3, "zl", 1, 1),               // 2
        rec(4, "snils", 1, 3),            // 3
        rec(5, "snils", 1, 2),            // 4: same name and position as 3, other parent
        rec(6, "snils", 1, 2),            // 5: same name, position and parent as 4
        rec(7, "kid", 1, 2),              // 6
        rec(8, "orphan", 1, 99),          // 7
        rec(9, "zl", 4, 1, 2),            // 8: other report
        rec(10, "zl", 4, 1, 1, 12),       // 9: other document type
    });
    return positions;
}

// The entry found, or the failure's message.
std::string outcome(std::string_view name, std::int32_t position, std::optional<std::int64_t> parent) {
    try {
        // Only a not-found failure is turned into text; another exception leaves the function and
        // fails the test.
        return std::to_string(report().of(1).child(name, position, parent).entry());
    } catch (const MetadataNotFoundException& e) {
        return e.what();
    }
}

TEST(ReportPositions, ChildUnderItsParent) {
    struct Row {
        const char* name;
        const char* attribute;
        std::int32_t position;
        std::optional<std::int64_t> parent;
        std::string expected;
    };
    // Parent 2 has two equal snils, entries 4 and 5, and the later one wins. An absent parent is
    // itself a condition: it matches root, but not a zl that has a parent. A parent id that names
    // no element still works as a key, so the orphan under 99 is found.
    const Row rows[] = {
        {"under its parent", "snils", 1, 3, "3"},
        {"the last of equal ones in document order", "snils", 1, 2, "5"},
        {"an absent parent finds an element without one", "root", 1, std::nullopt, "0"},
        {"an element with a parent is not found without one", "zl", 1, std::nullopt,
         "Не найдены мета данные с именем, позицией и parentId: zl, 1, null"},
        {"a parent naming no element: its orphans", "orphan", 1, 99, "7"},
        {"other position", "snils", 2, 3, "Не найдены мета данные с именем, позицией и parentId: snils, 2, 3"},
        {"other report and document type not seen", "zl", 4, 1,
         "Не найдены мета данные с именем, позицией и parentId: zl, 4, 1"},
    };
    for (const Row& r : rows) EXPECT_EQ(outcome(r.attribute, r.position, r.parent), r.expected) << r.name;
    // Positions without an index behave like a report with no elements: the look-up throws.
    EXPECT_THROW(mirt::model::ReportPositions{}.child("root", 1, std::nullopt), MetadataNotFoundException);
}

TEST(ReportPositions, FindByPath) {
    struct Row {
        const char* name;
        Path path;
        std::optional<std::uint32_t> expected;
    };
    // Here the first match wins, unlike the look-up by parent: below zl 2 the answer is entry 4,
    // not 5. Earlier steps only choose among elements that fit the last step. If they match no
    // ancestor they are ignored, so {nope 9, snils 1} still gives entry 3, the first snils.
    // Without a match for the last step nothing is found.
    const Row rows[] = {
        {"first in document order", {{"root", 1}, {"snils", 1}}, 3},
        {"earlier steps choose among equal last steps", {{"zl", 2}, {"snils", 1}}, 4},
        {"earlier steps may skip ancestors", {{"root", 1}, {"kid", 1}}, 6},
        {"earlier steps naming no ancestor: first by the last step", {{"nope", 9}, {"snils", 1}}, 3},
        {"other report and document type not seen", {{"zl", 4}}, std::nullopt},
        {"unknown name", {{"nothing", 1}}, std::nullopt},
        {"empty path", {}, std::nullopt},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const auto found = report().of(1).find(r.path);
        ASSERT_EQ(static_cast<bool>(found), r.expected.has_value());
        // Rows that expect nothing have no entry to compare.
        if (found) {
            EXPECT_EQ(found.entry(), *r.expected);
        }
    }
    // A path search over empty positions gives an empty result, where the look-up by parent
    // throws.
    EXPECT_FALSE(mirt::model::ReportPositions{}.find({{"root", 1}}));
}

// A look-up that must find its element logs the look-up and fails with the reason nested.
TEST(ReportPositions, FindOneThatFindsNothingFailsLogged) {
    mirt::log::ScopedLogCapture capture;
    // A missing root is an ordinary answer for this call, so it must return empty and leave the
    // error log untouched.
    EXPECT_FALSE(MetadataUtils::findOneFromRoots(report().of(1), 1, "x"));
    EXPECT_EQ(MetadataUtils::findOne(report().of(1), {{"zl", 2}}).entry(), 1u);
    EXPECT_TRUE(capture.messages(mirt::log::Level::ERROR).empty());
    try {
        MetadataUtils::findOne(report().of(1), {{"root", 1}, {"nope", 3}});
        // Reached only if nothing was thrown; without it a look-up that wrongly succeeded would
        // pass.
        FAIL();
    } catch (const std::runtime_error& e) {
        // The last step decides here: root exists, but no element is called nope, so the whole
        // path is reported as not found.
        const char* reason = "Не найдены метаданные для aggregateId=1, documentType=11, path=root[1] -> nope[3]";
        EXPECT_STREQ(e.what(), reason);
        try {
            std::rethrow_if_nested(e);
            // Rethrowing does nothing when no cause is nested, so that case has to be failed
            // explicitly.
            ADD_FAILURE() << "no reason nested";
        } catch (const mirt::values::IllegalStateException& nested) {
            EXPECT_STREQ(nested.what(), reason);
        }
    }
    // The log holds the request with both steps in order, while the reason travels in the
    // exception. Comparing the whole list also proves that the failure is logged once.
    EXPECT_EQ(capture.messages(mirt::log::Level::ERROR),
              (std::vector<std::string>{"Ошибка получения метадаты, агрегат метаданных вернул ошибку для запроса "
                                        "GetOneXmlElementMetadataRequestDto(aggregateId=1, documentType=11, "
                                        "metadataPathElementCollection=[MetadataPathElementDto(name=root, position=1), "
                                        "MetadataPathElementDto(name=nope, position=3)])"}));
}

}  // namespace
