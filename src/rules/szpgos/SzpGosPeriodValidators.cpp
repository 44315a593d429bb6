/*
 * Four rules on the periods of a block and its entries: a source block names no cancel period,
 * entries stay within the reference month, main-job periods neither overlap nor add up to more
 * than the month, and external part-time periods do not meet the others. Entries lacking a day are
 * skipped before their dates are read. The last rule splits the periods into two member lists that
 * its check then reads, so the split must run first.
 */
#include "rules/szpgos/SzpGosPeriodValidators.h"

#include <algorithm>

namespace mirt::rules::szpgos {

namespace {

using model::ContractTypeEfs;
using model::SZPGosTypeEfs;

std::optional<ContractTypeEfs> kindOf(const model::UzzpEfs& entry) {
    // An absent contract or type gives an empty value that equals no kind. Such an entry is left
    // out by the 1.9 rule but lands among the main periods in the 1.10 rule.
    return entry.contract ? entry.contract->contractType : std::nullopt;
}

// A period with both days; entries without one (not in a schema-valid report) are left out.
const TimePeriod* fullPeriod(const model::Ref<model::UzzpEfs>& entry) {
    if (!entry || !entry->uzzpPeriod || !entry->uzzpPeriod->dateAt || !entry->uzzpPeriod->dateTo) return nullptr;
    // The pointer refers into the entry, so callers copy the period when they need to keep it.
    return entry->uzzpPeriod.get();
}

bool sameMonth(const LocalDate& date, std::chrono::year_month month) {
    // The year counts too: January 2024 does not match January 2025.
    return date.year() == month.year() && date.month() == month.month();
}

}  // namespace

framework::ValidationResults Efs_szpGos_1_2_Validator::validate() {
    const auto* block = modelOf<model::SZPGos>(validationObject_);
    if (!block || !block->szpGosType || *block->szpGosType != SZPGosTypeEfs::SOURCE) return {};
    if (!block->cancelPeriod) return framework::UtilsValidator::getCorrectValidationResult(info_);
    return gosSection(validationObject_, info_, person_, szpgosId_);
}

framework::ValidationResults Efs_szpGos_1_3_Validator::validate() {
    if (!szpGos_) return {};
    const model::SZPGos& block = *szpGos_;
    // Stays null when the type is absent or none of the three; then no month is known, no entry is
    // tested and the result is correct.
    const model::ReportPeriodEfs* reference = nullptr;
    if (block.szpGosType == SZPGosTypeEfs::SOURCE)
        reference = block.reportPeriod.get();
    else if (block.szpGosType == SZPGosTypeEfs::CORRECTION || block.szpGosType == SZPGosTypeEfs::CANCEL)
        reference = block.cancelPeriod.get();
    const auto month = reference ? monthOf(*reference) : std::nullopt;
    framework::ValidationResults results;
    if (month) {
        for (const auto& vo : validationObject_) {
            const auto* entry = modelOf<model::UzzpEfs>(vo);
            if (!entry || !entry->uzzpPeriod || !entry->uzzpPeriod->dateAt || !entry->uzzpPeriod->dateTo) continue;
            const auto& p = *entry->uzzpPeriod;
            // Both days must lie in the month, so a period from 28 January to 3 February fails
            // whichever of the two months is the reference.
            if (sameMonth(*p.dateAt, *month) && sameMonth(*p.dateTo, *month)) continue;
            auto one = gosSection(vo, info_, person_, szpgosId_);
            // Each entry outside the month adds its own result, so one block may return several.
            results.insert(results.end(), one.begin(), one.end());
        }
    }
    if (results.empty()) return framework::UtilsValidator::getCorrectValidationResult(info_);
    return results;
}

std::vector<TimePeriod> Efs_szpGos_1_9_Validator::getTimePeriodList(const model::RefList<model::UzzpEfs>& uzzpList) {
    std::vector<TimePeriod> periods;
    if (!uzzpList) return periods;
    for (const auto& entry : *uzzpList)
        if (const auto* p = fullPeriod(entry); p && kindOf(*entry) == ContractTypeEfs::MAIN_JOB) periods.push_back(*p);
    // checkTimePeriods compares neighbours only and so relies on this order by start day.
    std::stable_sort(periods.begin(), periods.end(),
                     [](const TimePeriod& a, const TimePeriod& b) { return *a.dateAt < *b.dateAt; });
    return periods;
}

std::optional<int> Efs_szpGos_1_9_Validator::getCountDaysInMonth(const model::SZPGos& block) {
    // A cancel period takes precedence whenever it is present, whatever the block's type.
    const auto& period = block.cancelPeriod ? block.cancelPeriod : block.reportPeriod;
    const auto month = period ? monthOf(*period) : std::nullopt;
    if (!month) return std::nullopt;
    // The calendar supplies the length, leap years included: 29 for February 2024.
    return static_cast<int>(static_cast<unsigned>(
        std::chrono::year_month_day_last(month->year() / month->month() / std::chrono::last).day()));
}

bool Efs_szpGos_1_9_Validator::checkTimePeriods(const std::vector<TimePeriod>& sorted) {
    for (std::size_t i = 1; i < sorted.size(); ++i)
        if (!(*sorted[i].dateAt > *sorted[i - 1].dateTo)) return false;
    return true;
}

bool Efs_szpGos_1_9_Validator::checkDaysAmounts(const std::vector<TimePeriod>& sorted, int days) {
    std::int64_t sum = 0;
    // Each period adds the difference between its two days: 1–15 January adds 14 and 16–31 January
    // adds 15, so the sum is 29 against 31.
    for (const auto& p : sorted) sum += (std::chrono::sys_days(*p.dateTo) - std::chrono::sys_days(*p.dateAt)).count();
    return sum <= days;
}

framework::ValidationResults Efs_szpGos_1_9_Validator::validate() {
    const auto* block = modelOf<model::SZPGos>(validationObject_);
    if (!block) return {};
    const auto periods = getTimePeriodList(block->uzzpList);
    if (periods.size() < 2) return {};
    const auto days = getCountDaysInMonth(*block);
    // Without a usable month there is no limit to compare with, so even overlapping periods get no
    // result.
    if (!days) return {};
    if (checkTimePeriods(periods) && checkDaysAmounts(periods, *days))
        return framework::UtilsValidator::getCorrectValidationResultWithPerson(info_, person_);
    return gosSection(validationObject_, info_, person_, szpgosId_);
}

void Efs_szpGos_1_10_Validator::getPeriodLists(const std::vector<model::Ref<model::UzzpEfs>>& uzzpList) {
    // Emplacing starts both lists afresh, so a second validate() does not pile up periods, and it
    // gives checkTimePeriods the values it dereferences.
    periodsMain_.emplace();
    periodsExternal_.emplace();
    for (const auto& entry : uzzpList) {
        const auto* p = fullPeriod(entry);
        if (!p) continue;
        if (kindOf(*entry) == ContractTypeEfs::PART_TIME_EXTERNAL_JOB)
            periodsExternal_->push_back(*p);
        else
            periodsMain_->push_back(*p);
    }
}

// An external period E and a main one M are apart when E lies wholly before M (both its days
// before M's start) or wholly after it (both after M's end); so E meets M exactly when
// M starts on or before E's later day and ends on or after E's earlier day. The main periods
// are sorted once by start with the running latest end, and each external one is looked up.
bool Efs_szpGos_1_10_Validator::checkTimePeriods() const {
    // A copy is sorted because the method is const and leaves periodsMain_ in report order.
    std::vector<TimePeriod> mains = *periodsMain_;
    std::sort(mains.begin(), mains.end(),
              [](const TimePeriod& a, const TimePeriod& b) { return *a.dateAt < *b.dateAt; });
    std::vector<LocalDate> latestEnd;
    latestEnd.reserve(mains.size());
    for (const auto& m : mains)
        latestEnd.push_back(latestEnd.empty() ? *m.dateTo : std::max(latestEnd.back(), *m.dateTo));
    for (const auto& e : *periodsExternal_) {
        const LocalDate early = std::min(*e.dateAt, *e.dateTo), late = std::max(*e.dateAt, *e.dateTo);
        // Finds the first main period that starts after the external one ends; those before it
        // have started by then. With mains 1–5 and 10–12, an external 6–9 stops at index 1, and
        // the latest end 5 lies before 6, so they are apart. An external 12–14 passes both, and
        // the latest end 12 meets its first day, so the check fails.
        const auto startedBy = std::upper_bound(mains.begin(), mains.end(), late,
                                                [](const LocalDate& d, const TimePeriod& m) { return d < *m.dateAt; });
        // No main period has started by then; without this exit the index below would fall before
        // the first element.
        if (startedBy == mains.begin()) continue;
        if (latestEnd[static_cast<std::size_t>(startedBy - mains.begin()) - 1] >= early) return false;
    }
    return true;
}

framework::ValidationResults Efs_szpGos_1_10_Validator::validate() {
    const auto* block = modelOf<model::SZPGos>(validationObject_);
    if (!block || !block->uzzpList || block->uzzpList->size() < 2) return {};
    getPeriodLists(*block->uzzpList);
    // With one side empty there is nothing to compare, so the block gets no result instead of a
    // correct one.
    if (periodsMain_->empty() || periodsExternal_->empty()) return {};
    if (checkTimePeriods()) return framework::UtilsValidator::getCorrectValidationResultWithPerson(info_, person_);
    return gosSection(validationObject_, info_, person_, szpgosId_);
}

}  // namespace mirt::rules::szpgos
