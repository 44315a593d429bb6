/*
 * Builds the validators of the payment records, three of which relate two dates. The date wrapped
 * in a ValidationObject is the one the rule is made for, and the plain optional date is what it is
 * held against.
 */
#include "validation/core/validators/factory/EfsDsvValidationFactory.h"

#include "rulegen/RuleTable.h"

namespace validation::core::validators::factory {

using namespace validator::efs::szvdsv;
using T = infos::EfsDsvValidationInfos;

OptionalValidator EfsDsvValidationFactory::efsDsv1_5(const ValidationObject& person) {
    return make<Efs_szvDsv_1_5_Validator>(getValidationInfo(T::VS_EFS_DSV_1_5), true, person);
}

// An empty fillingDate is passed on as empty. 1.7 has the same parameter types, so only the
// argument names show which date belongs to which rule.
OptionalValidator EfsDsvValidationFactory::efsDsv1_6(const ValidationObject& requisiteDate,
                                                     std::optional<LocalDate> fillingDate) {
    return make<Efs_szvDsv_1_6_Validator>(getValidationInfo(T::VS_EFS_DSV_1_6), true, requisiteDate, fillingDate);
}

OptionalValidator EfsDsvValidationFactory::efsDsv1_7(const ValidationObject& executionDate,
                                                     std::optional<LocalDate> fillingDate) {
    return make<Efs_szvDsv_1_7_Validator>(getValidationInfo(T::VS_EFS_DSV_1_7), true, executionDate, fillingDate);
}

// The requisite date is the second operand here, whereas in 1.6 it is the object itself.
OptionalValidator EfsDsvValidationFactory::efsDsv1_8(const ValidationObject& executionDate,
                                                     std::optional<LocalDate> requisiteDate) {
    return make<Efs_szvDsv_1_8_Validator>(getValidationInfo(T::VS_EFS_DSV_1_8), true, executionDate, requisiteDate);
}

OptionalValidator EfsDsvValidationFactory::efsDsv1_9(const ValidationObject& section) {
    return make<Efs_szvDsv_1_9_Validator>(getValidationInfo(T::VS_EFS_DSV_1_9), true, section);
}

}  // namespace validation::core::validators::factory
