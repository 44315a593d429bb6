/*
 * Checks service periods and their entries against each other: dates, order of codes and calendar
 * output. The rules that walk lists collect their errors first and then wrap them in a result,
 * while a rule that does not apply returns an empty list early. VszlStagOutCodeValidator holds one
 * walk for three rules, which supply only the condition on the first entry and the codes allowed
 * after it. The calendar rule sums over the whole period before it judges single entries.
 */
#include "rules/generic/StajPeriodValidators.h"

#include <limits>
#include <stdexcept>

namespace mirt::rules::generic {

namespace {

using model::AdditionalIsType;
using model::BasisTuType;
using model::GroundIsType;
using model::OutType;
using model::VlForDnpType;

// Null both for a value of another type and for an empty reference.
const model::Efs1ExperienceInfo* entryOf(const framework::ValidationObject& vo) {
    const auto* e = vo.get<ExperienceInfoRef>();
    return e ? e->get() : nullptr;
}

// A missing ОУТ block and a block without a type look the same to callers: no code.
std::optional<OutType> outCode(const model::Efs1ExperienceInfo& e) { return e.out ? e.out->outType : std::nullopt; }

std::optional<GroundIsType> isGround(const model::Efs1ExperienceInfo& e) {
    return e.is ? e.is->groundIsType : std::nullopt;
}

// False when the ТУ block or its basis is missing, so such entries stay in the walk below.
bool isSelo(const model::Efs1ExperienceInfo& e) {
    return e.tu && e.tu->basisTuType && *e.tu->basisTuType == BasisTuType::SELO;
}

// The set that VszlStag19Validator needs the first entry to be in and later entries not to leave.
bool inVlTable(VlForDnpType t) {
    return t == VlForDnpType::NORMAPR || t == VlForDnpType::REAKTIVN || t == VlForDnpType::NORMSP;
}

}  // namespace

// ---- ВСЗЛ.СТАЖ.1.3

VszlStag13ValidationData::VszlStag13ValidationData(const std::vector<PeriodRef>& periods, std::size_t index,
                                                   std::shared_ptr<const model::DocumentElementMetadata> meta) {
    // The pair is the period at index and the one before it, so index must be at least 1. For 0
    // the subtraction wraps to a huge number and at throws std::out_of_range.
    const auto& later = periods.at(index);
    const auto& earlier = periods.at(index - 1);
    dateAt_.meta = std::move(meta);
    // Missing dates are left unset; the validator then skips the pair.
    if (later && later->timePeriod && later->timePeriod->dateAt) dateAt_.value = *later->timePeriod->dateAt;
    if (earlier && earlier->timePeriod) dateTo_ = earlier->timePeriod->dateTo;
    // Types of both periods go into one list, empty ones included, which is why
    // isCorrectAdditionalIsType tests each before reading it.
    for (const auto* p : {&later, &earlier})
        if (*p && (*p)->experienceInfoList)
            for (const auto& e : *(*p)->experienceInfoList)
                if (e) additionalIsTypes_.push_back(e->additionalIsType);
}

bool VszlStag13ValidationData::isCorrectAdditionalIsType() const {
    // One matching type in either period brings the pair under the rule.
    for (const auto& t : additionalIsTypes_)
        if (t &&
            (*t == AdditionalIsType::DOGOVOR || *t == AdditionalIsType::NEOPLAVT || *t == AdditionalIsType::NEOPLDOG))
            return true;
    return false;
}

framework::ValidationResults DateAtVszlStag13Validator::validate() {
    framework::ValidationErrors errors;
    for (const auto& d : data_) {
        if (!d.isCorrectAdditionalIsType()) continue;
        const auto* at = d.dateAt().get<LocalDate>();
        // Reported only when the later period starts strictly before the earlier one ends: with an
        // end on 10 March, a start on 9 March fails and one on 10 March passes.
        if (!at || !d.dateTo() || !(*at < *d.dateTo())) continue;
        std::string expected = "У ЗЛ Период.По предыдущего блока = " + values::toIsoString(*d.dateTo()) +
                               ", Период. С последующего блока = " + values::toIsoString(*at);
        errors.push_back(
            framework::UtilsValidator::getValidationErrorEx(d.dateAt(), info_, expected, person_, std::nullopt));
    }
    // Errors of all pairs share one result for the person.
    return framework::UtilsValidator::createValidationResultWithPerson(std::move(errors), info_, person_);
}

// ---- ВСЗЛ.СТАЖ.1.15 to 1.17

const model::Efs1ExperienceInfo* VszlStagOutCodeValidator::first() const { return entryOf(value_.front()); }

framework::ValidationResults VszlStagOutCodeValidator::validate() {
    // The size test must come first: checkCondition reads the front element, which an empty list
    // does not have.
    if (value_.size() < 2 || !checkCondition()) return {};
    // The first entry goes in without the СЕЛО test, as the others are measured against it. The
    // pointers refer into value_, which must not change during the walk.
    std::vector<const framework::ValidationObject*> working{&value_.front()};
    for (std::size_t i = 1; i < value_.size(); ++i) {
        const auto* e = entryOf(value_[i]);
        // Dropping null entries here is what lets the loop below dereference entryOf without a
        // test.
        if (e && !isSelo(*e)) working.push_back(&value_[i]);
    }
    // With only СЕЛО or null entries after the first, nothing is left to judge and the rule stays
    // silent.
    if (working.size() < 2) return {};
    framework::ValidationErrors errors;
    for (std::size_t i = 1; i < working.size(); ++i) {
        const auto code = outCode(*entryOf(*working[i]));
        // A missing code is an error just like a code outside the allowed set.
        if (!code || !isCorrectOut(*code))
            errors.push_back(framework::UtilsValidator::getValidationErrorExSection(
                *working[i], info_, std::nullopt, person_, std::nullopt, stajId_,
                framework::SectionInvalidCause::STAJ));
    }
    return framework::UtilsValidator::createValidationResultSection(std::move(errors), info_,
                                                                    framework::SectionInvalidCause::STAJ);
}

bool VszlStag15Validator::checkCondition() const {
    const auto* e = first();
    // An empty optional never equals a value, so a first entry without a code does not match. The
    // ground must be absent.
    return e && outCode(*e) == OutType::CODE_27_OS && !isGround(*e);
}

bool VszlStag15Validator::isCorrectOut(const OutType& t) const {
    return t == OutType::CODE_27_1 || t == OutType::CODE_27_2 || t == OutType::CODE_27_7;
}

bool VszlStag16Validator::checkCondition() const {
    const auto* e = first();
    // The reverse of the 27_OS rule: here the code must be absent and the ground present.
    return e && !outCode(*e) && isGround(*e) == GroundIsType::UIK104;
}

bool VszlStag16Validator::isCorrectOut(const OutType& t) const {
    return t == OutType::CODE_27_1 || t == OutType::CODE_27_2 || t == OutType::CODE_27_7;
}

bool VszlStag17Validator::checkCondition() const {
    const auto* e = first();
    // As in the UIK104 rule, but for the ground SEZON, with a wider set of codes allowed after it.
    return e && !outCode(*e) && isGround(*e) == GroundIsType::SEZON;
}

// Accepts the three codes of the two rules above and also CODE_27_6 and CODE_27_9.
bool VszlStag17Validator::isCorrectOut(const OutType& t) const {
    return t == OutType::CODE_27_1 || t == OutType::CODE_27_2 || t == OutType::CODE_27_6 || t == OutType::CODE_27_7 ||
           t == OutType::CODE_27_9;
}

// ---- ВСЗЛ.СТАЖ.1.19

framework::ValidationResults VszlStag19Validator::validate() {
    if (value_.size() < 2) return {};
    const auto* head = entryOf(value_.front());
    // The rule applies only when the first entry has a type from the table.
    if (!head || !head->vForDnp || !head->vForDnp->vlForDnpType || !inVlTable(*head->vForDnp->vlForDnpType)) return {};
    framework::ValidationErrors errors;
    for (std::size_t i = 1; i < value_.size(); ++i) {
        const auto* e = entryOf(value_[i]);
        // A later entry without a ВЛ type is passed over; only a type outside the table is an
        // error. Unlike the ОУТ code walk, absence is allowed here.
        if (e && e->vForDnp && e->vForDnp->vlForDnpType && !inVlTable(*e->vForDnp->vlForDnpType))
            errors.push_back(
                framework::UtilsValidator::getValidationErrorEx(value_[i], info_, std::nullopt, person_, std::nullopt));
    }
    return framework::UtilsValidator::createValidationResult(std::move(errors), info_);
}

// ---- ВСЗЛ.СТАЖ.1.10

bool ExperienceInfoPeriodCalendarUnder12Validator::checkCondition(const framework::ValidationObject& vo) {
    const auto* e = entryOf(vo);
    // The sums below dereference the ИС and calendar blocks relying on this test. An entry with a
    // calendar block but no ТУ adds nothing.
    return e && e->tu && e->is && e->is->periodCalendarUnder12;
}

std::int32_t ExperienceInfoPeriodCalendarUnder12Validator::getMonths() const {
    std::int32_t sum = 0;
    // A missing month count adds 0.
    for (const auto& vo : value_)
        if (checkCondition(vo)) sum += entryOf(vo)->is->periodCalendarUnder12->allMonths.value_or(0);
    return sum;
}

std::int32_t ExperienceInfoPeriodCalendarUnder12Validator::getDays() const {
    std::int32_t sum = 0;
    for (const auto& vo : value_)
        if (checkCondition(vo)) sum += entryOf(vo)->is->periodCalendarUnder12->allDays.value_or(0);
    return sum;
}

// The total is in days, with months already converted by the caller.
std::string ExperienceInfoPeriodCalendarUnder12Validator::getExpectedValue(std::int32_t total) const {
    std::string s =
        "Должно быть: ИС.ВыработкаКалендарная ≤ (\"СтажевыйПериод.Период.По\" - \"СтажевыйПериод.Период.С\"); у ЗЛ "
        "ИС.ВыработкаКалендарная = ";
    s += std::to_string(total);
    s += ", \"СтажевыйПериод.Период.По\" = ";
    s += timePeriod_.dateTo ? values::toIsoString(*timePeriod_.dateTo) : "null";
    s += ", \"СтажевыйПериод.Период.С\" = ";
    s += timePeriod_.dateAt ? values::toIsoString(*timePeriod_.dateAt) : "null";
    return s;
}

framework::ValidationResults ExperienceInfoPeriodCalendarUnder12Validator::validate() {
    std::size_t count = 0;
    for (const auto& vo : value_) count += checkCondition(vo) ? 1 : 0;
    // Comes before the test for no matching entries, so a period without dates throws even when no
    // entry has calendar output.
    if (!timePeriod_.dateAt || !timePeriod_.dateTo)
        throw std::invalid_argument("ExperienceInfoPeriodCalendarUnder12Validator: период без дат");
    // Both end days count: 1 to 31 January is 30 days apart and has length 31.
    const std::int64_t length = values::epochDay(*timePeriod_.dateTo) - values::epochDay(*timePeriod_.dateAt) + 1;
    // The length is computed in 64 bits and refused when it would not fit in 32.
    if (length > std::numeric_limits<std::int32_t>::max() || length < std::numeric_limits<std::int32_t>::min())
        throw std::overflow_error("integer overflow");
    const std::int32_t months = getMonths();
    const std::int32_t days = getDays();
    // No entry with both ТУ and calendar output means the rule does not apply.
    if (count == 0) return {};
    // A month counts as 29 days: 2 months and 5 days make 63, which fails in a period of 62 days
    // and passes in one of 63.
    const std::int32_t total = months * 29 + days;
    const std::string expected = getExpectedValue(total);
    framework::ValidationErrors errors;
    for (const auto& vo : value_) {
        const auto* e = entryOf(vo);
        if (!e || !e->tu) continue;
        // The total belongs to the whole period, so when it is too long each entry with ТУ gets an
        // error, not just the largest. Once one entry has calendar output, a ТУ entry without it
        // fails too.
        const bool fails = !e->is || !e->is->periodCalendarUnder12 || total > length;
        if (fails)
            errors.push_back(framework::UtilsValidator::getValidationErrorExSection(
                vo, info_, expected, person_, std::nullopt, stajId_, framework::SectionInvalidCause::STAJ));
    }
    return framework::UtilsValidator::createValidationResultWithPersonSection(std::move(errors), info_, person_,
                                                                              framework::SectionInvalidCause::STAJ);
}

// ---- ВСЗЛ.СТАЖ.1.23

framework::ValidationResults VszlStag23Validator::validate() {
    framework::ValidationErrors errors;
    for (const auto& vo : value_) {
        const auto* p = vo.get<PeriodRef>();
        // Values that are no period, or have no dates block, are skipped and not reported.
        if (!p || !*p || !(*p)->timePeriod) continue;
        const auto& tp = *(*p)->timePeriod;
        // Equal dates are a period of one day and pass; one missing date leaves nothing to
        // compare.
        if (tp.dateAt && tp.dateTo && *tp.dateAt > *tp.dateTo)
            errors.push_back(framework::UtilsValidator::getValidationErrorExSection(
                vo, info_, std::nullopt, person_, std::nullopt, stajId_, framework::SectionInvalidCause::STAJ));
    }
    // Reached with no errors also when value_ is empty or each period was skipped, and that counts
    // as correct.
    if (errors.empty()) return framework::UtilsValidator::getCorrectValidationResultWithPerson(info_, person_);
    return framework::UtilsValidator::createValidationResultSection(std::move(errors), info_,
                                                                    framework::SectionInvalidCause::STAJ);
}

// ---- ВСЗЛ.ВК.1.1

framework::ValidationResults Vszl_vk_1_1_efs_Validator::validate() {
    // The flag silences the rule for all persons at once.
    if (existUik104_) return {};
    framework::ValidationResults results;
    for (const auto& [position, data] : metadataPositionSnilsMap_) {
        // A person with nothing listed gets no result at all, not a correct one.
        if (!data || data->periodCalendarUnder12.empty()) continue;
        // One person object per map entry, shared by all of that person's errors.
        auto person = std::make_shared<model::PersonInfoEfs>();
        person->personId = data->personId;
        person->snils = data->snils;
        person->fio = data->fio;
        framework::ValidationErrors errors;
        // No counters are tested here: each listed object becomes an error whose text says both
        // are 0, so the map must list only such blocks. The grouping key gives each error its own
        // entry id.
        for (const auto& [stajId, objects] : data->periodCalendarUnder12)
            for (const auto& vo : objects)
                errors.push_back(framework::UtilsValidator::getValidationErrorExSection(
                    vo, info_, "Должно быть: ВсеМесяцы > 0 или ВсеДни > 0; у ЗЛ ВсеМесяцы = 0, ВсеДни = 0", person,
                    std::nullopt, framework::ObjectIds{stajId}, framework::SectionInvalidCause::STAJ));
        auto r = framework::UtilsValidator::createValidationResultSection(std::move(errors), info_,
                                                                          framework::SectionInvalidCause::STAJ);
        // Keeps one result per person, taken from the front of the list just built.
        results.push_back(r.front());
    }
    return results;
}

// ---- ВСЗЛ.ВК.1.2

framework::ValidationResults NotEmptyCalendarWhenUIK104Validator::validate() {
    // Other grounds, or none, leave the calendar block to other checks.
    if (!type_ || type_->code() != "УИК104") return {};
    const auto* block = value_.get<model::Ref<model::PeriodCalendarUnder12>>();
    std::string expected;
    if (block && *block) {
        const auto& b = **block;
        // One non-zero counter is enough: 0 months and 5 days pass.
        if ((b.allDays && *b.allDays != 0) || (b.allMonths && *b.allMonths != 0))
            return framework::UtilsValidator::getCorrectValidationResult(info_);
        // A counter that is missing is shown as 0 in the text.
        expected =
            "Должно быть: ВсеМесяцы > 0 или ВсеДни > 0; у ЗЛ ВсеМесяцы = " + std::to_string(b.allMonths.value_or(0)) +
            ",  ВсеДни = " + std::to_string(b.allDays.value_or(0));
    } else {
        // With this ground an absent block is an error as well, told apart from zeros by its own
        // text.
        expected = "Отсутствует или пустой блок \"ЛьготныйСтаж.ИС.ВыработкаКалендарная\"";
    }
    return framework::UtilsValidator::getValidationResultWithPersonEx(value_, info_, expected, person_);
}

}  // namespace mirt::rules::generic
