// The rules of one payment-record block.

#include "rulegen/RuleTable.h"
#include "validation/core/validators/factory/AssemblySupport.h"

namespace validation::core::validators::factory {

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
        for (std::int32_t s = 0; s < size; s += 50) {
            const std::int32_t first = s + 1;
            const std::int32_t last = s + std::min(size - s, 50);
            auto page = registry.zlDsv(first);
            page.loadBatch(first, last);
            for (std::int32_t i = first; i <= last; ++i) {
                const auto& p = persons[static_cast<std::size_t>(i - 1)];
                if (!p) continue;
                auto personView = page.cloneAndOffset(i);
                append(document, f.efsDsv1_5(ValidationObject{std::any(p), share(personView), false}));
                document.addValidator(factories_->commonDoc.firstAndLastName(
                    ValidationObject{anyOf(p->fio), share(personView.personFio()), false}, nullptr, true));
                personView.clearByIdInDoc();
            }
        }
    }
    // The schema makes the payment order with its requisites a part of every block; without one
    // its elements could not be looked up.
    if (const auto& order = dsv.paymentOrderDsv) {
        const auto orderView = view.paymentOrderDsv();
        const std::optional<common::time::LocalDate> requisiteDate =
            order->requisite ? order->requisite->date : std::nullopt;
        append(document,
               f.efsDsv1_6(ValidationObject{anyOf(requisiteDate), orderView.requisite().date(), false}, fillingDate));
        const ValidationObject executionDate{anyOf(order->executionDate), orderView.executionDate(), false};
        append(document, f.efsDsv1_7(executionDate, fillingDate));
        append(document, f.efsDsv1_8(executionDate, requisiteDate));
    }
}

}  // namespace validation::core::validators::factory
