/*
 * Implements the text forms of the request records and builders, and the build methods that turn a
 * builder into a finished record. Both are expanded from the field lists, so a field added to a
 * list reaches the members, the text and the copy together. A build first copies the fields of the
 * shared base levels through copyBase, then the record's own.
 */
#include "model/AdditionalDataRequest.h"

#include "values/RecordImpl.h"
#include "model/QvRequest.h"

// A builder's fields are copied onto the record it builds, level by level.
#define MIRT_REQUEST_COPY_FIELD(type, name, ...) r.name = b.name;

namespace mirt::model {

namespace {

// Takes both sides by base reference, so one function serves every builder and record derived from
// these two types. It covers id, documentId and processId.
void copyBase(const IntegrationCommonRequestBuilder& b, IntegrationCommonRequest& r) {
    // The parameter names matter: the macro expands to statements such as r.id = b.id;, so r and b
    // must be in scope wherever a list is expanded with it.
    MIRT_ADDITIONAL_DATA_REQUEST_FIELDS(MIRT_REQUEST_COPY_FIELD)
    MIRT_INTEGRATION_COMMON_REQUEST_FIELDS(MIRT_REQUEST_COPY_FIELD)
}

}  // namespace

// A derived request that does not override this prints the same text, with its id alone. An absent
// id gives "AdditionalDataRequest(id=null)".
std::string AdditionalDataRequest::toString() const {
    return std::string{"AdditionalDataRequest(id="} + id.value_or("null") + ")";
}

// Lists the record's own fields only; the inherited id, documentId and processId do not appear,
// whereas the builder's text shows them under "super".
std::string InsurerInfoExistsRequest::toString() const {
    std::string out;
    values::TextWriter text{out, "InsurerInfoExistsRequest"};
    MIRT_INSURER_INFO_EXISTS_REQUEST_FIELDS(MIRT_RECORD_TEXT_FIELD)
    text.close();
    return out;
}

std::string EfsOssPeriodRequest::toString() const {
    std::string out;
    values::TextWriter text{out, "EfsOssPeriodRequest"};
    MIRT_EFS_OSS_PERIOD_REQUEST_FIELDS(MIRT_RECORD_TEXT_FIELD)
    text.close();
    return out;
}

std::string AdditionalDataRequestBuilder::toString() const {
    std::string out;
    values::TextWriter text{out, "AdditionalDataRequest.AdditionalDataRequestBuilder"};
    MIRT_ADDITIONAL_DATA_REQUEST_FIELDS(MIRT_RECORD_TEXT_FIELD)
    text.close();
    return out;
}

std::string IntegrationCommonRequestBuilder::toString() const {
    std::string out;
    values::TextWriter text{out, "IntegrationCommonRequest.IntegrationCommonRequestBuilder"};
    // The qualified call picks the base version, which this method hides; unqualified, it would
    // call itself without end.
    text.field("super", AdditionalDataRequestBuilder::toString());
    MIRT_INTEGRATION_COMMON_REQUEST_FIELDS(MIRT_RECORD_TEXT_FIELD)
    text.close();
    return out;
}

std::string InsurerInfoExistsRequestBuilder::toString() const {
    std::string out;
    values::TextWriter text{out, "InsurerInfoExistsRequest.InsurerInfoExistsRequestBuilder"};
    text.field("super", IntegrationCommonRequestBuilder::toString());
    MIRT_INSURER_INFO_EXISTS_REQUEST_FIELDS(MIRT_RECORD_TEXT_FIELD)
    text.close();
    return out;
}

std::shared_ptr<const InsurerInfoExistsRequest> InsurerInfoExistsRequestBuilder::build() const {
    // Created non-const so the fields can be filled, then returned as a pointer to const. The
    // builder is only read, so it can build again, and each call makes a separate record.
    auto made = std::make_shared<InsurerInfoExistsRequest>();
    InsurerInfoExistsRequest& r = *made;
    const InsurerInfoExistsRequestBuilder& b = *this;
    copyBase(b, r);
    MIRT_INSURER_INFO_EXISTS_REQUEST_FIELDS(MIRT_REQUEST_COPY_FIELD)
    return made;
}

std::string QvRequestBuilder::toString() const {
    std::string out;
    values::TextWriter text{out, "QvRequest.QvRequestBuilder"};
    text.field("super", IntegrationCommonRequestBuilder::toString());
    MIRT_QV_REQUEST_FIELDS(MIRT_RECORD_TEXT_FIELD)
    text.close();
    return out;
}

std::shared_ptr<const QvRequest> QvRequestBuilder::build() const {
    auto made = std::make_shared<QvRequest>();
    QvRequest& r = *made;
    const QvRequestBuilder& b = *this;
    // Without this call the record would have its own fields but leave id, documentId and
    // processId absent, since the list below covers only the QvRequest level.
    copyBase(b, r);
    MIRT_QV_REQUEST_FIELDS(MIRT_REQUEST_COPY_FIELD)
    return made;
}

}  // namespace mirt::model
