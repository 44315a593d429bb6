#pragma once

#include "report/records/PersonDto.h"
#include "values/KeyedHash.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace mirt::reading {

// Batch sizes of the reading run (settings app.zlLimit, app.metadataLimit,
// app.stajExperiencePeriodLimit).
struct ReadingLimits {
    std::int32_t personSavedLimit = 200;
    std::int32_t limitSavedMeta = 2500;
    std::int32_t stajExperiencePeriodLimit = 600;

    // Each held at 1 at least.
    ReadingLimits atLeastOne() const;
    bool operator==(const ReadingLimits&) const = default;
};

// The marks and counts the reading run derives from the persons it stores, person after person
// in document order: each person numbered and marked by the sections it has, the header's counts
// and sections, the distinct SNILS, and where a batch of persons ends.
class PersonTally {
public:
    // Labels of the sections persons bring in.
    static constexpr std::string_view kStaj = "п.1.2 СТАЖ";
    static constexpr std::string_view kTd = "п.1.1 ТД";
    static constexpr std::string_view kGpd = "п.1.1 ГПД";
    static constexpr std::string_view kBudget = "п.1.3 БЮДЖ";

    explicit PersonTally(ReadingLimits limits);

    // Numbers and marks the next person and counts it; true when the batch it joins is full with it.
    bool add(report::records::PersonDto& person);
    // A SNILS of another block (absent: a person without one).
    void addSnils(const std::optional<std::string>& snils);

    std::int64_t personCount() const { return personCount_; }
    std::int64_t quantityTd() const { return quantityTd_; }
    std::int64_t quantityStaj() const { return quantityStaj_; }
    std::int64_t quantitySzpgos() const { return quantitySzpgos_; }
    std::int64_t tdSections() const { return tdSections_; }
    std::int64_t stajSections() const { return stajSections_; }
    std::int64_t szpgosSections() const { return szpgosSections_; }
    // The labels of the persons' sections in the order they first appeared.
    const std::vector<std::string_view>& sections() const { return sections_; }
    // Distinct SNILS, a missing one counted once.
    std::int64_t uniquePersonCount();
    const ReadingLimits& limits() const { return limits_; }

private:
    // `bit`: the label's own, kept in `seen_` once it is in sections_.
    void addSection(std::string_view label, unsigned bit);

    ReadingLimits limits_;
    std::int64_t personCount_ = 0, quantityTd_ = 0, quantityStaj_ = 0, quantitySzpgos_ = 0;
    std::int64_t tdSections_ = 0, stajSections_ = 0, szpgosSections_ = 0;
    std::int64_t batchSize_ = 0, batchPeriods_ = 0;
    std::vector<std::string_view> sections_;
    unsigned seen_ = 0;
    std::unordered_set<std::string, values::KeyedHash, std::equal_to<>> snils_;  // the distinct SNILS
    bool absentSnilsSeen_ = false;
};

}  // namespace mirt::reading
