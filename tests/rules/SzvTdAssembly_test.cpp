// Designated initialisers leave the other fields of model records empty on purpose.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include "rules/Efs1Common.h"

#include <gtest/gtest.h>

#include "support/ReportFixture.h"
#include "support/CatalogueRows.h"
#include "model/Efs1MetadataMapper.h"

namespace {

using mirt::model::make;
using mirt::model::Ref;
using mirt::rules::Efs1Common;
using mirt::rules::framework::Efs1Document;
using mirt::rules::framework::Efs1DocumentFields;
using mirt::values::makeDate;
using namespace mirt::model;
using namespace mirt::model;
using mirt::report::XmlElementMetadataDto;

// Element metadata of a small report; the line of an element is 1000 + its id.
struct Tree {
    std::vector<XmlElementMetadataDto> records;
    std::int64_t next = 0;
    // Returns the line of the new element, not its id, because lines are what the tests compare. A
    // caller that needs the id as a parent has to take 1000 off again.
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
        return 1000 + next;
    }
};

// Two persons. The first has an undated submitted statement and the blocks: a reception with
// position, department and two bases of which only the second is dated; a cancelled event; a
// dismissal without grounds that repeats the reception's UUID; a transfer with a cancelled event
// in the same block. The second has a СЗВ-ТД block with neither part and a SNILS of zeros.
struct Report {
    mirt::testing::ReportFixture store;
    mirt::model::Efs1MetadataMapper mapper;
    std::vector<PersonInfoEfsPtr> persons;
    Ref<Efs1> root;
    // Lines of the elements that findings are compared with, filled in while the tree is built.
    struct {
        std::int64_t statements, uuid1, position, division, basisDate2, uuid2, cancelledDate2, szvtd2, snils2;
    } line{};

