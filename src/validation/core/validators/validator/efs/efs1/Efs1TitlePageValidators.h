#pragma once

// Rules of the title page and of the report as a whole: the employer's classifier codes of a
// public-service report, the filling-date window, something filled at all, the category code
// of a natural-person insurer.

#include <functional>

#include "common/time/DateTime.h"
#include "validation/core/document/ValidationObject.h"
#include "validation/core/document/efs1/structure/Efs1Model.h"
#include "validation/core/validators/Validator.h"

namespace validation::core::validators::validator::efs::efs1 {

using common::time::LocalDate;
using document::Ref;
using document::efs1::structure::Efs1;
using document::efs1::structure::InsurerEfs;

// "ВС.ЕФС-1.1.1": a report with public-service pay states the employer's ОКФС.
class Efs1_1_1_Validator final : public StaticValidator {
public:
    Efs1_1_1_Validator(ValidationInfo info, ValidationObject validationObject, Ref<Efs1> efs1)
        : StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          efs1_(std::move(efs1)) {}
    ValidationResults validate() override;

private:
    ValidationObject validationObject_;
    Ref<Efs1> efs1_;
};

// "ВС.ЕФС-1.1.2": the same for ОКОГУ.
class Efs1_1_2_Validator final : public StaticValidator {
public:
    Efs1_1_2_Validator(ValidationInfo info, ValidationObject validationObject, Ref<Efs1> efs1)
        : StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          efs1_(std::move(efs1)) {}
    ValidationResults validate() override;

private:
    ValidationObject validationObject_;
    Ref<Efs1> efs1_;
};

// "ВС.ЕФС-1.1.3": the same for ОКПО.
class Efs1_1_3_Validator final : public StaticValidator {
public:
    Efs1_1_3_Validator(ValidationInfo info, ValidationObject validationObject, Ref<Efs1> efs1)
        : StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          efs1_(std::move(efs1)) {}
    ValidationResults validate() override;

private:
    ValidationObject validationObject_;
    Ref<Efs1> efs1_;
};

// "ВС.ЕФС-1.1.4": the filling date lies from 2023-01-01 to tomorrow in Moscow time (UTC+3).
class Efs1_1_4_Validator final : public StaticValidator {
public:
    using Clock = std::function<LocalDate()>;
    static constexpr LocalDate year_2023 = common::time::makeDate(2023, 1, 1);

    Efs1_1_4_Validator(ValidationInfo info, ValidationObject validationObject, Clock today = {})
        : StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          today_(std::move(today)) {}
    ValidationResults validate() override;
    // Today's date at UTC+3, whatever the machine's zone.
    static LocalDate todayUtcPlus3();

private:
    ValidationObject validationObject_;
    Clock today_;
};

// "ВС.ЕФС-1.1.7": the report fills at least one section or subsection.
class Efs1_1_7_Validator final : public StaticValidator {
public:
    Efs1_1_7_Validator(ValidationInfo info, ValidationObject validationObject)
        : StaticValidator(std::move(info)), validationObject_(std::move(validationObject)) {}
    ValidationResults validate() override;

private:
    ValidationObject validationObject_;
};

// "ВС.ЕФС-1.1.14": an insurer with a 12-character INN states its category code.
class Efs1_1_14_Validator final : public StaticValidator {
public:
    Efs1_1_14_Validator(ValidationInfo info, ValidationObject validationObject,
                        Ref<InsurerEfs> insurerEfs)
        : StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          insurerEfs_(std::move(insurerEfs)) {}
    ValidationResults validate() override;

private:
    ValidationObject validationObject_;
    Ref<InsurerEfs> insurerEfs_;
};

}  // namespace validation::core::validators::validator::efs::efs1
