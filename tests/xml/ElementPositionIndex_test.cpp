#include "xml/metadata/ElementPositionIndex.h"

#include <gtest/gtest.h>

#include "xml/metadata/register/dto/XmlElementMetadataDto.h"

namespace {

using xml::metadata::ElementPositionIndex;
using xml::metadata::ElementPositions;
namespace mdto = xml::metadata::register_::dto;

mdto::XmlElementMetadataDto entry(std::int64_t id, std::optional<std::int32_t> documentType, const char* name) {
    mdto::XmlElementMetadataDto r;
    r.aggregateId = 7;
    r.documentType = documentType;
    r.idInDocument = id;
    r.aggregateAttributeName = common::text::InternedString(name);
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
    EXPECT_TRUE(index.owner({7, ElementPositionIndex::ABSENT, 1}).has_value());
    EXPECT_FALSE(index.owner({7, 0, 1}).has_value());
}

}  // namespace
