/*
 * Holds the values of one contributions section as a tree of plain records rooted in OssEfs.
 * Blocks hang on Ref pointers and single values are optionals, so a reader has to test each step
 * on the way down before using it. The same few amount shapes are reused at several places in the
 * tree. Records filled through make take their arguments in declaration order, and many
 * neighbouring fields share a type, so swapping two of them still compiles but exchanges their
 * values.
 */
#pragma once

// The contributions section (ОСС) in the validation model.

#include "values/Decimal.h"
#include "model/ModelTypes.h"

namespace mirt::model {

using values::Decimal;

// One shape serves five blocks of Rssv, from paymentAmountOther to ischilStraxVzn, so a field
// added here appears in each of them.
struct AmountForPeriods {
    std::optional<Decimal> totalFromBegin;
    std::optional<Decimal> toBeginning;
    std::optional<Decimal> toEnding;
    std::optional<Decimal> firstMonth;
    std::optional<Decimal> secondMonth;
    std::optional<Decimal> thirdMonth;
};

struct OssAmount {
    std::optional<Decimal> vsego;
    std::optional<Decimal> summaInv;
};

// Each period holds a pair of sums here, while Calculated holds one number per period and adds a
// three-month total.
struct BazaOss {
    Ref<OssAmount> snachala;
    Ref<OssAmount> naKonec;
    Ref<OssAmount> firstMonth;
    Ref<OssAmount> secondMonth;
    Ref<OssAmount> thirdMonth;
};

struct Calculated {
    std::optional<Decimal> snachalaTotal;
    std::optional<Decimal> naKonec;
    std::optional<Decimal> threeMonthTotal;
    std::optional<Decimal> firstMonth;
    std::optional<Decimal> secondMonth;
    std::optional<Decimal> thirdMonth;
};

// Shared by BasicVed, Ske and the vsego block of OblBase; either half can be null without the
// other.
struct GrSumVed {
    Ref<BazaOss> baza;
    Ref<Calculated> calculated;
};

struct BasicVed {
    std::optional<Decimal> insuranceTariff;
    std::optional<Decimal> discountTariff;
    std::optional<Decimal> premiumTariff;
    std::optional<Decimal> totalTarif;
    Ref<GrSumVed> grSumVed;
    std::optional<std::string> okved;
};

struct Ske {
    std::optional<Decimal> insuranceTariff;
    Ref<GrSumVed> grSumVed;
};

// Test the list, then each entry: an absent list, an empty list and a null entry are three
// different states.
struct OblBase {
    std::optional<std::int32_t> oblBaseType;
    RefList<BasicVed> basicVedList;
    RefList<Ske> skeList;
    Ref<GrSumVed> vsego;
};

struct Rssv {
    Ref<OblBase> oblBase;
    std::optional<Decimal> insuranceTariff;
    std::optional<Decimal> discountTariff;
    std::optional<Decimal> premiumTariff;
    std::optional<Decimal> finalInsuranceRate;
    Ref<AmountForPeriods> paymentAmountOther;
    Ref<AmountForPeriods> nonRefundableAmounts;
    Ref<AmountForPeriods> baseCalculus;
    Ref<AmountForPeriods> amountDisable;
    Ref<AmountForPeriods> ischilStraxVzn;
    std::optional<bool> lgota;
};

struct HeadCount {
    std::optional<std::int32_t> averageHeadcount;
    std::optional<std::int32_t> rabPoObSocStrax;
    std::optional<std::int32_t> rabInv;
    std::optional<std::int32_t> rabOpas;
};

struct PeriodOss {
    std::optional<std::string> code;
    std::optional<std::string> year;
};

struct Viplata {
    std::optional<Decimal> viplRab;
    std::optional<Decimal> viplInv;
};

struct OrganizationOss {
    std::optional<std::string> regNumber;
    std::optional<std::string> inn;
};

struct ZapisOss {
    Ref<Viplata> snachala;
    Ref<Viplata> firstMonth;
    Ref<Viplata> secondMonth;
    Ref<Viplata> thirdMonth;
    Ref<OrganizationOss> organization;
};

struct IschStraxVznos {
    RefList<ZapisOss> zapisOssList;
};

// Deepest block of the tree: reaching it from OssEfs passes five pointers, rpo, result,
// valuations, classes and valuationsClass3, each of which may be null.
struct ClassValuations3 {
    std::optional<std::int32_t> valuationsSubClass3_1;
    std::optional<std::int32_t> valuationsSubClass3_2;
    std::optional<std::int32_t> valuationsSubClass3_3;
    std::optional<std::int32_t> valuationsSubClass3_4;
};

struct ClassesValuations {
    std::optional<std::int32_t> valuationsClass1;
    std::optional<std::int32_t> valuationsClass2;
    Ref<ClassValuations3> valuationsClass3;
    std::optional<std::int32_t> valuationsClass4;
};

struct Valuations {
    std::optional<std::int32_t> valuationsTotal;
    Ref<ClassesValuations> classes;
};

struct Result {
    std::optional<std::int32_t> totalNumberJobs;
    Ref<Valuations> valuations;
};

struct Rpo {
    std::optional<std::int32_t> totalNumber;
    std::optional<std::int32_t> medNumber;
    Ref<Result> result;
};

// As correctionNumber comes last, make needs all six arguments to set it, with nullptr for absent
// blocks.
struct OssEfs {
    Ref<Rssv> rssv;
    Ref<HeadCount> headCount;
    Ref<PeriodOss> periodOss;
    Ref<IschStraxVznos> ischStraxVznos;
    Ref<Rpo> rpo;
    std::optional<std::string> correctionNumber;
};

}  // namespace mirt::model
