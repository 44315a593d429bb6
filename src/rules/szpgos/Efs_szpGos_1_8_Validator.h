#pragma once

#include <vector>

#include "rules/szpgos/SzpGosSupport.h"

namespace mirt::rules::szpgos {

// No two "УЗиЗП" of a block repeat the combination that names a contract ("ВС.ЕФС-СЗПГос.1.8").
class Efs_szpGos_1_8_Validator final : public framework::StaticValidator {
public:
    using Entries = std::vector<model::Ref<model::UzzpEfs>>;

    Efs_szpGos_1_8_Validator(framework::ValidationInfo info, framework::ValidationObject validationObject,
                             Person person, SzpGosId szpgosId)
        : framework::StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          person_(std::move(person)),
          szpgosId_(szpgosId) {}
    framework::ValidationResults validate() override;

    // The entries with at least one "СоУЗ", in order.
    static Entries getFilterUzzpList(const Entries& uzzpList);
    static bool containsUniqueUzzpEntries(const Entries& filtered);
    static bool equalQualification(const model::Ref<model::QualificationEfs>& a,
                                   const model::Ref<model::QualificationEfs>& b);
    static bool duplicates(const model::UzzpEfs& a, const model::UzzpEfs& b);

private:
    framework::ValidationObject validationObject_;
    Person person_;
    SzpGosId szpgosId_;
};

}  // namespace mirt::rules::szpgos
