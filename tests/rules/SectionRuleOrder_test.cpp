// The title-page, payment-record, early-pension and reference-code rules of a rich report, with
// their instance names, in the order the assembly creates them: report-level rules, the rules of
// one batch of persons, the rules over all persons.

#include <gtest/gtest.h>

#include "log/Logger.h"
#include "reading/ReadingTestSupport.h"
#include "dictionaries/MdmOfflineConfiguration.h"
#include "support/DictionaryCacheStack.h"
#include "support/OfflineEngineParts.h"
#include "rules/Efs1Common.h"

namespace {

using mirt::rules::Efs1Common;
using mirt::rules::framework::BasicValidator;
using mirt::rules::framework::ValidatorPtr;

// The name rule of the registry persons and of the head is kept among the report-level rules to
// show where it stands; in the batches it belongs to the person rules of other sections.
bool ofTheseSections(const std::string& code, bool withNames) {
    for (const char* family : {"ВС.ЕФС-1.", "ВС.ЕФС-ДНП.", "ВС.ЕФС-ДСВ.", "ВС.Б-ЕНСИ."})
        if (code.starts_with(family)) return true;
    return withNames && code == "ВСЗЛ.ФИО.1.1";
}

// Instance names of the rules of these sections.
std::vector<std::string> names(const std::vector<ValidatorPtr>& rules, std::size_t from = 0, bool withNames = true) {
    std::vector<std::string> out;
    for (std::size_t i = from; i < rules.size(); ++i) {
        const auto& rule = dynamic_cast<const BasicValidator&>(*rules[i]);
        if (ofTheseSections(*rule.info().verificationCode, withNames)) out.push_back(rule.id());
    }
    return out;
}

// The valid report of format 2026-01-01 (employer and employer-for-whom, two persons with
// employment events and service records, one of them with public-service pay, an early-pension
// block, two payment records, the head) read through the reading road, with the embedded
// dictionaries and catalogue.
struct RichReport : mirt::testing::OfflineEngineParts {
    reading_test::Reader reader;
    mirt::testing::DictionaryCacheStack dictionaries{{}, true};
    mirt::engine::Efs1ValidationSourcePort readSource;
    mirt::engine::PersonsBatchLoaderPort readLoader;
    std::int64_t id = 0;

