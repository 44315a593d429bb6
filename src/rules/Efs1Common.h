#pragma once

// The rule assembly of one report: the ten factories, the report-level rules, the rules
// of each batch of persons and the rules over all persons. One report at a time:
// initValidators starts the state of a new report, checkEnded lets it go.

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "dictionaries/AbstractCacheService.h"
#include "model/HeaderMetaImpl.h"
#include "model/OssMetaImpl.h"
#include "model/SzvStajViews.h"
#include "rules/framework/BasicValidators.h"
#include "rules/framework/Efs1Document.h"
#include "rules/RuleFactories.h"
#include "rules/ensi/EfsEnsiValidators.h"
#include "rules/szpgos/Efs_szpGos_1_13_Validator.h"
#include "rules/request/RegisterRequestValidators.h"

namespace mirt::model {
class RssvMetaImpl;
}  // namespace mirt::model

namespace mirt::rules {

using model::Ref;
using request::SharedBuilder;

using RuleList = std::vector<framework::ValidatorPtr>;

// What the employment-event assembly leaves for one person.
struct SzvTdValidationResult {
    model::ValuesById addedEventMapVO;
};

// What the service-record assembly leaves for one person.
struct SzvStajValidationResult {
    bool existUik104 = false;
    model::ValuesById periodCalendarUnder12;
};

// The document's insurer-register builders, shared by the register rules of one batch.
struct BatchBuilders {
    SharedBuilder insurer;
    SharedBuilder employerForWhom;
};

// What the public-service pay assembly leaves for one person.
struct SzpGosValidationResult {
    model::ValuesById szpgosMapVO;
};

class Efs1Common final : public framework::Efs1RuleAssembly {
public:
    using CatalogueSource = std::function<framework::CataloguePtr()>;

    static const std::set<std::string, std::less<>> FORMATS_2026;

    // The dictionary cache serves the list-position rule of the service records; without one
    // that rule is off.
    explicit Efs1Common(CatalogueSource catalogue, const dictionaries::AbstractCacheService* dictionaries = nullptr)
        : catalogue_(std::move(catalogue)), dictionaries_(dictionaries) {}
    // The catalogue rows of the dictionary cache: one map for each entry the cache holds, made
    // when a report first asks for it.
    static CatalogueSource fromCache(const dictionaries::AbstractCacheService& cache);

    void initValidators(framework::Efs1Document& document) override;
    framework::BatchValidatorsData initAndvalidateBatchPersonsListValidators(
        framework::Efs1Document& document, const std::vector<framework::PersonInfoEfsPtr>& persons) override;
    void initRemainingValidatorsForAllPersons(framework::Efs1Document& document) override;
    void checkEnded() noexcept override;

    bool existUik104() const { return existUik104_.load(); }
    bool isValidEfsDnp_1_5() const { return isValidEfsDnp_1_5_.load(); }
    const std::optional<framework::ValidationObject>& dnpEfsVo() const { return dnpEfsVo_; }

    template <class T>
    static bool notNullAndNotEmpty(const std::optional<std::vector<T>>& list) {
        return list && !list->empty();
    }

private:
    struct Factories {
        explicit Factories(const framework::ValidationFactory::DescriptionsPtr& c)
            : commonDoc(c), commonDB(c), szvTd(c), szvStaj(c), szpGos(c), dnp(c), dsv(c), efs1(c), oss(c), ensi(c) {}
        CommonDocValidationFactory commonDoc;
        CommonDBValidationFactory commonDB;
        EfsSzvTdValidationFactory szvTd;
        EfsSzvStajValidationFactory szvStaj;
        EfsSzpGosValidationFactory szpGos;
        EfsDnpValidationFactory dnp;
        EfsDsvValidationFactory dsv;
        Efs1ValidationFactory efs1;
        EfsOssValidationFactory oss;
        EfsEnsiValidationFactory ensi;
    };

    void initializeFactories();

    // The assemblies of the sections, one <Section>Assembly.cpp each beside this file, in the order
    // the report walks them.

