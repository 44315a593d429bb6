/*
 * Builds the list of dictionary requests as plain data; nothing is looked up here. Two small
 * helpers cover the recurring shapes, one field looked up by another and a dictionary taken whole,
 * while the rule catalogue has its own builder because it also needs a filter and an order. A
 * request holds the address of its dictionary class object, not a copy.
 */
#include "mirt/mdm/CacheConfig.h"

#include <string>

namespace mirt::mdm {

namespace d = ::mdm::core::dictionary;
using ::mdm::core::MdmGenerateBuilder;

namespace {

// The address of type is kept in the request, so the referenced object must outlive it.
MdmGenerateBuilder values(const d::DictionaryClass& type, std::string key, std::string target) {
    return {.key = std::move(key), .targetMdmClass = &type, .resultIsObject = false, .resultIsCollect = false,
            .targetFieldName = std::move(target)};
}

MdmGenerateBuilder whole(const d::DictionaryClass& type) {
    return {.targetMdmClass = &type, .resultIsObject = true, .resultIsCollect = true};
}

}  // namespace

MdmGenerateBuilder CacheConfig::buildIpuMdmGenerateBuilder(std::string_view documentType) {
    // "ЕФС-1" becomes the LIKE pattern "%ЕФС-1%"; the two extra bytes reserved are the percent
    // signs.
    std::string value;
    value.reserve(documentType.size() + 2);
    value.append("%").append(documentType).append("%");
    ::mdm::core::request::Query query{.field = "DocumentsList", .operator_ = "LIKE", .value = value};
    MdmGenerateBuilder::OrderByFields order{.filed = "Code", .asc = true, .isSystem = false};
    return {.targetMdmClass = &d::DictionaryVerificationCodes::dictionaryClass(),
            .resultIsObject = true,
            .resultIsCollect = true,
            .query = std::vector{query},
            .orderByFields = std::vector{order}};
}

std::vector<MdmGenerateBuilder> CacheConfig::cacheConfig() const {
    std::vector<MdmGenerateBuilder> set;
    // Matches the number of entries pushed below; a wrong number would cost memory or a
    // reallocation, not correctness.
    set.reserve(13);
    set.push_back(buildIpuMdmGenerateBuilder("ЕФС-1"));
    set.push_back({.key = "verificationCode",
                   .targetMdmClass = &d::DictionaryVerificationCodes::dictionaryClass(),
                   .resultIsObject = true,
                   .resultIsCollect = false});
    set.push_back(values(d::DictionaryProfessionCode::dictionaryClass(), "code", "staticId"));
    set.push_back(whole(d::DictionaryProfessionCode::dictionaryClass()));
    set.push_back(values(d::DictionaryConempmedorganiz::dictionaryClass(), "code", "shortname"));
    set.push_back(whole(d::DictionaryCodconditempmedicorg::dictionaryClass()));
    // This dictionary is requested in both directions, code by categoryCode and then categoryCode
    // by code.
    set.push_back(values(d::DictionaryPolicyholderCategory::dictionaryClass(), "categoryCode", "code"));
    set.push_back(values(d::DictionaryPolicyholderCategory::dictionaryClass(), "code", "categoryCode"));
    set.push_back(whole(d::DictionaryOKVED::dictionaryClass()));
    set.push_back(whole(d::DictionaryOKOGU::dictionaryClass()));
    set.push_back(whole(d::DictionaryOKSM::dictionaryClass()));
    set.push_back(whole(d::DictionaryOKZ::dictionaryClass()));
    set.push_back(whole(d::DictionaryProfemstatemunicins::dictionaryClass()));
    return set;
}

}  // namespace mirt::mdm
