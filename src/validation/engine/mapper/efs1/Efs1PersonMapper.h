#pragma once

// Stored persons, employment events, service records, payment records and the
// early-pension block into the validation model.

#include <cstdint>
#include <vector>

#include "efs1/register/dto/person/PersonDto.h"
#include "validation/core/document/efs1/structure/SzvEfsModel.h"
#include "validation/engine/config/ManageErrorParameters.h"
#include "validation/engine/mapper/efs1/Efs1SzpGosMapper.h"
#include "validation/engine/model/Efs1Szv.h"

namespace validation::engine::mapper::efs1 {

namespace rdto = ::efs1::register_::dto;

class Efs1PersonMapper {
public:
    explicit Efs1PersonMapper(const Efs1SzpGosMapper& szpGosMapper) : efs1SzpGosMapper_(szpGosMapper) {}

    // One batch; the first person of the first batch carries the artificial-error marks
    // when the settings ask for them.
    std::vector<model::PersonInfoEfsPtr> toZls(const std::vector<const rdto::person::PersonDto*>& persons,
                                               const config::ManageErrorParameters& settings,
                                               std::int32_t offset) const;
    model::PersonInfoEfsPtr toPerson(const rdto::person::PersonDto& person) const;
    // Absent when the report has neither early-pension block nor payment records.
    core::document::Ref<model::SzvEfs> toSzv(const engine::model::Efs1Szv& szv) const;

    core::document::Ref<model::SzvTdEfs> toSzvTd(const std::optional<rdto::person::szvTd::SzvTdDto>& d) const;
    core::document::Ref<model::TdEfs> toTd(const rdto::person::szvTd::SzvTdDto& d) const;
    core::document::Ref<core::document::szvtd::WorkActivityBlock> toWorkActivityBlock(
        const rdto::person::szvTd::WorkActivityDto& w) const;

    // Code lookups; std::invalid_argument for a code without a constant.
    static std::optional<core::document::szvtd::InformationTdType> getInformationTdType(std::optional<std::int32_t> code);
    static std::optional<model::enums::StatementStatusTypeEfsTd> getStatementStatusType(std::optional<bool> status);
    static std::optional<core::document::szvtd::WorkOnFarNorthType> getWorkOnFarNorthType(
        const std::optional<std::string>& code);

    std::vector<core::document::Ref<model::SzvStajEfs>> toSzvstaj(
        const std::vector<rdto::person::szvStaj::SzvStajDto>& list) const;
    std::vector<core::document::Ref<model::Efs1ExperienceInfo>> toExperienceInfoList(
        const std::vector<rdto::person::szvStaj::SzvstajExperienceInfoDto>& list) const;
    core::document::Ref<model::DnpEfs> toDnp(const rdto::dnp::DnpDto* dnp) const;

private:
    const Efs1SzpGosMapper& efs1SzpGosMapper_;
};

}  // namespace validation::engine::mapper::efs1
