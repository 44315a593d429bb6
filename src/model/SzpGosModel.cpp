/*
 * Implements equality for the two records whose members need different kinds of comparison. Plain
 * fields use their own ==, nested value records are compared by content, and identity-compared
 * parts only by reference.
 */
#include "model/SzpGosModel.h"

namespace mirt::model {

namespace {

// Nested value records compare by value, absent equal to absent.
template <class T>
bool sameValue(const Ref<T>& a, const Ref<T>& b) {
    // One side absent makes the pair unequal; past this line both can be dereferenced.
    if (!a || !b) return !a && !b;
    return *a == *b;
}

template <class T>
bool sameValues(const RefList<T>& a, const RefList<T>& b) {
    // An absent list differs from a present empty one.
    if (!a || !b) return !a && !b;
    if (a->size() != b->size()) return false;
    // Order counts: the same two entries swapped make the lists unequal.
    for (std::size_t i = 0; i < a->size(); ++i)
        if (!sameValue((*a)[i], (*b)[i])) return false;
    return true;
}

// Identity-compared elements: lists equal only element by element as the same objects.
template <class T>
bool sameObjects(const RefList<T>& a, const RefList<T>& b) {
    if (!a || !b) return !a && !b;
    return *a == *b;
}

}  // namespace

// Two records with equal figures but separately created hours or salary entries are unequal.
bool QualificationEfs::operator==(const QualificationEfs& o) const {
    return kuCode == o.kuCode && qualificationLevel == o.qualificationLevel && harmfulness == o.harmfulness &&
           certification == o.certification && shatEd == o.shatEd && paymentSystem == o.paymentSystem &&
           sizeFCH == o.sizeFCH && workTimeStandard == o.workTimeStandard && workTimeActual == o.workTimeActual &&
           sameObjects(specialWorkingHoursList, o.specialWorkingHoursList) &&
           sameObjects(personSalaryInfoList, o.personSalaryInfoList) && totalPaymentAmount == o.totalPaymentAmount;
}

// rank is compared by reference, unlike the other nested records, because RankEfs has no equality
// of its own.
bool UzzpEfs::operator==(const UzzpEfs& o) const {
    return rabNeVklRaschChisl == o.rabNeVklRaschChisl && sameValue(structuralUnit, o.structuralUnit) &&
           sameValue(uzzpPeriod, o.uzzpPeriod) && positionCode == o.positionCode && kppType == o.kppType &&
           rank == o.rank && sameValues(souzList, o.souzList) && sameValue(contract, o.contract) &&
           sameValue(qualification, o.qualification);
}

}  // namespace mirt::model
