/*
 * Pins the exact text of cache keys and the fields that make two requests the same. A key joins
 * five parts with hyphens: class name, key field, target field or "object", query text, and a
 * "collection" mark. Requests come from CacheConfig or are written out in place, then go through
 * generateCacheKey, equality, hash and the text forms. The cache looks entries up by request, so a
 * change in any of these rules changes which entry a lookup finds.
 */
#include "dictionaries/MdmCacheUtils.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "dictionaries/MdmErrors.h"
#include "dictionaries/MdmRequest.h"
#include "dictionaries/CacheConfig.h"

namespace {

using namespace mirt::dictionaries;
using namespace mirt::dictionaries;
using mirt::dictionaries::generateCacheKey;

// Compared byte for byte, uneven spaces included, both inside a key and as the query text alone.
// The value is the document name wrapped in percent signs.
const std::string kQuery =
    R"({"fields":[{"field":"DocumentsList","op":"LIKE","value":"%ЕФС-1%","useFulltext":false, "isSystem":false}]})";

TEST(MdmCacheKeys, EveryConfiguredRequestHasItsKey) {
    // The order counts, since the vectors are compared element by element. An absent key is
    // written "null"; an absent query and an absent mark leave their parts empty, which gives the
    // two hyphens at the end of the value map keys.
    const std::vector<std::string> expected{
        "mdm.core.dictionary.DictionaryVerificationCodes-null-object-" + kQuery + "-collection",
        "mdm.core.dictionary.DictionaryVerificationCodes-verificationCode-object--",
        "mdm.core.dictionary.DictionaryProfessionCode-code-staticId--",
        "mdm.core.dictionary.DictionaryProfessionCode-null-object--collection",
        "mdm.core.dictionary.DictionaryConempmedorganiz-code-shortname--",
        "mdm.core.dictionary.DictionaryCodconditempmedicorg-null-object--collection",
        "mdm.core.dictionary.DictionaryPolicyholderCategory-categoryCode-code--",
        "mdm.core.dictionary.DictionaryPolicyholderCategory-code-categoryCode--",
        "mdm.core.dictionary.DictionaryOKVED-null-object--collection",
        "mdm.core.dictionary.DictionaryOKOGU-null-object--collection",
        "mdm.core.dictionary.DictionaryOKSM-null-object--collection",
        "mdm.core.dictionary.DictionaryOKZ-null-object--collection",
        "mdm.core.dictionary.DictionaryProfemstatemunicins-null-object--collection",
    };
    std::vector<std::string> keys;
    for (const auto& r : mirt::dictionaries::CacheConfig().cacheConfig()) keys.push_back(generateCacheKey(r));
    EXPECT_EQ(keys, expected);
}

TEST(MdmCacheKeys, KeyPartsFollowTheFlags) {
    const auto& okvd = DictionaryOKVED::dictionaryClass();
    // An empty query list is not an absent one: it still writes its text. The mark needs the
    // collect flag with neither key nor target field, so a key or a lone target field leaves part
    // 5 empty. With resultIsObject set, part 3 stays "object" even when a target field is named,
    // as the last case shows.
    const struct {
        const char* name;
        MdmGenerateBuilder request;
        std::string key;
    } cases[] = {
        {"empty query list gives its text",
         {.targetMdmClass = &okvd,
          .resultIsObject = true,
          .resultIsCollect = true,
          .query = std::vector<mirt::dictionaries::Query>{}},
         "mdm.core.dictionary.DictionaryOKVED-null-object-{\"fields\":[]}-collection"},
        {"grouped records keep part 5 empty",
         {.key = "code", .targetMdmClass = &okvd, .resultIsObject = true, .resultIsCollect = true},
         "mdm.core.dictionary.DictionaryOKVED-code-object--"},
        {"grouped values keep the target field",
         {.key = "code",
          .targetMdmClass = &okvd,
          .resultIsObject = false,
          .resultIsCollect = true,
          .targetFieldName = "name"},
         "mdm.core.dictionary.DictionaryOKVED-code-name--"},
        {"target field without key is no whole-dictionary request",
         {.targetMdmClass = &okvd, .resultIsObject = true, .resultIsCollect = true, .targetFieldName = "code"},
         "mdm.core.dictionary.DictionaryOKVED-null-object--"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(generateCacheKey(c.request), c.key);
    }
}

TEST(MdmCacheKeys, AbsentTypeOrFlagHasNoKey) {
    const auto& okvd = DictionaryOKVED::dictionaryClass();
    // Each of the three calls leaves out one required value. A flag that is absent differs from
    // one that is false: false is a valid choice and gives a value key such as code-name.
    EXPECT_THROW(generateCacheKey({.resultIsObject = true, .resultIsCollect = true}), MissingValueError);
    EXPECT_THROW(generateCacheKey({.targetMdmClass = &okvd, .resultIsCollect = true}), MissingValueError);
    EXPECT_THROW(generateCacheKey({.targetMdmClass = &okvd, .resultIsObject = true}), MissingValueError);
}

TEST(MdmCacheKeys, OrderingTakesNoPartInEqualityHashOrKey) {
    auto configured = mirt::dictionaries::CacheConfig::buildIpuMdmGenerateBuilder("ЕФС-1");
    auto lookup = configured;
    // A caller's lookup carries no ordering, yet it has to find the configured request that has
    // one.
    lookup.orderByFields.reset();
    EXPECT_EQ(lookup, configured);
    // Equal requests must also hash alike, or a hashed container would miss the entry.
    EXPECT_EQ(lookup.hash(), configured.hash());
    EXPECT_EQ(generateCacheKey(lookup), generateCacheKey(configured));

    auto fulltext = configured;
    // Unlike the ordering, the query counts in full: one changed flag makes another request.
    fulltext.query->front().useFulltext = true;
    EXPECT_NE(fulltext, configured);

    auto other = mirt::dictionaries::CacheConfig::buildIpuMdmGenerateBuilder("СЗВ-ТД");
    EXPECT_NE(other, configured);
    // The two requests differ only in the LIKE value, so giving one the other's value makes them
    // equal again.
    other.query->front().value = "%ЕФС-1%";
    EXPECT_EQ(other, configured);
}

TEST(MdmCacheKeys, TextForms) {
    auto request = mirt::dictionaries::CacheConfig::buildIpuMdmGenerateBuilder("ЕФС-1");
    // Neither the query nor the ordering appears in this text, so messages built from it do not
    // show them.
    EXPECT_EQ(request.toString(),
              "MdmGenerateBuilder{key='null', targetMdmClass=class mdm.core.dictionary.DictionaryVerificationCodes, "
              "resultIsObject=true, resultIsCollect=true, targetFieldName='null'}");
    EXPECT_EQ(request.getStringQuery(), kQuery);
    EXPECT_EQ(request.getStringOrderByFields(), R"([{"field":"Code", "asc":true, "isSystem":false}])");
    // The outer parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ(
        (mirt::dictionaries::MdmRequestGetBuilder{.key = "categoryCode", .value = "ЮЛ01", .targetFieldName = "code"})
            .toString(),
        "MdmRequestGetBuilder{key='categoryCode', value='ЮЛ01', targetFieldName='code'}");
}

TEST(MdmCacheKeys, ConfigIsAFreshSetOfDistinctRequests) {
    mirt::dictionaries::CacheConfig config;
    auto a = config.cacheConfig();
    auto b = config.cacheConfig();
    ASSERT_EQ(a.size(), 13u);
    EXPECT_EQ(a, b);
    // Checks each pair once, 78 pairs for 13 requests; two equal requests would compete for one
    // cache entry.
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t j = i + 1; j < a.size(); ++j) EXPECT_NE(a[i], a[j]) << i << " " << j;
    // A well-formed request for a whole dictionary that is not configured.
    MdmGenerateBuilder rasch{.targetMdmClass = &DictionaryDirchecksxmlRaschOPSSvedUpl::dictionaryClass(),
                             .resultIsObject = true,
                             .resultIsCollect = true};
    EXPECT_EQ(std::find(a.begin(), a.end(), rasch), a.end());
}

}  // namespace
