/*
 * Builds the validators of the OSS section rules. A method fetches the info of its rule by key,
 * then calls make with that info, the literal true, the object to check and whatever the rule sets
 * against it: a number, an amount, a code, a date or a larger part of the report. Most rules have
 * a class of their own, but some share one and differ in their info alone. The bodies pass empty
 * optionals and null references on, with two exceptions: 1.116 chooses its arguments by whether a
 * bound is present, and 1.106 and 1.107 read the code out of a period that may be null.
 */
#include "validation/core/validators/factory/EfsOssValidationFactory.h"

#include "rulegen/RuleTable.h"
#include "validation/core/validators/validator/efs/oss/Efs_oss_1_104_Validator.h"
#include "validation/core/validators/validator/efs/oss/Efs_oss_1_105_Validator.h"
#include "validation/core/validators/validator/efs/oss/Efs_oss_1_106_Validator.h"
#include "validation/core/validators/validator/efs/oss/Efs_oss_1_107_Validator.h"
#include "validation/core/validators/validator/efs/oss/Efs_oss_1_108_Validator.h"
#include "validation/core/validators/validator/efs/oss/Efs_oss_1_114_Validator.h"
#include "validation/core/validators/validator/efs/oss/Efs_oss_1_115_Validator.h"
#include "validation/core/validators/validator/efs/oss/Efs_oss_1_117_Validator.h"
#include "validation/core/validators/validator/efs/oss/Efs_oss_1_119_Validator.h"
#include "validation/core/validators/validator/efs/oss/Efs_oss_1_120_Validator.h"
#include "validation/core/validators/validator/efs/oss/Efs_oss_1_121_Validator.h"
#include "validation/core/validators/validator/efs/oss/Efs_oss_1_122_Validator.h"
#include "validation/core/validators/validator/efs/oss/Efs_oss_1_123_Validator.h"
#include "validation/core/validators/validator/efs/oss/Efs_oss_1_124_Validator.h"
#include "validation/core/validators/validator/efs/oss/Efs_oss_1_125_Validator.h"
#include "validation/core/validators/validator/efs/oss/Efs_oss_1_126_Validator.h"
#include "validation/core/validators/validator/efs/oss/Efs_oss_1_12_Validator.h"
#include "validation/core/validators/validator/efs/oss/Efs_oss_1_13_Validator.h"
#include "validation/core/validators/validator/efs/oss/Efs_oss_1_14_Validator.h"
#include "validation/core/validators/validator/efs/oss/Efs_oss_1_34_Validator.h"
#include "validation/core/validators/validator/efs/oss/Efs_oss_1_3_Validator.h"
#include "validation/core/validators/validator/efs/oss/Efs_oss_1_4_Validator.h"
#include "validation/core/validators/validator/efs/oss/Efs_oss_1_5_Validator.h"
#include "validation/core/validators/validator/efs/oss/Efs_oss_1_60_Validator.h"
#include "validation/core/validators/validator/efs/oss/Efs_oss_1_6_Validator.h"
#include "validation/core/validators/validator/efs/oss/Efs_oss_1_8_Validator.h"
#include "validation/core/validators/validator/efs/oss/Efs_oss_Absent_IschStraxVznos_OblBaseType_Validator.h"
#include "validation/core/validators/validator/efs/oss/Efs_oss_Absent_OblBase_Validators.h"
#include "validation/core/validators/validator/efs/oss/Efs_oss_Amounts_In_Month_Validator.h"
#include "validation/core/validators/validator/efs/oss/Efs_oss_BazaIsch_OblBaza_Month_Validator.h"
#include "validation/core/validators/validator/efs/oss/Efs_oss_Difference_Amounts_Validator.h"
#include "validation/core/validators/validator/efs/oss/Efs_oss_IschStraxVznos_Equal_ZapisList_Validator.h"
#include "validation/core/validators/validator/efs/oss/Efs_oss_OblBase_Tariff_Validator.h"
#include "validation/core/validators/validator/efs/oss/Efs_oss_OblBase_Type_Validator.h"
#include "validation/core/validators/validator/efs/oss/Efs_oss_Payment_Month_Validators.h"
#include "validation/core/validators/validator/efs/oss/Efs_oss_SummaInv_Equal_BazaIsch_Months_Validator.h"
#include "validation/core/validators/validator/request/RegisterRequestValidators.h"

namespace validation::core::validators::factory {

using namespace validator;
using O = infos::EfsOssValidationInfos;
namespace oss = validator::efs::oss;
// The second operand is fixed here and not supplied by the caller. The call does not state which
// way the two values are compared, so this rule differs from 1.18 and 1.21 in its info alone.
OptionalValidator EfsOssValidationFactory::efs_oss_1_9_Validator(const ValidationObject& amount) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_9);
    // std::any remembers the exact type put into it. The operand therefore has to be a Decimal,
    // since a plain integer would be a different content type for the code that unwraps it.
    return make<CompareTwoValuesValidator>(std::move(info), true, amount, std::any(Decimal{}));
}

// The same comparison as 1.9 under another key. Each of the three methods spells out its operand
// itself, so a new limit for one of them leaves the other two as they were.
OptionalValidator EfsOssValidationFactory::efs_oss_1_18_Validator(const ValidationObject& amount) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_18);
    return make<CompareTwoValuesValidator>(std::move(info), true, amount, std::any(Decimal{}));
}

OptionalValidator EfsOssValidationFactory::efs_oss_1_21_Validator(const ValidationObject& amount) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_21);
    return make<CompareTwoValuesValidator>(std::move(info), true, amount, std::any(Decimal{}));
}

