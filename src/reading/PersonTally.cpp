/*
 * Folds persons one at a time into running totals, writing number and marks back into each person
 * on the way. A second add of the same person would number and count it again. Only the batch
 * counters restart when add returns true; a last batch below both limits is never signalled, so
 * the caller has to finish it.
 */
#include "reading/PersonTally.h"

#include <algorithm>
#include <limits>

namespace mirt::reading {

ReadingLimits ReadingLimits::atLeastOne() const {
    return {std::max(1, personSavedLimit), std::max(1, limitSavedMeta), std::max(1, stajExperiencePeriodLimit)};
}

PersonTally::PersonTally(ReadingLimits limits) : limits_(limits.atLeastOne()) {}

void PersonTally::addSection(std::string_view label, unsigned bit) {
    if (seen_ & bit) return;
    seen_ |= bit;
    sections_.push_back(label);
}

void PersonTally::addSnils(const std::optional<std::string>& snils) {
    if (snils)
        snils_.insert(*snils);
    else
        absentSnilsSeen_ = true;
}

bool PersonTally::add(report::records::PersonDto& person) {
    ++personCount_;
    // The count goes on in 64 bits; the position stays at the 32-bit maximum once past it.
    person.position =
        static_cast<std::int32_t>(std::min<std::int64_t>(personCount_, std::numeric_limits<std::int32_t>::max()));
    addSnils(person.personSnils);
    if (person.szvtd) {
        bool civil = false;
        // One event of type 9 or 10 is enough for kGpd in place of kTd; quantityTd_ counts the
        // person either way.
        if (person.szvtd->workActivityList)
            for (const auto& event : *person.szvtd->workActivityList)
                if (event.eventType == 9 || event.eventType == 10) civil = true;
        if (civil)
            addSection(kGpd, 1u);
        else
            addSection(kTd, 2u);
        person.isTdExists = true;
        ++quantityTd_;
    }
    if (person.szvstajs) {
        bool info = false;
        for (const auto& staj : *person.szvstajs) {
            if (!staj.experiencePeriods) continue;
            batchPeriods_ += static_cast<std::int64_t>(staj.experiencePeriods->size());
            for (const auto& period : *staj.experiencePeriods)
                if (period.experienceInfos && !period.experienceInfos->empty()) info = true;
        }
        person.isExperienceInfoExist = info;
        addSection(kStaj, 4u);
        person.isStajExists = true;
        ++quantityStaj_;
    }
    if (person.szpgoses) {
        addSection(kBudget, 8u);
        person.isGosExists = true;
        ++quantitySzpgos_;
    }
    tdSections_ += person.numberTdValidSections.value_or(0);
    stajSections_ += person.numberStajValidSections.value_or(0);
    szpgosSections_ += person.numberSzpgosValidSections.value_or(0);
    // Either limit ends the batch: at 200 persons and 600 periods, three persons of 250 periods
    // each end it at 750, the third included.
    if (++batchSize_ < limits_.personSavedLimit && batchPeriods_ < limits_.stajExperiencePeriodLimit) return false;
    batchSize_ = 0;
    batchPeriods_ = 0;
    return true;
}

std::int64_t PersonTally::uniquePersonCount() {
    return static_cast<std::int64_t>(snils_.size()) + (absentSnilsSeen_ ? 1 : 0);
}

}  // namespace mirt::reading
