/*
 * Tests the reporting year, whether the period has begun, and whether a matching report is already
 * known. The first two are decided on the spot from the current date. Rule 1.121 works in steps:
 * sendRequests() issues a query, periodResponseHandler() stores the answer in exist_, and
 * validate() reads it, so calling validate() before the answer gives no result.
 */
#include "validation/core/validators/validator/efs/oss/Efs_oss_Period_Validators.h"

#include <charconv>

#include "validation/core/request/AdditionalDataRequest.h"

namespace validation::core::validators::validator::efs::oss {

namespace {

OptInt integerOf(const OptText& text) {
    if (!text) return std::nullopt;
    std::int32_t n = 0;
    const auto* end = text->data() + text->size();
    const auto [ptr, ec] = std::from_chars(text->data(), end, n);
    // The whole text must be a number: "03" gives 3, while "2023 ", an empty text or a value too
    // large for 32 bits gives nothing.
    if (ec != std::errc{} || ptr != end) return std::nullopt;
    return n;
}

// An empty Today falls back to the host's date; a supplied one lets the caller fix the day.
common::time::LocalDate todayOf(const Today& today) { return today ? today() : hostToday(); }

}  // namespace

ValidationResults Efs_oss_1_119_Validator::validate() {
    const auto* text = textOf(validationObject_);
    const auto year = text ? integerOf(*text) : std::nullopt;
    if (!year) return {};
    const int current = static_cast<int>(todayOf(today_).year());
    // Both ends are allowed: in 2025 the years 2023 and 2025 are accepted and 2026 fails. A year
    // that cannot be parsed was already left unjudged above.
    if (*year < 2023 || *year > current) return failed(validationObject_, info_);
    return {};
}

std::optional<common::time::LocalDate> Efs_oss_1_120_Validator::periodStart(const model::PeriodOss& period) {
    const auto year = integerOf(period.year);
    const auto code = integerOf(period.code);
    if (!year || !code) return std::nullopt;
    // Codes name the closing month of a period, so going back two gives the quarter's first month:
    // 6 gives 4, 9 gives 7, 12 gives 10. Anything below 6 maps to January, and 15 would give 13,
    // which the next test rejects.
    const int month = *code < 6 ? 1 : *code - 2;
    if (month < 1 || month > 12) return std::nullopt;
    return common::time::makeDate(*year, static_cast<unsigned>(month), 1);
}

ValidationResults Efs_oss_1_120_Validator::validate() {
    const auto* period = blockOf<model::PeriodOss>(validationObject_);
    if (!period) return {};
    const auto start = periodStart(**period);
    if (!start) return {};
    // The first day itself counts as begun: for code 06 of 2024 the rule fails on 31 March and is
    // silent from 1 April.
    if (todayOf(today_) < *start) return failed(validationObject_, info_);
    return {};
}

void Efs_oss_1_121_Validator::sendRequests() {
    const auto* report = blockOf<model::Efs1>(validationObject_);
    if (!report) return;
    const auto& efs1 = **report;
    if (!efs1.oss || !efs1.oss->periodOss) return;
    const auto& period = *efs1.oss->periodOss;
    auto request = std::make_shared<::validation::core::request::EfsOssPeriodRequest>();
    request->id = getNextRequestId();
    const auto& forWhom = efs1.employerForWhom;
    // The number from employerForWhom takes precedence; an absent or blank one falls back to that
    // of the employer.
    if (forWhom && forWhom->regNum && !UtilsValidator::isBlank(*forWhom->regNum)) request->regNumber = forWhom->regNum;
    else if (efs1.employer) request->regNumber = efs1.employer->regNum;
    request->ossPeriodYear = integerOf(period.year);
    request->ossPeriodCode = period.code;
    request->correctionNumber = efs1.oss->correctionNumber;
    request->efsId = efs1.documentId;
    // The callback captures this, so the validator must still exist when the response arrives.
    requestData(std::move(request),
                [this](const ::validation::core::request::AdditionalDataResponse& response) { periodResponseHandler(response); });
}

void Efs_oss_1_121_Validator::periodResponseHandler(const ::validation::core::request::AdditionalDataResponse& response) {
    // The response comes as its base type; one of another type is ignored and exist_ keeps its
    // value.
    if (const auto* answer = dynamic_cast<const ::validation::core::request::EfsOssPeriodResponse*>(&response))
        if (answer->exist) exist_ = answer->exist;
}

ValidationResults Efs_oss_1_121_Validator::validate() {
    // No answer and an answer of false end alike, without a result; only true fails.
    if (exist_.value_or(false)) return failed(validationObject_, info_);
    return {};
}

}  // namespace validation::core::validators::validator::efs::oss