// Compares a count with a bound that may be absent. A bound of 5 goes in as a std::any holding 5,
// and a bound of 0 is compared as well, because the test asks whether the optional has a value and
// not whether the number is nonzero.
OptionalValidator EfsOssValidationFactory::efs_oss_1_116_Validator(const ValidationObject& count,
                                                                   std::optional<std::int32_t> bound) {
    // Kept const and passed without std::move, unlike in the other methods, because two return
    // statements refer to it.
    const auto info = getValidationInfo(O::VS_EFS_OSS_1_116);
    // The std::any holds a std::int32_t, the type of the bound, and not a Decimal as in 1.9.
    // Widening the parameter would also change the type that has to be named to get the value
    // back.
    if (bound) return make<CompareTwoValuesValidator>(info, true, count, std::any(*bound));
    // Nothing to compare with: the count goes in without its value, so the rule gives no result.
    return make<CompareTwoValuesValidator>(info, true, ValidationObject{std::any{}, count.meta, count.isStringValue},
                                           std::any{});
}

// The rssv is a raw pointer here, whereas 1.4 and 1.12 take a Ref to the same type. A null pointer
// reaches the validator as null, and the caller keeps the Rssv alive for as long as the validator
// may read it.
OptionalValidator EfsOssValidationFactory::efs_oss_1_15_Validator(const ValidationObject& amount,
                                                                  const model::Rssv* rssv) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_15);
    return make<oss::Efs_oss_1_15_Validator>(std::move(info), true, amount, rssv);
}

// Shares its signature with 1.15 and 1.17 but not its class: these three differ in the check
// itself, not just in their info as 1.9, 1.18 and 1.21 do.
OptionalValidator EfsOssValidationFactory::efs_oss_1_16_Validator(const ValidationObject& amount,
                                                                  const model::Rssv* rssv) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_16);
    return make<oss::Efs_oss_1_16_Validator>(std::move(info), true, amount, rssv);
}

// The last rule that takes the Rssv as a raw pointer; the later ones that need it are given a Ref.
OptionalValidator EfsOssValidationFactory::efs_oss_1_17_Validator(const ValidationObject& amount,
                                                                  const model::Rssv* rssv) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_17);
    return make<oss::Efs_oss_1_17_Validator>(std::move(info), true, amount, rssv);
}

// Builds a validator from the request namespace and not one of the oss classes. The optional
// request is passed on with its emptiness intact, so having no request at all stays distinct from
// a request with blank fields.
OptionalValidator EfsOssValidationFactory::efs_oss_1_128_Validator(const ValidationObject& fillingDate,
                                                                   const std::optional<validators::QvRequest>& builder) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_128);
    return make<request::UnregistrationDateValidator>(std::move(info), true, fillingDate, builder);
}

// ---- the section rules but those of the taxable base


OptionalValidator EfsOssValidationFactory::efs_oss_1_1_Validator(const ValidationObject& vo) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_1);
    return make<oss::Efs_oss_1_1_Validator>(std::move(info), true, vo);
}

// Like 1.1 and 1.3, this rule is given the object alone, so the caller has no second figure to
// supply.
OptionalValidator EfsOssValidationFactory::efs_oss_1_2_Validator(const ValidationObject& vo) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_2);
    return make<oss::Efs_oss_1_2_Validator>(std::move(info), true, vo);
}

OptionalValidator EfsOssValidationFactory::efs_oss_1_3_Validator(const ValidationObject& vo) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_3);
    return make<oss::Efs_oss_1_3_Validator>(std::move(info), true, vo);
}

// The whole Rssv goes along with the object, so the validator can pick the field it compares with
// and this signature need not change when that choice does. 1.5 is built alike.
OptionalValidator EfsOssValidationFactory::efs_oss_1_4_Validator(const ValidationObject& vo,
                                                                 const Ref<model::Rssv>& rssv) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_4);
    return make<oss::Efs_oss_1_4_Validator>(std::move(info), true, vo, rssv);
}

OptionalValidator EfsOssValidationFactory::efs_oss_1_5_Validator(const ValidationObject& vo,
                                                                 const Ref<model::Rssv>& rssv) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_5);
    return make<oss::Efs_oss_1_5_Validator>(std::move(info), true, vo, rssv);
}

// Receives one ready number instead of the Rssv, so the caller does the reading. The optional
// keeps a missing number apart from zero: nullopt goes in as nullopt, and a count of 0 goes in as
// 0.
OptionalValidator EfsOssValidationFactory::efs_oss_1_6_Validator(const ValidationObject& vo,
                                                                 std::optional<std::int32_t> rabPoObSocStrax) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_6);
    return make<oss::Efs_oss_1_6_Validator>(std::move(info), true, vo, rabPoObSocStrax);
}

// Takes the same number as 1.6 under a different class and key, so the caller can read it once and
// use it for both rules.
OptionalValidator EfsOssValidationFactory::efs_oss_1_8_Validator(const ValidationObject& vo,
                                                                 std::optional<std::int32_t> rabPoObSocStrax) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_8);
    return make<oss::Efs_oss_1_8_Validator>(std::move(info), true, vo, rabPoObSocStrax);
}

