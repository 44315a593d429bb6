#pragma once

#include "xml/ReportPasses.h"
#include "xml/Schema.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace mirt::formats {

// A repeated block of a report: the local names from the root element (included) down to the
// block's element, and the generated record class of its declared type. Names are matched by
// local name alone.
struct BlockPath {
    std::vector<std::string> path;
    const xml::ClassInfo* cls = nullptr;
    // elements left out, with their subtrees, wherever they stand inside the block
    std::vector<std::string> leaveOut;
    // message of the XmlDocumentUnmarshalException for malformed XML or a block that cannot be bound
    std::string failureMessage = "Ошибка преобразования блока в xml документе в объект";
};

// Binds every occurrence of the block, in document order, into a fresh record handed to the
// callback (destroyed after it returns). One pass; nothing outside the blocks is bound.
// Malformed XML and values the binder rejects fail with XmlDocumentUnmarshalException with the
// block's failure message; a failure of the callback passes unchanged.
void streamBlocks(std::string_view document, const BlockPath& block, const std::function<void(void*)>& onBlock);

// Payment records with their registries in one pass. `record` is the payment record, bound
// without `registryPersonName` elements; `registry` the registry element inside it and the
// registry person below that. The record is handed over when its registry starts (everything
// else of the record comes before the registry in the schemas) or at its end when it has none;
// then each registry person of that record, in document order.
struct PaymentRecordPaths {
    BlockPath record;                // ЭДКДЛ/ЕФС-1/СЗВ/ДСВ, leaving out ЗЛ
    std::string registryName;        // РеестрДСВ
    std::string registryPersonName;  // ЗЛ
    const xml::ClassInfo* registryPersonCls = nullptr;
    // failure message while a registry person is bound (the record's message elsewhere)
    std::string registryPersonFailureMessage = "Ошибка преобразования элемента xml в объект";
};

// The same two reads as passes of a shared parse, each ending in the failure its read would throw.
std::unique_ptr<::mirt::xml::ReportPass> blocksPass(BlockPath block, std::function<void(void*)> onBlock);
std::unique_ptr<::mirt::xml::ReportPass> paymentRecordsPass(PaymentRecordPaths paths,
                                                            std::function<void(void*)> onRecord,
                                                            std::function<void(void*)> onRegistryPerson);

}  // namespace mirt::formats
