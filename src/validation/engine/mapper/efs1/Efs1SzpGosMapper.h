#pragma once

// Public-service pay records of a person into the validation model.

#include <vector>

#include "efs1/register/dto/person/szpGos/SzpGosDto.h"
#include "validation/core/document/efs1/structure/SzpGosModel.h"

namespace validation::engine::mapper::efs1 {

namespace model = core::document::efs1::structure;
namespace dto = ::efs1::register_::dto::person::szpGos;

class Efs1UzzpMapper {
public:
    // An absent list fails with std::invalid_argument; entries map one by one.
    core::document::RefList<model::UzzpEfs> toUzzpList(const std::optional<std::vector<dto::UzIZpDto>>& list) const;
    core::document::Ref<model::UzzpEfs> toUzzp(const dto::UzIZpDto& source) const;
    core::document::Ref<model::RankEfs> toRank(const dto::UzIZpDto& source) const;
    core::document::Ref<model::ContractEfs> toContract(const dto::UzIZpDto& source) const;
    core::document::Ref<model::QualificationEfs> toQualification(const dto::UzIZpDto& source) const;
};

class Efs1SzpGosMapper {
public:
    explicit Efs1SzpGosMapper(const Efs1UzzpMapper& uzzpMapper) : efs1UzzpMapper_(uzzpMapper) {}

    // Absent for an absent or empty list.
    core::document::RefList<model::SZPGos> toSzpList(const std::optional<std::vector<dto::SzpGosDto>>& list) const;
    core::document::Ref<model::SZPGos> toSzpGos(const dto::SzpGosDto& source) const;

private:
    const Efs1UzzpMapper& efs1UzzpMapper_;
};

}  // namespace validation::engine::mapper::efs1
