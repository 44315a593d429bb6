/*
 * Declares one member function per rule code of the contributions section, so that
 * efs_oss_1_80_Validator belongs to code 1.80. Each function receives a ValidationObject, together
 * with any related nodes, codes or amounts as separate arguments, and hands back an
 * OptionalValidator. The caller therefore selects the related data, and a wrong choice of the
 * right type still compiles. The one piece of state declared here is the clock, which is set with
 * setToday rather than passed to a rule. The functions are not const, so a caller needs a
 * modifiable factory object.
 */
#pragma once

#include <set>

#include "validation/core/document/efs1/structure/OssEfsModel.h"
#include "validation/core/validators/BasicValidators.h"
#include "validation/core/request/QvRequest.h"
#include "validation/core/validators/ValidationFactory.h"
#include "validation/core/validators/validator/CompareValidators.h"
#include "validation/core/validators/validator/efs/oss/OssRuleSupport.h"

namespace validation::core::validators::factory {

// Being at namespace scope, this name is visible to all code in the factory namespace that
// includes the header, not just to the class below. It is a plain alias: Ref<model::OblBase>,
// document::Ref<model::OblBase> and the class alias OblBaseRef are one type, so a definition may
// use a different spelling from its declaration and still match it. In a definition outside the
// class, the class aliases need no qualification in the parameter list, because that list follows
// the qualified function name.
template <class T>
using Ref = document::Ref<T>;

// Rules of the contributions section, one operation per code.
class EfsOssValidationFactory final : public ValidationFactory {
public:
    using ValidationFactory::ValidationFactory;

    // ---- the taxable base "ОблБаза" (EfsOssValidationFactoryOblBase.cpp)
    using OblBaseRef = document::Ref<model::OblBase>;
    using PeriodRef = document::Ref<model::PeriodOss>;
    using BasicVedRef = document::Ref<model::BasicVed>;
    using SkeRef = document::Ref<model::Ske>;
    using CalculatedRef = document::Ref<model::Calculated>;
    using OptType = std::optional<std::int32_t>;
    using OptCode = std::optional<std::string>;

