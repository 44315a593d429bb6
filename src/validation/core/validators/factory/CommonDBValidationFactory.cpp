/*
 * Builds the rules that consult the insurer register. A method fetches the catalogue info of its
 * code and passes it to make together with a condition, the tested value and the data for the
 * request. Where the condition is value.hasValue(), an absent value yields no rule; where it is
 * the constant true, the value does not decide and the rule has to cope with an empty one. The two
 * date rules share one validator class and differ in catalogue code and section cause.
 */
#include "validation/core/validators/factory/CommonDBValidationFactory.h"

#include "rulegen/RuleTable.h"
#include "validation/core/validators/validator/request/RegisterRequestValidators.h"

namespace validation::core::validators::factory {

using namespace validator::request;
using infos::CommonDBValidationInfos;

// An absent number gives an empty optional, which the append helpers of the assembly skip.
OptionalValidator CommonDBValidationFactory::regNumRegisteredZmt(const ValidationObject& value, const Builder& builder) {
    auto info = getValidationInfo(CommonDBValidationInfos::REGNUM_REGISTERED);
    return make<RegNumZmtRequestValidator>(std::move(info), value.hasValue(), value, builder);
}

OptionalValidator CommonDBValidationFactory::innCardValidator(const ValidationObject& value, const Builder& builder) {
    auto info = getValidationInfo(CommonDBValidationInfos::INN_DOC);
    return make<InnCardRequestValidator>(std::move(info), value.hasValue(), value, builder);
}

OptionalValidator CommonDBValidationFactory::kppCardValidator(const ValidationObject& value, const Builder& builder) {
    auto info = getValidationInfo(CommonDBValidationInfos::KPP_DOC);
    return make<KppCardRequestValidator>(std::move(info), value.hasValue(), value, builder);
}

// Copies the builder into a shared pointer of its own and goes on to the overload below. A loop
// over many persons should call that overload directly and save a copy for each rule.
OptionalValidator CommonDBValidationFactory::vsBStahovatel_1_6(const ValidationObject& value, const Builder& builder,
                                                               Person personInfo, std::optional<std::int64_t> objectId) {
    return vsBStahovatel_1_6(value, std::make_shared<const Builder>(builder), std::move(personInfo), objectId);
}

// The pointer leads to an optional, so a non-null pointer can still hold no builder; callers have
// both levels to think of.
OptionalValidator CommonDBValidationFactory::vsBStahovatel_1_6(const ValidationObject& value, SharedBuilder builder,
                                                               Person personInfo, std::optional<std::int64_t> objectId) {
    auto info = getValidationInfo(CommonDBValidationInfos::VS_B_SRAHOVATEL_1_6);
    return make<UnregistrationDateValidator>(std::move(info), true, value, std::move(builder), std::move(personInfo), objectId,
                                             SectionInvalidCause::STAJ);
}

OptionalValidator CommonDBValidationFactory::vs_b_stahovatel_1_5(const ValidationObject& value, const Builder& builder,
                                                                 Person personInfo,
                                                                 std::optional<std::int64_t> objectId) {
    return vs_b_stahovatel_1_5(value, std::make_shared<const Builder>(builder), std::move(personInfo), objectId);
}

OptionalValidator CommonDBValidationFactory::vs_b_stahovatel_1_5(const ValidationObject& value, SharedBuilder builder,
                                                                 Person personInfo,
                                                                 std::optional<std::int64_t> objectId) {
    auto info = getValidationInfo(CommonDBValidationInfos::VS_B_SRAHOVATEL_1_5);
    // Same validator class as for the 1_6 code; the catalogue info and the cause TD are what set
    // this rule apart.
    return make<UnregistrationDateValidator>(std::move(info), true, value, std::move(builder), std::move(personInfo), objectId,
                                             SectionInvalidCause::TD);
}

OptionalValidator CommonDBValidationFactory::vs_b_efs_szv_td_1_1(
    const ValidationObject& value, std::optional<document::szvtd::InformationTdType> type,
    const std::vector<std::string>& regNumbers, Person personInfo, std::optional<std::int64_t> documentId,
    std::optional<std::int64_t> szvtdId) {
    auto info = getValidationInfo(CommonDBValidationInfos::VS_B_EFS_SZV_TD_1_1);
    // Two ids travel with the rule, that of the report and that of the event block, and either may
    // be absent.
    return make<InsurerInfoExistRequestValidator>(std::move(info), true, value, type, regNumbers, std::move(personInfo),
                                                  documentId, szvtdId);
}

}  // namespace validation::core::validators::factory
