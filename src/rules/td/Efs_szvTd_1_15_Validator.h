#pragma once

#include "rules/td/SzvTdRuleSupport.h"

namespace mirt::rules::td {

// "ВС.ЕФС-СЗВ-ТД.1.15": the person's SNILS is not eleven zeros. The error names the person, or in the
// older formats only the person's ИНН.
class Efs_szvTd_1_15_Validator final : public framework::StaticValidator {
public:
    Efs_szvTd_1_15_Validator(framework::ValidationInfo info, framework::ValidationObject validationObject,
                             framework::Person person, std::optional<std::string> inn)
        : framework::StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          person_(std::move(person)),
          inn_(std::move(inn)) {}
    framework::ValidationResults validate() override;

private:
    framework::ValidationObject validationObject_;
    framework::Person person_;
    std::optional<std::string> inn_;
};

}  // namespace mirt::rules::td
