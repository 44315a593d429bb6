/*
 * Compares, hashes and prints cache requests. Equality and hash read the same six fields, so equal
 * requests hash alike. The query text made here also goes into the cache key, while toString
 * serves messages and leaves out both the query and the ordering.
 */
#include "dictionaries/MdmGenerateBuilder.h"

#include "values/ValueText.h"

#include <functional>

namespace mirt::dictionaries {

namespace {

using values::valueText;

// Items are joined by ", " in list order, and an empty list gives "[]".
template <class T>
std::string listText(const std::vector<T>& items) {
    std::string out = "[";
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i) out += ", ";
        out += items[i].toString();
    }
    return out + "]";
}

// An absent value hashes to 0, which a present value may also do; equality settles such a
// collision.
template <class T>
std::size_t hashOf(const std::optional<T>& v) {
    return v ? std::hash<T>{}(*v) : 0;
}

}  // namespace

std::string MdmGenerateBuilder::OrderByFields::toString() const {
    return "{\"field\":\"" + valueText(filed) + "\", \"asc\":" + valueText(asc) +
           ", \"isSystem\":" + valueText(isSystem) + "}";
}

// Dictionary classes are compared by address, so equal requests must point to the same
// DictionaryClass object.
bool MdmGenerateBuilder::operator==(const MdmGenerateBuilder& o) const {
    return key == o.key && targetMdmClass == o.targetMdmClass && resultIsObject == o.resultIsObject &&
           resultIsCollect == o.resultIsCollect && targetFieldName == o.targetFieldName && query == o.query;
}

std::size_t MdmGenerateBuilder::hash() const {
    std::size_t h = 1;
    h = h * 31 + hashOf(key);
    h = h * 31 + std::hash<const void*>{}(targetMdmClass);
    h = h * 31 + hashOf(resultIsObject);
    h = h * 31 + hashOf(resultIsCollect);
    h = h * 31 + hashOf(targetFieldName);
    // An absent list contributes 0 and an empty one 1. A single item with all five fields absent
    // gives e = 31^5 = 28629151 and q = 31 + 28629151 = 28629182. Multiplying before each addition
    // makes the order of items count, as it does in equality.
    std::size_t q = 0;
    if (query) {
        q = 1;
        for (const auto& item : *query) {
            std::size_t e = 1;
            e = e * 31 + hashOf(item.field);
            e = e * 31 + hashOf(item.operator_);
            e = e * 31 + hashOf(item.value);
            e = e * 31 + hashOf(item.useFulltext);
            e = e * 31 + hashOf(item.isSystem);
            q = q * 31 + e;
        }
    }
    return h * 31 + q;
}

std::optional<std::string> MdmGenerateBuilder::getStringQuery() const {
    if (!query) return std::nullopt;
    return "{\"fields\":" + listText(*query) + "}";
}

std::optional<std::string> MdmGenerateBuilder::getStringOrderByFields() const {
    if (!orderByFields) return std::nullopt;
    return listText(*orderByFields);
}

std::string MdmGenerateBuilder::toString() const {
    return "MdmGenerateBuilder{key='" + valueText(key) +
           "', targetMdmClass=" + (targetMdmClass ? targetMdmClass->typeText() : std::string("null")) +
           ", resultIsObject=" + valueText(resultIsObject) + ", resultIsCollect=" + valueText(resultIsCollect) +
           ", targetFieldName='" + valueText(targetFieldName) + "'}";
}

}  // namespace mirt::dictionaries
