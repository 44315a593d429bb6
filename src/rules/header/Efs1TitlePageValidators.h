#pragma once

// Rules of the title page and of the report as a whole: the employer's classifier codes of a
// public-service report, the filling-date window, something filled at all, the category code
// of a natural-person insurer.

#include <functional>

#include "values/DateTime.h"
#include "model/ValidationObject.h"
#include "model/Efs1Model.h"
#include "rules/framework/Validator.h"

namespace mirt::rules::header {

using model::Efs1;
using model::InsurerEfs;
using model::Ref;
using values::LocalDate;

// "ВС.ЕФС-1.1.1": a report with public-service pay states the employer's ОКФС.
class Efs1_1_1_Validator final : public framework::StaticValidator {
public:
    Efs1_1_1_Validator(framework::ValidationInfo info, framework::ValidationObject validationObject, Ref<Efs1> efs1)
        : framework::StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          efs1_(std::move(efs1)) {}
    framework::ValidationResults validate() override;

private:
    framework::ValidationObject validationObject_;
    Ref<Efs1> efs1_;
};

// "ВС.ЕФС-1.1.2": the same for ОКОГУ.
class Efs1_1_2_Validator final : public framework::StaticValidator {
public:
    Efs1_1_2_Validator(framework::ValidationInfo info, framework::ValidationObject validationObject, Ref<Efs1> efs1)
        : framework::StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          efs1_(std::move(efs1)) {}
    framework::ValidationResults validate() override;

private:
    framework::ValidationObject validationObject_;
    Ref<Efs1> efs1_;
};

// "ВС.ЕФС-1.1.3": the same for ОКПО.
class Efs1_1_3_Validator final : public framework::StaticValidator {
public:
    Efs1_1_3_Validator(framework::ValidationInfo info, framework::ValidationObject validationObject, Ref<Efs1> efs1)
        : framework::StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          efs1_(std::move(efs1)) {}
    framework::ValidationResults validate() override;

private:
    framework::ValidationObject validationObject_;
    Ref<Efs1> efs1_;
};

// "ВС.ЕФС-1.1.4": the filling date lies from 2023-01-01 to tomorrow in Moscow time (UTC+3).
class Efs1_1_4_Validator final : public framework::StaticValidator {
public:
    using Clock = std::function<LocalDate()>;
    static constexpr LocalDate year_2023 = values::makeDate(2023, 1, 1);

    Efs1_1_4_Validator(framework::ValidationInfo info, framework::ValidationObject validationObject, Clock today = {})
        : framework::StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          today_(std::move(today)) {}
    framework::ValidationResults validate() override;
    // Today's date at UTC+3, whatever the machine's zone.
    static LocalDate todayUtcPlus3();

private:
    framework::ValidationObject validationObject_;
    Clock today_;
};

// "ВС.ЕФС-1.1.7": the report fills at least one section or subsection.
class Efs1_1_7_Validator final : public framework::StaticValidator {
public:
    Efs1_1_7_Validator(framework::ValidationInfo info, framework::ValidationObject validationObject)
        : framework::StaticValidator(std::move(info)), validationObject_(std::move(validationObject)) {}
    framework::ValidationResults validate() override;

private:
    framework::ValidationObject validationObject_;
};

// "ВС.ЕФС-1.1.14": an insurer with a 12-character INN states its category code.
class Efs1_1_14_Validator final : public framework::StaticValidator {
public:
    Efs1_1_14_Validator(framework::ValidationInfo info, framework::ValidationObject validationObject,
                        Ref<InsurerEfs> insurerEfs)
        : framework::StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          insurerEfs_(std::move(insurerEfs)) {}
    framework::ValidationResults validate() override;

private:
    framework::ValidationObject validationObject_;
    Ref<InsurerEfs> insurerEfs_;
};

}  // namespace mirt::rules::header
