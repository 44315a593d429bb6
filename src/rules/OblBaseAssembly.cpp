// The rules of the taxable base "ОблБаза": the whole block, each "ОсновнойВЭД" line, the total
// "Всего" and each "СКЕ" line, in this order.

#include <functional>
#include <optional>

#include "model/OssMetaImpl.h"
#include "rules/AssemblySupport.h"
#include "rules/oss/oblbase/Efs_oss_1_109_Validator.h"
#include "rules/oss/oblbase/Efs_oss_1_110_Validator.h"
#include "rules/oss/oblbase/Efs_oss_1_111_Validator.h"
#include "rules/oss/oblbase/Efs_oss_1_112_Validator.h"
#include "rules/oss/oblbase/Efs_oss_1_113_Validator.h"
#include "rules/oss/oblbase/Efs_oss_1_118_Validator.h"
#include "rules/oss/oblbase/Efs_oss_1_129_Validator.h"
#include "rules/oss/oblbase/Efs_oss_1_130_Validator.h"
#include "rules/oss/oblbase/Efs_oss_1_80_Validator.h"
#include "rules/oss/oblbase/Efs_oss_1_85_Validator.h"
#include "rules/oss/oblbase/Efs_oss_1_86_Validator.h"
#include "rules/oss/oblbase/Efs_oss_1_87_Validator.h"
#include "rules/oss/oblbase/Efs_oss_1_88_Validator.h"
#include "rules/oss/oblbase/Efs_oss_1_89_Validator.h"
#include "rules/oss/oblbase/Efs_oss_1_90_Validator.h"
#include "rules/oss/oblbase/Efs_oss_1_91_Validator.h"
#include "rules/oss/oblbase/Efs_oss_1_95_Validator.h"
#include "rules/oss/oblbase/Efs_oss_1_96_Validator.h"
#include "rules/oss/oblbase/Efs_oss_1_97_Validator.h"
#include "rules/oss/oblbase/Efs_oss_1_98_Validator.h"
#include "rules/oss/oblbase/Efs_oss_1_99_Validator.h"
#include "rules/oss/oblbase/Efs_oss_Amounts_Month_Base_Validator.h"
#include "rules/oss/oblbase/Efs_oss_BasicVed_Formula_Validator.h"
#include "rules/oss/oblbase/Efs_oss_Ske_Formula_Validator.h"

