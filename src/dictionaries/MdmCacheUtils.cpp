/*
 * Turns a request into the text that identifies its cache entry; orderByFields takes no part in
 * it.
 */
#include "dictionaries/MdmCacheUtils.h"

#include "values/ValueText.h"
#include "dictionaries/MdmErrors.h"
#include "dictionaries/MdmKeyConst.h"

namespace mirt::dictionaries {

std::string generateCacheKey(const MdmGenerateBuilder& r) {
    if (!r.targetMdmClass) throw MissingValueError("targetMdmClass is absent");
    if (!r.resultIsObject) throw MissingValueError("resultIsObject is absent");
    if (!r.resultIsCollect) throw MissingValueError("resultIsCollect is absent");
    // Each separator is written even when its part is empty: type X, key "code", an object result,
    // no query and no collection give "X-code-object--".
    std::string key = r.targetMdmClass->qualifiedName();
    key += '-';
    key += values::valueText(r.key);
    key += '-';
    key += *r.resultIsObject ? std::string(keyWord(MdmKeyConst::OBJECT)) : values::valueText(r.targetFieldName);
    key += '-';
    // An empty query list still adds {"fields":[]}, unlike an absent one.
    if (r.query) key += *r.getStringQuery();
    key += '-';
    if (*r.resultIsCollect && *r.resultIsObject && !r.targetFieldName && !r.key)
        key += keyWord(MdmKeyConst::COLLECTION);
    return key;
}

}  // namespace mirt::dictionaries
