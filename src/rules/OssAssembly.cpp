// The rules of the contributions section but those of its taxable base.

#include "model/OssMetaImpl.h"
#include "rules/AssemblySupport.h"
#include "rules/generic/CompareValidators.h"
#include "rules/oss/Efs_oss_1_104_Validator.h"
#include "rules/oss/Efs_oss_1_105_Validator.h"
#include "rules/oss/Efs_oss_1_106_Validator.h"
#include "rules/oss/Efs_oss_1_107_Validator.h"
#include "rules/oss/Efs_oss_1_108_Validator.h"
#include "rules/oss/Efs_oss_1_114_Validator.h"
#include "rules/oss/Efs_oss_1_115_Validator.h"
#include "rules/oss/Efs_oss_1_117_Validator.h"
#include "rules/oss/Efs_oss_1_119_Validator.h"
#include "rules/oss/Efs_oss_1_120_Validator.h"
#include "rules/oss/Efs_oss_1_121_Validator.h"
#include "rules/oss/Efs_oss_1_122_Validator.h"
#include "rules/oss/Efs_oss_1_123_Validator.h"
#include "rules/oss/Efs_oss_1_124_Validator.h"
#include "rules/oss/Efs_oss_1_125_Validator.h"
#include "rules/oss/Efs_oss_1_12_Validator.h"
#include "rules/oss/Efs_oss_1_13_Validator.h"
#include "rules/oss/Efs_oss_1_14_Validator.h"
#include "rules/oss/Efs_oss_1_34_Validator.h"
#include "rules/oss/Efs_oss_1_3_Validator.h"
#include "rules/oss/Efs_oss_1_4_Validator.h"
#include "rules/oss/Efs_oss_1_5_Validator.h"
#include "rules/oss/Efs_oss_1_60_Validator.h"
#include "rules/oss/Efs_oss_1_6_Validator.h"
#include "rules/oss/Efs_oss_Absent_IschStraxVznos_OblBaseType_Validator.h"
#include "rules/oss/Efs_oss_Absent_OblBase_Validators.h"
#include "rules/oss/Efs_oss_Amounts_In_Month_Validator.h"
#include "rules/oss/Efs_oss_BazaIsch_OblBaza_Month_Validator.h"
#include "rules/oss/Efs_oss_Difference_Amounts_Validator.h"
#include "rules/oss/Efs_oss_IschStraxVznos_Equal_ZapisList_Validator.h"
#include "rules/oss/Efs_oss_OblBase_Tariff_Validator.h"
#include "rules/oss/Efs_oss_OblBase_Type_Validator.h"
#include "rules/oss/Efs_oss_Payment_Month_Validators.h"
#include "rules/oss/Efs_oss_SummaInv_Equal_BazaIsch_Months_Validator.h"
#include "rules/request/RegisterRequestValidators.h"

namespace mirt::rules {

using namespace generic;
using namespace oss;
using namespace oss::oblbase;
using namespace request;

namespace {

using A = model::AmountForPeriods;

// The element of a present value must be found; that of an absent one may be missing
// from a report read against its schema, and then the rule's errors carry no place.
template <class Meta>
framework::ValidationObject object(std::any value, Meta&& meta) {
    // The lookup is outside the try, so a missing element for a present value is not swallowed
    // here and the exception reaches the caller.
    if (value.has_value()) return framework::ValidationObject{std::move(value), meta(), false};
    // Only the missing-element exception is handled; any other failure of the lookup still
    // propagates.
    try {
        return framework::ValidationObject{std::any{}, meta(), false};
    } catch (const model::MetadataNotFoundException&) {
        // The rule is added all the same, with an empty value and null metadata, because some
        // rules must also judge an absent value.
        return framework::ValidationObject{std::any{}, nullptr, false};
    }
}

// Makes the object of one column. A null holder counts as an absent value, so its lookup goes
// through the tolerant branch of object().
template <class Meta>
framework::ValidationObject columnObject(const Ref<A>& holder, std::optional<Decimal> A::*member, Meta&& meta) {
    return object(holder ? framework::anyOf((*holder).*member) : std::any{}, meta);
}

// The plain value of a column, for use as the second operand of a rule. A missing block and a
// missing column both give an empty optional, so the rule cannot tell them apart.
std::optional<Decimal> column(const Ref<A>& holder, std::optional<Decimal> A::*member) {
    return holder ? (*holder).*member : std::nullopt;
}

// Stands in for absent head counts so that the reference headCount_ has something to bind to. It
// lives at namespace scope, so the reference cannot outlive it.
const model::HeadCount kNoCounts{};

// The steps of the section in the 2024 and 2026 formats, whose schema gives every section a period,
// head counts and the "РПО" block; each step adds its rules to the report's list.
class OssWalk {
public:
    // Dereferences the report and its contributions section at once, so both must exist. rssv may
    // be null for the construction itself, but amountBlocks() and tariffs() dereference it, which
    // is why addOssValidators() builds the walk only inside its check of rssv.
    OssWalk(framework::Efs1Document& document, EfsOssValidationFactory& f, const model::OssEfsMetaImpl& section,
            const model::RssvMetaImpl& rssvView)
        : document_(document),
          f_(f),
          efs1_(*document.efs1()),
          oss_(*efs1_.oss),
          rssv_(oss_.rssv),
          records_(oss_.ischStraxVznos),
          section_(section),
          rssvView_(rssvView),
          code_(oss_.periodOss ? oss_.periodOss->code : std::nullopt),
          headCount_(oss_.headCount ? *oss_.headCount : kNoCounts),
          valuations_(oss_.rpo && oss_.rpo->result ? oss_.rpo->result->valuations : nullptr),
          classes_(valuations_ ? valuations_->classes : nullptr) {}

