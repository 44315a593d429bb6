#pragma once

// The rule assembly of one report: the ten factories, the report-level rules, the rules
// of each batch of persons and the rules over all persons. One report at a time:
// initValidators starts the state of a new report.

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "mdm/core/cache/AbstractCacheService.h"
#include "validation/core/document/efs1/metaImpl/HeaderMetaImpl.h"
#include "validation/core/document/efs1/metaImpl/OssMetaImpl.h"
#include "validation/core/document/staj/SzvStajViews.h"
#include "validation/core/validators/BasicValidators.h"
#include "validation/core/validators/Efs1Document.h"
#include "validation/core/validators/factory/RuleFactories.h"
#include "validation/core/validators/validator/efs/ensi/EfsEnsiValidators.h"
#include "validation/core/validators/validator/efs/szpgos/Efs_szpGos_1_13_Validator.h"
#include "validation/core/validators/validator/request/RegisterRequestValidators.h"

namespace validation::core::document::efs1::metaImpl {
class RssvMetaImpl;
}

namespace validation::core::validators::factory {

namespace structure = document::efs1::structure;
namespace metaImpl = document::efs1::metaImpl;
namespace batch = document::batch;
using document::Ref;
using validator::request::SharedBuilder;

using RuleList = std::vector<ValidatorPtr>;

// What the employment-event assembly leaves for one person.
struct SzvTdValidationResult {
    batch::ValuesById addedEventMapVO;
};

// What the service-record assembly leaves for one person.
struct SzvStajValidationResult {
    bool existUik104 = false;
    batch::ValuesById periodCalendarUnder12;
};

// The document's insurer-register builders, shared by the register rules of one batch.
struct BatchBuilders {
    SharedBuilder insurer;
    SharedBuilder employerForWhom;
};

// What the public-service pay assembly leaves for one person.
struct SzpGosValidationResult {
    batch::ValuesById szpgosMapVO;
};

class Efs1Common final : public Efs1RuleAssembly {
public:
    using CatalogueSource = std::function<CataloguePtr()>;

    static const std::set<std::string, std::less<>> FORMATS_2026;

    // The dictionary cache serves the list-position rule of the service records; without one
    // that rule is off.
    explicit Efs1Common(CatalogueSource catalogue,
                        const mdm::core::cache::AbstractCacheService* dictionaries = nullptr)
        : catalogue_(std::move(catalogue)), dictionaries_(dictionaries) {}
    // The catalogue rows of the dictionary cache, read anew for every report.
    static CatalogueSource fromCache(const mdm::core::cache::AbstractCacheService& cache);

    void initValidators(Efs1Document& document) override;
    BatchValidatorsData initAndvalidateBatchPersonsListValidators(
        Efs1Document& document, const std::vector<PersonInfoEfsPtr>& persons) override;
    void initRemainingValidatorsForAllPersons(Efs1Document& document) override;

    bool existUik104() const { return existUik104_.load(); }
    bool isValidEfsDnp_1_5() const { return isValidEfsDnp_1_5_.load(); }
    const std::optional<ValidationObject>& dnpEfsVo() const { return dnpEfsVo_; }

    template <class T>
    static bool notNullAndNotEmpty(const std::optional<std::vector<T>>& list) {
        return list && !list->empty();
    }

private:
    struct Factories {
        explicit Factories(const CataloguePtr& c)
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

    // The assemblies of the sections, each beside the rules of its section
    // (validator/.../<Section>Assembly.cpp), in the order the report walks them.

    // the insurers and the title page (efs/efs1/Efs1Assembly.cpp)
    void addEmployerValidators(Efs1Document& document, const structure::InsurerEfs& employer,
                               const metaImpl::EmployerMetaImpl& view, bool forWhom);
    void addEfs1Validators(Efs1Document& document);
    // the early-pension block (efs/dnp/DnpAssembly.cpp)
    void addDnpValidators(Efs1Document& document, const metaImpl::SzvEfsMetaImpl& view, const Ref<structure::DnpEfs>& dnp);
    // one payment-record block (efs/szvdsv/DsvAssembly.cpp)
    void addDsvValidators(Efs1Document& document, const metaImpl::DsvMetaImpl& view, const Ref<structure::DsvEfs>& block,
                          std::optional<common::time::LocalDate> fillingDate);
    // the contributions section (efs/oss/OssAssembly.cpp)
    void addOssValidators(Efs1Document& document);
    // "ВС.ЕФС-ОСС.1.3" for every section, 1.1 and 1.2 with a taxable base.
    void addDefaultOssValidator(Efs1Document& document, const Ref<structure::Rssv>& rssv,
                                const metaImpl::RssvMetaImpl& view, const ValidationObject& rssvObject);
    // "ВС.ЕФС-ОСС.1.121" and 1.128 of the 2026 formats.
    void addOssRequestValidators(Efs1Document& document);
    // "ОблБаза" of "РССВ", a step of addOssValidators (efs/oss/oblbase/OblBaseAssembly.cpp)
    void addOblBaseValidators(Efs1Document& document, const metaImpl::RssvMetaImpl& rssvView,
                              const structure::OssEfs& oss, const structure::Efs1& efs1);

