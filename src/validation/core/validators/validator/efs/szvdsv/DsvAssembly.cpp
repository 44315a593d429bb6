// The rules of one payment-record block.

#include "validation/core/validators/factory/AssemblySupport.h"
#include "validation/core/validators/validator/TextValidators.h"
#include "validation/core/validators/validator/efs/szvdsv/EfsDsvValidators.h"

namespace validation::core::validators::factory {

using namespace validator;
using namespace validator::efs::szvdsv;

void Efs1Common::addDsvValidators(Efs1Document& document, const metaImpl::DsvMetaImpl& view,
                                  const Ref<structure::DsvEfs>& block,
                                  std::optional<common::time::LocalDate> fillingDate) {
    auto& f = factories_->dsv;
    const structure::DsvEfs& dsv = *block;
    const ValidationObject blockObject{std::any(block), share(view), false};
    append(document, f.rule<Efs_szvDsv_1_1_Validator, Dsv::VS_EFS_DSV_1_1>(blockObject));
    append(document, f.rule<Efs_szvDsv_1_2_Validator, Dsv::VS_EFS_DSV_1_2>(blockObject));
    append(document, f.rule<Efs_szvDsv_1_3_Validator, Dsv::VS_EFS_DSV_1_3>(blockObject));
    append(document, f.rule<Efs_szvDsv_1_4_Validator, Dsv::VS_EFS_DSV_1_4>(blockObject));
    if (dsv.registryDsv && notNullAndNotEmpty(dsv.registryDsv->zlDsvList)) {
        const auto& persons = *dsv.registryDsv->zlDsvList;
        const auto registry = view.dsvRegistry();
        const auto size = static_cast<std::int32_t>(persons.size());
        for (std::int32_t i = 1; i <= size; ++i) {
            const auto& p = persons[static_cast<std::size_t>(i - 1)];
            if (!p) continue;
            const auto personView = registry.zlDsv(i);
            append(document, f.rule<Efs_szvDsv_1_5_Validator, Dsv::VS_EFS_DSV_1_5>(
                                 ValidationObject{std::any(p), share(personView), false}));
            append(document, factories_->commonDoc.rule<FirstAndLastNameValidator, Doc::FI>(
                                 ValidationObject{anyOf(p->fio), share(personView.personFio()), false}, nullptr, true));
        }
    }
    // The schema makes the payment order with its requisites a part of every block; without one
    // its elements could not be looked up.
    if (const auto& order = dsv.paymentOrderDsv) {
        const auto orderView = view.paymentOrderDsv();
        const std::optional<common::time::LocalDate> requisiteDate =
            order->requisite ? order->requisite->date : std::nullopt;
        append(document, f.rule<Efs_szvDsv_1_6_Validator, Dsv::VS_EFS_DSV_1_6>(
                             ValidationObject{anyOf(requisiteDate), orderView.requisite().date(), false}, fillingDate));
        const ValidationObject executionDate{anyOf(order->executionDate), orderView.executionDate(), false};
        append(document, f.rule<Efs_szvDsv_1_7_Validator, Dsv::VS_EFS_DSV_1_7>(executionDate, fillingDate));
        append(document, f.rule<Efs_szvDsv_1_8_Validator, Dsv::VS_EFS_DSV_1_8>(executionDate, requisiteDate));
    }
}

}  // namespace validation::core::validators::factory
