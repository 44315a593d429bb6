#pragma once

// Small builders for rule tests: element metadata by line, persons, rule descriptions.

// Designated initialisers leave the other fields of model records empty on purpose.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include <memory>
#include <optional>
#include <string>

#include "model/ValidationObject.h"
#include "model/SzvEfsModel.h"
#include "rules/framework/TableRule.h"
#include "rules/framework/ValidationInfo.h"
#include "rules/framework/ValidationResult.h"

namespace rule_test {

using mirt::rules::framework::ValidationInfo;
using mirt::rules::framework::ValidationObject;
using mirt::rules::framework::ValidationResults;
using PersonPtr = std::shared_ptr<const mirt::model::PersonInfoEfs>;

inline std::shared_ptr<const mirt::model::DocumentElementMetadata> meta(std::int64_t line) {
    std::string number = std::to_string(line);
    std::string path = "/e[";
    path += number;
    path += ']';
    return std::make_shared<mirt::model::DocumentElementMetadataImpl>(line, std::move(path), "e" + number);
}

template <class T>
ValidationObject vo(T value, std::int64_t line = 1, bool text = false) {
    return ValidationObject{std::any(std::move(value)), meta(line), text};
}

inline ValidationObject absent(std::int64_t line = 1) { return ValidationObject{std::any{}, meta(line), false}; }

inline ValidationInfo info(const std::string& code = "КОД.1.1", std::int32_t resultCode = 30) {
    return ValidationInfo{.verificationCode = code,
                          .condition = "условие",
                          .group = mirt::rules::framework::ValidationGroup{.name = std::string("блок")},
                          .resultCode = resultCode};
}

// A rule of a class over a table (TableRule.h) with the test description and the row of the code.
template <class Rule, const mirt::rules::framework::ValidationTypeInfo& Code, class... Args>
Rule tableRule(Args&&... args) {
    return Rule(info(), mirt::rules::framework::rowOf(Rule::rows, Code), std::forward<Args>(args)...);
}

inline PersonPtr person(std::optional<std::string> snils = "11223344595", std::optional<std::string> last = "Иванов",
                        std::optional<std::string> first = "Иван", std::optional<std::string> middle = std::nullopt,
                        std::int64_t id = 7) {
    auto p = std::make_shared<mirt::model::PersonInfoEfs>();
    p->personId = id;
    p->snils = std::move(snils);
    p->fio = mirt::model::make<mirt::model::Fio>(std::move(last), std::move(first), std::move(middle));
    return p;
}

// Number of errors of a one-result answer; -1 for an empty answer (the rule does not apply).
inline int errorCount(const ValidationResults& results) {
    if (results.empty()) return -1;
    return results.front()->errors ? static_cast<int>(results.front()->errors->size()) : 0;
}

inline std::int64_t lineOf(const mirt::rules::framework::ValidationError& e) {
    return *e.validationObject.meta->getLine();
}

}  // namespace rule_test
