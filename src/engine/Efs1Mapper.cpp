/*
 * Maps a report header and its parts into the validation document. The model root takes the
 * insurers, head and counts from the header, and the person and ОСС mappers supply the rest. Next
 * to it, one request builder is made for the insurer and, if its registration number is present,
 * one for the insurer on whose behalf the report is filed; both go through qvRequest, which needs
 * the application and registration dates. Absent values mostly stay absent, but a missing date
 * ends the mapping with an exception.
 */
#include "engine/Efs1Mapper.h"

#include <charconv>
#include <stdexcept>

#include "values/CharacterCount.h"

namespace mirt::engine {

using model::make;
using model::Ref;
using model::TaxNumberGroup;
using values::LocalDate;
using values::OffsetDateTime;
using S = std::optional<std::string>;

namespace {

// UTC+3 in seconds.
constexpr std::int32_t kMoscowOffset = 3 * 3600;

// The calendar date depends on the offset: 2024-01-31T22:30Z is 01:30 on 1 February in Moscow, so
// the result is 1 February. The what argument only names the absent field in the exception text.
LocalDate moscowDate(const std::optional<OffsetDateTime>& t, const char* what) {
    if (!t) throw std::invalid_argument(std::string(what) + " is absent");
    return t->withOffsetSameInstant(kMoscowOffset).dateTime.date;
}

// Absent, empty and whitespace-only texts all count as blank, since for an empty text the search
// finds nothing either.
bool isBlank(const S& s) { return !s || s->find_first_not_of(" \t\n\r\f\v") == std::string::npos; }

// Code points of a UTF-8 text (the registration number and tax number lengths).
std::size_t length(const S& s) { return s ? values::characterCount(*s) : 0; }

// The arguments all have the same type, so a swapped pair compiles unnoticed; keep the callers in
// this exact order.
Ref<model::InsurerEfs> insurer(const S& okfs, const S& okogu, const S& okpo, const S& okved, const S& ogrn,
                               const S& ogrnIp, const S& phone, const S& email, const S& name, const S& regNum,
                               const S& inn, const S& kpp, const S& category) {
    // The category is not part of the test: an insurer with nothing but a category gives null. A
    // present but empty text does count as a value.
    if (!email && !name && !regNum && !inn && !kpp && !okfs && !okogu && !okved && !okpo && !ogrn && !ogrnIp && !phone)
        return nullptr;
    return make<model::InsurerEfs>(okfs, okogu, okpo, okved, ogrn, ogrnIp, phone, email, name, regNum,
                                   make<TaxNumberGroup>(inn, kpp), category);
}

}  // namespace

// The results are prepared first and then moved into the field set, so an exception from the
// mapping leaves no half-built document behind.
std::unique_ptr<rules::framework::Efs1Document> Efs1Mapper::toEfs1(
    const report::records::Efs1Dto& efs1Dto, std::shared_ptr<model::Efs1MetaImpl> efs1Meta, const report::Efs1Szv& szv,
    dictionaries::MdmCachePort* mdmCacheService, const report::records::OssDto* ossDto,
    const engine::ManageErrorParameters& settings, const std::optional<std::string>& documentChannel,
    std::optional<bool> integrationValidationEnabled, platform::WkbTxContextPropagationAdapter* adapter,
    std::shared_ptr<rules::framework::Efs1RuleAssembly> ruleAssembly) const {
    auto forWhom = toQvRequestBuilderEmployerForWhom(efs1Dto);
    const bool artificial = toCreateArtificialError(settings);
    // The header is a reference here, so the root always gets its header fields; the null case of
    // toEfs1Root concerns other callers.
    auto root = toEfs1Root(&efs1Dto, szv, ossDto);
    auto employer = toQvRequestBuilder(efs1Dto, documentChannel);
    rules::framework::Efs1DocumentFields f;
    f.mdmCacheService = mdmCacheService;
    f.createArtificialError = artificial;
    f.integrationValidationEnabled = integrationValidationEnabled;
    f.requestBuilderToQvService = std::move(employer);
    f.requestBuilderToQvServiceEmployerForWhom = std::move(forWhom);
    f.wkbTxContextPropagationAdapter = adapter;
    f.efs1Meta = std::move(efs1Meta);
    f.efs1 = std::move(root);
    f.ruleAssembly = std::move(ruleAssembly);
    return std::make_unique<rules::framework::Efs1Document>(std::move(f));
}

// A null header is allowed and leaves the header fields at their defaults, while the other two
// parts are still mapped.
Ref<model::Efs1> Efs1Mapper::toEfs1Root(const report::records::Efs1Dto* d, const report::Efs1Szv& szv,
                                        const report::records::OssDto* ossDto) const {
    model::Efs1 root;
    if (d) {
        root.employer = toEmployer(*d);
        root.employerForWhom = toEmployerForWhom(*d);
        root.headInfo = make<model::HeadInfo>(d->headPosition, d->headSurname, d->headName, d->headMiddlename);
        root.fillingDate = d->fillingDate;
        root.formatVersion = d->formatVersion;
        root.quantityPersonTd = d->quantityPersonTd;
        root.quantityPersonStaj = d->quantityPersonStaj;
        root.quantityPersonSzpgos = d->quantityPersonSzpgos;
        root.documentId = d->id;
    }
    // Outside the header test because these parts come from their own arguments and not from the
    // header.
    root.szv = efs1PersonMapper_.toSzv(szv);
    root.oss = efs1OssMapper_.toOss(ossDto);
    // Published as a shared pointer to const, so holders of this pointer cannot change the root
    // through it.
    return std::make_shared<const model::Efs1>(std::move(root));
}

// Null when the header has no insurer data besides the category. The first argument, okfs, comes
// from the field spelled employerOfks.
Ref<model::InsurerEfs> Efs1Mapper::toEmployer(const report::records::Efs1Dto& d) {
    return insurer(d.employerOfks, d.employerOkogu, d.employerOkpo, d.employerOkved, d.employerOgrn, d.employerOgrnIp,
                   d.employerPhoneNumber, d.employerEmail, d.employerOrganizationName, d.employerRegNumber,
                   d.employerInn, d.employerKpp, d.employerInsurerCategoryCodeFl);
}

// Same argument order as toEmployer, taken from the parallel set of fields, and null in the same
// case.
Ref<model::InsurerEfs> Efs1Mapper::toEmployerForWhom(const report::records::Efs1Dto& d) {
    return insurer(d.employerForWhomOfks, d.employerForWhomOkogu, d.employerForWhomOkpo, d.employerForWhomOkved,
                   d.employerForWhomOgrn, d.employerForWhomOgrnIp, d.employerForWhomPhoneNumber, d.employerForWhomEmail,
                   d.employerForWhomOrganizationName, d.employerForWhomRegNumber, d.employerForWhomInn,
                   d.employerForWhomKpp, d.employerForWhomInsurerCategoryCodeFl);
}

// The part common to both requests; the source and the channel are left to the callers. Throws
// std::invalid_argument when either date is absent, even if the category is blank.
model::QvRequestBuilder Efs1Mapper::qvRequest(const report::records::Efs1Dto& d, const S& category, const S& regNumber,
                                              const S& inn) const {
    model::QvRequestBuilder q;
    const LocalDate application = moscowDate(d.applicationDate, "applicationDate");
    const LocalDate registration = moscowDate(d.registrationDate, "registrationDate");
    if (!isBlank(category)) {
        std::optional<std::string> found;
        // Without a dictionary port the category counts as not found, and both category fields
        // stay unset.
        if (mdmCachePort_) found = mdmCachePort_->get("PolicyholderCategory", "categoryCode", "code", *category);
        // A category the dictionary does not hold leaves both fields unset.
        if (found) {
            q.dicInsurerCategoryForCheck = found;
            std::int64_t value = 0;
            auto [p, ec] = std::from_chars(found->data(), found->data() + found->size(), value);
            // The numeric field needs a registration number of 10 characters, a tax number of
            // another length (an absent one counts as 0) and a text that is a number to its end.
            // "07" gives 7, while "7a" stops at the letter and sets only the text field.
            if (length(regNumber) == 10 && length(inn) != 10 && ec == std::errc{} && p == found->data() + found->size())
                q.dicInsurerCategory = value;
        }
    }
    // The conditional selects which field is assigned: 10 characters go to singleRegNumber, and a
    // present number of another length, even an empty one, goes to zmtRegNumber.
    if (regNumber) (length(regNumber) == 10 ? q.singleRegNumber : q.zmtRegNumber) = regNumber;
    q.inn = inn;
    q.insurerCategory = category;
    q.documentId = d.id;
    q.processId = d.processId;
    q.startReportingDateDate = application;
    // The later of the two dates, so the period never ends before it starts: application on 5
    // March and registration on 1 March give 5 March for both ends.
    q.endReportingDateDate = registration > application ? registration : application;
    return q;
}

// Built for every report, so the two dates are required even when there is no second insurer.
model::QvRequestBuilder Efs1Mapper::toQvRequestBuilder(const report::records::Efs1Dto& d, const S& channel) const {
    auto q = qvRequest(d, d.employerInsurerCategoryCodeFl, d.employerRegNumber, d.employerInn);
    q.requestSource = values::enums::QvRequestSource::EFS1_INSURER;
    q.documentChannel = channel;
    return q;
}

// The registration number alone decides: without it there is no request, even if other fields of
// this insurer are filled. The document channel is not set on this request.
std::optional<model::QvRequestBuilder> Efs1Mapper::toQvRequestBuilderEmployerForWhom(
    const report::records::Efs1Dto& d) const {
    if (!d.employerForWhomRegNumber) return std::nullopt;
    auto q = qvRequest(d, d.employerForWhomInsurerCategoryCodeFl, d.employerForWhomRegNumber, d.employerForWhomInn);
    q.requestSource = values::enums::QvRequestSource::EFS1_INSURER_FOR_WHOM;
    return q;
}

// Both conditions must hold; wants() is not asked when the flag is off.
bool Efs1Mapper::toCreateArtificialError(const engine::ManageErrorParameters& settings) {
    return settings.createArtificialError && settings.wants(1);
}

}  // namespace mirt::engine
