/*
 * Maps getters to stored element names: a name is joined from fixed parts and a block suffix, then
 * looked up under the id of the view's own record at the view's position. Lower views are reached
 * step by step from OssEfsMetaImpl and share its cache through a shared_ptr, so they may outlive
 * the view they came from. A missing block does not fail when its view is built but at the next
 * read or step down, where own() throws without a message. A missing value under a present block
 * is a null Value.
 */
#pragma once

// Views of the contributions section (ОСС). The section view loads the section with
// all its elements into a cache of its own with one query; every view below reads it.

#include <string>

#include "common/logging/Logger.h"
#include "validation/core/document/efs1/metaImpl/MetaView.h"

namespace validation::core::document::efs1::metaImpl {

using Cache = std::shared_ptr<MetadataCacheImpl>;
using ParentId = std::optional<std::int64_t>;
// Position for the blocks that take no place argument.
constexpr std::int32_t kOne = utils::MetadataUtils::DEFAULT_POSITION;

// Payment-amount views over an amount block of "РССВ" named attributeName.
class PaymentAmountOtherMetaImpl : public CacheView {
public:
    // The base is built first and reads attributeName for its lookup; only then is the string
    // moved into the member.
    PaymentAmountOtherMetaImpl(Cache c, const Mapper* m, ParentId parent, std::string attributeName)
        : CacheView(std::move(c), m, attributeName, kOne, parent), attributeName_(std::move(attributeName)) {}
    // For "paymentAmount" the name is "paymentAmountFromBegin". Virtual because one block names
    // this value differently; copying such a view into an object of this type loses the override.
    virtual Value totalFromBegin() const { return value(attributeName_ + "FromBegin"); }
    // The stored name ends in "AtBegin", as it does for naKonec() of the base and calculated
    // views.
    Value toEnding() const { return value(attributeName_ + "AtBegin"); }
    Value firstMonth() const { return value(attributeName_ + "FirstMonth"); }
    Value secondMonth() const { return value(attributeName_ + "SecondMonth"); }
    Value thirdMonth() const { return value(attributeName_ + "ThirdMonth"); }

protected:
    // For a derived view that is handed the block's record, so no lookup is made here.
    PaymentAmountOtherMetaImpl(Cache c, const Mapper* m, MetaRecord own, std::string attributeName)
        : CacheView(std::move(c), m, std::move(own), kOne), attributeName_(std::move(attributeName)) {}
    std::string attributeName_;
};

// "СуммаНеПодлОбл": its total since the start is named with "Begin" alone.
class PaymentAmountNonRefundableMetaImpl : public PaymentAmountOtherMetaImpl {
public:
    PaymentAmountNonRefundableMetaImpl(Cache c, const Mapper* m, MetaRecord own, std::string attributeName)
        : PaymentAmountOtherMetaImpl(std::move(c), m, std::move(own), std::move(attributeName)) {}
    // For "amountsNontaxable" this asks for "amountsNontaxableBegin" and not
    // "amountsNontaxableFromBegin"; the other values keep the inherited names.
    Value totalFromBegin() const override { return value(attributeName_ + "Begin"); }
};

class BaseCalculusMetaImpl : public CacheView {
public:
    BaseCalculusMetaImpl(Cache c, const Mapper* m, ParentId p) : CacheView(std::move(c), m, "baseCalculus", kOne, p) {}
    // Passes the parent's id because the amount view looks up the block by name itself. With
    // "RSSV" at id 10 and this block at id 12, it searches "baseCalculus" under 10 and finds 12
    // again; passing 12 would search for the block inside itself.
    PaymentAmountOtherMetaImpl paymentAmountOther() const { return {cache_, mapper_, own().parentId(), "baseCalculus"}; }
};

class IschilStraxVznosMetaImpl : public CacheView {
public:
    IschilStraxVznosMetaImpl(Cache c, const Mapper* m, ParentId p) : CacheView(std::move(c), m, "finalInsurancePremiums", kOne, p) {}
    PaymentAmountOtherMetaImpl paymentAmountOther() const {
        // Goes through the parent's id as in BaseCalculusMetaImpl; the values are then named like
        // "finalInsurancePremiumsFirstMonth".
        return {cache_, mapper_, own().parentId(), "finalInsurancePremiums"};
    }
};

class PaymentAmountInvalidMetaImpl : public CacheView {
public:
    PaymentAmountInvalidMetaImpl(Cache c, const Mapper* m, ParentId p) : CacheView(std::move(c), m, "paymentAmountInvalid", kOne, p) {}
    PaymentAmountOtherMetaImpl paymentAmountOther() const {
        // Leads back to this same block, so both views answer the same line and path.
        return {cache_, mapper_, own().parentId(), "paymentAmountInvalid"};
    }
};

class NonRefundableAmountsMetaImpl : public CacheView {
public:
    NonRefundableAmountsMetaImpl(Cache c, const Mapper* m, ParentId p) : CacheView(std::move(c), m, "amountsNontaxable", kOne, p) {}
    PaymentAmountNonRefundableMetaImpl paymentAmountOther() const {
        // Hands over the record itself, so nothing is looked up twice; own() throws here if the
        // block is missing. Keep the result in its own type, or totalFromBegin() falls back to the
        // base's name.
        return {cache_, mapper_, own(), "amountsNontaxable"};
    }
};

// A period element of a "База" block: name followed by the block suffix.
class OssAmountMetaImpl : public CacheView {
public:
    // type is the block suffix and name the period part; they are kept apart because the value
    // names put a word between them.
    OssAmountMetaImpl(Cache c, const Mapper* m, MetaRecord own, std::string type, std::string name, std::int32_t pos)
        : CacheView(std::move(c), m, std::move(own), pos), type_(std::move(type)), name_(std::move(name)) {}
    // For "baseFromBegin" and the suffix "OblBase" the name is "baseFromBeginTotalOblBase"; with
    // an empty suffix it is "baseFromBeginTotal".
    Value vsego() const { return value(name_ + "Total" + type_); }
    Value summaInv() const { return value(name_ + "SumInvalid" + type_); }

private:
    std::string type_, name_;
};

class BaseMetaImpl : public CacheView {
public:
    // The block is named "base" plus parentName: "baseOblBase", "baseBaseVed" or, for an empty
    // parentName, just "base".
    BaseMetaImpl(Cache c, const Mapper* m, ParentId p, std::int32_t pos, std::string parentName)
        : CacheView(std::move(c), m, "base" + parentName, pos, p), parentName_(std::move(parentName)) {}
    OssAmountMetaImpl snachala() const { return amount("baseFromBegin"); }
    OssAmountMetaImpl naKonec() const { return amount("baseAtBegin"); }
    OssAmountMetaImpl firstMonth() const { return amount("baseFirstMonth"); }
    OssAmountMetaImpl secondMonth() const { return amount("baseSecondMonth"); }
    OssAmountMetaImpl thirdMonth() const { return amount("baseThirdMonth"); }

private:
    OssAmountMetaImpl amount(const std::string& name) const {
        // The period element itself is name plus suffix, for example "baseFirstMonthOblBase". The
        // suffix goes before the name in the arguments; both are strings, so a swap would compile
        // and only break the lookups.
        return {cache_, mapper_, child(name + parentName_, position_), parentName_, name, position_};
    }
    std::string parentName_;
};

class CalculatedMetaImpl : public CacheView {
public:
    // The suffix ends the block name and every value name: "OblBase" gives "calculatedOblBase"
    // and, below it, "calculatedAtBeginOblBase".
    CalculatedMetaImpl(Cache c, const Mapper* m, ParentId p, std::int32_t pos, std::string suffix)
        : CacheView(std::move(c), m, "calculated" + suffix, pos, p), suffix_(std::move(suffix)) {}
    Value snachalaTotal() const { return value("calculatedTotalFromBegin" + suffix_); }
    Value naKonec() const { return value("calculatedAtBegin" + suffix_); }
    // Finds a stored element of its own; nothing is added up from the three months.
    Value threeMonthTotal() const { return value("calculatedTotalThreeMonths" + suffix_); }
    Value firstMonth() const { return value("calculatedFirstMonth" + suffix_); }
    Value secondMonth() const { return value("calculatedSecondMonth" + suffix_); }
    Value thirdMonth() const { return value("calculatedThirdMonth" + suffix_); }

private:
    std::string suffix_;
};

class VsegoMetaImpl : public CacheView {
public:
    // The given record may be empty; base() and calculated() then throw in ownId().
    VsegoMetaImpl(Cache c, const Mapper* m, MetaRecord own, std::int32_t pos) : CacheView(std::move(c), m, std::move(own), pos) {}
    // The suffix is that of the enclosing "oblBase" block, though the parent id is that of
    // "amount".
    BaseMetaImpl base() const { return {cache_, mapper_, ownId(), position_, "OblBase"}; }
    CalculatedMetaImpl calculated() const { return {cache_, mapper_, ownId(), position_, "OblBase"}; }
};

class BasisVedMetaImpl : public CacheView {
public:
    // The place of the block is passed on to everything below it: for place 3, the tariff, base()
    // and calculated() are all looked up at position 3.
    BasisVedMetaImpl(Cache c, const Mapper* m, ParentId p, std::int32_t pos) : CacheView(std::move(c), m, "baseVed", pos, p) {}
    Value totalTariff() const { return value("totalTarif"); }
    BaseMetaImpl base() const { return {cache_, mapper_, ownId(), position_, "BaseVed"}; }
    CalculatedMetaImpl calculated() const { return {cache_, mapper_, ownId(), position_, "BaseVed"}; }
};

class SkeMetaImpl : public CacheView {
public:
    SkeMetaImpl(Cache c, const Mapper* m, ParentId p, std::int32_t pos) : CacheView(std::move(c), m, "ske", pos, p) {}
    // The empty suffix gives the plain names "base" and "calculated"; the parent id keeps the
    // search within this block.
    BaseMetaImpl base() const { return {cache_, mapper_, ownId(), position_, ""}; }
    CalculatedMetaImpl calculated() const { return {cache_, mapper_, ownId(), position_, ""}; }
};

class OblBaseMetaImpl : public CacheView {
public:
    OblBaseMetaImpl(Cache c, const Mapper* m, ParentId p) : CacheView(std::move(c), m, "oblBase", kOne, p) {}
    // Looks up "amount" here and passes the record on, while the two calls below pass an id and
    // let the new view search.
    VsegoMetaImpl vsego() const { return {cache_, mapper_, child("amount", kOne), kOne}; }
    // The place is not checked against a count; one without a block gives a view without a record.
    BasisVedMetaImpl basicVed(std::int32_t place) const { return {cache_, mapper_, ownId(), place}; }
    SkeMetaImpl ske(std::int32_t place) const { return {cache_, mapper_, ownId(), place}; }
};

// "ВыплИнв" of "СНачала" and "ПервыйМесяц" ("payments...Inv") ...
class ViplataMetaImpl : public CacheView {
public:
    // The block name has the plural, such as "paymentsFromBegin", also for Viplata2MetaImpl, which
    // inherits this constructor.
    ViplataMetaImpl(Cache c, const Mapper* m, ParentId p, std::string parentAttributeName, std::int32_t pos)
        : CacheView(std::move(c), m, "payments" + parentAttributeName, pos, p), parentAttributeName_(std::move(parentAttributeName)) {}
    // Under "paymentsFromBegin" this asks for "paymentsFromBeginInv". Virtual, so a copy into this
    // type would lose the other spelling.
    virtual Value viplInv() const { return value("payments" + parentAttributeName_ + "Inv"); }

protected:
    std::string parentAttributeName_;
};

// ... and of "ВторойМесяц" and "ТретийМесяц" ("payment...Inv").
class Viplata2MetaImpl : public ViplataMetaImpl {
public:
    using ViplataMetaImpl::ViplataMetaImpl;
    // Only the value has the singular: "paymentSecondMonthInv" is searched under the block
    // "paymentsSecondMonth".
    Value viplInv() const override { return value("payment" + parentAttributeName_ + "Inv"); }
};

class OrganizationOssMetaImpl : public CacheView {
public:
    // The element name serves the lookup only and is not kept; the value names below are fixed.
    OrganizationOssMetaImpl(Cache c, const Mapper* m, ParentId p, const std::string& attributeName, std::int32_t pos)
        : CacheView(std::move(c), m, attributeName, pos, p) {}
    Value regNumber() const { return value("organizationRegNum"); }
    Value inn() const { return value("organizationInn"); }
};

class ZapisOssMetaImpl : public CacheView {
public:
    ZapisOssMetaImpl(Cache c, const Mapper* m, ParentId p, std::int32_t pos) : CacheView(std::move(c), m, "record", pos, p) {}
    // Children carry the position of their record: record 2 has its "organization" and its payment
    // blocks at position 2, under the id of that record.
    OrganizationOssMetaImpl organization() const { return {cache_, mapper_, ownId(), "organization", position_}; }
    ViplataMetaImpl snachala() const { return {cache_, mapper_, ownId(), "FromBegin", position_}; }
    ViplataMetaImpl firstMonth() const { return {cache_, mapper_, ownId(), "FirstMonth", position_}; }
    // From this month on the value name begins with "payment", hence the other return type.
    Viplata2MetaImpl secondMonth() const { return {cache_, mapper_, ownId(), "SecondMonth", position_}; }
    Viplata2MetaImpl thirdMonth() const { return {cache_, mapper_, ownId(), "ThirdMonth", position_}; }
};

class IschStraxVznosMetaImpl : public CacheView {
public:
    IschStraxVznosMetaImpl(Cache c, const Mapper* m, ParentId p) : CacheView(std::move(c), m, "insurancePremiums", kOne, p) {}
    // Place picks one "record" element inside "insurancePremiums"; the block itself is looked up
    // at kOne.
    ZapisOssMetaImpl zapisOss(std::int32_t place) const { return {cache_, mapper_, ownId(), place}; }
};

class PeriodOssMetaImpl : public CacheView {
public:
    PeriodOssMetaImpl(Cache c, const Mapper* m, ParentId p) : CacheView(std::move(c), m, "period", kOne, p) {}
    // Throws when the section has no "period" block, but is null when only the year is missing.
    Value year() const { return value("periodYear"); }
};

class HeadCountMetaImpl : public CacheView {
public:
    HeadCountMetaImpl(Cache c, const Mapper* m, ParentId p) : CacheView(std::move(c), m, "population", kOne, p) {}
    Value rabPoObSocStrax() const { return value("accidentsSize"); }
    Value rabInv() const { return value("invalidSize"); }
    Value rabOpas() const { return value("dangerSize"); }
};

class RssvMetaImpl : public CacheView {
public:
    RssvMetaImpl(Cache c, const Mapper* m, ParentId p) : CacheView(std::move(c), m, "RSSV", kOne, p) {}
    Value insuranceTariff() const { return value("insuranceTariffRSSV"); }
    Value discountTariff() const { return value("discountTariffRSSV"); }
    Value premiumTariff() const { return value("premiumTariffRSSV"); }
    // Unlike the three rates above, this name does not end in "RSSV".
    Value finalInsuranceRate() const { return value("finalInsuranceRate"); }
    // Passes its own id and not the parent's, since "paymentAmount" is searched directly under
    // "RSSV".
    PaymentAmountOtherMetaImpl paymentAmountOther() const { return {cache_, mapper_, ownId(), "paymentAmount"}; }
    NonRefundableAmountsMetaImpl nonRefundableAmounts() const { return {cache_, mapper_, ownId()}; }
    BaseCalculusMetaImpl baseCalculus() const { return {cache_, mapper_, ownId()}; }
    PaymentAmountInvalidMetaImpl paymentAmountInvalid() const { return {cache_, mapper_, ownId()}; }
    IschilStraxVznosMetaImpl ischilStraxVzn() const { return {cache_, mapper_, ownId()}; }
    OblBaseMetaImpl oblBase() const { return {cache_, mapper_, ownId()}; }
};

class ValuationsMetaImpl : public CacheView {
public:
    ValuationsMetaImpl(Cache c, const Mapper* m, ParentId p) : CacheView(std::move(c), m, "valuations", kOne, p) {}
    // Found one level below the "valuations" block, so it throws if that block is missing.
    Value valuationsTotal() const { return value("valuationsTotal"); }
};

class ResultMetaImpl : public CacheView {
public:
    ResultMetaImpl(Cache c, const Mapper* m, ParentId p) : CacheView(std::move(c), m, "result", kOne, p) {}
    Value totalNumberJobs() const { return value("totalNumberJobsRPO"); }
    ValuationsMetaImpl valuations() const { return {cache_, mapper_, ownId()}; }
};

class RpoMetaImpl : public CacheView {
public:
    RpoMetaImpl(Cache c, const Mapper* m, ParentId p) : CacheView(std::move(c), m, "rpo", kOne, p) {}
    Value totalNumber() const { return value("rpoTotalNumber"); }
    // First of two steps to the valuations: rpo, result, valuations. A missing level makes the
    // step after it throw.
    ResultMetaImpl result() const { return {cache_, mapper_, ownId()}; }
};

class OssEfsMetaImpl : public CacheView {
public:
    // Creates a new cache, loads the section into it, then finds "oss" under parentId.
    OssEfsMetaImpl(const Service* service, std::int64_t reportId, const Mapper* mapper, DocumentType documentType,
                   ParentId parentId);
    // Loads the section again into the same cache.
    void load();

    Value correctionNumber() const { return value("correctionNumber"); }
    // Like the other block getters here it needs the "oss" record, as ownId() throws without it.
    PeriodOssMetaImpl periosOss() const { return {cache_, mapper_, ownId()}; }
    HeadCountMetaImpl headCount() const { return {cache_, mapper_, ownId()}; }
    RssvMetaImpl rssv() const { return {cache_, mapper_, ownId()}; }
    IschStraxVznosMetaImpl ischStraxVznos() const { return {cache_, mapper_, ownId()}; }
    RpoMetaImpl rpo() const { return {cache_, mapper_, ownId()}; }

private:
    // Not owned by the view.
    const Service* service_;
    std::int64_t reportId_;
    DocumentType documentType_;
    ParentId parentId_;
};

}  // namespace validation::core::document::efs1::metaImpl