    // Needs no rssv of its own: it passes the Ref on to the rules without dereferencing it.
    void periodAndHeadCounts() const;
    void records() const;
    // "СуммаВыплат", "БазаИсчисл", "ИсчислСтрахВзн", "СуммаИнв" and "СуммаНеПодлОбл", column by column
    // (the schema makes the first three mandatory)
    void amountBlocks() const {
        // The order of these calls is the order in which the blocks' rules are appended. Each step
        // returns at once if its block is absent, so the later ones still run.
        payments();
        base();
        contributions();
        disabled();
        nonRefundable();
    }
    // Each tariff is checked on its own, so an absent one only drops its own rules.
    void tariffs() const;
    // medical examinations and the workplace assessment
    void examinations() const;

private:
    // Can be const although the document changes, because the class holds the document by
    // reference; this lets the steps be const too.
    void add(framework::ValidatorPtr rule) const { append(document_, std::move(rule)); }
    // Common to all five amount blocks: the rules are attached to the block's total, and 106 and
    // 107 also receive the block itself to read its other columns.
    void periodRules(const Ref<A>& holder, const framework::ValidationObject& total) const {
        add(f_.rule<Efs_oss_1_104_Validator, Oss::VS_EFS_OSS_1_104>(total, code_));
        add(f_.rule<Efs_oss_1_106_Validator, Oss::VS_EFS_OSS_1_106>(total, code_, holder));
        add(f_.rule<Efs_oss_1_107_Validator, Oss::VS_EFS_OSS_1_107>(total, code_, holder));
    }
    void payments() const;
    void base() const;
    void contributions() const;
    void disabled() const;
    void nonRefundable() const;
    // The metadata comes as a callable, so the element is looked up only after the tariff is known
    // to be present.
    template <class Meta>
    void tariffRules(const std::optional<Decimal>& tariff, Meta&& meta) const;