// First of ten rules with the same three parameters: 1.10, 1.11, 1.19, 1.20, 1.22, 1.23, 1.35,
// 1.36, 1.61 and 1.62. The caller supplies the code, while 1.106 and 1.107 take it out of a period
// themselves.
OptionalValidator EfsOssValidationFactory::efs_oss_1_10_Validator(const ValidationObject& vo,
                                                                  const Ref<model::AmountForPeriods>& holder,
                                                                  const std::optional<std::string>& code) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_10);
    // The constructor wants the code before the holder, the reverse of the method's own parameter
    // order. The same turn is made in the other nine rules of the group.
    return make<oss::Efs_oss_1_10_Validator>(std::move(info), true, vo, code, holder);
}

OptionalValidator EfsOssValidationFactory::efs_oss_1_11_Validator(const ValidationObject& vo,
                                                                  const Ref<model::AmountForPeriods>& holder,
                                                                  const std::optional<std::string>& code) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_11);
    return make<oss::Efs_oss_1_11_Validator>(std::move(info), true, vo, code, holder);
}

// A null holder or an empty code is passed on as it is; what such input means for the result is
// settled in the validator class.
OptionalValidator EfsOssValidationFactory::efs_oss_1_19_Validator(const ValidationObject& vo,
                                                                  const Ref<model::AmountForPeriods>& holder,
                                                                  const std::optional<std::string>& code) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_19);
    return make<oss::Efs_oss_1_19_Validator>(std::move(info), true, vo, code, holder);
}

// The rule number stands in the method name, the key and the class. When the method is copied for
// a new rule all three have to change, since a key left behind would give the new check the info
// of rule 1.20.
OptionalValidator EfsOssValidationFactory::efs_oss_1_20_Validator(const ValidationObject& vo,
                                                                  const Ref<model::AmountForPeriods>& holder,
                                                                  const std::optional<std::string>& code) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_20);
    return make<oss::Efs_oss_1_20_Validator>(std::move(info), true, vo, code, holder);
}

OptionalValidator EfsOssValidationFactory::efs_oss_1_22_Validator(const ValidationObject& vo,
                                                                  const Ref<model::AmountForPeriods>& holder,
                                                                  const std::optional<std::string>& code) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_22);
    return make<oss::Efs_oss_1_22_Validator>(std::move(info), true, vo, code, holder);
}

// The holder is passed whole and not as a single amount, so the choice of the period to look at is
// left to the validator, which has the code to make it with.
OptionalValidator EfsOssValidationFactory::efs_oss_1_23_Validator(const ValidationObject& vo,
                                                                  const Ref<model::AmountForPeriods>& holder,
                                                                  const std::optional<std::string>& code) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_23);
    return make<oss::Efs_oss_1_23_Validator>(std::move(info), true, vo, code, holder);
}

// The code stays a std::optional<std::string> all the way, so an absent code and an empty string
// remain two different inputs.
OptionalValidator EfsOssValidationFactory::efs_oss_1_35_Validator(const ValidationObject& vo,
                                                                  const Ref<model::AmountForPeriods>& holder,
                                                                  const std::optional<std::string>& code) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_35);
    return make<oss::Efs_oss_1_35_Validator>(std::move(info), true, vo, code, holder);
}

OptionalValidator EfsOssValidationFactory::efs_oss_1_36_Validator(const ValidationObject& vo,
                                                                  const Ref<model::AmountForPeriods>& holder,
                                                                  const std::optional<std::string>& code) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_36);
    return make<oss::Efs_oss_1_36_Validator>(std::move(info), true, vo, code, holder);
}

// Belongs to the group of 1.10 in spite of its number: 1.61 and 1.62 take the holder and the code,
// while the next two rules, 1.63 and 1.64, take an oblBase.
OptionalValidator EfsOssValidationFactory::efs_oss_1_61_Validator(const ValidationObject& vo,
                                                                  const Ref<model::AmountForPeriods>& holder,
                                                                  const std::optional<std::string>& code) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_61);
    return make<oss::Efs_oss_1_61_Validator>(std::move(info), true, vo, code, holder);
}

OptionalValidator EfsOssValidationFactory::efs_oss_1_62_Validator(const ValidationObject& vo,
                                                                  const Ref<model::AmountForPeriods>& holder,
                                                                  const std::optional<std::string>& code) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_62);
    return make<oss::Efs_oss_1_62_Validator>(std::move(info), true, vo, code, holder);
}

// Built like 1.4 and 1.5, with the object first and the Rssv as the data to set it against.
OptionalValidator EfsOssValidationFactory::efs_oss_1_12_Validator(const ValidationObject& vo,
                                                                  const Ref<model::Rssv>& rssv) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_12);
    return make<oss::Efs_oss_1_12_Validator>(std::move(info), true, vo, rssv);
}

// Receives the PeriodOss itself, so a null period arrives as a null Ref. In 1.106 a null period
// arrives as an empty code instead, and the validator there cannot tell the two apart.
OptionalValidator EfsOssValidationFactory::efs_oss_1_13_Validator(const ValidationObject& vo,
                                                                  const Ref<model::PeriodOss>& period) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_13);
    return make<oss::Efs_oss_1_13_Validator>(std::move(info), true, vo, period);
}

// The code comes before the Rssv both here and in the constructor, so the arguments run straight
// through without the turn made in 1.10.
OptionalValidator EfsOssValidationFactory::efs_oss_1_14_Validator(const ValidationObject& vo,
                                                                  const std::optional<std::string>& code,
                                                                  const Ref<model::Rssv>& rssv) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_14);
    return make<oss::Efs_oss_1_14_Validator>(std::move(info), true, vo, code, rssv);
}

