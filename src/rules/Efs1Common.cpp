/*
 * Builds the rules of a report in three stages that share the factories, the code lists and a few
 * flags. initValidators resets that state and appends the report-level rules. The batch step then
 * makes the rules of each group of persons and returns them with per-person data, and the last
 * step appends the rules that need the results of all batches. checkEnded drops the state, after
 * which a new report must start with initValidators again.
 */
#include "rules/Efs1Common.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "rules/AssemblySupport.h"
#include "rules/generic/SnilsValidator.h"
#include "rules/generic/StajPeriodValidators.h"
#include "rules/generic/TextValidators.h"
#include "rules/dnp/EfsDnpValidators.h"
#include "rules/header/Efs1HeadAndPersonValidators.h"
#include "rules/header/Efs1RepeatedRecordValidators.h"
#include "rules/header/Efs1_1_5_Validator.h"
#include "rules/ensi/EfsEnsiValidators.h"
#include "rules/dsv/EfsDsvValidators.h"
#include "rules/td/Efs_szvTd_1_10_Validator.h"

namespace mirt::rules {

using namespace generic;
using namespace dnp;
using namespace header;
using namespace ensi;
using namespace dsv;
using namespace td;

const std::set<std::string, std::less<>> Efs1Common::FORMATS_2026{"2026-01-01", "2026-06-01"};

// The returned source captures the cache by reference, so the cache must outlive it and each of
// its copies.
Efs1Common::CatalogueSource Efs1Common::fromCache(const dictionaries::AbstractCacheService& cache) {
    struct Made {
        std::mutex lock;
        std::shared_ptr<const dictionaries::CacheEntry> entry;
        framework::CataloguePtr map;
    };
    // The memo sits behind a shared_ptr because std::function needs a copyable target and a mutex
    // cannot be copied. Copies of the source therefore share one map and one lock.
    return [&cache, made = std::make_shared<Made>()] {
        using dictionaries::DictionaryVerificationCodes;
        auto entry = cache.getObjectMap("verificationCode", DictionaryVerificationCodes::dictionaryClass());
        // The lock covers both the comparison and the rebuild, so concurrent callers that hold the
        // same entry do not build the map twice.
        const std::lock_guard guard(made->lock);
        // Entries are compared by pointer, not by content. The map is tested first because a null
        // entry equals the initial null one: without that test the first call with no entry would
        // return a null map instead of an empty one.
        if (made->map && entry == made->entry) return made->map;
        auto map = std::make_shared<framework::CatalogueMap>();
        if (entry)
            for (const auto& [code, value] : *entry)
                if (const auto* row = dictionaries::findRecord<DictionaryVerificationCodes>(*entry, code))
                    map->emplace(code, *row);
        // Holding the entry keeps its address from being reused by a later one, which the pointer
        // comparison above relies on.
        made->entry = std::move(entry);
        made->map = std::move(map);
        return made->map;
    };
}

// Throws when no source was given or when it returns null, and in that case leaves the existing
// factories and descriptions untouched.
void Efs1Common::initializeFactories() {
    auto catalogue = catalogue_ ? catalogue_() : nullptr;
    if (!catalogue) throw std::runtime_error("Справочник кодов проверок не загружен");
    // The descriptions are remade only when the source returns a different map object, so
    // successive reports over one catalogue share them.
    if (catalogue != describedCatalogue_) {
        descriptions_ = framework::ValidationFactory::descriptionsOf(catalogue);
        describedCatalogue_ = std::move(catalogue);
    }
    factories_ = std::make_unique<Factories>(descriptions_);
}

// ---- report level

void Efs1Common::checkEnded() noexcept {
    dnpEfsVo_.reset();
    {
        std::lock_guard guard(souzCodeValuesLock_);
        souzCodeValues_.reset();
    }
    ensiCodes_ = {};
    // Without factories the batch step and the final step throw std::logic_error.
    factories_.reset();
}

// Clears what the previous report left, makes the factories, and then walks the sections. The
// factories must come first, because every section assembly takes its rules from them.
void Efs1Common::initValidators(framework::Efs1Document& document) {
    existUik104_ = false;
    isValidEfsDnp_1_5_ = false;
    dnpEfsVo_.reset();
    {
        std::lock_guard guard(souzCodeValuesLock_);
        souzCodeValues_.reset();
    }
    initializeFactories();
    const auto& efs1 = document.efs1();
    if (!efs1) throw std::invalid_argument("Efs1Common: нет корня отчета");
    // The batch step reads these flags instead of comparing the version string again for each
    // person.
    format2026_ = is2026(efs1->formatVersion);
    format2024Or2026_ = is2024Or2026(efs1->formatVersion);
    // The reference-code rules exist for the 2026 formats only; without dictionaries they are off.
    ensiCodes_ = {};
    if (dictionaries_ && is2026(efs1->formatVersion)) {
        // The cache object is made on first need and survives checkEnded, while the lists taken
        // from it belong to the current report.
        if (!ensiCodeCache_) ensiCodeCache_ = std::make_unique<ensi::EnsiCodeCache>(*dictionaries_);
        ensiCodes_ = ensiCodeCache_->current();
    }
    const auto& root = *document.efs1Meta();

    if (efs1->employer) addEmployerValidators(document, *efs1->employer, root.employer(), false);
    if (efs1->employerForWhom) addEmployerValidators(document, *efs1->employerForWhom, root.employerForWhom(), true);

    if (efs1->szv) {
        const auto section = root.szv();
        if (efs1->szv->dnpEfs)
            addDnpValidators(document, section, efs1->szv->dnpEfs);
        else
            dnpEfsVo_.reset();
        if (notNullAndNotEmpty(efs1->szv->dsvList)) {
            // Copies the references, so the order in the document itself stays as it was. A null
            // block or a missing position counts as 0, and equal positions keep their order:
            // positions 2, none, 1 are handled as none, 1, 2.
            std::vector<Ref<model::DsvEfs>> sorted(efs1->szv->dsvList->begin(), efs1->szv->dsvList->end());
            std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
                return (a ? a->position.value_or(0) : 0) < (b ? b->position.value_or(0) : 0);
            });
            std::int32_t i = 0;
            for (const auto& dsv : sorted) {
                // The number follows the sorted order and not the stated position. It advances
                // before the null test, so a null block still uses up a number.
                ++i;
                if (dsv) addDsvValidators(document, section.dsv(i), dsv, efs1->fillingDate);
            }
        }
        // Appended for any report with this section, even one without payment blocks.
        append(document, factories_->dsv.rule<Efs_szvDsv_1_9_Validator, Dsv::VS_EFS_DSV_1_9>(
                             framework::ValidationObject{std::any(efs1->szv), share(section), false}));
    }
    if (efs1->oss) addOssValidators(document);
    addEfs1Validators(document);
}

