// The rules of the taxable base "ОблБаза": the whole block, each "ОсновнойВЭД" line, the total
// "Всего" and each "СКЕ" line, in this order.

#include <functional>
#include <optional>

#include "validation/core/document/efs1/metaImpl/OssMetaImpl.h"
#include "validation/core/validators/factory/AssemblySupport.h"

namespace validation::core::validators::factory {

namespace {

using common::math::Decimal;
using OssAmountRef = Ref<model::OssAmount>;
using Column = OssAmountRef model::BazaOss::*;

// A view built on first use, so that no element is looked up for a value the report lacks.
template <class View>
class Lazy {
public:
    // Stores the factory without calling it. The lambdas passed in below capture by reference, so
    // a Lazy must not outlive the views and counters they name.
    explicit Lazy(std::function<View()> make) : make_(std::move(make)) {}
    const View& operator*() {
        // The factory runs on the first access and later accesses reuse the stored view. The
        // returned reference points into this object and ends with it.
        if (!view_) view_.emplace(make_());
        return *view_;
    }
    // Goes through operator*, so access by arrow also builds the view when it is still missing.
    const View* operator->() { return &**this; }

private:
    std::function<View()> make_;
    std::optional<View> view_;
};

// The object of an amount with the metadata of its element; nothing for an absent amount.
template <class Meta>
std::optional<ValidationObject> amount(const std::optional<Decimal>& value, Meta&& meta) {
    // The check comes before meta() is called, which is what keeps a Lazy unbuilt: for an absent
    // amount the lambda that would dereference it never runs.
    if (!value) return std::nullopt;
    return ValidationObject{*value, meta(), false};
}

// Ties a column of the data to the view method for the same column, so that one loop can read the
// amount and find its metadata without naming the column.
struct BaseColumn {
    Column column;
    metaImpl::OssAmountMetaImpl (metaImpl::BaseMetaImpl::*view)() const;
};

// The order here is the order in which the summaInv rules of a base are appended. Both members of
// a row must name the same column, or an amount would carry the metadata of another one.
constexpr BaseColumn kColumns[] = {
    {&model::BazaOss::snachala, &metaImpl::BaseMetaImpl::snachala},
    {&model::BazaOss::naKonec, &metaImpl::BaseMetaImpl::naKonec},
    {&model::BazaOss::firstMonth, &metaImpl::BaseMetaImpl::firstMonth},
    {&model::BazaOss::secondMonth, &metaImpl::BaseMetaImpl::secondMonth},
    {&model::BazaOss::thirdMonth, &metaImpl::BaseMetaImpl::thirdMonth},
};

}  // namespace

// Builds rules through the factory and hands them to append(), and does not judge the amounts
// itself. A rule for a single amount is created just when that amount is present, so an absent one
// leaves no rule behind.
void Efs1Common::addOblBaseValidators(Efs1Document& document, const metaImpl::RssvMetaImpl& rssvView,
                                      const structure::OssEfs& oss, const structure::Efs1& efs1) {
    auto& f = factories_->oss;
    // The conditional yields a temporary Ref, and binding it to a const reference keeps it alive
    // until the method ends.
    const auto& oblBase = oss.rssv ? oss.rssv->oblBase : nullptr;
    if (!oblBase) return;
    const auto& period = oss.periodOss;
    // A report without a period does not stop the assembly: the rules then receive an empty code
    // or a null period.
    const std::optional<std::string> code = period ? period->code : std::nullopt;
    const std::optional<std::int32_t> type = oblBase->oblBaseType;
    const metaImpl::OblBaseMetaImpl view = rssvView.oblBase();

    // the whole block
    const ValidationObject block{std::any(oblBase), std::make_shared<const metaImpl::OblBaseMetaImpl>(view), false};
    append(document, f.efs_oss_1_80_Validator(block));
    append(document, f.efs_oss_1_118_Validator(block));
    append(document, f.efs_oss_1_129_Validator(block));

    // "ОсновнойВЭД" lines
    const auto& employer = efs1.employerForWhom ? efs1.employerForWhom : efs1.employer;
    // The code comes from employerForWhom whenever that is set. If it has no okved the value stays
    // empty, with no fallback to employer.
    const std::optional<std::string> okved = employer ? employer->okved : std::nullopt;
    if (oblBase->basicVedList) {
        std::int32_t position = 0;
        for (const auto& line : *oblBase->basicVedList) {
            // Positions start at 1 and count null lines too, so that a view matches its place in
            // the list: in a list of a line, a null and a line, the last one gets position 3, not
            // 2.
            ++position;
            if (!line) continue;
            const metaImpl::BasisVedMetaImpl lineView = view.basicVed(position);
            append(document,
                   f.efs_oss_1_130_Validator(
                       ValidationObject{std::any(line), std::make_shared<const metaImpl::BasisVedMetaImpl>(lineView),
                                        false},
                       oblBase, okved));
            // This temporary Ref is null for a line without grSumVed, so the base rules are
            // skipped while the tariff rule at the end of the loop still applies.
            const auto& baza = line->grSumVed ? line->grSumVed->baza : nullptr;
            if (baza) {
                Lazy<metaImpl::BaseMetaImpl> base([&] { return lineView.base(); });
                // The column itself may be missing, so it is tested before its vsego is read.
                if (baza->snachala)
                    if (auto vo = amount(baza->snachala->vsego, [&] { return base->snachala().vsego(); })) {
                        append(document, f.efs_oss_1_85_Validator(*vo, period, baza, type));
                        append(document, f.efs_oss_1_86_Validator(*vo, period, baza, type));
                    }
                for (const auto& c : kColumns) {
                    const OssAmountRef& column = (*baza).*c.column;
                    if (!column) continue;
                    // The amount is reached through c.column and its view through c.view, which
                    // gives the parentheses around the member call. The column's vsego is passed
                    // on even when absent.
                    if (auto vo = amount(column->summaInv, [&] { return ((*base).*c.view)().summaInv(); }))
                        append(document, f.efs_oss_1_109_Validator(*vo, column->vsego));
                }
            }
            const auto& calculated = line->grSumVed ? line->grSumVed->calculated : nullptr;
            if (calculated) {
                Lazy<metaImpl::CalculatedMetaImpl> calc([&] { return lineView.calculated(); });
                // Kept outside the condition because the rule on both totals below needs it again.
                const auto s = amount(calculated->snachalaTotal, [&] { return calc->snachalaTotal(); });
                if (s) {
                    append(document, f.efs_oss_1_88_Validator(*s, type, line));
                    append(document, f.efs_oss_1_90_Validator(*s, code, type, line));
                }
                if (const auto t = amount(calculated->threeMonthTotal, [&] { return calc->threeMonthTotal(); })) {
                    // This rule needs both totals. With threeMonthTotal present and snachalaTotal
                    // absent, it is left out and just the next rule is appended.
                    if (s) append(document, f.efs_oss_1_89_Validator(*s, *t, code, type, calculated));
                    append(document, f.efs_oss_1_91_Validator(*t, type, line));
                }
                // The month rules take neither the block type nor the period code, unlike the
                // rules on the totals above.
                if (auto vo = amount(calculated->firstMonth, [&] { return calc->firstMonth(); }))
                    append(document, f.efs_oss_1_92_Validator(*vo, line));
                if (auto vo = amount(calculated->secondMonth, [&] { return calc->secondMonth(); }))
                    append(document, f.efs_oss_1_93_Validator(*vo, line));
                if (auto vo = amount(calculated->thirdMonth, [&] { return calc->thirdMonth(); }))
                    append(document, f.efs_oss_1_94_Validator(*vo, line));
            }
            // Stands outside the checks of base and calculated amounts, so a line without sums
            // still has its tariff checked.
            if (auto vo = amount(line->totalTarif, [&] { return lineView.totalTariff(); }))
                append(document, f.efs_oss_1_87_Validator(*vo, line));
        }
    }

    // the total "Всего"
    if (const auto& total = oblBase->vsego) {
        // The views are nested: the first use of calc or base below builds totalView as well, and
        // a total without amounts builds none of them.
        Lazy<metaImpl::VsegoMetaImpl> totalView([&] { return view.vsego(); });
        if (const auto& calculated = total->calculated) {
            Lazy<metaImpl::CalculatedMetaImpl> calc([&] { return totalView->calculated(); });
            if (auto vo = amount(calculated->snachalaTotal, [&] { return calc->snachalaTotal(); })) {
                append(document, f.efs_oss_1_110_Validator(*vo, code));
                append(document, f.efs_oss_1_112_Validator(*vo, period, calculated));
                append(document, f.efs_oss_1_113_Validator(*vo, period, calculated));
            }
            // Independent of snachalaTotal: either amount can be present without the other.
            if (auto vo = amount(calculated->naKonec, [&] { return calc->naKonec(); }))
                append(document, f.efs_oss_1_111_Validator(*vo, code));
        }
        if (const auto& baza = total->baza) {
            Lazy<metaImpl::BaseMetaImpl> base([&] { return totalView->base(); });
            if (baza->snachala)
                if (auto vo = amount(baza->snachala->vsego, [&] { return base->snachala().vsego(); })) {
                    append(document, f.efs_oss_1_81_Validator(*vo, period, oblBase));
                    append(document, f.efs_oss_1_84_Validator(*vo, period, oblBase));
                }
            // Unlike the loop over a line's columns, this one adds further rules for one of the
            // five columns.
            for (const auto& c : kColumns) {
                const OssAmountRef& column = (*baza).*c.column;
                if (!column) continue;
                auto vo = amount(column->summaInv, [&] { return ((*base).*c.view)().summaInv(); });
                if (!vo) continue;
                // Comparing member pointers picks out the first row of the table. With summaInv
                // present in all five columns, the loop appends seven rules: three for snachala
                // and one for each of the other four.
                if (c.column == &model::BazaOss::snachala) {
                    append(document, f.efs_oss_1_82_Validator(*vo, period, oblBase));
                    append(document, f.efs_oss_1_83_Validator(*vo, period, oblBase));
                }
                append(document, f.efs_oss_1_109_Validator(*vo, column->vsego));
            }
        }
    }

    // "СКЕ" lines
    if (notNullAndNotEmpty(oblBase->skeList)) {
        std::int32_t position = 0;
        for (const auto& line : *oblBase->skeList) {
            // Raised before the skip below, so that skipped lines keep their positions, as in the
            // first list.
            ++position;
            // A line without grSumVed can be left out entirely, because the rules below all start
            // from its base or calculated amounts.
            if (!line || !line->grSumVed) continue;
            // The lambda holds position by reference. This works because the Lazy is destroyed at
            // the end of the pass, before the counter moves on.
            Lazy<metaImpl::SkeMetaImpl> lineView([&] { return view.ske(position); });
            if (const auto& baza = line->grSumVed->baza) {
                Lazy<metaImpl::BaseMetaImpl> base([&] { return lineView->base(); });
                if (baza->snachala)
                    if (auto vo = amount(baza->snachala->vsego, [&] { return base->snachala().vsego(); })) {
                        append(document, f.efs_oss_1_95_Validator(*vo, oblBase, period, line));
                        append(document, f.efs_oss_1_96_Validator(*vo, oblBase, period, line));
                    }
            }
            if (const auto& calculated = line->grSumVed->calculated) {
                Lazy<metaImpl::CalculatedMetaImpl> calc([&] { return lineView->calculated(); });
                if (auto vo = amount(calculated->snachalaTotal, [&] { return calc->snachalaTotal(); })) {
                    append(document, f.efs_oss_1_97_Validator(*vo, oblBase, period, calculated));
                    append(document, f.efs_oss_1_98_Validator(*vo, oblBase, period, line));
                    // From here on the rules differ in what they take: this one and the month
                    // rules get just the line, without the block or the period.
                    append(document, f.efs_oss_1_100_Validator(*vo, line));
                }
                if (auto vo = amount(calculated->threeMonthTotal, [&] { return calc->threeMonthTotal(); }))
                    append(document, f.efs_oss_1_99_Validator(*vo, oblBase, line));
                if (auto vo = amount(calculated->firstMonth, [&] { return calc->firstMonth(); }))
                    append(document, f.efs_oss_1_101_Validator(*vo, line));
                if (auto vo = amount(calculated->secondMonth, [&] { return calc->secondMonth(); }))
                    append(document, f.efs_oss_1_102_Validator(*vo, line));
                if (auto vo = amount(calculated->thirdMonth, [&] { return calc->thirdMonth(); }))
                    append(document, f.efs_oss_1_103_Validator(*vo, line));
            }
        }
    }
}

}  // namespace validation::core::validators::factory
