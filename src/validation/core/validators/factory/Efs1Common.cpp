/*
 * Assembles the rules of one EFS-1 report in three steps that must run in order. initValidators
 * resets the per-report state, rebuilds the factories and adds the report-level rules;
 * initAndvalidateBatchPersonsListValidators makes the rules of one batch of persons;
 * initRemainingValidatorsForAllPersons adds those that need the outcome of the batches. The
 * batches read the factories, format flags and code tables set up first, and leave two atomic
 * flags for the last step. A rule gets its value paired with the metadata of an element, and
 * append drops a rule whose precondition failed.
 */
#include "validation/core/validators/factory/Efs1Common.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "rulegen/RuleTable.h"
#include "validation/core/document/efs1/metaImpl/OssMetaImpl.h"
#include "validation/core/validators/helpers/UtilsValidator.h"
#include "validation/core/validators/validator/efs/efs1/Efs1HeadAndPersonValidators.h"
#include "validation/core/validators/validator/efs/efs1/Efs1RepeatedRecordValidators.h"
#include "validation/core/validators/validator/staj/CommonStajValidations.h"
#include "validation/core/validators/validator/staj/SzvStajEntryValidators.h"
#include "validation/core/validators/validator/staj/SzvStajPeriodValidators.h"
#include "validation/core/validators/validator/staj/SzvStajRecordValidators.h"

namespace validation::core::validators::factory {

namespace {

using MetaPtr = std::shared_ptr<const document::DocumentElementMetadata>;
namespace model = structure;

// Copies the view to the heap behind the metadata base, so the object given to a rule keeps it
// alive after the local view is gone. V is the static type of the argument: a reference to a base
// class would slice the copy.
template <class V>
MetaPtr share(const V& view) {
    return std::make_shared<const V>(view);
}

// Stores the T itself, not the optional, because get<T>() matches types exactly and hasValue()
// must be false for an absent field. An optional holding 5 becomes an any holding 5, an empty one
// becomes an empty any.
template <class T>
std::any anyOf(const std::optional<T>& v) {
    return v ? std::any(*v) : std::any{};
}

// A null reference becomes an empty any. Stored as it is, the null pointer would make hasValue()
// true, and a rule could go on to read through it.
template <class T>
std::any anyOf(const Ref<T>& ref) {
    return ref ? std::any(ref) : std::any{};
}

// The condition inside the factory method decides whether there is a rule. An empty optional is
// dropped here, so the assembly can append without testing.
void append(Efs1Document& document, OptionalValidator rule) {
    if (rule) document.addValidator(std::move(*rule));
}

void append(RuleList& list, OptionalValidator rule) {
    if (rule) list.push_back(std::move(*rule));
}

// A rule the assembly builds itself: the factory's catalogue row and its next instance name.
template <class Rule, class... Args>
ValidatorPtr assembledRule(ValidationFactory& factory,
                                    const infos::ValidationTypeInfo& code, Args&&... args) {
    // Yields a ValidatorPtr rather than an optional: rules made this way have no precondition, and
    // callers put them straight into a list.
    return factory.create<Rule>(factory.getValidationInfo(code), std::forward<Args>(args)...);
}

// An absent version counts as an older format. The comparison is on the exact text: "2024-01-01"
// passes here but not is2026, "2026-06-01" passes both, and a version that is neither the 2024 one
// nor in the set passes neither.
bool is2024Or2026(const std::optional<std::string>& version) {
    return version && (*version == "2024-01-01" || Efs1Common::FORMATS_2026.count(*version) > 0);
}

bool is2026(const std::optional<std::string>& version) {
    return version && Efs1Common::FORMATS_2026.count(*version) > 0;
}

}  // namespace

// Both format tests look here, so a date added to the set switches on the rules behind is2026 and
// is2024Or2026 at once, and switches off those kept for older formats.
const std::set<std::string, std::less<>> Efs1Common::FORMATS_2026{"2026-01-01", "2026-06-01"};

// The cache is captured by reference, so it has to outlive the returned source. Each call of the
// source reads the map anew and builds a fresh catalogue, which gives a report the rows that are
// current at its start.
Efs1Common::CatalogueSource Efs1Common::fromCache(const mdm::core::cache::AbstractCacheService& cache) {
    return [&cache] {
        using mdm::core::dictionary::DictionaryVerificationCodes;
        const auto entry = cache.getObjectMap("verificationCode", DictionaryVerificationCodes::dictionaryClass());
        // Created before the entry is tested: a missing dictionary gives an empty catalogue, not a
        // null one, and so gets past the null test in initializeFactories.
        auto map = std::make_shared<CatalogueMap>();
        if (entry)
            for (const auto& [code, value] : *entry)
                if (const auto* row = mdm::core::cache::findRecord<DictionaryVerificationCodes>(*entry, code))
                    map->emplace(code, *row);
        return CataloguePtr(std::move(map));
    };
}

void Efs1Common::initializeFactories() {
    // A missing source and a source that returns null end the same way, in the exception below,
    // before the old factories are touched.
    auto catalogue = catalogue_ ? catalogue_() : nullptr;
    if (!catalogue) throw std::runtime_error("Справочник кодов проверок не загружен");
    // Replacing the set destroys the previous one, so references into *factories_ taken earlier
    // must not be used afterwards. For the same reason initValidators must not overlap with a
    // batch that is still being assembled.
    factories_ = std::make_unique<Factories>(catalogue);
}

// ---- report level

void Efs1Common::addEmployerValidators(Efs1Document& document, const structure::InsurerEfs& employer,
                                       const metaImpl::EmployerMetaImpl& view, bool forWhom) {
    auto& f = *factories_;
    const auto& fields = document.fields();
    // The builder must belong to the same insurer as the employer and view arguments; forWhom is
    // the only link between them, so a caller has to pass the three in agreement.
    const auto& builder = forWhom ? fields.requestBuilderToQvServiceEmployerForWhom : fields.requestBuilderToQvService;
    const auto& root = *document.efs1();
    // employer is a plain reference, while the 1_14 rule wants the shared pointer, so the same
    // block is taken once more from the root.
    const Ref<structure::InsurerEfs> insurer = forWhom ? root.employerForWhom : root.employer;
    const auto& tax = employer.taxNumberGroup;
    // A missing tax group leaves both numbers absent, and the rules over them are then not made.
    const std::optional<std::string> inn = tax ? tax->inn : std::nullopt;
    const std::optional<std::string> kpp = tax ? tax->kpp : std::nullopt;
    const auto version = document.efs1()->formatVersion;
    // The whole precondition is settled here, because okvedRuleOf dereferences employer.okved
    // without a test of its own.
    const bool okvedRule = is2026(version) && employer.okved && !UtilsValidator::isBlank(*employer.okved) &&
                           ensiCodes_.usable(ensiCodes_.okved);

    // The element metadata of an absent value is not looked up: the schema allows the
    // element to be missing and the rules over it could not point anywhere.
    auto regNumRule = [&] {
        if (employer.regNum)
            append(document, f.commonDB.regNumRegisteredZmt(ValidationObject{*employer.regNum, view.regNum(), true},
                                                            builder));
    };
    // with1_14 counts only for the second insurer: the first gets the 1_14 rule of the efs1
    // factory regardless, which is why its call can pass false. The place differs too, before the
    // szvTd rule for the first insurer and after it for the second.
    auto innRules = [&](bool with1_14) {
        if (!inn) return;
        const ValidationObject innObject{*inn, view.inn(), true};
        append(document, f.commonDB.innCardValidator(innObject, builder));
        if (!forWhom) append(document, f.efs1.efs1_1_14_Validator(innObject, insurer));
        // An insurer's number has no person behind it, hence the null. The same rule is made with
        // a person for that person's own INN in addSzvTdValidators.
        append(document, f.szvTd.efs_szvTd_1_14_Validator(innObject, nullptr));
        if (forWhom && with1_14) append(document, f.efs1.efs1_1_14_Validator(innObject, insurer));
    };
    auto okvedRuleOf = [&] {
        append(document, f.ensi.efs_ensi_1_1_Validator(ValidationObject{*employer.okved, view.okved(), false}, ensiCodes_));
    };
    auto kppRule = [&] {
        if (kpp) append(document, f.commonDB.kppCardValidator(ValidationObject{*kpp, view.kpp(), true}, builder));
    };

    // The three report-wide rules and the artificial error belong to the first insurer's branch
    // only, so a report naming both insurers does not get them twice. The branches also add their
    // common rules in a different order: the activity code comes just before the KPP in the first
    // and at the very start in the second.
    if (!forWhom) {
        regNumRule();
        innRules(false);
        // The any holds the shared pointer of the block, not the block, so a rule has to ask for
        // exactly that pointer type.
        const ValidationObject employerObject{std::any(document.efs1()->employer), share(view), false};
        append(document, f.efs1.efs1_1_1_Validator(employerObject, document.efs1()));
        if (fields.createArtificialError.value_or(false))
            append(document, f.commonDoc.artificialError(employerObject));
        append(document, f.efs1.efs1_1_2_Validator(employerObject, document.efs1()));
        append(document, f.efs1.efs1_1_3_Validator(employerObject, document.efs1()));
        if (okvedRule) okvedRuleOf();
        kppRule();
    } else {
        if (okvedRule) okvedRuleOf();
        regNumRule();
        innRules(is2024Or2026(version));
        kppRule();
    }
}

void Efs1Common::initValidators(Efs1Document& document) {
    // State left by the previous report has to go first: a flag still true would reach the rules
    // that initRemainingValidatorsForAllPersons makes for this one.
    existUik104_ = false;
    isValidEfsDnp_1_5_ = false;
    dnpEfsVo_.reset();
    {
        // This is the lock that souzCodeValues() takes. The inner block releases it before the
        // factories are rebuilt, and the reset makes the first batch that needs the values fetch
        // them again for this report.
        std::lock_guard guard(souzCodeValuesLock_);
        souzCodeValues_.reset();
    }
    // Has to precede the add calls below, which read *factories_. When no catalogue comes it
    // throws before a single rule has been added.
    initializeFactories();
    const auto& efs1 = document.efs1();
    if (!efs1) throw std::invalid_argument("Efs1Common: нет корня отчета");
    // Kept as members so that the batch code does not compare version strings for each person and
    // record.
    format2026_ = is2026(efs1->formatVersion);
    format2024Or2026_ = is2024Or2026(efs1->formatVersion);
    // The reference-code rules exist for the 2026 formats only; without dictionaries they are off.
    ensiCodes_ = {};
    if (dictionaries_ && is2026(efs1->formatVersion)) {
        // The cache object is made for the first 2026 report and kept for later ones, while
        // current() is asked anew for each of them.
        if (!ensiCodeCache_)
            ensiCodeCache_ = std::make_unique<validator::efs::ensi::EnsiCodeCache>(*dictionaries_);
        ensiCodes_ = ensiCodeCache_->current();
    }
    // The metadata root is dereferenced without a test, so it must be set whenever the report root
    // is.
    const auto& root = *document.efs1Meta();

    if (efs1->employer) addEmployerValidators(document, *efs1->employer, root.employer(), false);
    if (efs1->employerForWhom) addEmployerValidators(document, *efs1->employerForWhom, root.employerForWhom(), true);

    if (efs1->szv) {
        const auto section = root.szv();
        if (efs1->szv->dnpEfs) addDnpValidators(document, section, efs1->szv->dnpEfs);
        else dnpEfsVo_.reset();
        if (notNullAndNotEmpty(efs1->szv->dsvList)) {
            // The pointers are copied so that sorting leaves the report's own list in its order.
            std::vector<Ref<structure::DsvEfs>> sorted(efs1->szv->dsvList->begin(), efs1->szv->dsvList->end());
            // A null block and a block without a position both sort as 0, ahead of positions from
            // 1 up, and the stable sort keeps equal keys in list order. Positions 2, none, 1 come
            // out as none, 1, 2.
            std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
                return (a ? a->position.value_or(0) : 0) < (b ? b->position.value_or(0) : 0);
            });
            std::int32_t i = 0;
            for (const auto& dsv : sorted) {
                // Counted before the null test, so the number that picks the view is the block's
                // place in the sorted list, nulls included.
                ++i;
                if (dsv) addDsvValidators(document, section.dsv(i), dsv, efs1->fillingDate);
            }
        }
        // Made once for the whole section, also when it holds no DSV block.
        append(document, factories_->dsv.efsDsv1_9(ValidationObject{std::any(efs1->szv), share(section), false}));
    }
    if (efs1->oss) addOssValidators(document);
    // The general rules come after those of the sections and are added even when the report has no
    // section at all.
    addEfs1Validators(document);
}