    OptionalValidator efs_oss_1_80_Validator(const ValidationObject& oblBase);
    // From 1.81 to 1.84 the period comes before the taxable base, while 1.95 to 1.98 take the base
    // first. A call copied from one group to the other needs these two arguments exchanged.
    OptionalValidator efs_oss_1_81_Validator(const ValidationObject& vo, const PeriodRef& period,
                                             const OblBaseRef& oblBase);
    OptionalValidator efs_oss_1_82_Validator(const ValidationObject& vo, const PeriodRef& period,
                                             const OblBaseRef& oblBase);
    OptionalValidator efs_oss_1_83_Validator(const ValidationObject& vo, const PeriodRef& period,
                                             const OblBaseRef& oblBase);
    OptionalValidator efs_oss_1_84_Validator(const ValidationObject& vo, const PeriodRef& period,
                                             const OblBaseRef& oblBase);
    // This rule and 1.86 receive a BazaOss node in place of the OblBase node, so the base type has
    // to come as a number of its own. A missing type is std::nullopt, which is not the same as 0:
    // a zero is a present value that simply lies outside the set 1, 2, 3 from oblBaseTypes().
    // Replacing an absent type with 0 before the call would merge the two cases.
    OptionalValidator efs_oss_1_85_Validator(const ValidationObject& vo, const PeriodRef& period,
                                             const document::Ref<model::BazaOss>& baza, OptType oblBaseType);
    OptionalValidator efs_oss_1_86_Validator(const ValidationObject& vo, const PeriodRef& period,
                                             const document::Ref<model::BazaOss>& baza, OptType oblBaseType);
    // The signature is the same as that of 1.92, 1.93 and 1.94, so the compiler cannot notice when
    // one of them is called in place of another. The number in the name is the sole thing that
    // tells them apart at the call.
    OptionalValidator efs_oss_1_87_Validator(const ValidationObject& vo, const BasicVedRef& line);
    // Here, as in 1.90 and 1.91, the type stands directly before the line, whereas in 1.85 and
    // 1.86 it is the last argument. A plain integer converts to OptType by itself, so a caller
    // that surely has a type need not wrap it.
    OptionalValidator efs_oss_1_88_Validator(const ValidationObject& vo, OptType oblBaseType, const BasicVedRef& line);
    // The one rule in this class with two ValidationObjects. Both parameters have the same type,
    // so swapping them compiles without complaint; the object for snachalaTotal must come first
    // and the one for threeMonthTotal second.
    OptionalValidator efs_oss_1_89_Validator(const ValidationObject& snachalaTotal,
                                             const ValidationObject& threeMonthTotal, const OptCode& periodCode,
                                             OptType oblBaseType,
                                             const CalculatedRef& calculated);
    // The period code travels as text and not as a number, so a comparison sees every character:
    // "03" and "3" would be two different codes, though both read as the number 3.
    OptionalValidator efs_oss_1_90_Validator(const ValidationObject& vo, const OptCode& periodCode, OptType oblBaseType,
                                             const BasicVedRef& line);
    OptionalValidator efs_oss_1_91_Validator(const ValidationObject& vo, OptType oblBaseType, const BasicVedRef& line);
    OptionalValidator efs_oss_1_92_Validator(const ValidationObject& vo, const BasicVedRef& line);
    OptionalValidator efs_oss_1_93_Validator(const ValidationObject& vo, const BasicVedRef& line);
    OptionalValidator efs_oss_1_94_Validator(const ValidationObject& vo, const BasicVedRef& line);
    // The rules from here to 1.103 get less and less context. 1.95 to 1.98 see the base and the
    // period, 1.99 loses the period, and 1.100 to 1.103 are left with the line alone.
    OptionalValidator efs_oss_1_95_Validator(const ValidationObject& vo, const OblBaseRef& oblBase,
                                             const PeriodRef& period, const SkeRef& line);
    OptionalValidator efs_oss_1_96_Validator(const ValidationObject& vo, const OblBaseRef& oblBase,
                                             const PeriodRef& period, const SkeRef& line);
    // The base and the period come in the same places as in 1.95, 1.96 and 1.98, but the last
    // argument is a Calculated node and not a Ske line.
    OptionalValidator efs_oss_1_97_Validator(const ValidationObject& vo, const OblBaseRef& oblBase,
                                             const PeriodRef& period, const CalculatedRef& calculated);
    OptionalValidator efs_oss_1_98_Validator(const ValidationObject& vo, const OblBaseRef& oblBase,
                                             const PeriodRef& period, const SkeRef& line);
    OptionalValidator efs_oss_1_99_Validator(const ValidationObject& vo, const OblBaseRef& oblBase, const SkeRef& line);
    // Neither the base nor the period reaches 1.100 to 1.103 as an argument. Making one of them
    // depend on either means a new parameter here and a change at each call.
    OptionalValidator efs_oss_1_100_Validator(const ValidationObject& vo, const SkeRef& line);
    OptionalValidator efs_oss_1_101_Validator(const ValidationObject& vo, const SkeRef& line);
    OptionalValidator efs_oss_1_102_Validator(const ValidationObject& vo, const SkeRef& line);
    OptionalValidator efs_oss_1_103_Validator(const ValidationObject& vo, const SkeRef& line);
    // An absent total is std::nullopt, while a total of zero is a present value, so the two must
    // be kept apart up to this call. When the caller passes a plain Decimal, the compiler builds a
    // temporary optional that dies at the end of the calling expression. A validator that runs
    // later must therefore hold a copy of the value and not the reference. The same goes for the
    // other optional parameters taken by reference.
    OptionalValidator efs_oss_1_109_Validator(const ValidationObject& summaInv,
                                              const std::optional<common::math::Decimal>& vsego);
    // This rule and 1.111 get just the code of the period, while 1.112 and 1.113 get the whole
    // period node and a Calculated node with it.
    OptionalValidator efs_oss_1_110_Validator(const ValidationObject& vo, const OptCode& periodCode);
    OptionalValidator efs_oss_1_111_Validator(const ValidationObject& vo, const OptCode& periodCode);
    OptionalValidator efs_oss_1_112_Validator(const ValidationObject& vo, const PeriodRef& period,
                                              const CalculatedRef& calculated);
    OptionalValidator efs_oss_1_113_Validator(const ValidationObject& vo, const PeriodRef& period,
                                              const CalculatedRef& calculated);
    OptionalValidator efs_oss_1_118_Validator(const ValidationObject& oblBase);
    OptionalValidator efs_oss_1_129_Validator(const ValidationObject& oblBase);
    // The object passed here is the line, in contrast to 1.118 and 1.129, which get the base
    // itself; the base therefore follows as a separate argument. The okved text has three states
    // to tell apart: std::nullopt, a present but empty string, and a string with content.
    OptionalValidator efs_oss_1_130_Validator(const ValidationObject& line, const OblBaseRef& oblBase,
                                              const OptCode& okved);
    // ---- the other rules of the section

