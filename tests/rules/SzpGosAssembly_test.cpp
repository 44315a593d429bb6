// Designated initialisers leave the other fields of model records empty on purpose.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include "rules/Efs1Common.h"

#include <gtest/gtest.h>

#include "support/ReportFixture.h"
#include "support/CatalogueRows.h"
#include "support/DictionaryCacheStack.h"
#include "model/Efs1MetadataMapper.h"

namespace {

using mirt::model::make;
using mirt::model::Ref;
using mirt::rules::Efs1Common;
using mirt::rules::framework::Efs1Document;
using mirt::rules::framework::Efs1DocumentFields;
using mirt::values::Decimal;
using mirt::values::makeDate;
using namespace mirt::model;
using mirt::report::XmlElementMetadataDto;

// One person with two public-service pay blocks: the first with two entries of one СоУЗ, one
// special-hours line and one pay line each, the second without entries.
struct Report {
    // A document built from this struct holds raw pointers into store, mapper and dictionaries, so
    // the Report has to outlive it. The tests declare the report before the document, and locals
    // are destroyed in reverse order.
    mirt::testing::ReportFixture store;
    mirt::model::Efs1MetadataMapper mapper;
    mirt::testing::DictionaryCacheStack dictionaries;
    std::vector<XmlElementMetadataDto> records;
    std::int64_t next = 0;
    std::vector<PersonInfoEfsPtr> persons;
    Ref<Efs1> root;
    std::int64_t blockLine[2] = {};

    // Appends one element and returns its id, which the caller passes as parent for the element's
    // children, so a parent has to be added before anything inside it. The position is taken as
    // given and not checked against the siblings.
    std::int64_t add(const char* name, std::int32_t position, std::optional<std::int64_t> parent) {
        XmlElementMetadataDto r;
        r.aggregateId = 1;
        r.documentType = 11;
        r.idInDocument = ++next;
        r.parentId = parent;
        r.aggregateAttributeName = mirt::values::InternedString(name);
        r.aggregatePosition = position;
        r.xmlLine = 1000 + next;
        r.xmlName = mirt::values::InternedString(name);
        r.pathStep = mirt::values::InternedString(std::string("/") + name);
        r.positionedStep = true;
        records.push_back(std::move(r));
        return next;
    }

    // One entry of a December 2025 block. Its single pay line is 100.00, so a total of 100 gives
    // no finding and 100.01 makes 1.21 fail.
    static Ref<UzzpEfs> entry(const char* total, unsigned from, unsigned to) {
        QualificationEfs q;
        q.paymentSystem = 1;
        q.shatEd = Decimal::parse("1");
        q.sizeFCH = Decimal::parse("100");
        q.workTimeStandard = Decimal::parse("10");
        q.workTimeActual = Decimal::parse("10");
        q.specialWorkingHoursList = std::vector<Ref<SpecialWorkingHoursEfs>>{make<SpecialWorkingHoursEfs>(
            SpecialWorkingHoursEfs{mirt::model::SpecialWorkingHoursTypeEfs::NONE, Decimal::parse("0")})};
        q.personSalaryInfoList = std::vector<Ref<PersonSalaryInfoEfs>>{
            make<PersonSalaryInfoEfs>(PersonSalaryInfoEfs{std::string("ОВ-01"), Decimal::parse("100.00")})};
        q.totalPaymentAmount = Decimal::parse(total);
        UzzpEfs e;
        e.uzzpPeriod =
            make<mirt::model::TimePeriod>(mirt::model::TimePeriod{makeDate(2025, 12, from), makeDate(2025, 12, to)});
        e.souzList = std::vector<Ref<SouzEfs>>{make<SouzEfs>(SouzEfs{mirt::model::SouzTypeEfs::CODE_0, 0})};
        e.contract = make<ContractEfs>(ContractEfs{mirt::model::ContractTypeEfs::MAIN_JOB, std::nullopt});
        e.qualification = make<QualificationEfs>(q);
        return make<UzzpEfs>(e);
    }

