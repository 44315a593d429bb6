/*
 * Checks how NsiRequestService turns a source's records into the shape a request asks for. The two
 * result flags, with the key and target field, choose between a map of records, a map of values,
 * one whole list, and sets grouped by key. The fixture's five rows include a repeated code, a
 * missing code and a missing name, and the tests share them to show what each shape keeps or
 * drops. The rest covers field errors and a source without rows.
 */
#include "dictionaries/NsiRequestService.h"

#include <gtest/gtest.h>

#include "dictionaries/FakeCacheSource.h"
#include "dictionaries/MdmErrors.h"

namespace {

using namespace mirt::dictionaries;
using namespace mirt::dictionaries;
using namespace mirt::dictionaries;

DictionaryOKZ okz(std::optional<std::string> code, std::optional<std::string> name) {
    DictionaryOKZ r;
    r.code = std::move(code);
    r.name = std::move(name);
    return r;
}

// Works only for entries that hold a single record; std::get throws for a list, a set or a text.
const DictionaryOKZ& okzOf(const CacheValue& v) { return std::get<DictionaryOKZ>(*std::get<RecordPtr>(v)); }

class NsiRequestServiceTest : public ::testing::Test {
protected:
    NsiRequestServiceTest() {
        source.add(okz("1", "a"))
            .add(okz("2", "b"))
            .add(okz("1", "c"))
            .add(okz(std::nullopt, "d"))
            .add(okz("3", std::nullopt));
    }
    const DictionaryClass& type = DictionaryOKZ::dictionaryClass();
    mdm::testing::FakeCacheSource source;
    // Takes source, so it has to be declared after it.
    mirt::dictionaries::NsiRequestService service{source};
};

TEST_F(NsiRequestServiceTest, ObjectMapKeepsLaterRecordAtFirstPosition) {
    auto entry = service.generateCache(
        {.key = "code", .targetMdmClass = &type, .resultIsObject = true, .resultIsCollect = false});
    ASSERT_EQ(entry.size(), 3u);  // the record without a code is left out
    // Code 1 occurs twice: the later record, named "c", replaces "a" but stays in the place where
    // the key first appeared.
    EXPECT_EQ(entry.begin()->first, "1");
    EXPECT_EQ(okzOf(*entry.find("1")).name, "c");
    // A missing name does not matter here, since only the key field decides whether a record
    // enters this map.
    EXPECT_EQ(okzOf(*entry.find("3")).name, std::nullopt);
}

TEST_F(NsiRequestServiceTest, ValueMapSkipsAbsentKeyOrTarget) {
    auto entry = service.generateCache({.key = "code",
                                        .targetMdmClass = &type,
                                        .resultIsObject = false,
                                        .resultIsCollect = false,
                                        .targetFieldName = "name"});
    // Code 3 has no name and the record "d" has no code, so both drop out and two of five rows
    // make two keys.
    ASSERT_EQ(entry.size(), 2u);
    EXPECT_EQ(std::get<std::string>(*entry.find("1")), "c");
    EXPECT_EQ(std::get<std::string>(*entry.find("2")), "b");
    EXPECT_EQ(entry.find("3"), nullptr);
}

TEST_F(NsiRequestServiceTest, WholeDictionaryKeepsEveryRecordInOrder) {
    auto entry = service.generateCache({.targetMdmClass = &type, .resultIsObject = true, .resultIsCollect = true});
    ASSERT_EQ(entry.size(), 1u);
    // The whole list is a single entry under this fixed name, in source order.
    const auto& list = std::get<RecordList>(*entry.find("collection"));
    ASSERT_EQ(list.size(), 5u);
    // The record without a code, which the keyed shapes leave out, is kept here.
    EXPECT_EQ(std::get<DictionaryOKZ>(*list[3]).name, "d");
}

TEST_F(NsiRequestServiceTest, GroupedShapesHoldSetsPerKey) {
    source.add(okz("1", "a"));  // equal to the first record
    auto records = service.generateCache(
        {.key = "code", .targetMdmClass = &type, .resultIsObject = true, .resultIsCollect = true});
    // Code 1 now has rows a, c and a; the equal records collapse, leaving two.
    EXPECT_EQ(std::get<RecordSet>(*records.find("1")).items.size(), 2u);
    auto values = service.generateCache({.key = "code",
                                         .targetMdmClass = &type,
                                         .resultIsObject = false,
                                         .resultIsCollect = true,
                                         .targetFieldName = "name"});
    EXPECT_EQ(std::get<ValueSet>(*values.find("1")).items.size(), 2u);
    // A key whose records all lack the target gets no entry at all, not an empty set.
    EXPECT_EQ(values.find("3"), nullptr);
}

TEST_F(NsiRequestServiceTest, FieldErrorsNameTheStep) {
    // The message tells the step that failed, not the field at fault: in a value request an
    // unknown key gives the message about the target field. In the last case the target field
    // rules out the whole-list shape, so the records would be grouped by a key that is absent.
    const struct {
        const char* name;
        MdmGenerateBuilder request;
        const char* message;
    } cases[] = {
        {"base-only key, object request",
         {.key = "recordKey", .targetMdmClass = &type, .resultIsObject = true, .resultIsCollect = false},
         "Ошибка при фильтрации поля для НСИ запроса"},
        {"unknown target, value request",
         {.key = "code",
          .targetMdmClass = &type,
          .resultIsObject = false,
          .resultIsCollect = false,
          .targetFieldName = "shortname"},
         "Ошибка при фильтрации целевого поля для НСИ запроса"},
        {"unknown key, value request",
         {.key = "nope",
          .targetMdmClass = &type,
          .resultIsObject = false,
          .resultIsCollect = false,
          .targetFieldName = "name"},
         "Ошибка при фильтрации целевого поля для НСИ запроса"},
        {"target without key, grouped records",
         {.targetMdmClass = &type, .resultIsObject = true, .resultIsCollect = true, .targetFieldName = "code"},
         "Ошибка при фильтрации поля для НСИ запроса"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            service.generateCache(c.request);
            // Unlike FAIL, this does not leave the test, so the remaining cases still run.
            ADD_FAILURE() << "no error";
        } catch (const std::exception& ex) {
            EXPECT_STREQ(ex.what(), c.message);
        }
    }
    // Here resultIsObject is absent, and no shape can be chosen without it.
    EXPECT_THROW(service.generateCache({.key = "code", .targetMdmClass = &type, .resultIsCollect = false}),
                 MissingValueError);
}

TEST(NsiRequestService, EmptySourceGivesEmptyShapes) {
    mdm::testing::FakeCacheSource source;
    mirt::dictionaries::NsiRequestService service{source};
    const auto& type = DictionaryOKZ::dictionaryClass();
    // With no rows the key field is never looked up, so "recordKey", an error above, gives an
    // empty map here.
    EXPECT_TRUE(service
                    .generateCache(
                        {.key = "recordKey", .targetMdmClass = &type, .resultIsObject = true, .resultIsCollect = false})
                    .empty());
    auto whole = service.generateCache({.targetMdmClass = &type, .resultIsObject = true, .resultIsCollect = true});
    // The whole-list shape keeps its single entry even without rows; it is the list inside that is
    // empty.
    EXPECT_TRUE(std::get<RecordList>(*whole.find("collection")).empty());
}

}  // namespace
