/*
 * Runs MdmCacheService over NsiRequestService and CacheConfig, with a fake source at the bottom.
 * Rows go from the source through NsiRequestService into one entry per configured request, and
 * get, getMap, getObjectMap and getObjectCollection read those entries. Lookups therefore need
 * initCache first; updateCache and cacheAutoUpdate rebuild the entries later. Log messages are
 * part of what is checked, so a capture is often opened only after the first fill. The last test
 * reads from several threads during rebuilds.
 */
#include "dictionaries/MdmCacheService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "log/Logger.h"
#include "dictionaries/FakeCacheSource.h"
#include "dictionaries/MdmErrors.h"
#include "dictionaries/CacheConfig.h"
#include "support/TimeBound.h"

namespace {

using namespace mirt::dictionaries;
using namespace mirt::dictionaries;
using namespace mirt::dictionaries;
using mirt::log::Level;
using mirt::log::ScopedLogCapture;

DictionaryPolicyholderCategory category(std::string code, std::string categoryCode) {
    DictionaryPolicyholderCategory r;
    r.code = std::move(code);
    r.categoryCode = std::move(categoryCode);
    return r;
}

DictionaryVerificationCodes row(std::string code, std::string documents) {
    DictionaryVerificationCodes r;
    r.verificationCode = std::move(code);
    r.documentList = std::move(documents);
    return r;
}

class MdmCacheServiceTest : public ::testing::Test {
protected:
    // Only four types get rows. For the other configured types the source gives an empty list,
    // which still fills their entries.
    MdmCacheServiceTest() {
        source.add(category("1", "ЮЛ01")).add(category("2", "ИП01"));
        source.add(row("АФ.КСФ.1.1", "ЕФС-1")).add(row("ВС.СЗВ-ДСО.1.16", "СЗВ-ДСО"));
        DictionaryConempmedorganiz c;
        c.code = "1";
        c.shortname = "ВМП";
        source.add(c);
        DictionaryOKSM s;
        s.code = "643";
        source.add(s);
    }
    mdm::testing::FakeCacheSource source;
    // Built from source, so it must be declared after it: members are initialized in declaration
    // order.
    mirt::dictionaries::NsiRequestService nsi{source};
    mirt::dictionaries::CacheConfig config;
};

TEST_F(MdmCacheServiceTest, InitCacheFillsEveryConfiguredEntryOnce) {
    // The schedule has six fields with seconds first, here 21:00:00 each day, so the tests start
    // refreshes themselves and do not wait for it.
    MdmCacheService service(nsi, config, "0 0 21 * * *", true);
    ScopedLogCapture capture;
    service.initCache();
    // One source call per configured request, not per type: DictionaryPolicyholderCategory is
    // asked for twice, once for each direction of its map.
    EXPECT_EQ(source.calls, 13);
    EXPECT_EQ(capture.messages(Level::INFO),
              (std::vector<std::string>{"Запрос в НСИ для заполнения кэша при старте сервиса", "Кэш из НСИ запрошен"}));
    EXPECT_EQ(capture.messages(Level::DEBUG).size(), 13u);
}

TEST_F(MdmCacheServiceTest, GetReadsTheValueMap) {
    MdmCacheService service(nsi, config, "0 0 21 * * *", true);
    service.initCache();
    const auto& type = DictionaryPolicyholderCategory::dictionaryClass();
    // The same two rows are read through two maps, from category code to code and back.
    EXPECT_EQ(service.get("categoryCode", "code", "ЮЛ01", type), "1");
    EXPECT_EQ(service.get("code", "categoryCode", "2", type), "ИП01");
    // A value that is not in the map, or no value at all, is an ordinary empty result; only a
    // request that is not configured is an error.
    EXPECT_EQ(service.get("categoryCode", "code", "ФЛ09", type), std::nullopt);
    EXPECT_EQ(service.get("categoryCode", "code", std::nullopt, type), std::nullopt);
}

TEST_F(MdmCacheServiceTest, GetOfUnconfiguredRequestIsLoggedAndWrapped) {
    MdmCacheService service(nsi, config, "0 0 21 * * *", true);
    service.initCache();
    // Opened after the fill, so the messages of the fill are not captured.
    ScopedLogCapture capture;
    const auto& type = DictionaryPolicyholderCategory::dictionaryClass();
    try {
        // Both fields belong to the request, but no configured request leads from code to this
        // target.
        service.get("code", "categoryPolicyholder", "1", type);
        FAIL() << "no error";
    } catch (const std::invalid_argument& ex) {
        EXPECT_STREQ(
            ex.what(),
            "Ошибка при получении кэша по запросу MdmRequestGetBuilder{key='code', value='1', "
            "targetFieldName='categoryPolicyholder'} для класса mdm.core.dictionary.DictionaryPolicyholderCategory");
        try {
            // Rethrows the cause carried by the outer error; without one it returns and the FAIL
            // below is reached. Both errors have the same type, so only their texts tell them
            // apart: the outer one names the value asked for, the inner one the cache request.
            std::rethrow_if_nested(ex);
            FAIL() << "no cause";
        } catch (const std::invalid_argument& cause) {
            EXPECT_EQ(std::string(cause.what()).rfind("Для запроса MdmGenerateBuilder{key='code'", 0), 0u);
            EXPECT_NE(std::string(cause.what()).find(" нет конфигурации в методе cacheConfig"), std::string::npos);
        }
    }
    EXPECT_EQ(capture.messages(Level::ERROR).size(), 1u);
}

TEST_F(MdmCacheServiceTest, MapsAreReadOnlyViewsOfTheEntries) {
    MdmCacheService service(nsi, config, "0 0 21 * * *", true);
    service.initCache();
    auto shortNames = service.getMap("code", "shortname", DictionaryConempmedorganiz::dictionaryClass());
    // Entries hold a variant; std::get throws if this map held records instead of texts.
    EXPECT_EQ(std::get<std::string>(*shortNames->find("1")), "ВМП");
    auto catalogue = service.getObjectMap("verificationCode", DictionaryVerificationCodes::dictionaryClass());
    EXPECT_EQ(catalogue->size(), 2u);
    // With no rebuild in between, a second lookup gives an equal result.
    EXPECT_EQ(shortNames, service.getMap("code", "shortname", DictionaryConempmedorganiz::dictionaryClass()));
}

TEST_F(MdmCacheServiceTest, CollectionsAreFreshCopies) {
    MdmCacheService service(nsi, config, "0 0 21 * * *", true);
    service.initCache();
    // the lookup without ordering finds the configured request that has one
    auto query = mirt::dictionaries::CacheConfig::buildIpuMdmGenerateBuilder("ЕФС-1").query;
    auto first = service.getObjectCollection<DictionaryVerificationCodes>(query);
    ASSERT_EQ(first.size(), 2u);  // the fake source does not filter: the entry is what it gave
    // The caller owns the vector it got: emptying it leaves the entry with both rows.
    first.clear();
    EXPECT_EQ(service.getObjectCollection<DictionaryVerificationCodes>(query).size(), 2u);
    EXPECT_EQ(service.getObjectCollection<DictionaryOKSM>().at(0).code, "643");
    // Configured but without rows gives an empty list, whereas a type that is not configured
    // throws.
    EXPECT_TRUE(service.getObjectCollection<DictionaryOKVED>().empty());
}

TEST_F(MdmCacheServiceTest, UnconfiguredCollectionIsRefusedUnwrapped) {
    MdmCacheService service(nsi, config, "0 0 21 * * *", true);
    service.initCache();
    try {
        // The refusal comes straight from the lookup, without the outer message that get adds.
        service.getObjectCollection(DictionaryDirchecksxmlRaschOPSSvedUpl::dictionaryClass());
        FAIL() << "no error";
    } catch (const std::invalid_argument& ex) {
        EXPECT_STREQ(ex.what(),
                     "Для запроса MdmGenerateBuilder{key='null', targetMdmClass=class "
                     "mdm.core.dictionary.DictionaryDirchecksxmlRaschOPSSvedUpl, resultIsObject=true, "
                     "resultIsCollect=true, targetFieldName='null'} нет конфигурации в методе cacheConfig");
    }
}

TEST_F(MdmCacheServiceTest, FailedRebuildKeepsTheOldEntries) {
    MdmCacheService service(nsi, config, "0 0 21 * * *", true);
    service.initCache();
    // Set only after the first fill, so the failure hits the rebuild and there are old entries to
    // keep.
    source.fail(DictionaryOKSM::dictionaryClass());
    ScopedLogCapture capture;
    // A failed rebuild is reported as false and logged, not thrown, unlike a failure in initCache.
    EXPECT_FALSE(service.updateCache());
    // The space at the end belongs to the message.
    EXPECT_EQ(capture.messages(Level::ERROR), (std::vector<std::string>{"Данные кэша не были обновлены "}));
    // Both the type that failed and one whose rows were available must still answer from the
    // earlier fill.
    EXPECT_EQ(service.getObjectCollection<DictionaryOKSM>().size(), 1u);
    EXPECT_EQ(service.get("categoryCode", "code", "ЮЛ01", DictionaryPolicyholderCategory::dictionaryClass()), "1");
}

TEST_F(MdmCacheServiceTest, FailedStartUpFillPropagatesAndLeavesCacheEmpty) {
    MdmCacheService service(nsi, config, "0 0 21 * * *", true);
    // OKSM stands before OKZ in the configured list, so storing entries one by one in that order
    // would leave OKSM readable; the last check shows that it is not.
    source.fail(DictionaryOKZ::dictionaryClass());
    ScopedLogCapture capture;
    EXPECT_THROW(service.initCache(), std::runtime_error);
    // The closing message of a successful fill must be missing.
    EXPECT_EQ(capture.messages(Level::INFO),
              (std::vector<std::string>{"Запрос в НСИ для заполнения кэша при старте сервиса"}));
    // A cache that was never filled gives its own error type, distinct from the one for a request
    // that is not configured.
    EXPECT_THROW(service.getObjectCollection<DictionaryOKSM>(), MissingValueError);
}

TEST_F(MdmCacheServiceTest, ScheduledRefreshFollowsTheSetting) {
    {
        MdmCacheService off(nsi, config, "0 0 21 * * *", false);
        off.initCache();
        // Taken after the fill, so any further call must come from the refresh under test.
        const int calls = source.calls.load();
        ScopedLogCapture capture;
        off.cacheAutoUpdate();
        EXPECT_EQ(source.calls, calls);
        // Without a level this covers messages of every level: a refresh that is switched off is
        // silent too.
        EXPECT_TRUE(capture.messages().empty());
    }
    MdmCacheService on(nsi, config, "0 0 21 * * *", true);
    on.initCache();
    ScopedLogCapture capture;
    on.cacheAutoUpdate();
    EXPECT_EQ(capture.messages(Level::INFO), (std::vector<std::string>{"Данные кэша автоматически обновлены"}));
}

TEST_F(MdmCacheServiceTest, ScheduleFiresOnItsOwnThreadAndStopsWithTheService) {
    // Declared outside the block so that it outlives the schedule thread, whose messages it
    // collects.
    ScopedLogCapture capture;
    {
        // Stars in all six fields make the schedule fire every second.
        MdmCacheService service(nsi, config, "* * * * * *", true);
        service.initCache();
        const auto fired = [&] {
            auto info = capture.messages(Level::INFO);
            return std::find(info.begin(), info.end(), "Данные кэша автоматически обновлены") != info.end();
        };
        // (a bound for a hang only: on a busy machine the thread may wake late)
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(mirt::testing::kHangSeconds);
        // Polls every 10 ms and stops at the first refresh message, so the long bound costs time
        // only when nothing fires.
        while (!fired() && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_TRUE(fired());
    }  // the destructor wakes and joins the schedule thread
    const int calls = source.calls.load();
    // Longer than the one second between firings, so a schedule thread still running would have
    // called the source again by now.
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    EXPECT_EQ(source.calls, calls);
}

TEST_F(MdmCacheServiceTest, MalformedScheduleFailsConstruction) {
    // Five fields where six are needed; the error comes from the constructor, not at the first
    // firing.
    EXPECT_THROW(MdmCacheService(nsi, config, "0 0 21 * *", true), std::invalid_argument);
}

// Rows whose content tells the rebuild that made them.
class GenerationSource : public mirt::dictionaries::CacheSourcePort {
public:
    RecordList getCache(const MdmGenerateBuilder& request) const override {
        // Read once per call, so all rows of one answer carry the same number and a mix of numbers
        // in a list betrays a mix of rebuilds.
        const std::string g = std::to_string(generation.load());
        RecordList rows;
        if (request.targetMdmClass == &DictionaryPolicyholderCategory::dictionaryClass()) {
            rows.push_back(std::make_shared<const DictionaryRecord>(category(g, "ЮЛ01")));
        } else if (request.targetMdmClass == &DictionaryOKSM::dictionaryClass()) {
            for (int i = 0; i < 50; ++i) {
                DictionaryOKSM r;
                r.code = g;
                rows.push_back(std::make_shared<const DictionaryRecord>(r));
            }
        }
        return rows;
    }
    std::atomic<int> generation{0};
};

TEST(MdmCacheServiceConcurrency, ReadersSeeWholeSnapshotsWhileRebuilding) {
    GenerationSource source;
    mirt::dictionaries::NsiRequestService nsi{source};
    mirt::dictionaries::CacheConfig config;
    MdmCacheService service(nsi, config, "0 0 21 * * *", true);
    // Must come before the readers start: a lookup in an empty cache throws, and an exception
    // leaving a thread function ends the process.
    service.initCache();

    std::atomic<bool> done{false};
    std::atomic<int> failures{0};
    std::vector<std::thread> readers;
    for (int t = 0; t < 4; ++t) {
        readers.emplace_back([&] {
            while (!done.load()) {
                auto rows = service.getObjectCollection<DictionaryOKSM>();
                // The size is checked first, so front() is reached only with 50 rows. A list
                // holding codes 7 and 8 together would count as a failure.
                const bool whole = rows.size() == 50 && std::all_of(rows.begin(), rows.end(), [&](const auto& r) {
                                       return r.code == rows.front().code;
                                   });
                // This second lookup may already see a later rebuild than the rows above, so its
                // value is checked for presence only and not compared with them.
                auto value =
                    service.get("categoryCode", "code", "ЮЛ01", DictionaryPolicyholderCategory::dictionaryClass());
                if (!whole || !value) failures.fetch_add(1);
            }
        });
    }
    for (int i = 1; i <= 30; ++i) {
        // Set before the rebuild, which copies the number into its rows.
        source.generation = i;
        EXPECT_TRUE(service.updateCache());
    }
    done = true;
    // The readers hold references to locals of this test, so they must end before it does; joining
    // also makes their last failure counts visible.
    for (auto& r : readers) r.join();
    EXPECT_EQ(failures.load(), 0);
    // After the last rebuild the code is that of generation 30.
    EXPECT_EQ(service.get("categoryCode", "code", "ЮЛ01", DictionaryPolicyholderCategory::dictionaryClass()), "30");
}

}  // namespace
