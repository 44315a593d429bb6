#include "rules/header/Efs1_1_6_Validator.h"

#include <array>
#include <map>
#include <tuple>

namespace mirt::rules::header {

namespace {

using szpgos::modelOf;

// A reporting month that can match another: both its month and year are given.
using MonthKey = std::pair<std::int32_t, std::string>;

std::optional<MonthKey> keyOf(const model::Ref<model::ReportPeriodEfs>& period) {
    if (!period || !period->month || !period->year) return std::nullopt;
    return MonthKey{*period->month, *period->year};
}

// Blocks per type: the three types and the absent one.
using TypeCounts = std::array<std::size_t, 4>;
std::size_t typeSlot(const model::SZPGos& block) { return block.szpGosType ? block.szpGosType->ordinal() : 3; }

// Whether the group holds a block whose type differs from the slot (absent always differs).
bool otherType(const std::map<MonthKey, TypeCounts>& groups, const std::optional<MonthKey>& key, std::size_t slot) {
    if (!key) return false;
    const auto it = groups.find(*key);
    if (it == groups.end()) return false;
    std::size_t total = 0;
    for (const auto n : it->second) total += n;
    const std::size_t same = slot == 3 ? 0 : it->second[slot];
    // The block itself is in a group of its own key and counted under its own slot, or, for
    // an absent type, once in the total.
    return total - same > (slot == 3 ? 1 : 0);
}

framework::ValidationError errorOf(const framework::ValidationObject& vo, const model::SZPGos& block,
                                   const framework::ValidationInfo& info, const Person& person) {
    return framework::UtilsValidator::getValidationErrorExSection(vo, info, std::nullopt, person, std::nullopt,
                                                                  framework::ObjectIds{block.id},
                                                                  framework::SectionInvalidCause::GOS);
}

framework::ValidationResults resultOf(framework::ValidationErrors errors, const framework::ValidationInfo& info) {
    if (errors.empty()) return {};
    return framework::UtilsValidator::createValidationResultSection(std::move(errors), info,
                                                                    framework::SectionInvalidCause::GOS);
}

}  // namespace

// Two blocks meet on their cancelled months when both carry one, else on their reporting
// months. Grouped once by those keys instead of comparing every pair.
framework::ValidationResults Efs1_1_6_Validator::validate() {
    std::map<MonthKey, TypeCounts> byCancel;             // blocks with "КоррОтмПериод"
    std::map<MonthKey, TypeCounts> byReport;             // every block
    std::map<MonthKey, TypeCounts> byReportUncorrected;  // blocks without "КоррОтмПериод"
    for (const auto& vo : validationObject_) {
        const auto* block = modelOf<model::SZPGos>(vo);
        if (!block) continue;
        const auto slot = typeSlot(*block);
        if (block->cancelPeriod) {
            if (const auto k = keyOf(block->cancelPeriod)) ++byCancel[*k][slot];
        } else if (const auto k = keyOf(block->reportPeriod)) {
            ++byReportUncorrected[*k][slot];
        }
        if (const auto k = keyOf(block->reportPeriod)) ++byReport[*k][slot];
    }
    framework::ValidationErrors errors;
    for (const auto& vo : validationObject_) {
        const auto* block = modelOf<model::SZPGos>(vo);
        if (!block) continue;
        const auto slot = typeSlot(*block);
        const auto report = keyOf(block->reportPeriod);
        bool conflicts = false;
        if (block->cancelPeriod) {
            // Against corrected blocks by the cancelled month, against the others by the
            // reporting month (the block itself is in neither of the second groups).
            conflicts = otherType(byCancel, keyOf(block->cancelPeriod), slot);
            if (!conflicts && report) {
                const auto it = byReportUncorrected.find(*report);
                if (it != byReportUncorrected.end()) {
                    std::size_t total = 0;
                    for (const auto n : it->second) total += n;
                    conflicts = total - (slot == 3 ? 0 : it->second[slot]) > 0;
                }
            }
        } else {
            conflicts = otherType(byReport, report, slot);
        }
        if (conflicts) errors.push_back(errorOf(vo, *block, info_, personInfoEfs_));
    }
    return resultOf(std::move(errors), info_);
}

// Groups by the block's own month (cancelled when given, else reported) and type; groups of
// two or more are reported, in the order in which they first appear.
framework::ValidationResults Efs1_1_12_Validator::validate() {
    using Key = std::tuple<std::optional<std::string>, std::optional<std::int32_t>, std::size_t>;
    std::map<Key, std::vector<std::size_t>> groups;
    std::vector<const std::vector<std::size_t>*> order;
    for (std::size_t i = 0; i < validationObject_.size(); ++i) {
        const auto* block = modelOf<model::SZPGos>(validationObject_[i]);
        if (!block) continue;
        const auto& period = block->cancelPeriod ? block->cancelPeriod : block->reportPeriod;
        Key key{period ? period->year : std::nullopt, period ? period->month : std::nullopt, typeSlot(*block)};
        auto [it, added] = groups.try_emplace(std::move(key));
        if (added) order.push_back(&it->second);
        it->second.push_back(i);
    }
    framework::ValidationErrors errors;
    for (const auto* group : order) {
        if (group->size() < 2) continue;
        for (const auto i : *group) {
            const auto& vo = validationObject_[i];
            errors.push_back(errorOf(vo, *modelOf<model::SZPGos>(vo), info_, personInfo_));
        }
    }
    return resultOf(std::move(errors), info_);
}

}  // namespace mirt::rules::header
