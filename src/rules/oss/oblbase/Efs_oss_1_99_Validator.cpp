/*
 * Compares a declared amount with the sum of three months and builds an explanatory text only when
 * they differ. No period code is consulted, so the check applies whenever the type is admitted.
 */
#include "rules/oss/oblbase/Efs_oss_1_99_Validator.h"

namespace mirt::rules::oss::oblbase {

framework::ValidationResults Efs_oss_1_99_Validator::validate() {
    if (!contains(CORRECT_TYPES_, oblBaseType_)) return {};
    const Decimal* declared = decimalOf(validationObject_);
    const auto c = ske_ ? calculatedOf(ske_->grSumVed) : nullptr;
    // A missing declared amount or a missing group gives an empty list, which differs from the
    // explicit pass returned below.
    if (!declared || !c) return {};
    const auto months = sumOf({&c->firstMonth, &c->secondMonth, &c->thirdMonth});
    if (!months) return {};
    // Compares by number, so 60.0 and 60.00 pass.
    if (sameValue(*declared, *months)) return framework::UtilsValidator::getCorrectValidationResult(info_);
    std::string expected = "Проверяемая сумма равна: ";
    expected += declared->toPlainString();
    expected +=
        "\nСумма элементов ‘ЕФС:ПервыйМесяц’, ‘ЕФС:ВторойМесяц’, ‘ЕФС:ТретийМесяц’ блока ‘ЕФС:Исчислено’ "
        "блока ‘СКЕ’ блока ‘ОблБаза’ блока ‘РССВ’ равна: ";
    expected += months->toPlainString();
    return framework::UtilsValidator::getValidationResults(validationObject_, info_, expected);
}

}  // namespace mirt::rules::oss::oblbase
