#pragma once

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "dictionaries/AbstractCacheService.h"
#include "dictionaries/DictionaryRecords.h"
#include "rules/szpgos/SzpGosSupport.h"

namespace mirt::rules::szpgos {

// The "Значение" texts that the medical-organisation dictionaries allow for each "СоУЗ" code.
// Immutable once built: a dictionary refresh gives a new lookup, never changes this one.
class SouzCodeValues {
public:
    using Map = std::map<std::string, std::set<std::string, std::less<>>, std::less<>>;

    SouzCodeValues() = default;
    explicit SouzCodeValues(Map codeValueMap) : codeValueMap_(std::move(codeValueMap)) {}

    // Short name (the "СоУЗ" code) of each Conempmedorganiz code, then the values of the
    // Codconditempmedicorg records of that kind; records of an unknown kind add nothing.
    static SouzCodeValues build(const dictionaries::CacheEntry& shortNameByCode,
                                const std::vector<dictionaries::DictionaryCodconditempmedicorg>& conditions);

    // The allowed values of the code, or null when the dictionaries give the code none.
    const std::set<std::string, std::less<>>* allowed(std::string_view code) const;
    const Map& codeValueMap() const { return codeValueMap_; }

private:
    Map codeValueMap_;
};

using SouzCodeValuesPtr = std::shared_ptr<const SouzCodeValues>;

// The lookup of the dictionary cache's current snapshot: built on the first call and again
// only after the cache has published a new snapshot. Safe from several threads.
class SouzCodeValuesCache {
public:
    // Fails as the cache lookups fail; the previous lookup then stays.
    SouzCodeValuesPtr initOrUpdateCache(const dictionaries::AbstractCacheService& mdmCacheService);

private:
    std::mutex lock_;
    std::shared_ptr<const dictionaries::CacheEntry> builtFrom_;  // the snapshot's short-name entry
    SouzCodeValuesPtr codeValueCacheMap_;
};

// "СоУЗ" codes and values come from the dictionaries when "Организация" has an "OID", and are
// "0" and 0 otherwise ("ВС.ЕФС-СЗПГос.1.13").
class Efs_szpGos_1_13_Validator final : public framework::StaticValidator {
public:
    Efs_szpGos_1_13_Validator(framework::ValidationInfo info, framework::ValidationObject validationObject,
                              Person person, SzpGosId szpgosId, SouzCodeValuesPtr codeValues)
        : framework::StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          person_(std::move(person)),
          szpgosId_(szpgosId),
          codeValues_(std::move(codeValues)) {}
    framework::ValidationResults validate() override;

    static std::vector<model::Ref<model::SouzEfs>> getSouzFromUzzpList(
        const std::vector<model::Ref<model::UzzpEfs>>& uzzpList);
    bool checkSouzList(const std::vector<model::Ref<model::SouzEfs>>& souzList) const;
    static bool souzListZeroValues(const std::vector<model::Ref<model::SouzEfs>>& souzList);

private:
    framework::ValidationObject validationObject_;
    Person person_;
    SzpGosId szpgosId_;
    SouzCodeValuesPtr codeValues_;
};

}  // namespace mirt::rules::szpgos
