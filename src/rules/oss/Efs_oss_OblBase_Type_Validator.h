#pragma once

// The lines a taxable base of one "Тип" must have: "ВС.ЕФС-ОСС.1.1" and 1.2, one row per code.

#include <array>

#include "rules/framework/TableRule.h"
#include "rules/oss/OssRuleSupport.h"

namespace mirt::rules::oss {

struct LinesOfType {
    const framework::ValidationTypeInfo& code;
    std::string_view name;
    std::int32_t oblBaseType;
    bool (*linesFit)(const model::OblBase& oblBase);
};

// The number of lines of a list; 0 without one.
inline std::size_t lineCount(const auto& list) { return list ? list->size() : 0; }

// Silent for other types; one error on "ОблБаза" when the lines do not fit the type.
class Efs_oss_OblBase_Type_Validator final : public framework::TableRule<LinesOfType> {
public:
    static constexpr std::array<LinesOfType, 2> rows{{
        // Тип 1: one "ОсновнойВЭД" and some "СКЕ"
        {oblbase::Oss::VS_EFS_OSS_1_1, "Efs_oss_1_1_Validator", 1,
         [](const model::OblBase& b) { return lineCount(b.basicVedList) == 1 && lineCount(b.skeList) > 0; }},
        // Тип 3: "ОсновнойВЭД" lines and no "СКЕ"
        {oblbase::Oss::VS_EFS_OSS_1_2, "Efs_oss_1_2_Validator", 3,
         [](const model::OblBase& b) { return b.basicVedList.has_value() && lineCount(b.skeList) == 0; }},
    }};

    Efs_oss_OblBase_Type_Validator(framework::ValidationInfo info, const LinesOfType& row,
                                   framework::ValidationObject validationObject)
        : TableRule(std::move(info), row), validationObject_(std::move(validationObject)) {}
    framework::ValidationResults validate() override;

private:
    framework::ValidationObject validationObject_;
};
static_assert(framework::rowsAreConsistent(Efs_oss_OblBase_Type_Validator::rows, "Efs_oss_"));

}  // namespace mirt::rules::oss