    // the insurers and the title page (Efs1Assembly.cpp)
    void addEmployerValidators(framework::Efs1Document& document, const model::InsurerEfs& employer,
                               const model::EmployerMetaImpl& view, bool forWhom);
    void addEfs1Validators(framework::Efs1Document& document);
    // the early-pension block (DnpAssembly.cpp)
    void addDnpValidators(framework::Efs1Document& document, const model::SzvEfsMetaImpl& view,
                          const Ref<model::DnpEfs>& dnp);
    // one payment-record block (DsvAssembly.cpp)
    void addDsvValidators(framework::Efs1Document& document, const model::DsvMetaImpl& view,
                          const Ref<model::DsvEfs>& block, std::optional<values::LocalDate> fillingDate);
    // the contributions section (OssAssembly.cpp)
    void addOssValidators(framework::Efs1Document& document);
    // "ВС.ЕФС-ОСС.1.3" for every section, 1.1 and 1.2 with a taxable base.
    void addDefaultOssValidator(framework::Efs1Document& document, const Ref<model::Rssv>& rssv,
                                const model::RssvMetaImpl& view, const framework::ValidationObject& rssvObject);
    // "ВС.ЕФС-ОСС.1.121" and 1.128 of the 2026 formats.
    void addOssRequestValidators(framework::Efs1Document& document);
    // "ОблБаза" of "РССВ", a step of addOssValidators (OblBaseAssembly.cpp)
    void addOblBaseValidators(framework::Efs1Document& document, const model::RssvMetaImpl& rssvView,
                              const model::OssEfs& oss, const model::Efs1& efs1);

    // one person's employment events (SzvTdAssembly.cpp); snilsObject: the person's
    // СНИЛС with its element, made by the batch step.
    SzvTdValidationResult addSzvTdValidators(const framework::Efs1Document& document, const model::SzvTdEfs& szvTd,
                                             const model::SzvTdEfsMetaImpl& view,
                                             const framework::PersonInfoEfsPtr& person,
                                             const model::ZlEfsMetaImpl& personView,
                                             const framework::ValidationObject& snilsObject,
                                             const BatchBuilders& builders, RuleList& list);
    // one person's service records (SzvStajAssembly.cpp); recordViews: the views of the
    // record, kept for the record's own rules.
    void addSzvStajValidators(const framework::Efs1Document& document, const model::SzvStajEfs& record,
                              const framework::PersonInfoEfsPtr& person, model::SzvStajRecordViews& recordViews,
                              const Ref<model::DnpEfs>& dnp, const BatchBuilders& builders, RuleList& list);
    // recordViews: the views of the person's records by place, made by addSzvStajValidators.
    SzvStajValidationResult addSzvStajEfsValidators(const framework::Efs1Document& document,
                                                    const framework::PersonInfoEfsPtr& person,
                                                    std::vector<std::optional<model::SzvStajRecordViews>>& recordViews,
                                                    const Ref<model::DnpEfs>& dnp, RuleList& list);
    void addSzvStajEntryValidators(const model::Efs1ExperienceInfo& entry,
                                   const Ref<model::Efs1ExperienceInfo>& entryRef,
                                   model::ExperienceInfoViews& entryViews, const framework::PersonInfoEfsPtr& person,
                                   std::optional<std::int64_t> stajId, std::int64_t recordId,
                                   SzvStajValidationResult& result, RuleList& list);
    // one person's public-service pay blocks (SzpGosAssembly.cpp); reportList: the
    // rules that join the report's list, handed back with the batch so that they are appended in
    // batch order.
    SzpGosValidationResult addSzpGosValidators(const framework::PersonInfoEfsPtr& person,
                                               const model::ZlEfsMetaImpl& personView, const model::Efs1& efs1,
                                               const Ref<model::Efs1>& efs1Ref, RuleList& list, RuleList& reportList);
    // The medical-condition lookup of the report, taken from the dictionaries on first use.
    szpgos::SouzCodeValuesPtr souzCodeValues();

    CatalogueSource catalogue_;
    const dictionaries::AbstractCacheService* dictionaries_ = nullptr;
    // The descriptions of the rule codes in the catalogue last read, made once for it.
    framework::CataloguePtr describedCatalogue_;
    framework::ValidationFactory::DescriptionsPtr descriptions_;
    // Code sets of the reference-code rules, built once per dictionary snapshot; the report's
    // own snapshot of them, taken before its rules are made.
    std::unique_ptr<ensi::EnsiCodeCache> ensiCodeCache_;
    ensi::EnsiCodeLists ensiCodes_;
    szpgos::SouzCodeValuesCache souzCodeValuesCache_;
    std::mutex souzCodeValuesLock_;
    szpgos::SouzCodeValuesPtr souzCodeValues_;  // of the report under check
    std::unique_ptr<Factories> factories_;
    // Rules per person of the largest batch so far: what a batch's list reserves.
    std::atomic<std::size_t> rulesPerPerson_{4};
    // The format of the report under check, read once for its batches.
    bool format2026_ = false;
    bool format2024Or2026_ = false;
    std::atomic<bool> existUik104_{false};
    std::atomic<bool> isValidEfsDnp_1_5_{false};
    std::optional<framework::ValidationObject> dnpEfsVo_;
};

}  // namespace mirt::rules
