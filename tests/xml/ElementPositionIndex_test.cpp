/*
 * Checks that the index tells an entry without a document type from one of type 0, both in a group
 * of equal names and in a look-up by number.
 */
#include "report/ElementPositionIndex.h"

#include <gtest/gtest.h>

#include "report/XmlElementMetadataDto.h"

namespace {

using mirt::report::ElementPositionIndex;
using mirt::report::ElementPositions;

mirt::report::XmlElementMetadataDto entry(std::int64_t id, std::optional<std::int32_t> documentType, const char* name) {
    mirt::report::XmlElementMetadataDto r;
    r.aggregateId = 7;
    r.documentType = documentType;
    r.idInDocument = id;
    r.aggregateAttributeName = mirt::values::InternedString(name);
    r.aggregatePosition = 1;
    r.xmlLine = id;
    return r;
}

// Entries without a document type, or with type 0, are found under exactly their own type.
TEST(ElementPositionIndex, AbsentDocumentTypeIsNotTypeZero) {
    auto positions = std::make_shared<ElementPositions>();
    positions->append(entry(1, std::nullopt, "ZL"));
    positions->append(entry(2, 0, "ZL"));
    positions->append(entry(3, 0, "ZL"));
    const ElementPositionIndex index(*positions, positions);

    const auto untyped = index.nameGroup(7, std::nullopt, "ZL");
    ASSERT_EQ(untyped.end - untyped.begin, 1u);
    EXPECT_EQ(positions->idInDocument(index.byName(untyped.begin)).value_or(0), 1);

    const auto typeZero = index.nameGroup(7, 0, "ZL");
    EXPECT_EQ(typeZero.end - typeZero.begin, 2u);
    // Entry number 1 was appended without a type, so it is found under ABSENT, which stands in the
    // key for a missing type, and not under 0, although report 7 has type 0 entries too.
    EXPECT_TRUE(index.owner({7, ElementPositionIndex::ABSENT, 1}).has_value());
    EXPECT_FALSE(index.owner({7, 0, 1}).has_value());
}

}  // namespace
