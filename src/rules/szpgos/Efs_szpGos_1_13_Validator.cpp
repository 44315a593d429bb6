/*
 * Judges the code and value pairs gathered from a block's entries: against the dictionaries when
 * the organization has an OID, and against the fixed zero pair when it has none.
 * SouzCodeValuesCache joins two dictionaries under its lock and hands out a shared immutable
 * lookup, which the validator keeps and only reads. A block without pairs gets no result at all,
 * neither correct nor failed.
 */
#include "rules/szpgos/Efs_szpGos_1_13_Validator.h"

namespace mirt::rules::szpgos {

using dictionaries::DictionaryCodconditempmedicorg;
using dictionaries::DictionaryConempmedorganiz;

SouzCodeValues SouzCodeValues::build(const dictionaries::CacheEntry& shortNameByCode,
                                     const std::vector<DictionaryCodconditempmedicorg>& conditions) {
    Map map;
    for (const auto& record : conditions) {
        if (!record.kindOfConditions || !record.codeOfConditions) continue;
        // The record's kind is the key into the short-name dictionary. Kinds that share a short
        // name merge into one set, and repeated values collapse there.
        const auto shortName = dictionaries::findText(shortNameByCode, *record.kindOfConditions);
        if (!shortName) continue;
        map[*shortName].insert(*record.codeOfConditions);
    }
    return SouzCodeValues(std::move(map));
}

const std::set<std::string, std::less<>>* SouzCodeValues::allowed(std::string_view code) const {
    const auto it = codeValueMap_.find(code);
    return it == codeValueMap_.end() ? nullptr : &it->second;
}

SouzCodeValuesPtr SouzCodeValuesCache::initOrUpdateCache(const dictionaries::AbstractCacheService& mdmCacheService) {
    std::lock_guard guard(lock_);
    auto shortNames = mdmCacheService.getMap("code", "shortname", DictionaryConempmedorganiz::dictionaryClass());
    // Holding builtFrom_ keeps the old entry alive, so its address cannot be reused by a newer
    // entry and mistaken for it.
    if (codeValueCacheMap_ && shortNames == builtFrom_) return codeValueCacheMap_;
    const auto conditions = mdmCacheService.getObjectCollection<DictionaryCodconditempmedicorg>();
    auto built = std::make_shared<const SouzCodeValues>(SouzCodeValues::build(*shortNames, conditions));
    // Both members change only after the build has succeeded, so an exception above leaves the
    // earlier pair matched.
    builtFrom_ = std::move(shortNames);
    codeValueCacheMap_ = std::move(built);
    return codeValueCacheMap_;
}

std::vector<model::Ref<model::SouzEfs>> Efs_szpGos_1_13_Validator::getSouzFromUzzpList(
    const std::vector<model::Ref<model::UzzpEfs>>& uzzpList) {
    std::vector<model::Ref<model::SouzEfs>> out;
    for (const auto& entry : uzzpList)
        if (entry && entry->souzList)
            for (const auto& souz : *entry->souzList)
                if (souz) out.push_back(souz);
    return out;
}

bool Efs_szpGos_1_13_Validator::checkSouzList(const std::vector<model::Ref<model::SouzEfs>>& souzList) const {
    // Elements are dereferenced unchecked; getSouzFromUzzpList has already dropped the null ones.
    for (const auto& souz : souzList) {
        // A "СоУЗ" without its code or value, or a code the dictionaries give no values, fails.
        if (!souz->souzEfsType || *souz->souzEfsType == model::SouzTypeEfs::CODE_0 || !souz->value) return false;
        const auto* values = codeValues_ ? codeValues_->allowed(souz->souzEfsType->code()) : nullptr;
        // The comparison is textual: a dictionary value "01" does not admit the number 1.
        if (!values || !values->contains(std::to_string(*souz->value))) return false;
    }
    return true;
}

bool Efs_szpGos_1_13_Validator::souzListZeroValues(const std::vector<model::Ref<model::SouzEfs>>& souzList) {
    // An absent code or value differs from zero too, so it fails here.
    for (const auto& souz : souzList)
        if (souz->souzEfsType != model::SouzTypeEfs::CODE_0 || souz->value != 0) return false;
    return true;
}

framework::ValidationResults Efs_szpGos_1_13_Validator::validate() {
    const auto* block = modelOf<model::SZPGos>(validationObject_);
    if (!block || !block->uzzpList) return {};
    const auto souzList = getSouzFromUzzpList(*block->uzzpList);
    if (souzList.empty()) return {};
    // Only the presence of the OID counts, not its content.
    const bool hasOid = block->organization && block->organization->oid;
    const bool passes = hasOid ? checkSouzList(souzList) : souzListZeroValues(souzList);
    if (passes) return framework::UtilsValidator::getCorrectValidationResultWithPerson(info_, person_);
    return gosSection(validationObject_, info_, person_, szpgosId_);
}

}  // namespace mirt::rules::szpgos
