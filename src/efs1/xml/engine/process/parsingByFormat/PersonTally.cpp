/*
 * Counts the persons of a report as they pass by, one add call each, and tells the caller when a
 * batch is full. Each call numbers the person, sets its flags, updates the section totals and
 * records its SNILS in a hash set that also gives the number of distinct persons. Batch counters
 * restart at each full batch, while the totals, section labels and SNILS run on over the whole
 * report. Nothing here locks, so one tally belongs to one thread at a time.
 */
#include "efs1/xml/engine/process/parsingByFormat/PersonTally.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace efs1::xml::engine::process::parsingByFormat {

// Raises zero and negative limits to 1. Without this a period limit of 0 would end a batch at each
// person, even one with no periods.
ReadingLimits ReadingLimits::atLeastOne() const {
    return {std::max(1, personSavedLimit), std::max(1, limitSavedMeta), std::max(1, stajExperiencePeriodLimit)};
}

namespace {

std::size_t hashOf(const std::array<unsigned char, 16>& key) {
    std::uint64_t a, b;
    std::memcpy(&a, key.data(), 8);
    std::memcpy(&b, key.data() + 8, 8);
    std::uint64_t h = (a ^ (b * 0x9E3779B97F4A7C15ull)) * 0xC2B2AE3D27D4EB4Full;
    return static_cast<std::size_t>(h ^ (h >> 29));
}

}  // namespace

void SnilsSet::add(std::string_view snils) {
    if (snils.size() > kShort) {
        longer_.emplace(snils);
        return;
    }
    Key key{};
    std::memcpy(key.data(), snils.data(), snils.size());
    // The length is part of the key, so two strings that differ only in trailing zero bytes stay
    // distinct.
    key[kShort] = static_cast<unsigned char>(snils.size());
    // Growing before the insert keeps the table at most half full: with 64 slots the 33rd key
    // doubles it to 128. The probe in insert relies on this, since it ends only at a free slot or
    // an equal key.
    if ((count_ + 1) * 2 > slots_.size()) grow();
    if (insert(key)) ++count_;
}

// Linear probing; answers false for a key already present. The mask works as a modulo only because
// the slot count is a power of two (64, then doubled).
bool SnilsSet::insert(const Key& key) {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hashOf(key) & mask;; i = (i + 1) & mask) {
        Key& slot = slots_[i];
        if (slot[kShort] == kFree) {
            slot = key;
            return true;
        }
        if (slot == key) return false;
    }
}

// Keys are placed anew because their slot depends on the table size; count_ stays as it is, since
// no key is added.
void SnilsSet::grow() {
    std::vector<Key> old = std::move(slots_);
    Key free{};
    free[kShort] = kFree;
    slots_.assign(std::max<std::size_t>(64, old.size() * 2), free);
    for (const Key& key : old)
        if (key[kShort] != kFree) insert(key);
}

PersonTally::PersonTally(ReadingLimits limits) : limits_(limits.atLeastOne()) {}

void PersonTally::addSection(std::string_view label, unsigned bit) {
    if (seen_ & bit) return;
    seen_ |= bit;
    sections_.push_back(label);
}

void PersonTally::addSnils(const std::optional<std::string>& snils) {
    if (snils) snils_.add(*snils);
    else absentSnilsSeen_ = true;
}

// Answers true when this person completes a batch; the person belongs to that batch, so the caller
// stores it before starting the next.
bool PersonTally::add(efs1::register_::dto::person::PersonDto& person) {
    ++personCount_;
    person.position = static_cast<std::int32_t>(
        std::min<std::int64_t>(personCount_, std::numeric_limits<std::int32_t>::max()));
    addSnils(person.personSnils);
    if (person.szvtd) {
        bool civil = false;
        // One event of type 9 or 10 puts the whole person under kGpd; otherwise, even with no
        // event list, the label is kTd.
        if (person.szvtd->workActivityList)
            for (const auto& event : *person.szvtd->workActivityList)
                if (event.eventType == 9 || event.eventType == 10) civil = true;
        if (civil) addSection(kGpd, 1u);
        else addSection(kTd, 2u);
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
    // Either limit ends the batch. With limits of 2 persons and 100 periods, a first person with
    // 120 periods fills a batch alone.
    if (++batchSize_ < limits_.personSavedLimit && batchPeriods_ < limits_.stajExperiencePeriodLimit) return false;
    batchSize_ = 0;
    batchPeriods_ = 0;
    return true;
}

// All persons without a SNILS count together as one: two with the same SNILS and two with none
// give 2.
std::int64_t PersonTally::uniquePersonCount() {
    return static_cast<std::int64_t>(snils_.size()) + (absentSnilsSeen_ ? 1 : 0);
}

}  // namespace efs1::xml::engine::process::parsingByFormat
