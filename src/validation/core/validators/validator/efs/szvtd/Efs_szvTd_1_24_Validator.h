#pragma once

#include <array>

#include "validation/core/validators/validator/efs/szvtd/SzvTdRuleSupport.h"

namespace validation::core::validators::validator::efs::szvtd {

// "ВС.ЕФС-СЗВ-ТД.1.24": contract-kind КодВФ codes only on the events of civil-law contracts and renamings.
class Efs_szvTd_1_24_Validator final : public StaticValidator {
public:
    Efs_szvTd_1_24_Validator(ValidationInfo info, ValidationObject validationObject, Person person,
                             WorkActivityId workActivityId)
        : StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          person_(std::move(person)),
          workActivityId_(workActivityId) {}
    ValidationResults validate() override;

    static constexpr std::array<InformationTdType, 3> WRONG_TYPE{
        InformationTdType::START_GPH, InformationTdType::RENAMING, InformationTdType::END_GPH};
    static constexpr std::array<std::string_view, 7> WRONG_CODE_VF{"ДГПХ", "ДАВТ",     "ДОИП",    "ИЗЛД",
                                                                   "ЛДПИ", "ДГПХФЛНС", "ДАВТФЛНС"};

private:
    ValidationObject validationObject_;
    Person person_;
    WorkActivityId workActivityId_;
};

}  // namespace validation::core::validators::validator::efs::szvtd