void Efs1Common::addEfs1Validators(Efs1Document& document) {
    auto& f = factories_->efs1;
    const auto& efs1 = document.efs1();
    const auto& root = *document.efs1Meta();
    // The only rule of this method without a condition; the others depend on a stated date or a
    // stated part of the head.
    document.addValidator(assembledRule<validator::efs::efs1::Efs1_1_7_Validator>(
        f, infos::EfsValidatorsInfos::VS_EFS1_1_7, ValidationObject{std::any(efs1), document.efs1Meta(), false}));
    if (efs1->fillingDate)
        append(document, f.efs1_1_4_Validator(ValidationObject{*efs1->fillingDate, root.fillingDate(), false}));
    // The mapping gives a head record also for a report without the head block: one without any
    // part is taken as absent.
    const auto& head = efs1->headInfo;
    if (head && (head->headSurname || head->headName || head->headMiddleName || head->headPosition)) {
        const auto headView = root.headInfo();
        // The first rule sees the head as a whole, missing parts included. The 1_8 rule is then
        // made once per stated part, so a head with a surname and a position gets two of them.
        append(document, f.vszlHeaderFio_1_1_Validator(ValidationObject{std::any(head), share(headView), false}));
        // A part the head does not state gets no rule, so its element is not looked up.
        if (head->headSurname)
            append(document, f.efs1_1_8_Validator(ValidationObject{*head->headSurname, headView.fio().fioLastName(), true}));
        if (head->headName)
            append(document, f.efs1_1_8_Validator(ValidationObject{*head->headName, headView.fio().fioFirstName(), true}));
        if (head->headMiddleName)
            append(document,
                   f.efs1_1_8_Validator(ValidationObject{*head->headMiddleName, headView.fio().fioMiddleName(), true}));
        if (head->headPosition)
            append(document, f.efs1_1_8_Validator(ValidationObject{*head->headPosition, headView.headPosition(), true}));
    }
}

