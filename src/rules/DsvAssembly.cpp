// The rules of one payment-record block.

#include "rules/AssemblySupport.h"
#include "rules/generic/TextValidators.h"
#include "rules/dsv/EfsDsvValidators.h"

namespace mirt::rules {

using namespace generic;
using namespace dsv;

// Appends the rules of the block itself first, then those of its persons, then those of its
// payment order. The block is dereferenced at once, so the caller must pass a non-null one;
// initValidators tests it before the call. An empty fillingDate is passed on to the rules as it
// is.
void Efs1Common::addDsvValidators(framework::Efs1Document& document, const model::DsvMetaImpl& view,
                                  const Ref<model::DsvEfs>& block, std::optional<values::LocalDate> fillingDate) {
    auto& f = factories_->dsv;
    const model::DsvEfs& dsv = *block;
    const framework::ValidationObject blockObject{std::any(block), share(view), false};
    append(document, f.rule<Efs_szvDsv_1_1_Validator, Dsv::VS_EFS_DSV_1_1>(blockObject));
    append(document, f.rule<Efs_szvDsv_1_2_Validator, Dsv::VS_EFS_DSV_1_2>(blockObject));
    append(document, f.rule<Efs_szvDsv_1_3_Validator, Dsv::VS_EFS_DSV_1_3>(blockObject));
    append(document, f.rule<Efs_szvDsv_1_4_Validator, Dsv::VS_EFS_DSV_1_4>(blockObject));
    // A missing registry, a missing list and an empty list all end the same way: no person rules,
    // while the payment order below is still handled.
    if (dsv.registryDsv && notNullAndNotEmpty(dsv.registryDsv->zlDsvList)) {
        const auto& persons = *dsv.registryDsv->zlDsvList;
        const auto registry = view.dsvRegistry();
        const auto size = static_cast<std::int32_t>(persons.size());
        // Elements are numbered from 1 and the vector from 0, so i = 1 reads persons[0] and looks
        // up zlDsv(1).
        for (std::int32_t i = 1; i <= size; ++i) {
            const auto& p = persons[static_cast<std::size_t>(i - 1)];
            // A null person gets no rules but keeps its number: in a list of A, null, C the last
            // one is still looked up as zlDsv(3).
            if (!p) continue;
            const auto personView = registry.zlDsv(i);
            append(document, f.rule<Efs_szvDsv_1_5_Validator, Dsv::VS_EFS_DSV_1_5>(
                                 framework::ValidationObject{std::any(p), share(personView), false}));
            append(document,
                   factories_->commonDoc.rule<FirstAndLastNameValidator, Doc::FI>(
                       framework::ValidationObject{framework::anyOf(p->fio), share(personView.personFio()), false},
                       nullptr, true));
        }
    }
    // The schema makes the payment order with its requisites a part of every block; without one
    // its elements could not be looked up.
    if (const auto& order = dsv.paymentOrderDsv) {
        const auto orderView = view.paymentOrderDsv();
        // Without a requisite the date is empty, yet the rules below are still appended and
        // receive the empty value.
        const std::optional<values::LocalDate> requisiteDate = order->requisite ? order->requisite->date : std::nullopt;
        append(document,
               f.rule<Efs_szvDsv_1_6_Validator, Dsv::VS_EFS_DSV_1_6>(
                   framework::ValidationObject{framework::anyOf(requisiteDate), orderView.requisite().date(), false},
                   fillingDate));
        // One object serves two rules: the first sets the execution date against the filling date,
        // the second against the date of the requisite.
        const framework::ValidationObject executionDate{framework::anyOf(order->executionDate),
                                                        orderView.executionDate(), false};
        append(document, f.rule<Efs_szvDsv_1_7_Validator, Dsv::VS_EFS_DSV_1_7>(executionDate, fillingDate));
        append(document, f.rule<Efs_szvDsv_1_8_Validator, Dsv::VS_EFS_DSV_1_8>(executionDate, requisiteDate));
    }
}

}  // namespace mirt::rules
