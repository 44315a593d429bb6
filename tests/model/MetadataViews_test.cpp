/*
 * Walks the typed views over a small stored report and checks which element each one lands on. A
 * table of nodes becomes metadata records, these are indexed, and the root view is created over
 * the index with a mapper. Each look-up then chains from the root through nested views to a line
 * number, which identifies the element because lines are derived from ids. Failures are compared
 * by their message, and optional look-ups are checked to stay silent in the error log.
 */
#include "model/HeaderMetaImpl.h"
#include "model/OssMetaImpl.h"

#include <gtest/gtest.h>

#include <functional>

#include "log/Logger.h"
#include "support/IndexedPositions.h"

namespace {

using namespace mirt::model;
using mirt::model::MetadataNotFoundException;
using mirt::report::XmlElementMetadataDto;

// A small stored report: two persons, two payment records, a contributions section
// with two activity lines and two structural units. Line of element i is 100 + i.
struct Node {
    // Serves as the element's id in the document and as the target of other rows' parent, so
    // renumbering a row means changing its children and the expected lines too.
    std::int64_t id;
    std::optional<std::int64_t> parent;
    const char* name;
    // Not always the index among siblings: single elements inside a repeated one may carry that
    // one's number. The snils of the second person has position 2 although it is the only snils
    // there.
    std::int32_t position;
};

// Ids need not be consecutive, but each parent must name an existing row. Some elements are left
// out on purpose for the failure rows, such as a kpp for whom, a registry in payment 2 and a vl
// entry.
const Node kReport[] = {
    {1, std::nullopt, "efs1", 1},
    {2, 1, "employer", 1},
    {3, 2, "employerInn", 1},
    {4, 2, "employerKpp", 1},
    {5, 1, "employerForWhom", 1},
    {6, 5, "employerForWhomInn", 1},
    {7, 1, "head", 1},
    {8, 7, "headPosition", 1},
    {9, 7, "headerFio", 1},
    {10, 9, "headFioMidlname", 1},
    {11, 1, "szv", 1},
    // persons
    {12, 11, "ZL", 1},
    {13, 12, "snils", 1},
    {14, 12, "headFio", 1},
    {15, 12, "szvstaj", 1},
    {16, 15, "reportPeriod", 1},
    {17, 15, "experiencePeriods", 1},
    {18, 17, "timePeriod", 1},
    {19, 18, "experienceTimePeriodDateTo", 1},
    {20, 17, "experienceInfo", 1},
    {21, 20, "tu", 1},
    {22, 21, "tuCoefficient", 1},
    {23, 11, "ZL", 2},
    {24, 23, "snils", 2},
    {25, 23, "szvtd", 2},
    {26, 25, "td", 2},
    {27, 26, "event", 1},
    {28, 27, "eventUuid", 1},
    {29, 27, "documentInfo", 1},
    {30, 27, "documentInfo", 2},
    {31, 30, "date", 2},
    {32, 23, "szpGos", 1},
    {33, 32, "UziZP", 1},
    {34, 33, "qualification", 1},
    {35, 32, "UziZP", 2},
    {36, 35, "qualification", 2},
    {37, 35, "soUz", 1},
    // payment records
    {40, 11, "dsv", 1},
    {41, 40, "paymentOrder", 1},
    {42, 41, "requisites", 1},
    {43, 42, "paymentOrderDate", 1},
    {44, 41, "paymentOrderExecutionDate", 1},
    {45, 40, "dsvRegistry", 1},
    {46, 45, "dsvZl", 1},
    {47, 46, "dsvZlFio", 1},
    {50, 11, "dsv", 2},
    {51, 50, "paymentOrder", 2},
    {52, 51, "requisites", 2},
    {53, 52, "paymentOrderDate", 2},
    {54, 51, "paymentOrderExecutionDate", 2},
    {55, 11, "dnp", 1},
    {56, 55, "reportPeriodDnp", 1},
    // contributions
    {60, 1, "oss", 1},
    {61, 60, "RSSV", 1},
    {62, 61, "oblBase", 1},
    {63, 62, "baseVed", 1},
    {64, 63, "totalTarif", 1},
    {65, 62, "baseVed", 2},
    {66, 65, "totalTarif", 2},
    {67, 65, "baseBaseVed", 2},
    {68, 67, "baseFirstMonthBaseVed", 2},
    {69, 68, "baseFirstMonthTotalBaseVed", 2},
    {70, 62, "ske", 1},
    {71, 62, "ske", 2},
    {72, 71, "base", 2},
    {73, 72, "baseFirstMonth", 2},
    {74, 73, "baseFirstMonthTotal", 2},
    {75, 61, "amountsNontaxable", 1},
    {76, 75, "amountsNontaxableBegin", 1},
    {77, 61, "paymentAmount", 1},
    {78, 77, "paymentAmountAtBegin", 1},
    {79, 60, "period", 1},
    {80, 79, "periodYear", 1},
};

std::vector<XmlElementMetadataDto> reportRecords() {
    std::vector<XmlElementMetadataDto> records;
    for (const auto& n : kReport) {
        XmlElementMetadataDto r;
        // The report id and document type have to agree with what the root view asks for; both
        // reappear in the expected messages as aggregateId=1 and documentType=11.
        r.aggregateId = 1;
        r.documentType = 11;
        r.idInDocument = n.id;
        r.parentId = n.parent;
        r.aggregateAttributeName = mirt::values::InternedString(n.name);
        r.aggregatePosition = n.position;
        r.xmlLine = 100 + n.id;
        r.xmlName = mirt::values::InternedString(n.name);
        r.pathStep = mirt::values::InternedString(std::string("/") + n.name);
        r.positionedStep = true;
        records.push_back(std::move(r));
    }
    return records;
}

// Members are initialised in the order declared, and root needs both positions and mapper, so it
// must stay last. Destruction runs in reverse, which lets the root go before the mapper it was
// given a pointer to.
struct StoredReport {
    mirt::testing::IndexedPositions positions{reportRecords()};
    mirt::model::Efs1MetadataMapper mapper;
    std::shared_ptr<Efs1MetaImpl> root = Efs1MetaImpl::create(positions.of(1), &mapper);
};

// The line of a lookup, or the message of the first failure it raised (its cause's, when nested).
std::string lineOf(const std::function<std::int64_t()>& lookup) {
    try {
        return std::to_string(lookup());
    } catch (const std::exception& e) {
        try {
            // Does nothing when no cause is nested, and control then falls through to the outer
            // message.
            std::rethrow_if_nested(e);
        } catch (const std::exception& cause) {
            return cause.what();
        }
        return e.what();
    }
}

TEST(MetadataViews, AnswerLineOfEveryLookup) {
    StoredReport r;
    const auto& root = *r.root;
    // Shortens the rows that start at a person; position 2 leads to the element with id 23.
    auto person = [&](std::int32_t pos) { return root.szv().zl(pos); };
    struct Row {
        const char* name;
        std::function<std::int64_t()> lookup;
        std::string expected;
    };
    // Two message forms show how a look-up searched. One by path names the report and the path, as
    // for dsv[3]; one under a parent names the element, its position and the parent's id, as for
    // "ZL, 3, 11". The coefficient row passes ids 12, 15, 17, 20, 21 and 22 and so gives 122. The
    // view for whom answers 102, the employer's line, though its own element has id 5, while its
    // inn gives 106. A missing registry yields a view with an empty record, not a failure.
    const Row rows[] = {
        {"root", [&] { return *root.getLine(); }, "101"},
        {"employer inn", [&] { return *root.employer().inn()->getLine(); }, "103"},
        {"for-whom view answers the employer block", [&] { return *root.employerForWhom().getLine(); }, "102"},
        {"for-whom inn", [&] { return *root.employerForWhom().inn()->getLine(); }, "106"},
        {"for-whom kpp is missing", [&] { return *root.employerForWhom().kpp()->getLine(); },
         "Не найдены метаданные для aggregateId=1, documentType=11, path=employerForWhomKpp[1]"},
        {"head position", [&] { return *root.headInfo().headPosition()->getLine(); }, "108"},
        {"head middle name", [&] { return *root.headInfo().fio().fioMiddleName()->getLine(); }, "110"},
        {"dnp period", [&] { return *root.szv().dnp().reportPeriod()->getLine(); }, "156"},
        {"payment 2 order date", [&] { return *root.szv().dsv(2).paymentOrderDsv().requisite().date()->getLine(); },
         "153"},
        {"payment 2 execution date", [&] { return *root.szv().dsv(2).paymentOrderDsv().executionDate()->getLine(); },
         "154"},
        {"payment 1 execution date", [&] { return *root.szv().dsv(1).paymentOrderDsv().executionDate()->getLine(); },
         "144"},
        {"payment 3 does not exist", [&] { return *root.szv().dsv(3).getLine(); },
         "Не найдены метаданные для aggregateId=1, documentType=11, path=dsv[3]"},
        {"registry person name", [&] { return *root.szv().dsv(1).dsvRegistry().zlDsv(1).personFio().getLine(); },
         "147"},
        {"registry person 2 does not exist", [&] { return *root.szv().dsv(1).dsvRegistry().zlDsv(2).getLine(); },
         "Не найдены мета данные с именем, позицией и parentId: dsvZl, 2, 45"},
        {"payment 2 without registry", [&] { return root.szv().dsv(2).dsvRegistry().record() ? 1 : 0; }, "0"},
        {"person 1 snils", [&] { return *person(1).snils()->getLine(); }, "113"},
        {"person 2 snils", [&] { return *person(2).snils()->getLine(); }, "124"},
        {"person 2", [&] { return *person(2).getLine(); }, "123"},
        {"person 3 does not exist", [&] { return *person(3).getLine(); },
         "Не найдены мета данные с именем, позицией и parentId: ZL, 3, 11"},
        {"period end date",
         [&] { return *person(1).szvstaj(1).experiencePeriods(1).experiencePeriod().dateTo()->getLine(); }, "119"},
        {"tu coefficient",
         [&] { return *person(1).szvstaj(1).experiencePeriods(1).experienceInfos(1).tu().coefficient()->getLine(); },
         "122"},
        {"entry without vl",
         [&] { return *person(1).szvstaj(1).experiencePeriods(1).experienceInfos(1).vlForDnp().getLine(); },
         "Не найдены мета данные с именем, позицией и parentId: vl, 1, 20"},
        {"basis 2 date", [&] { return *person(2).szvtd().td().event(1).basis(2).date()->getLine(); }, "131"},
        {"event uuid", [&] { return *person(2).szvtd().td().event(1).uuid()->getLine(); }, "128"},
        {"second pay block's qualification", [&] { return *person(2).szpGos(1).uzzp(2).qualification().getLine(); },
         "136"},
        {"souz 2 missing", [&] { return *person(2).szpGos(1).uzzp(2).souz(2)->getLine(); },
         "Не найдены мета данные с именем, позицией и parentId: soUz, 2, 35"},
        {"second activity's tariff", [&] { return *root.oss()->rssv().oblBase().basicVed(2).totalTariff()->getLine(); },
         "166"},
        {"activity base month total",
         [&] { return *root.oss()->rssv().oblBase().basicVed(2).base().firstMonth().vsego()->getLine(); }, "169"},
        {"second unit base month total",
         [&] { return *root.oss()->rssv().oblBase().ske(2).base().firstMonth().vsego()->getLine(); }, "174"},
        {"non-taxable total since start",
         [&] { return *root.oss()->rssv().nonRefundableAmounts().paymentAmountOther().totalFromBegin()->getLine(); },
         "176"},
        {"payments at date", [&] { return *root.oss()->rssv().paymentAmountOther().toEnding()->getLine(); }, "178"},
        {"period year", [&] { return *root.oss()->periosOss().year()->getLine(); }, "180"},
        {"section without rpo", [&] { return *root.oss()->rpo().getLine(); },
         "Не найдены мета данные с именем, позицией и parentId: rpo, 1, 60"},
    };
    // A non-fatal check lets the remaining rows run, and the row's name tells which look-up
    // differed.
    for (const auto& row : rows) EXPECT_EQ(lineOf(row.lookup), row.expected) << row.name;
}

TEST(MetadataViews, OptionalLookupsAndFailureTexts) {
    StoredReport r;
    // Has to exist before the look-ups, since the test compares what was logged from here on.
    mirt::log::ScopedLogCapture capture;
    // The report holds no filling date; this look-up answers with a null pointer, where the
    // missing surname below throws.
    EXPECT_EQ(r.root->fillingDate(), nullptr);
    // Checked before the failing look-up, so the single message expected afterwards can only come
    // from that one.
    EXPECT_TRUE(capture.messages(mirt::log::Level::ERROR).empty());

    // The name element exists (id 9) but has no surname child. The logged request shows one path
    // step, headFioSurname[1], without the elements above it.
    EXPECT_THROW(r.root->headInfo().fio().fioLastName(), std::runtime_error);
    EXPECT_EQ(capture.messages(mirt::log::Level::ERROR),
              (std::vector<std::string>{"Ошибка получения метадаты, агрегат метаданных вернул ошибку для запроса "
                                        "GetOneXmlElementMetadataRequestDto(aggregateId=1, documentType=11, "
                                        "metadataPathElementCollection=[MetadataPathElementDto(name=headFioSurname, "
                                        "position=1)])"}));

    // Asking for a missing person throws by itself, before anything is read from the view.
    EXPECT_THROW(r.root->szv().zl(200), MetadataNotFoundException);
}

// A report without element positions.
TEST(MetadataViews, RootWithoutRecordStillAnswersTheFillingDate) {
    mirt::model::Efs1MetadataMapper mapper;
    // Creating the root from empty positions must succeed; only the later look-ups decide whether
    // the gap is an error.
    auto root = Efs1MetaImpl::create({}, &mapper);
    // The root's own line and the contributions section are required and throw, while the filling
    // date is optional and stays null.
    EXPECT_THROW(root->getLine(), std::runtime_error);
    EXPECT_THROW(root->oss(), std::runtime_error);
    EXPECT_EQ(root->fillingDate(), nullptr);
}

}  // namespace