    // Members are initialised in the order declared here, and several are derived from earlier
    // ones: efs1_ from document_, oss_ from efs1_, rssv_ and records_ from oss_, classes_ from
    // valuations_. Moving one above its source would read an uninitialised member.
    framework::Efs1Document& document_;
    EfsOssValidationFactory& f_;
    const model::Efs1& efs1_;
    const model::OssEfs& oss_;
    const Ref<model::Rssv>& rssv_;
    const Ref<model::IschStraxVznos>& records_;
    // The metadata views are held by reference, so they must outlive the walk; in
    // addOssValidators() all of them live in the same or an outer scope.
    const model::OssEfsMetaImpl& section_;
    const model::RssvMetaImpl& rssvView_;
    // A copy, not a reference: the conditional that fills it yields a temporary, and a reference
    // member would be left dangling.
    const std::optional<std::string> code_;
    // Can be a reference because both branches of its conditional are existing objects, the
    // report's head counts or kNoCounts.
    const model::HeadCount& headCount_;
    // Held by value for the same reason as code_: with nullptr as the other branch, the
    // conditional yields a temporary Ref. Null if the "РПО" block, its result or the valuations
    // are absent.
    const Ref<model::Valuations> valuations_;
    // Null whenever valuations_ is null; rules 123 and 124 receive it as it is.
    const Ref<model::ClassesValuations> classes_;
};

// Adds the rules on the period, then those on the head counts; either part may be absent without
// affecting the other.
void OssWalk::periodAndHeadCounts() const {
    if (const auto& period = oss_.periodOss) {
        const auto periodView = section_.periosOss();
        add(f_.rule<Efs_oss_1_120_Validator, Oss::VS_EFS_OSS_1_120>(
            framework::ValidationObject{std::any(period), share(periodView), false}));
        // The period exists here but its year may not; object() then lets rule 119 be added even
        // if the year has no element.
        add(f_.rule<Efs_oss_1_119_Validator, Oss::VS_EFS_OSS_1_119>(
            object(framework::anyOf(period->year), [&] { return periodView.year(); })));
    }
    // Without head counts rules 4, 5, 6, 8 and 123 are not added. The default counts in headCount_
    // serve only as operands for rules of other steps.
    if (!oss_.headCount) return;
    const auto headView = section_.headCount();
    const auto insured =
        object(framework::anyOf(headCount_.rabPoObSocStrax), [&] { return headView.rabPoObSocStrax(); });
    // Added even if the number of insured is absent, unlike the rules on rabInv and rabOpas below,
    // which need their value to be present.
    add(f_.rule<Efs_oss_1_4_Validator, Oss::VS_EFS_OSS_1_4>(insured, rssv_));
    if (headCount_.rabInv) {
        const auto disabled = object(framework::anyOf(headCount_.rabInv), [&] { return headView.rabInv(); });
        add(f_.rule<Efs_oss_1_5_Validator, Oss::VS_EFS_OSS_1_5>(disabled, rssv_));
        // Rule 6 gets the number of insured as its second operand, which may be empty.
        add(f_.rule<Efs_oss_1_6_Validator, Oss::VS_EFS_OSS_1_6>(disabled, headCount_.rabPoObSocStrax));
    }
    if (headCount_.rabOpas) {
        const auto harmful = object(framework::anyOf(headCount_.rabOpas), [&] { return headView.rabOpas(); });
        // The validator class named after rule 6 is reused with the code of rule 8: it takes the
        // same operands, with rabOpas in place of rabInv. The code, not the class name, tells
        // which rule is added.
        add(f_.rule<Efs_oss_1_6_Validator, Oss::VS_EFS_OSS_1_8>(harmful, headCount_.rabPoObSocStrax));
        add(f_.rule<Efs_oss_1_123_Validator, Oss::VS_EFS_OSS_1_123>(harmful, classes_));
    }
}

// the contribution records
void OssWalk::records() const {
    // Either the block or its list may be absent; in both cases there is nothing to walk.
    if (!records_ || !records_->zapisOssList) return;
    std::int32_t p = 0;
    for (const auto& zapis : *records_->zapisOssList) {
        // Incremented before the null check, so that a skipped entry still takes up its place:
        // with a null in place 1, the next record is looked up as zapisOss(2).
        ++p;
        if (!zapis) continue;
        const auto recordView = section_.ischStraxVznos().zapisOss(p);
        // Adds rule 108 for one payment of the record. The view comes as a callable and is called
        // only if viplInv is present, so a missing payment element causes no lookup. viplRab is
        // passed on even if it is empty.
        auto paid = [&](const Ref<model::Viplata>& viplata, auto&& view) {
            if (viplata && viplata->viplInv)
                add(f_.rule<Efs_oss_1_108_Validator, Oss::VS_EFS_OSS_1_108>(
                    object(framework::anyOf(viplata->viplInv), [&] { return view().viplInv(); }), viplata->viplRab));
        };
        // The same check is made separately for the start of the period and for each of the three
        // months, so one record can give up to four instances of rule 108.
        paid(zapis->snachala, [&] { return recordView.snachala(); });
        paid(zapis->firstMonth, [&] { return recordView.firstMonth(); });
        paid(zapis->secondMonth, [&] { return recordView.secondMonth(); });
        paid(zapis->thirdMonth, [&] { return recordView.thirdMonth(); });
        const auto& org = zapis->organization;
        // Comes after the payments on purpose of order: a record without an organization still
        // gets its rules 108 and loses only 125 and 126.
        if (!org) continue;
        const auto& forWhom = efs1_.employerForWhom;
        if (org->regNumber) {
            // Both registration numbers go to the rule, each empty if its employer or number is
            // absent.
            const auto regNum = efs1_.employer ? efs1_.employer->regNum : std::nullopt;
            const auto regNumForWhom = forWhom ? forWhom->regNum : std::nullopt;
            add(f_.rule<Efs_oss_1_125_Validator, Oss::VS_EFS_OSS_1_125>(
                object(framework::anyOf(org->regNumber), [&] { return recordView.organization().regNumber(); }), regNum,
                regNumForWhom));
        }
        if (org->inn) {
            // Each level is checked before it is read, so a missing insurer, a missing tax number
            // group and a missing number all give an empty optional.
            auto innOf = [](const Ref<model::InsurerEfs>& insurer) -> std::optional<std::string> {
                return insurer && insurer->taxNumberGroup ? insurer->taxNumberGroup->inn : std::nullopt;
            };
            // Rule 126 reuses the validator of rule 125 with tax numbers instead of registration
            // numbers, in the same order of operands: the value, the employer, the employer for
            // whom.
            add(f_.rule<Efs_oss_1_125_Validator, Oss::VS_EFS_OSS_1_126>(
                object(framework::anyOf(org->inn), [&] { return recordView.organization().inn(); }),
                innOf(efs1_.employer), innOf(forWhom)));
        }
    }
}

// Goes column by column, building one object for each and sharing it among the rules of that
// column. Once the block is present its rules are added even for an empty column, since
// columnObject() accepts an absent value.
void OssWalk::payments() const {
    const auto& paid = rssv_->paymentAmountOther;
    if (!paid) return;
    const auto view = rssvView_.paymentAmountOther();
    const auto total = columnObject(paid, &A::totalFromBegin, [&] { return view.totalFromBegin(); });
    // The second operand is a default Decimal, so the total is compared with a constant and not
    // with another field of the report.
    add(f_.rule<CompareTwoValuesValidator, Oss::VS_EFS_OSS_1_9>(total, std::any(Decimal{})));
    // Rules 10 and 11 take the same class and the same operands; only the code differs, so both
    // lines are needed.
    add(f_.rule<Efs_oss_Amounts_In_Month_Validator, Oss::VS_EFS_OSS_1_10>(total, code_, paid));
    add(f_.rule<Efs_oss_Amounts_In_Month_Validator, Oss::VS_EFS_OSS_1_11>(total, code_, paid));
    add(f_.rule<Efs_oss_1_12_Validator, Oss::VS_EFS_OSS_1_12>(total, rssv_));
    periodRules(paid, total);
    // The value is read from toBeginning while its element comes from toEnding. The five amount
    // blocks all use this pair, so a change to one must be carried through the others.
    const auto atEnd = columnObject(paid, &A::toBeginning, [&] { return view.toEnding(); });
    add(f_.rule<Efs_oss_1_13_Validator, Oss::VS_EFS_OSS_1_13>(atEnd, oss_.periodOss));
    add(f_.rule<Efs_oss_1_14_Validator, Oss::VS_EFS_OSS_1_14>(atEnd, code_, rssv_));
    add(f_.rule<Efs_oss_1_105_Validator, Oss::VS_EFS_OSS_1_105>(atEnd, code_));
    const auto first = columnObject(paid, &A::firstMonth, [&] { return view.firstMonth(); });
    // The rules 15, 16 and 17 take a bare pointer, which carries no ownership, where rules 12 and
    // 14 take the Ref.
    add(f_.rule<Efs_oss_Payment_Month_Validator, Oss::VS_EFS_OSS_1_15>(first, rssv_.get()));
    // From here each month gets one payment rule and one rule on the records: first month 15 and
    // 52, second 16 and 53, third 17 and 54.
    add(f_.rule<Efs_oss_IschStraxVznos_Equal_ZapisList_Validator, Oss::VS_EFS_OSS_1_52>(first, records_));
    const auto second = columnObject(paid, &A::secondMonth, [&] { return view.secondMonth(); });
    add(f_.rule<Efs_oss_Payment_Month_Validator, Oss::VS_EFS_OSS_1_16>(second, rssv_.get()));
    add(f_.rule<Efs_oss_IschStraxVznos_Equal_ZapisList_Validator, Oss::VS_EFS_OSS_1_53>(second, records_));
    const auto third = columnObject(paid, &A::thirdMonth, [&] { return view.thirdMonth(); });
    add(f_.rule<Efs_oss_Payment_Month_Validator, Oss::VS_EFS_OSS_1_17>(third, rssv_.get()));
    add(f_.rule<Efs_oss_IschStraxVznos_Equal_ZapisList_Validator, Oss::VS_EFS_OSS_1_54>(third, records_));
}

// Follows the same column order as payments(), but each column is also set against the taxable
// base and, except for the end column, the contribution records.
void OssWalk::base() const {
    const auto& base = rssv_->baseCalculus;
    if (!base) return;
    // May be null: rules 29 to 33 are added whenever baseCalculus is present, whether or not there
    // is a taxable base.
    const auto& oblBase = rssv_->oblBase;
    // The columns of this block lie one element deeper than those in payments(), inside a nested
    // paymentAmountOther, so the view takes an extra step.
    const auto view = rssvView_.baseCalculus().paymentAmountOther();
    const auto total = columnObject(base, &A::totalFromBegin, [&] { return view.totalFromBegin(); });
    add(f_.rule<CompareTwoValuesValidator, Oss::VS_EFS_OSS_1_21>(total, std::any(Decimal{})));
    add(f_.rule<Efs_oss_Amounts_In_Month_Validator, Oss::VS_EFS_OSS_1_22>(total, code_, base));
    add(f_.rule<Efs_oss_Amounts_In_Month_Validator, Oss::VS_EFS_OSS_1_23>(total, code_, base));
    // The codes run in step with the columns: 24 to 28 here and 29 to 33 for the taxable base
    // stand for total, end, first, second and third month. The second month, for example, gets 27
    // and 32.
    add(f_.rule<Efs_oss_Difference_Amounts_Validator, Oss::VS_EFS_OSS_1_24>(total, rssv_));
    add(f_.rule<Efs_oss_BazaIsch_OblBaza_Month_Validator, Oss::VS_EFS_OSS_1_29>(total, oblBase));
    // The rules on the records skip the end column, so their codes are 37 for the total and 38 to
    // 40 for the months.
    add(f_.rule<Efs_oss_IschStraxVznos_Equal_ZapisList_Validator, Oss::VS_EFS_OSS_1_37>(total, records_));
    periodRules(base, total);
    const auto atEnd = columnObject(base, &A::toBeginning, [&] { return view.toEnding(); });
    add(f_.rule<Efs_oss_Difference_Amounts_Validator, Oss::VS_EFS_OSS_1_25>(atEnd, rssv_));
    add(f_.rule<Efs_oss_BazaIsch_OblBaza_Month_Validator, Oss::VS_EFS_OSS_1_30>(atEnd, oblBase));
    add(f_.rule<Efs_oss_1_105_Validator, Oss::VS_EFS_OSS_1_105>(atEnd, code_));
    const auto first = columnObject(base, &A::firstMonth, [&] { return view.firstMonth(); });
    add(f_.rule<Efs_oss_Difference_Amounts_Validator, Oss::VS_EFS_OSS_1_26>(first, rssv_));
    add(f_.rule<Efs_oss_BazaIsch_OblBaza_Month_Validator, Oss::VS_EFS_OSS_1_31>(first, oblBase));
    add(f_.rule<Efs_oss_IschStraxVznos_Equal_ZapisList_Validator, Oss::VS_EFS_OSS_1_38>(first, records_));
    const auto second = columnObject(base, &A::secondMonth, [&] { return view.secondMonth(); });
    add(f_.rule<Efs_oss_Difference_Amounts_Validator, Oss::VS_EFS_OSS_1_27>(second, rssv_));
    add(f_.rule<Efs_oss_BazaIsch_OblBaza_Month_Validator, Oss::VS_EFS_OSS_1_32>(second, oblBase));
    add(f_.rule<Efs_oss_IschStraxVznos_Equal_ZapisList_Validator, Oss::VS_EFS_OSS_1_39>(second, records_));
    const auto third = columnObject(base, &A::thirdMonth, [&] { return view.thirdMonth(); });
    add(f_.rule<Efs_oss_Difference_Amounts_Validator, Oss::VS_EFS_OSS_1_28>(third, rssv_));
    add(f_.rule<Efs_oss_BazaIsch_OblBaza_Month_Validator, Oss::VS_EFS_OSS_1_33>(third, oblBase));
    add(f_.rule<Efs_oss_IschStraxVznos_Equal_ZapisList_Validator, Oss::VS_EFS_OSS_1_40>(third, records_));
}

// Attaches three families of rules to each column: 65 to 69, 70 to 74 and 75 to 79, in the order
// total, end, first, second and third month. The second month, for example, gets 68, 73 and 78.
void OssWalk::contributions() const {
    const auto& calc = rssv_->ischilStraxVzn;
    if (!calc) return;
    const auto view = rssvView_.ischilStraxVzn().paymentAmountOther();
    const auto total = columnObject(calc, &A::totalFromBegin, [&] { return view.totalFromBegin(); });
    add(f_.rule<Efs_oss_Amounts_In_Month_Validator, Oss::VS_EFS_OSS_1_61>(total, code_, calc));
    add(f_.rule<Efs_oss_Amounts_In_Month_Validator, Oss::VS_EFS_OSS_1_62>(total, code_, calc));
    // The two Lgota validators form a pair, and both are added for every column; nothing is
    // decided here about which of them applies.
    add(f_.rule<Efs_oss_Absent_OblBase_Lgota_False_Validator, Oss::VS_EFS_OSS_1_65>(total, rssv_, records_));
    add(f_.rule<Efs_oss_Absent_OblBase_Lgota_True_Validator, Oss::VS_EFS_OSS_1_70>(total, rssv_, records_));
    // Takes the records before rssv, the reverse of the two validators above, so the arguments
    // must not be copied from one line to the other.
    add(f_.rule<Efs_oss_Absent_IschStraxVznos_OblBaseType_Validator, Oss::VS_EFS_OSS_1_75>(total, records_, rssv_));
    periodRules(calc, total);
    const auto atEnd = columnObject(calc, &A::toBeginning, [&] { return view.toEnding(); });
    add(f_.rule<Efs_oss_Absent_OblBase_Lgota_False_Validator, Oss::VS_EFS_OSS_1_66>(atEnd, rssv_, records_));
    add(f_.rule<Efs_oss_Absent_OblBase_Lgota_True_Validator, Oss::VS_EFS_OSS_1_71>(atEnd, rssv_, records_));
    add(f_.rule<Efs_oss_Absent_IschStraxVznos_OblBaseType_Validator, Oss::VS_EFS_OSS_1_76>(atEnd, records_, rssv_));
    add(f_.rule<Efs_oss_1_105_Validator, Oss::VS_EFS_OSS_1_105>(atEnd, code_));
    const auto first = columnObject(calc, &A::firstMonth, [&] { return view.firstMonth(); });
    add(f_.rule<Efs_oss_Absent_OblBase_Lgota_False_Validator, Oss::VS_EFS_OSS_1_67>(first, rssv_, records_));
    add(f_.rule<Efs_oss_Absent_OblBase_Lgota_True_Validator, Oss::VS_EFS_OSS_1_72>(first, rssv_, records_));
    add(f_.rule<Efs_oss_Absent_IschStraxVznos_OblBaseType_Validator, Oss::VS_EFS_OSS_1_77>(first, records_, rssv_));
    const auto second = columnObject(calc, &A::secondMonth, [&] { return view.secondMonth(); });
    add(f_.rule<Efs_oss_Absent_OblBase_Lgota_False_Validator, Oss::VS_EFS_OSS_1_68>(second, rssv_, records_));
    add(f_.rule<Efs_oss_Absent_OblBase_Lgota_True_Validator, Oss::VS_EFS_OSS_1_73>(second, rssv_, records_));
    add(f_.rule<Efs_oss_Absent_IschStraxVznos_OblBaseType_Validator, Oss::VS_EFS_OSS_1_78>(second, records_, rssv_));
    const auto third = columnObject(calc, &A::thirdMonth, [&] { return view.thirdMonth(); });
    add(f_.rule<Efs_oss_Absent_OblBase_Lgota_False_Validator, Oss::VS_EFS_OSS_1_69>(third, rssv_, records_));
    add(f_.rule<Efs_oss_Absent_OblBase_Lgota_True_Validator, Oss::VS_EFS_OSS_1_74>(third, rssv_, records_));
    add(f_.rule<Efs_oss_Absent_IschStraxVznos_OblBaseType_Validator, Oss::VS_EFS_OSS_1_79>(third, records_, rssv_));
}

// Sets each column against the same column of baseCalculus and against the taxable base; the total
// also meets the head count and the records.
void OssWalk::disabled() const {
    const auto& disabled = rssv_->amountDisable;
    if (!disabled) return;
    // Either of these two may be null. column() then gives an empty second operand, and the rules
    // are added all the same.
    const auto& base = rssv_->baseCalculus;
    const auto& oblBase = rssv_->oblBase;
    const auto view = rssvView_.paymentAmountInvalid().paymentAmountOther();
    const auto total = columnObject(disabled, &A::totalFromBegin, [&] { return view.totalFromBegin(); });
    // Uses the head count of the disabled, which comes from the default counts if the report has
    // none.
    add(f_.rule<Efs_oss_1_34_Validator, Oss::VS_EFS_OSS_1_34>(total, headCount_.rabInv));
    add(f_.rule<Efs_oss_Amounts_In_Month_Validator, Oss::VS_EFS_OSS_1_35>(total, code_, disabled));
    add(f_.rule<Efs_oss_Amounts_In_Month_Validator, Oss::VS_EFS_OSS_1_36>(total, code_, disabled));
    // Rules 41 to 45 must pair equal columns: the total with the total, then the end, then each
    // month. A mismatched pair would compare amounts of different periods.
    add(f_.rule<Efs_oss_SummaInv_Equal_BazaIsch_Months_Validator, Oss::VS_EFS_OSS_1_41>(
        total, column(base, &A::totalFromBegin)));
    add(f_.rule<Efs_oss_BazaIsch_OblBaza_Month_Validator, Oss::VS_EFS_OSS_1_46>(total, oblBase));
    // The only rule here on the records: unlike in base(), the months of this block are not set
    // against them.
    add(f_.rule<Efs_oss_IschStraxVznos_Equal_ZapisList_Validator, Oss::VS_EFS_OSS_1_51>(total, records_));
    periodRules(disabled, total);
    const auto atEnd = columnObject(disabled, &A::toBeginning, [&] { return view.toEnding(); });
    add(f_.rule<Efs_oss_SummaInv_Equal_BazaIsch_Months_Validator, Oss::VS_EFS_OSS_1_42>(atEnd,
                                                                                        column(base, &A::toBeginning)));
    add(f_.rule<Efs_oss_BazaIsch_OblBaza_Month_Validator, Oss::VS_EFS_OSS_1_47>(atEnd, oblBase));
    add(f_.rule<Efs_oss_1_105_Validator, Oss::VS_EFS_OSS_1_105>(atEnd, code_));
    const auto first = columnObject(disabled, &A::firstMonth, [&] { return view.firstMonth(); });
    add(f_.rule<Efs_oss_SummaInv_Equal_BazaIsch_Months_Validator, Oss::VS_EFS_OSS_1_43>(first,
                                                                                        column(base, &A::firstMonth)));
    add(f_.rule<Efs_oss_BazaIsch_OblBaza_Month_Validator, Oss::VS_EFS_OSS_1_48>(first, oblBase));
    const auto second = columnObject(disabled, &A::secondMonth, [&] { return view.secondMonth(); });
    add(f_.rule<Efs_oss_SummaInv_Equal_BazaIsch_Months_Validator, Oss::VS_EFS_OSS_1_44>(second,
                                                                                        column(base, &A::secondMonth)));
    add(f_.rule<Efs_oss_BazaIsch_OblBaza_Month_Validator, Oss::VS_EFS_OSS_1_49>(second, oblBase));
    const auto third = columnObject(disabled, &A::thirdMonth, [&] { return view.thirdMonth(); });
    add(f_.rule<Efs_oss_SummaInv_Equal_BazaIsch_Months_Validator, Oss::VS_EFS_OSS_1_45>(third,
                                                                                        column(base, &A::thirdMonth)));
    add(f_.rule<Efs_oss_BazaIsch_OblBaza_Month_Validator, Oss::VS_EFS_OSS_1_50>(third, oblBase));
}

// Sets each column against the same column of the payments, with the codes 55 to 59 in the order
// total, end, first, second and third month.
void OssWalk::nonRefundable() const {
    const auto& free = rssv_->nonRefundableAmounts;
    if (!free) return;
    // May be null, as the two blocks are checked separately; the second operand of rules 55 to 59
    // is then empty.
    const auto& paid = rssv_->paymentAmountOther;
    const auto view = rssvView_.nonRefundableAmounts().paymentAmountOther();
    const auto total = columnObject(free, &A::totalFromBegin, [&] { return view.totalFromBegin(); });
    add(f_.rule<CompareTwoValuesValidator, Oss::VS_EFS_OSS_1_18>(total, std::any(Decimal{})));
    add(f_.rule<Efs_oss_Amounts_In_Month_Validator, Oss::VS_EFS_OSS_1_19>(total, code_, free));
    add(f_.rule<Efs_oss_Amounts_In_Month_Validator, Oss::VS_EFS_OSS_1_20>(total, code_, free));
    add(f_.rule<Efs_oss_SummaInv_Equal_BazaIsch_Months_Validator, Oss::VS_EFS_OSS_1_55>(
        total, column(paid, &A::totalFromBegin)));
    periodRules(free, total);
    const auto atEnd = columnObject(free, &A::toBeginning, [&] { return view.toEnding(); });
    add(f_.rule<Efs_oss_SummaInv_Equal_BazaIsch_Months_Validator, Oss::VS_EFS_OSS_1_56>(atEnd,
                                                                                        column(paid, &A::toBeginning)));
    add(f_.rule<Efs_oss_1_105_Validator, Oss::VS_EFS_OSS_1_105>(atEnd, code_));
    // Each month has only this one rule, so its object is built in place instead of being named
    // and shared.
    add(f_.rule<Efs_oss_SummaInv_Equal_BazaIsch_Months_Validator, Oss::VS_EFS_OSS_1_57>(
        columnObject(free, &A::firstMonth, [&] { return view.firstMonth(); }), column(paid, &A::firstMonth)));
    add(f_.rule<Efs_oss_SummaInv_Equal_BazaIsch_Months_Validator, Oss::VS_EFS_OSS_1_58>(
        columnObject(free, &A::secondMonth, [&] { return view.secondMonth(); }), column(paid, &A::secondMonth)));
    add(f_.rule<Efs_oss_SummaInv_Equal_BazaIsch_Months_Validator, Oss::VS_EFS_OSS_1_59>(
        columnObject(free, &A::thirdMonth, [&] { return view.thirdMonth(); }), column(paid, &A::thirdMonth)));
}

template <class Meta>
void OssWalk::tariffRules(const std::optional<Decimal>& tariff, Meta&& meta) const {
    // An absent tariff gets no rules at all, in contrast to the amount columns, whose rules are
    // added even for an empty value.
    if (!tariff) return;
    const auto given = object(framework::anyOf(tariff), meta);
    // The same three codes are used for every tariff, so a report with all four tariffs gets each
    // of them four times, each time attached to a different element.
    add(f_.rule<Efs_oss_OblBase_Tariff_Validator, Oss::VS_EFS_OSS_1_63>(given, rssv_->oblBase));
    add(f_.rule<Efs_oss_OblBase_Tariff_Validator, Oss::VS_EFS_OSS_1_64>(given, rssv_->oblBase));
    add(f_.rule<Efs_oss_OblBase_Tariff_Validator, Oss::VS_EFS_OSS_1_131>(given, rssv_->oblBase));
}

void OssWalk::tariffs() const {
    // Handled apart from tariffRules() because this rate also gets rule 60, and one object serves
    // all four rules. A change to the set 63, 64 and 131 must be made in both places.
    if (rssv_->finalInsuranceRate) {
        const auto rate =
            object(framework::anyOf(rssv_->finalInsuranceRate), [&] { return rssvView_.finalInsuranceRate(); });
        add(f_.rule<Efs_oss_1_60_Validator, Oss::VS_EFS_OSS_1_60>(rate, rssv_));
        add(f_.rule<Efs_oss_OblBase_Tariff_Validator, Oss::VS_EFS_OSS_1_63>(rate, rssv_->oblBase));
        add(f_.rule<Efs_oss_OblBase_Tariff_Validator, Oss::VS_EFS_OSS_1_64>(rate, rssv_->oblBase));
        add(f_.rule<Efs_oss_OblBase_Tariff_Validator, Oss::VS_EFS_OSS_1_131>(rate, rssv_->oblBase));
    }
    // The three tariffs are independent: with only discountTariff present, this part adds exactly
    // three rules, all attached to that element.
    tariffRules(rssv_->insuranceTariff, [&] { return rssvView_.insuranceTariff(); });
    tariffRules(rssv_->discountTariff, [&] { return rssvView_.discountTariff(); });
    tariffRules(rssv_->premiumTariff, [&] { return rssvView_.premiumTariff(); });
}

// Dereferences the "РПО" block without a check, so it may be called only when oss.rpo is set.
void OssWalk::examinations() const {
    const auto& rpo = *oss_.rpo;
    const auto rpoView = section_.rpo();
    // Shared by rules 114, 115 and 124, which are added even if the number is absent.
    const auto examined = object(framework::anyOf(rpo.totalNumber), [&] { return rpoView.totalNumber(); });
    add(f_.rule<Efs_oss_1_114_Validator, Oss::VS_EFS_OSS_1_114>(examined, rpo.medNumber));
    add(f_.rule<Efs_oss_1_115_Validator, Oss::VS_EFS_OSS_1_115>(examined, headCount_.rabOpas));
    add(f_.rule<Efs_oss_1_124_Validator, Oss::VS_EFS_OSS_1_124>(examined, classes_, rpo.medNumber));
    // Empty if there are no valuations. It is the checked value of rule 117 and, further down, the
    // second operand of rule 116.
    const std::any assessed = valuations_ ? framework::anyOf(valuations_->valuationsTotal) : std::any{};
    // The lookup passes through result and valuations, either of which may be missing from the
    // report. As the value is then empty too, object() turns the failed lookup into an object
    // without a place.
    add(f_.rule<Efs_oss_1_117_Validator, Oss::VS_EFS_OSS_1_117>(
        object(assessed, [&] { return section_.rpo().result().valuations().valuationsTotal(); }), valuations_));
    // Reads through result only if it exists; otherwise the number of jobs is empty, and rules 116
    // and 122 are still added.
    const std::optional<std::int32_t> jobs = rpo.result ? rpo.result->totalNumberJobs : std::nullopt;
    const auto jobsObject = object(framework::anyOf(jobs), [&] { return section_.rpo().result().totalNumberJobs(); });
    // Compares the number of jobs with the total of the valuations; either side may be empty.
    add(f_.rule<CompareTwoValuesValidator, Oss::VS_EFS_OSS_1_116>(jobsObject, assessed));
    add(f_.rule<Efs_oss_1_122_Validator, Oss::VS_EFS_OSS_1_122>(jobsObject, headCount_.averageHeadcount));
}

}  // namespace

// The rules that do not depend on the format. rssv is dereferenced without a check, so the caller
// must make sure it is not null.
void Efs1Common::addDefaultOssValidator(framework::Efs1Document& document, const Ref<model::Rssv>& rssv,
                                        const model::RssvMetaImpl& view,
                                        const framework::ValidationObject& rssvObject) {
    auto& f = factories_->oss;
    append(document, f.rule<Efs_oss_1_3_Validator, Oss::VS_EFS_OSS_1_3>(rssvObject));
    // Rules 1 and 2 concern the type of the taxable base and share one object; without that block
    // only rule 3 is added.
    if (rssv->oblBase) {
        const framework::ValidationObject oblBase{std::any(rssv->oblBase), share(view.oblBase()), false};
        append(document, f.rule<Efs_oss_OblBase_Type_Validator, Oss::VS_EFS_OSS_1_1>(oblBase));
        append(document, f.rule<Efs_oss_OblBase_Type_Validator, Oss::VS_EFS_OSS_1_2>(oblBase));
    }
}

// Expects a report that has a contributions section, as both are dereferenced at once. The order
// of the calls below is the order in which the rules are appended.
void Efs1Common::addOssValidators(framework::Efs1Document& document) {
    const auto& efs1 = *document.efs1();
    const auto& oss = *efs1.oss;
    const auto section = document.efs1Meta()->oss();
    if (const auto& rssv = oss.rssv) {
        const auto rssvView = section->rssv();
        addDefaultOssValidator(document, rssv, rssvView,
                               framework::ValidationObject{std::any(rssv), share(rssvView), false});
        // Other formats get only the default rules above and the request step at the end.
        if (is2024Or2026(efs1.formatVersion)) {
            const OssWalk walk(document, factories_->oss, *section, rssvView);
            walk.periodAndHeadCounts();
            walk.records();
            walk.amountBlocks();
            // Comes between the amounts and the tariffs, so its rules take that place in the list.
            // It does its own check for an absent taxable base.
            addOblBaseValidators(document, rssvView, oss, efs1);
            walk.tariffs();
            // The check that examinations() relies on when it dereferences the block.
            if (oss.rpo) walk.examinations();
        }
    }
    // Outside the check of rssv, so the request rules are added even for a section without it.
    addOssRequestValidators(document);
}

void Efs1Common::addOssRequestValidators(framework::Efs1Document& document) {
    auto& f = factories_->oss;
    const auto& efs1 = *document.efs1();
    // Narrower than the check in addOssValidators(): a report in the 2024 format gets neither rule
    // 121 nor rule 128.
    if (is2026(efs1.formatVersion)) {
        const auto section = document.efs1Meta()->oss();
        // The value handed to rule 121 is the whole report, while the metadata is that of
        // correctionNumber, so an error is placed at that one element.
        append(document, f.rule<Efs_oss_1_121_Validator, Oss::VS_EFS_OSS_1_121>(framework::ValidationObject{
                             std::any(document.efs1()), section->correctionNumber(), false}));
        const auto& fields = document.fields();
        // Needs the registration number as well as the employer: if employerForWhom is present
        // without a regNum, the ordinary request builder is used.
        const bool forWhom = efs1.employerForWhom && efs1.employerForWhom->regNum;
        const auto& builder =
            forWhom ? fields.requestBuilderToQvServiceEmployerForWhom : fields.requestBuilderToQvService;
        // The rule is attached to the filling date of the report, not to a field of the
        // contributions section, and gets the chosen builder for its request.
        append(document, f.rule<UnregistrationDateValidator, Oss::VS_EFS_OSS_1_128>(
                             framework::ValidationObject{framework::anyOf(efs1.fillingDate),
                                                         document.efs1Meta()->fillingDate(), false},
                             builder));
    }
}

}  // namespace mirt::rules