// 1.24 to 1.28 share one signature and differ in key and class. Calling one for another still
// compiles, so the method name alone ties an object to its rule.
OptionalValidator EfsOssValidationFactory::efs_oss_1_24_Validator(const ValidationObject& vo,
                                                                  const Ref<model::Rssv>& rssv) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_24);
    return make<oss::Efs_oss_1_24_Validator>(std::move(info), true, vo, rssv);
}

OptionalValidator EfsOssValidationFactory::efs_oss_1_25_Validator(const ValidationObject& vo,
                                                                  const Ref<model::Rssv>& rssv) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_25);
    return make<oss::Efs_oss_1_25_Validator>(std::move(info), true, vo, rssv);
}

OptionalValidator EfsOssValidationFactory::efs_oss_1_26_Validator(const ValidationObject& vo,
                                                                  const Ref<model::Rssv>& rssv) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_26);
    return make<oss::Efs_oss_1_26_Validator>(std::move(info), true, vo, rssv);
}

// The Ref is taken by const reference and not moved, so the caller can use one Rssv for the whole
// run of rules that need it.
OptionalValidator EfsOssValidationFactory::efs_oss_1_27_Validator(const ValidationObject& vo,
                                                                  const Ref<model::Rssv>& rssv) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_27);
    return make<oss::Efs_oss_1_27_Validator>(std::move(info), true, vo, rssv);
}

OptionalValidator EfsOssValidationFactory::efs_oss_1_28_Validator(const ValidationObject& vo,
                                                                  const Ref<model::Rssv>& rssv) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_28);
    return make<oss::Efs_oss_1_28_Validator>(std::move(info), true, vo, rssv);
}

// First of the rules that also get the result of oblBaseTypes(): 1.29 to 1.33 and 1.46 to 1.50.
// The caller does not supply it, so the ten rules draw on one common source.
OptionalValidator EfsOssValidationFactory::efs_oss_1_29_Validator(const ValidationObject& vo,
                                                                  const Ref<model::OblBase>& oblBase) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_29);
    // The result of oblBaseTypes() stands before the object, which is otherwise the first argument
    // after the literal true. The call has to follow the order of the constructor's parameters.
    return make<oss::Efs_oss_1_29_Validator>(std::move(info), true, oblBaseTypes(), vo, oblBase);
}

OptionalValidator EfsOssValidationFactory::efs_oss_1_30_Validator(const ValidationObject& vo,
                                                                  const Ref<model::OblBase>& oblBase) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_30);
    return make<oss::Efs_oss_1_30_Validator>(std::move(info), true, oblBaseTypes(), vo, oblBase);
}

// The oblBase passed here is one single Ref, so the caller decides which base an object is checked
// against, and a report with several of them needs one call for each pair.
OptionalValidator EfsOssValidationFactory::efs_oss_1_31_Validator(const ValidationObject& vo,
                                                                  const Ref<model::OblBase>& oblBase) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_31);
    return make<oss::Efs_oss_1_31_Validator>(std::move(info), true, oblBaseTypes(), vo, oblBase);
}

OptionalValidator EfsOssValidationFactory::efs_oss_1_32_Validator(const ValidationObject& vo,
                                                                  const Ref<model::OblBase>& oblBase) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_32);
    return make<oss::Efs_oss_1_32_Validator>(std::move(info), true, oblBaseTypes(), vo, oblBase);
}

// Ends the first run of five. The second run starts at 1.46 and repeats the same argument list
// with its own keys and classes.
OptionalValidator EfsOssValidationFactory::efs_oss_1_33_Validator(const ValidationObject& vo,
                                                                  const Ref<model::OblBase>& oblBase) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_33);
    return make<oss::Efs_oss_1_33_Validator>(std::move(info), true, oblBaseTypes(), vo, oblBase);
}

OptionalValidator EfsOssValidationFactory::efs_oss_1_46_Validator(const ValidationObject& vo,
                                                                  const Ref<model::OblBase>& oblBase) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_46);
    return make<oss::Efs_oss_1_46_Validator>(std::move(info), true, oblBaseTypes(), vo, oblBase);
}

OptionalValidator EfsOssValidationFactory::efs_oss_1_47_Validator(const ValidationObject& vo,
                                                                  const Ref<model::OblBase>& oblBase) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_47);
    return make<oss::Efs_oss_1_47_Validator>(std::move(info), true, oblBaseTypes(), vo, oblBase);
}

// As in 1.29, oblBaseTypes() is evaluated at the time of the call, so the validator is made with
// what it returns then and not with a value fixed earlier by this method.
OptionalValidator EfsOssValidationFactory::efs_oss_1_48_Validator(const ValidationObject& vo,
                                                                  const Ref<model::OblBase>& oblBase) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_48);
    return make<oss::Efs_oss_1_48_Validator>(std::move(info), true, oblBaseTypes(), vo, oblBase);
}

OptionalValidator EfsOssValidationFactory::efs_oss_1_49_Validator(const ValidationObject& vo,
                                                                  const Ref<model::OblBase>& oblBase) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_49);
    return make<oss::Efs_oss_1_49_Validator>(std::move(info), true, oblBaseTypes(), vo, oblBase);
}

// Last of the ten rules that use oblBaseTypes(). A change there reaches them together, but not
// 1.63, 1.64 and 1.131, which get an oblBase without it.
OptionalValidator EfsOssValidationFactory::efs_oss_1_50_Validator(const ValidationObject& vo,
                                                                  const Ref<model::OblBase>& oblBase) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_50);
    return make<oss::Efs_oss_1_50_Validator>(std::move(info), true, oblBaseTypes(), vo, oblBase);
}