namespace mirt::rules {

using namespace oss;
using namespace oss::oblbase;

namespace {

using values::Decimal;
using OssAmountRef = Ref<model::OssAmount>;
using Column = OssAmountRef model::BazaOss::*;

// A view built on first use, so that no element is looked up for a value the report lacks.
template <class View>
class Lazy {
public:
    // Only stores the recipe; make_ is not called here, so a Lazy that is never dereferenced costs
    // no element lookup at all.
    explicit Lazy(std::function<View()> make) : make_(std::move(make)) {}
    // The first call runs make_ and keeps its result; later calls return the same object. For a
    // base block with amounts in five columns, make_ thus runs once, not five times. The reference
    // points into this Lazy and is valid only as long as it lives.
    const View& operator*() {
        if (!view_) view_.emplace(make_());
        return *view_;
    }
    // Goes through operator*, so whichever of the two operators is used first builds the view.
    const View* operator->() { return &**this; }

private:
    // The lambdas given below capture locals by reference, so a Lazy must stay in the scope of the
    // views and positions it reads.
    std::function<View()> make_;
    // Empty until the first use. The optional also lets View be a type without a default
    // constructor.
    std::optional<View> view_;
};

// The object of an amount with the metadata of its element; nothing for an absent amount.
template <class Meta>
std::optional<framework::ValidationObject> amount(const std::optional<Decimal>& value, Meta&& meta) {
    // Returns before meta is called, which is what keeps the Lazy views unbuilt for an absent
    // amount. An amount of 0 is a present value and does get an object.
    if (!value) return std::nullopt;
    return framework::ValidationObject{*value, meta(), false};
}

// Ties a column of the data to the getter of the same column's metadata. Both halves must name the
// same column, or an error about one column would be placed at the element of another.
struct BaseColumn {
    Column column;
    model::OssAmountMetaImpl (model::BaseMetaImpl::*view)() const;
};

// The loops below walk this table in order, so it fixes the order in which the rule 109 instances
// are added. A column missing here gets no rule 109, neither in the lines nor in the total.
constexpr BaseColumn kColumns[] = {
    {&model::BazaOss::snachala, &model::BaseMetaImpl::snachala},
    {&model::BazaOss::naKonec, &model::BaseMetaImpl::naKonec},
    {&model::BazaOss::firstMonth, &model::BaseMetaImpl::firstMonth},
    {&model::BazaOss::secondMonth, &model::BaseMetaImpl::secondMonth},
    {&model::BazaOss::thirdMonth, &model::BaseMetaImpl::thirdMonth},
};

}  // namespace

// Walks the block from top to bottom and adds a rule only when the value it is attached to is
// present; the other values a rule needs are passed along even if empty. Returns without adding
// anything when the section or its base block is absent.
void Efs1Common::addOblBaseValidators(framework::Efs1Document& document, const model::RssvMetaImpl& rssvView,
                                      const model::OssEfs& oss, const model::Efs1& efs1) {
    auto& f = factories_->oss;
    // The nullptr branch makes the conditional yield a temporary Ref, and binding it to a const
    // reference keeps it alive to the end of the function.
    const auto& oblBase = oss.rssv ? oss.rssv->oblBase : nullptr;
    if (!oblBase) return;
    const auto& period = oss.periodOss;
    // Without a period the code stays empty, and the rules that take it are still added.
    const std::optional<std::string> code = period ? period->code : std::nullopt;
    const std::optional<std::int32_t> type = oblBase->oblBaseType;
    const model::OblBaseMetaImpl view = rssvView.oblBase();

    // the whole block
    const framework::ValidationObject block{std::any(oblBase), std::make_shared<const model::OblBaseMetaImpl>(view),
                                            false};
    // The three block rules share one object and are added even when the block has no lines and no
    // total.
    append(document, f.rule<Efs_oss_1_80_Validator, Oss::VS_EFS_OSS_1_80>(block));
    append(document, f.rule<Efs_oss_1_118_Validator, Oss::VS_EFS_OSS_1_118>(block));
    append(document, f.rule<Efs_oss_1_129_Validator, Oss::VS_EFS_OSS_1_129>(block));

    // "ОсновнойВЭД" lines
    const auto& employer = efs1.employerForWhom ? efs1.employerForWhom : efs1.employer;
    // The choice is made for the whole employer, not for the code: if employerForWhom is present
    // but has no okved, the value stays empty and is not taken from employer.
    const std::optional<std::string> okved = employer ? employer->okved : std::nullopt;
    if (oblBase->basicVedList) {
        std::int32_t position = 0;
        for (const auto& line : *oblBase->basicVedList) {
            // Counted before the null check, so that the position matches the place in the list,
            // starting at 1. For a list of line, null, line the second real line gets position 3;
            // counting after the check would give 2 and point its errors at the wrong element.
            ++position;
            if (!line) continue;
            // Built at once rather than through Lazy, because rule 130 needs it for every line
            // that is not null.
            const model::BasisVedMetaImpl lineView = view.basicVed(position);
            append(document, f.rule<Efs_oss_1_130_Validator, Oss::VS_EFS_OSS_1_130>(
                                 framework::ValidationObject{
                                     std::any(line), std::make_shared<const model::BasisVedMetaImpl>(lineView), false},
                                 oblBase, okved));
            const auto& baza = line->grSumVed ? line->grSumVed->baza : nullptr;
            if (baza) {
                // Shared by the rules on snachala and by the column loop, so the base element of
                // this line is looked up at most once.
                Lazy<model::BaseMetaImpl> base([&] { return lineView.base(); });
                if (baza->snachala)
                    if (auto vo = amount(baza->snachala->vsego, [&] { return base->snachala().vsego(); })) {
                        append(document, f.rule<Efs_oss_1_85_Validator, Oss::VS_EFS_OSS_1_85>(*vo, code, baza, type));
                        append(document, f.rule<Efs_oss_1_86_Validator, Oss::VS_EFS_OSS_1_86>(*vo, code, baza, type));
                    }
                // Rule 109 is added once for each column that has summaInv, snachala included, and
                // receives vsego of the same column as its counterpart, even if that is empty.
                for (const auto& c : kColumns) {
                    // The dot binds tighter than the member pointer operator, so c.column is read
                    // first and then applied to the block.
                    const OssAmountRef& column = (*baza).*c.column;
                    if (!column) continue;
                    // The outer parentheses are needed: a call binds tighter than the member
                    // pointer operator, so the getter must be selected before it is called.
                    if (auto vo = amount(column->summaInv, [&] { return ((*base).*c.view)().summaInv(); }))
                        append(document, f.rule<Efs_oss_1_109_Validator, Oss::VS_EFS_OSS_1_109>(*vo, column->vsego));
                }
            }
            const auto& calculated = line->grSumVed ? line->grSumVed->calculated : nullptr;
            if (calculated) {
                Lazy<model::CalculatedMetaImpl> calc([&] { return lineView.calculated(); });
                // Kept outside the if, because rule 89 below needs this object together with the
                // three-month total.
                const auto s = amount(calculated->snachalaTotal, [&] { return calc->snachalaTotal(); });
                if (s) {
                    append(document, f.rule<Efs_oss_1_88_Validator, Oss::VS_EFS_OSS_1_88>(*s, type, line));
                    append(document, f.rule<Efs_oss_1_90_Validator, Oss::VS_EFS_OSS_1_90>(*s, code, type, line));
                }
                if (const auto t = amount(calculated->threeMonthTotal, [&] { return calc->threeMonthTotal(); })) {
                    // Rule 89 needs both totals. With only snachalaTotal present the line gets 88
                    // and 90, with only threeMonthTotal just 91, and with both 88, 90, 89 and 91.
                    if (s)
                        append(document,
                               f.rule<Efs_oss_1_89_Validator, Oss::VS_EFS_OSS_1_89>(*s, *t, code, type, calculated));
                    append(document, f.rule<Efs_oss_1_91_Validator, Oss::VS_EFS_OSS_1_91>(*t, type, line));
                }
                // The three months share one validator class and differ in the rule code: first
                // month 92, second 93, third 94.
                if (auto vo = amount(calculated->firstMonth, [&] { return calc->firstMonth(); }))
                    append(document, f.rule<Efs_oss_BasicVed_Formula_Validator, Oss::VS_EFS_OSS_1_92>(*vo, line));
                if (auto vo = amount(calculated->secondMonth, [&] { return calc->secondMonth(); }))
                    append(document, f.rule<Efs_oss_BasicVed_Formula_Validator, Oss::VS_EFS_OSS_1_93>(*vo, line));
                if (auto vo = amount(calculated->thirdMonth, [&] { return calc->thirdMonth(); }))
                    append(document, f.rule<Efs_oss_BasicVed_Formula_Validator, Oss::VS_EFS_OSS_1_94>(*vo, line));
            }
            // Stands outside the checks of grSumVed, as the tariff belongs to the line itself and
            // is checked even if the line has no sums.
            if (auto vo = amount(line->totalTarif, [&] { return lineView.totalTariff(); }))
                append(document, f.rule<Efs_oss_1_87_Validator, Oss::VS_EFS_OSS_1_87>(*vo, line));
        }
    }

    // the total "Всего"
    if (const auto& total = oblBase->vsego) {
        // The views are chained: the first use of calc or base below builds this one, so a total
        // without amounts triggers no lookup.
        Lazy<model::VsegoMetaImpl> totalView([&] { return view.vsego(); });
        if (const auto& calculated = total->calculated) {
            Lazy<model::CalculatedMetaImpl> calc([&] { return totalView->calculated(); });
            if (auto vo = amount(calculated->snachalaTotal, [&] { return calc->snachalaTotal(); })) {
                append(document, f.rule<Efs_oss_1_110_Validator, Oss::VS_EFS_OSS_1_110>(*vo, code));
                append(document, f.rule<Efs_oss_1_112_Validator, Oss::VS_EFS_OSS_1_112>(*vo, code, calculated));
                append(document, f.rule<Efs_oss_1_113_Validator, Oss::VS_EFS_OSS_1_113>(*vo, code, calculated));
            }
            if (auto vo = amount(calculated->naKonec, [&] { return calc->naKonec(); }))
                append(document, f.rule<Efs_oss_1_111_Validator, Oss::VS_EFS_OSS_1_111>(*vo, code));
        }
        if (const auto& baza = total->baza) {
            Lazy<model::BaseMetaImpl> base([&] { return totalView->base(); });
            if (baza->snachala)
                if (auto vo = amount(baza->snachala->vsego, [&] { return base->snachala().vsego(); })) {
                    // Rules 81 and 84 are attached to vsego of the snachala column, while 82 and
                    // 83, in the loop below, use the same validator class on its summaInv.
                    append(document,
                           f.rule<Efs_oss_Amounts_Month_Base_Validator, Oss::VS_EFS_OSS_1_81>(*vo, code, oblBase));
                    append(document,
                           f.rule<Efs_oss_Amounts_Month_Base_Validator, Oss::VS_EFS_OSS_1_84>(*vo, code, oblBase));
                }
            for (const auto& c : kColumns) {
                const OssAmountRef& column = (*baza).*c.column;
                if (!column) continue;
                auto vo = amount(column->summaInv, [&] { return ((*base).*c.view)().summaInv(); });
                if (!vo) continue;
                // Comparing member pointers tells which table row is current. Only snachala gets
                // rules 82 and 83; the other four columns go straight to rule 109.
                if (c.column == &model::BazaOss::snachala) {
                    append(document,
                           f.rule<Efs_oss_Amounts_Month_Base_Validator, Oss::VS_EFS_OSS_1_82>(*vo, code, oblBase));
                    append(document,
                           f.rule<Efs_oss_Amounts_Month_Base_Validator, Oss::VS_EFS_OSS_1_83>(*vo, code, oblBase));
                }
                append(document, f.rule<Efs_oss_1_109_Validator, Oss::VS_EFS_OSS_1_109>(*vo, column->vsego));
            }
        }
    }

    // "СКЕ" lines
    if (notNullAndNotEmpty(oblBase->skeList)) {
        std::int32_t position = 0;
        for (const auto& line : *oblBase->skeList) {
            ++position;
            // A line without sums gets no rules here, unlike the lines above, but it has already
            // been counted, so the positions after it stay right.
            if (!line || !line->grSumVed) continue;
            // Captures position by reference; this works because the view is built, if at all,
            // within the same pass of the loop.
            Lazy<model::SkeMetaImpl> lineView([&] { return view.ske(position); });
            if (const auto& baza = line->grSumVed->baza) {
                Lazy<model::BaseMetaImpl> base([&] { return lineView->base(); });
                if (baza->snachala)
                    if (auto vo = amount(baza->snachala->vsego, [&] { return base->snachala().vsego(); })) {
                        append(document,
                               f.rule<Efs_oss_1_95_Validator, Oss::VS_EFS_OSS_1_95>(*vo, oblBase, period, line));
                        append(document, f.rule<Efs_oss_1_96_Validator, Oss::VS_EFS_OSS_1_96>(*vo, type, code, line));
                    }
            }
            if (const auto& calculated = line->grSumVed->calculated) {
                Lazy<model::CalculatedMetaImpl> calc([&] { return lineView->calculated(); });
                // One object serves three rules: 97 looks at it with the period and the calculated
                // block, 98 and 100 with the line.
                if (auto vo = amount(calculated->snachalaTotal, [&] { return calc->snachalaTotal(); })) {
                    append(document,
                           f.rule<Efs_oss_1_97_Validator, Oss::VS_EFS_OSS_1_97>(*vo, oblBase, period, calculated));
                    append(document, f.rule<Efs_oss_1_98_Validator, Oss::VS_EFS_OSS_1_98>(*vo, type, code, line));
                    append(document, f.rule<Efs_oss_Ske_Formula_Validator, Oss::VS_EFS_OSS_1_100>(*vo, line));
                }
                if (auto vo = amount(calculated->threeMonthTotal, [&] { return calc->threeMonthTotal(); }))
                    append(document, f.rule<Efs_oss_1_99_Validator, Oss::VS_EFS_OSS_1_99>(*vo, type, line));
                // The formula validator used for rule 100 is reused for the months with the codes
                // 101, 102 and 103, each added only if its month is present.
                if (auto vo = amount(calculated->firstMonth, [&] { return calc->firstMonth(); }))
                    append(document, f.rule<Efs_oss_Ske_Formula_Validator, Oss::VS_EFS_OSS_1_101>(*vo, line));
                if (auto vo = amount(calculated->secondMonth, [&] { return calc->secondMonth(); }))
                    append(document, f.rule<Efs_oss_Ske_Formula_Validator, Oss::VS_EFS_OSS_1_102>(*vo, line));
                if (auto vo = amount(calculated->thirdMonth, [&] { return calc->thirdMonth(); }))
                    append(document, f.rule<Efs_oss_Ske_Formula_Validator, Oss::VS_EFS_OSS_1_103>(*vo, line));
            }
        }
    }
}

}  // namespace mirt::rules
