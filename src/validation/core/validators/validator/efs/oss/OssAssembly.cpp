// The rules of the contributions section but those of its taxable base.

#include "validation/core/document/efs1/metaImpl/OssMetaImpl.h"
#include "validation/core/validators/factory/AssemblySupport.h"
#include "validation/core/validators/validator/CompareValidators.h"
#include "validation/core/validators/validator/efs/oss/Efs_oss_1_104_Validator.h"
#include "validation/core/validators/validator/efs/oss/Efs_oss_1_105_Validator.h"
#include "validation/core/validators/validator/efs/oss/Efs_oss_1_106_Validator.h"
#include "validation/core/validators/validator/efs/oss/Efs_oss_1_107_Validator.h"
#include "validation/core/validators/validator/efs/oss/Efs_oss_1_108_Validator.h"
#include "validation/core/validators/validator/efs/oss/Efs_oss_1_114_Validator.h"
#include "validation/core/validators/validator/efs/oss/Efs_oss_1_115_Validator.h"
#include "validation/core/validators/validator/efs/oss/Efs_oss_1_117_Validator.h"
#include "validation/core/validators/validator/efs/oss/Efs_oss_1_119_Validator.h"
#include "validation/core/validators/validator/efs/oss/Efs_oss_1_120_Validator.h"
#include "validation/core/validators/validator/efs/oss/Efs_oss_1_121_Validator.h"
#include "validation/core/validators/validator/efs/oss/Efs_oss_1_122_Validator.h"
#include "validation/core/validators/validator/efs/oss/Efs_oss_1_123_Validator.h"
#include "validation/core/validators/validator/efs/oss/Efs_oss_1_124_Validator.h"
#include "validation/core/validators/validator/efs/oss/Efs_oss_1_125_Validator.h"
#include "validation/core/validators/validator/efs/oss/Efs_oss_1_12_Validator.h"
#include "validation/core/validators/validator/efs/oss/Efs_oss_1_13_Validator.h"
#include "validation/core/validators/validator/efs/oss/Efs_oss_1_14_Validator.h"
#include "validation/core/validators/validator/efs/oss/Efs_oss_1_34_Validator.h"
#include "validation/core/validators/validator/efs/oss/Efs_oss_1_3_Validator.h"
#include "validation/core/validators/validator/efs/oss/Efs_oss_1_4_Validator.h"
#include "validation/core/validators/validator/efs/oss/Efs_oss_1_5_Validator.h"
#include "validation/core/validators/validator/efs/oss/Efs_oss_1_60_Validator.h"
#include "validation/core/validators/validator/efs/oss/Efs_oss_1_6_Validator.h"
#include "validation/core/validators/validator/efs/oss/Efs_oss_Absent_IschStraxVznos_OblBaseType_Validator.h"
#include "validation/core/validators/validator/efs/oss/Efs_oss_Absent_OblBase_Validators.h"
#include "validation/core/validators/validator/efs/oss/Efs_oss_Amounts_In_Month_Validator.h"
#include "validation/core/validators/validator/efs/oss/Efs_oss_BazaIsch_OblBaza_Month_Validator.h"
#include "validation/core/validators/validator/efs/oss/Efs_oss_Difference_Amounts_Validator.h"
#include "validation/core/validators/validator/efs/oss/Efs_oss_IschStraxVznos_Equal_ZapisList_Validator.h"
#include "validation/core/validators/validator/efs/oss/Efs_oss_OblBase_Tariff_Validator.h"
#include "validation/core/validators/validator/efs/oss/Efs_oss_OblBase_Type_Validator.h"
#include "validation/core/validators/validator/efs/oss/Efs_oss_Payment_Month_Validators.h"
#include "validation/core/validators/validator/efs/oss/Efs_oss_SummaInv_Equal_BazaIsch_Months_Validator.h"
#include "validation/core/validators/validator/request/RegisterRequestValidators.h"

