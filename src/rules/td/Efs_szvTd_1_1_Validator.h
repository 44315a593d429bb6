#pragma once

#include "rules/td/SzvTdRuleSupport.h"

namespace mirt::rules::td {

// "ВС.ЕФС-СЗВ-ТД.1.1": the start of a civil-law contract carries none of Сведения, Должность,
// ВидПР, СтруктурноеПодразделение, ЯвляетсяСовместителем, ДатаС and ДатаПо.
class Efs_szvTd_1_1_Validator final : public framework::StaticValidator {
public:
    Efs_szvTd_1_1_Validator(framework::ValidationInfo info, framework::ValidationObject validationObject,
                            framework::Person person, WorkActivityId workActivityId)
        : framework::StaticValidator(std::move(info)),
          person_(std::move(person)),
          workActivityId_(workActivityId),
          validationObject_(std::move(validationObject)) {}
    framework::ValidationResults validate() override;

    static constexpr InformationTdType RIGHT_TYPE{InformationTdType::START_GPH};

private:
    framework::Person person_;
    WorkActivityId workActivityId_;
    framework::ValidationObject validationObject_;
};

}  // namespace mirt::rules::td
