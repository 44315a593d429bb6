#pragma once

// Public-service pay records of a person into the validation model.

#include <vector>

#include "report/records/SzpGosDto.h"
#include "model/SzpGosModel.h"

namespace mirt::engine {

class Efs1UzzpMapper {
public:
    // An absent list fails with std::invalid_argument; entries map one by one.
    model::RefList<model::UzzpEfs> toUzzpList(const std::optional<std::vector<report::records::UzIZpDto>>& list) const;
    model::Ref<model::UzzpEfs> toUzzp(const report::records::UzIZpDto& source) const;
    model::Ref<model::RankEfs> toRank(const report::records::UzIZpDto& source) const;
    model::Ref<model::ContractEfs> toContract(const report::records::UzIZpDto& source) const;
    model::Ref<model::QualificationEfs> toQualification(const report::records::UzIZpDto& source) const;
};

class Efs1SzpGosMapper {
public:
    explicit Efs1SzpGosMapper(const Efs1UzzpMapper& uzzpMapper) : efs1UzzpMapper_(uzzpMapper) {}

    // Absent for an absent or empty list.
    model::RefList<model::SZPGos> toSzpList(const std::optional<std::vector<report::records::SzpGosDto>>& list) const;
    model::Ref<model::SZPGos> toSzpGos(const report::records::SzpGosDto& source) const;

private:
    const Efs1UzzpMapper& efs1UzzpMapper_;
};

}  // namespace mirt::engine