namespace validation::core::validators::factory {

using namespace validator;
using namespace validator::efs::oss;
using namespace validator::request;

// Adds the rules that do not depend on the format version; addOssValidators calls it before
// testing the version. The caller must have checked rssv, which is dereferenced here without a
// test, and must pass the view and the object of that same rssv.
void Efs1Common::addDefaultOssValidator(Efs1Document& document, const Ref<structure::Rssv>& rssv,
                                        const metaImpl::RssvMetaImpl& view, const ValidationObject& rssvObject) {
    auto& f = factories_->oss;
    append(document, f.rule<Efs_oss_1_3_Validator, Oss::VS_EFS_OSS_1_3>(rssvObject));
    if (rssv->oblBase) {
        // The metadata of the base is asked for only inside this test, so a report without the
        // base makes no lookup for it. Rules 1.1 and 1.2 then share one object and one validator
        // class, and only the rule id tells them apart.
        const ValidationObject oblBase{std::any(rssv->oblBase), share(view.oblBase()), false};
        append(document, f.rule<Efs_oss_OblBase_Type_Validator, Oss::VS_EFS_OSS_1_1>(oblBase));
        append(document, f.rule<Efs_oss_OblBase_Type_Validator, Oss::VS_EFS_OSS_1_2>(oblBase));
    }
}

// Builds the rules of the section in order: those for each version, those for the 2024 and 2026
// formats, and the request rules last. The report and its oss section must be present, since both
// are dereferenced at once. Rules are only created and appended here; what is absent from the
// report decides whether a rule is left out or is created with an empty value.
void Efs1Common::addOssValidators(Efs1Document& document) {
    auto& f = factories_->oss;
    const auto& efs1 = *document.efs1();
    const auto& oss = *efs1.oss;
    const auto version = efs1.formatVersion;
    const auto section = document.efs1Meta()->oss();
    // The element of a present value must be found; that of an absent one may be missing
    // from a report read against its schema, and then the rule's errors carry no place.
    auto object = [](std::any value, auto&& meta) -> ValidationObject {
        // For a present value the lookup runs outside the try block, so a missing element raises
        // its exception to the caller instead of being hidden. The metadata comes as a callable so
        // that the lookup happens in here, where the case of an absent value can be handled.
        if (value.has_value()) return ValidationObject{std::move(value), meta(), false};
        try {
            return ValidationObject{std::any{}, meta(), false};
        } catch (const document::meta::cache::MetadataCacheNotFoundException&) {
            // Only the not-found exception turns into null metadata; another exception type still
            // leaves the lambda. The rule is created all the same, which matters for rules that
            // fail on an absent value, such as 1.122 and 1.124.
            return ValidationObject{std::any{}, nullptr, false};
        }
    };
    // Takes over the rule and appends it to the document, so the order of the add calls below is
    // the order in which the rules are handed over.
    auto add = [&](ValidatorPtr rule) { append(document, std::move(rule)); };

    const Ref<model::Rssv>& rssv = oss.rssv;
    const auto& period = oss.periodOss;
    const auto& records = oss.ischStraxVznos;
    // Without rssv the period, head count, record and rpo rules are skipped as well, although they
    // read other parts of the section. Control then goes straight to the request rules at the end.
    if (rssv) {
        const auto rssvView = section->rssv();
        addDefaultOssValidator(document, rssv, rssvView, ValidationObject{std::any(rssv), share(rssvView), false});
        if (is2024Or2026(version)) {
            // The schema gives every section a period, head counts and the РПО block.
            const auto code = period ? period->code : std::nullopt;
            // Stands in for an absent head count block, so that later rules can read headCount
            // without a null test. It has to live as long as the headCount reference, which may be
            // bound to it and is still used by the disabled amounts and by the rpo rules.
            const model::HeadCount noCounts;
            const auto& headCount = oss.headCount ? *oss.headCount : noCounts;
            const Ref<model::OblBase>& oblBase = rssv->oblBase;

            // period and head counts
            if (period) {
                const auto periodView = section->periosOss();
                // The period is known to be present, so its object is built directly. The year
                // inside it may still be absent and therefore goes through the object lambda.
                add(f.rule<Efs_oss_1_120_Validator, Oss::VS_EFS_OSS_1_120>(
                    ValidationObject{std::any(period), share(periodView), false}));
                add(f.rule<Efs_oss_1_119_Validator, Oss::VS_EFS_OSS_1_119>(
                    object(anyOf(period->year), [&] { return periodView.year(); })));
            }
            // The conditional yields a temporary, and binding it to a const reference keeps it
            // alive to the end of the block. Each link of the chain from rpo to result to
            // valuations is tested, so valuations and classes are simply null when a link is
            // missing.
            const auto& valuations = oss.rpo && oss.rpo->result ? oss.rpo->result->valuations : nullptr;
            const auto& classes = valuations ? valuations->classes : nullptr;
            if (oss.headCount) {
                const auto headView = section->headCount();
                const auto insured =
                    object(anyOf(headCount.rabPoObSocStrax), [&] { return headView.rabPoObSocStrax(); });
                // Rule 1.4 is added even when the insured count is absent, while the rules on
                // rabInv and rabOpas below are added only for a given count.
                add(f.rule<Efs_oss_1_4_Validator, Oss::VS_EFS_OSS_1_4>(insured, rssv));
                if (headCount.rabInv) {
                    const auto disabled = object(anyOf(headCount.rabInv), [&] { return headView.rabInv(); });
                    add(f.rule<Efs_oss_1_5_Validator, Oss::VS_EFS_OSS_1_5>(disabled, rssv));
                    add(f.rule<Efs_oss_1_6_Validator, Oss::VS_EFS_OSS_1_6>(disabled, headCount.rabPoObSocStrax));
                }
                if (headCount.rabOpas) {
                    const auto harmful = object(anyOf(headCount.rabOpas), [&] { return headView.rabOpas(); });
                    // The class of rule 1.6 serves 1.8 too: the object changes from rabInv to
                    // rabOpas, and the count it is set against stays rabPoObSocStrax.
                    add(f.rule<Efs_oss_1_6_Validator, Oss::VS_EFS_OSS_1_8>(harmful, headCount.rabPoObSocStrax));
                    // Null classes are passed on deliberately unfiltered, as they carry meaning
                    // for this rule: with rabOpas = 2 and no rpo block, hasHarmfulClass returns
                    // false and the rule fails.
                    add(f.rule<Efs_oss_1_123_Validator, Oss::VS_EFS_OSS_1_123>(harmful, classes));
                }
            }

            // contribution records
            if (records && records->zapisOssList) {
                std::int32_t p = 0;
                for (const auto& zapis : *records->zapisOssList) {
                    // The position is one-based and advances before the null test, so a skipped
                    // entry still uses up its number. For a list of record, null, record the
                    // lookups use positions 1 and 3; counting after the test would attach the
                    // errors of the third entry to the second.
                    ++p;
                    if (!zapis) continue;
                    const auto recordView = section->ischStraxVznos().zapisOss(p);
                    // Adds rule 1.108 for one column of the record, only if viplInv is given. The
                    // view is passed as a callable and called after that test, so a column without
                    // the amount causes no metadata lookup. An absent viplRab is handed on as it
                    // is.
                    auto column = [&](const Ref<model::Viplata>& viplata, auto&& view) {
                        if (viplata && viplata->viplInv)
                            add(f.rule<Efs_oss_1_108_Validator, Oss::VS_EFS_OSS_1_108>(
                                object(anyOf(viplata->viplInv), [&] { return view().viplInv(); }), viplata->viplRab));
                    };
                    column(zapis->snachala, [&] { return recordView.snachala(); });
                    column(zapis->firstMonth, [&] { return recordView.firstMonth(); });
                    column(zapis->secondMonth, [&] { return recordView.secondMonth(); });
                    column(zapis->thirdMonth, [&] { return recordView.thirdMonth(); });
                    if (const auto& org = zapis->organization) {
                        const auto& forWhom = efs1.employerForWhom;
                        if (org->regNumber) {
                            // The insurer and the insurer-for-whom may each be missing or lack a
                            // number. Both cases become an empty optional, so the rule is still
                            // created and can judge against whichever number is there.
                            const auto regNum = efs1.employer ? efs1.employer->regNum : std::nullopt;
                            const auto regNumForWhom = forWhom ? forWhom->regNum : std::nullopt;
                            add(f.rule<Efs_oss_1_125_Validator, Oss::VS_EFS_OSS_1_125>(
                                object(anyOf(org->regNumber), [&] { return recordView.organization().regNumber(); }),
                                regNum, regNumForWhom));
                        }
                        if (org->inn) {
                            // Reaches the number through two pointers that may be null and returns
                            // an empty optional if either is. The result is returned by value, so
                            // it does not depend on the insurer staying alive.
                            auto innOf = [](const Ref<model::InsurerEfs>& insurer) -> std::optional<std::string> {
                                return insurer && insurer->taxNumberGroup ? insurer->taxNumberGroup->inn : std::nullopt;
                            };
                            // The class of rule 1.125 is reused under the id of 1.126, with both
                            // tax numbers in place of the registration numbers. The object must be
                            // the organisation's inn for the comparison to be like with like.
                            add(f.rule<Efs_oss_1_125_Validator, Oss::VS_EFS_OSS_1_126>(
                                object(anyOf(org->inn), [&] { return recordView.organization().inn(); }),
                                innOf(efs1.employer), innOf(forWhom)));
                        }
                    }
                }
            }

            // the amount blocks of РССВ, column by column (the schema makes the first three mandatory)
            auto columnObject = [&](const Ref<model::AmountForPeriods>& h, auto member, auto&& meta) {
                // The pointer to member selects the column, so one lambda serves all amount
                // blocks. The amount and the metadata callable are separate arguments: a call must
                // name the same column in both, or an error would point to the wrong element.
                return object(h ? anyOf((*h).*member) : std::any{}, meta);
            };
            using A = model::AmountForPeriods;
            // Rules 1.104, 1.106 and 1.107 apply to the from-the-beginning total of each block.
            // The holder must be the block from which that total was taken, because 1.106 and
            // 1.107 receive both.
            auto periodRules = [&](const Ref<A>& holder, const ValidationObject& total) {
                add(f.rule<Efs_oss_1_104_Validator, Oss::VS_EFS_OSS_1_104>(total, code));
                add(f.rule<Efs_oss_1_106_Validator, Oss::VS_EFS_OSS_1_106>(total, code, holder));
                add(f.rule<Efs_oss_1_107_Validator, Oss::VS_EFS_OSS_1_107>(total, code, holder));
            };
            const auto& paid = rssv->paymentAmountOther;
            const auto& base = rssv->baseCalculus;
            // Fetches the matching amount of another block as a limit for the SummaInv rules. A
            // null block gives an empty optional, and the rule then returns an empty result: with
            // base absent, a disabled total of 500 is not judged.
            auto column = [](const Ref<A>& h, auto member) -> std::optional<common::math::Decimal> {
                return h ? (*h).*member : std::nullopt;
            };
            if (paid) {
                const auto view = rssvView.paymentAmountOther();
                const auto total = columnObject(paid, &A::totalFromBegin, [&] { return view.totalFromBegin(); });
                add(f.rule<CompareTwoValuesValidator, Oss::VS_EFS_OSS_1_9>(total, std::any(Decimal{})));
                // Rules 1.10 and 1.11 get the same class and the same arguments, so the rule id is
                // their only difference. Both need the whole block beside the total, and the
                // period code, which is empty without a period. The same pairing returns in the
                // other blocks.
                add(f.rule<Efs_oss_Amounts_In_Month_Validator, Oss::VS_EFS_OSS_1_10>(total, code, paid));
                add(f.rule<Efs_oss_Amounts_In_Month_Validator, Oss::VS_EFS_OSS_1_11>(total, code, paid));
                add(f.rule<Efs_oss_1_12_Validator, Oss::VS_EFS_OSS_1_12>(total, rssv));
                periodRules(paid, total);
                // The toBeginning member is paired with the toEnding element here and in the four
                // blocks below. Keep the two together when changing one, as the object takes its
                // amount from the first and its place from the second.
                const auto atEnd = columnObject(paid, &A::toBeginning, [&] { return view.toEnding(); });
                add(f.rule<Efs_oss_1_13_Validator, Oss::VS_EFS_OSS_1_13>(atEnd, period));
                add(f.rule<Efs_oss_1_14_Validator, Oss::VS_EFS_OSS_1_14>(atEnd, code, rssv));
                // Each of the five blocks that is present adds its own rule 1.105 on this column,
                // so the id can occur up to five times in one document. The object is what
                // separates the occurrences.
                add(f.rule<Efs_oss_1_105_Validator, Oss::VS_EFS_OSS_1_105>(atEnd, code));
                const auto first = columnObject(paid, &A::firstMonth, [&] { return view.firstMonth(); });
                // The month rules receive a raw pointer, which carries no ownership: the rssv of
                // the document has to outlive a rule that keeps it. The rules above are given the
                // Ref itself.
                add(f.rule<Efs_oss_Payment_Month_Validator, Oss::VS_EFS_OSS_1_15>(first, rssv.get()));
                // For the paid block only the three months are set against the records, not the
                // total or the end column. The records may be null and are passed without a test.
                add(f.rule<Efs_oss_IschStraxVznos_Equal_ZapisList_Validator, Oss::VS_EFS_OSS_1_52>(first, records));
                const auto second = columnObject(paid, &A::secondMonth, [&] { return view.secondMonth(); });
                add(f.rule<Efs_oss_Payment_Month_Validator, Oss::VS_EFS_OSS_1_16>(second, rssv.get()));
                add(f.rule<Efs_oss_IschStraxVznos_Equal_ZapisList_Validator, Oss::VS_EFS_OSS_1_53>(second, records));
                const auto third = columnObject(paid, &A::thirdMonth, [&] { return view.thirdMonth(); });
                add(f.rule<Efs_oss_Payment_Month_Validator, Oss::VS_EFS_OSS_1_17>(third, rssv.get()));
                add(f.rule<Efs_oss_IschStraxVznos_Equal_ZapisList_Validator, Oss::VS_EFS_OSS_1_54>(third, records));
            }
            if (base) {
                // The view goes one step deeper than the model: the columns lie directly in
                // baseCalculus, but their metadata is found under its nested paymentAmountOther.
                // That element is distinct from the block of the same name used for paid above.
                const auto view = rssvView.baseCalculus().paymentAmountOther();
                const auto total = columnObject(base, &A::totalFromBegin, [&] { return view.totalFromBegin(); });
                add(f.rule<CompareTwoValuesValidator, Oss::VS_EFS_OSS_1_21>(total, std::any(Decimal{})));
                add(f.rule<Efs_oss_Amounts_In_Month_Validator, Oss::VS_EFS_OSS_1_22>(total, code, base));
                add(f.rule<Efs_oss_Amounts_In_Month_Validator, Oss::VS_EFS_OSS_1_23>(total, code, base));
                add(f.rule<Efs_oss_Difference_Amounts_Validator, Oss::VS_EFS_OSS_1_24>(total, rssv));
                // The taxable base is handed over even when null, so its absence is left for the
                // rule to deal with.
                add(f.rule<Efs_oss_BazaIsch_OblBaza_Month_Validator, Oss::VS_EFS_OSS_1_29>(total, oblBase));
                // Here the total is compared with the records as well as the months, under 1.37 to
                // 1.40. The end column is left out of that series, so the ids do not run in step
                // with those of the other series in this block.
                add(f.rule<Efs_oss_IschStraxVznos_Equal_ZapisList_Validator, Oss::VS_EFS_OSS_1_37>(total, records));
                periodRules(base, total);
                const auto atEnd = columnObject(base, &A::toBeginning, [&] { return view.toEnding(); });
                add(f.rule<Efs_oss_Difference_Amounts_Validator, Oss::VS_EFS_OSS_1_25>(atEnd, rssv));
                add(f.rule<Efs_oss_BazaIsch_OblBaza_Month_Validator, Oss::VS_EFS_OSS_1_30>(atEnd, oblBase));
                add(f.rule<Efs_oss_1_105_Validator, Oss::VS_EFS_OSS_1_105>(atEnd, code));
                const auto first = columnObject(base, &A::firstMonth, [&] { return view.firstMonth(); });
                add(f.rule<Efs_oss_Difference_Amounts_Validator, Oss::VS_EFS_OSS_1_26>(first, rssv));
                add(f.rule<Efs_oss_BazaIsch_OblBaza_Month_Validator, Oss::VS_EFS_OSS_1_31>(first, oblBase));
                add(f.rule<Efs_oss_IschStraxVznos_Equal_ZapisList_Validator, Oss::VS_EFS_OSS_1_38>(first, records));
                const auto second = columnObject(base, &A::secondMonth, [&] { return view.secondMonth(); });
                add(f.rule<Efs_oss_Difference_Amounts_Validator, Oss::VS_EFS_OSS_1_27>(second, rssv));
                add(f.rule<Efs_oss_BazaIsch_OblBaza_Month_Validator, Oss::VS_EFS_OSS_1_32>(second, oblBase));
                add(f.rule<Efs_oss_IschStraxVznos_Equal_ZapisList_Validator, Oss::VS_EFS_OSS_1_39>(second, records));
                const auto third = columnObject(base, &A::thirdMonth, [&] { return view.thirdMonth(); });
                add(f.rule<Efs_oss_Difference_Amounts_Validator, Oss::VS_EFS_OSS_1_28>(third, rssv));
                add(f.rule<Efs_oss_BazaIsch_OblBaza_Month_Validator, Oss::VS_EFS_OSS_1_33>(third, oblBase));
                add(f.rule<Efs_oss_IschStraxVznos_Equal_ZapisList_Validator, Oss::VS_EFS_OSS_1_40>(third, records));
            }
            // Each of the five columns gets three rules, numbered in step with the column order
            // total, end, first, second, third. Counting the columns from 0, the ids are 1.65,
            // 1.70 and 1.75 plus that index: the first month has index 2 and so gets 1.67, 1.72
            // and 1.77.
            if (const auto& calc = rssv->ischilStraxVzn) {
                const auto view = rssvView.ischilStraxVzn().paymentAmountOther();
                const auto total = columnObject(calc, &A::totalFromBegin, [&] { return view.totalFromBegin(); });
                add(f.rule<Efs_oss_Amounts_In_Month_Validator, Oss::VS_EFS_OSS_1_61>(total, code, calc));
                add(f.rule<Efs_oss_Amounts_In_Month_Validator, Oss::VS_EFS_OSS_1_62>(total, code, calc));
                add(f.rule<Efs_oss_Absent_OblBase_Lgota_False_Validator, Oss::VS_EFS_OSS_1_65>(total, rssv, records));
                add(f.rule<Efs_oss_Absent_OblBase_Lgota_True_Validator, Oss::VS_EFS_OSS_1_70>(total, rssv, records));
                // The argument order changes in this rule: records come before rssv, while the two
                // Lgota rules above take rssv first.
                add(f.rule<Efs_oss_Absent_IschStraxVznos_OblBaseType_Validator, Oss::VS_EFS_OSS_1_75>(total, records,
                                                                                                      rssv));
                periodRules(calc, total);
                const auto atEnd = columnObject(calc, &A::toBeginning, [&] { return view.toEnding(); });
                add(f.rule<Efs_oss_Absent_OblBase_Lgota_False_Validator, Oss::VS_EFS_OSS_1_66>(atEnd, rssv, records));
                add(f.rule<Efs_oss_Absent_OblBase_Lgota_True_Validator, Oss::VS_EFS_OSS_1_71>(atEnd, rssv, records));
                add(f.rule<Efs_oss_Absent_IschStraxVznos_OblBaseType_Validator, Oss::VS_EFS_OSS_1_76>(atEnd, records,
                                                                                                      rssv));
                add(f.rule<Efs_oss_1_105_Validator, Oss::VS_EFS_OSS_1_105>(atEnd, code));
                const auto first = columnObject(calc, &A::firstMonth, [&] { return view.firstMonth(); });
                add(f.rule<Efs_oss_Absent_OblBase_Lgota_False_Validator, Oss::VS_EFS_OSS_1_67>(first, rssv, records));
                add(f.rule<Efs_oss_Absent_OblBase_Lgota_True_Validator, Oss::VS_EFS_OSS_1_72>(first, rssv, records));
                add(f.rule<Efs_oss_Absent_IschStraxVznos_OblBaseType_Validator, Oss::VS_EFS_OSS_1_77>(first, records,
                                                                                                      rssv));
                const auto second = columnObject(calc, &A::secondMonth, [&] { return view.secondMonth(); });
                add(f.rule<Efs_oss_Absent_OblBase_Lgota_False_Validator, Oss::VS_EFS_OSS_1_68>(second, rssv, records));
                add(f.rule<Efs_oss_Absent_OblBase_Lgota_True_Validator, Oss::VS_EFS_OSS_1_73>(second, rssv, records));
                add(f.rule<Efs_oss_Absent_IschStraxVznos_OblBaseType_Validator, Oss::VS_EFS_OSS_1_78>(second, records,
                                                                                                      rssv));
                const auto third = columnObject(calc, &A::thirdMonth, [&] { return view.thirdMonth(); });
                add(f.rule<Efs_oss_Absent_OblBase_Lgota_False_Validator, Oss::VS_EFS_OSS_1_69>(third, rssv, records));
                add(f.rule<Efs_oss_Absent_OblBase_Lgota_True_Validator, Oss::VS_EFS_OSS_1_74>(third, rssv, records));
                add(f.rule<Efs_oss_Absent_IschStraxVznos_OblBaseType_Validator, Oss::VS_EFS_OSS_1_79>(third, records,
                                                                                                      rssv));
            }
            if (const auto& disabled = rssv->amountDisable) {
                const auto view = rssvView.paymentAmountInvalid().paymentAmountOther();
                const auto total = columnObject(disabled, &A::totalFromBegin, [&] { return view.totalFromBegin(); });
                // The count is read through headCount, which refers to noCounts when the report
                // has no such block, so no null test is needed here.
                add(f.rule<Efs_oss_1_34_Validator, Oss::VS_EFS_OSS_1_34>(total, headCount.rabInv));
                add(f.rule<Efs_oss_Amounts_In_Month_Validator, Oss::VS_EFS_OSS_1_35>(total, code, disabled));
                add(f.rule<Efs_oss_Amounts_In_Month_Validator, Oss::VS_EFS_OSS_1_36>(total, code, disabled));
                // Rules 1.41 to 1.45 hold each disabled amount to the same column of the base.
                // With 300 in the total here and 200 in the base, 300 <= 200 is false and the
                // condition is not met. Object and limit must name the same member, or unrelated
                // periods would be compared.
                add(f.rule<Efs_oss_SummaInv_Equal_BazaIsch_Months_Validator, Oss::VS_EFS_OSS_1_41>(
                    total, column(base, &A::totalFromBegin)));
                add(f.rule<Efs_oss_BazaIsch_OblBaza_Month_Validator, Oss::VS_EFS_OSS_1_46>(total, oblBase));
                // Of this block only the total is set against the records; its month columns have
                // no such rule.
                add(f.rule<Efs_oss_IschStraxVznos_Equal_ZapisList_Validator, Oss::VS_EFS_OSS_1_51>(total, records));
                periodRules(disabled, total);
                const auto atEnd = columnObject(disabled, &A::toBeginning, [&] { return view.toEnding(); });
                add(f.rule<Efs_oss_SummaInv_Equal_BazaIsch_Months_Validator, Oss::VS_EFS_OSS_1_42>(
                    atEnd, column(base, &A::toBeginning)));
                add(f.rule<Efs_oss_BazaIsch_OblBaza_Month_Validator, Oss::VS_EFS_OSS_1_47>(atEnd, oblBase));
                add(f.rule<Efs_oss_1_105_Validator, Oss::VS_EFS_OSS_1_105>(atEnd, code));
                const auto first = columnObject(disabled, &A::firstMonth, [&] { return view.firstMonth(); });
                add(f.rule<Efs_oss_SummaInv_Equal_BazaIsch_Months_Validator, Oss::VS_EFS_OSS_1_43>(
                    first, column(base, &A::firstMonth)));
                add(f.rule<Efs_oss_BazaIsch_OblBaza_Month_Validator, Oss::VS_EFS_OSS_1_48>(first, oblBase));
                const auto second = columnObject(disabled, &A::secondMonth, [&] { return view.secondMonth(); });
                add(f.rule<Efs_oss_SummaInv_Equal_BazaIsch_Months_Validator, Oss::VS_EFS_OSS_1_44>(
                    second, column(base, &A::secondMonth)));
                add(f.rule<Efs_oss_BazaIsch_OblBaza_Month_Validator, Oss::VS_EFS_OSS_1_49>(second, oblBase));
                const auto third = columnObject(disabled, &A::thirdMonth, [&] { return view.thirdMonth(); });
                add(f.rule<Efs_oss_SummaInv_Equal_BazaIsch_Months_Validator, Oss::VS_EFS_OSS_1_45>(
                    third, column(base, &A::thirdMonth)));
                add(f.rule<Efs_oss_BazaIsch_OblBaza_Month_Validator, Oss::VS_EFS_OSS_1_50>(third, oblBase));
            }
            if (const auto& free = rssv->nonRefundableAmounts) {
                const auto view = rssvView.nonRefundableAmounts().paymentAmountOther();
                const auto total = columnObject(free, &A::totalFromBegin, [&] { return view.totalFromBegin(); });
                add(f.rule<CompareTwoValuesValidator, Oss::VS_EFS_OSS_1_18>(total, std::any(Decimal{})));
                add(f.rule<Efs_oss_Amounts_In_Month_Validator, Oss::VS_EFS_OSS_1_19>(total, code, free));
                add(f.rule<Efs_oss_Amounts_In_Month_Validator, Oss::VS_EFS_OSS_1_20>(total, code, free));
                // Rules 1.55 to 1.59 reuse the upper-limit validator with the paid block as the
                // limit. If paid is missing the limits are empty, and these rules give empty
                // results.
                add(f.rule<Efs_oss_SummaInv_Equal_BazaIsch_Months_Validator, Oss::VS_EFS_OSS_1_55>(
                    total, column(paid, &A::totalFromBegin)));
                periodRules(free, total);
                const auto atEnd = columnObject(free, &A::toBeginning, [&] { return view.toEnding(); });
                add(f.rule<Efs_oss_SummaInv_Equal_BazaIsch_Months_Validator, Oss::VS_EFS_OSS_1_56>(
                    atEnd, column(paid, &A::toBeginning)));
                add(f.rule<Efs_oss_1_105_Validator, Oss::VS_EFS_OSS_1_105>(atEnd, code));
                // Each month has a single rule in this block, so its object is built in place
                // instead of being shared through a local.
                add(f.rule<Efs_oss_SummaInv_Equal_BazaIsch_Months_Validator, Oss::VS_EFS_OSS_1_57>(
                    columnObject(free, &A::firstMonth, [&] { return view.firstMonth(); }),
                    column(paid, &A::firstMonth)));
                add(f.rule<Efs_oss_SummaInv_Equal_BazaIsch_Months_Validator, Oss::VS_EFS_OSS_1_58>(
                    columnObject(free, &A::secondMonth, [&] { return view.secondMonth(); }),
                    column(paid, &A::secondMonth)));
                add(f.rule<Efs_oss_SummaInv_Equal_BazaIsch_Months_Validator, Oss::VS_EFS_OSS_1_59>(
                    columnObject(free, &A::thirdMonth, [&] { return view.thirdMonth(); }),
                    column(paid, &A::thirdMonth)));
            }

            // the taxable base
            addOblBaseValidators(document, rssvView, oss, efs1);

            // tariffs
            if (rssv->finalInsuranceRate) {
                // One object for the resulting tariff serves four rules. It stands apart from
                // tariffRules below because rule 1.60 applies to it alone and also needs the whole
                // rssv, from which the other tariffs are read.
                const auto rate =
                    object(anyOf(rssv->finalInsuranceRate), [&] { return rssvView.finalInsuranceRate(); });
                add(f.rule<Efs_oss_1_60_Validator, Oss::VS_EFS_OSS_1_60>(rate, rssv));
                add(f.rule<Efs_oss_OblBase_Tariff_Validator, Oss::VS_EFS_OSS_1_63>(rate, oblBase));
                add(f.rule<Efs_oss_OblBase_Tariff_Validator, Oss::VS_EFS_OSS_1_64>(rate, oblBase));
                add(f.rule<Efs_oss_OblBase_Tariff_Validator, Oss::VS_EFS_OSS_1_131>(rate, oblBase));
            }
            // An absent tariff adds no rule at all, so the validators see only elements that were
            // given. The three rules share one class and one base and differ by id; the callable
            // is used before the lambda returns, so it may capture the view by reference.
            auto tariffRules = [&](const std::optional<common::math::Decimal>& tariff, auto&& meta) {
                if (!tariff) return;
                const auto given = object(anyOf(tariff), meta);
                add(f.rule<Efs_oss_OblBase_Tariff_Validator, Oss::VS_EFS_OSS_1_63>(given, oblBase));
                add(f.rule<Efs_oss_OblBase_Tariff_Validator, Oss::VS_EFS_OSS_1_64>(given, oblBase));
                add(f.rule<Efs_oss_OblBase_Tariff_Validator, Oss::VS_EFS_OSS_1_131>(given, oblBase));
            };
            tariffRules(rssv->insuranceTariff, [&] { return rssvView.insuranceTariff(); });
            tariffRules(rssv->discountTariff, [&] { return rssvView.discountTariff(); });
            tariffRules(rssv->premiumTariff, [&] { return rssvView.premiumTariff(); });

            // medical examinations and the workplace assessment
            if (!oss.rpo) return addOssRequestValidators(document);
            // From here on rpo is known to be present. The early return above adds the request
            // rules itself, because it bypasses the call at the end of the method; a step added
            // after this block would be bypassed in the same way.
            const auto& rpo = *oss.rpo;
            const auto rpoView = section->rpo();
            // This object is built even if totalNumber is absent, because rule 1.124 treats that
            // as a failure once a workplace of class 3.1 to 4 exists. With subclass 3.1 = 2 and no
            // totalNumber, the rule fails, possibly without a place.
            const auto examined = object(anyOf(rpo.totalNumber), [&] { return rpoView.totalNumber(); });
            // With totalNumber 5 and medNumber 7, 7 <= 5 is false and the rule's condition is not
            // met; equal numbers satisfy it.
            add(f.rule<Efs_oss_1_114_Validator, Oss::VS_EFS_OSS_1_114>(examined, rpo.medNumber));
            add(f.rule<Efs_oss_1_115_Validator, Oss::VS_EFS_OSS_1_115>(examined, headCount.rabOpas));
            add(f.rule<Efs_oss_1_124_Validator, Oss::VS_EFS_OSS_1_124>(examined, classes, rpo.medNumber));
            // Serves twice: as the value that 1.117 checks against the class counts, and as the
            // second value of 1.116. Without valuations it is an empty any, and the object lambda
            // then accepts missing metadata.
            const std::any assessed = valuations ? anyOf(valuations->valuationsTotal) : std::any{};
            add(f.rule<Efs_oss_1_117_Validator, Oss::VS_EFS_OSS_1_117>(
                object(assessed, [&] { return section->rpo().result().valuations().valuationsTotal(); }), valuations));
            const std::optional<std::int32_t> jobs = rpo.result ? rpo.result->totalNumberJobs : std::nullopt;
            // An absent number of jobs still needs its object: with averageHeadcount 10 and no
            // jobs, rule 1.122 fails, and leaving the rule out would hide that.
            const auto jobsObject = object(anyOf(jobs), [&] { return section->rpo().result().totalNumberJobs(); });
            add(f.rule<CompareTwoValuesValidator, Oss::VS_EFS_OSS_1_116>(jobsObject, assessed));
            add(f.rule<Efs_oss_1_122_Validator, Oss::VS_EFS_OSS_1_122>(jobsObject, headCount.averageHeadcount));
        }
    }
    // Reached when rssv is missing, when the version is not covered above, or after the rpo rules.
    // Together with the early return this makes one call per pass through the method.
    addOssRequestValidators(document);
}

// Adds the rules for the 2026 format that follow the others, and nothing for other versions. It
// reads the report again from the document, so both exits of addOssValidators can call it with no
// further state.
void Efs1Common::addOssRequestValidators(Efs1Document& document) {
    auto& f = factories_->oss;
    const auto& efs1 = *document.efs1();
    if (is2026(efs1.formatVersion)) {
        const auto section = document.efs1Meta()->oss();
        // The value is the whole report while the metadata is that of correctionNumber: the rule
        // can read other parts of the report, and its errors are placed at that one element.
        append(document, f.rule<Efs_oss_1_121_Validator, Oss::VS_EFS_OSS_1_121>(
                             ValidationObject{std::any(document.efs1()), section->correctionNumber(), false}));
        const auto& fields = document.fields();
        // Both the insurer-for-whom and its registration number are required. If the insurer is
        // there without a number, the general request builder is used.
        const bool forWhom = efs1.employerForWhom && efs1.employerForWhom->regNum;
        const auto& builder =
            forWhom ? fields.requestBuilderToQvServiceEmployerForWhom : fields.requestBuilderToQvService;
        // The filling date is the object, and the builder chosen above goes along with it, so the
        // choice has to be made before this rule is created.
        append(document,
               f.rule<UnregistrationDateValidator, Oss::VS_EFS_OSS_1_128>(
                   ValidationObject{anyOf(efs1.fillingDate), document.efs1Meta()->fillingDate(), false}, builder));
    }
}

}  // namespace validation::core::validators::factory
