#pragma once

// Limits of one line of a "Квалификация" set by the line's code.

#include <array>
#include <string_view>
#include <vector>

#include "rules/szpgos/SzpGosSupport.h"

namespace mirt::rules::szpgos {

// "КоличСпецЧ" lies in the range of its "КодСпецЧ" ("ВС.ЕФС-СЗПГос.1.14").
class Efs_szpGos_1_14_Validator final : public framework::StaticValidator {
public:
    struct Range {
        model::SpecialWorkingHoursTypeEfs::Value code;
        std::int64_t max;  // from 0 to max, both included
    };
    static const std::array<Range, 7> TYPE_CONDITIONS;

    Efs_szpGos_1_14_Validator(framework::ValidationInfo info, framework::ValidationObject validationObject,
                              Person person)
        : framework::StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          person_(std::move(person)) {}
    framework::ValidationResults validate() override;

private:
    framework::ValidationObject validationObject_;
    Person person_;
};

// "Сумма" does not exceed the maximum of its "КодВыплаты" ("ВС.ЕФС-СЗПГос.1.15").
class Efs_szpGos_1_15_Validator final : public framework::StaticValidator {
public:
    using CodeList = std::vector<std::string_view>;
    // The six code lists, shared by every instance, with the maximum of each.
    static const CodeList& firstList();
    static const CodeList& secondList();
    static const CodeList& thirdList();
    static const CodeList& fourthdList();
    static const CodeList& fifthList();
    static const CodeList& sixthList();
    static constexpr std::array<std::int64_t, 6> MAXIMUMS{1000000, 200000, 500000, 10000000, 2000000, 100000};

    Efs_szpGos_1_15_Validator(framework::ValidationInfo info, framework::ValidationObject validationObject,
                              Person person)
        : framework::StaticValidator(std::move(info)),
          validationObject_(std::move(validationObject)),
          person_(std::move(person)) {}
    framework::ValidationResults validate() override;

    // The six lists one after the other, firstList first.
    static CodeList getCombinedList();

private:
    framework::ValidationObject validationObject_;
    Person person_;
};

}  // namespace mirt::rules::szpgos