    // one person's employment events (efs/szvtd/SzvTdAssembly.cpp); snilsObject: the person's
    // СНИЛС with its element, made by the batch step.
    SzvTdValidationResult addSzvTdValidators(const Efs1Document& document, const structure::SzvTdEfs& szvTd,
                                             const metaImpl::SzvTdEfsMetaImpl& view, const PersonInfoEfsPtr& person,
                                             const metaImpl::ZlEfsMetaImpl& personView,
                                             const ValidationObject& snilsObject,
                                             const BatchBuilders& builders, RuleList& list);
    // one person's service records (staj/SzvStajAssembly.cpp); recordViews: the views of the
    // record, kept for the record's own rules.
    void addSzvStajValidators(const Efs1Document& document, const structure::SzvStajEfs& record,
                              const PersonInfoEfsPtr& person, staj::SzvStajRecordViews& recordViews,
                              const Ref<structure::DnpEfs>& dnp, const BatchBuilders& builders, RuleList& list);
    // recordViews: the views of the person's records by place, made by addSzvStajValidators.
    SzvStajValidationResult addSzvStajEfsValidators(const Efs1Document& document, const PersonInfoEfsPtr& person,
                                                    std::vector<std::optional<staj::SzvStajRecordViews>>& recordViews,
                                                    const Ref<structure::DnpEfs>& dnp, RuleList& list);
    void addSzvStajEntryValidators(const structure::Efs1ExperienceInfo& entry,
                                   const Ref<structure::Efs1ExperienceInfo>& entryRef,
                                   staj::ExperienceInfoViews& entryViews,
                                   const PersonInfoEfsPtr& person, std::optional<std::int64_t> stajId,
                                   std::int64_t recordId, SzvStajValidationResult& result, RuleList& list);
    // one person's public-service pay blocks (efs/szpgos/SzpGosAssembly.cpp); reportList: the
    // rules that join the report's list, handed back with the batch so that they are appended in
    // batch order.
    SzpGosValidationResult addSzpGosValidators(const PersonInfoEfsPtr& person,
                                               const metaImpl::ZlEfsMetaImpl& personView, const structure::Efs1& efs1,
                                               const Ref<structure::Efs1>& efs1Ref, RuleList& list,
                                               RuleList& reportList);
    // The medical-condition lookup of the report, taken from the dictionaries on first use.
    validator::szpgos::SouzCodeValuesPtr souzCodeValues();

    CatalogueSource catalogue_;
    const mdm::core::cache::AbstractCacheService* dictionaries_ = nullptr;
    // Code sets of the reference-code rules, built once per dictionary snapshot; the report's
    // own snapshot of them, taken before its rules are made.
    std::unique_ptr<validator::efs::ensi::EnsiCodeCache> ensiCodeCache_;
    validator::efs::ensi::EnsiCodeLists ensiCodes_;
    validator::szpgos::SouzCodeValuesCache souzCodeValuesCache_;
    std::mutex souzCodeValuesLock_;
    validator::szpgos::SouzCodeValuesPtr souzCodeValues_;  // of the report under check
    std::unique_ptr<Factories> factories_;
    // Rules per person of the largest batch so far: what a batch's list reserves.
    std::atomic<std::size_t> rulesPerPerson_{4};
    // The format of the report under check, read once for its batches.
    bool format2026_ = false;
    bool format2024Or2026_ = false;
    std::atomic<bool> existUik104_{false};
    std::atomic<bool> isValidEfsDnp_1_5_{false};
    std::optional<ValidationObject> dnpEfsVo_;
};

}  // namespace validation::core::validators::factory
