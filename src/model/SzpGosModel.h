/*
 * Holds a tree of pay data: SZPGos carries the periods, type and organization and lists UzzpEfs
 * entries, and each entry refers to its unit, period, rank, contract and qualification. Optional
 * and Ref members may be absent, and absence is kept apart from an empty or zero value.
 */
#pragma once

// Public-service pay (СЗПГос) in the validation model. UzzpEfs, QualificationEfs,
// StructuralUnitEfs, SouzEfs and ContractEfs compare by value; the others by identity.

#include "values/Decimal.h"
#include "model/ModelTypes.h"
#include "model/Efs1Codes.h"

namespace mirt::model {

// Serves both as the reported and as the cancelled period of SZPGos. The month is a number, the
// year a text.
struct ReportPeriodEfs {
    std::optional<std::int32_t> month;
    std::optional<std::string> year;
};

struct OrganizationSZPGos {
    std::optional<std::string> codeKto;
    std::optional<std::string> tosp;
    std::optional<std::string> oid;
};

// The defaulted comparison goes through all fields: two absent names are equal, but an absent name
// and an empty one are not.
struct StructuralUnitEfs {
    std::optional<std::string> unitName;
    std::optional<std::string> oid;
    bool operator==(const StructuralUnitEfs&) const = default;
};

struct RankEfs {
    std::optional<bool> existenceRank;
    std::optional<model::AcademicDegreeTypeEfs> academicDegree;
    std::optional<std::string> acRankType;
    std::optional<std::string> pchRankType;
};

struct SouzEfs {
    std::optional<model::SouzTypeEfs> souzEfsType;
    std::optional<std::int32_t> value;
    bool operator==(const SouzEfs&) const = default;
};

struct ContractEfs {
    std::optional<model::ContractTypeEfs> contractType;
    std::optional<model::ContractTermTypeEfs> contractTerm;
    bool operator==(const ContractEfs&) const = default;
};

// Has no operator==, so QualificationEfs compares its list entries as objects, not by type and
// count.
struct SpecialWorkingHoursEfs {
    std::optional<model::SpecialWorkingHoursTypeEfs> specialWorkingHoursType;
    std::optional<values::Decimal> specialHoursCount;
};

struct PersonSalaryInfoEfs {
    std::optional<std::string> paymentCode;
    std::optional<values::Decimal> paymentAmount;
};

struct QualificationEfs {
    std::optional<std::string> kuCode;
    std::optional<std::int32_t> qualificationLevel;
    std::optional<std::string> harmfulness;
    std::optional<std::int32_t> certification;
    std::optional<values::Decimal> shatEd;
    std::optional<std::int32_t> paymentSystem;
    std::optional<values::Decimal> sizeFCH;
    std::optional<values::Decimal> workTimeStandard;
    std::optional<values::Decimal> workTimeActual;
    RefList<SpecialWorkingHoursEfs> specialWorkingHoursList;
    RefList<PersonSalaryInfoEfs> personSalaryInfoList;
    std::optional<values::Decimal> totalPaymentAmount;

    // Written by hand because the two lists are compared by identity. A new field has to be added
    // to the definition too, or it is silently left out of the comparison; the defaulted operators
    // above pick up new fields by themselves.
    bool operator==(const QualificationEfs& other) const;
};

struct UzzpEfs {
    Ref<StructuralUnitEfs> structuralUnit;
    Ref<TimePeriod> uzzpPeriod;
    std::optional<std::string> positionCode;
    std::optional<model::KppTypeEfs> kppType;
    Ref<RankEfs> rank;
    RefList<SouzEfs> souzList;
    Ref<ContractEfs> contract;
    Ref<QualificationEfs> qualification;
    std::optional<bool> rabNeVklRaschChisl;

    // Needs the same upkeep as the operator of QualificationEfs. A nested record has to be
    // compared through its content there, since a plain == on the Ref would not look inside.
    bool operator==(const UzzpEfs& other) const;
};

struct SZPGos {
    // Unlike the other members it has no absent state: 0 is just the initial value.
    std::int64_t id = 0;  // required (requireId)
    Ref<ReportPeriodEfs> reportPeriod;
    std::optional<model::SZPGosTypeEfs> szpGosType;
    Ref<ReportPeriodEfs> cancelPeriod;
    Ref<OrganizationSZPGos> organization;
    RefList<UzzpEfs> uzzpList;
};

}  // namespace mirt::model
