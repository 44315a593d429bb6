/*
 * Assembles the dictionary requests that the cache is to be filled from. They come in three
 * shapes: a key field mapped to the text of a target field, a key field mapped to records, and a
 * dictionary taken as a list with no key. Nothing is kept between calls, and a request points to
 * its dictionary class instead of holding a copy.
 */
#include "dictionaries/CacheConfig.h"

#include <string>

namespace mirt::dictionaries {

using ::mirt::dictionaries::MdmGenerateBuilder;

namespace {

// The request stores the address of `type`, so the class object must outlive the request.
MdmGenerateBuilder values(const dictionaries::DictionaryClass& type, std::string key, std::string target) {
    return {.key = std::move(key),
            .targetMdmClass = &type,
            .resultIsObject = false,
            .resultIsCollect = false,
            .targetFieldName = std::move(target)};
}

MdmGenerateBuilder whole(const dictionaries::DictionaryClass& type) {
    return {.targetMdmClass = &type, .resultIsObject = true, .resultIsCollect = true};
}

}  // namespace

MdmGenerateBuilder CacheConfig::buildIpuMdmGenerateBuilder(std::string_view documentType) {
    // "ЕФС-1" becomes "%ЕФС-1%", the LIKE form of "contains"; CacheSourceOfflinePort removes the
    // percent signs and searches for the rest as a substring.
    std::string value;
    value.reserve(documentType.size() + 2);
    value.append("%").append(documentType).append("%");
    ::mirt::dictionaries::Query query{.field = "DocumentsList", .operator_ = "LIKE", .value = value};
    MdmGenerateBuilder::OrderByFields order{.filed = "Code", .asc = true, .isSystem = false};
    return {.targetMdmClass = &dictionaries::DictionaryVerificationCodes::dictionaryClass(),
            .resultIsObject = true,
            .resultIsCollect = true,
            .query = std::vector{query},
            .orderByFields = std::vector{order}};
}

std::vector<MdmGenerateBuilder> CacheConfig::cacheConfig() const {
    std::vector<MdmGenerateBuilder> set;
    set.reserve(13);
    set.push_back(buildIpuMdmGenerateBuilder("ЕФС-1"));
    set.push_back({.key = "verificationCode",
                   .targetMdmClass = &dictionaries::DictionaryVerificationCodes::dictionaryClass(),
                   .resultIsObject = true,
                   .resultIsCollect = false});
    set.push_back(values(dictionaries::DictionaryProfessionCode::dictionaryClass(), "code", "staticId"));
    set.push_back(whole(dictionaries::DictionaryProfessionCode::dictionaryClass()));
    set.push_back(values(dictionaries::DictionaryConempmedorganiz::dictionaryClass(), "code", "shortname"));
    set.push_back(whole(dictionaries::DictionaryCodconditempmedicorg::dictionaryClass()));
    // A value map is looked up by its key field and target field together, so the two directions
    // between "categoryCode" and "code" take a request each.
    set.push_back(values(dictionaries::DictionaryPolicyholderCategory::dictionaryClass(), "categoryCode", "code"));
    set.push_back(values(dictionaries::DictionaryPolicyholderCategory::dictionaryClass(), "code", "categoryCode"));
    set.push_back(whole(dictionaries::DictionaryOKVED::dictionaryClass()));
    set.push_back(whole(dictionaries::DictionaryOKOGU::dictionaryClass()));
    set.push_back(whole(dictionaries::DictionaryOKSM::dictionaryClass()));
    set.push_back(whole(dictionaries::DictionaryOKZ::dictionaryClass()));
    set.push_back(whole(dictionaries::DictionaryProfemstatemunicins::dictionaryClass()));
    return set;
}

}  // namespace mirt::dictionaries
