#pragma once

#include <array>

#include "validation/core/validators/validator/efs/szvtd/SzvTdRuleSupport.h"

namespace validation::core::validators::validator::efs::szvtd {

// "ВС.ЕФС-СЗВ-ТД.1.2": an event that starts or ends a civil-law contract carries a contract КодВФ.
class Efs_szvTd_1_2_Validator final : public StaticValidator {
public:
    Efs_szvTd_1_2_Validator(ValidationInfo info, ValidationObject validationObject, Person person,
                            WorkActivityId workActivityId)
        : StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          person_(std::move(person)),
          workActivityId_(workActivityId) {}
    ValidationResults validate() override;

    static constexpr std::array<InformationTdType, 2> RIGHT_TYPES{InformationTdType::START_GPH,
                                                                  InformationTdType::END_GPH};
    static constexpr std::array<std::string_view, 7> RIGHT_CODES{"ДГПХ", "ДАВТ",     "ДОИП",    "ИЗЛД",
                                                                 "ЛДПИ", "ДГПХФЛНС", "ДАВТФЛНС"};

private:
    ValidationObject validationObject_;
    Person person_;
    WorkActivityId workActivityId_;
};

}  // namespace validation::core::validators::validator::efs::szvtd