    explicit Report(std::string formatVersion) {
        store.create({});
        Tree t;
        const auto at = [](std::int64_t line) { return line - 1000; };
        const auto efs1 = at(t.add("efs1", 1, std::nullopt));
        const auto employer = at(t.add("employer", 1, efs1));
        t.add("employerRegNumber", 1, employer);
        t.add("employerInn", 1, employer);
        const auto szv = at(t.add("szv", 1, efs1));
        const auto zl1 = at(t.add("ZL", 1, szv));
        t.add("snils", 1, zl1);
        t.add("inn", 1, zl1);
        t.add("headFio", 1, zl1);
        const auto td1 = at(t.add("szvtd", 1, zl1));
        line.statements = t.add("statements", 1, td1);
        const auto list = at(t.add("td", 1, td1));
        // Returns the id of the event, for further children, together with the line of its UUID.
        // UUID and date take the number of the event as their position, so in event 2 both are at
        // position 2 though each is alone there.
        auto event = [&](std::int32_t k) {
            const auto e = at(t.add("event", k, list));
            const auto uuid = t.add("eventUuid", k, e);
            t.add("eventDate", k, e);
            return std::pair{e, uuid};
        };
        const auto [reception, uuid1] = event(1);
        line.uuid1 = uuid1;
        line.position = t.add("position", 1, reception);
        line.division = t.add("structuralDepartmentEvent", 1, reception);
        t.add("documentInfo", 1, reception);
        const auto basis2 = at(t.add("documentInfo", 2, reception));
        // The position is that of the basis, not a count of dates: the first documentInfo has no
        // date, yet this one is at 2. A lookup by the number of dated bases would ask for position
        // 1 and miss it.
        line.basisDate2 = t.add("date", 2, basis2);
        // Added and cancelled events are numbered separately, each in list order. The blocks below
        // therefore belong to these elements: 700 to event 1, 701 to cancelled 1, 702 to event 2,
        // and 703 to event 3 and cancelled 2.
        const auto cancelled1 = at(t.add("eventCanceled", 1, list));
        t.add("canceledEventDate", 1, cancelled1);
        line.uuid2 = event(2).second;
        // Position 3 is the number of the event; the dismissal in event 2 has no position element.
        t.add("position", 3, event(3).first);
        const auto cancelled2 = at(t.add("eventCanceled", 2, list));
        line.cancelledDate2 = t.add("canceledEventDate", 2, cancelled2);
        const auto zl2 = at(t.add("ZL", 2, szv));
        // The direct children of a person carry the person's number, hence 2 here, while events
        // start again at 1 in each person's list, as the cancelled one below does.
        line.snils2 = t.add("snils", 2, zl2);
        t.add("inn", 2, zl2);
        t.add("headFio", 2, zl2);
        line.szvtd2 = t.add("szvtd", 2, zl2);
        const auto list2 = at(t.add("td", 2, at(line.szvtd2)));  // for a variant with a cancelled event
        t.add("canceledEventDate", 1, at(t.add("eventCanceled", 1, list2)));
        store.saveMetadata(std::move(t.records));

        // The default for added events, so the reception and the dismissal share it. The transfer
        // replaces it, which leaves 1.10 exactly two lines to report.
        const std::string uuid = "7a2d3b8f-4c5e-4f60-9bac-1d2e3f4a5b6c";
        // Sets the common values first and runs edit last, so that an event can replace any of
        // them.
        auto added = [&](InformationTdType kind, auto edit) {
            AddedEvent e;
            e.informationTdType = kind;
            e.eventDate = makeDate(2025, 3, 1);
            e.uuid = uuid;
            edit(e);
            return make<AddedEvent>(e);
        };
        // Blocks 701 and 703 hold this same object, so the two cancelled events have the same date
        // and only their position in the list tells their elements apart.
        const auto cancelled = make<CancelledEvent>(CancelledEvent{.eventDate = makeDate(2025, 2, 1)});
        TdEfs td;
        td.workActivityList = {
            make<WorkActivityBlock>(WorkActivityBlock{
                .id = 700,
                .addedEvent = added(InformationTdType::RECEPTION,
                                    [](AddedEvent& e) {
                                        // Rule 1.28 reports this position and also the department
                                        // below, which has a tab inside. The transfer's position
                                        // "Инженер" passes.
                                        e.position = "ааа";
                                        e.structuralDivisions = "Отдел\tкадров";
                                        e.codeVFByOKZ = "2512.4";
                                        // Rules 1.13 and 1.22 are made for the second basis alone,
                                        // as the first has no date.
                                        e.basises = std::vector<Ref<Basis>>{
                                            make<Basis>(), make<Basis>(Basis{.date = makeDate(2025, 2, 20)})};
                                    })}),
            make<WorkActivityBlock>(WorkActivityBlock{.id = 701, .cancelledEvent = cancelled}),
            make<WorkActivityBlock>(WorkActivityBlock{.id = 702,
                                                      .addedEvent = added(InformationTdType::DISMISSAL,
                                                                          [](AddedEvent& e) {
                                                                              // Neither position nor department is set, so no 1.28
                                                                              // is made for this event.
                                                                              e.codeVFByOKZ = "2512.4";
                                                                              e.reasonDismissal =
                                                                                  "по собственному желанию";
                                                                          })}),
            make<WorkActivityBlock>(
                WorkActivityBlock{.id = 703,
                                  .addedEvent = added(InformationTdType::TRANSFER,
                                                      [](AddedEvent& e) {
                                                          e.uuid = "8b3e4c90-5d6f-4071-8cbd-2e3f4a5b6c7d";
                                                          e.position = "Инженер";
                                                          e.codeVFByOKZ = "2512.4";
                                                      }),
                                  .cancelledEvent = cancelled})};
        auto p1 = std::make_shared<PersonInfoEfs>();
        p1->position = 1;
        p1->personId = 501;
        p1->snils = "11223344595";
        p1->inn = "500100732259";
        p1->fio = make<mirt::model::Fio>(std::string("Петров"), std::string("Пётр"), std::nullopt);
        p1->birthDate = make<SpecialDate>(SpecialDate{.fullBirthDate = makeDate(1980, 1, 1)});
        using mirt::model::StatementStatusTypeEfsTd;
        p1->szvTd =
            make<SzvTdEfs>(SzvTdEfs{.statements = make<StatementStatusBlockEfsTd>(StatementStatusBlockEfsTd{
                                        .continuationStatement = make<StatementStatusEfsTd>(StatementStatusEfsTd{
                                            .statementStatusTypeEfsTd = StatementStatusTypeEfsTd::SUBMITTED})}),
                                    .td = make<TdEfs>(td)});
        auto p2 = std::make_shared<PersonInfoEfs>();
        p2->position = 2;
        p2->personId = 502;
        p2->snils = "00000000000";
        p2->inn = "773400211252";
        p2->fio = make<mirt::model::Fio>(std::string("Сидоров"), std::string("Иван"), std::nullopt);
        p2->birthDate = make<SpecialDate>(SpecialDate{.fullBirthDate = makeDate(1980, 1, 1)});
        // With neither statements nor td set, 1.12 reports the szvtd element, and no 1.23 and no
        // event rule is made for this person.
        p2->szvTd = make<SzvTdEfs>();
        persons = {p1, p2};

        Efs1 r;
        r.formatVersion = std::move(formatVersion);
        // Later than the dates of all events and of the basis, so 1.8 and 1.13 find nothing unless
        // a test moves it.
        r.fillingDate = makeDate(2026, 1, 20);
        r.documentId = 9;
        r.employer =
            make<InsurerEfs>(InsurerEfs{.regNum = std::string("087-000-000001"),
                                        .taxNumberGroup = make<mirt::model::TaxNumberGroup>(
                                            mirt::model::TaxNumberGroup{std::string("7700000001"), std::nullopt})});
        r.szv = make<SzvEfs>(SzvEfs{});
        root = make<Efs1>(r);
    }

