/*
 * Checks how partial updates merge into an existing header: a field present in the source replaces
 * the target's, an absent one leaves it alone.
 */
#include "reading/MirtEfs1Mapper.h"

#include <gtest/gtest.h>

namespace {

using mirt::report::records::DsvDto;
using mirt::report::records::Efs1Dto;
using mirt::report::records::SavePersonCountRequestDto;

TEST(MirtEfs1Mapper, MergeRules) {
    mirt::reading::MirtEfs1Mapper mapper;
    Efs1Dto target{.isAf2Format = true};
    mapper.updateEfs(Efs1Dto{.dsvList = std::vector{DsvDto{.id = 1}}}, target);
    EXPECT_EQ(target.dsvList->size(), 1u);
    // The address of the list object, not of its elements, which may move as the list grows from 1
    // to 2.
    const auto* list = &*target.dsvList;
    mapper.updateEfs(Efs1Dto{.dsvList = std::vector{DsvDto{.id = 2}, DsvDto{.id = 3}}}, target);
    EXPECT_EQ(&*target.dsvList, list);  // the same list object with the new contents
    EXPECT_EQ(target.dsvList->size(), 2u);
    EXPECT_EQ(target.isAf2Format, true);
    // Presence decides, not truth: a present false overwrites true.
    mapper.updateEfs(Efs1Dto{.isAf2Format = false}, target);
    EXPECT_EQ(target.isAf2Format, false);
    Efs1Dto copy = target;
    // Source and target are one object here, so the two-entry list must survive being assigned
    // from itself.
    mapper.updateEfs(target, target);
    EXPECT_EQ(target, copy);
}

TEST(MirtEfs1Mapper, PersonCountsWherePresent) {
    mirt::reading::MirtEfs1Mapper mapper;
    Efs1Dto header{.numberStajSections = 4};
    mapper.updatePersonCount(SavePersonCountRequestDto{.personCount = 12, .quantityPersonTd = 3}, header);
    // This request has no quantityPersonTd, so the 3 from the request before stays.
    mapper.updatePersonCount(SavePersonCountRequestDto{.efs1Id = 99, .personCount = 12}, header);
    EXPECT_EQ(header.personsCount, 12);
    EXPECT_EQ(header.quantityPersonTd, 3);
    EXPECT_EQ(header.numberStajSections, 4);
    EXPECT_FALSE(header.id.has_value()) << "the request's report id is not the header's";
}

}  // namespace