void Efs1Common::addDefaultOssValidator(Efs1Document& document, const Ref<structure::Rssv>& rssv,
                                        const metaImpl::RssvMetaImpl& view, const ValidationObject& rssvObject) {
    auto& f = factories_->oss;
    // Made for every format as soon as there is an rssv block, since the call stands before the
    // version test in addOssValidators. The caller must have tested rssv, which is dereferenced
    // below.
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
    // Dereferenced at once: initValidators calls this method only when the section is set.
    const auto& oss = *efs1.oss;
    const auto version = efs1.formatVersion;
    const auto section = document.efs1Meta()->oss();
    // The element of a present value must be found; that of an absent one may be missing
    // from a report read against its schema, and then the rule's errors carry no place.
    auto object = [](std::any value, auto&& meta) -> ValidationObject {
        // meta is a callable so that the look-up runs inside this helper. For a present value a
        // failed look-up goes on to the caller; for an absent one the not-found exception becomes
        // an object without a place, and other exceptions still pass.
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
        // Older formats stop at the default rules above. Everything from here to the closing call
        // at the end of the method is for the 2024 and 2026 formats.
        if (is2024Or2026(version)) {
            // The schema gives every section a period, head counts and the РПО block.
            const auto code = period ? period->code : std::nullopt;
            // An empty record for a section without head counts: later rules read rabInv, rabOpas
            // and averageHeadcount from it as absent fields and need no null test. It has to stay
            // in scope as long as the headCount reference.
            const model::HeadCount noCounts;
            const auto& headCount = oss.headCount ? *oss.headCount : noCounts;
            const Ref<model::OblBase>& oblBase = rssv->oblBase;

            // period and head counts
            if (period) {
                const auto periodView = section->periosOss();
                add(f.efs_oss_1_120_Validator(ValidationObject{std::any(period), share(periodView), false}));
                add(f.efs_oss_1_119_Validator(object(anyOf(period->year), [&] { return periodView.year(); })));
            }
            // Each step of the chain may be missing, and the rules then receive a null reference.
            // The const reference keeps the temporary made by the conditional alive to the end of
            // the block.
            const auto& valuations = oss.rpo && oss.rpo->result ? oss.rpo->result->valuations : nullptr;
            const auto& classes = valuations ? valuations->classes : nullptr;
            if (oss.headCount) {
                const auto headView = section->headCount();
                // Made also when the count is absent, so the 1_4 rule has to cope with an empty
                // value. The two counts below get rules only when they are stated.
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
                // p numbers the records from one and advances over null ones as well, so that
                // zapisOss(p) stays in step with the list.
                std::int32_t p = 0;
                for (const auto& zapis : *records->zapisOssList) {
                    ++p;
                    if (!zapis) continue;
                    const auto recordView = section->ischStraxVznos().zapisOss(p);
                    // Called for each of the four columns of a record. The view arrives as a
                    // callable and is asked only when viplInv is stated; viplRab goes along as it
                    // is and may be absent.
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
                            // Either insurer may be missing or have no number. The rule then gets
                            // an absent value in that place and has to judge by the other one.
                            const auto regNum = efs1.employer ? efs1.employer->regNum : std::nullopt;
                            const auto regNumForWhom = forWhom ? forWhom->regNum : std::nullopt;
                            add(f.efs_oss_1_125_Validator(
                                object(anyOf(org->regNumber), [&] { return recordView.organization().regNumber(); }),
                                regNum, regNumForWhom));
                        }
                        if (org->inn) {
                            // Follows insurer, tax group and INN in one go and yields an absent
                            // value wherever the chain breaks off.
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
                // member is a pointer to a data member of AmountForPeriods, so one helper serves
                // all five columns. A null block gives an empty value, just like an absent column.
                return object(h ? anyOf((*h).*member) : std::any{}, meta);
            };
            using A = model::AmountForPeriods;
            // The three rules that each amount block gets for its total. paid, base, calc,
            // disabled and free all pass through here, each with itself as the holder.
            auto periodRules = [&](const Ref<A>& holder, const ValidationObject& total) {
                add(f.efs_oss_1_104_Validator(total, code));
                add(f.efs_oss_1_106_Validator(total, period, holder));
                add(f.efs_oss_1_107_Validator(total, period, holder));
            };
            const auto& paid = rssv->paymentAmountOther;
            const auto& base = rssv->baseCalculus;
            // Unlike columnObject this gives the bare number without a place, because it serves as
            // the comparison figure for a rule about another block. A missing block is an absent
            // number.
            auto column = [](const Ref<A>& h, auto member) -> std::optional<common::math::Decimal> {
                return h ? (*h).*member : std::nullopt;
            };
            // This block sets the pattern for the ones after it: rules for the total, then for the
            // column at the end, then for the three months in order.
            if (paid) {
                const auto view = rssvView.paymentAmountOther();
                // The member pointer picks the value and the callable picks its element. The two
                // have to name the same column, or an error of the rule would point to the wrong
                // place.
                const auto total = columnObject(paid, &A::totalFromBegin, [&] { return view.totalFromBegin(); });
                add(f.efs_oss_1_9_Validator(total));
                add(f.efs_oss_1_10_Validator(total, paid, code));
                add(f.efs_oss_1_11_Validator(total, paid, code));
                add(f.efs_oss_1_12_Validator(total, rssv));
                periodRules(paid, total);
                // The value is read from toBeginning while its element is looked up as toEnding().
                // The five blocks do this alike, so the pair has to be kept together.
                const auto atEnd = columnObject(paid, &A::toBeginning, [&] { return view.toEnding(); });
                add(f.efs_oss_1_13_Validator(atEnd, period));
                add(f.efs_oss_1_14_Validator(atEnd, code, rssv));
                add(f.efs_oss_1_105_Validator(atEnd, code));
                const auto first = columnObject(paid, &A::firstMonth, [&] { return view.firstMonth(); });
                // The three monthly rules 1_15 to 1_17 are given a plain pointer, which shares no
                // ownership, so the report root has to stay alive for as long as they use it.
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
                // The metadata has one level more than the model here: the amounts are fields of
                // base itself, but their elements are reached through baseCalculus() and then
                // paymentAmountOther().
                const auto view = rssvView.baseCalculus().paymentAmountOther();
                const auto total = columnObject(base, &A::totalFromBegin, [&] { return view.totalFromBegin(); });
                add(f.efs_oss_1_21_Validator(total));
                add(f.efs_oss_1_22_Validator(total, base, code));
                add(f.efs_oss_1_23_Validator(total, base, code));
                add(f.efs_oss_1_24_Validator(total, rssv));
                // oblBase and, in the next rule, records may be null. The rules are made
                // regardless and receive the null reference.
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
            // Rules 1_65 to 1_79 form three runs of five, with one rule per column: the total gets
            // 65, 70 and 75, the third month 69, 74 and 79. In the last run the records come
            // before rssv in the arguments, in the other two after it.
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
                // The figure passed beside the tested one is the same column of baseCalculus, so
                // total goes with total and month with month. Without that block it is an absent
                // number.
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
            // Built like the block before it, with paymentAmountOther as the counterpart: each of
            // the five columns is set beside the same column of paid.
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
                // The final rate gets the 1_60 rule on top of the three that tariffRules makes,
                // hence a block of its own.
                const auto rate = object(anyOf(rssv->finalInsuranceRate), [&] { return rssvView.finalInsuranceRate(); });
                add(f.efs_oss_1_60_Validator(rate, rssv));
                add(f.efs_oss_1_63_Validator(rate, oblBase));
                add(f.efs_oss_1_64_Validator(rate, oblBase));
                add(f.efs_oss_1_131_Validator(rate, oblBase));
            }
            // An absent tariff gets no rule and a stated one is passed to three, so the calls
            // below ask for nine rules when insurance, discount and premium tariff are all
            // present.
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
            // A section without this block has left by the return above, which makes the request
            // rules on its way out. Code added further down is not reached for such a section.
            const auto& rpo = *oss.rpo;
            const auto rpoView = section->rpo();
            const auto examined = object(anyOf(rpo.totalNumber), [&] { return rpoView.totalNumber(); });
            add(f.efs_oss_1_114_Validator(examined, rpo.medNumber));
            add(f.efs_oss_1_115_Validator(examined, headCount.rabOpas));
            add(f.efs_oss_1_124_Validator(examined, classes, rpo.medNumber));
            // valuations was settled further up and can be null. The object is then empty, and a
            // failed look-up of its element is tolerated by the helper.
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
    // Reached by the older formats, by a section without rssv and by one that ran through the
    // whole branch. The early return has made the same call itself, so on each path it happens
    // once.
    addOssRequestValidators(document);
}

void Efs1Common::addOssRequestValidators(Efs1Document& document) {
    auto& f = factories_->oss;
    const auto& efs1 = *document.efs1();
    // For the other formats the method adds nothing, so callers need no version test of their own.
    if (is2026(efs1.formatVersion)) {
        const auto section = document.efs1Meta()->oss();
        // The value is the whole report while the place is the correction number, so an error of
        // this rule points to that element.
        append(document, f.efs_oss_1_121_Validator(
                             ValidationObject{std::any(document.efs1()), section->correctionNumber(), false}));
        const auto& fields = document.fields();
        // The second insurer counts only when it states a register number; otherwise the first
        // insurer's builder is used, even though a second insurer is named.
        const bool forWhom = efs1.employerForWhom && efs1.employerForWhom->regNum;
        const auto& builder =
            forWhom ? fields.requestBuilderToQvServiceEmployerForWhom : fields.requestBuilderToQvService;
        append(document, f.efs_oss_1_128_Validator(
                             ValidationObject{anyOf(efs1.fillingDate), document.efs1Meta()->fillingDate(), false},
                             builder));
    }
}

void Efs1Common::addDnpValidators(Efs1Document& document, const metaImpl::SzvEfsMetaImpl& view,
                                  const Ref<structure::DnpEfs>& dnp) {
    auto& f = factories_->dnp;
    // Kept as a member for initRemainingValidatorsForAllPersons: the 1_5 rule over this block also
    // needs a flag that only the batches can set.
    dnpEfsVo_ = ValidationObject{std::any(dnp), share(view.dnp()), false};
    append(document, f.efs_dnp_1_1_Validator(*dnpEfsVo_));
    append(document, f.efs_dnp_1_2_Validator(*dnpEfsVo_));
    append(document, f.efs_dnp_1_4_Validator(*dnpEfsVo_));
    // The element of an absent reporting year is not looked up.
    const auto& year = dnp->reportPeriodDnp;
    // An absent year gives an object with neither value nor place, and the rule is still asked
    // for.
    append(document, f.efs_dnp_1_6_Validator(ValidationObject{anyOf(year), year ? view.dnp().reportPeriod() : nullptr, true}));
}

void Efs1Common::addDsvValidators(Efs1Document& document, const metaImpl::DsvMetaImpl& view,
                                  const Ref<structure::DsvEfs>& block, std::optional<common::time::LocalDate> fillingDate) {
    using infos::EfsDsvValidationInfos;
    namespace szvdsv = validator::efs::szvdsv;
    auto& f = factories_->dsv;
    const structure::DsvEfs& dsv = *block;
    const ValidationObject blockObject{std::any(block), share(view), false};
    document.addValidator(assembledRule<szvdsv::Efs_szvDsv_1_1_Validator>(f, EfsDsvValidationInfos::VS_EFS_DSV_1_1, blockObject));
    document.addValidator(assembledRule<szvdsv::Efs_szvDsv_1_2_Validator>(f, EfsDsvValidationInfos::VS_EFS_DSV_1_2, blockObject));
    document.addValidator(assembledRule<szvdsv::Efs_szvDsv_1_3_Validator>(f, EfsDsvValidationInfos::VS_EFS_DSV_1_3, blockObject));
    document.addValidator(assembledRule<szvdsv::Efs_szvDsv_1_4_Validator>(f, EfsDsvValidationInfos::VS_EFS_DSV_1_4, blockObject));
    if (dsv.registryDsv && notNullAndNotEmpty(dsv.registryDsv->zlDsvList)) {
        const auto& persons = *dsv.registryDsv->zlDsvList;
        const auto registry = view.dsvRegistry();
        const auto size = static_cast<std::int32_t>(persons.size());
        // Walks the registry in pages of up to 50, so metadata is loaded one page at a time. For
        // 120 persons s is 0, 50 and 100, and the pages are 1 to 50, 51 to 100 and 101 to 120, the
        // last one cut short because min(20, 50) is 20.
        for (std::int32_t s = 0; s < size; s += 50) {
            const std::int32_t first = s + 1;
            const std::int32_t last = s + std::min(size - s, 50);
            // Metadata numbers start at one and the vector at zero, hence the i - 1 below.
            // cloneAndOffset gets the person's number in the whole registry, not its distance from
            // the start of the page.
            auto page = registry.zlDsv(first);
            page.loadBatch(first, last);
            for (std::int32_t i = first; i <= last; ++i) {
                const auto& p = persons[static_cast<std::size_t>(i - 1)];
                if (!p) continue;
                auto personView = page.cloneAndOffset(i);
                append(document, f.efsDsv1_5(ValidationObject{std::any(p), share(personView), false}));
                // No PersonInfoEfs stands behind a registry entry, so the rule gets a null person
                // and has only the name and its place to go by.
                document.addValidator(factories_->commonDoc.firstAndLastName(
                    ValidationObject{anyOf(p->fio), share(personView.personFio()), false}, nullptr, true));
                // Has to come after the rules of this person are made, since making them looks up
                // its elements.
                personView.clearByIdInDoc();
            }
        }
    }
    // The schema makes the payment order with its requisites a part of every block; without one
    // its elements could not be looked up.
    if (const auto& order = dsv.paymentOrderDsv) {
        const auto orderView = view.paymentOrderDsv();
        // Absent both without a requisite and with one that has no date. The 1_6 rule then gets an
        // empty value, and the 1_8 rule has nothing to set the execution date against.
        const std::optional<common::time::LocalDate> requisiteDate =
            order->requisite ? order->requisite->date : std::nullopt;
        append(document,
               f.efsDsv1_6(ValidationObject{anyOf(requisiteDate), orderView.requisite().date(), false}, fillingDate));
        const ValidationObject executionDate{anyOf(order->executionDate), orderView.executionDate(), false};
        // The same execution date goes into two rules, once beside the filling date and once
        // beside the requisite date.
        append(document, f.efsDsv1_7(executionDate, fillingDate));
        append(document, f.efsDsv1_8(executionDate, requisiteDate));
    }
}

// ---- one batch of persons

BatchValidatorsData Efs1Common::initAndvalidateBatchPersonsListValidators(Efs1Document& document,
                                                                         const std::vector<PersonInfoEfsPtr>& persons,
                                                                         std::int32_t offset,
                                                                         std::int32_t lastPosition) {
    // factories_ is filled by initValidators, so a batch that comes too early is refused here
    // instead of dereferencing a null pointer.
    if (!factories_) throw std::logic_error("Efs1Common: initValidators не вызван");
    auto& f = *factories_;
    const auto& efs1 = document.efs1();
    batch::PositionPersonDataMap positionPersonDataMap;
    const auto section = document.efs1Meta()->szv();
    const Ref<structure::DnpEfs> dnp = efs1->szv ? efs1->szv->dnpEfs : nullptr;
    RuleList list;
    // Rules that belong in the report's list rather than the batch's are kept apart;
    // addSzpGosValidators is the only step that gets to fill this one.
    RuleList reportList;
    // A size hint from earlier batches, so relaxed order is enough: a stale number only costs a
    // reallocation. With 40 rules per person and 25 persons it reserves 1000 places.
    list.reserve(rulesPerPerson_.load(std::memory_order_relaxed) * persons.size());
    // offset is the number of persons ahead of this batch, so the first one is offset + 1. With
    // offset 100 and lastPosition 150 the elements of persons 101 to 150 are loaded before the
    // loop asks for views of them.
    auto batchView = section.zl(offset);
    batchView.loadBatch(offset + 1, lastPosition);
    const auto& fields = document.fields();
    // Copied once per batch and shared by the date rules of its persons. Each pointer is non-null
    // even when the builder inside is missing, which is why later code tests the optional in the
    // document's fields and not the pointer.
    const BatchBuilders builders{
        std::make_shared<const Builder>(fields.requestBuilderToQvService),
        std::make_shared<const Builder>(fields.requestBuilderToQvServiceEmployerForWhom)};

    for (const auto& person : persons) {
        if (!person) continue;
        // Chosen by the person's position and not by the loop index, so a skipped null does not
        // shift the views. A missing position counts as 0. The pointer is shared, so objects
        // placed at the person need no copy of the view.
        const auto personView =
            std::make_shared<metaImpl::ZlEfsMetaImpl>(batchView.cloneAndOffset(person->position.value_or(0)));
        list.push_back(assembledRule<validator::efs::efs1::Efs1_1_9_Validator>(
            f.efs1, infos::EfsValidatorsInfos::VS_EFS1_1_9,
            ValidationObject{std::any(person), personView, false}));
        const ValidationObject snilsObject{anyOf(person->snils), personView->snils(), true};
        append(list, f.commonDoc.snilsCRCValidator(snilsObject, person));
        const ValidationObject nameObject{anyOf(person->fio), share(personView->personFio()), false};
        append(list, f.commonDoc.fioValidator(nameObject, person));
        // Switched on by the person's own flag, where unset means no, and filed under the code of
        // the name rule.
        if (person->createArtificialErrorZl.value_or(false))
            append(list, f.commonDoc.artificialError(nameObject, infos::CommonDocValidationInfos::FI,
                                                     person));

        // One slot per record, filled in the first pass over the records and used again by
        // addSzvStajEfsValidators, which saves building the views twice. A null record leaves its
        // slot empty.
        std::vector<std::optional<staj::SzvStajRecordViews>> stajViews;
        if (notNullAndNotEmpty(person->szvStajList)) {
            std::vector<ValidationObject> recordObjects;
            recordObjects.reserve(person->szvStajList->size());
            // Sized before the loop so that the slots do not move while references to them are in
            // use.
            stajViews.resize(person->szvStajList->size());
            std::int32_t n = 0;
            for (const auto& record : *person->szvStajList) {
                ++n;
                if (!record) continue;
                // n counts from one for the metadata, n - 1 addresses the slot: the record
                // numbered 3 goes into slot 2.
                auto& recordViews = stajViews[static_cast<std::size_t>(n - 1)].emplace(*personView, n, *record);
                addSzvStajValidators(document, *record, person, recordViews, dnp, builders, list);
                recordObjects.push_back(recordViews.object(record));
            }
            using infos::EfsValidatorsInfos;
            // Has to come before the 1_10 rule, which moves recordObjects away; in the other order
            // this rule would be given an emptied list.
            if (format2024Or2026_)
                list.push_back(assembledRule<validator::efs::efs1::Efs1_1_13_Validator>(
                    f.efs1, EfsValidatorsInfos::VS_EFS1_1_13, recordObjects, person));
            list.push_back(assembledRule<validator::efs::efs1::Efs1_1_10_Validator>(
                f.efs1, EfsValidatorsInfos::VS_EFS1_1_10, std::move(recordObjects), person));
        }

        batch::ValuesById addedEventMapVO;
        // Of the result only the uuids gathered by block id are kept; the rules themselves have
        // gone into list.
        if (person->szvTd)
            addedEventMapVO =
                addSzvTdValidators(document, *person->szvTd, personView->szvtd(), person, *personView, snilsObject,
                                   builders, list)
                    .addedEventMapVO;

        batch::ValuesById periodCalendarUnder12;
        if (notNullAndNotEmpty(person->szvStajList)) {
            // Relies on the slots filled by the loop over the records above, so the two passes
            // have to stay in this order.
            auto r = addSzvStajEfsValidators(document, person, stajViews, dnp, list);
            if (r.existUik104) {
                // Turns the flag from false to true. If another batch was first, the exchange
                // fails and the flag stays true, so the outcome does not depend on the order of
                // the batches.
                bool expected = false;
                existUik104_.compare_exchange_strong(expected, true);
            }
            // Empty calendars are collected only as long as no UIK104 ground has been seen in the
            // report. Those collected earlier stay in the persons' data, which is why the final
            // rule is given the flag as well.
            if (!r.periodCalendarUnder12.empty() && !existUik104_.load())
                for (auto& [id, objects] : r.periodCalendarUnder12) {
                    auto& target = periodCalendarUnder12[id];
                    target.insert(target.end(), std::make_move_iterator(objects.begin()),
                                  std::make_move_iterator(objects.end()));
                }
        }

        batch::ValuesById szpgosMapVO;
        // Besides the batch's list this step is given reportList, where the older formats put
        // their activity-code rule.
        if (notNullAndNotEmpty(person->szpGosList))
            szpgosMapVO = addSzpGosValidators(person, *personView, *efs1, efs1, list, reportList).szpgosMapVO;

        // The object is placed at the person, not at an element for the citizenship, and is built
        // even when none is stated.
        if (format2026_ && ensiCodes_.usable(ensiCodes_.oksm))
            list.push_back(assembledRule<validator::efs::ensi::Efs_Ensi_1_3_Validator>(
                f.ensi, infos::EfsEnsiValidationInfos::EFS_ENSI_1_3,
                ValidationObject{anyOf(person->personCitizenship), personView, false}, person, ensiCodes_.oksm));

        auto data = std::make_shared<batch::Efs1PersonData>();
        data->snils = person->snils;
        data->personId = person->personId;
        data->fio = person->fio;
        data->periodCalendarUnder12 = std::move(periodCalendarUnder12);
        data->addedEventMapVO = std::move(addedEventMapVO);
        data->szpgosMapVO = std::move(szpgosMapVO);
        // The final rules find a person's data under its position. Two persons with the same
        // position, or two without one, would share the key, and the later would replace the
        // earlier.
        positionPersonDataMap[person->position.value_or(0)] = std::move(data);
        // Nothing looks the person's elements up once its rules are made (every later look-up is
        // under another person's id), and the cache names them without holding copies: clearing
        // them would only walk the person's elements. A view that cannot be cleared still fails.
        if (const auto& own = personView->record(); !own || !own.idInDocument()) personView->clearByIdInDoc();
    }

    // The next batches reserve for as many rules per person as the largest batch so far made.
    if (!persons.empty()) {
        // Rounds up: 100 rules for 3 persons give (100 + 2) / 3 = 34, where plain division would
        // give 33 and reserve one place too few. The test above also keeps the divisor from being
        // 0.
        const std::size_t made = (list.size() + persons.size() - 1) / persons.size();
        // Load and store are two steps, so another batch may write in between. The number is only
        // a size hint, and a smaller one does no more than allow a reallocation.
        if (made > rulesPerPerson_.load(std::memory_order_relaxed))
            rulesPerPerson_.store(made, std::memory_order_relaxed);
    }
    BatchValidatorsData result;
    // Has to run before the list is moved into the result on the next line, or it would work on an
    // emptied list.
    result.additionalDataRequests = document.preparePersonsValidators(list);
    result.localValidatorList = std::move(list);
    result.reportValidatorList = std::move(reportList);
    result.positionPersonDataMap = std::move(positionPersonDataMap);
    return result;
}

SzvTdValidationResult Efs1Common::addSzvTdValidators(const Efs1Document& document, const structure::SzvTdEfs& szvTd,
                                                     const metaImpl::SzvTdEfsMetaImpl& view,
                                                     const PersonInfoEfsPtr& person,
                                                     const metaImpl::ZlEfsMetaImpl& personView,
                                                     const ValidationObject& snilsObject,
                                                     const BatchBuilders& builders, RuleList& list) {
    auto& f = *factories_;
    const auto& efs1 = *document.efs1();
    const auto& fields = document.fields();
    SzvTdValidationResult result;

    // This rule and the ones up to the return below apply to the person's block as such, whether
    // or not it holds events.
    append(list, f.szvTd.efs_szvTd_1_12_Validator(ValidationObject{anyOf(person->szvTd), share(view), false}, person));
    if (szvTd.statements)
        append(list, f.szvTd.efs_szvTd_1_23_Validator(
                         ValidationObject{std::any(szvTd.statements), view.statements(), false}, person));
    if (person->inn)
        append(list, f.szvTd.efs_szvTd_1_14_Validator(ValidationObject{*person->inn, personView.inn(), true}, person));
    // The newer formats give the 1_15 rule the person, the older ones a null person and just the
    // INN, so at most one of the last two arguments is set.
    if (format2024Or2026_)
        append(list, f.szvTd.efs_szvTd_1_15_Validator(snilsObject, person, std::nullopt));
    else
        append(list, f.szvTd.efs_szvTd_1_15_Validator(snilsObject, nullptr, person->inn));

    // Without events the caller gets an empty map, and the look-up of the event list is skipped.
    if (!szvTd.td || szvTd.td->workActivityList.empty()) return result;
    const auto listView = view.td();
    // Added and cancelled events are counted apart, because each kind is looked up under a number
    // of its own. For blocks holding added, cancelled, added the look-ups are event(1),
    // eventCanceled(1) and event(2).
    std::int32_t a = 0;
    std::int32_t c = 0;
    // The register numbers of the report's insurers, the same for every event.
    std::vector<std::string> regNumbers;
    // A flag of its own is needed, since an empty list is also a finished one when neither insurer
    // states a number.
    bool regNumbersMade = false;
    for (const auto& block : szvTd.td->workActivityList) {
        if (!block) continue;
        const std::optional<std::int64_t> id = block->id;
        if (const auto& event = block->addedEvent) {
            ++a;
            const auto eventView = std::make_shared<const metaImpl::AddedEventEfsMetaImpl>(listView.event(a));
            const ValidationObject eventObject{std::any(event), eventView, false};
            // Blocks with the same id add to one entry, so repeated ids keep all their uuids. An
            // absent uuid is entered too, as an empty value.
            result.addedEventMapVO[block->id].push_back(ValidationObject{anyOf(event->uuid), eventView->uuid(), true});
            // a has already been advanced, so 1 means the person's first added event, and the
            // artificial error is made once per person.
            if (person->createArtificialErrorKM.value_or(false) && a == 1)
                append(list, f.commonDoc.artificialError(
                                 eventObject, infos::EfsSzvTdValidationInfos::EFS_SZV_TD_1_1, person));
            // From here to 1_26 the rules take the whole event. The date rules further down get
            // the date with its own element instead, so their errors can point to it.
            append(list, f.szvTd.efs_szvTd_1_1_Validator(eventObject, person, id));
            append(list, f.szvTd.efs_szvTd_1_2_Validator(eventObject, person, id));
            append(list, f.szvTd.efs_szvTd_1_3_Validator(eventObject, person, id));
            append(list, f.szvTd.efs_szvTd_1_4_Validator(eventObject, person, id));
            append(list, f.szvTd.efs_szvTd_1_5_Validator(eventObject, person, id));
            append(list, f.szvTd.efs_szvTd_1_6_Validator(eventObject, person, id));
            append(list, f.szvTd.efs_szvTd_1_9_Validator(eventObject, person, id));
            append(list, f.szvTd.efs_szvTd_1_11_Validator(eventObject, person, id));
            append(list, f.szvTd.efs_szvTd_1_17_Validator(eventObject, person, id));
            append(list, f.szvTd.efs_szvTd_1_19_Validator(eventObject, person, id));
            append(list, f.szvTd.efs_szvTd_1_20_Validator(eventObject, person, id));
            append(list, f.szvTd.efs_szvTd_1_24_Validator(eventObject, person, id));
            append(list, f.szvTd.efs_szvTd_1_25_Validator(eventObject, person, id));
            append(list, f.szvTd.efs_szvTd_1_26_Validator(eventObject, person, document.efs1(), id));
            // The first two rules depend on the format alone; the third also needs the okz table
            // to be usable.
            if (format2026_) {
                append(list, f.szvTd.efs_szvTd_1_27_Validator(eventObject, person, id));
                append(list, f.szvTd.efs_szvTd_1_29_Validator(eventObject, person, id));
                if (ensiCodes_.usable(ensiCodes_.okz))
                    append(list, f.ensi.efs_ensi_1_4_Validator(eventObject, ensiCodes_, person, id));
            }
            // An absent date still gives an object with the place of its element, so the date
            // rules are asked for and have to cope with an empty value.
            const ValidationObject dateObject{anyOf(event->eventDate), eventView->eventDate(), false};
            append(list, f.szvTd.efs_szvTd_1_7_Validator(dateObject, person));
            append(list, f.szvTd.efs_szvTd_1_8_Validator(dateObject, efs1.fillingDate, person));
            append(list, f.szvTd.efs_szvTd_1_21_Validator(dateObject, person->birthDate, person, id));
            // Asked for the first insurer regardless, and for the second only when the document
            // has a builder for it, so a report for two insurers gets two rules per date.
            append(list, f.commonDB.vs_b_stahovatel_1_5(dateObject, builders.insurer, person, id));
            if (fields.requestBuilderToQvServiceEmployerForWhom)
                append(list, f.commonDB.vs_b_stahovatel_1_5(dateObject, builders.employerForWhom, person, id));
            // The list is built at the first event that names a register number and reused for the
            // later ones. At most two numbers go in, the first insurer's ahead of the second's.
            if ((event->regNumber1 || event->regNumber2) && !regNumbersMade) {
                if (efs1.employer && efs1.employer->regNum) regNumbers.push_back(*efs1.employer->regNum);
                if (efs1.employerForWhom && efs1.employerForWhom->regNum)
                    regNumbers.push_back(*efs1.employerForWhom->regNum);
                regNumbersMade = true;
            }
            if (event->regNumber1)
                append(list, f.commonDB.vs_b_efs_szv_td_1_1(ValidationObject{*event->regNumber1, eventView->regNum1(), true},
                                                            event->informationTdType, regNumbers, person,
                                                            efs1.documentId, id));
            if (event->regNumber2)
                append(list, f.commonDB.vs_b_efs_szv_td_1_1(ValidationObject{*event->regNumber2, eventView->regNum2(), true},
                                                            event->informationTdType, regNumbers, person,
                                                            efs1.documentId, id));
            if (notNullAndNotEmpty(event->basises)) {
                std::int32_t b = 0;
                for (const auto& basis : *event->basises) {
                    // Advanced before the skip, so basis(b) still names the right element after a
                    // basis without a date: with dates only in the first and third, the look-ups
                    // use 1 and 3.
                    ++b;
                    if (!basis || !basis->date) continue;
                    const ValidationObject basisDate{*basis->date, eventView->basis(b).date(), false};
                    append(list, f.szvTd.efs_szvTd_1_13_Validator(basisDate, efs1.fillingDate, person, id));
                    append(list, f.szvTd.efs_szvTd_1_22_Validator(basisDate, person->birthDate, person, id));
                }
            }
            // Position and structural divisions go through the same 1_28 rule, each only when
            // stated and each with its own place.
            if (event->position)
                append(list, f.szvTd.efs_szvTd_1_28_Validator(
                                 ValidationObject{*event->position, eventView->position(), true}, person, id));
            if (event->structuralDivisions)
                append(list, f.szvTd.efs_szvTd_1_28_Validator(
                                 ValidationObject{*event->structuralDivisions, eventView->structuralDivisions(), true},
                                 person, id));
        }
        if (const auto& cancelled = block->cancelledEvent) {
            // A cancelled event gets only the two date rules that need no id, and nothing of it
            // enters the result map.
            ++c;
            const auto cancelledView = listView.eventCanceled(c);
            const ValidationObject dateObject{anyOf(cancelled->eventDate), cancelledView.eventDate(), false};
            append(list, f.szvTd.efs_szvTd_1_7_Validator(dateObject, person));
            append(list, f.szvTd.efs_szvTd_1_8_Validator(dateObject, efs1.fillingDate, person));
        }
    }
    return result;
}

void Efs1Common::addSzvStajValidators(const Efs1Document& document, const structure::SzvStajEfs& record,
                                      const PersonInfoEfsPtr& person, staj::SzvStajRecordViews& recordViews,
                                      const Ref<structure::DnpEfs>& dnp, const BatchBuilders& builders,
                                      RuleList& list) {
    auto& f = *factories_;
    const auto& fields = document.fields();
    const std::optional<std::int64_t> stajId = record.id;
    const auto& periods = record.experiencePeriodList;
    if (notNullAndNotEmpty(periods)) {
        std::vector<ValidationObject> periodObjects;
        periodObjects.reserve(periods->size());
        std::int32_t p = 0;
        for (const auto& period : *periods) {
            ++p;
            auto& periodViews = recordViews.period(p);
            const ValidationObject& periodObject = periodViews.object(period);
            // Null periods enter the list too, as null entries do further down, so an index in the
            // lists given to the group rules still matches the place in the report.
            periodObjects.push_back(periodObject);
            append(list, f.commonDoc.detiIch(person, periodObject));
            append(list, f.commonDoc.dekretIch(person, periodObject));
            // A null period is tolerated here: it yields an absent end date, and the date rules
            // are asked for all the same.
            const std::optional<common::time::LocalDate> dateTo =
                period && period->timePeriod ? period->timePeriod->dateTo : std::nullopt;
            const ValidationObject endDate{anyOf(dateTo), periodViews.timePeriod()->dateTo(), false};
            append(list, f.commonDB.vsBStahovatel_1_6(endDate, builders.insurer, person, stajId));
            if (fields.requestBuilderToQvServiceEmployerForWhom)
                append(list, f.commonDB.vsBStahovatel_1_6(endDate, builders.employerForWhom, person, stajId));
            // The lines before this one run for a null period too; from here on the period is
            // dereferenced.
            if (!period || !notNullAndNotEmpty(period->experienceInfoList)) continue;
            std::vector<ValidationObject> entryObjects;
            const auto& entries = *period->experienceInfoList;
            entryObjects.reserve(entries.size());
            for (std::size_t i = 0; i < entries.size(); ++i) {
                auto& entryView = periodViews.entry(static_cast<std::int32_t>(i + 1));
                const auto& entry = entries[i];
                // The flag turns true for the whole report once one entry meets all of it: a
                // record of type 1, an out or vForDnp part, a DNP block, and equal report periods,
                // where two absent ones count as equal. Testing the flag first spares the rest
                // once it is set. It is read only after the batches.
                if (!isValidEfsDnp_1_5_.load() && record.stajType == 1 && entry && (entry->out || entry->vForDnp) &&
                    dnp && record.reportPeriod == dnp->reportPeriodDnp)
                    isValidEfsDnp_1_5_ = true;
                const ValidationObject& entryObject = entryView.object(entry);
                entryObjects.push_back(entryObject);
                if (!entry) continue;
                using validator::CommonStajValidations;
                // An is block with none of these three parts is treated like no block at all. The
                // same test guards the is rules in addSzvStajEntryValidators, so a change belongs
                // in both places.
                if (entry->is && (entry->is->groundIsType || entry->is->periodInHours || entry->is->periodCalendarUnder12))
                    CommonStajValidations::addIsValidationForEfs(*entry, person, entryView, f.commonDoc, f.szvStaj,
                                                                 list, true, stajId);
                // Here vForDnp counts only with at least one of the four parts, while in
                // addSzvStajEntryValidators the presence of the block is enough.
                if (const auto& vl = entry->vForDnp;
                    vl && (vl->periodInHours || vl->periodCalendarUnder12 || vl->bidShare || vl->vlForDnpType))
                    CommonStajValidations::addVlValidationForEfs(vl, person, entryView, f.commonDoc, f.szvStaj, list,
                                                                 true, stajId);
                if (entry->out)
                    CommonStajValidations::addOutValidationForEfs(*entry, person, entryView, f.szvStaj, list, stajId);
                if (entry->tu)
                    CommonStajValidations::addTuValidationForEfs(*entry, person, entryView, f.szvStaj, list, stajId);
                // Made for each non-null entry, whatever parts it has.
                CommonStajValidations::addExerienceInfoValidatorsForEfs(f.commonDoc, f.szvStaj, list, person,
                                                                        entryObject, stajId);
            }
            // Needs the complete list of entry objects and therefore stands after the entry loop.
            validator::CommonStajValidations::addExerienceInfosValidatorsForEfs(f.commonDoc, f.szvStaj, list, person,
                                                                           entryObjects, *period, periodObject, stajId);
        }
        append(list, f.szvStaj.efs1VszlStag23Validator(person, periodObjects, stajId));
    }
    std::vector<validator::VszlStag13ValidationData> pairs;
    const std::size_t count = periods ? periods->size() : 0;
    // One item for each period but one: three periods give items for i = 1 and i = 2, each with
    // the views of the period numbered i from one. Starting at 1 avoids computing count - 1, which
    // would wrap for an empty list. With fewer than two periods no item is made, and
    // efs1DateAtValidator then gives no rule.
    for (std::size_t i = 1; i < count; ++i)
        pairs.emplace_back(*periods, i, recordViews.period(static_cast<std::int32_t>(i)).shared());
    append(list, f.commonDoc.efs1DateAtValidator(person, std::move(pairs)));
}

SzvStajValidationResult Efs1Common::addSzvStajEfsValidators(
    const Efs1Document& document, const PersonInfoEfsPtr& person,
    std::vector<std::optional<staj::SzvStajRecordViews>>& recordViews, const Ref<structure::DnpEfs>& dnp,
    RuleList& list) {
    using namespace validator;
    using S = infos::EfsSzvStajValidationInfos;
    auto& f = factories_->szvStaj;
    const auto& efs1 = document.efs1();
    const bool with1_48 = !format2026_;
    SzvStajValidationResult result;
    std::int32_t p = 0;
    for (const auto& record : *person->szvStajList) {
        ++p;
        if (!record) continue;
        const std::optional<std::int64_t> stajId = record->id;
        // at() checks the index only. The slot itself must have been filled by the first pass over
        // the records, which does so for each non-null one.
        auto& views = *recordViews.at(static_cast<std::size_t>(p - 1));
        const auto& recordView = views.view();
        const ValidationObject& recordObject = views.object(record);
        // Rules the assembly builds itself: catalogue data and number from the service-record factory.
        list.push_back(
            f.create<Efs_szvStaj_1_1_Validator>(f.getValidationInfo(S::EFS_SZV_STAJ_1_1), recordObject, person, stajId));
        append(list, f.efs_szvStaj_1_2_Validator(recordObject, person, stajId));
        append(list, f.efs_szvStaj_1_4_Validator(recordObject, person, stajId));
        append(list, f.efs_szvStaj_1_37_Validator(recordObject, person, stajId));
        append(list, f.efs_szvStaj_1_38_Validator(recordObject, person, stajId));
        append(list, f.efs_szvStaj_1_43_Validator(recordObject, dnp, person, stajId));
        append(list, f.efs_szvStaj_1_44_Validator(recordObject, efs1, person));
        append(list, f.efs_szvStaj_1_45_Validator(recordObject, person, stajId));
        {
            const ValidationObject reportPeriod{anyOf(record->reportPeriod), recordView.reportPeriod(), true};
            list.push_back(f.create<Efs_szvStaj_1_46_Validator>(f.getValidationInfo(S::EFS_SZV_STAJ_1_46),
                                                                reportPeriod, person, stajId));
        }
        // The one rule of the record that the 2026 formats leave out; the other formats have it.
        if (with1_48) append(list, f.efs_szvStaj_1_48_Validator(recordObject, person, stajId));
        append(list, f.efs_szvStaj_1_49_Validator(recordObject, person, stajId));

        std::vector<ValidationObject> timeObjects;
        if (notNullAndNotEmpty(record->experiencePeriodList)) {
            std::int32_t q = 0;
            for (const auto& period : *record->experiencePeriodList) {
                ++q;
                auto& periodViews = views.period(q);
                const ValidationObject& periodObject = periodViews.object(period);
                // This rule and the next two are made for a null period too, with an empty value;
                // only the entry loop needs a real one.
                list.push_back(f.create<Efs_szvStaj_1_34_Validator>(f.getValidationInfo(S::EFS_SZV_STAJ_1_34),
                                                                    periodObject, person, stajId));
                {
                    using T = staj::VlForDnpType;
                    // The four ground types are passed in, so the set this rule looks for is
                    // changed here and not in the rule class.
                    list.push_back(f.create<Efs_szvStaj_1_35_Validator>(
                        f.getValidationInfo(S::EFS_SZV_STAJ_1_35), periodObject,
                        StajLeadingVlRule::VlTypes{T::SAMOLET, T::LETISP, T::SPECAV, T::ITSMAV}, person, stajId));
                }
                append(list, f.efs_szvStaj_1_36_Validator(periodObject, person, stajId));
                // A null period still adds an object, so the 1_3 rule gets as many objects as
                // there are periods.
                timeObjects.push_back(ValidationObject{period ? anyOf(period->timePeriod) : std::any{},
                                                       periodViews.timePeriod(), false});
                if (!period || !notNullAndNotEmpty(period->experienceInfoList)) continue;
                std::int32_t r = 0;
                for (const auto& entry : *period->experienceInfoList) {
                    ++r;
                    if (!entry) continue;
                    addSzvStajEntryValidators(*entry, entry, periodViews.entry(r), person, stajId, record->id,
                                              result, list);
                }
            }
        }
        // Stands after the period loop because it needs all the times and moves them away. A
        // record without periods hands over an empty list.
        append(list, f.efs_szvStaj_1_3_Validator(std::move(timeObjects), record->stajType, record->reportPeriod,
                                                 person, stajId));
    }
    return result;
}

void Efs1Common::addSzvStajEntryValidators(const structure::Efs1ExperienceInfo& entry,
                                           const Ref<structure::Efs1ExperienceInfo>& entryRef,
                                           staj::ExperienceInfoViews& entryViews,
                                           const PersonInfoEfsPtr& person, std::optional<std::int64_t> stajId,
                                           std::int64_t recordId, SzvStajValidationResult& result, RuleList& list) {
    using namespace validator;
    using S = infos::EfsSzvStajValidationInfos;
    auto& f = factories_->szvStaj;
    // entry and entryRef mean the same entry: the reference is for reading its parts here, the
    // shared pointer goes to the rules and objects. A caller has to pass a matching pair.
    const auto& entryView = entryViews.view();
    const ValidationObject& entryObject = entryViews.object(entryRef);
    // This run of rules takes the entry as a whole and is asked for each time. The blocks further
    // down add rules for the parts that the entry has, each with the place of that part.
    append(list, f.efs_szvStaj_1_8_Validator(entryObject, person, stajId));
    append(list, f.efs_szvStaj_1_20_Validator(entryObject, person, stajId));
    append(list, f.efs_szvStaj_1_21_Validator(entryObject, person, stajId));
    append(list, f.efs_szvStaj_1_22_Validator(entryObject, person, stajId));
    append(list, f.efs_szvStaj_1_23_Validator(entryObject, person, stajId));
    append(list, f.efs_szvStaj_1_24_Validator(entryObject, person, stajId));
    append(list, f.efs_szvStaj_1_25_Validator(entryObject, person, stajId));
    append(list, f.efs_szvStaj_1_26_Validator(entryObject, person, stajId));
    append(list, f.efs_szvStaj_1_27_Validator(entryObject, person, stajId));
    append(list, f.efs_szvStaj_1_28_Validator(entryObject, person, stajId));
    append(list, f.efs_szvStaj_1_29_Validator(entryObject, person, stajId));
    append(list, f.efs_szvStaj_1_30_Validator(entryObject, person, stajId));
    append(list, f.efs_szvStaj_1_31_Validator(entryObject, person, stajId));
    append(list, f.efs_szvStaj_1_33_Validator(entryObject, person, stajId));
    list.push_back(
        f.create<Efs_szvStaj_1_39_Validator>(f.getValidationInfo(S::EFS_SZV_STAJ_1_39), entryObject, person, stajId));
    list.push_back(f.create<Efs_szvStaj_1_40_Validator>(f.getValidationInfo(S::EFS_SZV_STAJ_1_40), entryObject, person,
                                                        std::nullopt));
    list.push_back(
        f.create<Efs_szvStaj_1_41_Validator>(f.getValidationInfo(S::EFS_SZV_STAJ_1_41), entryObject, person, stajId));
    // dictionaries_ is handed on as it is and may be null, so the rule has to cope without a
    // dictionary.
    if (entry.out)
        append(list, f.efs_szvStaj_1_32_Validator(ValidationObject{std::any(entry.out), entryViews.out(), false},
                                                  dictionaries_, person, stajId));
    if (entry.additionalIsType)
        append(list, f.efs_szvStaj_1_6_Validator(
                         ValidationObject{std::any(*entry.additionalIsType), entryView.additionallsCode(), false},
                         entryRef, person));
    if (entry.tu)
        append(list, f.efs_szvStaj_1_5_Validator(ValidationObject{std::any(entry.tu), entryViews.tu(), false},
                                                 person, stajId));
    if (const auto& vl = entry.vForDnp) {
        const auto& vlView = *entryViews.vlForDnp();
        const ValidationObject vlObject{std::any(vl), entryViews.vlForDnp(), false};
        append(list, f.efs_szvStaj_1_7_Validator(vlObject, person, stajId));
        append(list, f.efs_vszl_vs_1_1_Validator(person, vlObject, stajId));
        // The rules on a part get its value and place, with the enclosing vl beside it where they
        // need its other fields.
        if (vl->bidShare) {
            const ValidationObject rateShare{std::any(*vl->bidShare), vlView.bidShare(), false};
            append(list, f.efs_szvStaj_1_15_Validator(rateShare, vl, person));
            append(list, f.efs_szvStaj_1_16_Validator(rateShare, vl, person));
            append(list, f.efs_szvStaj_1_17_Validator(rateShare, vl, person, stajId));
        }
        if (vl->periodInHours) {
            const ValidationObject hours{std::any(vl->periodInHours), entryViews.vlPeriodInHours(), false};
            append(list, f.efs_szvStaj_1_10_Validator(hours, vl->vlForDnpType, person, stajId));
            append(list, f.efs_szvStaj_1_11_Validator(hours, vl->vlForDnpType, person, stajId));
            append(list, f.efs_szvStaj_1_14_Validator(hours, vl, person, stajId));
        }
        if (vl->vlForDnpType) {
            const ValidationObject grounds{std::any(*vl->vlForDnpType), vlView.vlForDnpType(), false};
            append(list, f.efs_szvStaj_1_18_Validator(grounds, vl, person, stajId));
            append(list, f.efs_szvStaj_1_19_Validator(grounds, vl, person, stajId));
        }
    }
    if (const auto& is = entry.is; is && (is->groundIsType || is->periodInHours || is->periodCalendarUnder12)) {
        const auto& isView = *entryViews.is();
        if (is->periodCalendarUnder12) {
            const auto& cal = *is->periodCalendarUnder12;
            const ValidationObject calendar{std::any(is->periodCalendarUnder12), isView.calendarOutput(), false};
            append(list, f.efs_szvStaj_1_13_Validator(calendar, entryRef, person, stajId));
            // Only a calendar with both numbers at 0 is collected, under the id of its record; 0
            // months and 5 days are not. The batch decides afterwards whether to keep it,
            // depending on the UIK104 flag.
            if (cal.allDays == 0 && cal.allMonths == 0) result.periodCalendarUnder12[recordId].push_back(calendar);
        }
        // Is not set back once true, so one UIK104 ground in one of the person's records is
        // enough.
        if (!result.existUik104 && is->groundIsType == staj::GroundIsType::UIK104) result.existUik104 = true;
    }
    if (entry.sout)
        append(list, f.efs_szvStaj_1_47_Validator(ValidationObject{std::any(entry.sout), entryView.sout(), false},
                                                  person, stajId));
}

validator::szpgos::SouzCodeValuesPtr Efs1Common::souzCodeValues() {
    // The lock covers the test and the fill together; otherwise two batches could both find the
    // values missing and fetch them. They stay until initValidators resets them, so one report is
    // checked against one set of values. Without dictionaries the set is empty rather than null.
    std::lock_guard guard(souzCodeValuesLock_);
    if (!souzCodeValues_)
        souzCodeValues_ = dictionaries_ ? souzCodeValuesCache_.initOrUpdateCache(*dictionaries_)
                                           : std::make_shared<const validator::szpgos::SouzCodeValues>();
    return souzCodeValues_;
}

SzpGosValidationResult Efs1Common::addSzpGosValidators(const PersonInfoEfsPtr& person,
                                                       const metaImpl::ZlEfsMetaImpl& personView,
                                                       const structure::Efs1& efs1, const Ref<structure::Efs1>& efs1Ref,
                                                       RuleList& list, RuleList& reportList) {
    auto& f = *factories_;
    auto& gos = f.szpGos;
    // Taken once per call, so the person's blocks are checked against the same values and the lock
    // is not taken for each block.
    const auto codeValues = souzCodeValues();
    std::vector<ValidationObject> blockObjects;
    SzpGosValidationResult result;
    std::int32_t p = 0;
    for (const auto& block : *person->szpGosList) {
        ++p;
        const auto blockView = personView.szpGos(p);
        const ValidationObject blockObject{anyOf(block), share(blockView), false};
        // Null blocks enter the list before the skip, so the rules after the loop get one object
        // for each place in the report.
        blockObjects.push_back(blockObject);
        if (!block) continue;
        const std::optional<std::int64_t> id = block->id;
        // Blocks that share an id add to one entry instead of replacing each other.
        result.szpgosMapVO[block->id].push_back(blockObject);

        append(list, gos.efs_szpGos_1_1_Validator(blockObject, person, id));
        append(list, gos.efs_szpGos_1_2_Validator(blockObject, person, id));
        append(list, gos.efs_szpGos_1_8_Validator(blockObject, person, id));
        append(list, gos.efs_szpGos_1_9_Validator(blockObject, person, id));
        append(list, gos.efs_szpGos_1_10_Validator(blockObject, person, id));
        append(list, gos.efs_szpGos_1_13_Validator(blockObject, person, codeValues, id));
        append(list, gos.efs_szpGos_1_23_Validator(blockObject, person, id));
        append(list, gos.efs_szpGos_1_24_Validator(blockObject, person, efs1.fillingDate, id));
        // A block without uzzp entries ends here, so it gets no 1_3 rule either, although that one
        // stands after the entry loop.
        if (!notNullAndNotEmpty(block->uzzpList)) continue;

        std::vector<ValidationObject> entryObjects;
        std::int32_t q = 0;
        for (const auto& entry : *block->uzzpList) {
            ++q;
            const auto entryView = blockView.uzzp(q);
            const ValidationObject entryObject{anyOf(entry), share(entryView), false};
            entryObjects.push_back(entryObject);
            append(list, gos.efs_szpGos_1_20_Validator(entryObject, person, id));
            // The qualification rules further down are nested in this test as well: an entry
            // without souz records gets none of them.
            if (entry && notNullAndNotEmpty(entry->souzList)) {
                std::int32_t r = 0;
                for (const auto& souz : *entry->souzList) {
                    ++r;
                    // A null record gives an empty value with the place of its element, and the
                    // four rules are asked for it all the same.
                    const ValidationObject souzObject{anyOf(souz), entryView.souz(r), false};
                    append(list, gos.efs_szpGos_1_4_Validator(souzObject, person, id));
                    append(list, gos.efs_szpGos_1_5_Validator(souzObject, person, id));
                    append(list, gos.efs_szpGos_1_6_Validator(souzObject, person, id));
                    append(list, gos.efs_szpGos_1_7_Validator(souzObject, person, id));
                }
                if (const auto& qualification = entry->qualification) {
                    const auto qualificationView = entryView.qualification();
                    const ValidationObject qualificationObject{std::any(qualification), share(qualificationView),
                                                               false};
                    append(list, gos.efs_szpGos_1_11_Validator(qualificationObject, person, id));
                    append(list, gos.efs_szpGos_1_12_Validator(qualificationObject, person));
                    append(list, gos.efs_szpGos_1_16_Validator(qualificationObject, person, id));
                    append(list, gos.efs_szpGos_1_17_Validator(qualificationObject, person, id));
                    append(list, gos.efs_szpGos_1_18_Validator(qualificationObject, person, id));
                    append(list, gos.efs_szpGos_1_19_Validator(qualificationObject, person));
                    append(list, gos.efs_szpGos_1_21_Validator(qualificationObject, person, id));
                    if (notNullAndNotEmpty(qualification->specialWorkingHoursList)) {
                        std::int32_t m = 0;
                        for (const auto& hours : *qualification->specialWorkingHoursList) {
                            // Advances for null items too, so swh(m) stays in step with the list;
                            // the salary lines below are counted in the same way.
                            ++m;
                            const ValidationObject hoursObject{anyOf(hours), share(qualificationView.swh(m)), false};
                            append(list, gos.efs_szpGos_1_14_Validator(hoursObject, person));
                        }
                    }
                    if (notNullAndNotEmpty(qualification->personSalaryInfoList)) {
                        std::int32_t n = 0;
                        for (const auto& line : *qualification->personSalaryInfoList) {
                            ++n;
                            const ValidationObject lineObject{anyOf(line), qualificationView.salaryInfo(n), false};
                            append(list, gos.efs_szpGos_1_15_Validator(lineObject, person));
                        }
                    }
                }
            }
            // Off while the embedded position-code list is empty (the start-up warning says so).
            if (format2026_ && ensiCodes_.usable(ensiCodes_.profemstatemunicins))
                append(list, factories_->ensi.efs_ensi_1_5_Validator(entryObject, ensiCodes_, person, id));
        }
        // Needs the objects of all entries of the block and moves them away, so nothing may use
        // entryObjects after it.
        append(list, gos.efs_szpGos_1_3_Validator(std::move(entryObjects), block, person, id));
    }

    // The format of 2024 and 2026 checks the activity code with the person's batch; the older
    // ones with the report's list, after all batches.
    if (format2024Or2026_)
        append(list, gos.efs_szpGos_1_22_Validator(blockObjects, efs1Ref, person));
    else
        append(reportList, gos.efs_szpGos_1_22_2022_09_22_Validator(blockObjects, efs1Ref, person));
    // Takes the person's blocks together and therefore stands after the loop over them, as does
    // the 1_12 rule, which the older formats do not have.
    append(list, f.efs1.efs1_1_6_Validator(blockObjects, person));
    if (format2024Or2026_) append(list, f.efs1.efs1_1_12_Validator(blockObjects, person));
    return result;
}

// ---- after all batches

void Efs1Common::initRemainingValidatorsForAllPersons(Efs1Document& document) {
    // The same guard as in the batch step: without initValidators there are no factories to make
    // the final rules.
    if (!factories_) throw std::logic_error("Efs1Common: initValidators не вызван");
    // Has to wait for the last batch, because any of them can still turn the flag true. Standing
    // before the test of the map, the rule is also made for a report in which no person was
    // gathered.
    if (dnpEfsVo_) append(document, factories_->dnp.efs_dnp_1_5_Validator(*dnpEfsVo_, isValidEfsDnp_1_5_.load()));
    const auto& map = document.metadataPositionSnilsMap();
    // The rules below all take the map of persons, so an empty one leaves them nothing to work on.
    if (map.empty()) return;
    append(document, factories_->efs1.efs1_1_5_Validator(map, document.efs1Meta()->szv(),
                                                          document.fields().wkbTxContextPropagationAdapter));
    // Map and flag belong together: a UIK104 ground may have turned up only after some empty
    // calendars had been put into the map, so the rule cannot judge by the map alone.
    append(document, factories_->commonDoc.vszl_vk_1_1_efs(map, existUik104_.load()));
    append(document, factories_->szvTd.efs_szvTd_1_10_Validator(map));
    if (is2026(document.efs1()->formatVersion) && ensiCodes_.usable(ensiCodes_.okogu))
        append(document, factories_->ensi.efs_ensi_1_2_Validator(document.efs1(), map, ensiCodes_));
}

}  // namespace validation::core::validators::factory
