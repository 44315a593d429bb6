// The rules of the contributions section but those of its taxable base.

#include "validation/core/document/efs1/metaImpl/OssMetaImpl.h"
#include "validation/core/validators/factory/AssemblySupport.h"

namespace validation::core::validators::factory {

void Efs1Common::addDefaultOssValidator(Efs1Document& document, const Ref<structure::Rssv>& rssv,
                                        const metaImpl::RssvMetaImpl& view, const ValidationObject& rssvObject) {
    auto& f = factories_->oss;
    append(document, f.efs_oss_1_3_Validator(rssvObject));
    if (rssv->oblBase) {
        const ValidationObject oblBase{std::any(rssv->oblBase), share(view.oblBase()), false};
        append(document, f.efs_oss_1_1_Validator(oblBase));
        append(document, f.efs_oss_1_2_Validator(oblBase));
    }
}

void Efs1Common::addOssValidators(Efs1Document& document) {
    auto& f = factories_->oss;
    const auto& efs1 = *document.efs1();
    const auto& oss = *efs1.oss;
    const auto version = efs1.formatVersion;
    const auto section = document.efs1Meta()->oss();
    // The element of a present value must be found; that of an absent one may be missing
    // from a report read against its schema, and then the rule's errors carry no place.
    auto object = [](std::any value, auto&& meta) -> ValidationObject {
        if (value.has_value()) return ValidationObject{std::move(value), meta(), false};
        try {
            return ValidationObject{std::any{}, meta(), false};
        } catch (const document::meta::cache::MetadataCacheNotFoundException&) {
            return ValidationObject{std::any{}, nullptr, false};
        }
    };
    auto add = [&](OptionalValidator rule) { append(document, std::move(rule)); };

    const Ref<model::Rssv>& rssv = oss.rssv;
    const auto& period = oss.periodOss;
    const auto& records = oss.ischStraxVznos;
    if (rssv) {
        const auto rssvView = section->rssv();
        addDefaultOssValidator(document, rssv, rssvView, ValidationObject{std::any(rssv), share(rssvView), false});
        if (is2024Or2026(version)) {
            // The schema gives every section a period, head counts and the РПО block.
            const auto code = period ? period->code : std::nullopt;
            const model::HeadCount noCounts;
            const auto& headCount = oss.headCount ? *oss.headCount : noCounts;
            const Ref<model::OblBase>& oblBase = rssv->oblBase;

            // period and head counts
            if (period) {
                const auto periodView = section->periosOss();
                add(f.efs_oss_1_120_Validator(ValidationObject{std::any(period), share(periodView), false}));
                add(f.efs_oss_1_119_Validator(object(anyOf(period->year), [&] { return periodView.year(); })));
            }
            const auto& valuations = oss.rpo && oss.rpo->result ? oss.rpo->result->valuations : nullptr;
            const auto& classes = valuations ? valuations->classes : nullptr;
            if (oss.headCount) {
                const auto headView = section->headCount();
                const auto insured =
                    object(anyOf(headCount.rabPoObSocStrax), [&] { return headView.rabPoObSocStrax(); });
                add(f.efs_oss_1_4_Validator(insured, rssv));
                if (headCount.rabInv) {
                    const auto disabled = object(anyOf(headCount.rabInv), [&] { return headView.rabInv(); });
                    add(f.efs_oss_1_5_Validator(disabled, rssv));
                    add(f.efs_oss_1_6_Validator(disabled, headCount.rabPoObSocStrax));
                }
                if (headCount.rabOpas) {
                    const auto harmful = object(anyOf(headCount.rabOpas), [&] { return headView.rabOpas(); });
                    add(f.efs_oss_1_8_Validator(harmful, headCount.rabPoObSocStrax));
                    add(f.efs_oss_1_123_Validator(harmful, classes));
                }
            }

            // contribution records
            if (records && records->zapisOssList) {
                std::int32_t p = 0;
                for (const auto& zapis : *records->zapisOssList) {
                    ++p;
                    if (!zapis) continue;
                    const auto recordView = section->ischStraxVznos().zapisOss(p);
                    auto column = [&](const Ref<model::Viplata>& viplata, auto&& view) {
                        if (viplata && viplata->viplInv)
                            add(f.efs_oss_1_108_Validator(
                                object(anyOf(viplata->viplInv), [&] { return view().viplInv(); }), viplata->viplRab));
                    };
                    column(zapis->snachala, [&] { return recordView.snachala(); });
                    column(zapis->firstMonth, [&] { return recordView.firstMonth(); });
                    column(zapis->secondMonth, [&] { return recordView.secondMonth(); });
                    column(zapis->thirdMonth, [&] { return recordView.thirdMonth(); });
                    if (const auto& org = zapis->organization) {
                        const auto& forWhom = efs1.employerForWhom;
                        if (org->regNumber) {
                            const auto regNum = efs1.employer ? efs1.employer->regNum : std::nullopt;
                            const auto regNumForWhom = forWhom ? forWhom->regNum : std::nullopt;
                            add(f.efs_oss_1_125_Validator(
                                object(anyOf(org->regNumber), [&] { return recordView.organization().regNumber(); }),
                                regNum, regNumForWhom));
                        }
                        if (org->inn) {
                            auto innOf = [](const Ref<model::InsurerEfs>& insurer) -> std::optional<std::string> {
                                return insurer && insurer->taxNumberGroup ? insurer->taxNumberGroup->inn
                                                                          : std::nullopt;
                            };
                            add(f.efs_oss_1_126_Validator(
                                object(anyOf(org->inn), [&] { return recordView.organization().inn(); }),
                                innOf(efs1.employer), innOf(forWhom)));
                        }
                    }
                }
            }

            // the amount blocks of РССВ, column by column (the schema makes the first three mandatory)
            auto columnObject = [&](const Ref<model::AmountForPeriods>& h, auto member, auto&& meta) {
                return object(h ? anyOf((*h).*member) : std::any{}, meta);
            };
            using A = model::AmountForPeriods;
            auto periodRules = [&](const Ref<A>& holder, const ValidationObject& total) {
                add(f.efs_oss_1_104_Validator(total, code));
                add(f.efs_oss_1_106_Validator(total, period, holder));
                add(f.efs_oss_1_107_Validator(total, period, holder));
            };
            const auto& paid = rssv->paymentAmountOther;
            const auto& base = rssv->baseCalculus;
            auto column = [](const Ref<A>& h, auto member) -> std::optional<common::math::Decimal> {
                return h ? (*h).*member : std::nullopt;
            };
            if (paid) {
                const auto view = rssvView.paymentAmountOther();
                const auto total = columnObject(paid, &A::totalFromBegin, [&] { return view.totalFromBegin(); });
                add(f.efs_oss_1_9_Validator(total));
                add(f.efs_oss_1_10_Validator(total, paid, code));
                add(f.efs_oss_1_11_Validator(total, paid, code));
                add(f.efs_oss_1_12_Validator(total, rssv));
                periodRules(paid, total);
                const auto atEnd = columnObject(paid, &A::toBeginning, [&] { return view.toEnding(); });
                add(f.efs_oss_1_13_Validator(atEnd, period));
                add(f.efs_oss_1_14_Validator(atEnd, code, rssv));
                add(f.efs_oss_1_105_Validator(atEnd, code));
                const auto first = columnObject(paid, &A::firstMonth, [&] { return view.firstMonth(); });
                add(f.efs_oss_1_15_Validator(first, rssv.get()));
                add(f.efs_oss_1_52_Validator(first, records));
                const auto second = columnObject(paid, &A::secondMonth, [&] { return view.secondMonth(); });
                add(f.efs_oss_1_16_Validator(second, rssv.get()));
                add(f.efs_oss_1_53_Validator(second, records));
                const auto third = columnObject(paid, &A::thirdMonth, [&] { return view.thirdMonth(); });
                add(f.efs_oss_1_17_Validator(third, rssv.get()));
                add(f.efs_oss_1_54_Validator(third, records));
            }
            if (base) {
                const auto view = rssvView.baseCalculus().paymentAmountOther();
                const auto total = columnObject(base, &A::totalFromBegin, [&] { return view.totalFromBegin(); });
                add(f.efs_oss_1_21_Validator(total));
                add(f.efs_oss_1_22_Validator(total, base, code));
                add(f.efs_oss_1_23_Validator(total, base, code));
                add(f.efs_oss_1_24_Validator(total, rssv));
                add(f.efs_oss_1_29_Validator(total, oblBase));
                add(f.efs_oss_1_37_Validator(total, records));
                periodRules(base, total);
                const auto atEnd = columnObject(base, &A::toBeginning, [&] { return view.toEnding(); });
                add(f.efs_oss_1_25_Validator(atEnd, rssv));
                add(f.efs_oss_1_30_Validator(atEnd, oblBase));
                add(f.efs_oss_1_105_Validator(atEnd, code));
                const auto first = columnObject(base, &A::firstMonth, [&] { return view.firstMonth(); });
                add(f.efs_oss_1_26_Validator(first, rssv));
                add(f.efs_oss_1_31_Validator(first, oblBase));
                add(f.efs_oss_1_38_Validator(first, records));
                const auto second = columnObject(base, &A::secondMonth, [&] { return view.secondMonth(); });
                add(f.efs_oss_1_27_Validator(second, rssv));
                add(f.efs_oss_1_32_Validator(second, oblBase));
                add(f.efs_oss_1_39_Validator(second, records));
                const auto third = columnObject(base, &A::thirdMonth, [&] { return view.thirdMonth(); });
                add(f.efs_oss_1_28_Validator(third, rssv));
                add(f.efs_oss_1_33_Validator(third, oblBase));
                add(f.efs_oss_1_40_Validator(third, records));
            }
            if (const auto& calc = rssv->ischilStraxVzn) {
                const auto view = rssvView.ischilStraxVzn().paymentAmountOther();
                const auto total = columnObject(calc, &A::totalFromBegin, [&] { return view.totalFromBegin(); });
                add(f.efs_oss_1_61_Validator(total, calc, code));
                add(f.efs_oss_1_62_Validator(total, calc, code));
                add(f.efs_oss_1_65_Validator(total, rssv, records));
                add(f.efs_oss_1_70_Validator(total, rssv, records));
                add(f.efs_oss_1_75_Validator(total, records, rssv));
                periodRules(calc, total);
                const auto atEnd = columnObject(calc, &A::toBeginning, [&] { return view.toEnding(); });
                add(f.efs_oss_1_66_Validator(atEnd, rssv, records));
                add(f.efs_oss_1_71_Validator(atEnd, rssv, records));
                add(f.efs_oss_1_76_Validator(atEnd, records, rssv));
                add(f.efs_oss_1_105_Validator(atEnd, code));
                const auto first = columnObject(calc, &A::firstMonth, [&] { return view.firstMonth(); });
                add(f.efs_oss_1_67_Validator(first, rssv, records));
                add(f.efs_oss_1_72_Validator(first, rssv, records));
                add(f.efs_oss_1_77_Validator(first, records, rssv));
                const auto second = columnObject(calc, &A::secondMonth, [&] { return view.secondMonth(); });
                add(f.efs_oss_1_68_Validator(second, rssv, records));
                add(f.efs_oss_1_73_Validator(second, rssv, records));
                add(f.efs_oss_1_78_Validator(second, records, rssv));
                const auto third = columnObject(calc, &A::thirdMonth, [&] { return view.thirdMonth(); });
                add(f.efs_oss_1_69_Validator(third, rssv, records));
                add(f.efs_oss_1_74_Validator(third, rssv, records));
                add(f.efs_oss_1_79_Validator(third, records, rssv));
            }
            if (const auto& disabled = rssv->amountDisable) {
                const auto view = rssvView.paymentAmountInvalid().paymentAmountOther();
                const auto total = columnObject(disabled, &A::totalFromBegin, [&] { return view.totalFromBegin(); });
                add(f.efs_oss_1_34_Validator(total, headCount.rabInv));
                add(f.efs_oss_1_35_Validator(total, disabled, code));
                add(f.efs_oss_1_36_Validator(total, disabled, code));
                add(f.efs_oss_1_41_Validator(total, column(base, &A::totalFromBegin)));
                add(f.efs_oss_1_46_Validator(total, oblBase));
                add(f.efs_oss_1_51_Validator(total, records));
                periodRules(disabled, total);
                const auto atEnd = columnObject(disabled, &A::toBeginning, [&] { return view.toEnding(); });
                add(f.efs_oss_1_42_Validator(atEnd, column(base, &A::toBeginning)));
                add(f.efs_oss_1_47_Validator(atEnd, oblBase));
                add(f.efs_oss_1_105_Validator(atEnd, code));
                const auto first = columnObject(disabled, &A::firstMonth, [&] { return view.firstMonth(); });
                add(f.efs_oss_1_43_Validator(first, column(base, &A::firstMonth)));
                add(f.efs_oss_1_48_Validator(first, oblBase));
                const auto second = columnObject(disabled, &A::secondMonth, [&] { return view.secondMonth(); });
                add(f.efs_oss_1_44_Validator(second, column(base, &A::secondMonth)));
                add(f.efs_oss_1_49_Validator(second, oblBase));
                const auto third = columnObject(disabled, &A::thirdMonth, [&] { return view.thirdMonth(); });
                add(f.efs_oss_1_45_Validator(third, column(base, &A::thirdMonth)));
                add(f.efs_oss_1_50_Validator(third, oblBase));
            }
            if (const auto& free = rssv->nonRefundableAmounts) {
                const auto view = rssvView.nonRefundableAmounts().paymentAmountOther();
                const auto total = columnObject(free, &A::totalFromBegin, [&] { return view.totalFromBegin(); });
                add(f.efs_oss_1_18_Validator(total));
                add(f.efs_oss_1_19_Validator(total, free, code));
                add(f.efs_oss_1_20_Validator(total, free, code));
                add(f.efs_oss_1_55_Validator(total, column(paid, &A::totalFromBegin)));
                periodRules(free, total);
                const auto atEnd = columnObject(free, &A::toBeginning, [&] { return view.toEnding(); });
                add(f.efs_oss_1_56_Validator(atEnd, column(paid, &A::toBeginning)));
                add(f.efs_oss_1_105_Validator(atEnd, code));
                add(f.efs_oss_1_57_Validator(columnObject(free, &A::firstMonth, [&] { return view.firstMonth(); }),
                                             column(paid, &A::firstMonth)));
                add(f.efs_oss_1_58_Validator(columnObject(free, &A::secondMonth, [&] { return view.secondMonth(); }),
                                             column(paid, &A::secondMonth)));
                add(f.efs_oss_1_59_Validator(columnObject(free, &A::thirdMonth, [&] { return view.thirdMonth(); }),
                                             column(paid, &A::thirdMonth)));
            }

            // the taxable base
            addOblBaseValidators(document, rssvView, oss, efs1);

            // tariffs
            if (rssv->finalInsuranceRate) {
                const auto rate = object(anyOf(rssv->finalInsuranceRate), [&] { return rssvView.finalInsuranceRate(); });
                add(f.efs_oss_1_60_Validator(rate, rssv));
                add(f.efs_oss_1_63_Validator(rate, oblBase));
                add(f.efs_oss_1_64_Validator(rate, oblBase));
                add(f.efs_oss_1_131_Validator(rate, oblBase));
            }
            auto tariffRules = [&](const std::optional<common::math::Decimal>& tariff, auto&& meta) {
                if (!tariff) return;
                const auto given = object(anyOf(tariff), meta);
                add(f.efs_oss_1_63_Validator(given, oblBase));
                add(f.efs_oss_1_64_Validator(given, oblBase));
                add(f.efs_oss_1_131_Validator(given, oblBase));
            };
            tariffRules(rssv->insuranceTariff, [&] { return rssvView.insuranceTariff(); });
            tariffRules(rssv->discountTariff, [&] { return rssvView.discountTariff(); });
            tariffRules(rssv->premiumTariff, [&] { return rssvView.premiumTariff(); });

            // medical examinations and the workplace assessment
            if (!oss.rpo) return addOssRequestValidators(document);
            const auto& rpo = *oss.rpo;
            const auto rpoView = section->rpo();
            const auto examined = object(anyOf(rpo.totalNumber), [&] { return rpoView.totalNumber(); });
            add(f.efs_oss_1_114_Validator(examined, rpo.medNumber));
            add(f.efs_oss_1_115_Validator(examined, headCount.rabOpas));
            add(f.efs_oss_1_124_Validator(examined, classes, rpo.medNumber));
            const std::optional<std::int32_t> assessed = valuations ? valuations->valuationsTotal : std::nullopt;
            add(f.efs_oss_1_117_Validator(
                object(anyOf(assessed), [&] { return section->rpo().result().valuations().valuationsTotal(); }),
                valuations));
            const std::optional<std::int32_t> jobs = rpo.result ? rpo.result->totalNumberJobs : std::nullopt;
            const auto jobsObject = object(anyOf(jobs), [&] { return section->rpo().result().totalNumberJobs(); });
            add(f.efs_oss_1_116_Validator(jobsObject, assessed));
            add(f.efs_oss_1_122_Validator(jobsObject, headCount.averageHeadcount));
        }
    }
    addOssRequestValidators(document);
}

void Efs1Common::addOssRequestValidators(Efs1Document& document) {
    auto& f = factories_->oss;
    const auto& efs1 = *document.efs1();
    if (is2026(efs1.formatVersion)) {
        const auto section = document.efs1Meta()->oss();
        append(document, f.efs_oss_1_121_Validator(
                             ValidationObject{std::any(document.efs1()), section->correctionNumber(), false}));
        const auto& fields = document.fields();
        const bool forWhom = efs1.employerForWhom && efs1.employerForWhom->regNum;
        const auto& builder =
            forWhom ? fields.requestBuilderToQvServiceEmployerForWhom : fields.requestBuilderToQvService;
        append(document, f.efs_oss_1_128_Validator(
                             ValidationObject{anyOf(efs1.fillingDate), document.efs1Meta()->fillingDate(), false},
                             builder));
    }
}

}  // namespace validation::core::validators::factory
