/*
 * Plain data of the pay report: an SZPGos owns a list of UzzpEfs rows, and a row refers to its
 * unit, period, rank, contract and qualification. Scalar fields are optional, so a value absent
 * from the document stays distinct from zero, false or an empty string. Rules that read them must
 * test for presence first.
 */
#pragma once

// Public-service pay (СЗПГос) in the validation model. UzzpEfs, QualificationEfs,
// StructuralUnitEfs, SouzEfs and ContractEfs compare by value; the others by identity.

#include "common/math/Decimal.h"
#include "validation/core/document/ModelTypes.h"
#include "validation/core/document/efs1/structure/enums/Efs1Codes.h"

namespace validation::core::document::efs1::structure {

// The month is a number but the year is text, so a rule that compares or orders periods has to
// convert the year.
struct ReportPeriodEfs {
    std::optional<std::int32_t> month;
    std::optional<std::string> year;
};

struct OrganizationSZPGos {
    std::optional<std::string> codeKto;
    std::optional<std::string> tosp;
    std::optional<std::string> oid;
};

struct StructuralUnitEfs {
    std::optional<std::string> unitName;
    std::optional<std::string> oid;
    // Compares member by member, and two absent values count as equal. A field added to this
    // struct joins the comparison by itself.
    bool operator==(const StructuralUnitEfs&) const = default;
};

struct RankEfs {
    // Three states: true, false and not given.
    std::optional<bool> existenceRank;
    std::optional<enums::AcademicDegreeTypeEfs> academicDegree;
    std::optional<std::string> acRankType;
    std::optional<std::string> pchRankType;
};

struct SouzEfs {
    std::optional<enums::SouzTypeEfs> souzEfsType;
    std::optional<std::int32_t> value;
    bool operator==(const SouzEfs&) const = default;
};

struct ContractEfs {
    std::optional<enums::ContractTypeEfs> contractType;
    std::optional<enums::ContractTermTypeEfs> contractTerm;
    bool operator==(const ContractEfs&) const = default;
};

struct SpecialWorkingHoursEfs {
    std::optional<enums::SpecialWorkingHoursTypeEfs> specialWorkingHoursType;
    std::optional<common::math::Decimal> specialHoursCount;
};

struct PersonSalaryInfoEfs {
    std::optional<std::string> paymentCode;
    std::optional<common::math::Decimal> paymentAmount;
};

struct QualificationEfs {
    std::optional<std::string> kuCode;
    std::optional<std::int32_t> qualificationLevel;
    std::optional<std::string> harmfulness;
    std::optional<std::int32_t> certification;
    std::optional<common::math::Decimal> shatEd;
    std::optional<std::int32_t> paymentSystem;
    std::optional<common::math::Decimal> sizeFCH;
    std::optional<common::math::Decimal> workTimeStandard;
    std::optional<common::math::Decimal> workTimeActual;
    RefList<SpecialWorkingHoursEfs> specialWorkingHoursList;
    RefList<PersonSalaryInfoEfs> personSalaryInfoList;
    std::optional<common::math::Decimal> totalPaymentAmount;

    // Written by hand, unlike the defaulted operators above, so a field added here has to be added
    // to its definition too.
    bool operator==(const QualificationEfs& other) const;
};

struct UzzpEfs {
    Ref<StructuralUnitEfs> structuralUnit;
    Ref<TimePeriod> uzzpPeriod;
    std::optional<std::string> positionCode;
    std::optional<enums::KppTypeEfs> kppType;
    Ref<RankEfs> rank;
    RefList<SouzEfs> souzList;
    Ref<ContractEfs> contract;
    Ref<QualificationEfs> qualification;
    std::optional<bool> rabNeVklRaschChisl;

    // Also written by hand; keep its definition in step with the fields.
    bool operator==(const UzzpEfs& other) const;
};

struct SZPGos {
    // Stays 0 until it is filled in, so 0 can't be told from an id that was never set.
    std::int64_t id = 0;  // required (requireId)
    Ref<ReportPeriodEfs> reportPeriod;
    std::optional<enums::SZPGosTypeEfs> szpGosType;
    Ref<ReportPeriodEfs> cancelPeriod;
    Ref<OrganizationSZPGos> organization;
    RefList<UzzpEfs> uzzpList;
};

}  // namespace validation::core::document::efs1::structure
