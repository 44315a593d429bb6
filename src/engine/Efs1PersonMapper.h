#pragma once

// Stored persons, employment events, service records, payment records and the
// early-pension block into the validation model.

#include <cstdint>
#include <vector>

#include "report/records/PersonDto.h"
#include "model/SzvEfsModel.h"
#include "engine/ManageErrorParameters.h"
#include "engine/Efs1SzpGosMapper.h"
#include "report/Efs1Szv.h"

namespace mirt::engine {

class Efs1PersonMapper {
public:
    explicit Efs1PersonMapper(const Efs1SzpGosMapper& szpGosMapper) : efs1SzpGosMapper_(szpGosMapper) {}

    // One batch; the first person of the first batch carries the artificial-error marks
    // when the settings ask for them.
    std::vector<model::PersonInfoEfsPtr> toZls(const std::vector<const report::records::PersonDto*>& persons,
                                               const engine::ManageErrorParameters& settings,
                                               std::int32_t offset) const;
    model::PersonInfoEfsPtr toPerson(const report::records::PersonDto& person) const;
    // Absent when the report has neither early-pension block nor payment records.
    model::Ref<model::SzvEfs> toSzv(const report::Efs1Szv& szv) const;

    model::Ref<model::SzvTdEfs> toSzvTd(const std::optional<report::records::SzvTdDto>& d) const;
    model::Ref<model::TdEfs> toTd(const report::records::SzvTdDto& d) const;
    model::Ref<model::WorkActivityBlock> toWorkActivityBlock(const report::records::WorkActivityDto& w) const;

    // Code lookups; std::invalid_argument for a code without a constant.
    static std::optional<model::InformationTdType> getInformationTdType(std::optional<std::int32_t> code);
    static std::optional<model::StatementStatusTypeEfsTd> getStatementStatusType(std::optional<bool> status);
    static std::optional<model::WorkOnFarNorthType> getWorkOnFarNorthType(const std::optional<std::string>& code);

    std::vector<model::Ref<model::SzvStajEfs>> toSzvstaj(const std::vector<report::records::SzvStajDto>& list) const;
    std::vector<model::Ref<model::Efs1ExperienceInfo>> toExperienceInfoList(
        const std::vector<report::records::SzvstajExperienceInfoDto>& list) const;
    model::Ref<model::DnpEfs> toDnp(const report::records::DnpDto* dnp) const;

private:
    const Efs1SzpGosMapper& efs1SzpGosMapper_;
};

}  // namespace mirt::engine
