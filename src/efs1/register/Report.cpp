/*
 * Prints a report as one record text: TextWriter handles the single fields, and the lists are
 * appended by hand. The element index is not printed.
 */
#include "efs1/register/Report.h"

#include "common/record/RecordImpl.h"

namespace efs1::register_ {

namespace {

template <class List>
void appendList(std::string& out, const List& list) {
    out += '[';
    bool first = true;
    for (const auto& e : list) {
        if (!first) out += ", ";
        first = false;
        common::record::appendValue(out, e);
    }
    out += ']';
}

// Being no template, this overload is preferred for the positions pointer. A null pointer prints
// as "[]", like an empty list.
void appendList(std::string& out, const std::shared_ptr<::xml::metadata::ElementPositions>& list) {
    out += '[';
    for (std::uint32_t i = 0; list && i < list->size(); ++i) {
        if (i) out += ", ";
        list->appendRecordTo(i, out);
    }
    out += ']';
}

}  // namespace

std::string Report::toString() const {
    std::string out;
    // The printed name differs from the struct's.
    common::record::TextWriter text{out, "InMemoryEfs1ReportState"};
    text.field("efs1Id", efs1Id);
    text.field("dnpId", dnpId);
    text.field("processId", processId);
    text.field("efs1Dto", efs1Dto);
    // From here the separators and the closing parenthesis are written by hand.
    out += ", persons=";
    appendList(out, persons);
    out += ", ossList=";
    appendList(out, ossList);
    out += ", dsvList=";
    appendList(out, dsvList);
    out += ", dnpBasisList=";
    appendList(out, dnpBasisList);
    out += ", metaDataList=";
    appendList(out, metaDataList);
    out += ')';
    return out;
}

}  // namespace efs1::register_
