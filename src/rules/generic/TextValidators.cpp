/*
 * Checks text character by character or field by field: the allowed alphabet, blank names, numbers
 * made of zeros and fields made of spaces. AllowedSymbolValidator works on UTF-16 code units, so
 * its helpers take char16_t, while the other checks work on the stored strings directly.
 * WhitespacesValidator first gathers an event's texts into elementList_ and then scans that list.
 * A value of the wrong type throws in the name and event rules but passes in the number rule.
 */
#include "rules/generic/TextValidators.h"

#include <stdexcept>

#include "values/Utf16.h"
#include "rules/framework/Utf16.h"

namespace mirt::rules::generic {

namespace {

using framework::utf16::Category;

// Accepts basic Latin and Russian letters only. The two codes tested singly are ё and Ё, which lie
// outside the contiguous Cyrillic ranges.
bool isLetter(char16_t c) {
    return (c >= 0x41 && c <= 0x5A) || (c >= 0x61 && c <= 0x7A) || (c >= 0x410 && c <= 0x42F) ||
           (c >= 0x430 && c <= 0x44F) || c == 0x451 || c == 0x401;
}

// Expects a character that passed isLetter. Both main ranges keep lower case 0x20 above upper
// case, so 0x410 becomes 0x430. Ё needs its own line: 0x401 + 0x20 would give 0x421, a different
// letter.
char16_t lower(char16_t c) {
    if (c >= 0x41 && c <= 0x5A) return static_cast<char16_t>(c + 0x20);
    if (c >= 0x410 && c <= 0x42F) return static_cast<char16_t>(c + 0x20);
    if (c == 0x401) return 0x451;
    return c;
}

// Accepted whatever their Unicode category is. The list is searched linearly, so its order does
// not matter.
constexpr char16_t kSymbols[] = {0x0020, 0x00A0, 0x007C, 0x005F, 0x005C, 0x003B, 0x003A, 0x002F, 0x002E, 0x002C,
                                 0x0029, 0x0028, 0x0027, 0x0022, 0x0021, 0x002D, 0x201E, 0x2039, 0x2018, 0x2019,
                                 0x201C, 0x201D, 0x2013, 0x2014, 0x203A, 0x00AB, 0x00B6, 0x00B7, 0x2116, 0x00BB};

// Punctuation, symbol and separator categories. Letter categories are left out on purpose of the
// check: a letter outside isLetter, such as é, is refused, and so are control characters such as
// tab.
constexpr Category kNonAlnumTypes[] = {Category::Pc, Category::Pd, Category::Ps, Category::Pe, Category::Pi,
                                       Category::Pf, Category::Po, Category::Sm, Category::Sc, Category::Sk,
                                       Category::So, Category::Zs, Category::Zl, Category::Zp};

bool spacesOnly(const std::string& s) {
    // Without this line an empty string would fall through the loop and count as spaces. Only the
    // plain space character counts, so a tab makes the result false.
    if (s.empty()) return false;
    for (char c : s)
        if (c != ' ') return false;
    return true;
}

}  // namespace

bool AllowedSymbolValidator::isAllowed(char16_t c) {
    if (isLetter(c)) return true;
    const Category cat = framework::utf16::category(c);
    // Accepts decimal digits of any script, not just 0 to 9.
    if (cat == Category::Nd) return true;
    for (char16_t s : kSymbols)
        if (s == c) return true;
    for (Category t : kNonAlnumTypes)
        if (t == cat) return true;
    return false;
}

// Text passes if every character is allowed, at least one is a letter, and it is not one letter
// repeated. "Анна" passes; "ааа", "Аа" and a lone "а" fail, and "123" fails for lack of a letter.
bool AllowedSymbolValidator::isValid(const std::optional<std::string>& text) {
    if (!text || text->empty()) return false;
    bool hasLetter = false;
    std::optional<char16_t> firstLetter;
    bool sameLetterOnly = true;
    for (char16_t c : values::utf8ToUtf16(*text)) {
        if (!isAllowed(c)) return false;
        if (isLetter(c)) {
            hasLetter = true;
            // Case is folded so that "Аа" counts as one repeated letter. Latin and Cyrillic
            // lookalikes have different codes and so count as different letters.
            const char16_t l = lower(c);
            if (!firstLetter)
                firstLetter = l;
            else if (l != *firstLetter)
                sameLetterOnly = false;
        } else {
            // Any non-letter breaks the repetition, so "а-а" passes although it has a single
            // distinct letter.
            sameLetterOnly = false;
        }
    }
    return hasLetter && !sameLetterOnly;
}

framework::ValidationResults FirstAndLastNameValidator::validate() {
    const auto* fio = value_.get<model::Ref<model::Fio>>();
    if (!fio || !*fio) throw std::invalid_argument("FirstAndLastNameValidator: значение не ФИО");
    // One non-blank name is enough to pass; a failure needs both to be blank.
    if (!framework::UtilsValidator::allStringsIsBlank({&(*fio)->firstName, &(*fio)->lastName}))
        return framework::UtilsValidator::getCorrectValidationResultWithPerson(info_, person_);
    // The flag changes only how a failure is reported, adding the ZL section, not when one is
    // found.
    if (extended_)
        return framework::UtilsValidator::getValidationResultWithPersonExSection(value_, info_, std::nullopt, person_,
                                                                                 framework::SectionInvalidCause::ZL);
    return framework::UtilsValidator::getValidationResultWithPerson(value_, info_, std::nullopt, person_);
}

// "0000" is reported and "0010" passes. The empty string needs its own test, because
// find_first_not_of returns npos for it just as it does for all zeros. The text itself goes into
// the result as well.
framework::ValidationResults NumberConsistsZeroValidator::validate() {
    const auto* text = value_.get<std::string>();
    // An absent ИНН (the employer's INN element missing) is not zeros: nothing to report.
    if (!text || text->empty() || text->find_first_not_of('0') != std::string::npos)
        return framework::UtilsValidator::getCorrectValidationResultWithPerson(info_, person_);
    return framework::UtilsValidator::getValidationResultWithPersonExInnSection(
        value_, info_, std::nullopt, person_, *text, framework::SectionInvalidCause::ZL);
}

// Takes pointers to the optional fields so that callers can list them in one call; absent fields
// are skipped, and present ones are added even if empty.
void WhitespacesValidator::loadToElements(std::initializer_list<const std::optional<std::string>*> texts) {
    for (const auto* t : texts)
        if (*t) elementList_.push_back(**t);
}

// Must run before the scan in validate(), which sees only what is gathered here. A text field
// added to the event is not checked until it is listed here. Null entries among the grounds
// documents are skipped.
void WhitespacesValidator::initValidate(const model::AddedEvent& event) {
    if (event.basises)
        for (const auto& b : *event.basises)
            if (b) loadToElements({&b->name, &b->number, &b->series});
    loadToElements({&event.position, &event.additionalInformationOfEvent, &event.reasonDismissal});
    if (const auto& g = event.groundsDismissal)
        loadToElements({&g->regulatoryDocument, &g->section, &g->part, &g->point, &g->subPoint, &g->paragraph});
}

// Stops at the first field made only of spaces, so an event with several such fields gives one
// result. That result refers to the whole event and does not say which field failed.
framework::ValidationResults WhitespacesValidator::validate() {
    const auto* event = value_.get<model::Ref<model::AddedEvent>>();
    if (!event || !*event) throw std::invalid_argument("WhitespacesValidator: значение не мероприятие");
    initValidate(**event);
    for (const auto& text : elementList_)
        if (spacesOnly(text))
            return framework::UtilsValidator::getValidationResultWithPersonExSection(
                value_, info_, std::nullopt, person_, framework::SectionInvalidCause::TD, workActivityId_);
    return framework::UtilsValidator::getCorrectValidationResultWithPerson(info_, person_);
}

}  // namespace mirt::rules::generic