    // The second block cancels the first one's month, so 1.1.6 reports both.
    explicit Report(std::string formatVersion, std::optional<std::string> okved = "86.10", const char* total = "100") {
        store.create({});
        // The element tree has to mirror the model built further down, or a finding would point to
        // the wrong line. Ids run in the order of these calls: efs1 is 1, employer 2, and so on up
        // to headFio with 7.
        const auto efs1 = add("efs1", 1, std::nullopt);
        const auto employer = add("employer", 1, efs1);
        add("employerOkved", 1, employer);
        const auto szv = add("szv", 1, efs1);
        const auto zl = add("ZL", 1, szv);
        add("snils", 1, zl);
        add("headFio", 1, zl);
        for (std::int32_t b = 1; b <= 2; ++b) {
            const auto block = add("szpGos", b, zl);
            blockLine[b - 1] = 1000 + block;
            if (b == 2) continue;
            for (std::int32_t u = 1; u <= 2; ++u) {
                const auto uzzp = add("UziZP", u, block);
                add("soUz", 1, uzzp);
                // The position of a qualification follows the number of its entry, so it is 2 in
                // the second entry although it is alone there. The other children of an entry
                // start again at 1.
                const auto q = add("qualification", u, uzzp);
                add("specHours", 1, q);
                add("salaryInformation", 1, q);
            }
        }
        // The records are moved out here, so an element added after this call would not reach the
        // store.
        store.saveMetadata(std::move(records));

        auto p = std::make_shared<PersonInfoEfs>();
        p->position = 1;
        p->personId = 501;
        p->snils = "11223344595";
        p->fio = make<mirt::model::Fio>(std::string("Петров"), std::string("Пётр"), std::nullopt);
        auto period = make<ReportPeriodEfs>(ReportPeriodEfs{12, std::string("2025")});
        SZPGos first;
        first.id = 300;
        first.reportPeriod = period;
        first.szpGosType = mirt::model::SZPGosTypeEfs::SOURCE;
        first.organization = make<OrganizationSZPGos>();
        first.uzzpList = std::vector<Ref<UzzpEfs>>{entry(total, 1, 15), entry("100", 16, 31)};
        // The copy takes over month and organisation. Id and entry list have to be replaced: a
        // kept id would put both blocks under one key in the map by block id, and kept entries
        // would have no elements in the tree.
        SZPGos second = first;
        second.id = 301;
        second.szpGosType = mirt::model::SZPGosTypeEfs::CANCEL;
        second.cancelPeriod = period;
        second.uzzpList = std::vector<Ref<UzzpEfs>>{};
        p->szpGosList = std::vector<Ref<SZPGos>>{make<SZPGos>(first), make<SZPGos>(second)};
        persons = {p};

        Efs1 r;
        r.formatVersion = std::move(formatVersion);
        r.fillingDate = makeDate(2026, 1, 20);
        r.employer = make<InsurerEfs>(InsurerEfs{.okved = std::move(okved)});
        r.quantityPersonSzpgos = 1;
        r.szv = make<SzvEfs>(SzvEfs{});
        root = make<Efs1>(r);
        // EXPECT and not ASSERT, because the fatal assertions of gtest cannot be used in a
        // constructor. A failed refresh is recorded while the test runs on.
        EXPECT_TRUE(dictionaries.cache.updateCache());
    }