// rabInv has the same type as rabPoObSocStrax, medNumber, rabOpas and averageHeadcount in other
// methods, so the compiler cannot tell when a caller passes the wrong count.
OptionalValidator EfsOssValidationFactory::efs_oss_1_34_Validator(const ValidationObject& vo,
                                                                  std::optional<std::int32_t> rabInv) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_34);
    return make<oss::Efs_oss_1_34_Validator>(std::move(info), true, vo, rabInv);
}

// 1.37 to 1.40 and 1.51 to 1.54 are given the IschStraxVznos records without the Rssv. The rules
// that need both start at 1.65.
OptionalValidator EfsOssValidationFactory::efs_oss_1_37_Validator(const ValidationObject& vo,
                                                                  const Ref<model::IschStraxVznos>& records) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_37);
    return make<oss::Efs_oss_1_37_Validator>(std::move(info), true, vo, records);
}

OptionalValidator EfsOssValidationFactory::efs_oss_1_38_Validator(const ValidationObject& vo,
                                                                  const Ref<model::IschStraxVznos>& records) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_38);
    return make<oss::Efs_oss_1_38_Validator>(std::move(info), true, vo, records);
}

// A null records reference is handed over as null and still yields a call to make, so a caller
// that wants no validator in that case has to skip the call itself.
OptionalValidator EfsOssValidationFactory::efs_oss_1_39_Validator(const ValidationObject& vo,
                                                                  const Ref<model::IschStraxVznos>& records) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_39);
    return make<oss::Efs_oss_1_39_Validator>(std::move(info), true, vo, records);
}

OptionalValidator EfsOssValidationFactory::efs_oss_1_40_Validator(const ValidationObject& vo,
                                                                  const Ref<model::IschStraxVznos>& records) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_40);
    return make<oss::Efs_oss_1_40_Validator>(std::move(info), true, vo, records);
}

// Resumes the series of 1.37 to 1.40 with the same parameters. Each of the eight rules has its own
// class, so a change to one check does not carry over to the others through this code.
OptionalValidator EfsOssValidationFactory::efs_oss_1_51_Validator(const ValidationObject& vo,
                                                                  const Ref<model::IschStraxVznos>& records) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_51);
    return make<oss::Efs_oss_1_51_Validator>(std::move(info), true, vo, records);
}

OptionalValidator EfsOssValidationFactory::efs_oss_1_52_Validator(const ValidationObject& vo,
                                                                  const Ref<model::IschStraxVznos>& records) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_52);
    return make<oss::Efs_oss_1_52_Validator>(std::move(info), true, vo, records);
}

OptionalValidator EfsOssValidationFactory::efs_oss_1_53_Validator(const ValidationObject& vo,
                                                                  const Ref<model::IschStraxVznos>& records) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_53);
    return make<oss::Efs_oss_1_53_Validator>(std::move(info), true, vo, records);
}

OptionalValidator EfsOssValidationFactory::efs_oss_1_54_Validator(const ValidationObject& vo,
                                                                  const Ref<model::IschStraxVznos>& records) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_54);
    return make<oss::Efs_oss_1_54_Validator>(std::move(info), true, vo, records);
}

// 1.41 to 1.45 and 1.55 to 1.59 build the same validator class. A change to that class therefore
// touches ten rules at once.
OptionalValidator EfsOssValidationFactory::efs_oss_1_41_Validator(
    const ValidationObject& vo, const std::optional<common::math::Decimal>& secondAmount) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_41);
    // Apart from the values passed in, only the info tells this validator from the other nine of
    // its class, so the key is the one place in the body where the rule is identified.
    return make<oss::Efs_oss_SummaInv_Equal_BazaIsch_Months_Validator>(std::move(info), true, vo, secondAmount);
}

// Both figures go in as they come. With 100 in the object and 90 as the second amount the
// validator gets exactly these two, and since nothing is added up here, any total has to be formed
// before the call.
OptionalValidator EfsOssValidationFactory::efs_oss_1_42_Validator(
    const ValidationObject& vo, const std::optional<common::math::Decimal>& secondAmount) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_42);
    return make<oss::Efs_oss_SummaInv_Equal_BazaIsch_Months_Validator>(std::move(info), true, vo, secondAmount);
}

// An empty secondAmount is not replaced by zero: absent and 0.00 reach the validator as different
// inputs, and a caller must not fill the gap with a zero of its own unless it means one.
OptionalValidator EfsOssValidationFactory::efs_oss_1_43_Validator(
    const ValidationObject& vo, const std::optional<common::math::Decimal>& secondAmount) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_43);
    return make<oss::Efs_oss_SummaInv_Equal_BazaIsch_Months_Validator>(std::move(info), true, vo, secondAmount);
}

OptionalValidator EfsOssValidationFactory::efs_oss_1_44_Validator(
    const ValidationObject& vo, const std::optional<common::math::Decimal>& secondAmount) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_44);
    return make<oss::Efs_oss_SummaInv_Equal_BazaIsch_Months_Validator>(std::move(info), true, vo, secondAmount);
}

// The five methods from 1.41 on have identical signatures. If a caller mixes them up, the same
// comparison runs, but with the info of a different rule.
OptionalValidator EfsOssValidationFactory::efs_oss_1_45_Validator(
    const ValidationObject& vo, const std::optional<common::math::Decimal>& secondAmount) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_45);
    return make<oss::Efs_oss_SummaInv_Equal_BazaIsch_Months_Validator>(std::move(info), true, vo, secondAmount);
}

