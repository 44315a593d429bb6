#include "rules/szpgos/SzpGosValueValidators.h"

#include <initializer_list>

namespace mirt::rules::szpgos {

namespace {

using model::SouzTypeEfs;
using model::SZPGosTypeEfs;

bool typeIn(const model::SZPGos& block, SZPGosTypeEfs a, SZPGosTypeEfs b) {
    return block.szpGosType && (*block.szpGosType == a || *block.szpGosType == b);
}

// The value of a "СоУЗ" of one of the codes lies in 0..max; other codes give nothing.
framework::ValidationResults souzValue(const framework::ValidationObject& vo, const framework::ValidationInfo& info,
                                       const Person& person, const SzpGosId& id,
                                       std::initializer_list<SouzTypeEfs::Value> codes, int max) {
    const auto* souz = modelOf<model::SouzEfs>(vo);
    if (!souz || !souz->souzEfsType) return {};
    bool tested = false;
    for (const auto code : codes) tested = tested || *souz->souzEfsType == code;
    if (!tested) return {};
    if (souz->value && *souz->value >= 0 && *souz->value <= max)
        return framework::UtilsValidator::getCorrectValidationResultWithPerson(info, person);
    return gosSection(vo, info, person, id);
}

}  // namespace

framework::ValidationResults Efs_szpGos_1_1_Validator::validate() {
    const auto* block = modelOf<model::SZPGos>(validationObject_);
    if (!block || !typeIn(*block, SZPGosTypeEfs::CORRECTION, SZPGosTypeEfs::CANCEL)) return {};
    if (block->cancelPeriod) return framework::UtilsValidator::getCorrectValidationResultWithPerson(info_, person_);
    return gosSection(validationObject_, info_, person_, szpgosId_);
}

framework::ValidationResults Efs_szpGos_1_23_Validator::validate() {
    const auto* block = modelOf<model::SZPGos>(validationObject_);
    if (!block || !typeIn(*block, SZPGosTypeEfs::SOURCE, SZPGosTypeEfs::CORRECTION)) return {};
    if (block->uzzpList && !block->uzzpList->empty())
        return framework::UtilsValidator::getCorrectValidationResultWithPerson(info_, person_);
    return gosSection(validationObject_, info_, person_, szpgosId_);
}

framework::ValidationResults Efs_szpGos_1_24_Validator::validate() {
    const auto* block = modelOf<model::SZPGos>(validationObject_);
    // Without a block, its month or the filling date there is nothing to compare.
    if (!block || !block->reportPeriod || !fillingDate_) return {};
    const auto reportMonth = monthOf(*block->reportPeriod);
    if (!reportMonth) return {};
    const std::chrono::year_month fillingMonth = fillingDate_->year() / fillingDate_->month();
    if (fillingMonth < *reportMonth) return gosSection(validationObject_, info_, person_, szpgosId_);
    return {};
}

framework::ValidationResults Efs_szpGos_1_20_Validator::validate() {
    const auto* entry = modelOf<model::UzzpEfs>(validationObject_);
    if (!entry) return {};
    const auto& period = entry->uzzpPeriod;
    if (period && period->dateAt && period->dateTo && *period->dateAt > *period->dateTo)
        return gosSection(validationObject_, info_, person_, szpgosId_);
    return framework::UtilsValidator::getCorrectValidationResultWithPerson(info_, person_);
}

framework::ValidationResults Efs_szpGos_1_4_Validator::validate() {
    return souzValue(validationObject_, info_, person_, szpgosId_, {SouzTypeEfs::VMP}, 4);
}

framework::ValidationResults Efs_szpGos_1_5_Validator::validate() {
    return souzValue(validationObject_, info_, person_, szpgosId_, {SouzTypeEfs::UOMP}, 3);
}

framework::ValidationResults Efs_szpGos_1_6_Validator::validate() {
    return souzValue(validationObject_, info_, person_, szpgosId_, {SouzTypeEfs::PS}, 2);
}

framework::ValidationResults Efs_szpGos_1_7_Validator::validate() {
    return souzValue(validationObject_, info_, person_, szpgosId_,
                     {SouzTypeEfs::FMP, SouzTypeEfs::RMB, SouzTypeEfs::RSMP, SouzTypeEfs::FAP}, 1);
}

}  // namespace mirt::rules::szpgos
