#pragma once

#include <vector>

#include "validation/core/validators/validator/efs/szpgos/SzpGosSupport.h"

namespace validation::core::validators::validator::szpgos {

// No two "УЗиЗП" of a block repeat the combination that names a contract ("ВС.ЕФС-СЗПГос.1.8").
class Efs_szpGos_1_8_Validator final : public StaticValidator {
public:
    using Entries = std::vector<document::Ref<model::UzzpEfs>>;

    Efs_szpGos_1_8_Validator(ValidationInfo info, ValidationObject validationObject, Person person,
                             SzpGosId szpgosId)
        : StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          person_(std::move(person)),
          szpgosId_(szpgosId) {}
    ValidationResults validate() override;

    // The entries with at least one "СоУЗ", in order.
    static Entries getFilterUzzpList(const Entries& uzzpList);
    static bool containsUniqueUzzpEntries(const Entries& filtered);
    static bool equalQualification(const document::Ref<model::QualificationEfs>& a,
                                   const document::Ref<model::QualificationEfs>& b);
    static bool duplicates(const model::UzzpEfs& a, const model::UzzpEfs& b);

private:
    ValidationObject validationObject_;
    Person person_;
    SzpGosId szpgosId_;
};

}  // namespace validation::core::validators::validator::szpgos
