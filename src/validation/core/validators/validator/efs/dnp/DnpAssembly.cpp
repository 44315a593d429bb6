// The rules of the early-pension block.

#include "validation/core/validators/factory/AssemblySupport.h"

namespace validation::core::validators::factory {

void Efs1Common::addDnpValidators(Efs1Document& document, const metaImpl::SzvEfsMetaImpl& view,
                                  const Ref<structure::DnpEfs>& dnp) {
    auto& f = factories_->dnp;
    dnpEfsVo_ = ValidationObject{std::any(dnp), share(view.dnp()), false};
    append(document, f.efs_dnp_1_1_Validator(*dnpEfsVo_));
    append(document, f.efs_dnp_1_2_Validator(*dnpEfsVo_));
    append(document, f.efs_dnp_1_4_Validator(*dnpEfsVo_));
    // The element of an absent reporting year is not looked up.
    const auto& year = dnp->reportPeriodDnp;
    append(document, f.efs_dnp_1_6_Validator(ValidationObject{anyOf(year), year ? view.dnp().reportPeriod() : nullptr, true}));
}

}  // namespace validation::core::validators::factory
