#pragma once

#include <array>

#include "validation/core/validators/validator/efs/szvtd/SzvTdRuleSupport.h"

namespace validation::core::validators::validator::efs::szvtd {

// "ВС.ЕФС-СЗВ-ТД.1.3": an event of eight kinds dated 1 July 2021 or later carries КодВФпоОКЗ.
class Efs_szvTd_1_3_Validator final : public StaticValidator {
public:
    Efs_szvTd_1_3_Validator(ValidationInfo info, ValidationObject validationObject, Person person,
                            WorkActivityId workActivityId)
        : StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          person_(std::move(person)),
          workActivityId_(workActivityId) {}
    ValidationResults validate() override;

    static constexpr std::array<InformationTdType, 8> RIGHT_TYPES{
        InformationTdType::START_GPH, InformationTdType::END_GPH,    InformationTdType::RECEPTION,
        InformationTdType::TRANSFER,  InformationTdType::DISMISSAL,  InformationTdType::SUSPENSION,
        InformationTdType::RENEWAL,   InformationTdType::ESTABLISHMENT};
    static constexpr common::time::LocalDate RIGHT_DATE = common::time::makeDate(2021, 7, 1);

private:
    ValidationObject validationObject_;
    Person person_;
    WorkActivityId workActivityId_;
};

}  // namespace validation::core::validators::validator::efs::szvtd