    std::unique_ptr<Efs1Document> document() {
        Efs1DocumentFields f;
        f.efs1 = root;
        f.efs1Meta = mirt::model::Efs1MetaImpl::create({store.getCurrentReport()->metaDataIndex.get(), 1}, &mapper);
        f.requestBuilderToQvService = mirt::model::QvRequestBuilder{};
        f.integrationValidationEnabled = false;
        // The lambda below keeps its own copy of catalogue, so it stays usable after this method
        // has returned.
        auto catalogue = mirt::rules::framework::makeCatalogue(mirt::testing::catalogueRows());
        f.ruleAssembly = std::make_shared<Efs1Common>([catalogue] { return catalogue; }, &dictionaries.cache);
        return std::make_unique<Efs1Document>(std::move(f));
    }
};

// The rules of this subsection and the two title-page rules over its blocks.
bool publicPay(const std::string& code) {
    return code.find("СЗПГос") != std::string::npos || code == "ВС.ЕФС-1.1.6" || code == "ВС.ЕФС-1.1.12";
}

// Keeps list order and repeats, so a comparison checks the order and number of the rules too. The
// reference cast throws std::bad_cast for a rule that is not a BasicValidator, which fails the
// test instead of skipping the rule.
std::vector<std::string> codesOf(const std::vector<mirt::rules::framework::ValidatorPtr>& rules) {
    std::vector<std::string> out;
    for (const auto& r : rules) {
        const auto& code = *dynamic_cast<const mirt::rules::framework::BasicValidator&>(*r).info().verificationCode;
        if (publicPay(code)) out.push_back(code);
    }
    return out;
}

// The trailing dot tells two families apart: 1.1.6 begins with "1.1." and becomes ВС.ЕФС-1.1.6,
// while 1.1 and 1.10 do not and become ВС.ЕФС-СЗПГос.1.1 and ВС.ЕФС-СЗПГос.1.10.
std::vector<std::string> gos(std::initializer_list<const char*> numbers) {
    std::vector<std::string> out;
    for (const char* n : numbers)
        out.push_back(std::string(n).starts_with("1.1.") ? std::string("ВС.ЕФС-") + n
                                                         : std::string("ВС.ЕФС-СЗПГос.") + n);
    return out;
}

// Expected for each block, with or without entries. This list and the next are in order of
// creation, not of number, and the tests compare that order exactly.
const std::vector<std::string> kBlockRules = gos({"1.1", "1.2", "1.8", "1.9", "1.10", "1.13", "1.23", "1.24"});
const std::vector<std::string> kEntryRules =
    gos({"1.20", "1.4", "1.5", "1.6", "1.7", "1.11", "1.12", "1.16", "1.17", "1.18", "1.19", "1.21", "1.14", "1.15"});

// The first block gives 8 block rules, 2 times 14 entry rules and one 1.3; the second, having no
// entries, gives only its 8 block rules. After these 45 come the rules made once for the person.
std::vector<std::string> expectedBatch(const std::vector<std::string>& personRules) {
    std::vector<std::string> out = kBlockRules;
    for (int i = 0; i < 2; ++i) out.insert(out.end(), kEntryRules.begin(), kEntryRules.end());
    out.push_back("ВС.ЕФС-СЗПГос.1.3");
    out.insert(out.end(), kBlockRules.begin(), kBlockRules.end());
    out.insert(out.end(), personRules.begin(), personRules.end());
    return out;
}

TEST(SzpGosAssembly, RulesOfAPersonInOrderForEveryFormat) {
    struct Row {
        const char* version;
        std::vector<std::string> batch;
        std::vector<std::string> report;
    };
    // In the two formats before 2024-01-01, rule 1.22 is handed over in the report list. From
    // 2024-01-01 it is made in the batch, ahead of 1.1.6, and 1.1.12 joins at the end.
    const Row rows[] = {
        {"2022-09-22", expectedBatch(gos({"1.1.6"})), gos({"1.22"})},
        {"2023-04-03", expectedBatch(gos({"1.1.6"})), gos({"1.22"})},
        {"2024-01-01", expectedBatch(gos({"1.22", "1.1.6", "1.1.12"})), {}},
        {"2026-01-01", expectedBatch(gos({"1.22", "1.1.6", "1.1.12"})), {}},
        {"2026-06-01", expectedBatch(gos({"1.22", "1.1.6", "1.1.12"})), {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.version);
        Report report(row.version);
        auto doc = report.document();
        doc->initValidators();
        const auto before = doc->validatorCount();
        auto data = doc->initAndvalidateBatchPersonsListValidators(report.persons);
        EXPECT_EQ(codesOf(data.localValidatorList), row.batch);
        EXPECT_EQ(codesOf(data.reportValidatorList), row.report);
        // The report list gets its rule from the engine, in batch order, not from the batch task.
        EXPECT_EQ(doc->validatorCount(), before);
        const auto& gosMap = data.positionPersonDataMap.at(1)->szpgosMapVO;
        ASSERT_EQ(gosMap.size(), 2u);
        EXPECT_EQ(*gosMap.at(301).front().meta->getLine(), report.blockLine[1]);
    }
}

// The number that ends a rule's name counts the rules of this subsection made before it, not those
// of its own code. The third rule is therefore 1.8 with number 2, though it is the first 1.8.
TEST(SzpGosAssembly, InstanceNamesRunAcrossCodes) {
    Report report("2024-01-01");
    auto doc = report.document();
    doc->initValidators();
    const auto data = doc->initAndvalidateBatchPersonsListValidators(report.persons);
    std::vector<std::string> names;
    for (const auto& r : data.localValidatorList) {
        const auto& rule = dynamic_cast<const mirt::rules::framework::BasicValidator&>(*r);
        if (rule.info().verificationCode->find("СЗПГос") != std::string::npos) names.push_back(rule.id());
    }
    ASSERT_GE(names.size(), 3u);
    EXPECT_EQ(names.at(0), "ВС.ЕФС-СЗПГос.1.1.0");
    EXPECT_EQ(names.at(2), "ВС.ЕФС-СЗПГос.1.8.2");
    const auto last22 =
        std::find_if(names.begin(), names.end(), [](const auto& n) { return n.starts_with("ВС.ЕФС-СЗПГос.1.22."); });
    ASSERT_NE(last22, names.end());
    // 8 rules of the first block, 28 of its entries, one 1.3 and 8 of the second block come before
    // it, so the name ends in 1.22.45.
    EXPECT_EQ(*last22, "ВС.ЕФС-СЗПГос.1.22." + std::to_string(8 + 2 * 14 + 1 + 8));
}

// The whole run of one report as the engine drives it, one batch.
mirt::rules::framework::ValidationResults run(Report& report, Efs1Document& doc) {
    doc.initValidators();
    doc.prepareValidation();
    auto batch = doc.initAndvalidateBatchPersonsListValidators(report.persons);
    // Batch findings are stored before the rules of the report list run. That is why 1.22 follows
    // 1.1.6 in format 2023-04-03 but precedes it in 2026-01-01.
    doc.addToValidationResult(doc.validateByList({}, batch.localValidatorList));
    doc.addToMetadataPositionSnilsMap(batch.positionPersonDataMap);
    for (auto& rule : batch.reportValidatorList) doc.addValidator(rule);
    doc.initRemainingValidatorsForAllPersons();
    doc.validate({});
    return doc.validationResults();
}

// Gives one code per result, however many errors the result carries, so 1.1.6 is listed once
// though it concerns two blocks.
std::vector<std::string> failed(const mirt::rules::framework::ValidationResults& results) {
    std::vector<std::string> out;
    for (const auto& r : results)
        if (publicPay(*r->info.verificationCode)) out.push_back(*r->info.verificationCode);
    return out;
}

TEST(SzpGosAssembly, FindingsOfARun) {
    struct Row {
        const char* name;
        const char* version;
        std::optional<std::string> okved;
        const char* total;
        std::vector<std::string> found;
    };
    // Each row expects 1.1.6, since the blocks conflict whatever the arguments. The total goes to
    // the first entry only, so 1.21 shows up once.
    const Row rows[] = {
        {"clean but conflicting", "2024-01-01", "86.10", "100", gos({"1.1.6"})},
        {"total off by a cent", "2024-01-01", "86.10", "100.01", gos({"1.21", "1.1.6"})},
        {"activity code, batch form", "2026-01-01", "47.11", "100", gos({"1.22", "1.1.6"})},
        {"activity code, report form after the batches", "2023-04-03", "47.11", "100", gos({"1.1.6", "1.22"})},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Report report(row.version, row.okved, row.total);
        auto doc = report.document();
        EXPECT_EQ(failed(run(report, *doc)), row.found);
    }
}

}  // namespace
