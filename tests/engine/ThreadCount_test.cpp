// Designated initialisers leave the other fields of model records empty on purpose.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include <gtest/gtest.h>

#include "support/CatalogueRows.h"
#include "support/OfflineEngineParts.h"
#include "rules/Efs1Common.h"

namespace {

using mirt::report::XmlElementMetadataDto;
using mirt::report::records::Efs1Dto;
using mirt::report::records::PersonDto;

using mirt::testing::catalogueRows;

// A report of 47 persons in batches of 10: every third SNILS is broken, every fifth name missing.
struct ReportRun : mirt::testing::OfflineEngineParts {
    std::shared_ptr<mirt::rules::Efs1Common> assembly;
    std::unique_ptr<mirt::engine::Efs1DocumentFactory> factory;

    ReportRun() {
        auto catalogue = mirt::rules::framework::makeCatalogue(catalogueRows());
        // The lambda keeps its own copy of the catalogue handle, so it stays usable after the
        // constructor returns, and it hands out the same catalogue at each call.
        assembly = std::make_shared<mirt::rules::Efs1Common>([catalogue] { return catalogue; });
        factory = std::make_unique<mirt::engine::Efs1DocumentFactory>(header, metadataMapper, nullptr, settings,
                                                                      nullptr, assembly);
        // 47 does not divide by 10: four batches are full and the last has 7 persons, so an uneven
        // end is covered too.
        const int count = 47;
        Efs1Dto h;
        h.processId = "mirt-1";
        h.uppId = 77;
        h.applicationDate = mirt::values::OffsetDateTime{{mirt::values::makeDate(2026, 3, 31), {22, 30, 0, 0}}, 0};
        h.registrationDate = h.applicationDate;
        h.personsCount = count;
        h.formatVersion = "2024-01-01";
        store.create(h);
        std::vector<PersonDto> list(count);
        std::vector<XmlElementMetadataDto> meta;
        std::int64_t id = 0;
        auto add = [&](const char* name, std::int32_t position, std::optional<std::int64_t> parent) {
            XmlElementMetadataDto r;
            r.aggregateId = 1;
            r.documentType = 11;
            r.idInDocument = ++id;
            r.parentId = parent;
            r.aggregateAttributeName = mirt::values::InternedString(name);
            r.aggregatePosition = position;
            r.xmlLine = 10 + id;
            r.xmlName = mirt::values::InternedString(name);
            r.pathStep = mirt::values::InternedString(std::string("/") + name);
            r.positionedStep = true;
            meta.push_back(std::move(r));
            return id;
        };
        const auto root = add("efs1", 1, std::nullopt);
        add("employer", 1, root);
        const auto szv = add("szv", 1, root);
        for (int i = 0; i < count; ++i) {
            auto& p = list[static_cast<std::size_t>(i)];
            p.position = i + 1;
            p.personSnils = i % 3 == 0 ? "11223344596" : "11223344595";
            if (i % 5 != 0) p.personSurname = "Фамилия" + std::to_string(i);
            p.birthDate = mirt::values::makeDate(1980, 1, 1);
            // The position i + 1 is the one given to the person above; the two have to agree for a
            // person and its nodes to belong together.
            const auto zl = add("ZL", i + 1, szv);
            add("snils", i + 1, zl);
            // Added also for persons without a surname, so the node is there although the value is
            // missing.
            add("headFio", i + 1, zl);
        }
        store.savePersons(std::move(list));
        store.saveMetadata(std::move(meta));
    }

    // This run() hides the base's run(), so the call has to name the base class; unqualified, it
    // would find just this one-parameter version and not compile.
    mirt::engine::ValidationRunResult run(unsigned threads) { return OfflineEngineParts::run(*factory, threads); }
};

TEST(ValidationRun, OneAndSixteenThreadsGiveTheSameResults) {
    // Two separate fixtures, so the second run does not start from a store that the first has
    // already used.
    ReportRun one, many;
    const auto a = one.run(1);
    const auto b = many.run(16);
    ASSERT_TRUE(a.completed);
    EXPECT_EQ(a.validationGroups, b.validationGroups);
    // Both counters stay 0 if their code is not among the results, so a check that did not run
    // fails the test as well.
    std::size_t snilsErrors = 0, nameErrors = 0;
    for (const auto& g : a.validationGroups)
        for (const auto& r : *g.validationResults) {
            if (r.validationCode == "ВСЗЛ.ОП.1.1") snilsErrors = r.validationErrors->size();
            if (r.validationCode == "ВСЗЛ.ФИО.1.1") nameErrors = r.validationErrors->size();
        }
    // Broken numbers are at i = 0, 3, ..., 45, which makes 16; missing surnames are at i = 0, 5,
    // ..., 45, which makes 10. Both counts change with the 47 persons.
    EXPECT_EQ(snilsErrors, 16u);
    EXPECT_EQ(nameErrors, 10u);
}

}  // namespace