// ---- one batch of persons

framework::BatchValidatorsData Efs1Common::initAndvalidateBatchPersonsListValidators(
    framework::Efs1Document& document, const std::vector<framework::PersonInfoEfsPtr>& persons) {
    // The factories exist only between initValidators and checkEnded, so this catches a batch made
    // outside that span.
    if (!factories_) throw std::logic_error("Efs1Common: initValidators не вызван");
    auto& f = *factories_;
    const auto& efs1 = document.efs1();
    model::PositionPersonDataMap positionPersonDataMap;
    const auto section = document.efs1Meta()->szv();
    const Ref<model::DnpEfs> dnp = efs1->szv ? efs1->szv->dnpEfs : nullptr;
    RuleList list;
    RuleList reportList;
    // Starts from 4 rules per person, so a first batch of 50 persons reserves room for 200. A
    // wrong estimate costs a reallocation or spare memory and does not change the result.
    list.reserve(rulesPerPerson_.load(std::memory_order_relaxed) * persons.size());
    const auto& fields = document.fields();
    // The builders are copied once per batch and shared, so the rules of the persons need no
    // copies of their own.
    const BatchBuilders builders{
        std::make_shared<const request::Builder>(fields.requestBuilderToQvService),
        std::make_shared<const request::Builder>(fields.requestBuilderToQvServiceEmployerForWhom)};

    for (const auto& person : persons) {
        if (!person) continue;
        // A missing position becomes 0, both here and in the key of the result map at the end of
        // the loop.
        const auto personView = std::make_shared<model::ZlEfsMetaImpl>(section.zl(person->position.value_or(0)));
        append(list, f.efs1.rule<Efs1_1_9_Validator, Efs::VS_EFS1_1_9>(
                         framework::ValidationObject{std::any(person), personView, false}));
        const framework::ValidationObject snilsObject{framework::anyOf(person->snils), personView->snils(), true};
        append(list, f.commonDoc.rule<SnilsValidator, Doc::SNILS_LAST_CONTROL_NUM>(snilsObject, person, true));
        const framework::ValidationObject nameObject{framework::anyOf(person->fio), share(personView->personFio()),
                                                     false};
        append(list, f.commonDoc.rule<FirstAndLastNameValidator, Doc::FI>(nameObject, person, true));
        if (person->createArtificialErrorZl.value_or(false))
            append(list, f.commonDoc.rule<framework::CreateErrorValidator, Doc::FI>(nameObject, person));

        std::vector<std::optional<model::SzvStajRecordViews>> stajViews;
        if (notNullAndNotEmpty(person->szvStajList)) {
            std::vector<framework::ValidationObject> recordObjects;
            recordObjects.reserve(person->szvStajList->size());
            // One slot per record, null ones included. Sizing the vector before the loop means the
            // views made in it are not moved by later growth.
            stajViews.resize(person->szvStajList->size());
            std::int32_t n = 0;
            for (const auto& record : *person->szvStajList) {
                // Counted before the null test: in a list of A, null, C the last record gets
                // number 3 and slot 2, and slot 1 stays empty.
                ++n;
                if (!record) continue;
                auto& recordViews = stajViews[static_cast<std::size_t>(n - 1)].emplace(*personView, n, *record);
                addSzvStajValidators(document, *record, person, recordViews, dnp, builders, list);
                recordObjects.push_back(recordViews.object(record));
            }
            if (format2024Or2026_)
                append(list, f.efs1.rule<Efs1_1_13_Validator, Efs::VS_EFS1_1_13>(recordObjects, person));
            // Must stay after the 1_13 rule, which takes a copy: the move here empties
            // recordObjects.
            append(list, f.efs1.rule<Efs1_1_10_Validator, Efs::VS_EFS1_1_10>(std::move(recordObjects), person));
        }

        model::ValuesById addedEventMapVO;
        if (person->szvTd)
            addedEventMapVO = addSzvTdValidators(document, *person->szvTd, personView->szvtd(), person, *personView,
                                                 snilsObject, builders, list)
                                  .addedEventMapVO;

        model::ValuesById periodCalendarUnder12;
        if (notNullAndNotEmpty(person->szvStajList)) {
            // Needs the views filled in the loop above, so the record rules have to be made first.
            auto r = addSzvStajEfsValidators(document, person, stajViews, dnp, list);
            if (r.existUik104) {
                // The flag is shared by all batches and goes from false to true once. Only
                // initValidators clears it.
                bool expected = false;
                existUik104_.compare_exchange_strong(expected, true);
            }
            // Periods are kept only while the flag is unset, so a hit by this person or by one
            // handled earlier stops the collection.
            if (!r.periodCalendarUnder12.empty() && !existUik104_.load())
                for (auto& [id, objects] : r.periodCalendarUnder12) {
                    auto& target = periodCalendarUnder12[id];
                    target.insert(target.end(), std::make_move_iterator(objects.begin()),
                                  std::make_move_iterator(objects.end()));
                }
        }

        // This assembly fills two lists: list holds the rules of the persons, and reportList goes
        // back separately in the result.
        model::ValuesById szpgosMapVO;
        if (notNullAndNotEmpty(person->szpGosList))
            szpgosMapVO = addSzpGosValidators(person, *personView, *efs1, efs1, list, reportList).szpgosMapVO;

        if (format2026_ && ensiCodes_.usable(ensiCodes_.oksm))
            append(list,
                   f.ensi.rule<Efs_Ensi_1_3_Validator, Ensi::EFS_ENSI_1_3>(
                       framework::ValidationObject{framework::anyOf(person->personCitizenship), personView, false},
                       person, ensiCodes_.oksm));

        auto data = std::make_shared<model::Efs1PersonData>();
        data->snils = person->snils;
        data->personId = person->personId;
        data->fio = person->fio;
        // The three maps are moved because this is their last use; the next person starts with
        // fresh ones.
        data->periodCalendarUnder12 = std::move(periodCalendarUnder12);
        data->addedEventMapVO = std::move(addedEventMapVO);
        data->szpgosMapVO = std::move(szpgosMapVO);
        // A later person with the same position replaces the earlier entry.
        positionPersonDataMap[person->position.value_or(0)] = std::move(data);
    }

    // The next batches reserve for as many rules per person as the largest batch so far made.
    if (!persons.empty()) {
        // Division rounded up: 10 rules for 3 persons give (10 + 2) / 3 = 4. The test for an empty
        // batch keeps the divisor from being zero.
        const std::size_t made = (list.size() + persons.size() - 1) / persons.size();
        if (made > rulesPerPerson_.load(std::memory_order_relaxed))
            rulesPerPerson_.store(made, std::memory_order_relaxed);
    }
    framework::BatchValidatorsData result;
    // Has to run before the list is moved into the result, since it reads the rules from it.
    result.additionalDataRequests = document.preparePersonsValidators(list);
    result.localValidatorList = std::move(list);
    result.reportValidatorList = std::move(reportList);
    result.positionPersonDataMap = std::move(positionPersonDataMap);
    return result;
}

