/*
 * Tests the check catalogue on top of a real dictionary cache, first with three hand-written rules
 * and then with the embedded ones. The Cache fixture wires reader, loader, source, request service
 * and cache into one chain and fills the cache, so the catalogue under test reads what came
 * through the whole path. The first test fixes filtering and order of rows, the second the names,
 * order and sizes of the check blocks for three values of the format.
 */
#include "upp/ProtocolTestKit.h"

#include "common/resources/EmbeddedResources.h"
#include "mdm/core/cache/MdmCacheService.h"
#include "mdm/core/dictionary/DictionaryJsonReader.h"
#include "mdm/core/service/NsiRequestService.h"
#include "mirt/mdm/CacheConfig.h"
#include "mirt/mdm/CacheSourceOfflinePort.h"
#include "mirt/mdm/JsonLoader.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace upp::test;

// The dictionary cache over the embedded files, or over one rule catalogue given as JSON.
struct Cache {
    // The lookup captures this and hands out views into json, so a Cache has to stay where it was
    // built while the loader is in use.
    explicit Cache(std::optional<std::string> catalogueJson = std::nullopt)
        : json(std::move(catalogueJson)),
          loader(reader,
                 [this](std::string_view name) -> std::optional<std::string_view> {
                     if (!json) return common::resources::find(name);
                     // With a catalogue given, this one name yields it and any other dictionary
                     // reads as an empty list, so no embedded data gets into the result.
                     if (name == "dictionary/VerificationCodes.json") return std::string_view(*json);
                     return std::string_view("[]");
                 }),
          source(loader),
          nsi(source),
          cache(nsi, config, "0 0 21 * * *", false) {
        // Runs once all members exist, and before a test reads from the cache.
        cache.initCache();
    }

    // Members are built in this order and each takes the one it depends on by name from above;
    // json comes first because the loader's lookup reads it.
    std::optional<std::string> json;
    mdm::core::dictionary::DictionaryJsonReader reader;
    mirt::mdm::JsonLoader loader;
    mirt::mdm::CacheSourceOfflinePort source;
    mdm::core::service::NsiRequestServiceImpl nsi;
    mirt::mdm::CacheConfig config;
    mdm::core::cache::MdmCacheService cache;
};

TEST(CacheCheckCatalogue, EfsRowsInCodeOrderFromTheCache) {
    Cache c(R"([
{"Code": 1, "Group": "Б2", "Condition": "c <1>", "ResultCode": 30, "DocumentsList": "ЕФС-1", "VerificationCode": "ВС.ЕФС-ОСС.1.2"},
{"Code": 2, "Group": "Б1", "Condition": "c2", "ResultCode": 30, "DocumentsList": "СЗВ-М, ЕФС-1", "VerificationCode": "ВС.ЕФС-ОСС.1.10"},
{"Code": 3, "Group": "Б3", "Condition": "c3", "ResultCode": 30, "DocumentsList": "СЗВ-М", "VerificationCode": "ВС.А.1.1"}
])");
    svc::mdm::CacheCheckCatalogue catalogue(c.cache);
    const auto rows = catalogue.rowsForDocumentGroup("ЕФС-1");
    // The third rule lists СЗВ-М alone and is left out; the second lists two documents, and ЕФС-1
    // is found among them.
    ASSERT_EQ(rows.size(), 2u);
    // Codes are ordered as text, not as numbers: 1.10 comes before 1.2 because "1" sorts before
    // "2", although the input has them the other way round.
    EXPECT_EQ(rows[0].verificationCode, "ВС.ЕФС-ОСС.1.10");
    // The fields are code, condition, group and documents; the angle brackets in the condition
    // come through unchanged.
    EXPECT_EQ(rows[1], (svc::CheckCatalogueRow{"ВС.ЕФС-ОСС.1.2", "c <1>", "Б2", "ЕФС-1"}));
    // Three rules without the checks this call asks for must make it throw, not pass quietly.
    EXPECT_ANY_THROW(catalogue.requireRaschOpsChecks());
}

