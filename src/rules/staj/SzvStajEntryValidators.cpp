/*
 * Checks one ЛьготныйСтаж entry, or a single piece of it such as a code, a share or a time, for
 * combinations that may not stand together. Each validate() first unpacks what it needs and
 * returns {} when the rule does not concern it; otherwise it ends in a pass or a finding. Most
 * findings go through sectionErrorIf and invalidate the record, while plainError reports without a
 * section. The code sets and text helpers at the top are shared, so editing one changes several
 * rules. Rule 1.22 alone splits its decision into numbered checks that read members filled by its
 * validate().
 */
#include "rules/staj/SzvStajEntryValidators.h"

#include <algorithm>
#include <initializer_list>

namespace mirt::rules::staj {

namespace {

using Entry = model::Efs1ExperienceInfo;
using model::AdditionalIsType;
using model::BasisTuType;
using model::GroundIsType;
using model::OutType;
using model::VlForDnpType;

template <class T>
bool in(const std::optional<T>& code, std::initializer_list<typename T::Value> set) {
    return code && std::find(set.begin(), set.end(), static_cast<typename T::Value>(*code)) != set.end();
}

template <class T>
bool is(const std::optional<T>& code, typename T::Value value) {
    return code && *code == value;
}

// Folds "no ИС block" and "ИС without a ground" into one absent value, so callers need no null
// test of their own.
std::optional<GroundIsType> groundOf(const Entry& entry) { return entry.is ? entry.is->groundIsType : std::nullopt; }

// substr cuts at the end of the text, so a text shorter than the prefix compares unequal instead
// of throwing. The match is by bytes and case-sensitive.
bool startsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

bool startsWithAny(std::string_view text, std::initializer_list<std::string_view> prefixes) {
    return std::any_of(prefixes.begin(), prefixes.end(), [&](std::string_view p) { return startsWith(text, p); });
}

bool equalsAny(std::string_view text, std::initializer_list<std::string_view> values) {
    return std::find(values.begin(), values.end(), text) != values.end();
}

// Literals compared with this result must be written in lower case, or they can never match. An
// absent position stays absent, so callers test for it before dereferencing.
std::optional<std::string> lowerPosition(const model::Out& out) {
    if (!out.listPosition) return std::nullopt;
    return lowerCase(*out.listPosition);
}

// Codes that rule 1.27 forbids beside a ТУ block.
const std::initializer_list<AdditionalIsType::Value> kPaidLeaveCodes = {
    AdditionalIsType::NEOPL,   AdditionalIsType::OBSCHEST,  AdditionalIsType::SDKROV,   AdditionalIsType::OTSTRAN,
    AdditionalIsType::PROSTOY, AdditionalIsType::UCHOTPUSK, AdditionalIsType::DLDETI,   AdditionalIsType::CHAES,
    AdditionalIsType::DOPVYH,  AdditionalIsType::DETIPRL,   AdditionalIsType::KVALIFOC, AdditionalIsType::DISPR};

// The twelve codes above plus DETI, for rule 1.28. DETI is kept out of the first list because such
// an entry may carry a ТУ, whose basis rule 1.39 then restricts. A code added to one list usually
// has to be weighed for the other.
const std::initializer_list<AdditionalIsType::Value> kPaidLeaveAndChildCodes = {
    AdditionalIsType::NEOPL,   AdditionalIsType::OBSCHEST,  AdditionalIsType::SDKROV,   AdditionalIsType::OTSTRAN,
    AdditionalIsType::PROSTOY, AdditionalIsType::UCHOTPUSK, AdditionalIsType::DLDETI,   AdditionalIsType::CHAES,
    AdditionalIsType::DOPVYH,  AdditionalIsType::DETIPRL,   AdditionalIsType::KVALIFOC, AdditionalIsType::DISPR,
    AdditionalIsType::DETI};

// The ТУ bases that rule 1.39 refuses beside DETI.
const std::initializer_list<BasisTuType::Value> kNorthAndCh3 = {
    BasisTuType::RKS,  BasisTuType::MKS,  BasisTuType::RKSR, BasisTuType::MKS_RKSR, BasisTuType::MKSR,
    BasisTuType::CH31, BasisTuType::CH33, BasisTuType::CH34, BasisTuType::CH35,     BasisTuType::CH36};

// The ten bases above plus SELO and OKU; here the list says what rule 1.40 allows, not what it
// refuses.
const std::initializer_list<BasisTuType::Value> kContractTu = {
    BasisTuType::RKS,  BasisTuType::MKS,  BasisTuType::RKSR, BasisTuType::MKS_RKSR,
    BasisTuType::MKSR, BasisTuType::CH31, BasisTuType::CH33, BasisTuType::CH34,
    BasisTuType::CH35, BasisTuType::CH36, BasisTuType::SELO, BasisTuType::OKU};

// Shared by 1.10 and 1.21, which work as a pair: 1.21 demands a time block for these codes and
// 1.10 refuses a time of zero.
const std::initializer_list<VlForDnpType::Value> kFlight = {VlForDnpType::SAMOLET, VlForDnpType::SPECAV,
                                                            VlForDnpType::ITSISP,  VlForDnpType::LETISP,
                                                            VlForDnpType::INSPEKT, VlForDnpType::ITSMAV};

// Used by 1.17 and by the fourth, eighth and tenth checks of 1.22.
const std::initializer_list<VlForDnpType::Value> kGdSm = {VlForDnpType::CODE_27_GD, VlForDnpType::CODE_27_SM,
                                                          VlForDnpType::CODE_27_SMHR, VlForDnpType::CODE_27_GDHR};

}  // namespace

framework::ValidationResults Efs_szvStaj_1_5_Validator::validate() {
    const auto* tu = valueAs<model::Tu>();
    if (!tu || !in(tu->basisTuType, {BasisTuType::RKS, BasisTuType::MKS, BasisTuType::RKSR, BasisTuType::MKSR,
                                     BasisTuType::MKS_RKSR, BasisTuType::OKU}))
        return {};
    // Tests that a coefficient is present, not its size; the upper bound belongs to rule 1.33.
    return sectionErrorIf(!tu->coefficient);
}

framework::ValidationResults Efs_szvStaj_1_6_Validator::validate() {
    // The object under test is the bare code. The entry around it comes separately in
    // experienceInfo_, and a missing entry makes the rule fail below.
    const auto* code = validationObject_.get<AdditionalIsType>();
    if (!code || *code != AdditionalIsType::DLOTPUSK) return {};
    const auto* e = experienceInfo_.get();
    const bool complete =
        e && e->vForDnp && e->vForDnp->vlForDnpType && e->out && e->out->listPosition && e->out->outType;
    // The finding carries no section, so the record itself is not named as invalid.
    return complete ? pass() : plainError();
}

framework::ValidationResults Efs_szvStaj_1_7_Validator::validate() {
    const auto* vl = valueAs<model::VlForDnp>();
    if (!vl || !in(vl->vlForDnpType, {VlForDnpType::CODE_27_SM, VlForDnpType::CODE_27_GD, VlForDnpType::CODE_27_SMHR,
                                      VlForDnpType::CODE_27_PD, VlForDnpType::CODE_27_PDRK}))
        return {};
    return sectionErrorIf(!vl->bidShare);
}

framework::ValidationResults Efs_szvStaj_1_8_Validator::validate() {
    const auto* e = valueAs<Entry>();
    if (!e || !in(e->additionalIsType, {AdditionalIsType::DETIPRL, AdditionalIsType::NEOPL, AdditionalIsType::OBSCHEST,
                                        AdditionalIsType::SDKROV, AdditionalIsType::OTSTRAN, AdditionalIsType::PROSTOY,
                                        AdditionalIsType::UCHOTPUSK, AdditionalIsType::DLDETI, AdditionalIsType::CHAES,
                                        AdditionalIsType::DOPVYH}))
        return {};
    // A ТУ that has a coefficient but no basis still passes here; rule 1.27 is the one that looks
    // at the block as a whole.
    return sectionErrorIf(e->tu && e->tu->basisTuType);
}

framework::ValidationResults Efs_szvStaj_1_10_Validator::validate() {
    if (!in(vlForDnpType_, kFlight)) return {};
    const auto* hours = valueAs<model::PeriodInHours>();
    // Fails on an explicit zero in both fields: 0 hours 0 minutes is refused and 0 hours 30
    // minutes passes. An absent field is not equal to 0, and an absent time block passes too.
    return sectionErrorIf(hours && hours->hours == 0 && hours->minutes == 0);
}

framework::ValidationResults Efs_szvStaj_1_11_Validator::validate() {
    if (!in(vlForDnpType_, {VlForDnpType::REAKTIVN, VlForDnpType::NORMSP})) return {};
    const auto* hours = valueAs<model::PeriodInHours>();
    // Whole hours, at least one: 1 hour with 0 or no minutes passes, 1 hour 30 minutes and 0 hours
    // fail. Unlike 1.10, a missing time block is a failure.
    const bool ok = hours && hours->hours && *hours->hours >= 1 && (!hours->minutes || *hours->minutes == 0);
    return sectionErrorIf(!ok);
}

framework::ValidationResults Efs_szvStaj_1_13_Validator::validate() {
    const auto* calendar = valueAs<model::PeriodCalendarUnder12>();
    if (!calendar) return {};
    // One non-zero field is enough, so 0 months and 5 days count; an absent field counts like a
    // zero.
    const bool nonZero =
        (calendar->allDays && *calendar->allDays != 0) || (calendar->allMonths && *calendar->allMonths != 0);
    const auto* e = experienceInfo_.get();
    const bool accompanied = e && (e->tu || e->out || is(groundOf(*e), GroundIsType::UIK104));
    // Both conditions must hold: a non-zero period with nothing beside it fails, and so does a
    // zero period beside a ТУ. A missing entry leaves accompanied false.
    return sectionErrorIf(!(nonZero && accompanied));
}

framework::ValidationResults Efs_szvStaj_1_14_Validator::validate() {
    if (!vlForDnp_ || !vlForDnp_->vlForDnpType) return {};
    // The list names what is allowed, so a newly introduced code fails here until it is added.
    return sectionErrorIf(!in(vlForDnp_->vlForDnpType,
                              {VlForDnpType::CODE_27_PD, VlForDnpType::CODE_27_PDRK, VlForDnpType::SAMOLET,
                               VlForDnpType::SPECAV, VlForDnpType::ITSISP, VlForDnpType::LETISP, VlForDnpType::INSPEKT,
                               VlForDnpType::ITSMAV, VlForDnpType::REAKTIVN, VlForDnpType::NORMSP}));
}

framework::ValidationResults Efs_szvStaj_1_15_Validator::validate() {
    if (!vlForDnp_ ||
        !in(vlForDnp_->vlForDnpType, {VlForDnpType::CODE_27_SM, VlForDnpType::CODE_27_SMHR, VlForDnpType::CODE_27_GD,
                                      VlForDnpType::CODE_27_GDHR, VlForDnpType::CODE_27_PD}))
        return {};
    const auto* share = validationObject_.get<values::Decimal>();
    if (!share) return {};
    // The bound is inclusive: a share of exactly 1 passes and 1.25 is reported.
    return *share > values::Decimal::of(1) ? plainError() : pass();
}

framework::ValidationResults Efs_szvStaj_1_16_Validator::validate() {
    // A missing ВЛ block or code is a finding here, whereas 1.15 returns {} for it.
    const bool ok = vlForDnp_ && in(vlForDnp_->vlForDnpType,
                                    {VlForDnpType::CODE_27_SM, VlForDnpType::CODE_27_SMHR, VlForDnpType::CODE_27_GD,
                                     VlForDnpType::CODE_27_GDHR, VlForDnpType::CODE_27_PD, VlForDnpType::CODE_27_PDRK});
    return ok ? pass() : plainError();
}

framework::ValidationResults Efs_szvStaj_1_17_Validator::validate() {
    if (!vlForDnp_ || !in(vlForDnp_->vlForDnpType, kGdSm)) return {};
    // Either output is refused, whatever amount it holds, since only the presence of the blocks is
    // tested.
    return sectionErrorIf(vlForDnp_->periodInHours || vlForDnp_->periodCalendarUnder12);
}

namespace {

// 1.18 and 1.19: the share of the rate, no calendar output and no minutes for one code.
bool rateShareOnly(const model::VlForDnp& vl) {
    // Absent minutes and zero minutes are equally acceptable, and hours are not restricted: 7
    // hours 0 minutes passes, 7 hours 15 minutes does not.
    const bool minutesOk = !vl.periodInHours || !vl.periodInHours->minutes || *vl.periodInHours->minutes == 0;
    return vl.bidShare && !vl.periodCalendarUnder12 && minutesOk;
}

}  // namespace

framework::ValidationResults Efs_szvStaj_1_18_Validator::validate() {
    const auto* code = validationObject_.get<VlForDnpType>();
    // The code is taken from the object under test and the details from vlForDnp_; the two are not
    // compared, so the caller has to pass a matching pair.
    if (!code || *code != VlForDnpType::CODE_27_PD || !vlForDnp_) return {};
    return sectionErrorIf(!rateShareOnly(*vlForDnp_));
}

framework::ValidationResults Efs_szvStaj_1_19_Validator::validate() {
    const auto* code = validationObject_.get<VlForDnpType>();
    if (!code || *code != VlForDnpType::CODE_27_PDRK || !vlForDnp_) return {};
    return sectionErrorIf(!rateShareOnly(*vlForDnp_));
}

framework::ValidationResults Efs_szvStaj_1_20_Validator::validate() {
    const auto* e = valueAs<Entry>();
    if (!e || !e->vForDnp ||
        !in(e->vForDnp->vlForDnpType,
            {VlForDnpType::CODE_27_11GR, VlForDnpType::CODE_27_11VP, VlForDnpType::CODE_27_SP, VlForDnpType::CODE_27_12,
             VlForDnpType::CODE_27_14, VlForDnpType::TVORCH15, VlForDnpType::TVORCH20, VlForDnpType::TVORCH25,
             VlForDnpType::TVORCH30, VlForDnpType::VYSSHPIL, VlForDnpType::NORMAPR, VlForDnpType::SPASAV,
             VlForDnpType::UCHLET, VlForDnpType::LETRAB}))
        return {};
    const auto& vl = *e->vForDnp;
    // These codes stand alone: a share, a time or a calendar output beside them is an error.
    return sectionErrorIf(vl.bidShare || vl.periodInHours || vl.periodCalendarUnder12);
}

framework::ValidationResults Efs_szvStaj_1_21_Validator::validate() {
    const auto* e = valueAs<Entry>();
    if (!e || !e->vForDnp || !in(e->vForDnp->vlForDnpType, kFlight)) return {};
    const auto& vl = *e->vForDnp;
    // The flight codes need the time block and accept nothing else beside it.
    return sectionErrorIf(!vl.periodInHours || vl.bidShare || vl.periodCalendarUnder12);
}

// ---- 1.22

bool Efs_szvStaj_1_22_Validator::firstCheck() const {
    // Whole-text equality, so a position with anything after "1010100а" does not match. The
    // position was lower-cased by validate(), which is why the literals in these checks are in
    // lower case.
    return listPosition_ && *listPosition_ == "1010100а" &&
           in(vlType_, {VlForDnpType::CODE_27_11VP, VlForDnpType::CODE_27_11GR});
}

// "1010100б" must match in full, while the other entries are prefixes: "1010600а-1" is accepted
// and "1010100б-1" is not.
bool Efs_szvStaj_1_22_Validator::secondCheck() const {
    return listPosition_ &&
           (*listPosition_ == "1010100б" ||
            startsWithAny(*listPosition_,
                          {"1010100г", "1010100д", "1010300а", "1010300б", "10104000", "1010600а", "1010600б"})) &&
           is(vlType_, VlForDnpType::CODE_27_11GR);
}

bool Efs_szvStaj_1_22_Validator::thirdCheck() const {
    return listPosition_ && *listPosition_ == "2010100а" && is(vlType_, VlForDnpType::CODE_27_11GR);
}

bool Efs_szvStaj_1_22_Validator::fourthCheck() const {
    return listPosition_ && *listPosition_ == "1010100е" && in(vlType_, kGdSm);
}

bool Efs_szvStaj_1_22_Validator::fifthCheck() const {
    return listPosition_ && startsWith(*listPosition_, "1200200а") && is(vlType_, VlForDnpType::CODE_27_12);
}

bool Efs_szvStaj_1_22_Validator::sixthCheck() const {
    return listPosition_ && startsWithAny(*listPosition_, {"22417010", "22417020", "23003010"}) &&
           is(vlType_, VlForDnpType::CODE_27_12);
}

// The position is not consulted, so this code passes with any ОУТ position or none.
bool Efs_szvStaj_1_22_Validator::seventhCheck() const { return is(vlType_, VlForDnpType::CODE_27_12); }

// A closed list of complete positions, not prefixes; a longer position starting with one of them
// is refused.
bool Efs_szvStaj_1_22_Validator::eighthCheck() const {
    return listPosition_ &&
           equalsAny(*listPosition_, {"2260000а", "2260000б", "2260000в", "2260000г", "2260000д", "2260000е",
                                      "2260000ж", "22600000-1754а", "22600000-1754б", "22600000-1754в",
                                      "22600000-1754г", "22600000-14467", "23200000-1754б"}) &&
           in(vlType_, kGdSm);
}

// The four codes of kGdSm plus CODE_27_PD and CODE_27_PDRK, again without regard to the position.
bool Efs_szvStaj_1_22_Validator::ninthCheck() const {
    return in(vlType_, {VlForDnpType::CODE_27_GD, VlForDnpType::CODE_27_SM, VlForDnpType::CODE_27_SMHR,
                        VlForDnpType::CODE_27_GDHR, VlForDnpType::CODE_27_PD, VlForDnpType::CODE_27_PDRK});
}

bool Efs_szvStaj_1_22_Validator::tenthCheck() const {
    return listPosition_ && startsWith(*listPosition_, "12300000") && in(vlType_, kGdSm);
}

bool Efs_szvStaj_1_22_Validator::eleventhCheck() const {
    return listPosition_ && *listPosition_ == "12003000-17541" && is(vlType_, VlForDnpType::CODE_27_14);
}

framework::ValidationResults Efs_szvStaj_1_22_Validator::validate() {
    const auto* e = valueAs<Entry>();
    if (!e || !e->out || !e->vForDnp) return {};
    const auto& vl = *e->vForDnp;
    // A ВЛ block with none of its four fields filled is treated like a missing one.
    if (!vl.vlForDnpType && !vl.bidShare && !vl.periodInHours && !vl.periodCalendarUnder12) return {};
    // Both members must be set before the checks run, because the checks take no arguments and
    // would otherwise see the values of an earlier call.
    listPosition_ = lowerPosition(*e->out);
    vlType_ = vl.vlForDnpType;
    // the checks of the ОУТ Код; any other code allows no ВЛ
    const auto code = e->out->outType;
    // Stays false for an absent or unlisted ОУТ type. It also ends false when ВЛ has a share or
    // output but no code, since each check demands a code.
    bool ok = false;
    // One matching check is enough. For example, type CODE_27_2 with position "22417010-1" and
    // code CODE_27_12 misses the third check, meets the sixth and passes.
    if (is(code, OutType::CODE_27_1))
        ok = firstCheck() || secondCheck() || fourthCheck() || fifthCheck() || tenthCheck() || eleventhCheck();
    else if (is(code, OutType::CODE_27_2))
        ok = thirdCheck() || sixthCheck() || eighthCheck();
    else if (is(code, OutType::CODE_27_9))
        ok = seventhCheck();
    else if (is(code, OutType::CODE_27_OS))
        ok = ninthCheck();
    return sectionErrorIf(!ok);
}

// ---- ОУТ list positions

framework::ValidationResults Efs_szvStaj_1_23_Validator::validate() {
    const auto* e = valueAs<Entry>();
    if (!e || !is(groundOf(*e), GroundIsType::SEZON)) return {};
    // Without an ОУТ there is no position to judge, so the entry passes unless a ВЛ block is
    // present.
    if (!e->out) return sectionErrorIf(e->vForDnp != nullptr);
    const auto p = lowerPosition(*e->out);
    const auto& code = e->out->outType;
    // Position 12100000-11465 is cut out of its own prefix because rule 1.24 ties it to the ground
    // VODOLAZ, which a SEZON entry cannot have. "12100000-1" would pass.
    const bool a = is(code, OutType::CODE_27_1) && p &&
                   (startsWith(*p, "1200200а") || (startsWith(*p, "12100000") && *p != "12100000-11465"));
    const bool b = is(code, OutType::CODE_27_2) && p && startsWithAny(*p, {"230", "2200", "224", "232"});
    // For these types the position is not looked at and may be absent; for the two types above an
    // absent position fails.
    const bool c =
        in(code, {OutType::CODE_27_9, OutType::CODE_27_6, OutType::CODE_27_7, OutType::CODE_27_OS, OutType::CODE_27_8});
    return sectionErrorIf(!(a || b || c));
}

framework::ValidationResults Efs_szvStaj_1_24_Validator::validate() {
    const auto* e = valueAs<Entry>();
    if (!e || !e->out || !is(e->out->outType, OutType::CODE_27_1) || e->out->listPosition != "12100000-11465")
        return {};
    // An entry without ИС, or with an ИС that has no ground, fails as well.
    return sectionErrorIf(!is(groundOf(*e), GroundIsType::VODOLAZ));
}

framework::ValidationResults Efs_szvStaj_1_25_Validator::validate() {
    const auto* e = valueAs<Entry>();
    if (!e || !e->out) return {};
    const auto* is = e->is.get();
    // The local pointer named is hides the helper is(), hence the direct comparisons. An absent
    // type, position or ground differs from the constant and leaves the rule.
    if (!is || e->out->outType != OutType::CODE_27_1 || e->out->listPosition != "12100000-11465" ||
        is->groundIsType != GroundIsType::VODOLAZ || is->periodInHours)
        return {};
    // Reached only when the hours are missing; one of these six codes excuses that, and having no
    // additional code does not.
    return sectionErrorIf(
        !in(e->additionalIsType, {AdditionalIsType::DEKRET, AdditionalIsType::DLOTPUSK, AdditionalIsType::VRNETRUD,
                                  AdditionalIsType::VAHTA, AdditionalIsType::MESYAC, AdditionalIsType::MEDNETRUD}));
}

framework::ValidationResults Efs_szvStaj_1_26_Validator::validate() {
    const auto* e = valueAs<Entry>();
    if (!e || !e->out || e->out->listPosition != "12003000-17541") return {};
    // Ties the position to both codes at once. The eleventh check of 1.22 accepts the same triple,
    // so the two have to change together.
    return sectionErrorIf(!(e->vForDnp && is(e->vForDnp->vlForDnpType, VlForDnpType::CODE_27_14) &&
                            is(e->out->outType, OutType::CODE_27_1)));
}

framework::ValidationResults Efs_szvStaj_1_30_Validator::validate() {
    const auto* e = valueAs<Entry>();
    // An absent position is skipped here, whereas 1.31 reports it.
    if (!e || !e->out || !e->out->listPosition || !is(e->out->outType, OutType::CODE_27_1)) return {};
    return sectionErrorIf(!startsWith(*e->out->listPosition, "1"));
}

framework::ValidationResults Efs_szvStaj_1_31_Validator::validate() {
    const auto* e = valueAs<Entry>();
    if (!e || !e->out || !is(e->out->outType, OutType::CODE_27_2)) return {};
    const auto p = lowerPosition(*e->out);
    // Most accepted positions begin with 2; the three others begin with 1 and also satisfy the
    // first-digit test of 1.30, so they can stand under either type. Lower-casing matters for
    // their final letters.
    return sectionErrorIf(!p || !startsWithAny(*p, {"2", "1010300б", "1010100г", "1010100д"}));
}

// ---- ДопСведенияИС and the ТУ coefficient

framework::ValidationResults Efs_szvStaj_1_27_Validator::validate() {
    const auto* e = valueAs<Entry>();
    if (!e || !in(e->additionalIsType, kPaidLeaveCodes)) return {};
    // The mere presence of the block fails, even without a basis or coefficient, which makes this
    // stricter than 1.8.
    return sectionErrorIf(e->tu != nullptr);
}

framework::ValidationResults Efs_szvStaj_1_28_Validator::validate() {
    const auto* e = valueAs<Entry>();
    if (!e || !in(e->additionalIsType, kPaidLeaveAndChildCodes)) return {};
    // Together with 1.27 this leaves the twelve shared codes without ТУ, ИС, ОУТ and ВЛ; DETI may
    // keep its ТУ.
    return sectionErrorIf(e->out || e->vForDnp || e->is);
}

framework::ValidationResults Efs_szvStaj_1_29_Validator::validate() {
    const auto* e = valueAs<Entry>();
    if (!e) return {};
    const auto ground = groundOf(*e);
    // Without a ground there is nothing to conflict with the code, so the rule does not apply.
    if (!ground || !in(e->additionalIsType, {AdditionalIsType::KVALIFOC, AdditionalIsType::KVALIFOB})) return {};
    return sectionErrorIf(*ground == GroundIsType::SEZON);
}

framework::ValidationResults Efs_szvStaj_1_33_Validator::validate() {
    const auto* e = valueAs<Entry>();
    if (!e || !e->tu || !e->tu->coefficient) return {};
    // The bound is inclusive: a coefficient of 2 passes and 2.1 fails. A missing coefficient is
    // left to rule 1.5.
    return sectionErrorIf(*e->tu->coefficient > values::Decimal::of(2));
}

// ---- line content

framework::ValidationResults Efs_szvStaj_1_39_Validator::validate() {
    const auto* e = valueAs<Entry>();
    if (!e || !is(e->additionalIsType, AdditionalIsType::DETI) || !e->tu || !e->tu->basisTuType) return {};
    // A basis outside the set, such as SELO or OKU, passes.
    return sectionErrorIf(in(e->tu->basisTuType, kNorthAndCh3));
}

framework::ValidationResults Efs_szvStaj_1_40_Validator::validate() {
    const auto* e = valueAs<Entry>();
    if (!e ||
        !in(e->additionalIsType, {AdditionalIsType::DOGOVOR, AdditionalIsType::NEOPLDOG, AdditionalIsType::NEOPLAVT}))
        return {};
    if (e->is || e->out || e->vForDnp) return plainError();
    // The ТУ block is optional, and so is its basis; only a basis that is present and not in the
    // list is reported.
    const bool ok = !e->tu || !e->tu->basisTuType || in(e->tu->basisTuType, kContractTu);
    return ok ? pass() : plainError();
}

framework::ValidationResults Efs_szvStaj_1_41_Validator::validate() {
    const auto* e = valueAs<Entry>();
    if (!e || !is(e->additionalIsType, AdditionalIsType::VOENSL)) return {};
    // Refuses the four blocks by presence alone; other parts of the entry are not examined.
    return sectionErrorIf(e->is || e->out || e->vForDnp || e->tu);
}

framework::ValidationResults Efs_szvStaj_1_47_Validator::validate() {
    const auto* sout = valueAs<model::Sout>();
    if (!sout) return {};
    // Number and code come as a pair: both present or both absent passes, one without the other
    // fails.
    return sectionErrorIf(sout->number.has_value() != sout->code.has_value());
}

}  // namespace mirt::rules::staj