// ---- after all batches

void Efs1Common::initRemainingValidatorsForAllPersons(framework::Efs1Document& document) {
    // Runs after the last batch and before checkEnded, because the flags read below are final only
    // then and the factories must still exist.
    if (!factories_) throw std::logic_error("Efs1Common: initValidators не вызван");
    auto& f = *factories_;
    // Placed before the test for an empty map, so this rule depends on the early-pension block
    // alone and not on there being persons.
    if (dnpEfsVo_)
        append(document, f.dnp.rule<Efs_dnp_1_5_Validator, Dnp::EFS_DNP_1_5>(*dnpEfsVo_, isValidEfsDnp_1_5_.load()));
    const auto& map = document.metadataPositionSnilsMap();
    if (map.empty()) return;
    append(document, f.efs1.rule<Efs1_1_5_Validator, Efs::VS_EFS1_1_5>(
                         map, document.efs1Meta()->szv(), document.fields().wkbTxContextPropagationAdapter));
    // The flag is passed by value, so the rule keeps the state reached at this moment.
    append(document, f.commonDoc.rule<Vszl_vk_1_1_efs_Validator, Doc::VSZL_VK_1_1>(map, existUik104_.load()));
    append(document, f.szvTd.rule<Efs_szvTd_1_10_Validator, Td::EFS_SZV_TD_1_10>(map));
    if (is2026(document.efs1()->formatVersion) && ensiCodes_.usable(ensiCodes_.okogu))
        append(document,
               f.ensi.rule<Efs_Ensi_1_2_Validator, Ensi::EFS_ENSI_1_2>(document.efs1(), map, ensiCodes_.okogu));
}

}  // namespace mirt::rules
