/*
 * Turns the outcome of a check into the one-element result list that rules return. The list
 * builders all end in one(), while the error builders stack: plainError fills the object, expected
 * value, result code and person id, getValidationErrorEx adds the person's details as text, and
 * getValidationErrorExSection adds the cause and block ids. Builders that make their own section
 * error put its cause on both the error and the result. The person's number goes through
 * convertSnils, which can throw, so the Ex builders can fail on person data that the plain ones
 * accept.
 */
#include "rules/framework/UtilsValidator.h"

#include <regex>
#include <stdexcept>

#include "values/Utf16.h"
#include "rules/framework/Utf16.h"

namespace mirt::rules::framework {
namespace UtilsValidator {

namespace {

// Errors and cause are assigned on every call, the cause even when empty, so neither stays from an
// earlier use of the result. A passed check holds an empty error list.
ValidationResults one(ValidationInfo info, ValidationErrors errors, std::optional<SectionInvalidCause> cause = {}) {
    auto r = ResultReuse::takeResult(std::move(info));
    r->errors = std::move(errors);
    r->errorType = cause;
    ValidationResults out = ResultReuse::takeList();
    out.push_back(std::move(r));
    return out;
}

// A null person leaves personId absent. The name, value and section fields stay unset, for the
// callers that need them to fill.
ValidationError plainError(const ValidationObject& vo, const ValidationInfo& info, const OptText& expected,
                           const Person& person) {
    ValidationError e;
    e.validationObject = vo;
    e.expectedValue = expected;
    e.resultCode = info.resultCode;
    if (person) e.personId = person->personId;
    return e;
}

// Copies of the errors naming the person; with a cause, section errors keep their objects and take it.
ValidationErrors copiesForPerson(const ValidationErrors& errors, const model::PersonInfoEfs& person,
                                 std::optional<SectionInvalidCause> cause) {
    ValidationErrors copies;
    copies.reserve(errors.size());
    for (const auto& e : errors) {
        ValidationError c;
        c.validationObject = e.validationObject;
        c.expectedValue = e.expectedValue;
        c.objectName = e.objectName;
        c.objectValue = e.objectValue;
        c.resultCode = e.resultCode;
        c.personId = person.personId;
        // An error with no cause of its own stays a plain error even when a cause is passed.
        // Without a passed cause, a section error is copied as a plain one, its block ids left
        // behind.
        if (cause && e.isSection()) {
            c.objectIds = e.objectIds;
            c.errorType = *cause;
        }
        copies.push_back(std::move(c));
    }
    return copies;
}

bool isWhiteSpace(char16_t c) {
    // The no-break spaces belong to category Zs, so they have to be turned away before the
    // category test accepts them.
    if (c == 0x00A0 || c == 0x2007 || c == 0x202F) return false;
    // Tab to carriage return and 0x1C to 0x1F are control characters, category Cc, which the
    // category test would not count.
    if ((c >= 0x09 && c <= 0x0D) || (c >= 0x1C && c <= 0x1F)) return true;
    const auto cat = utf16::category(c);
    return cat == utf16::Category::Zs || cat == utf16::Category::Zl || cat == utf16::Category::Zp;
}

}  // namespace

// Works on UTF-16 units because the white space test does: an ideographic space (U+3000) is blank,
// a no-break space is not. An empty text has no unit to fail on and is blank.
bool isBlank(const std::string& text) {
    for (char16_t c : values::utf8ToUtf16(text))
        if (!isWhiteSpace(c)) return false;
    return true;
}

ValidationResults getCorrectValidationResult(const ValidationInfo& info) { return one(info, {}); }

// The person is ignored: a passed check has no error to carry the id.
ValidationResults getCorrectValidationResultWithPerson(const ValidationInfo& info, const Person&) {
    return one(info, {});
}

ValidationResults getValidationResults(const ValidationObject& vo, const ValidationInfo& info,
                                       const OptText& expected) {
    return one(info, {plainError(vo, info, expected, nullptr)});
}

ValidationResults getValidationResultWithPerson(const ValidationObject& vo, const ValidationInfo& info,
                                                const OptText& expected, const Person& person) {
    return one(info, {plainError(vo, info, expected, person)});
}

ValidationResults getValidationResultWithPersonEx(const ValidationObject& vo, const ValidationInfo& info,
                                                  const OptText& expected, const Person& person) {
    return one(info, {getValidationErrorEx(vo, info, expected, person, std::nullopt)});
}

// Names and values grow in step, so the n-th name belongs to the n-th value. A person with number
// 12345678901 and a name gives "СНИЛС, ФИО" and "123-456-789 01, " followed by the name. A present
// name whose parts are all blank still adds "ФИО", with an empty value.
ValidationError getValidationErrorEx(const ValidationObject& vo, const ValidationInfo& info, const OptText& expected,
                                     const Person& person, const OptText& inn) {
    std::string names, values;
    bool any = false;
    auto add = [&](const char* key, const std::string& value) {
        // A flag decides on the separator, not the emptiness of the text, since a first value may
        // itself be empty and still needs its comma to keep the two lists aligned.
        if (any) {
            names += ", ";
            values += ", ";
        }
        names += key;
        values += value;
        any = true;
    };
    if (inn) add("ИНН", *inn);
    if (person) {
        if (person->snils) add("СНИЛС", convertSnils(*person->snils));
        if (person->fio) add("ФИО", getFioStr(*person->fio));
    }
    ValidationError e = plainError(vo, info, expected, person);
    // With neither an INN nor person details, both fields are set to empty texts rather than left
    // absent.
    e.objectName = names;
    e.objectValue = values;
    return e;
}

ValidationError getValidationErrorExSection(const ValidationObject& vo, const ValidationInfo& info,
                                            const OptText& expected, const Person& person, const OptText& inn,
                                            const std::optional<ObjectIds>& objectIds, SectionInvalidCause cause) {
    ValidationError e = getValidationErrorEx(vo, info, expected, person, inn);
    e.objectIds = objectIds;
    // Setting errorType is what makes isSection() true; objectIds may stay absent in a section
    // error.
    e.errorType = cause;
    return e;
}

ValidationResults getValidationResultWithPersonExSection(const ValidationObject& vo, const ValidationInfo& info,
                                                         const OptText& expected, const Person& person,
                                                         SectionInvalidCause cause) {
    return one(info, {getValidationErrorExSection(vo, info, expected, person, std::nullopt, std::nullopt, cause)},
               cause);
}

ValidationResults getValidationResultWithPersonExSection(const ValidationObject& vo, const ValidationInfo& info,
                                                         const OptText& expected, const Person& person,
                                                         SectionInvalidCause cause,
                                                         const std::optional<std::int64_t>& objectId) {
    std::optional<ObjectIds> ids;
    // No id leaves the set absent, not empty; id 7 gives the set {7}.
    if (objectId) ids = ObjectIds{*objectId};
    return one(info, {getValidationErrorExSection(vo, info, expected, person, std::nullopt, ids, cause)}, cause);
}

ValidationResults getValidationResultWithPersonExInnSection(const ValidationObject& vo, const ValidationInfo& info,
                                                            const OptText& expected, const Person& person,
                                                            const OptText& inn, SectionInvalidCause cause) {
    return one(info, {getValidationErrorExSection(vo, info, expected, person, inn, std::nullopt, cause)}, cause);
}

ValidationResults getValidationResultWithPersonExSectionByHead(const ValidationObject& vo, const ValidationInfo& info) {
    const auto cause = SectionInvalidCause::ALL_ZL_IN_REPORT;
    return one(info, {getValidationErrorExSection(vo, info, std::nullopt, nullptr, std::nullopt, std::nullopt, cause)},
               cause);
}

ValidationResults createValidationResult(ValidationErrors errors, const ValidationInfo& info) {
    return one(info, std::move(errors));
}

// The cause goes on the result alone; the errors keep whatever causes they came with.
ValidationResults createValidationResultSection(ValidationErrors errors, const ValidationInfo& info,
                                                SectionInvalidCause cause) {
    return one(info, std::move(errors), cause);
}

ValidationResults createValidationResultWithPerson(ValidationErrors errors, const ValidationInfo& info,
                                                   const Person& person) {
    // Without a person the errors move in untouched; with one, each is replaced by a copy whose
    // personId is that person's.
    if (!person) return one(info, std::move(errors));
    return one(info, copiesForPerson(errors, *person, std::nullopt));
}

ValidationResults createValidationResultWithPersonSection(ValidationErrors errors, const ValidationInfo& info,
                                                          const Person& person, SectionInvalidCause cause) {
    if (!person) return one(info, std::move(errors));
    return one(info, copiesForPerson(errors, *person, cause), cause);
}

// Kept parts are not trimmed. The space is added only once something stands before it, so last
// name "A", blank first name and middle name "C" give "A C", with no double or leading space.
std::string getFioStr(const model::Fio& fio) {
    std::string out;
    for (const auto* part : {&fio.lastName, &fio.firstName, &fio.middleName}) {
        if (!*part || isBlank(**part)) continue;
        if (!out.empty()) out += ' ';
        out += **part;
    }
    return out;
}

// Fills the mask from left to right: "12345678901" becomes "123-456-789 01". A shorter text leaves
// spaces at the digit places it does not reach, and units past the eleventh are not read.
std::string convertSnils(const std::string& snils) {
    static const std::regex display{"\\d{3}-\\d{3}-\\d{3} \\d{2}"};
    // A text already in display form must return here, as its first dash would otherwise land on a
    // digit place and throw.
    if (std::regex_match(snils, display)) return snils;
    const std::u16string text = values::utf8ToUtf16(snils);
    std::string out;
    std::size_t next = 0;
    for (char m : std::string_view{"###-###-### ##"}) {
        if (m != '#') {
            out += m;
            continue;
        }
        if (next >= text.size()) {
            out += ' ';
            continue;
        }
        const char16_t c = text[next++];
        // The test goes by Unicode category, so digits of other scripts pass and are written out
        // unchanged.
        if (utf16::digitValue(c) < 0)
            throw std::invalid_argument("Недопустимый символ СНИЛС для маски ###-###-### ##: " + snils);
        out += values::utf16ToUtf8(std::u16string(1, c), values::LoneSurrogate::Keep);
    }
    return out;
}

// The list holds pointers so that no text is copied; the pointers themselves must not be null,
// only the optionals may be empty.
bool allStringsIsBlank(std::initializer_list<const OptText*> texts) {
    for (const auto* t : texts)
        if (*t && !isBlank(**t)) return false;
    return true;
}

// Looks at presence alone: one present but empty text makes this false, while allStringsIsBlank
// gives true for it.
bool allNull(std::initializer_list<const OptText*> texts) {
    for (const auto* t : texts)
        if (*t) return false;
    return true;
}

}  // namespace UtilsValidator
}  // namespace mirt::rules::framework
