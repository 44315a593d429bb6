/*
 * Turns catalogue rows into ready rule descriptions and hands out names for rule instances. The
 * constructor parses each row once, and getValidationInfo then returns copies from that table. A
 * malformed result code does not stop construction but is raised when its rule is looked up,
 * whereas an unknown code yields a bare description and a warning.
 */
#include "validation/core/validators/ValidationFactory.h"

#include <charconv>
#include <stdexcept>

#include "common/logging/Logger.h"

namespace validation::core::validators {

namespace {

const common::logging::Logger& factoryLog() {
    static const common::logging::Logger log{"mirt.validation.core.validators.ValidationFactory"};
    return log;
}

// A decimal integer as Java reads one: optional sign, digits, 32-bit range.
std::int32_t parseResultCode(const std::optional<std::string>& text) {
    if (!text) throw std::invalid_argument("For input string: \"null\"");
    const std::string& s = *text;
    std::size_t i = (!s.empty() && (s[0] == '-' || s[0] == '+')) ? 1 : 0;
    // Catches both the empty text and a lone sign.
    if (i == s.size()) throw std::invalid_argument("For input string: \"" + s + "\"");
    std::int64_t v = 0;
    for (; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9') throw std::invalid_argument("For input string: \"" + s + "\"");
        v = v * 10 + (s[i] - '0');
        // Checked per digit so that v cannot overflow 64 bits. The limit is one above INT32_MAX to
        // let -2147483648 through; the unsigned 2147483648 is rejected by the range check after
        // the loop.
        if (v > 2147483648LL) throw std::invalid_argument("For input string: \"" + s + "\"");
    }
    if (s[0] == '-') v = -v;
    if (v > INT32_MAX || v < INT32_MIN) throw std::invalid_argument("For input string: \"" + s + "\"");
    return static_cast<std::int32_t>(v);
}

}  // namespace

CataloguePtr makeCatalogue(const std::vector<mdm::core::dictionary::DictionaryVerificationCodes>& rows) {
    auto map = std::make_shared<CatalogueMap>();
    // Rows without a verification code are left out.
    for (const auto& row : rows)
        if (row.verificationCode) (*map)[*row.verificationCode] = row;
    return map;
}

ValidationFactory::ValidationFactory(CataloguePtr allReferenceChecks)
    : allReferenceChecks_(std::move(allReferenceChecks)) {
    if (!allReferenceChecks_) throw std::invalid_argument("ValidationFactory: нет справочника кодов проверок");
    descriptions_.reserve(allReferenceChecks_->size());
    for (const auto& [code, row] : *allReferenceChecks_) {
        Description d;
        // Falls back to the map key when the row carries no code of its own.
        d.info.verificationCode = row.verificationCode ? InfoText(*row.verificationCode) : InfoText(code);
        d.info.condition = row.condition;
        d.info.group = ValidationGroup{.name = row.group};
        try {
            d.info.resultCode = parseResultCode(row.resultCode);
        } catch (const std::invalid_argument& e) {
            // Stored so that one unreadable row leaves the other rules usable.
            d.resultCodeError = e.what();
        }
        // The key views a string inside the shared map, which stays valid because the factory
        // holds that const map for its lifetime.
        descriptions_.emplace(std::string_view(code), std::move(d));
    }
}

ValidationInfo ValidationFactory::getValidationInfo(const infos::ValidationTypeInfo& type) const {
    return getValidationInfo(type.getCode());
}

ValidationInfo ValidationFactory::getValidationInfo(const std::string& code) const {
    return getValidationInfo(std::string_view(code));
}

ValidationInfo ValidationFactory::getValidationInfo(std::string_view code) const {
    auto it = descriptions_.find(code);
    if (it == descriptions_.end()) {
        factoryLog().warn("Не найдено записи в справочнике по коду проверки {}", code);
        return ValidationInfo{.verificationCode = code};
    }
    if (it->second.resultCodeError) throw std::invalid_argument(*it->second.resultCodeError);
    return it->second.info;
}

std::string ValidationFactory::getNextValidatorId(std::string_view code) {
    // A 64-bit integer needs at most 20 characters, so to_chars cannot run out of room. The atomic
    // fetch_add returns the old value, giving "A.0" and then "A.1" for code "A"; the counter is
    // shared by all codes, so "B" would continue with "B.2".
    char number[24];
    const auto end = std::to_chars(number, number + sizeof number, validatorCount_.fetch_add(1)).ptr;
    std::string id;
    id.reserve(code.size() + 1 + static_cast<std::size_t>(end - number));
    id.append(code);
    id += '.';
    id.append(number, end);
    return id;
}

}  // namespace validation::core::validators
