/*
 * Prepares what the rule factories share: descriptions of the verification codes, placed by their
 * index in the rule table, and unique numbers for the rules made. The descriptions are built once
 * by descriptionsOf and only read afterwards. Numbers come from blocks that each thread cuts from
 * the factory's atomic counter and finds again by the factory's serial.
 */
#include "rules/framework/ValidationFactory.h"

#include <stdexcept>

#include "log/Logger.h"
#include "rulegen/RuleTable.h"

namespace mirt::rules::framework {

namespace {

const log::Logger kLog{"mirt.validation.core.validators.ValidationFactory"};

// A decimal integer as Java reads one: optional sign, digits, 32-bit range.
std::int32_t parseResultCode(const std::optional<std::string>& text) {
    if (!text) throw std::invalid_argument("For input string: \"null\"");
    const std::string& s = *text;
    std::size_t i = (!s.empty() && (s[0] == '-' || s[0] == '+')) ? 1 : 0;
    if (i == s.size()) throw std::invalid_argument("For input string: \"" + s + "\"");
    std::int64_t v = 0;
    for (; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9') throw std::invalid_argument("For input string: \"" + s + "\"");
        v = v * 10 + (s[i] - '0');
        // Checked at each digit, so v cannot overflow 64 bits however long the text. 2147483648
        // passes here because a minus sign would make it the lowest 32-bit value; without one the
        // range test after the loop refuses it.
        if (v > 2147483648LL) throw std::invalid_argument("For input string: \"" + s + "\"");
    }
    if (s[0] == '-') v = -v;
    if (v > INT32_MAX || v < INT32_MIN) throw std::invalid_argument("For input string: \"" + s + "\"");
    return static_cast<std::int32_t>(v);
}

// Numbers a thread sets aside at once, and the factories whose blocks a thread keeps (a
// report has ten).
constexpr std::int64_t kNumberBlock = 64;
constexpr std::size_t kBlocksPerThread = 16;

// The numbers from next up to, but not including, end are free to hand out. Equal values mean used
// up, which a fresh block is from the start.
struct NumberBlock {
    std::uint64_t factory = 0;  // serial of the factory; 0: none
    std::int64_t next = 0;
    std::int64_t end = 0;
};

// Starts at 1, as serial 0 marks a slot no factory owns.
constinit std::atomic<std::uint64_t> factorySerials{1};
constinit thread_local NumberBlock numberBlocks[kBlocksPerThread] = {};
constinit thread_local std::size_t nextBlockReused = 0;

}  // namespace

CataloguePtr makeCatalogue(const std::vector<dictionaries::DictionaryVerificationCodes>& rows) {
    auto map = std::make_shared<CatalogueMap>();
    for (const auto& row : rows)
        if (row.verificationCode) (*map)[*row.verificationCode] = row;
    return map;
}

ValidationFactory::DescriptionsPtr ValidationFactory::descriptionsOf(const CataloguePtr& allReferenceChecks) {
    if (!allReferenceChecks) throw std::invalid_argument("ValidationFactory: нет справочника кодов проверок");
    auto descriptions = std::make_shared<Descriptions>(framework::kRuleTable.size());
    for (const auto* constant : framework::kRuleTable) {
        const auto found = allReferenceChecks->find(std::string(constant->getCode()));
        // A code the catalogue lacks keeps its place with known false, so the indexes still match
        // the table.
        if (found == allReferenceChecks->end()) continue;
        const auto& [code, row] = *found;
        Description& d = (*descriptions)[constant->index];
        d.known = true;
        d.info.verificationCode = row.verificationCode ? InfoText(*row.verificationCode) : InfoText(code);
        d.info.condition = row.condition;
        d.info.group = ValidationGroup{.name = row.group};
        try {
            d.info.resultCode = parseResultCode(row.resultCode);
        } catch (const std::invalid_argument& e) {
            // Kept rather than thrown, so one unreadable row fails only the look-ups of its own
            // code.
            d.resultCodeError = e.what();
        }
    }
    return descriptions;
}

ValidationFactory::ValidationFactory(const CataloguePtr& allReferenceChecks)
    : ValidationFactory(descriptionsOf(allReferenceChecks)) {}

ValidationFactory::ValidationFactory(DescriptionsPtr descriptions)
    : descriptions_(std::move(descriptions)), serial_(factorySerials.fetch_add(1, std::memory_order_relaxed)) {
    // getValidationInfo indexes the vector unchecked and relies on this size.
    if (!descriptions_ || descriptions_->size() != framework::kRuleTable.size())
        throw std::invalid_argument("ValidationFactory: нет описаний кодов проверок");
}

std::int64_t ValidationFactory::nextNumber() {
    NumberBlock* block = nullptr;
    for (NumberBlock& b : numberBlocks)
        if (b.factory == serial_) {
            block = &b;
            break;
        }
    if (!block) {
        // Slots are reused in turn. A factory that loses its slot takes a new block next time, so
        // the rest of its old block is skipped: numbers may have gaps but do not repeat.
        block = &numberBlocks[nextBlockReused++ % kBlocksPerThread];
        *block = NumberBlock{.factory = serial_};
    }
    if (block->next == block->end) {
        // The first block taken is 0 to 63, the next 64 to 127, whichever threads ask. Relaxed
        // order is enough, since only the uniqueness of the ranges matters.
        block->next = validatorCount_.fetch_add(kNumberBlock, std::memory_order_relaxed);
        block->end = block->next + kNumberBlock;
    }
    return block->next++;
}

// The rare path of getValidationInfo, for codes that are unknown or whose result code did not
// parse.
ValidationInfo ValidationFactory::describe(const Description& found, std::string_view code) const {
    if (!found.known) {
        kLog.warn("Не найдено записи в справочнике по коду проверки {}", code);
        return ValidationInfo{.verificationCode = code};
    }
    if (found.resultCodeError) throw std::invalid_argument(*found.resultCodeError);
    return found.info;
}

}  // namespace mirt::rules::framework
