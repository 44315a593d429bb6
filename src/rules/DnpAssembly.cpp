// The rules of the early-pension block.

#include "rules/AssemblySupport.h"
#include "rules/dnp/EfsDnpValidators.h"

namespace mirt::rules {

using namespace dnp;

void Efs1Common::addDnpValidators(framework::Efs1Document& document, const model::SzvEfsMetaImpl& view,
                                  const Ref<model::DnpEfs>& dnp) {
    auto& f = factories_->dnp;
    dnpEfsVo_ = framework::ValidationObject{std::any(dnp), share(view.dnp()), false};
    append(document, f.rule<Efs_dnp_1_1_Validator, Dnp::EFS_DNP_1_1>(*dnpEfsVo_));
    append(document, f.rule<Efs_dnp_1_2_Validator, Dnp::EFS_DNP_1_2>(*dnpEfsVo_));
    append(document, f.rule<Efs_dnp_1_4_Validator, Dnp::EFS_DNP_1_4>(*dnpEfsVo_));
    // The element of an absent reporting year is not looked up.
    const auto& year = dnp->reportPeriodDnp;
    append(document, f.rule<Efs_dnp_1_6_Validator, Dnp::EFS_DNP_1_6>(framework::ValidationObject{
                         framework::anyOf(year), year ? view.dnp().reportPeriod() : nullptr, true}));
}

}  // namespace mirt::rules