// Second run of the shared class, 1.55 to 1.59. The numbers skipped in between, 1.46 to 1.54,
// belong to rules with an oblBase or with records.
OptionalValidator EfsOssValidationFactory::efs_oss_1_55_Validator(
    const ValidationObject& vo, const std::optional<common::math::Decimal>& secondAmount) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_55);
    return make<oss::Efs_oss_SummaInv_Equal_BazaIsch_Months_Validator>(std::move(info), true, vo, secondAmount);
}

OptionalValidator EfsOssValidationFactory::efs_oss_1_56_Validator(
    const ValidationObject& vo, const std::optional<common::math::Decimal>& secondAmount) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_56);
    return make<oss::Efs_oss_SummaInv_Equal_BazaIsch_Months_Validator>(std::move(info), true, vo, secondAmount);
}

// The amount is a Decimal and not a floating-point number; a caller that computes it should stay
// in Decimal, so that no binary rounding enters an equality check.
OptionalValidator EfsOssValidationFactory::efs_oss_1_57_Validator(
    const ValidationObject& vo, const std::optional<common::math::Decimal>& secondAmount) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_57);
    return make<oss::Efs_oss_SummaInv_Equal_BazaIsch_Months_Validator>(std::move(info), true, vo, secondAmount);
}

OptionalValidator EfsOssValidationFactory::efs_oss_1_58_Validator(
    const ValidationObject& vo, const std::optional<common::math::Decimal>& secondAmount) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_58);
    return make<oss::Efs_oss_SummaInv_Equal_BazaIsch_Months_Validator>(std::move(info), true, vo, secondAmount);
}

// Last rule of the shared class. A further one would need just a new key and method, provided it
// compares an object with one optional amount.
OptionalValidator EfsOssValidationFactory::efs_oss_1_59_Validator(
    const ValidationObject& vo, const std::optional<common::math::Decimal>& secondAmount) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_59);
    return make<oss::Efs_oss_SummaInv_Equal_BazaIsch_Months_Validator>(std::move(info), true, vo, secondAmount);
}

// Takes the Rssv alone, like 1.24 to 1.28, although its neighbours in number work with amounts and
// holders.
OptionalValidator EfsOssValidationFactory::efs_oss_1_60_Validator(const ValidationObject& vo,
                                                                  const Ref<model::Rssv>& rssv) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_60);
    return make<oss::Efs_oss_1_60_Validator>(std::move(info), true, vo, rssv);
}

// Gets an oblBase without the result of oblBaseTypes(), so the object comes right after the
// literal true again, unlike in 1.29.
OptionalValidator EfsOssValidationFactory::efs_oss_1_63_Validator(const ValidationObject& vo,
                                                                  const Ref<model::OblBase>& oblBase) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_63);
    return make<oss::Efs_oss_1_63_Validator>(std::move(info), true, vo, oblBase);
}

OptionalValidator EfsOssValidationFactory::efs_oss_1_64_Validator(const ValidationObject& vo,
                                                                  const Ref<model::OblBase>& oblBase) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_64);
    return make<oss::Efs_oss_1_64_Validator>(std::move(info), true, vo, oblBase);
}

// First of the rules that need both the Rssv and the records. From 1.65 to 1.74 the Rssv comes
// first, from 1.75 to 1.79 the records do, and the constructors follow the same order as the
// methods.
OptionalValidator EfsOssValidationFactory::efs_oss_1_65_Validator(const ValidationObject& vo,
                                                                  const Ref<model::Rssv>& rssv,
                                                                  const Ref<model::IschStraxVznos>& records) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_65);
    return make<oss::Efs_oss_1_65_Validator>(std::move(info), true, vo, rssv, records);
}

OptionalValidator EfsOssValidationFactory::efs_oss_1_66_Validator(const ValidationObject& vo,
                                                                  const Ref<model::Rssv>& rssv,
                                                                  const Ref<model::IschStraxVznos>& records) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_66);
    return make<oss::Efs_oss_1_66_Validator>(std::move(info), true, vo, rssv, records);
}

// Two references can be null independently of each other, which gives four combinations. The
// method forwards each of them unchanged, so the validator class has to settle what they mean.
OptionalValidator EfsOssValidationFactory::efs_oss_1_67_Validator(const ValidationObject& vo,
                                                                  const Ref<model::Rssv>& rssv,
                                                                  const Ref<model::IschStraxVznos>& records) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_67);
    return make<oss::Efs_oss_1_67_Validator>(std::move(info), true, vo, rssv, records);
}

OptionalValidator EfsOssValidationFactory::efs_oss_1_68_Validator(const ValidationObject& vo,
                                                                  const Ref<model::Rssv>& rssv,
                                                                  const Ref<model::IschStraxVznos>& records) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_68);
    return make<oss::Efs_oss_1_68_Validator>(std::move(info), true, vo, rssv, records);
}

// The ten rules from 1.65 to 1.74 have the same parameter types and separate classes, so the
// number in the method name is what a caller has to get right.
OptionalValidator EfsOssValidationFactory::efs_oss_1_69_Validator(const ValidationObject& vo,
                                                                  const Ref<model::Rssv>& rssv,
                                                                  const Ref<model::IschStraxVznos>& records) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_69);
    return make<oss::Efs_oss_1_69_Validator>(std::move(info), true, vo, rssv, records);
}

