#pragma once

// Rules that a code of the report exists in an embedded reference dictionary: the insurers'
// activity code, the state-authority code of a public-service report, a person's citizenship,
// the occupation code of an employment event, the position code of a public-service entry.

#include "model/ValidationObject.h"
#include "model/Efs1PersonData.h"
#include "model/Efs1Model.h"
#include "rules/framework/Validator.h"
#include "rules/framework/UtilsValidator.h"
#include "rules/ensi/EnsiCodeCache.h"

namespace mirt::rules::ensi {

using framework::UtilsValidator::Person;

// "ВС.Б-ЕНСИ.1.1": an insurer's "КодПоОКВЭД" is an OKVED code.
class Efs_Ensi_1_1_Validator final : public framework::StaticValidator {
public:
    Efs_Ensi_1_1_Validator(framework::ValidationInfo info, framework::ValidationObject validationObject,
                           CodeSetPtr dictionaryOkvedCodeCache)
        : framework::StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          dictionaryOkvedCodeCache_(std::move(dictionaryOkvedCodeCache)) {}
    framework::ValidationResults validate() override;

private:
    framework::ValidationObject validationObject_;
    CodeSetPtr dictionaryOkvedCodeCache_;
};

// "ВС.Б-ЕНСИ.1.2": with public-service pay, the insurer's ОКОГУ is an OKOGU code; a wrong code is
// reported on every public-service block of the report.
class Efs_Ensi_1_2_Validator final : public framework::StaticValidator {
public:
    Efs_Ensi_1_2_Validator(framework::ValidationInfo info, model::Ref<model::Efs1> efs1,
                           model::PositionPersonDataMap metadataPositionSnilsMap, CodeSetPtr dictionaryOkoguCodeCache)
        : framework::StaticValidator(std::move(info)),
          efs1_(std::move(efs1)),
          metadataPositionSnilsMap_(std::move(metadataPositionSnilsMap)),
          dictionaryOkoguCodeCache_(std::move(dictionaryOkoguCodeCache)) {}
    framework::ValidationResults validate() override;

private:
    framework::ValidationErrors getErrorList() const;

    model::Ref<model::Efs1> efs1_;
    model::PositionPersonDataMap metadataPositionSnilsMap_;
    CodeSetPtr dictionaryOkoguCodeCache_;
};

// "ВС.Б-ЕНСИ.1.3": a person's "Гражданство" is an OKSM code or "000" (stateless).
class Efs_Ensi_1_3_Validator final : public framework::StaticValidator {
public:
    static constexpr std::string_view STATELESS = "000";

    Efs_Ensi_1_3_Validator(framework::ValidationInfo info, framework::ValidationObject validationObject, Person person,
                           CodeSetPtr dictionaryOksmCodeCache)
        : framework::StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          person_(std::move(person)),
          dictionaryOksmCodeCache_(std::move(dictionaryOksmCodeCache)) {}
    framework::ValidationResults validate() override;

private:
    framework::ValidationObject validationObject_;
    Person person_;
    CodeSetPtr dictionaryOksmCodeCache_;
};

// "ВС.Б-ЕНСИ.1.4": an employment event's "КодВФпоОКЗ", when given, is an OKZ code with its check digit.
class Efs_Ensi_1_4_Validator final : public framework::StaticValidator {
public:
    Efs_Ensi_1_4_Validator(framework::ValidationInfo info, framework::ValidationObject validationObject, Person person,
                           std::optional<std::int64_t> workActivityId, CodeSetPtr dictionaryOkzCodeBeOkzCache)
        : framework::StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          person_(std::move(person)),
          workActivityId_(workActivityId),
          dictionaryOkzCodeBeOkzCache_(std::move(dictionaryOkzCodeBeOkzCache)) {}
    framework::ValidationResults validate() override;

private:
    framework::ValidationObject validationObject_;
    Person person_;
    std::optional<std::int64_t> workActivityId_;
    CodeSetPtr dictionaryOkzCodeBeOkzCache_;
};

// "ВС.Б-ЕНСИ.1.5": a public-service entry's "КодДолжности" is given and is a position code of
// state and municipal employees.
class Efs_Ensi_1_5_Validator final : public framework::StaticValidator {
public:
    Efs_Ensi_1_5_Validator(framework::ValidationInfo info, framework::ValidationObject validationObject, Person person,
                           std::optional<std::int64_t> szpgosId, CodeSetPtr dictionaryProfemstatemunicinsShortNameCache)
        : framework::StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          person_(std::move(person)),
          szpgosId_(szpgosId),
          dictionaryProfemstatemunicinsShortNameCache_(std::move(dictionaryProfemstatemunicinsShortNameCache)) {}
    framework::ValidationResults validate() override;

private:
    framework::ValidationObject validationObject_;
    Person person_;
    std::optional<std::int64_t> szpgosId_;
    CodeSetPtr dictionaryProfemstatemunicinsShortNameCache_;
};

}  // namespace mirt::rules::ensi