    // The model is taken from root at the time of the call, so a test that wants another one has
    // to replace root first. The document gets raw pointers to the mapper and to the metadata
    // index of store, so the Report has to outlive it.
    std::unique_ptr<Efs1Document> document() {
        Efs1DocumentFields f;
        f.efs1 = root;
        f.efs1Meta = mirt::model::Efs1MetaImpl::create({store.getCurrentReport()->metaDataIndex.get(), 1}, &mapper);
        f.requestBuilderToQvService = mirt::model::QvRequestBuilder{};
        f.integrationValidationEnabled = false;
        auto catalogue = mirt::rules::framework::makeCatalogue(mirt::testing::catalogueRows());
        f.ruleAssembly = std::make_shared<Efs1Common>([catalogue] { return catalogue; });
        return std::make_unique<Efs1Document>(std::move(f));
    }
};

bool isTd(const std::string& code) { return code.starts_with("ВС.ЕФС-СЗВ-ТД."); }

// Throws std::bad_cast for a rule of another kind. The reference points to the rule itself and is
// valid only while the rule lives.
const mirt::rules::framework::BasicValidator& basic(const mirt::rules::framework::ValidatorPtr& rule) {
    return dynamic_cast<const mirt::rules::framework::BasicValidator&>(*rule);
}

struct Format {
    const char* name;
    const char* version;
    // Chooses the expected form of the 1.15 finding.
    bool is2024Or2026;
    // Adds 1.27 and 1.29 to the expected rules of each added event.
    bool is2026;
};

// gtest finds this overload by argument-dependent lookup, so it has to stay in the namespace of
// Format. Without it a parameter would be printed as raw bytes.
void PrintTo(const Format& f, std::ostream* os) { *os << f.version; }

class SzvTdAssembly : public ::testing::TestWithParam<Format> {};

