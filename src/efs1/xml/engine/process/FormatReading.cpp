/*
 * Runs the four reads of a report one after another on the calling thread, then feeds the
 * remaining passes from one parse, and answers how each of them ended.
 */
#include "efs1/xml/engine/process/FormatReading.h"

#include "xml/parse/ReportPasses.h"

namespace efs1::xml::engine::process {

OneParseFailures FormatReading::readInOneParse(std::string_view document, const OneParseReads& reads,
                                               std::span<::xml::parse::ReportPass* const> others) const {
    OneParseFailures failures;
    // Keeps a read's exception in its own slot, so a failed root read still lets persons, payments
    // and bases run; a null slot means the read finished.
    auto attempt = [](std::exception_ptr& failure, auto&& read) {
        try {
            read();
        } catch (...) {
            failure = std::current_exception();
        }
    };
    attempt(failures.root, [&] { reads.onRoot(readRoot(document)); });
    attempt(failures.persons, [&] { readPersons(document, reads.onPerson); });
    attempt(failures.payments, [&] { readPaymentRecords(document, reads.onRecord, reads.onRegistryPerson); });
    attempt(failures.bases, [&] { readDnpBases(document, reads.onBasis); });
    // When reads.parse is set, it drives the other passes in place of a parse over the document
    // bytes.
    failures.others =
        reads.parse ? ::xml::parse::parseReport(others, reads.parse) : ::xml::parse::parseReport(document, others);
    return failures;
}

}  // namespace efs1::xml::engine::process