OptionalValidator EfsOssValidationFactory::efs_oss_1_70_Validator(const ValidationObject& vo,
                                                                  const Ref<model::Rssv>& rssv,
                                                                  const Ref<model::IschStraxVznos>& records) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_70);
    return make<oss::Efs_oss_1_70_Validator>(std::move(info), true, vo, rssv, records);
}

// Both references are borrowed for the call and not moved, which lets the caller pass the same
// pair to the whole series.
OptionalValidator EfsOssValidationFactory::efs_oss_1_71_Validator(const ValidationObject& vo,
                                                                  const Ref<model::Rssv>& rssv,
                                                                  const Ref<model::IschStraxVznos>& records) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_71);
    return make<oss::Efs_oss_1_71_Validator>(std::move(info), true, vo, rssv, records);
}

OptionalValidator EfsOssValidationFactory::efs_oss_1_72_Validator(const ValidationObject& vo,
                                                                  const Ref<model::Rssv>& rssv,
                                                                  const Ref<model::IschStraxVznos>& records) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_72);
    return make<oss::Efs_oss_1_72_Validator>(std::move(info), true, vo, rssv, records);
}

OptionalValidator EfsOssValidationFactory::efs_oss_1_73_Validator(const ValidationObject& vo,
                                                                  const Ref<model::Rssv>& rssv,
                                                                  const Ref<model::IschStraxVznos>& records) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_73);
    return make<oss::Efs_oss_1_73_Validator>(std::move(info), true, vo, rssv, records);
}

// Last rule with the Rssv ahead of the records.
OptionalValidator EfsOssValidationFactory::efs_oss_1_74_Validator(const ValidationObject& vo,
                                                                  const Ref<model::Rssv>& rssv,
                                                                  const Ref<model::IschStraxVznos>& records) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_74);
    return make<oss::Efs_oss_1_74_Validator>(std::move(info), true, vo, rssv, records);
}

// From here to 1.79 the records come before the Rssv. A call copied from 1.74 has to have its two
// references exchanged to fit both this signature and the constructor.
OptionalValidator EfsOssValidationFactory::efs_oss_1_75_Validator(const ValidationObject& vo,
                                                                  const Ref<model::IschStraxVznos>& records,
                                                                  const Ref<model::Rssv>& rssv) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_75);
    return make<oss::Efs_oss_1_75_Validator>(std::move(info), true, vo, records, rssv);
}

OptionalValidator EfsOssValidationFactory::efs_oss_1_76_Validator(const ValidationObject& vo,
                                                                  const Ref<model::IschStraxVznos>& records,
                                                                  const Ref<model::Rssv>& rssv) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_76);
    return make<oss::Efs_oss_1_76_Validator>(std::move(info), true, vo, records, rssv);
}

// Uses the same two sources as 1.65 to 1.74; apart from the order of the arguments, the difference
// lies in the key and in the validator class.
OptionalValidator EfsOssValidationFactory::efs_oss_1_77_Validator(const ValidationObject& vo,
                                                                  const Ref<model::IschStraxVznos>& records,
                                                                  const Ref<model::Rssv>& rssv) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_77);
    return make<oss::Efs_oss_1_77_Validator>(std::move(info), true, vo, records, rssv);
}

OptionalValidator EfsOssValidationFactory::efs_oss_1_78_Validator(const ValidationObject& vo,
                                                                  const Ref<model::IschStraxVznos>& records,
                                                                  const Ref<model::Rssv>& rssv) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_78);
    return make<oss::Efs_oss_1_78_Validator>(std::move(info), true, vo, records, rssv);
}

// Last rule given both the Rssv and the records.
OptionalValidator EfsOssValidationFactory::efs_oss_1_79_Validator(const ValidationObject& vo,
                                                                  const Ref<model::IschStraxVznos>& records,
                                                                  const Ref<model::Rssv>& rssv) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_79);
    return make<oss::Efs_oss_1_79_Validator>(std::move(info), true, vo, records, rssv);
}

// The code comes ready from the caller, as in 1.105. Neither rule gets the holder, so both can
// work only with the object and the code.
OptionalValidator EfsOssValidationFactory::efs_oss_1_104_Validator(const ValidationObject& vo,
                                                                   const std::optional<std::string>& code) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_104);
    return make<oss::Efs_oss_1_104_Validator>(std::move(info), true, vo, code);
}

// Has the same signature as 1.104; an absent code is passed on as nullopt and not as an empty
// string.
OptionalValidator EfsOssValidationFactory::efs_oss_1_105_Validator(const ValidationObject& vo,
                                                                   const std::optional<std::string>& code) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_105);
    return make<oss::Efs_oss_1_105_Validator>(std::move(info), true, vo, code);
}

OptionalValidator EfsOssValidationFactory::efs_oss_1_106_Validator(const ValidationObject& vo,
                                                                   const Ref<model::PeriodOss>& period,
                                                                   const Ref<model::AmountForPeriods>& holder) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_106);
    // Two cases end in nullopt: a null period, and a period whose own code is empty. A period with
    // the code "03" gives "03". The conditional evaluates only the branch it chooses, so the code
    // is not read through a null period.
    return make<oss::Efs_oss_1_106_Validator>(std::move(info), true, vo, period ? period->code : std::nullopt, holder);
}

OptionalValidator EfsOssValidationFactory::efs_oss_1_107_Validator(const ValidationObject& vo,
                                                                   const Ref<model::PeriodOss>& period,
                                                                   const Ref<model::AmountForPeriods>& holder) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_107);
    // The conditional yields a new optional and not a reference into the period. It is a temporary
    // that ends with this statement, so a validator that needs the code later has to store its own
    // copy.
    return make<oss::Efs_oss_1_107_Validator>(std::move(info), true, vo, period ? period->code : std::nullopt, holder);
}

