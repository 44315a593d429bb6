/*
 * Translates fields of the contributions section into the element and value names under which the
 * report's metadata is searched. Control starts at OssEfsMetaImpl and moves down one accessor at a
 * time: each accessor builds the next view from the same positions and mapper, usually with its
 * own id as the parent of the search. Names are often put together from a prefix and a block
 * suffix, so one class can serve several blocks. Views are returned by value and nothing here
 * caches them. The mapper travels as a raw pointer and has to outlive the views that use it.
 */
#pragma once

// Views of the contributions section (ОСС), each found under its parent.

#include <string>

#include "model/MetaView.h"

namespace mirt::model {

using ParentId = std::optional<std::int64_t>;
// Place given to blocks whose accessor takes no place and does not pass on its own; rows of a list
// get theirs from the caller.
constexpr std::int32_t kOne = model::MetadataUtils::DEFAULT_POSITION;

// Payment-amount views over an amount block of "РССВ" named attributeName.
class PaymentAmountOtherMetaImpl : public BlockView {
public:
    // The base is initialized before the member, so BlockView reads attributeName while it is
    // still intact and the move comes afterwards. The same string names the block and starts the
    // names of its values.
    PaymentAmountOtherMetaImpl(const ReportPositions& ps, const Mapper* m, ParentId parent, std::string attributeName)
        : BlockView(ps, m, attributeName, kOne, parent), attributeName_(std::move(attributeName)) {}
    // Virtual because one block spells this name differently. For "paymentAmount" the name is
    // "paymentAmountFromBegin".
    virtual Value totalFromBegin() const { return value(attributeName_ + "FromBegin"); }
    Value toEnding() const { return value(attributeName_ + "AtBegin"); }
    Value firstMonth() const { return value(attributeName_ + "FirstMonth"); }
    Value secondMonth() const { return value(attributeName_ + "SecondMonth"); }
    Value thirdMonth() const { return value(attributeName_ + "ThirdMonth"); }

protected:
    // Takes an element that has already been found, so attributeName no longer selects the block
    // and serves just as the prefix of the value names. Protected, as it exists for subclasses.
    PaymentAmountOtherMetaImpl(const ReportPositions& ps, const Mapper* m, MetaRecord own, std::string attributeName)
        : BlockView(ps, m, std::move(own), kOne), attributeName_(std::move(attributeName)) {}
    std::string attributeName_;
};

// "СуммаНеПодлОбл": its total since the start is named with "Begin" alone.
class PaymentAmountNonRefundableMetaImpl : public PaymentAmountOtherMetaImpl {
public:
    PaymentAmountNonRefundableMetaImpl(const ReportPositions& ps, const Mapper* m, MetaRecord own,
                                       std::string attributeName)
        : PaymentAmountOtherMetaImpl(ps, m, std::move(own), std::move(attributeName)) {}
    // Gives "amountsNontaxableBegin", while the inherited accessors keep the common pattern, as in
    // "amountsNontaxableFirstMonth". Copying this view into a PaymentAmountOtherMetaImpl object
    // would slice it and bring the base name back.
    Value totalFromBegin() const override { return value(attributeName_ + "Begin"); }
};

class BaseCalculusMetaImpl : public BlockView {
public:
    BaseCalculusMetaImpl(const ReportPositions& ps, const Mapper* m, ParentId p)
        : BlockView(ps, m, "baseCalculus", kOne, p) {}
    // Passes the parent's id, not its own: the new view searches for "baseCalculus" at place 1
    // again, under the same parent, and so describes the same element as this one. With ownId()
    // the search would look for a "baseCalculus" nested inside this block.
    PaymentAmountOtherMetaImpl paymentAmountOther() const {
        return {positions_, mapper_, own().parentId(), "baseCalculus"};
    }
};

class IschilStraxVznosMetaImpl : public BlockView {
public:
    IschilStraxVznosMetaImpl(const ReportPositions& ps, const Mapper* m, ParentId p)
        : BlockView(ps, m, "finalInsurancePremiums", kOne, p) {}
    // Searches under the parent's id for the same reason as in BaseCalculusMetaImpl; the values
    // are then named like "finalInsurancePremiumsFirstMonth".
    PaymentAmountOtherMetaImpl paymentAmountOther() const {
        return {positions_, mapper_, own().parentId(), "finalInsurancePremiums"};
    }
};

class PaymentAmountInvalidMetaImpl : public BlockView {
public:
    PaymentAmountInvalidMetaImpl(const ReportPositions& ps, const Mapper* m, ParentId p)
        : BlockView(ps, m, "paymentAmountInvalid", kOne, p) {}
    // Another second view of the same element, found through the parent's id, with value names
    // such as "paymentAmountInvalidSecondMonth".
    PaymentAmountOtherMetaImpl paymentAmountOther() const {
        return {positions_, mapper_, own().parentId(), "paymentAmountInvalid"};
    }
};

class NonRefundableAmountsMetaImpl : public BlockView {
public:
    NonRefundableAmountsMetaImpl(const ReportPositions& ps, const Mapper* m, ParentId p)
        : BlockView(ps, m, "amountsNontaxable", kOne, p) {}
    // Hands over its own record instead of an id, so the amount view needs no second search by
    // name. The narrower return type keeps the overridden totalFromBegin.
    PaymentAmountNonRefundableMetaImpl paymentAmountOther() const {
        return {positions_, mapper_, own(), "amountsNontaxable"};
    }
};

// A period element of a "База" block: name followed by the block suffix.
class OssAmountMetaImpl : public BlockView {
public:
    // BaseMetaImpl::amount finds the record; name and type arrive separately because the value
    // names insert a word between them.
    OssAmountMetaImpl(const ReportPositions& ps, const Mapper* m, MetaRecord own, std::string type, std::string name,
                      std::int32_t pos)
        : BlockView(ps, m, std::move(own), pos), type_(std::move(type)), name_(std::move(name)) {}
    // The block suffix goes last: "baseFromBegin" with type "BaseVed" gives
    // "baseFromBeginTotalBaseVed".
    Value vsego() const { return value(name_ + "Total" + type_); }
    Value summaInv() const { return value(name_ + "SumInvalid" + type_); }

private:
    std::string type_, name_;
};

// Serves several owners through parentName, which ends both the block's name and the names below
// it: "OblBase" gives "baseOblBase".
class BaseMetaImpl : public BlockView {
public:
    BaseMetaImpl(const ReportPositions& ps, const Mapper* m, ParentId p, std::int32_t pos, std::string parentName)
        : BlockView(ps, m, "base" + parentName, pos, p), parentName_(std::move(parentName)) {}
    OssAmountMetaImpl snachala() const { return amount("baseFromBegin"); }
    OssAmountMetaImpl naKonec() const { return amount("baseAtBegin"); }
    OssAmountMetaImpl firstMonth() const { return amount("baseFirstMonth"); }
    OssAmountMetaImpl secondMonth() const { return amount("baseSecondMonth"); }
    OssAmountMetaImpl thirdMonth() const { return amount("baseThirdMonth"); }

private:
    // The element name joins name and suffix directly, as in "baseFirstMonthOblBase". The period
    // is searched at this block's own position, so a base at place 3 asks for its periods at place
    // 3 too.
    OssAmountMetaImpl amount(const std::string& name) const {
        return {positions_, mapper_, child(name + parentName_, position_), parentName_, name, position_};
    }
    std::string parentName_;
};

// Unlike BaseMetaImpl, it has no elements per period: the numbers are values read straight from
// this block.
class CalculatedMetaImpl : public BlockView {
public:
    CalculatedMetaImpl(const ReportPositions& ps, const Mapper* m, ParentId p, std::int32_t pos, std::string suffix)
        : BlockView(ps, m, "calculated" + suffix, pos, p), suffix_(std::move(suffix)) {}
    Value snachalaTotal() const { return value("calculatedTotalFromBegin" + suffix_); }
    Value naKonec() const { return value("calculatedAtBegin" + suffix_); }
    // With suffix "OblBase" the name is "calculatedTotalThreeMonthsOblBase".
    Value threeMonthTotal() const { return value("calculatedTotalThreeMonths" + suffix_); }
    Value firstMonth() const { return value("calculatedFirstMonth" + suffix_); }
    Value secondMonth() const { return value("calculatedSecondMonth" + suffix_); }
    Value thirdMonth() const { return value("calculatedThirdMonth" + suffix_); }

private:
    std::string suffix_;
};

// Receives the "amount" element that OblBaseMetaImpl has already found, and uses its id as the
// parent for the two blocks below.
class VsegoMetaImpl : public BlockView {
public:
    VsegoMetaImpl(const ReportPositions& ps, const Mapper* m, MetaRecord own, std::int32_t pos)
        : BlockView(ps, m, std::move(own), pos) {}
    BaseMetaImpl base() const { return {positions_, mapper_, ownId(), position_, "OblBase"}; }
    CalculatedMetaImpl calculated() const { return {positions_, mapper_, ownId(), position_, "OblBase"}; }
};

// One row of the list, chosen by place. The place is handed down, so basicVed(3).base() asks for
// "baseBaseVed" at place 3 under the row, not at place 1.
class BasisVedMetaImpl : public BlockView {
public:
    BasisVedMetaImpl(const ReportPositions& ps, const Mapper* m, ParentId p, std::int32_t pos)
        : BlockView(ps, m, "baseVed", pos, p) {}
    // The searched name has a single f, like the model field totalTarif and unlike this method; it
    // is a key, so its spelling matters.
    Value totalTariff() const { return value("totalTarif"); }
    BaseMetaImpl base() const { return {positions_, mapper_, ownId(), position_, "BaseVed"}; }
    CalculatedMetaImpl calculated() const { return {positions_, mapper_, ownId(), position_, "BaseVed"}; }
};

// Row view that hands its place down to base and calculated just as BasisVedMetaImpl does.
class SkeMetaImpl : public BlockView {
public:
    SkeMetaImpl(const ReportPositions& ps, const Mapper* m, ParentId p, std::int32_t pos)
        : BlockView(ps, m, "ske", pos, p) {}
    BaseMetaImpl base() const { return {positions_, mapper_, ownId(), position_, ""}; }
    CalculatedMetaImpl calculated() const { return {positions_, mapper_, ownId(), position_, ""}; }
};

class OblBaseMetaImpl : public BlockView {
public:
    OblBaseMetaImpl(const ReportPositions& ps, const Mapper* m, ParentId p) : BlockView(ps, m, "oblBase", kOne, p) {}
    // Finds "amount" here and passes the record on, because VsegoMetaImpl has no constructor that
    // searches by name.
    VsegoMetaImpl vsego() const { return {positions_, mapper_, child("amount", kOne), kOne}; }
    // The caller's place picks the row; rows of this list and of ske are told apart by element
    // name, so each list has its own numbering.
    BasisVedMetaImpl basicVed(std::int32_t place) const { return {positions_, mapper_, ownId(), place}; }
    SkeMetaImpl ske(std::int32_t place) const { return {positions_, mapper_, ownId(), place}; }
};

// "ВыплИнв" of "СНачала" and "ПервыйМесяц" ("payments...Inv") ...
class ViplataMetaImpl : public BlockView {
public:
    // Builds the block name before the suffix is moved into the member: "FirstMonth" gives
    // "paymentsFirstMonth".
    ViplataMetaImpl(const ReportPositions& ps, const Mapper* m, ParentId p, std::string parentAttributeName,
                    std::int32_t pos)
        : BlockView(ps, m, "payments" + parentAttributeName, pos, p),
          parentAttributeName_(std::move(parentAttributeName)) {}
    // Virtual since the value name does not follow the block name in the later months.
    virtual Value viplInv() const { return value("payments" + parentAttributeName_ + "Inv"); }

protected:
    std::string parentAttributeName_;
};

// ... and of "ВторойМесяц" and "ТретийМесяц" ("payment...Inv").
class Viplata2MetaImpl : public ViplataMetaImpl {
public:
    using ViplataMetaImpl::ViplataMetaImpl;
    // For "SecondMonth" the block is still found as "paymentsSecondMonth", but the value is
    // "paymentSecondMonthInv", without the s.
    Value viplInv() const override { return value("payment" + parentAttributeName_ + "Inv"); }
};

class OrganizationOssMetaImpl : public BlockView {
public:
    // attributeName selects the element alone; the value names below are fixed and do not change
    // with it.
    OrganizationOssMetaImpl(const ReportPositions& ps, const Mapper* m, ParentId p, const std::string& attributeName,
                            std::int32_t pos)
        : BlockView(ps, m, attributeName, pos, p) {}
    Value regNumber() const { return value("organizationRegNum"); }
    Value inn() const { return value("organizationInn"); }
};

// The record's place goes to each block below: zapisOss(2).snachala() asks for "paymentsFromBegin"
// at place 2 under record 2.
class ZapisOssMetaImpl : public BlockView {
public:
    ZapisOssMetaImpl(const ReportPositions& ps, const Mapper* m, ParentId p, std::int32_t pos)
        : BlockView(ps, m, "record", pos, p) {}
    OrganizationOssMetaImpl organization() const { return {positions_, mapper_, ownId(), "organization", position_}; }
    ViplataMetaImpl snachala() const { return {positions_, mapper_, ownId(), "FromBegin", position_}; }
    ViplataMetaImpl firstMonth() const { return {positions_, mapper_, ownId(), "FirstMonth", position_}; }
    // Keep the result as Viplata2MetaImpl or bind it by reference; copied into a ViplataMetaImpl
    // object it loses its override and searches the wrong spelling.
    Viplata2MetaImpl secondMonth() const { return {positions_, mapper_, ownId(), "SecondMonth", position_}; }
    Viplata2MetaImpl thirdMonth() const { return {positions_, mapper_, ownId(), "ThirdMonth", position_}; }
};

// A single block holding the records; the place argument of zapisOss tells them apart.
class IschStraxVznosMetaImpl : public BlockView {
public:
    IschStraxVznosMetaImpl(const ReportPositions& ps, const Mapper* m, ParentId p)
        : BlockView(ps, m, "insurancePremiums", kOne, p) {}
    ZapisOssMetaImpl zapisOss(std::int32_t place) const { return {positions_, mapper_, ownId(), place}; }
};

class PeriodOssMetaImpl : public BlockView {
public:
    PeriodOssMetaImpl(const ReportPositions& ps, const Mapper* m, ParentId p) : BlockView(ps, m, "period", kOne, p) {}
    Value year() const { return value("periodYear"); }
};

class HeadCountMetaImpl : public BlockView {
public:
    HeadCountMetaImpl(const ReportPositions& ps, const Mapper* m, ParentId p)
        : BlockView(ps, m, "population", kOne, p) {}
    // The searched names share no pattern with the method names here, so change the strings just
    // when the metadata names change.
    Value rabPoObSocStrax() const { return value("accidentsSize"); }
    Value rabInv() const { return value("invalidSize"); }
    Value rabOpas() const { return value("dangerSize"); }
};

class RssvMetaImpl : public BlockView {
public:
    RssvMetaImpl(const ReportPositions& ps, const Mapper* m, ParentId p) : BlockView(ps, m, "RSSV", kOne, p) {}
    Value insuranceTariff() const { return value("insuranceTariffRSSV"); }
    Value discountTariff() const { return value("discountTariffRSSV"); }
    Value premiumTariff() const { return value("premiumTariffRSSV"); }
    // Has no "RSSV" ending, unlike the three tariffs above.
    Value finalInsuranceRate() const { return value("finalInsuranceRate"); }
    // Goes straight to the amount view, with "paymentAmount" as block name and prefix; the four
    // amount blocks below return a view of their own first, which leads on through
    // paymentAmountOther.
    PaymentAmountOtherMetaImpl paymentAmountOther() const { return {positions_, mapper_, ownId(), "paymentAmount"}; }
    NonRefundableAmountsMetaImpl nonRefundableAmounts() const { return {positions_, mapper_, ownId()}; }
    BaseCalculusMetaImpl baseCalculus() const { return {positions_, mapper_, ownId()}; }
    PaymentAmountInvalidMetaImpl paymentAmountInvalid() const { return {positions_, mapper_, ownId()}; }
    IschilStraxVznosMetaImpl ischilStraxVzn() const { return {positions_, mapper_, ownId()}; }
    OblBaseMetaImpl oblBase() const { return {positions_, mapper_, ownId()}; }
};

class ValuationsMetaImpl : public BlockView {
public:
    ValuationsMetaImpl(const ReportPositions& ps, const Mapper* m, ParentId p)
        : BlockView(ps, m, "valuations", kOne, p) {}
    Value valuationsTotal() const { return value("valuationsTotal"); }
};

class ResultMetaImpl : public BlockView {
public:
    ResultMetaImpl(const ReportPositions& ps, const Mapper* m, ParentId p) : BlockView(ps, m, "result", kOne, p) {}
    // The name ends in "RPO", while the total of the block above starts with "rpo".
    Value totalNumberJobs() const { return value("totalNumberJobsRPO"); }
    ValuationsMetaImpl valuations() const { return {positions_, mapper_, ownId()}; }
};

class RpoMetaImpl : public BlockView {
public:
    RpoMetaImpl(const ReportPositions& ps, const Mapper* m, ParentId p) : BlockView(ps, m, "rpo", kOne, p) {}
    Value totalNumber() const { return value("rpoTotalNumber"); }
    ResultMetaImpl result() const { return {positions_, mapper_, ownId()}; }
};

// Entry point for the section. Its id is the parent for the blocks below, and each accessor call
// builds a fresh view, so hold on to a view when reading several values from it.
class OssEfsMetaImpl : public BlockView {
public:
    // The section under its parent, the report root.
    OssEfsMetaImpl(const ReportPositions& ps, const Mapper* m, ParentId parentId);

    Value correctionNumber() const { return value("correctionNumber"); }
    PeriodOssMetaImpl periosOss() const { return {positions_, mapper_, ownId()}; }
    HeadCountMetaImpl headCount() const { return {positions_, mapper_, ownId()}; }
    RssvMetaImpl rssv() const { return {positions_, mapper_, ownId()}; }
    IschStraxVznosMetaImpl ischStraxVznos() const { return {positions_, mapper_, ownId()}; }
    RpoMetaImpl rpo() const { return {positions_, mapper_, ownId()}; }
};

}  // namespace mirt::model
