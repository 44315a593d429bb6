/*
 * Serves the four reads and the further passes by parsing the document separately for each read,
 * in turn, and keeping any exception in that read's own slot so the next read still runs.
 */
#include "formats/FormatReading.h"

#include "xml/ReportPasses.h"

namespace mirt::formats {

OneParseFailures FormatReading::readInOneParse(std::string_view document, const OneParseReads& reads,
                                               std::span<::mirt::xml::ReportPass* const> others) const {
    OneParseFailures failures;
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
    // Only the further passes use reads.parse here; when it is empty, they get one more parse of
    // the document.
    failures.others =
        reads.parse ? ::mirt::xml::parseReport(others, reads.parse) : ::mirt::xml::parseReport(document, others);
    return failures;
}

}  // namespace mirt::formats