// The labour-event rules of the two persons, in the order they are made, and what they find.
TEST_P(SzvTdAssembly, RulesInOrderAndTheirFindings) {
    const Format& format = GetParam();
    Report report(format.version);
    auto doc = report.document();
    doc->initValidators();
    doc->prepareValidation();
    const auto batch = doc->initAndvalidateBatchPersonsListValidators(report.persons);

    std::vector<std::string> made;
    for (const auto& r : batch.localValidatorList)
        if (isTd(*basic(r).info().verificationCode)) made.push_back(*basic(r).info().verificationCode);
    // The rules of one added event: 14 codes, then two more in the 2026 formats, then three that
    // close the list in every format. That makes 17 or 19.
    std::vector<std::string> event = {"1.1",  "1.2",  "1.3",  "1.4",  "1.5",  "1.6",  "1.9",
                                      "1.11", "1.17", "1.19", "1.20", "1.24", "1.25", "1.26"};
    if (format.is2026) event.insert(event.end(), {"1.27", "1.29"});
    event.insert(event.end(), {"1.7", "1.8", "1.21"});
    std::vector<std::string> expected = {"1.12", "1.23", "1.14", "1.15"};
    auto append = [&](std::initializer_list<const char*> codes) {
        expected.insert(expected.end(), codes.begin(), codes.end());
    };
    // The first person gives 4 rules, 17 for each of three added events, 4 more for the reception,
    // 2 for the cancelled event and 3 more for the transfer's block, 64 in all. The second
    // person's 3 make it 67, or 73 in the 2026 formats.
    expected.insert(expected.end(), event.begin(), event.end());
    append({"1.13", "1.22", "1.28", "1.28"});  // the dated second basis; position, then department
    append({"1.7", "1.8"});                    // the cancelled event
    expected.insert(expected.end(), event.begin(), event.end());
    expected.insert(expected.end(), event.begin(), event.end());
    append({"1.28", "1.7", "1.8"});    // the transfer's position; the cancelled event of its block
    append({"1.12", "1.14", "1.15"});  // the second person: no statements, no events
    for (auto& code : expected) code = "ВС.ЕФС-СЗВ-ТД." + code;
    EXPECT_EQ(made, expected);

    // the UUIDs gathered by block, cancelled events left out
    const auto& data = *batch.positionPersonDataMap.at(1);
    // Block 701 holds only a cancelled event and has no entry. Block 702 is third in the list, but
    // its UUID stands in event 2, so the line expected next is 1024.
    ASSERT_EQ(data.addedEventMapVO.size(), 3u);
    EXPECT_EQ(*data.addedEventMapVO.at(702).at(0).meta->getLine(), report.line.uuid2);
    EXPECT_TRUE(batch.positionPersonDataMap.at(2)->addedEventMapVO.empty());

    doc->addToValidationResult(doc->validateByList({}, batch.localValidatorList));
    doc->addToMetadataPositionSnilsMap(batch.positionPersonDataMap);
    // Rule 1.10 is not among the batch rules checked above; its finding is there only after this
    // call and validate.
    doc->initRemainingValidatorsForAllPersons();
    doc->validate({});
    // Collects the errors of all results with the same code. The map sorts its keys as strings, so
    // the codes below are in that order and not in the order the rules ran.
    std::map<std::string, std::vector<mirt::rules::framework::ValidationError>> found;
    for (const auto& r : doc->validationResults())
        if (isTd(*r->info.verificationCode))
            for (const auto& e : *r->errors) found[*r->info.verificationCode].push_back(e);
    std::vector<std::string> codes;
    for (const auto& [code, errors] : found) codes.push_back(code);
    EXPECT_EQ(codes, (std::vector<std::string>{"ВС.ЕФС-СЗВ-ТД.1.10", "ВС.ЕФС-СЗВ-ТД.1.11", "ВС.ЕФС-СЗВ-ТД.1.12",
                                               "ВС.ЕФС-СЗВ-ТД.1.15", "ВС.ЕФС-СЗВ-ТД.1.23", "ВС.ЕФС-СЗВ-ТД.1.28"}));
    // A code without errors gives an empty list here instead of an exception, but found[code] also
    // inserts that code. The codes therefore have to be collected before the first call.
    auto lines = [&](const char* code) {
        std::vector<std::int64_t> out;
        for (const auto& e : found[code]) out.push_back(*e.validationObject.meta->getLine());
        return out;
    };
    EXPECT_EQ(lines("ВС.ЕФС-СЗВ-ТД.1.10"), (std::vector<std::int64_t>{report.line.uuid1, report.line.uuid2}));
    EXPECT_EQ(found["ВС.ЕФС-СЗВ-ТД.1.10"].at(1).objectIds, mirt::rules::framework::ObjectIds{702});
    EXPECT_EQ(lines("ВС.ЕФС-СЗВ-ТД.1.12"), std::vector<std::int64_t>{report.line.szvtd2});
    EXPECT_EQ(lines("ВС.ЕФС-СЗВ-ТД.1.23"), std::vector<std::int64_t>{report.line.statements});
    EXPECT_EQ(lines("ВС.ЕФС-СЗВ-ТД.1.28"), (std::vector<std::int64_t>{report.line.position, report.line.division}));
    ASSERT_EQ(lines("ВС.ЕФС-СЗВ-ТД.1.15"), std::vector<std::int64_t>{report.line.snils2});
    const auto& zeroSnils = found["ВС.ЕФС-СЗВ-ТД.1.15"].at(0);
    // From 2024-01-01 the finding names the person by SNILS and full name and carries the person
    // id; the earlier formats give the INN and no id.
    if (format.is2024Or2026) {
        EXPECT_EQ(zeroSnils.objectName, "СНИЛС, ФИО");
        EXPECT_EQ(zeroSnils.objectValue, "000-000-000 00, Сидоров Иван");
        EXPECT_EQ(zeroSnils.personId, 502);
    } else {
        EXPECT_EQ(zeroSnils.objectName, "ИНН");
        EXPECT_EQ(zeroSnils.objectValue, "773400211252");
        EXPECT_FALSE(zeroSnils.personId);
    }
}

