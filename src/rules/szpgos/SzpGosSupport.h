#pragma once

// What the public-service pay rules share: the model value of an object under test, the
// block-invalidating result, and the reading of a reporting month.

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>

#include "model/SzpGosModel.h"
#include "rules/framework/Validator.h"
#include "rules/framework/UtilsValidator.h"

namespace mirt::rules::szpgos {

using Person = framework::UtilsValidator::Person;
using SzpGosId = std::optional<std::int64_t>;
using values::Decimal;
using values::LocalDate;

// The model record held by the object, or null when the object holds none.
template <class T>
const T* modelOf(const framework::ValidationObject& vo) {
    const auto* ref = vo.get<model::Ref<T>>();
    return ref ? ref->get() : nullptr;
}

// One error on the object that invalidates the block szpgosId.
inline framework::ValidationResults gosSection(const framework::ValidationObject& vo,
                                               const framework::ValidationInfo& info, const Person& person,
                                               const SzpGosId& szpgosId) {
    return framework::UtilsValidator::getValidationResultWithPersonExSection(
        vo, info, std::nullopt, person, framework::SectionInvalidCause::GOS, szpgosId);
}

// The year of "Год" read as a decimal number; nothing for a text that is not one.
inline std::optional<int> yearOf(const model::ReportPeriodEfs& period) {
    if (!period.year) return std::nullopt;
    int year = 0;
    const std::string& text = *period.year;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), year);
    if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return year;
}

// The first day of the reporting month; nothing when the month or the year is missing or wrong.
inline std::optional<std::chrono::year_month> monthOf(const model::ReportPeriodEfs& period) {
    const auto year = yearOf(period);
    if (!year || !period.month || *period.month < 1 || *period.month > 12) return std::nullopt;
    return std::chrono::year(*year) / std::chrono::month(static_cast<unsigned>(*period.month));
}

// Fields of the rules over one element of a block: the object, the person, the block id.
#define MIRT_SZPGOS_ELEMENT_RULE(Cls)                                                                    \
    class Cls final : public framework::StaticValidator {                                                \
    public:                                                                                              \
        Cls(framework::ValidationInfo info, framework::ValidationObject validationObject, Person person, \
            SzpGosId szpgosId)                                                                           \
            : framework::StaticValidator(std::move(info)),                                               \
              validationObject_(std::move(validationObject)),                                            \
              person_(std::move(person)),                                                                \
              szpgosId_(szpgosId) {}                                                                     \
        framework::ValidationResults validate() override;                                                \
                                                                                                         \
    private:                                                                                             \
        framework::ValidationObject validationObject_;                                                   \
        Person person_;                                                                                  \
        SzpGosId szpgosId_;                                                                              \
    };

// Fields of the rules whose error does not invalidate the block: the object and the person.
#define MIRT_SZPGOS_PERSON_RULE(Cls)                                                                     \
    class Cls final : public framework::StaticValidator {                                                \
    public:                                                                                              \
        Cls(framework::ValidationInfo info, framework::ValidationObject validationObject, Person person) \
            : framework::StaticValidator(std::move(info)),                                               \
              validationObject_(std::move(validationObject)),                                            \
              person_(std::move(person)) {}                                                              \
        framework::ValidationResults validate() override;                                                \
                                                                                                         \
    private:                                                                                             \
        framework::ValidationObject validationObject_;                                                   \
        Person person_;                                                                                  \
    };

}  // namespace mirt::rules::szpgos
