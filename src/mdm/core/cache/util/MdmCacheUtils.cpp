/*
 * Builds the text key under which a request's cache entry is stored, from five parts joined by
 * dashes.
 */
#include "mdm/core/cache/util/MdmCacheUtils.h"

#include "common/record/ValueText.h"
#include "mdm/core/MdmErrors.h"
#include "mdm/core/MdmKeyConst.h"

namespace mdm::core::cache::util {

std::string generateCacheKey(const MdmGenerateBuilder& r) {
    // These checks come first because the code below dereferences all three values.
    if (!r.targetMdmClass) throw MissingValueError("targetMdmClass is absent");
    if (!r.resultIsObject) throw MissingValueError("resultIsObject is absent");
    if (!r.resultIsCollect) throw MissingValueError("resultIsCollect is absent");
    std::string key = r.targetMdmClass->qualifiedName();
    key += '-';
    key += common::record::valueText(r.key);
    key += '-';
    key += *r.resultIsObject ? std::string(keyWord(MdmKeyConst::OBJECT)) : common::record::valueText(r.targetFieldName);
    key += '-';
    // Without a query the part stays empty but its dashes remain, so the last part keeps its
    // place.
    if (r.query) key += *r.getStringQuery();
    key += '-';
    // Marks a whole-dictionary request: both flags set, with neither a key nor a target field.
    if (*r.resultIsCollect && *r.resultIsObject && !r.targetFieldName && !r.key)
        key += keyWord(MdmKeyConst::COLLECTION);
    return key;
}

}  // namespace mdm::core::cache::util
