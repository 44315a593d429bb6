#pragma once

// The employer's "КодПоОКВЭД" of a report with public-service pay is one of the listed codes
// ("ВС.ЕФС-СЗПГос.1.22"), in the form of the 2024 and 2026 formats and in that of the older ones.

#include <span>
#include <string_view>
#include <vector>

#include "model/Efs1Model.h"
#include "rules/szpgos/SzpGosSupport.h"

namespace mirt::rules::szpgos {

// The 95 "КодПоОКВЭД" the rules admit, from "85" to "93.29.9".
std::span<const std::string_view> okvedCodes();

// Tests "СтраховательЗаКоторого" when there is one, else "Страхователь".
class Efs_szpGos_1_22_Validator final : public framework::StaticValidator {
public:
    Efs_szpGos_1_22_Validator(framework::ValidationInfo info,
                              std::vector<framework::ValidationObject> validationObjects, model::Ref<model::Efs1> efs1,
                              Person person)
        : framework::StaticValidator(std::move(info)),
          validationObjects_(std::move(validationObjects)),
          efs1_(std::move(efs1)),
          person_(std::move(person)) {}
    framework::ValidationResults validate() override;

    // One error per block object.
    void fillErrorList(framework::ValidationErrors& errors) const;

private:
    std::vector<framework::ValidationObject> validationObjects_;
    model::Ref<model::Efs1> efs1_;
    Person person_;
};

// Tests both insurers, and only when the report counts persons with public-service pay.
class Efs_szpGos_1_22_2022_09_22_Validator final : public framework::StaticValidator {
public:
    Efs_szpGos_1_22_2022_09_22_Validator(framework::ValidationInfo info,
                                         std::vector<framework::ValidationObject> validationObjects,
                                         model::Ref<model::Efs1> efs1, Person person)
        : framework::StaticValidator(std::move(info)),
          validationObjects_(std::move(validationObjects)),
          efs1_(std::move(efs1)),
          person_(std::move(person)) {}
    framework::ValidationResults validate() override;

private:
    std::vector<framework::ValidationObject> validationObjects_;
    model::Ref<model::Efs1> efs1_;
    Person person_;
};

}  // namespace mirt::rules::szpgos
