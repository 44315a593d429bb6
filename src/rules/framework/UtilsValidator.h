/*
 * Offers rules two ways to a result list: the getValidationResult functions build a single error
 * from the object under test, and the createValidationResult ones wrap errors the rule has already
 * gathered. Person in a name means the error carries the person's id, Ex that it also carries the
 * person's details as text, Section that a cause is involved. A null Person is accepted by all of
 * them.
 */
#pragma once

// Builders of results, errors and person details that every rule uses.

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>

#include "model/ModelTypes.h"
#include "model/SzvEfsModel.h"
#include "rules/framework/ValidationResult.h"

namespace mirt::rules::framework {
namespace UtilsValidator {

using Person = std::shared_ptr<const model::PersonInfoEfs>;
using OptText = std::optional<std::string>;

// One result with an empty error list, so a passed check is still reported under its code.
ValidationResults getCorrectValidationResult(const ValidationInfo& info);
ValidationResults getCorrectValidationResultWithPerson(const ValidationInfo& info, const Person& person);

ValidationResults getValidationResults(const ValidationObject& vo, const ValidationInfo& info, const OptText& expected);
ValidationResults getValidationResultWithPerson(const ValidationObject& vo, const ValidationInfo& info,
                                                const OptText& expected, const Person& person);
ValidationResults getValidationResultWithPersonEx(const ValidationObject& vo, const ValidationInfo& info,
                                                  const OptText& expected, const Person& person);

// The error's objectName and objectValue are parallel lists joined by ", " in the order INN,
// SNILS, name, absent ones skipped. The std::invalid_argument of convertSnils passes through to
// the caller.
ValidationError getValidationErrorEx(const ValidationObject& vo, const ValidationInfo& info, const OptText& expected,
                                     const Person& person, const OptText& inn);
ValidationError getValidationErrorExSection(const ValidationObject& vo, const ValidationInfo& info,
                                            const OptText& expected, const Person& person, const OptText& inn,
                                            const std::optional<ObjectIds>& objectIds, SectionInvalidCause cause);

ValidationResults getValidationResultWithPersonExSection(const ValidationObject& vo, const ValidationInfo& info,
                                                         const OptText& expected, const Person& person,
                                                         SectionInvalidCause cause);
// With an objectId the error names that one block; without it the outcome is that of the overload
// above.
ValidationResults getValidationResultWithPersonExSection(const ValidationObject& vo, const ValidationInfo& info,
                                                         const OptText& expected, const Person& person,
                                                         SectionInvalidCause cause,
                                                         const std::optional<std::int64_t>& objectId);
// The INN, when present, comes before the person's details.
ValidationResults getValidationResultWithPersonExInnSection(const ValidationObject& vo, const ValidationInfo& info,
                                                            const OptText& expected, const Person& person,
                                                            const OptText& inn, SectionInvalidCause cause);
// For a finding tied to no person: no expected value, no ids, and the cause is fixed.
ValidationResults getValidationResultWithPersonExSectionByHead(const ValidationObject& vo, const ValidationInfo& info);

// The errors are taken by value, so a caller done with its list can move it in. An empty list
// gives the same result as getCorrectValidationResult.
ValidationResults createValidationResult(ValidationErrors errors, const ValidationInfo& info);
ValidationResults createValidationResultSection(ValidationErrors errors, const ValidationInfo& info,
                                                SectionInvalidCause cause);
// The person's id replaces any id the errors had.
ValidationResults createValidationResultWithPerson(ValidationErrors errors, const ValidationInfo& info,
                                                   const Person& person);
// For a given person, the cause replaces that of the section errors; plain errors stay plain.
ValidationResults createValidationResultWithPersonSection(ValidationErrors errors, const ValidationInfo& info,
                                                          const Person& person, SectionInvalidCause cause);

// Last, first and middle name, blank parts dropped, joined by one space.
std::string getFioStr(const model::Fio& fio);
// "###-###-### ##"; std::invalid_argument for a non-digit at a digit place.
std::string convertSnils(const std::string& snils);
// Every text absent, empty or white space only (true for none).
bool allStringsIsBlank(std::initializer_list<const OptText*> texts);
bool allNull(std::initializer_list<const OptText*> texts);
// Unicode white space without the no-break spaces (UTF-8 text).
bool isBlank(const std::string& text);

}  // namespace UtilsValidator
}  // namespace mirt::rules::framework