    OptionalValidator efs_oss_1_9_Validator(const ValidationObject& amount);
    OptionalValidator efs_oss_1_18_Validator(const ValidationObject& amount);
    OptionalValidator efs_oss_1_21_Validator(const ValidationObject& amount);
    // The limit comes from the caller and is not fixed in the signature's name or type. No bound
    // at all is std::nullopt, whereas 0 is a real bound of zero, so the optional has to be tested
    // for a value and not merely for being non-zero.
    OptionalValidator efs_oss_1_116_Validator(const ValidationObject& count, std::optional<std::int32_t> bound);
    // From 1.15 to 1.17 the Rssv node comes as a raw pointer, unlike the Ref taken by rules such
    // as 1.4 and 1.12. The pointer may be null and does not by itself keep the node alive, so the
    // node has to outlive any validator that still reads through it.
    OptionalValidator efs_oss_1_15_Validator(const ValidationObject& amount, const model::Rssv* rssv);
    OptionalValidator efs_oss_1_16_Validator(const ValidationObject& amount, const model::Rssv* rssv);
    OptionalValidator efs_oss_1_17_Validator(const ValidationObject& amount, const model::Rssv* rssv);
    // The builder may be absent, so it must be tested before use: dereferencing an empty optional
    // is undefined behaviour, and value() throws std::bad_optional_access. As the reference is
    // const, the rule can call just the const members of the builder; to alter it, the rule would
    // have to work on a copy.
    OptionalValidator efs_oss_1_128_Validator(const ValidationObject& fillingDate,
                                              const std::optional<core::request::QvRequestBuilder>& builder);

