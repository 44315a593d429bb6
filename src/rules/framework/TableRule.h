#pragma once

// Rule classes that serve several rule codes over a constant table, one row per code: a row holds
// the code (`code`), the rule's name in the slow-rule line (`name`) and what sets the code's rule
// apart. Such a class has its table as `rows`; ValidationFactory::rule hands a rule the row of
// the code it makes the rule for.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "rules/framework/Validator.h"
#include "rules/framework/ValidationTypeInfo.h"

namespace mirt::rules::framework {

// The row of a rule whose codes differ in their name alone.
struct NamedRow {
    const framework::ValidationTypeInfo& code;
    std::string_view name;
};

// The row of the code: no constant expression, so no build, for a code the table lacks.
template <class Row, std::size_t N>
consteval const Row& rowOf(const std::array<Row, N>& rows, const framework::ValidationTypeInfo& code) {
    for (const Row& row : rows)
        if (&row.code == &code) return row;
    throw "the table has no row of the rule code";
}

// Every code once, each named prefix + the code's last two numbers joined by "_" + "_Validator",
// as "Efs_oss_1_24_Validator" for "ВС.ЕФС-ОСС.1.24".
template <class Row, std::size_t N>
consteval bool rowsAreConsistent(const std::array<Row, N>& rows, std::string_view prefix) {
    constexpr std::string_view suffix = "_Validator";
    for (std::size_t i = 0; i < N; ++i) {
        for (std::size_t j = 0; j < i; ++j)
            if (&rows[j].code == &rows[i].code) return false;
        const std::string_view code = rows[i].code.code;
        const std::string_view numbers = code.substr(code.rfind('.', code.rfind('.') - 1) + 1);
        const std::string_view name = rows[i].name;
        if (name.size() != prefix.size() + numbers.size() + suffix.size() || !name.starts_with(prefix) ||
            !name.ends_with(suffix))
            return false;
        for (std::size_t k = 0; k < numbers.size(); ++k)
            if (name[prefix.size() + k] != (numbers[k] == '.' ? '_' : numbers[k])) return false;
    }
    return true;
}

// Base of such a class: a rule of the base kind, named by its row.
template <class Row, class Base = StaticValidator>
class TableRule : public Base {
public:
    template <class... BaseArgs>
    TableRule(ValidationInfo info, const Row& row, BaseArgs&&... baseArgs)
        : Base(std::move(info), std::forward<BaseArgs>(baseArgs)...), row_(row) {}
    std::string className() const final { return std::string(row_.name); }

protected:
    const Row& row_;
};

}  // namespace mirt::rules::framework