// With a filling date before every event, 1.13 and 1.8 report the elements they were given: the
// dated second basis (basis position 2) and the second cancelled event (cancelled position 2).
TEST_P(SzvTdAssembly, BasisAndCancelledEventsFoundByTheirOwnPosition) {
    Report report(GetParam().version);
    // The changed copy has to be in place before document() is called. The new filling date lies
    // before the earliest date in the model, 1 February 2025.
    Efs1 early = *report.root;
    early.fillingDate = makeDate(2025, 1, 1);
    report.root = make<Efs1>(early);
    auto doc = report.document();
    doc->initValidators();
    doc->prepareValidation();
    const auto batch = doc->initAndvalidateBatchPersonsListValidators(report.persons);
    std::vector<std::int64_t> basisLines, dateLines;
    for (const auto& r : doc->validateByList({}, batch.localValidatorList))
        for (const auto& e : r->errors.value_or(mirt::rules::framework::ValidationErrors{})) {
            if (r->info.verificationCode == "ВС.ЕФС-СЗВ-ТД.1.13")
                basisLines.push_back(*e.validationObject.meta->getLine());
            if (r->info.verificationCode == "ВС.ЕФС-СЗВ-ТД.1.8")
                dateLines.push_back(*e.validationObject.meta->getLine());
        }
    EXPECT_EQ(basisLines, std::vector<std::int64_t>{report.line.basisDate2});
    ASSERT_EQ(dateLines.size(), 5u);  // three added and two cancelled events
    // The last 1.8 in the batch belongs to the cancelled event of block 703, since the second
    // person has no events. If its element were looked up at position 1, the line would be 1022
    // and not 1031.
    EXPECT_EQ(dateLines.back(), report.line.cancelledDate2);
}

// The artificial labour-event error of the test mode: once, just before the rules of the first
// added event; not for a person whose events are all cancelled.
TEST_P(SzvTdAssembly, ArtificialErrorBeforeTheFirstAddedEventOnly) {
    Report report(GetParam().version);
    auto flagged = std::make_shared<PersonInfoEfs>(*report.persons[0]);
    flagged->createArtificialErrorKM = true;
    // The copy keeps position 2, so its cancelled event belongs to the elements of the second td
    // list.
    auto onlyCancelled = std::make_shared<PersonInfoEfs>(*report.persons[1]);
    onlyCancelled->createArtificialErrorKM = true;
    onlyCancelled->szvTd =
        make<SzvTdEfs>(SzvTdEfs{.td = make<TdEfs>(TdEfs{.workActivityList = {make<WorkActivityBlock>(WorkActivityBlock{
                                                            .id = 900, .cancelledEvent = make<CancelledEvent>()})}})});
    auto doc = report.document();
    // Only the list of rules is examined and none of them is run, so prepareValidation is not
    // called.
    doc->initValidators();
    const auto batch = doc->initAndvalidateBatchPersonsListValidators({flagged, onlyCancelled});
    std::vector<std::string> classes;
    for (const auto& r : batch.localValidatorList)
        if (isTd(*basic(r).info().verificationCode)) classes.emplace_back(r->className());
    // The list covers both persons, so a count of one also shows that the second got none. The
    // check is fatal because the iterator below is used without a test for end().
    ASSERT_EQ(std::count(classes.begin(), classes.end(), "CreateErrorValidator"), 1);
    const auto at = std::find(classes.begin(), classes.end(), "CreateErrorValidator");
    EXPECT_EQ(at - classes.begin(), 4);  // after 1.12, 1.23, 1.14, 1.15
    EXPECT_EQ(*(at + 1), "Efs_szvTd_1_1_Validator");
}

// Two formats share the version 2024-01-01, so the tests are named by the name field. gtest needs
// unique names made of letters, digits and underscores, which the hyphens of a version would break
// as well.
INSTANTIATE_TEST_SUITE_P(EveryFormat, SzvTdAssembly,
                         ::testing::Values(Format{"f2022_09_22", "2022-09-22", false, false},
                                           Format{"f2023_04_03", "2023-04-03", false, false},
                                           Format{"f2024_AF_VGN", "2024-01-01", true, false},
                                           Format{"f2024_AF_2", "2024-01-01", true, false},
                                           Format{"f2026_01_01", "2026-01-01", true, true},
                                           Format{"f2026_06_01", "2026-06-01", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