// viplRab is one optional amount, of the same type as the secondAmount of 1.41, but this rule has
// a class of its own.
OptionalValidator EfsOssValidationFactory::efs_oss_1_108_Validator(
    const ValidationObject& vo, const std::optional<common::math::Decimal>& viplRab) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_108);
    return make<oss::Efs_oss_1_108_Validator>(std::move(info), true, vo, viplRab);
}

// The medNumber is also an argument of 1.124, where it comes after the classes; here it is the
// only figure besides the object.
OptionalValidator EfsOssValidationFactory::efs_oss_1_114_Validator(const ValidationObject& vo,
                                                                   std::optional<std::int32_t> medNumber) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_114);
    return make<oss::Efs_oss_1_114_Validator>(std::move(info), true, vo, medNumber);
}

// Same types as 1.114. A count of 0 is a present value and is passed as such, so "none" and "not
// stated" stay apart.
OptionalValidator EfsOssValidationFactory::efs_oss_1_115_Validator(const ValidationObject& vo,
                                                                   std::optional<std::int32_t> rabOpas) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_115);
    return make<oss::Efs_oss_1_115_Validator>(std::move(info), true, vo, rabOpas);
}

// The valuations go in whole, null included, so the validator reads the figures it needs by
// itself.
OptionalValidator EfsOssValidationFactory::efs_oss_1_117_Validator(const ValidationObject& vo,
                                                                   const Ref<model::Valuations>& valuations) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_117);
    return make<oss::Efs_oss_1_117_Validator>(std::move(info), true, vo, valuations);
}

// today_ comes from the factory and not from the caller or from a clock read in this method. That
// way 1.119 and 1.120 built by one factory can work with the same value, even if midnight passes
// between the two calls.
OptionalValidator EfsOssValidationFactory::efs_oss_1_119_Validator(const ValidationObject& vo) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_119);
    return make<oss::Efs_oss_1_119_Validator>(std::move(info), true, vo, today_);
}

// There is no parameter for the current day, so a test that needs a fixed one has to arrange it
// through the factory.
OptionalValidator EfsOssValidationFactory::efs_oss_1_120_Validator(const ValidationObject& vo) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_120);
    return make<oss::Efs_oss_1_120_Validator>(std::move(info), true, vo, today_);
}

// Gets the object alone, without the today_ that 1.119 and 1.120 receive.
OptionalValidator EfsOssValidationFactory::efs_oss_1_121_Validator(const ValidationObject& vo) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_121);
    return make<oss::Efs_oss_1_121_Validator>(std::move(info), true, vo);
}

// The headcount is an optional integer and is forwarded without rounding or a default.
OptionalValidator EfsOssValidationFactory::efs_oss_1_122_Validator(const ValidationObject& vo,
                                                                   std::optional<std::int32_t> averageHeadcount) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_122);
    return make<oss::Efs_oss_1_122_Validator>(std::move(info), true, vo, averageHeadcount);
}

// Needs just the classes. 1.124 sets the same ClassesValuations beside a separate count.
OptionalValidator EfsOssValidationFactory::efs_oss_1_123_Validator(const ValidationObject& vo,
                                                                   const Ref<model::ClassesValuations>& classes) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_123);
    return make<oss::Efs_oss_1_123_Validator>(std::move(info), true, vo, classes);
}

// The classes and the medNumber are independent inputs: either can be missing while the other is
// there, and both are passed on as they are.
OptionalValidator EfsOssValidationFactory::efs_oss_1_124_Validator(const ValidationObject& vo,
                                                                   const Ref<model::ClassesValuations>& classes,
                                                                   std::optional<std::int32_t> medNumber) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_124);
    return make<oss::Efs_oss_1_124_Validator>(std::move(info), true, vo, classes, medNumber);
}

// regNumber and regNumberForWhom have the same type, so exchanging them compiles. The order here
// is the order of the constructor and has to be kept in the caller too.
OptionalValidator EfsOssValidationFactory::efs_oss_1_125_Validator(const ValidationObject& vo,
                                                                   const std::optional<std::string>& regNumber,
                                                                   const std::optional<std::string>& regNumberForWhom) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_125);
    return make<oss::Efs_oss_1_125_Validator>(std::move(info), true, vo, regNumber, regNumberForWhom);
}

// Mirrors 1.125 with the inn in place of the registration number. The two inn arguments are
// interchangeable for the compiler as well, and four optional strings of one type are in play when
// both rules are built side by side.
OptionalValidator EfsOssValidationFactory::efs_oss_1_126_Validator(const ValidationObject& vo,
                                                                   const std::optional<std::string>& inn,
                                                                   const std::optional<std::string>& innForWhom) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_126);
    return make<oss::Efs_oss_1_126_Validator>(std::move(info), true, vo, inn, innForWhom);
}

// Far from 1.63 and 1.64 in number but made the same way: the object, then the oblBase, without
// the result of oblBaseTypes().
OptionalValidator EfsOssValidationFactory::efs_oss_1_131_Validator(const ValidationObject& vo,
                                                                   const Ref<model::OblBase>& oblBase) {
    auto info = getValidationInfo(O::VS_EFS_OSS_1_131);
    return make<oss::Efs_oss_1_131_Validator>(std::move(info), true, vo, oblBase);
}

}  // namespace validation::core::validators::factory
