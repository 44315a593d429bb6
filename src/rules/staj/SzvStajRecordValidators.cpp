/*
 * Checks a whole record: which years it names, whether its period dates fit those years, the clock
 * or the filling date, and whether its periods follow one another. Most rules read the record from
 * their value and return an empty result when its type or missing data puts it outside the rule.
 * The order and day-count rules first pass the periods through getFilteredPeriodList() and rely on
 * report order, as nothing here sorts them.
 */
#include "rules/staj/SzvStajRecordValidators.h"

namespace mirt::rules::staj {

namespace {

using Record = model::SzvStajEfs;
using PeriodRef = model::Ref<model::Efs1ExperiencePeriod>;
using model::AdditionalIsType;

bool hasPeriods(const Record& record) { return record.experiencePeriodList && !record.experiencePeriodList->empty(); }

// A missing id stays absent rather than becoming an empty set.
std::optional<framework::ObjectIds> idSet(const StajId& id) {
    if (!id) return std::nullopt;
    return framework::ObjectIds{*id};
}

int yearOfDate(const LocalDate& date) { return static_cast<int>(date.year()); }

// days(a, b): calendar days from a to b, no day added for inclusive ends.
std::int64_t days(const LocalDate& a, const LocalDate& b) { return values::epochDay(b) - values::epochDay(a); }

// The pointer is borrowed from the period and must not outlive it. Null stands for both a missing
// period and a period without dates.
const model::TimePeriod* timeOf(const PeriodRef& period) {
    return period && period->timePeriod ? period->timePeriod.get() : nullptr;
}

// Both 1.37 and 1.38 depend on this list through getFilteredPeriodList(), so a code added here
// changes both.
bool excludes(AdditionalIsType code) {
    switch (code) {
        case AdditionalIsType::DOGOVOR:
        case AdditionalIsType::NEOPLDOG:
        case AdditionalIsType::NEOPLAVT:
        case AdditionalIsType::ZGDS:
        case AdditionalIsType::ZGD:
        case AdditionalIsType::ZGGS:
        case AdditionalIsType::ZMS:
        case AdditionalIsType::ZMD:
            return true;
        default:
            return false;
    }
}

}  // namespace

framework::ValidationResults Efs_szvStaj_1_1_Validator::validate() {
    const auto* record = valueAs<Record>();
    // An absent type differs from both numbers, so it also ends here.
    if (!record || (record->stajType != 3 && record->stajType != 4)) return {};
    return sectionErrorIf(!record->correctedPeriod);
}

framework::ValidationResults Efs_szvStaj_1_2_Validator::validate() {
    const auto* record = valueAs<Record>();
    if (!record || (record->stajType != 1 && record->stajType != 2 && record->stajType != 5)) return {};
    return sectionErrorIf(record->correctedPeriod.has_value());
}

Efs_szvStaj_1_3_Validator::Efs_szvStaj_1_3_Validator(framework::ValidationInfo info,
                                                     std::vector<framework::ValidationObject> validationObjects,
                                                     std::optional<std::int32_t> currentType,
                                                     const std::optional<std::string>& reportPeriod,
                                                     framework::Person person, StajId stajId, LocalDate (*clock)())
    : framework::StaticValidator(std::move(info)),
      validationObjects_(std::move(validationObjects)),
      currentType_(currentType),
      person_(std::move(person)),
      stajId_(stajId),
      clock_(clock) {
    // A report period of 2024 gives a lower bound of 1 January 2024. If no year can be read, the
    // bound stays empty and just the check against today remains.
    if (const auto year = yearOf(reportPeriod)) currentPeriod_ = values::makeDate(*year, 1, 1);
}

framework::ValidationResults Efs_szvStaj_1_3_Validator::validate() {
    if (currentType_ != RIGHT_TYPE || validationObjects_.empty()) return {};
    // Read once, so that all periods are measured against the same day even if midnight passes
    // during the loop.
    const LocalDate now = clock_();
    framework::ValidationErrors errors;
    for (const auto& object : validationObjects_) {
        const auto* ref = object.get<model::Ref<model::TimePeriod>>();
        if (!ref || !*ref) continue;
        const auto& period = **ref;
        // Both comparisons are strict and skip a missing date. For 2024, a start on 1 January 2024
        // passes and one on 31 December 2023 is an error; an end date of today passes.
        const bool early = currentPeriod_ && period.dateAt && *period.dateAt < *currentPeriod_;
        const bool late = period.dateTo && *period.dateTo > now;
        if (early || late)
            errors.push_back(framework::UtilsValidator::getValidationErrorExSection(
                object, info_, std::nullopt, person_, std::nullopt, idSet(stajId_),
                framework::SectionInvalidCause::STAJ));
    }
    if (errors.empty()) return framework::UtilsValidator::getCorrectValidationResultWithPerson(info_, person_);
    return framework::UtilsValidator::createValidationResultWithPersonSection(std::move(errors), info_, person_,
                                                                              framework::SectionInvalidCause::STAJ);
}

void Efs_szvStaj_1_4_Validator::getCurrentPeriod(std::optional<std::int32_t> stajType,
                                                 const std::optional<std::string>& reportPeriod,
                                                 const std::optional<std::string>& correctedPeriod) {
    // Types 1, 2 and 5 are checked against the reporting year, 3 and 4 against the corrected one.
    // Any other type, or a missing corrected period, leaves checkedYear_ as it was, which is empty
    // in a new validator.
    if (stajType == 1 || stajType == 5 || stajType == 2)
        checkedYear_ = yearOf(reportPeriod);
    else if (correctedPeriod && (stajType == 3 || stajType == 4))
        checkedYear_ = yearOf(correctedPeriod);
}

framework::ValidationResults Efs_szvStaj_1_4_Validator::validate() {
    const auto* record = valueAs<Record>();
    if (!record) return {};
    // Has to run before checkedYear_ is tested, since nothing else sets it.
    getCurrentPeriod(record->stajType, record->reportPeriod, record->correctedPeriod);
    if (!checkedYear_ || !hasPeriods(*record)) return {};
    for (const auto& period : *record->experiencePeriodList) {
        const auto* time = timeOf(period);
        if (!time) continue;
        // Either end is enough to fail: for 2024, a period from 28 December 2024 to 3 January 2025
        // is an error through its end date.
        if ((time->dateAt && yearOfDate(*time->dateAt) != *checkedYear_) ||
            (time->dateTo && yearOfDate(*time->dateTo) != *checkedYear_))
            return sectionError();
    }
    return pass();
}

// One excluding line drops the whole period, including its other lines. Null periods are dropped
// as well, and an absent list gives an empty result.
std::vector<PeriodRef> getFilteredPeriodList(const model::RefList<model::Efs1ExperiencePeriod>& periods) {
    std::vector<PeriodRef> kept;
    if (!periods) return kept;
    kept.reserve(periods->size());
    for (const auto& period : *periods) {
        if (!period) continue;
        bool excluded = false;
        if (period->experienceInfoList)
            for (const auto& line : *period->experienceInfoList)
                if (line && line->additionalIsType && excludes(*line->additionalIsType)) {
                    excluded = true;
                    break;
                }
        if (!excluded) kept.push_back(period);
    }
    return kept;
}

framework::ValidationResults Efs_szvStaj_1_37_Validator::validate() {
    const auto* record = valueAs<Record>();
    if (!record || !hasPeriods(*record)) return {};
    const auto periods = getFilteredPeriodList(record->experiencePeriodList);
    if (periods.size() < 2) return {};
    // Compares neighbours in the filtered list, so the periods on either side of a dropped one are
    // compared with each other.
    for (std::size_t i = 1; i < periods.size(); ++i) {
        const auto* earlier = timeOf(periods[i - 1]);
        const auto* next = timeOf(periods[i]);
        // A shared day is allowed: after an end on 10 March, a start on 10 March passes and one on
        // 9 March is an error. A pair lacking either date is skipped.
        if (earlier && next && earlier->dateTo && next->dateAt && *earlier->dateTo > *next->dateAt)
            return sectionError();
    }
    return pass();
}

// Takes the start of the first period and the end of the last as listed, not the earliest and
// latest dates. It gives 0 when the list is empty or one of those two dates is missing.
std::int64_t Efs_szvStaj_1_38_Validator::getDifferenceBetweenLastAndFirstDay(const Periods& periods) {
    if (periods.empty()) return 0;
    const auto* first = timeOf(periods.front());
    const auto* last = timeOf(periods.back());
    if (!first || !last || !first->dateAt || !last->dateTo) return 0;
    return days(*first->dateAt, *last->dateTo);
}

std::int64_t Efs_szvStaj_1_38_Validator::sumTotalDaysOfWork(const Periods& periods) {
    std::int64_t total = 0;
    // A period without both dates adds nothing to the sum.
    for (const auto& period : periods)
        if (const auto* time = timeOf(period); time && time->dateAt && time->dateTo)
            total += days(*time->dateAt, *time->dateTo);
    return total;
}

framework::ValidationResults Efs_szvStaj_1_38_Validator::validate() {
    const auto* record = valueAs<Record>();
    if (!record || !hasPeriods(*record)) return {};
    const auto periods = getFilteredPeriodList(record->experiencePeriodList);
    if (periods.empty()) return {};
    // Both sides count days without the inclusive one, so adjoining periods pass: 1 to 10 and 11
    // to 20 March give 9 + 9 = 18 against a span of 19. With 1 to 10 and 5 to 20 March the sum is
    // 9 + 15 = 24, which exceeds 19 and is an error.
    return sectionErrorIf(sumTotalDaysOfWork(periods) > getDifferenceBetweenLastAndFirstDay(periods));
}

// A single line with ВЛ or ОУТ in any period is enough; the dates of the periods are not looked
// at.
bool Efs_szvStaj_1_43_Validator::hasValidExperiencePeriods(const model::RefList<model::Efs1ExperiencePeriod>& periods) {
    if (!periods) return false;
    for (const auto& period : *periods) {
        if (!period || !period->experienceInfoList) continue;
        for (const auto& line : *period->experienceInfoList)
            if (line && (line->vForDnp || line->out)) return true;
    }
    return false;
}

framework::ValidationResults Efs_szvStaj_1_43_Validator::validate() {
    const auto* record = valueAs<Record>();
    if (!record || record->stajType != 1) return {};
    if (!hasValidExperiencePeriods(record->experiencePeriodList)) return {};
    // A missing ДНП block and one of a type other than 1 or 2 are treated alike.
    if (!dnp_ || (dnp_->dnpType != 1 && dnp_->dnpType != 2)) return sectionError();
    // The two periods are compared as they stand, not through yearOf(). A record without a
    // reporting period is an error even if the block has none either.
    return sectionErrorIf(!record->reportPeriod || record->reportPeriod != dnp_->reportPeriodDnp);
}

framework::ValidationResults Efs_szvStaj_1_44_Validator::validate() {
    const auto* record = valueAs<Record>();
    if (!record || !hasPeriods(*record) || !efs1_ || !efs1_->fillingDate) return {};
    // Ending on the filling date itself is allowed. The first later end date stops the loop, and
    // the error is a plain one, as this rule is built without a record id.
    for (const auto& period : *record->experiencePeriodList)
        if (const auto* time = timeOf(period); time && time->dateTo && *time->dateTo > *efs1_->fillingDate)
            return plainError();
    return pass();
}

framework::ValidationResults Efs_szvStaj_1_45_Validator::validate() {
    const auto* record = valueAs<Record>();
    // A record without a type is left alone, like a cancelling one. For the others an empty list
    // counts the same as an absent one.
    if (!record || !record->stajType || *record->stajType == 4) return {};
    return sectionErrorIf(!hasPeriods(*record));
}

framework::ValidationResults Efs_szvStaj_1_46_Validator::validate() {
    // The value is the period text itself, not the record. Text from which no year can be read is
    // not judged here: 2022 is an error, 2023 is not.
    const auto* text = validationObject_.get<std::string>();
    if (!text) return {};
    const auto year = yearOf(*text);
    if (!year || *year >= 2023) return {};
    return sectionError();
}

framework::ValidationResults Efs_szvStaj_1_48_Validator::validate() {
    const auto* record = valueAs<Record>();
    if (!record || record->stajType != 5) return {};
    // When the clock says 2025 the limit is 2026, so 2026 passes and 2027 is an error. The
    // reporting year is tested first, then the corrected one, and a year that cannot be read is
    // skipped.
    const int limit = yearOfDate(clock_()) + 1;
    const auto report = yearOf(record->reportPeriod);
    if (report && *report > limit) return sectionError();
    const auto corrected = yearOf(record->correctedPeriod);
    return sectionErrorIf(corrected && *corrected > limit);
}

framework::ValidationResults Efs_szvStaj_1_49_Validator::validate() {
    const auto* record = valueAs<Record>();
    if (!record || (record->stajType != 1 && record->stajType != 2)) return {};
    const auto report = yearOf(record->reportPeriod);
    // No year of grace here: with a clock in 2025, a reporting year of 2026 is already an error.
    // The corrected period is not read.
    return sectionErrorIf(report && *report > yearOfDate(clock_()));
}

}  // namespace mirt::rules::staj
