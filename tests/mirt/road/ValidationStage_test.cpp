// Stage 2 of the check over the validation engine, wired as the composition root wires it, the
// dictionary cache behind the engine's port; reading and the protocol are stand-ins.

#include "common/IllegalStateException.h"
#include "common/logging/Logger.h"
#include "mirt/app/MirtCheckUseCase.h"
#include "validation/engine/process/Efs1ValidationEngine.h"
#include "mirt/mdm/MirtMdmCachePort.h"
#include "common/context/WkbTxContextPropagationAdapter.h"
#include "support/ReportFixture.h"
#include "support/DictionaryCacheStack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <mutex>

namespace {

namespace vd = validation::core::validators;
using efs1::register_::dto::Efs1Dto;
using efs1::register_::dto::person::PersonDto;
using mirt::app::CheckRequest;

// The embedded dictionaries in a cache filled as at start.
struct DictionaryCache : mirt::testing::DictionaryCacheStack {
    // Filled here, so a port built over the cache later finds the dictionaries in place.
    DictionaryCache() { cache.initCache(); }
};

TEST(MirtMdmCachePort, ForwardsTheEngineLookupsToTheDictionaryCache) {
    DictionaryCache dictionaries;
    const mirt::mdm::MirtMdmCachePort port(dictionaries.cache);
    struct Case {
        const char* name;
        const char* dictionary;
        const char* keyField;
        const char* resultField;
        const char* key;
        // Absent together with fails being false means that a missing key is an ordinary empty
        // answer, not an error. Where fails is true this field is not looked at.
        std::optional<std::string> expected;
        bool fails;
    };
    const Case cases[] = {
        {"employer category to its code", "PolicyholderCategory", "categoryCode", "code", "ЮЛ01", "1", false},
        {"category the dictionary lacks", "PolicyholderCategory", "categoryCode", "code", "ЯЯ99", std::nullopt,
         false},
        {"lookup the cache is not configured for", "OKVED", "code", "code", "01.11", std::nullopt, true},
        {"no such dictionary", "Нет", "code", "code", "1", std::nullopt, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        common::logging::ScopedLogCapture quiet;
        if (c.fails) {
            EXPECT_THROW(port.get(c.dictionary, c.keyField, c.resultField, c.key), std::invalid_argument);
        } else {
            EXPECT_EQ(port.get(c.dictionary, c.keyField, c.resultField, c.key), c.expected);
        }
    }
}

// Rules stand-in: no rule at all, and a failure in the batch that starts at failAt.
class ScriptedAssembly final : public vd::Efs1RuleAssembly {
public:
    // Compared with the zero-based offset of a batch, not with its number or a position: 10 fails
    // the batch that starts at position 11.
    std::optional<std::int32_t> failAt;
    // Offsets in the order in which the batches got here, which is not fixed when they run in
    // parallel; sort before comparing. A failed batch is not listed.
    std::vector<std::int32_t> batches;

    void initValidators(vd::Efs1Document&) override {}
    vd::BatchValidatorsData initAndvalidateBatchPersonsListValidators(
        vd::Efs1Document&, const std::vector<vd::PersonInfoEfsPtr>& persons) override {
        // Positions count from 1, so a batch that starts with position 21 has offset 20.
        const std::int32_t offset = persons.front()->position.value_or(0) - 1;
        if (failAt == offset) throw std::runtime_error("сбой правил пачки");
        {
            // Batches may run on different threads, and push_back on a shared vector needs the
            // lock.
            std::lock_guard lock(mutex_);
            batches.push_back(offset);
        }
        EXPECT_FALSE(persons.empty());
        return {};
    }
    void initRemainingValidatorsForAllPersons(vd::Efs1Document&) override {}

private:
    std::mutex mutex_;
};

// Reading stand-in: hands the check the fixture's header and persons.
class FixtureReader final : public efs1::xml::engine::process::Efs1ProcessService {
public:
    explicit FixtureReader(mirt::testing::ReportFixture& store) : store_(store) {}
    efs1::xml::engine::process::parsingByFormat::ParsingResponseDto processEfs1(
        const std::filesystem::path&, const std::string&, efs1::register_::Report& report) override {
        auto& read = *store_.getCurrentReport();
        report.efs1Id = read.efs1Id;
        report.dnpId = read.dnpId;
        report.processId = read.processId;
        report.efs1Dto = read.efs1Dto;
        // The persons are moved, not copied, and the store keeps moved-from entries whose contents
        // cannot be relied on, so a stored report is good for one check.
        for (auto& person : read.persons) report.persons.push_back(std::move(person));
        return {.documentId = report.efs1Id, .documentFormat = std::nullopt};
    }

private:
    mirt::testing::ReportFixture& store_;
};

// The check over the engine and its collaborators as the composition root builds them.
struct ValidationRoad {
    // Declaration order matters from here on: members are built from top to bottom and many are
    // given one above them, as mdmCachePort is given the cache and reader the store. Moving a
    // member above what it uses would hand it an object that does not exist yet.
    mirt::testing::ReportFixture store;
    DictionaryCache dictionaries;
    validation::engine::port::integration::Efs1ValidationIntegrationPort integration;
    common::context::WkbTxContextPropagationAdapter context;
    mirt::mdm::MirtMdmCachePort mdmCachePort{dictionaries.cache};
    validation::engine::mapper::efs1::Efs1UzzpMapper uzzp;
    validation::engine::mapper::efs1::Efs1SzpGosMapper szpGos{uzzp};
    validation::engine::mapper::efs1::Efs1PersonMapper persons{szpGos};
    validation::engine::mapper::efs1::Efs1OssMapper oss;
    validation::engine::mapper::efs1::Efs1Mapper header{persons, oss, &mdmCachePort};
    validation::engine::mapper::efs1::Efs1MetadataMapper metadataMapper;
    validation::engine::config::ManageErrorParameters settings;
    // Given to the factory and also kept here, so a test can read which batches ran.
    std::shared_ptr<ScriptedAssembly> assembly;
    validation::engine::factory::Efs1DocumentFactory factory;
    validation::engine::process::batch::Efs1PersonsBatchValidationService batch{persons, integration, settings};
    validation::engine::process::group::ValidationResultService grouping;
    validation::engine::mapper::upp::ValidationGroupMapper groupMapper;
    validation::engine::process::Efs1ValidationEngine engine;
    FixtureReader reader{store};
    mirt::process::XmlXsdErrorCreator xmlXsdErrorCreator;
    efs1::register_::ReportIds reportIds;
    mirt::adapter::FileOutputWriter writer;
    // what the protocol was given
    std::optional<std::size_t> validationGroups;
    // Copies, as the writer gets the report by reference and the test looks at the persons after
    // the check has ended.
    std::vector<PersonDto> protocolPersons;
    // The lambdas capture this, so the struct has to stay where it was built: a copy or move would
    // leave them pointing at the old object.
    mirt::app::MirtCheckUseCase check{
        {.reader = reader,
         .ruleEngine = [this](efs1::register_::Report& report,
                              const validation::engine::process::Efs1ValidationRunRequest& request) {
             return engine.validate(report, request);
         },
         .protocolWriter = [this](efs1::register_::Report& report, mirt::app::MirtCheckUseCase::ValidationGroups groups,
                                  const std::string&) {
             // Set nowhere else, so an empty value after a check means that no protocol was asked
             // for.
             validationGroups = groups.size();
             for (const auto& person : report.persons) protocolPersons.push_back(person);
             return std::string("<УПП/>");
         },
         .xmlXsdErrorCreator = xmlXsdErrorCreator,
         .reportIds = reportIds,
         .outputWriter = writer,
         .stdoutSink = [](std::string_view) {}}};

    // Members are initialised in declaration order, so assembly already holds the rules when
    // factory gets it; the parameter itself has been moved from and must not be used after that.
    // The 10 is what splits 25 persons into batches at 0, 10 and 20.
    explicit ValidationRoad(std::shared_ptr<ScriptedAssembly> rules)
        : assembly(std::move(rules)),
          factory(header, metadataMapper, &mdmCachePort, settings, &context, assembly),
          engine({factory, batch, grouping, groupMapper}, 10, 4) {}
};

const CheckRequest kRequest{.input = "x.xml", .output = std::nullopt};

Efs1Dto storedHeader() {
    Efs1Dto h;
    h.processId = "mirt-42";
    // The engine refuses a header that lacks its application or registration date, so both are set
    // here; a failure case takes the first away again.
    h.applicationDate = common::time::OffsetDateTime{{common::time::makeDate(2026, 3, 31), {9, 0, 0, 0}}, 3 * 3600};
    h.registrationDate = h.applicationDate;
    // A category the embedded dictionary knows, with code 1, so looking it up finds an answer.
    h.employerInsurerCategoryCodeFl = "ЮЛ01";
    return h;
}

void storeReport(mirt::testing::ReportFixture& store, Efs1Dto header, int personCount) {
    store.create(std::move(header));
    std::vector<PersonDto> list(static_cast<std::size_t>(personCount));
    // ScriptedAssembly works out batch offsets from these positions, so they have to run from 1
    // without gaps.
    for (int i = 0; i < personCount; ++i) list[static_cast<std::size_t>(i)].position = i + 1;
    store.savePersons(std::move(list));
}

TEST(ValidationStage, RunsTheEngineOverTheStoredReportInBatches) {
    ValidationRoad road(std::make_shared<ScriptedAssembly>());
    storeReport(road.store, storedHeader(), 25);
    common::logging::ScopedLogCapture capture;
    road.check.check(kRequest);
    EXPECT_EQ(road.validationGroups, 0u);
    std::sort(road.assembly->batches.begin(), road.assembly->batches.end());
    // 25 persons give batches of positions 1 to 10, 11 to 20 and 21 to 25.
    EXPECT_EQ(road.assembly->batches, (std::vector<std::int32_t>{0, 10, 20}));
    // every batch gave back its stored persons; the count stays for the protocol
    const auto& stored = road.protocolPersons;
    EXPECT_EQ(stored.size(), 25u);
    // storeReport gave each person a position. Its absence now, with the number of entries still
    // 25, shows that they were emptied in place and not removed.
    EXPECT_TRUE(std::none_of(stored.begin(), stored.end(), [](const PersonDto& p) { return p.position.has_value(); }));
    const auto messages = capture.messages();
    const auto has = [&](const std::string& text) {
        return std::any_of(messages.begin(), messages.end(),
                           [&](const std::string& m) { return m.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(has("Этап 2/3. Начата валидация документа: processId=mirt-42, efs1Id=1"));
    EXPECT_TRUE(has("Подготовлен offline source для validator: processId=mirt-42, efs1Id="));
    EXPECT_TRUE(has(", personsCount=25"));
    EXPECT_TRUE(has("Этап 2/3. Валидация завершена: processId=mirt-42, completed=true, validationGroupsCount=0"));
    // every rule of the catalogue is built: no warning about missing ones
    EXPECT_EQ(capture.messages(common::logging::Level::WARN), std::vector<std::string>{});
}

// A failure of the engine reaches the check as it is, which ends with an error; the stage does
// not end and no protocol is made.
TEST(ValidationStage, EngineFailuresReachTheCheckUnchanged) {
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
        common::logging::ScopedLogCapture capture;
        try {
            road.check.check(kRequest);
            ADD_FAILURE() << "the check did not fail";
        } catch (const mirt::app::CheckFailedError& e) {
            try {
                // The check wraps the engine's exception in its own. This rethrows the wrapped one
                // for the handler below and returns quietly if there is none, which counts as a
                // failure.
                std::rethrow_if_nested(e);
                ADD_FAILURE() << "no cause";
            } catch (const std::exception& cause) {
                // For the failing batch this is the engine's message, not the text
                // ScriptedAssembly threw.
                EXPECT_STREQ(cause.what(), c.message);
            }
        }
        EXPECT_FALSE(road.validationGroups) << "no protocol";
        for (const auto& m : capture.messages()) EXPECT_EQ(m.find("Валидация завершена"), std::string::npos) << m;
    }
}

}  // namespace
