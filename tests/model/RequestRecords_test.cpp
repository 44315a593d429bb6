// Text forms of the request builders and records: the base builder's text nested after "super=",
// "null" for every absent field.

#include "model/AdditionalDataRequest.h"
#include "model/QvRequest.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using namespace mirt::model;
using mirt::values::makeDate;
using mirt::values::enums::QvRequestSource;

// The innermost text of every builder whose id is unset. It has to stay above the next constant,
// which is built from it, because these strings are initialised in the order they are defined.
const std::string kNoId = "AdditionalDataRequest.AdditionalDataRequestBuilder(id=null)";
const std::string kNoBase =
    "IntegrationCommonRequest.IntegrationCommonRequestBuilder(super=" + kNoId + ", documentId=null, processId=null)";

// A builder as the report mapper fills it for the employer.
QvRequestBuilder employer() {
    // Leaves id, zmtRegNumber, isFixedInsurerCategoryCode and identifyType unset, so the expected
    // text has null in exactly those places.
    QvRequestBuilder b;
    b.documentId = 7;
    b.processId = "p-1";
    b.singleRegNumber = "0870000001";
    b.startReportingDateDate = makeDate(2026, 4, 1);
    b.endReportingDateDate = makeDate(2026, 4, 3);
    b.inn = "7700000000";
    b.requestSource = QvRequestSource::EFS1_INSURER;
    // The category is held as a number here and as text in the next field, yet both print as a
    // plain 1 without quotes.
    b.dicInsurerCategory = 1;
    b.dicInsurerCategoryForCheck = "1";
    b.insurerCategory = "01";
    b.documentChannel = "offline";
    return b;
}

InsurerInfoExistsRequestBuilder insurer() {
    InsurerInfoExistsRequestBuilder b;
    b.id = "ВС.Б-ЕФС-СЗВ-ТД.1.1.0:0";
    // Given the same number as tlkDocId, which is a separate field: the builder's text shows 9
    // twice, once inside the nested part and once among its own fields.
    b.documentId = 9;
    b.processId = "p-2";
    b.tlkDocId = 9;
    b.zmtRegNumber = "087-000-000001";
    return b;
}