    // The section rules but those of the taxable base, by code.
    OptionalValidator efs_oss_1_1_Validator(const ValidationObject& vo);
    OptionalValidator efs_oss_1_2_Validator(const ValidationObject& vo);
    OptionalValidator efs_oss_1_3_Validator(const ValidationObject& vo);
    OptionalValidator efs_oss_1_4_Validator(const ValidationObject& vo, const Ref<model::Rssv>& rssv);
    OptionalValidator efs_oss_1_5_Validator(const ValidationObject& vo, const Ref<model::Rssv>& rssv);
    // An unknown count is std::nullopt and a stated count of nobody is 0. 1.8 has the same
    // signature, so the two rules can be confused at a call without an error.
    OptionalValidator efs_oss_1_6_Validator(const ValidationObject& vo, std::optional<std::int32_t> rabPoObSocStrax);
    OptionalValidator efs_oss_1_8_Validator(const ValidationObject& vo, std::optional<std::int32_t> rabPoObSocStrax);
    // Ten rules share this signature, in the pairs 1.10 and 1.11, 1.19 and 1.20, 1.22 and 1.23,
    // 1.35 and 1.36, 1.61 and 1.62. One pointer-to-member type fits them all, so a change to the
    // parameters of one breaks any code that treats them alike.
    OptionalValidator efs_oss_1_10_Validator(const ValidationObject& vo, const Ref<model::AmountForPeriods>& holder,
                                             const std::optional<std::string>& code);
    OptionalValidator efs_oss_1_11_Validator(const ValidationObject& vo, const Ref<model::AmountForPeriods>& holder,
                                             const std::optional<std::string>& code);
    OptionalValidator efs_oss_1_19_Validator(const ValidationObject& vo, const Ref<model::AmountForPeriods>& holder,
                                             const std::optional<std::string>& code);
    OptionalValidator efs_oss_1_20_Validator(const ValidationObject& vo, const Ref<model::AmountForPeriods>& holder,
                                             const std::optional<std::string>& code);
    OptionalValidator efs_oss_1_22_Validator(const ValidationObject& vo, const Ref<model::AmountForPeriods>& holder,
                                             const std::optional<std::string>& code);
    OptionalValidator efs_oss_1_23_Validator(const ValidationObject& vo, const Ref<model::AmountForPeriods>& holder,
                                             const std::optional<std::string>& code);
    OptionalValidator efs_oss_1_35_Validator(const ValidationObject& vo, const Ref<model::AmountForPeriods>& holder,
                                             const std::optional<std::string>& code);
    OptionalValidator efs_oss_1_36_Validator(const ValidationObject& vo, const Ref<model::AmountForPeriods>& holder,
                                             const std::optional<std::string>& code);
    OptionalValidator efs_oss_1_61_Validator(const ValidationObject& vo, const Ref<model::AmountForPeriods>& holder,
                                             const std::optional<std::string>& code);
    OptionalValidator efs_oss_1_62_Validator(const ValidationObject& vo, const Ref<model::AmountForPeriods>& holder,
                                             const std::optional<std::string>& code);
    OptionalValidator efs_oss_1_12_Validator(const ValidationObject& vo, const Ref<model::Rssv>& rssv);
    OptionalValidator efs_oss_1_13_Validator(const ValidationObject& vo, const Ref<model::PeriodOss>& period);
    // The code comes before the node here, the reverse of the AmountForPeriods rules above, where
    // it is the last argument.
    OptionalValidator efs_oss_1_14_Validator(const ValidationObject& vo, const std::optional<std::string>& code,
                                             const Ref<model::Rssv>& rssv);
    OptionalValidator efs_oss_1_24_Validator(const ValidationObject& vo, const Ref<model::Rssv>& rssv);
    OptionalValidator efs_oss_1_25_Validator(const ValidationObject& vo, const Ref<model::Rssv>& rssv);
    OptionalValidator efs_oss_1_26_Validator(const ValidationObject& vo, const Ref<model::Rssv>& rssv);
    OptionalValidator efs_oss_1_27_Validator(const ValidationObject& vo, const Ref<model::Rssv>& rssv);
    OptionalValidator efs_oss_1_28_Validator(const ValidationObject& vo, const Ref<model::Rssv>& rssv);
    // The declarations are grouped by what they take, not by number: after 1.29 to 1.33 come 1.46
    // to 1.50, and only then 1.34. Look a rule up by its full name and not by its neighbours.
    OptionalValidator efs_oss_1_29_Validator(const ValidationObject& vo, const Ref<model::OblBase>& oblBase);
    OptionalValidator efs_oss_1_30_Validator(const ValidationObject& vo, const Ref<model::OblBase>& oblBase);
    OptionalValidator efs_oss_1_31_Validator(const ValidationObject& vo, const Ref<model::OblBase>& oblBase);
    OptionalValidator efs_oss_1_32_Validator(const ValidationObject& vo, const Ref<model::OblBase>& oblBase);
    OptionalValidator efs_oss_1_33_Validator(const ValidationObject& vo, const Ref<model::OblBase>& oblBase);
    OptionalValidator efs_oss_1_46_Validator(const ValidationObject& vo, const Ref<model::OblBase>& oblBase);
    OptionalValidator efs_oss_1_47_Validator(const ValidationObject& vo, const Ref<model::OblBase>& oblBase);
    OptionalValidator efs_oss_1_48_Validator(const ValidationObject& vo, const Ref<model::OblBase>& oblBase);
    OptionalValidator efs_oss_1_49_Validator(const ValidationObject& vo, const Ref<model::OblBase>& oblBase);
    OptionalValidator efs_oss_1_50_Validator(const ValidationObject& vo, const Ref<model::OblBase>& oblBase);
    OptionalValidator efs_oss_1_34_Validator(const ValidationObject& vo, std::optional<std::int32_t> rabInv);
    // In 1.37 to 1.40 and 1.51 to 1.54 the rule receives the whole IschStraxVznos node and can
    // pick the amount itself. In 1.41 to 1.45 and 1.55 to 1.59 the caller has already picked it.
    OptionalValidator efs_oss_1_37_Validator(const ValidationObject& vo, const Ref<model::IschStraxVznos>& records);
    OptionalValidator efs_oss_1_38_Validator(const ValidationObject& vo, const Ref<model::IschStraxVznos>& records);
    OptionalValidator efs_oss_1_39_Validator(const ValidationObject& vo, const Ref<model::IschStraxVznos>& records);
    OptionalValidator efs_oss_1_40_Validator(const ValidationObject& vo, const Ref<model::IschStraxVznos>& records);
    OptionalValidator efs_oss_1_51_Validator(const ValidationObject& vo, const Ref<model::IschStraxVznos>& records);
    OptionalValidator efs_oss_1_52_Validator(const ValidationObject& vo, const Ref<model::IschStraxVznos>& records);
    OptionalValidator efs_oss_1_53_Validator(const ValidationObject& vo, const Ref<model::IschStraxVznos>& records);
    OptionalValidator efs_oss_1_54_Validator(const ValidationObject& vo, const Ref<model::IschStraxVznos>& records);
    // Only the amount arrives, with nothing to show which node or field it came from. The ten
    // rules with this signature accept any Decimal, so the caller alone is responsible for pairing
    // the right second amount with the object.
    OptionalValidator efs_oss_1_41_Validator(const ValidationObject& vo,
                                             const std::optional<common::math::Decimal>& secondAmount);
    OptionalValidator efs_oss_1_42_Validator(const ValidationObject& vo,
                                             const std::optional<common::math::Decimal>& secondAmount);
    OptionalValidator efs_oss_1_43_Validator(const ValidationObject& vo,
                                             const std::optional<common::math::Decimal>& secondAmount);
    OptionalValidator efs_oss_1_44_Validator(const ValidationObject& vo,
                                             const std::optional<common::math::Decimal>& secondAmount);
    OptionalValidator efs_oss_1_45_Validator(const ValidationObject& vo,
                                             const std::optional<common::math::Decimal>& secondAmount);
    OptionalValidator efs_oss_1_55_Validator(const ValidationObject& vo,
                                             const std::optional<common::math::Decimal>& secondAmount);
    OptionalValidator efs_oss_1_56_Validator(const ValidationObject& vo,
                                             const std::optional<common::math::Decimal>& secondAmount);
    OptionalValidator efs_oss_1_57_Validator(const ValidationObject& vo,
                                             const std::optional<common::math::Decimal>& secondAmount);
    OptionalValidator efs_oss_1_58_Validator(const ValidationObject& vo,
                                             const std::optional<common::math::Decimal>& secondAmount);
    OptionalValidator efs_oss_1_59_Validator(const ValidationObject& vo,
                                             const std::optional<common::math::Decimal>& secondAmount);
    OptionalValidator efs_oss_1_60_Validator(const ValidationObject& vo, const Ref<model::Rssv>& rssv);
    OptionalValidator efs_oss_1_63_Validator(const ValidationObject& vo, const Ref<model::OblBase>& oblBase);
    OptionalValidator efs_oss_1_64_Validator(const ValidationObject& vo, const Ref<model::OblBase>& oblBase);
    // From 1.65 to 1.74 the rule gets two nodes besides the object, with rssv first and records
    // second.
    OptionalValidator efs_oss_1_65_Validator(const ValidationObject& vo, const Ref<model::Rssv>& rssv,
                                             const Ref<model::IschStraxVznos>& records);
    OptionalValidator efs_oss_1_66_Validator(const ValidationObject& vo, const Ref<model::Rssv>& rssv,
                                             const Ref<model::IschStraxVznos>& records);
    OptionalValidator efs_oss_1_67_Validator(const ValidationObject& vo, const Ref<model::Rssv>& rssv,
                                             const Ref<model::IschStraxVznos>& records);
    OptionalValidator efs_oss_1_68_Validator(const ValidationObject& vo, const Ref<model::Rssv>& rssv,
                                             const Ref<model::IschStraxVznos>& records);
    OptionalValidator efs_oss_1_69_Validator(const ValidationObject& vo, const Ref<model::Rssv>& rssv,
                                             const Ref<model::IschStraxVznos>& records);
    OptionalValidator efs_oss_1_70_Validator(const ValidationObject& vo, const Ref<model::Rssv>& rssv,
                                             const Ref<model::IschStraxVznos>& records);
    OptionalValidator efs_oss_1_71_Validator(const ValidationObject& vo, const Ref<model::Rssv>& rssv,
                                             const Ref<model::IschStraxVznos>& records);
    OptionalValidator efs_oss_1_72_Validator(const ValidationObject& vo, const Ref<model::Rssv>& rssv,
                                             const Ref<model::IschStraxVznos>& records);
    OptionalValidator efs_oss_1_73_Validator(const ValidationObject& vo, const Ref<model::Rssv>& rssv,
                                             const Ref<model::IschStraxVznos>& records);
    OptionalValidator efs_oss_1_74_Validator(const ValidationObject& vo, const Ref<model::Rssv>& rssv,
                                             const Ref<model::IschStraxVznos>& records);
    // The order is reversed from here to 1.79: records come first and rssv second. Moving a call
    // between this group and 1.65 to 1.74 means exchanging the last two arguments.
    OptionalValidator efs_oss_1_75_Validator(const ValidationObject& vo, const Ref<model::IschStraxVznos>& records,
                                             const Ref<model::Rssv>& rssv);
    OptionalValidator efs_oss_1_76_Validator(const ValidationObject& vo, const Ref<model::IschStraxVznos>& records,
                                             const Ref<model::Rssv>& rssv);
    OptionalValidator efs_oss_1_77_Validator(const ValidationObject& vo, const Ref<model::IschStraxVznos>& records,
                                             const Ref<model::Rssv>& rssv);
    OptionalValidator efs_oss_1_78_Validator(const ValidationObject& vo, const Ref<model::IschStraxVznos>& records,
                                             const Ref<model::Rssv>& rssv);
    OptionalValidator efs_oss_1_79_Validator(const ValidationObject& vo, const Ref<model::IschStraxVznos>& records,
                                             const Ref<model::Rssv>& rssv);
    OptionalValidator efs_oss_1_104_Validator(const ValidationObject& vo, const std::optional<std::string>& code);
    OptionalValidator efs_oss_1_105_Validator(const ValidationObject& vo, const std::optional<std::string>& code);
    // The period node comes first and the holder of the amounts second. The period code is not
    // passed separately, as it is in 1.104 and 1.105.
    OptionalValidator efs_oss_1_106_Validator(const ValidationObject& vo, const Ref<model::PeriodOss>& period,
                                              const Ref<model::AmountForPeriods>& holder);
    OptionalValidator efs_oss_1_107_Validator(const ValidationObject& vo, const Ref<model::PeriodOss>& period,
                                              const Ref<model::AmountForPeriods>& holder);
    OptionalValidator efs_oss_1_108_Validator(const ValidationObject& vo,
                                              const std::optional<common::math::Decimal>& viplRab);
    // Numeric arguments convert to the optional silently. A value of 2.7 would arrive as 2, and a
    // wider integer above 2147483647 would not keep its value, so the range has to be checked
    // before the call.
    OptionalValidator efs_oss_1_114_Validator(const ValidationObject& vo, std::optional<std::int32_t> medNumber);
    OptionalValidator efs_oss_1_115_Validator(const ValidationObject& vo, std::optional<std::int32_t> rabOpas);
    // This rule takes a Valuations node, while 1.123 and 1.124 take ClassesValuations. The names
    // are close, but the model types are different.
    OptionalValidator efs_oss_1_117_Validator(const ValidationObject& vo, const Ref<model::Valuations>& valuations);
    // The object is the sole argument, so the date that 1.119 and 1.120 work with has to come from
    // the factory. Call setToday before asking for either validator; then the chosen clock is in
    // place whether it is read while the validator is built or when it runs.
    OptionalValidator efs_oss_1_119_Validator(const ValidationObject& vo);
    OptionalValidator efs_oss_1_120_Validator(const ValidationObject& vo);
    OptionalValidator efs_oss_1_121_Validator(const ValidationObject& vo);
    OptionalValidator efs_oss_1_122_Validator(const ValidationObject& vo, std::optional<std::int32_t> averageHeadcount);
    OptionalValidator efs_oss_1_123_Validator(const ValidationObject& vo, const Ref<model::ClassesValuations>& classes);
    OptionalValidator efs_oss_1_124_Validator(const ValidationObject& vo, const Ref<model::ClassesValuations>& classes,
                                              std::optional<std::int32_t> medNumber);
    // Both numbers have the same type, so exchanging them compiles. The order is the plain number
    // first and the "ForWhom" number second, as in 1.126.
    OptionalValidator efs_oss_1_125_Validator(const ValidationObject& vo, const std::optional<std::string>& regNumber,
                                              const std::optional<std::string>& regNumberForWhom);
    // The parameter types equal those of 1.125, so registration numbers passed here by mistake
    // would be accepted by the compiler. The numbers stay text, which preserves a leading zero
    // that an integer would drop.
    OptionalValidator efs_oss_1_126_Validator(const ValidationObject& vo, const std::optional<std::string>& inn,
                                              const std::optional<std::string>& innForWhom);
    // Although it takes the taxable base, this rule stands outside the first group, as do 1.29 to
    // 1.33, 1.46 to 1.50, 1.63 and 1.64. After a change to model::OblBase, both halves of the
    // class need checking.
    OptionalValidator efs_oss_1_131_Validator(const ValidationObject& vo, const Ref<model::OblBase>& oblBase);

    // The clock of the period rules 1.119 and 1.120; the host clock when empty.
    void setToday(validator::efs::oss::Today today) { today_ = std::move(today); }

private:
    // A new set of the admitted "Тип" values of "ОблБаза", 1, 2 and 3.
    static std::set<std::int32_t> oblBaseTypes() { return {1, 2, 3}; }
    // The inherited constructors do not set this member, so it starts out default-constructed
    // until setToday moves a value in. A later call replaces the earlier clock. The write takes no
    // lock, so setting the clock while another thread reads it from the same factory would be a
    // data race.
    validator::efs::oss::Today today_;
};

}  // namespace validation::core::validators::factory
