// The rules of the early-pension block.

#include "validation/core/validators/factory/AssemblySupport.h"
#include "validation/core/validators/validator/efs/dnp/EfsDnpValidators.h"

namespace validation::core::validators::factory {

using namespace validator::efs::dnp;

// The block must exist: dnp is dereferenced below without a test, so a null Ref must be kept out
// by the caller.
void Efs1Common::addDnpValidators(Efs1Document& document, const metaImpl::SzvEfsMetaImpl& view,
                                  const Ref<structure::DnpEfs>& dnp) {
    auto& f = factories_->dnp;
    // The first three rules judge the block as a whole and share this one object, which stays in
    // the member after the call.
    dnpEfsVo_ = ValidationObject{std::any(dnp), share(view.dnp()), false};
    append(document, f.rule<Efs_dnp_1_1_Validator, Dnp::EFS_DNP_1_1>(*dnpEfsVo_));
    append(document, f.rule<Efs_dnp_1_2_Validator, Dnp::EFS_DNP_1_2>(*dnpEfsVo_));
    append(document, f.rule<Efs_dnp_1_4_Validator, Dnp::EFS_DNP_1_4>(*dnpEfsVo_));
    // The element of an absent reporting year is not looked up.
    const auto& year = dnp->reportPeriodDnp;
    // This rule gets the year instead of the block, and is added even when the year is absent,
    // then with a null element.
    append(document, f.rule<Efs_dnp_1_6_Validator, Dnp::EFS_DNP_1_6>(
                         ValidationObject{anyOf(year), year ? view.dnp().reportPeriod() : nullptr, true}));
}

}  // namespace validation::core::validators::factory
