/*
 * Holds one declared amount to two conditions at once and, when either fails, reports the error
 * with a text that quotes the compared amounts.
 */
#include "rules/oss/oblbase/Efs_oss_1_97_Validator.h"

namespace mirt::rules::oss::oblbase {

framework::ValidationResults Efs_oss_1_97_Validator::validate() {
    if (!contains(CORRECT_TYPES_, oblBaseType_)) return {};
    if (periodCode_ != "03") return {};
    const Decimal* declared = decimalOf(validationObject_);
    if (!declared || !calculated_) return {};
    const auto& c = *calculated_;
    const auto months = sumOf({&c.firstMonth, &c.secondMonth, &c.thirdMonth});
    // All three amounts must be present before any judgement, which also makes the dereferences
    // below valid.
    if (!months || !c.threeMonthTotal) return {};
    // Both comparisons must hold: with declared 60, months adding to 60 and threeMonthTotal 50 the
    // rule fails, though the first comparison passes.
    if (sameValue(*declared, *months) && sameValue(*declared, *c.threeMonthTotal))
        return framework::UtilsValidator::getCorrectValidationResult(info_);
    std::string expected = "Проверяемая сумма равна: ";
    expected += declared->toPlainString();
    expected +=
        "\nСумма элементов ‘ЕФС:Всего’ блоков ‘ЕФС:ПервыйМесяц’, ‘ЕФС:ВторойМесяц’, ‘ЕФС:ТретийМесяц’ "
        "блока ‘ЕФС:Исчислено’ блока ‘СКЕ’ блока ‘ОблБаза’ блока ‘РССВ’ равна: ";
    expected += months->toPlainString();
    expected += "\nЭлемент ‘ЕФС:ВсегоЗаТриМес’ блока ‘ЕФС:Исчислено’ блока ‘СКЕ’ блока ‘ОблБаза’ блока ‘РССВ’ равен: ";
    expected += c.threeMonthTotal->toPlainString();
    return framework::UtilsValidator::getValidationResults(validationObject_, info_, expected);
}

}  // namespace mirt::rules::oss::oblbase
