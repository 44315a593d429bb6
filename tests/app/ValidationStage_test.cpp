// Stage 2 of the check over the validation engine, wired as the composition root wires it, the
// dictionary cache behind the engine's port; reading and the protocol are stand-ins.

#include "values/IllegalStateException.h"
#include "log/Logger.h"
#include "app/MirtCheckUseCase.h"
#include "engine/Efs1ValidationEngine.h"
#include "dictionaries/MirtMdmCachePort.h"
#include "platform/WkbTxContextPropagationAdapter.h"
#include "support/PlaceAt.h"
#include "support/ReportFixture.h"
#include "support/DictionaryCacheStack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <mutex>

namespace {

using mirt::app::CheckRequest;
using mirt::report::records::Efs1Dto;
using mirt::report::records::PersonDto;

// The embedded dictionaries in a cache filled as at start.
struct DictionaryCache : mirt::testing::DictionaryCacheStack {
    // Filling the cache in the constructor means that whatever is built after this object, such as
    // the port in ValidationRoad, refers to a cache that is ready for lookups.
    DictionaryCache() { cache.initCache(); }
};

// Two kinds of miss are told apart: a key the dictionary lacks gives an empty result, while a
// dictionary or pair of fields the cache does not serve throws.
TEST(MirtMdmCachePort, ForwardsTheEngineLookupsToTheDictionaryCache) {
    DictionaryCache dictionaries;
    const mirt::dictionaries::MirtMdmCachePort port(dictionaries.cache);
    struct Case {
        const char* name;
        const char* dictionary;
        const char* keyField;
        const char* resultField;
        const char* key;
        std::optional<std::string> expected;
        bool fails;
    };
    // A lookup finds the record whose keyField equals key and gives its resultField: categoryCode
    // "ЮЛ01" leads to code "1". In the rows that fail, expected is not looked at.
    const Case cases[] = {
        {"employer category to its code", "PolicyholderCategory", "categoryCode", "code", "ЮЛ01", "1", false},
        {"category the dictionary lacks", "PolicyholderCategory", "categoryCode", "code", "ЯЯ99", std::nullopt, false},
        {"lookup the cache is not configured for", "OKVED", "code", "code", "01.11", std::nullopt, true},
        {"no such dictionary", "Нет", "code", "code", "1", std::nullopt, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        mirt::log::ScopedLogCapture quiet;
        if (c.fails) {
            EXPECT_THROW(port.get(c.dictionary, c.keyField, c.resultField, c.key), std::invalid_argument);
        } else {
            EXPECT_EQ(port.get(c.dictionary, c.keyField, c.resultField, c.key), c.expected);
        }
    }
}

// Rules stand-in: no rule at all, and a failure in the batch that starts at failAt.
class ScriptedAssembly final : public mirt::rules::framework::Efs1RuleAssembly {
public:
    // While this is empty it equals no offset, so no batch fails.
    std::optional<std::int32_t> failAt;
    // Zero-based offsets of the batches that went through, in the order the calls got the lock. It
    // is read without the lock once the check has returned.
    std::vector<std::int32_t> batches;

    void initValidators(mirt::rules::framework::Efs1Document&) override {}
    // Reduces a batch to the offset of its first person, then either fails or records it, and
    // reports no findings, which is why a successful check ends with no validation groups.
    mirt::rules::framework::BatchValidatorsData initAndvalidateBatchPersonsListValidators(
        mirt::rules::framework::Efs1Document&,
        const std::vector<mirt::rules::framework::PersonInfoEfsPtr>& persons) override {
        // Positions count from 1, so a batch whose first person has position 11 gets offset 10.
        // The batch must hold at least one person for front() to be valid.
        const std::int32_t offset = persons.front()->position.value_or(0) - 1;
        // Thrown before the offset is recorded, so a failed batch does not show up in batches.
        if (failAt == offset) throw std::runtime_error("сбой правил пачки");
        {
            // The engine may call from several threads, and appending to a vector from two of them
            // at once would be a data race.
            std::lock_guard lock(mutex_);
            batches.push_back(offset);
        }
        EXPECT_FALSE(persons.empty());
        return {};
    }
    void initRemainingValidatorsForAllPersons(mirt::rules::framework::Efs1Document&) override {}

private:
    std::mutex mutex_;
};

// Reading stand-in: hands the check the fixture's header and persons.
class FixtureReader final {
public:
    // Only a reference is kept, so the fixture has to outlive the reader.
    explicit FixtureReader(mirt::testing::ReportFixture& store) : store_(store) {}
    // The path and the second argument are ignored: whatever file the request names, the report
    // comes from the fixture.
    mirt::reading::ParsingResponseDto processEfs1(const std::filesystem::path&, const std::string&,
                                                  mirt::report::Report& report) {
        auto& read = *store_.getCurrentReport();
        report.efs1Id = read.efs1Id;
        report.dnpId = read.dnpId;
        report.processId = read.processId;
        report.efs1Dto = read.efs1Dto;
        // The persons are moved out of the fixture, which leaves it with emptied records, so each
        // test stores a report and runs one check on it. The header is copied and stays.
        for (auto& person : read.persons) report.persons.push_back(std::move(person));
        return {.documentId = report.efs1Id, .documentFormat = std::nullopt};
    }

private:
    mirt::testing::ReportFixture& store_;
};

// The check over the engine and its collaborators as the composition root builds them.
struct ValidationRoad {
    // Members are built in the order they are declared, and later ones take references or pointers
    // to earlier ones: the port to the cache, the mappers to each other, the check to nearly
    // everything. Moving a member up past something it uses would hand out a reference to an
    // object not yet built.
    mirt::testing::ReportFixture store;
    DictionaryCache dictionaries;
    mirt::engine::Efs1ValidationIntegrationPort integration;
    mirt::platform::WkbTxContextPropagationAdapter context;
    mirt::dictionaries::MirtMdmCachePort mdmCachePort{dictionaries.cache};
    mirt::engine::Efs1UzzpMapper uzzp;
    mirt::engine::Efs1SzpGosMapper szpGos{uzzp};
    mirt::engine::Efs1PersonMapper persons{szpGos};
    mirt::engine::Efs1OssMapper oss;
    mirt::engine::Efs1Mapper header{persons, oss, &mdmCachePort};
    mirt::model::Efs1MetadataMapper metadataMapper;
    mirt::engine::ManageErrorParameters settings;
    std::shared_ptr<ScriptedAssembly> assembly;
    mirt::engine::Efs1DocumentFactory factory;
    mirt::engine::Efs1PersonsBatchValidationService batch{persons, integration, settings};
    mirt::engine::ValidationResultService grouping;
    mirt::engine::ValidationGroupMapper groupMapper;
    mirt::engine::Efs1ValidationEngine engine;
    FixtureReader reader{store};
    mirt::protocol::XmlXsdErrorCreator xmlXsdErrorCreator;
    mirt::report::ReportIds reportIds;
    mirt::app::FileOutputWriter writer;
    // what the protocol was given
    std::optional<std::size_t> validationGroups;
    std::vector<PersonDto> protocolPersons;
    // The callbacks capture this, so the object must stay where it was built; a copy's check would
    // still drive the engine and fill the results of the first one.
    mirt::app::MirtCheckUseCase check{
        {.reader = std::bind_front(&FixtureReader::processEfs1, &reader),
         .ruleEngine =
             [this](mirt::report::Report& report, const mirt::engine::Efs1ValidationRunRequest& request) {
                 return engine.validate(report, request);
             },
         .protocolWriter =
             [this](mirt::report::Report& report, mirt::app::MirtCheckUseCase::ValidationGroups groups,
                    const std::string&) {
                 // Setting the optional also records that the protocol step was reached: empty
                 // means it was never called, 0 that it was called without groups.
                 validationGroups = groups.size();
                 for (const auto& person : report.persons) protocolPersons.push_back(person);
                 return std::string("<УПП/>");
             },
         .xmlXsdErrorCreator = xmlXsdErrorCreator,
         .reportIds = reportIds,
         .outputWriter = writer,
         .stdoutSink = [](std::string_view) {}}};

    // The pointer is moved into the member first, and the factory is then given the member,
    // because rules is empty by that time. The engine's 10 is the batch size seen in the offsets
    // 0, 10 and 20.
    explicit ValidationRoad(std::shared_ptr<ScriptedAssembly> rules)
        : assembly(std::move(rules)),
          factory(header, metadataMapper, &mdmCachePort, settings, &context, assembly),
          engine({factory, batch, grouping, groupMapper}, 10, 4) {}
};

const CheckRequest kRequest = mirt::testing::requestOf("x.xml", std::nullopt);

// The least header the engine accepts here: it refuses one without both dates, and the category is
// one the embedded dictionary knows. The offset is in seconds, 3 * 3600 for UTC+3.
Efs1Dto storedHeader() {
    Efs1Dto h;
    h.processId = "mirt-42";
    h.applicationDate = mirt::values::OffsetDateTime{{mirt::values::makeDate(2026, 3, 31), {9, 0, 0, 0}}, 3 * 3600};
    h.registrationDate = h.applicationDate;
    h.employerInsurerCategoryCodeFl = "ЮЛ01";
    return h;
}

void storeReport(mirt::testing::ReportFixture& store, Efs1Dto header, int personCount) {
    store.create(std::move(header));
    std::vector<PersonDto> list(static_cast<std::size_t>(personCount));
    for (int i = 0; i < personCount; ++i) list[static_cast<std::size_t>(i)].position = i + 1;
    store.savePersons(std::move(list));
}

TEST(ValidationStage, RunsTheEngineOverTheStoredReportInBatches) {
    ValidationRoad road(std::make_shared<ScriptedAssembly>());
    storeReport(road.store, storedHeader(), 25);
    mirt::log::ScopedLogCapture capture;
    road.check.check(kRequest);
    // The comparison with an empty optional is false, so this also fails if the protocol step was
    // never reached.
    EXPECT_EQ(road.validationGroups, 0u);
    // Batches may finish in any order, so the offsets are sorted before they are compared: 25
    // persons in tens start at 0, 10 and 20, the last batch holding five.
    std::sort(road.assembly->batches.begin(), road.assembly->batches.end());
    EXPECT_EQ(road.assembly->batches, (std::vector<std::int32_t>{0, 10, 20}));
    // every batch gave back its stored persons; the count stays for the protocol
    const auto& stored = road.protocolPersons;
    EXPECT_EQ(stored.size(), 25u);
    // The positions 1 to 25 set by storeReport were there for the rules, yet the persons that
    // reach the protocol no longer carry them.
    EXPECT_TRUE(std::none_of(stored.begin(), stored.end(), [](const PersonDto& p) { return p.position.has_value(); }));
    const auto messages = capture.messages();
    const auto has = [&](const std::string& text) {
        return std::any_of(messages.begin(), messages.end(),
                           [&](const std::string& m) { return m.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(has("Этап 2/3. Начата валидация документа: processId=mirt-42, efs1Id=1"));
    EXPECT_TRUE(has("Подготовлен offline source для validator: processId=mirt-42, efs1Id="));
    // Searched for apart from the text before it, so the id printed between the two is left open.
    EXPECT_TRUE(has(", personsCount=25"));
    EXPECT_TRUE(has("Этап 2/3. Валидация завершена: processId=mirt-42, completed=true, validationGroupsCount=0"));
    // every rule of the catalogue is built: no warning about missing ones
    EXPECT_EQ(capture.messages(mirt::log::Level::WARN), std::vector<std::string>{});
}

// A failure of the engine reaches the check as it is, which ends with an error; the stage does
// not end and no protocol is made.
TEST(ValidationStage, EngineFailuresReachTheCheckUnchanged) {
    // The header function spoils the stored header before the run, failingBatch is the offset of
    // the batch to fail, and message is the text expected of the nested cause.
    struct Case {
        const char* name;
        std::function<void(Efs1Dto&)> header;
        std::optional<std::int32_t> failingBatch;
        const char* message;
    };
    const Case cases[] = {
        {"header without its application date", [](Efs1Dto& h) { h.applicationDate.reset(); }, std::nullopt,
         "applicationDate and registrationDate are required"},
        {"failure in the rules of the second batch", [](Efs1Dto&) {}, 10, "Ошибка при обработке пачки ЗЛ"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto rules = std::make_shared<ScriptedAssembly>();
        rules->failAt = c.failingBatch;
        ValidationRoad road(rules);
        Efs1Dto header = storedHeader();
        c.header(header);
        storeReport(road.store, header, 25);
        mirt::log::ScopedLogCapture capture;
        try {
            road.check.check(kRequest);
            ADD_FAILURE() << "the check did not fail";
        } catch (const mirt::app::CheckFailedError& e) {
            try {
                // The check's own error wraps the engine's, and this throws the inner one into the
                // handler below. With nothing nested it simply returns, and the next line reports
                // the lack of a cause.
                std::rethrow_if_nested(e);
                ADD_FAILURE() << "no cause";
            } catch (const std::exception& cause) {
                EXPECT_STREQ(cause.what(), c.message);
            }
        }
        // An empty optional shows that the protocol callback was not called at all.
        EXPECT_FALSE(road.validationGroups) << "no protocol";
        for (const auto& m : capture.messages()) EXPECT_EQ(m.find("Валидация завершена"), std::string::npos) << m;
    }
}

}  // namespace
