/*
 * Holds eight combinations of a record column and a payment kind, and the validator that checks
 * one of them. Two member pointers are applied in turn: column picks the Viplata block of a
 * ZapisOss record, and kind picks the amount inside it. The reported amount is not part of the
 * row; whoever constructs the validator passes it as validationObject and must match it to the
 * row's code.
 */
#pragma once

// An amount of "РССВ" is not below the sum, over the "Запись" records of "ИсчСтрахВзнос", of one
// payment kind in one column: "ВС.ЕФС-ОСС.1.37" to 1.40 and 1.51 to 1.54, one row per code.

#include <array>

#include "rules/framework/TableRule.h"
#include "rules/oss/OssRuleSupport.h"

namespace mirt::rules::oss {

struct RecordsColumn {
    const framework::ValidationTypeInfo& code;
    std::string_view name;
    // Points to a Ref that may be empty, so it has to be tested before kind is applied.
    oblbase::Ref<model::Viplata> model::ZapisOss::*column;
    oblbase::OptDecimal model::Viplata::*kind;
};

class Efs_oss_IschStraxVznos_Equal_ZapisList_Validator final : public framework::TableRule<RecordsColumn> {
    using Z = model::ZapisOss;
    using V = model::Viplata;

public:
    // The same four columns appear once for viplRab and once for viplInv, so a row's code and kind
    // must be changed together.
    static constexpr std::array<RecordsColumn, 8> rows{{
        // "БазаИсч" against "ВыплРаб"
        {oblbase::Oss::VS_EFS_OSS_1_37, "Efs_oss_1_37_Validator", &Z::snachala, &V::viplRab},
        {oblbase::Oss::VS_EFS_OSS_1_38, "Efs_oss_1_38_Validator", &Z::firstMonth, &V::viplRab},
        {oblbase::Oss::VS_EFS_OSS_1_39, "Efs_oss_1_39_Validator", &Z::secondMonth, &V::viplRab},
        {oblbase::Oss::VS_EFS_OSS_1_40, "Efs_oss_1_40_Validator", &Z::thirdMonth, &V::viplRab},
        // "СуммаИнв" and "СуммаВыплИн" against "ВыплИнв"
        {oblbase::Oss::VS_EFS_OSS_1_51, "Efs_oss_1_51_Validator", &Z::snachala, &V::viplInv},
        {oblbase::Oss::VS_EFS_OSS_1_52, "Efs_oss_1_52_Validator", &Z::firstMonth, &V::viplInv},
        {oblbase::Oss::VS_EFS_OSS_1_53, "Efs_oss_1_53_Validator", &Z::secondMonth, &V::viplInv},
        {oblbase::Oss::VS_EFS_OSS_1_54, "Efs_oss_1_54_Validator", &Z::thirdMonth, &V::viplInv},
    }};

    Efs_oss_IschStraxVznos_Equal_ZapisList_Validator(framework::ValidationInfo info, const RecordsColumn& column,
                                                     framework::ValidationObject validationObject,
                                                     oblbase::Ref<model::IschStraxVznos> ischStraxVznos)
        : TableRule(std::move(info), column),
          validationObject_(std::move(validationObject)),
          ischStraxVznos_(std::move(ischStraxVznos)) {}
    framework::ValidationResults validate() override;

private:
    framework::ValidationObject validationObject_;
    oblbase::Ref<model::IschStraxVznos> ischStraxVznos_;
};
// An edit that the consistency check rejects fails at compile time, not in a running rule.
static_assert(framework::rowsAreConsistent(Efs_oss_IschStraxVznos_Equal_ZapisList_Validator::rows, "Efs_oss_"));

}  // namespace mirt::rules::oss