// The embedded catalogue completes the empty ЕФС-1 check list block by block.
TEST(CacheCheckCatalogue, EmbeddedCatalogueBlocksPerFormat) {
    // A build may lack the embedded catalogue; the counts below would then have nothing to match.
    if (!common::resources::find("dictionary/VerificationCodes.json")) GTEST_SKIP() << "no embedded rule catalogue";
    Cache c;
    svc::mdm::CacheCheckCatalogue catalogue(c.cache);
    svc::mdm::DictionaryMapper mapper;
    svc::EmptyCheckByTypeService service(catalogue, mapper);
    struct Row {
        const char* block;
        // Expected number of checks in a block for format 2026-06-01, for another format, and for
        // no format given. In each row the last is the larger of the first two.
        int y2026, other, blank;
    };
    // The row order matters too, as the blocks are compared as a sequence.
    const Row table[] = {
        {"Проверка файла на well-formed", 1, 1, 1},
        {"Проверка файла на соответствие xsd-схеме", 1, 1, 1},
        {"Проверка корректности электронной подписи", 1, 1, 1},
        {"Блок проверок по БД ЕНСИ", 5, 0, 5},
        {"Блок проверок по БД подраздела 2 документа ЕФС-1", 1, 1, 1},
        {"Блок проверок по БД раздела 1.2 документа ЕФС-1", 5, 4, 5},
        {"Блок проверок по БД подраздела 1.1 документа ЕФС-1", 2, 1, 2},
        {"Блок проверок по БД раздела 1.3 документа ЕФС-1", 3, 2, 3},
        {"Проверки по БД сведений о ЗЛ", 1, 1, 1},
        {"Проверки по БД сведений о мероприятии кадрового учета", 5, 5, 5},
        {"Блок общих проверок по БД документов ИС2017", 1, 1, 1},
        {"Проверки по БД реквизитов страхователя", 4, 4, 4},
        {"Блок проверок информации на титульном листе ЕФС-1", 13, 14, 14},
        {"Блок проверок ДНП документа ЕФС-1", 5, 5, 5},
        {"Блок проверок информации подраздела 1.1.3.3 документа ЕФС-1", 9, 9, 9},
        {"Блок проверок ОСС документа ЕФС-1", 131, 128, 131},
        {"Блок проверок информации подраздела 1.2 ЕФС-1", 45, 47, 47},
        {"Блок проверок информации подраздела 1.1 ЕФС-1", 28, 26, 28},
        {"Блок проверок информации подраздела 1.3 ЕФС-1", 23, 24, 24},
        {"Блок проверок по БД для документа ДСВ-3", 1, 2, 2},
        {"Блок проверок Выработка календарная", 2, 2, 2},
        {"Проверки блока \"Условия досрочного назначения пенсии\"", 3, 3, 3},
        {"Блок проверок Выработка в часах", 3, 3, 3},
        {"Блок проверок Льготный стаж", 11, 11, 11},
        {"Общие для всех документов правила проверки", 1, 1, 1},
        {"Блок проверок Особые условия труда", 1, 1, 1},
        {"Проверки блока Стажевый период", 9, 9, 9},
        {"Блок проверок Территориальные условия", 1, 1, 1},
        {"Блок логических правил проверки фамилии, имени, отчества", 1, 1, 1},
    };
    // The number paired with each format picks the column of the table.
    for (auto [format, column] : {std::pair<const char*, int>{"2026-06-01", 0}, {"2024-01-01", 1}, {"", 2}}) {
        SCOPED_TRACE(format);
        std::vector<std::pair<std::string, int>> expected;
        for (const auto& r : table) {
            const int n = column == 0 ? r.y2026 : column == 1 ? r.other : r.blank;
            // A count of 0 means the block must be missing, not present and empty: "Блок проверок
            // по БД ЕНСИ" is expected for 2026-06-01 but not for 2024-01-01.
            if (n > 0) expected.emplace_back(r.block, n);
        }
        std::vector<std::pair<std::string, int>> actual;
        for (const auto& b : service.getAllGroupsByDocumentType(common::DocumentType::EFS1, {}, 1, std::string(format))) {
            // A block without a name shows up as "null", so it fails the comparison with a
            // readable message.
            actual.emplace_back(b.name.value_or("null"), static_cast<int>(b.validationResults->size()));
            // No check has been run yet, so each one listed must still carry result code 0.
            for (const auto& r : *b.validationResults) EXPECT_EQ(r.resultCode, 0);
        }
        EXPECT_EQ(actual, expected);
    }
}

}  // namespace