// Compares whole strings, so field order, separators and nesting are all fixed: a field added to a
// builder or request text needs the expected rows changed. A builder prints its bases from the
// inside out, first the id, then document and process, then its own fields. The built insurer
// request prints its own fields only.
TEST(RequestRecords, TextForms) {
    struct Row {
        const char* name;
        // A function instead of a finished string, so each text is produced inside the loop, next
        // to the comparison that uses it.
        std::function<std::string()> text;
        std::string expected;
    };
    const Row rows[] = {
        {"fresh base builder", [] { return AdditionalDataRequestBuilder{}.toString(); }, kNoId},
        {"integration builder with only the document id",
         [] {
             IntegrationCommonRequestBuilder b;
             // Only the middle level is filled: the nested base still reads id=null, and 42 stands
             // beside processId=null.
             b.documentId = 42;
             return b.toString();
         },
         "IntegrationCommonRequest.IntegrationCommonRequestBuilder(super=" + kNoId +
             ", documentId=42, processId=null)"},
        {"fresh insurer builder", [] { return InsurerInfoExistsRequestBuilder{}.toString(); },
         "InsurerInfoExistsRequest.InsurerInfoExistsRequestBuilder(super=" + kNoBase +
             ", tlkDocId=null, singleRegNumber=null, zmtRegNumber=null, inn=null)"},
        {"filled insurer builder", [] { return insurer().toString(); },
         "InsurerInfoExistsRequest.InsurerInfoExistsRequestBuilder(super="
         "IntegrationCommonRequest.IntegrationCommonRequestBuilder(super="
         "AdditionalDataRequest.AdditionalDataRequestBuilder(id=ВС.Б-ЕФС-СЗВ-ТД.1.1.0:0), documentId=9, "
         "processId=p-2), tlkDocId=9, singleRegNumber=null, zmtRegNumber=087-000-000001, inn=null)"},
        {"insurer request shows neither id nor document nor process", [] { return insurer().build()->toString(); },
         "InsurerInfoExistsRequest(tlkDocId=9, singleRegNumber=null, zmtRegNumber=087-000-000001, inn=null)"},
        {"fresh register builder", [] { return QvRequestBuilder{}.toString(); },
         "QvRequest.QvRequestBuilder(super=" + kNoBase +
             ", singleRegNumber=null, zmtRegNumber=null, startReportingDateDate=null, endReportingDateDate=null, "
             "inn=null, requestSource=null, dicInsurerCategory=null, dicInsurerCategoryForCheck=null, "
             "isFixedInsurerCategoryCode=null, insurerCategory=null, documentChannel=null, identifyType=null)"},
        {"register builder of the employer", [] { return employer().toString(); },
         "QvRequest.QvRequestBuilder(super=IntegrationCommonRequest.IntegrationCommonRequestBuilder(super=" + kNoId +
             ", documentId=7, processId=p-1), singleRegNumber=0870000001, zmtRegNumber=null, "
             "startReportingDateDate=2026-04-01, endReportingDateDate=2026-04-03, inn=7700000000, "
             "requestSource=EFS1_INSURER, dicInsurerCategory=1, dicInsurerCategoryForCheck=1, "
             "isFixedInsurerCategoryCode=null, insurerCategory=01, documentChannel=offline, identifyType=null)"},
        {"register builder of the employer for whom, with a rule's id",
         [] {
             QvRequestBuilder b;
             // Set on the outer builder but printed in the innermost part, since the id belongs to
             // the base level. The request source prints as its constant's name,
             // EFS1_INSURER_FOR_WHOM.
             b.id = "ВС.Б-СТРАХОВАТЕЛЬ.1.1.3:0";
             b.zmtRegNumber = "087-000-000002";
             b.requestSource = QvRequestSource::EFS1_INSURER_FOR_WHOM;
             return b.toString();
         },
         "QvRequest.QvRequestBuilder(super=IntegrationCommonRequest.IntegrationCommonRequestBuilder(super="
         "AdditionalDataRequest.AdditionalDataRequestBuilder(id=ВС.Б-СТРАХОВАТЕЛЬ.1.1.3:0), documentId=null, "
         "processId=null), singleRegNumber=null, zmtRegNumber=087-000-000002, startReportingDateDate=null, "
         "endReportingDateDate=null, inn=null, requestSource=EFS1_INSURER_FOR_WHOM, dicInsurerCategory=null, "
         "dicInsurerCategoryForCheck=null, isFixedInsurerCategoryCode=null, insurerCategory=null, "
         "documentChannel=null, identifyType=null)"},
    };
    for (const Row& row : rows) EXPECT_EQ(row.text(), row.expected) << row.name;
}

// A build carries the base fields as well as the leaf's own.
TEST(RequestRecords, BuildCarriesEveryLevel) {
    // The helper returns a fresh builder by value, so setting the id here cannot affect the text
    // rows.
    QvRequestBuilder b = employer();
    b.id = "ВС.Б-СТРАХОВАТЕЛЬ.1.2.0:1";
    // The text of a built request can leave out base fields, as the insurer row shows, so the
    // fields are read one by one: id from the first level, document and process from the second,
    // the rest from the leaf.
    const auto qv = b.build();
    EXPECT_EQ(qv->id, "ВС.Б-СТРАХОВАТЕЛЬ.1.2.0:1");
    EXPECT_EQ(qv->documentId, 7);
    EXPECT_EQ(qv->processId, "p-1");
    EXPECT_EQ(qv->endReportingDateDate, makeDate(2026, 4, 3));
    EXPECT_EQ(qv->documentChannel, "offline");

    // The second leaf type is built separately, to show that its base fields are carried over as
    // well.
    const auto insurerRequest = insurer().build();
    EXPECT_EQ(insurerRequest->id, "ВС.Б-ЕФС-СЗВ-ТД.1.1.0:0");
    EXPECT_EQ(insurerRequest->processId, "p-2");
    EXPECT_EQ(insurerRequest->zmtRegNumber, "087-000-000001");
}

}  // namespace
