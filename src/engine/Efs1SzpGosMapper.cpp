/*
 * Builds the pay records of a person in two levels. Efs1SzpGosMapper makes one node per stored
 * record and hands the nested entries to Efs1UzzpMapper, which adds rank, contract and
 * qualification to each. Absence is tolerated only at the top: a missing outer list gives no
 * value, while a missing nested list throws and, as nothing here catches, stops the whole
 * conversion.
 */
#include "engine/Efs1SzpGosMapper.h"

#include <stdexcept>

namespace mirt::engine {

using model::make;
using model::Ref;
using model::RefList;
using namespace model;

namespace {

// Only absence fails; an empty list passes. The result refers into the argument, so the record
// must outlive its use.
template <class T>
const std::vector<T>& required(const std::optional<std::vector<T>>& list) {
    if (!list) throw std::invalid_argument("");
    return *list;
}

template <class Src, class Fn>
auto mapAll(const std::vector<Src>& source, Fn fn) {
    // front() sits inside decltype and is never run, so an empty source is fine and yields an
    // empty vector. Otherwise there is one result per entry, in order.
    std::vector<decltype(fn(source.front()))> out;
    out.reserve(source.size());
    for (const auto& s : source) out.push_back(fn(s));
    return out;
}

}  // namespace

RefList<model::UzzpEfs> Efs1UzzpMapper::toUzzpList(
    const std::optional<std::vector<report::records::UzIZpDto>>& list) const {
    return mapAll(required(list), [this](const report::records::UzIZpDto& u) { return toUzzp(u); });
}

Ref<model::UzzpEfs> Efs1UzzpMapper::toUzzp(const report::records::UzIZpDto& s) const {
    auto unit = make<model::StructuralUnitEfs>(s.structuralDepartmentName, s.structuralDepartmentOidNumber);
    // The code lookups and required lists are worked through before the model object is created,
    // so a throw leaves no half-filled entry.
    auto kpp = KppTypeEfs::getKppType(s.structuralDepartmentKkpCode);
    auto rank = toRank(s);
    auto souz = mapAll(required(s.soUzList), [](const report::records::SoUzDto& x) {
        return make<model::SouzEfs>(SouzTypeEfs::getSouzEfs(x.soUzCode), x.soUzValue);
    });
    auto contract = toContract(s);
    auto qualification = toQualification(s);
    model::UzzpEfs u;
    u.structuralUnit = unit;
    u.uzzpPeriod = make<model::TimePeriod>(s.periodStart, s.periodEnd);
    u.positionCode = s.structuralDepartmentPositionCode;
    u.kppType = kpp;
    u.rank = rank;
    u.souzList = std::move(souz);
    u.contract = contract;
    u.qualification = qualification;
    u.rabNeVklRaschChisl = s.rabNeVklRaschChisl;
    return std::make_shared<const model::UzzpEfs>(std::move(u));
}

// Three outcomes. A flag of false gives a node with that flag alone, and stored titles are not
// read. An absent flag with no titles gives null. Otherwise all values are passed on: an absent
// flag with only honoraryTitle set gives a node with that title and no flag.
Ref<model::RankEfs> Efs1UzzpMapper::toRank(const report::records::UzIZpDto& s) const {
    if (s.isAbsenceTitles && !*s.isAbsenceTitles) return make<model::RankEfs>(false);
    if (!s.isAbsenceTitles && !s.academicDegree && !s.academicTitle && !s.honoraryTitle) return nullptr;
    return make<model::RankEfs>(s.isAbsenceTitles, AcademicDegreeTypeEfs::getAcademicDegreeType(s.academicDegree),
                                s.academicTitle, s.honoraryTitle);
}

Ref<model::ContractEfs> Efs1UzzpMapper::toContract(const report::records::UzIZpDto& s) const {
    // Both values are needed, and the test also protects the two dereferences below. The result is
    // therefore never an absent contract: the call either builds one or throws.
    if (!s.contractType || !s.contractTerm) throw std::invalid_argument("");
    return make<model::ContractEfs>(ContractTypeEfs::getByValue(*s.contractType),
                                    ContractTermTypeEfs::getByValue(*s.contractTerm));
}

Ref<model::QualificationEfs> Efs1UzzpMapper::toQualification(const report::records::UzIZpDto& s) const {
    // The hours and salary lists must both be present but may be empty, in which case the
    // qualification holds empty lists.
    auto hours = mapAll(required(s.specHoursList), [](const report::records::SpecHoursDto& x) {
        return make<model::SpecialWorkingHoursEfs>(SpecialWorkingHoursTypeEfs::getByCode(x.specHoursCode),
                                                   x.specHoursAmount);
    });
    auto salary = mapAll(required(s.salaryInformationList), [](const report::records::SalaryInformationDto& x) {
        return make<model::PersonSalaryInfoEfs>(x.payoutCode, x.payoutAmount);
    });
    model::QualificationEfs q;
    q.kuCode = s.qualificationCode;
    q.qualificationLevel = s.qualificationLevel;
    q.harmfulness = s.qualificationHarmfulness;
    q.certification = s.qualificationCertification;
    q.shatEd = s.qualificationStaffUnits;
    q.paymentSystem = s.qualificationPaymentSystem;
    q.sizeFCH = s.fixedPartSize;
    q.workTimeStandard = s.workingHoursNorm;
    q.workTimeActual = s.actualHoursWorked;
    q.specialWorkingHoursList = std::move(hours);
    q.personSalaryInfoList = std::move(salary);
    q.totalPaymentAmount = s.payoutAmountSum;
    return std::make_shared<const model::QualificationEfs>(std::move(q));
}

RefList<model::SZPGos> Efs1SzpGosMapper::toSzpList(
    const std::optional<std::vector<report::records::SzpGosDto>>& list) const {
    // Returns before mapAll, so an empty list becomes an absent value and not a present, empty
    // one.
    if (!list || list->empty()) return std::nullopt;
    return mapAll(*list, [this](const report::records::SzpGosDto& g) { return toSzpGos(g); });
}

Ref<model::SZPGos> Efs1SzpGosMapper::toSzpGos(const report::records::SzpGosDto& s) const {
    model::SZPGos g;
    g.id = model::requireId(s.id);
    g.reportPeriod = make<model::ReportPeriodEfs>(s.reportPeriodMonth, s.reportPeriodYear);
    g.szpGosType = SZPGosTypeEfs::getByIntegerValue(s.informationType);
    // The cancel period exists only if a month or a year is stored, and one of them is enough. The
    // report period above is made without such a test.
    if (s.reportCorrPeriodMonth || s.reportCorrPeriodYear)
        g.cancelPeriod = make<model::ReportPeriodEfs>(s.reportCorrPeriodMonth, s.reportCorrPeriodYear);
    g.organization = make<model::OrganizationSZPGos>(s.organizationKto, s.organizationTospId, s.organizationOid);
    // Throws if the record has no nested list, which also ends toSzpList for the records after it.
    g.uzzpList = efs1UzzpMapper_.toUzzpList(s.uzIZpList);
    return std::make_shared<const model::SZPGos>(std::move(g));
}

}  // namespace mirt::engine