    RichReport() {
        mirt::dictionaries::MdmOfflineConfiguration::mdmCacheInitializer(dictionaries.cache)
            .afterSingletonsInstantiated();
        id = reader.run.read(mirt::formats::DocumentFormat::FORMAT_2026_01_01,
                             reading_test::fixture("valid-report.xml"), "p", "f.xml");
    }
};

TEST(SectionRuleOrder, RichReportInCreationOrder) {
    RichReport r;
    mirt::log::ScopedLogCapture capture;  // every rule made has its catalogue row
    auto assembly = std::make_shared<Efs1Common>(Efs1Common::fromCache(r.dictionaries.cache), &r.dictionaries.cache);
    mirt::engine::Efs1DocumentFactory factory(r.header, r.metadataMapper, nullptr, r.settings, nullptr, assembly);
    auto doc = factory.createEfs1Validation(r.readSource.load(*r.reader.read(), std::string("p")));
    doc->initValidators();
    const std::vector<std::string> report{
        // employer: 1.1.14 after the INN card rule, then 1.1.1 to 1.1.3, then its activity code
        "ВС.ЕФС-1.1.14.0", "ВС.ЕФС-1.1.1.1", "ВС.ЕФС-1.1.2.2", "ВС.ЕФС-1.1.3.3", "ВС.Б-ЕНСИ.1.1.0",
        // employer-for-whom: no activity code; 1.1.14 in the 2026 format
        "ВС.ЕФС-1.1.14.4",
        // section 1: the early-pension block, then the payment records by position, then 1.9
        "ВС.ЕФС-ДНП.1.1.0", "ВС.ЕФС-ДНП.1.2.1", "ВС.ЕФС-ДНП.1.4.2", "ВС.ЕФС-ДНП.1.6.3", "ВС.ЕФС-ДСВ.1.1.0",
        "ВС.ЕФС-ДСВ.1.2.1", "ВС.ЕФС-ДСВ.1.3.2", "ВС.ЕФС-ДСВ.1.4.3", "ВС.ЕФС-ДСВ.1.5.4", "ВСЗЛ.ФИО.1.1.0",
        "ВС.ЕФС-ДСВ.1.5.5", "ВСЗЛ.ФИО.1.1.1", "ВС.ЕФС-ДСВ.1.6.6", "ВС.ЕФС-ДСВ.1.7.7", "ВС.ЕФС-ДСВ.1.8.8",
        "ВС.ЕФС-ДСВ.1.1.9", "ВС.ЕФС-ДСВ.1.2.10", "ВС.ЕФС-ДСВ.1.3.11", "ВС.ЕФС-ДСВ.1.4.12", "ВС.ЕФС-ДСВ.1.5.13",
        "ВСЗЛ.ФИО.1.1.2", "ВС.ЕФС-ДСВ.1.6.14", "ВС.ЕФС-ДСВ.1.7.15", "ВС.ЕФС-ДСВ.1.8.16", "ВС.ЕФС-ДСВ.1.9.17",
        // title page: 1.1.7, the filling date, the head's name, then each stated part of the head
        "ВС.ЕФС-1.1.7.5", "ВС.ЕФС-1.1.4.6", "ВСЗЛ.ФИО.1.1.7", "ВС.ЕФС-1.1.8.8", "ВС.ЕФС-1.1.8.9", "ВС.ЕФС-1.1.8.10",
        "ВС.ЕФС-1.1.8.11"};
    EXPECT_EQ(names(doc->validators()), report);

    const auto stored = r.readLoader.loadBatch(*r.reader.read(), r.id, 0, 10);
    std::vector<const mirt::report::records::PersonDto*> dtos;
    for (const auto& p : stored.persons) dtos.push_back(&p);
    const auto persons = r.persons.toZls(dtos, r.settings, 0);
    const auto batch = doc->initAndvalidateBatchPersonsListValidators(persons);
    const std::vector<std::string> perPerson{
        // person 1: 1.1.9 first, its one service record, two added events, citizenship last
        "ВС.ЕФС-1.1.9.12", "ВС.ЕФС-1.1.13.13", "ВС.ЕФС-1.1.10.14", "ВС.Б-ЕНСИ.1.4.1", "ВС.Б-ЕНСИ.1.4.2",
        "ВС.Б-ЕНСИ.1.3.3",
        // person 2: one added event, public-service pay (1.1.6, 1.1.12), citizenship
        "ВС.ЕФС-1.1.9.15", "ВС.ЕФС-1.1.13.16", "ВС.ЕФС-1.1.10.17", "ВС.Б-ЕНСИ.1.4.4", "ВС.ЕФС-1.1.6.18",
        "ВС.ЕФС-1.1.12.19", "ВС.Б-ЕНСИ.1.3.5"};
    EXPECT_EQ(names(batch.localValidatorList, 0, false), perPerson);

    doc->addToMetadataPositionSnilsMap(batch.positionPersonDataMap);
    const auto before = doc->validatorCount();
    doc->initRemainingValidatorsForAllPersons();
    EXPECT_EQ(names(doc->validators(), before),
              (std::vector<std::string>{"ВС.ЕФС-ДНП.1.5.4", "ВС.ЕФС-1.1.5.20", "ВС.Б-ЕНСИ.1.2.6"}));
    for (const auto& warning : capture.messages(mirt::log::Level::WARN))
        EXPECT_EQ(warning.find("Не найдено записи в справочнике"), std::string::npos) << warning;
}

// The same report under each format version the model carries (both 2024 variants are
// "2024-01-01"): the format gates of the title-page and reference-code rules.
TEST(SectionRuleOrder, FormatGates) {
    RichReport r;
    auto assembly = std::make_shared<Efs1Common>(Efs1Common::fromCache(r.dictionaries.cache), &r.dictionaries.cache);
    mirt::engine::Efs1DocumentFactory factory(r.header, r.metadataMapper, nullptr, r.settings, nullptr, assembly);
    const auto read = factory.createEfs1Validation(r.readSource.load(*r.reader.read(), std::string("p")));
    const auto stored = r.readLoader.loadBatch(*r.reader.read(), r.id, 0, 10);
    std::vector<const mirt::report::records::PersonDto*> dtos;
    for (const auto& p : stored.persons) dtos.push_back(&p);
    const auto persons = r.persons.toZls(dtos, r.settings, 0);
    const struct {
        const char* version;
        int innCategory;      // ВС.ЕФС-1.1.14: the employer, and the employer-for-whom from 2024
        int repeatedRecords;  // ВС.ЕФС-1.1.13, one per person with service records, from 2024
        int referenceCodes;   // ВС.Б-ЕНСИ.*, the 2026 formats only: 1.1, 1.4 three times, 1.3 twice, 1.2
    } rows[] = {
        {"2022-09-22", 1, 0, 0}, {"2023-04-03", 1, 0, 0}, {"2024-01-01", 2, 2, 0},
        {"2026-01-01", 2, 2, 7}, {"2026-06-01", 2, 2, 7},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.version);
        auto fields = read->fields();
        auto root = *fields.efs1;
        root.formatVersion = row.version;
        fields.efs1 = mirt::model::make<mirt::model::Efs1>(root);
        mirt::rules::framework::Efs1Document doc(fields);
        doc.initValidators();
        const auto batch = doc.initAndvalidateBatchPersonsListValidators(persons);
        doc.addToMetadataPositionSnilsMap(batch.positionPersonDataMap);
        doc.initRemainingValidatorsForAllPersons();
        auto all = names(doc.validators(), 0, false);
        const auto inBatch = names(batch.localValidatorList, 0, false);
        all.insert(all.end(), inBatch.begin(), inBatch.end());
        auto count = [&](const std::string& prefix) {
            return std::count_if(all.begin(), all.end(), [&](const std::string& n) { return n.starts_with(prefix); });
        };
        EXPECT_EQ(count("ВС.ЕФС-1.1.14."), row.innCategory);
        EXPECT_EQ(count("ВС.ЕФС-1.1.13."), row.repeatedRecords);
        EXPECT_EQ(count("ВС.ЕФС-1.1.10."), 2);
        EXPECT_EQ(count("ВС.Б-ЕНСИ."), row.referenceCodes);
    }
}

}  // namespace
