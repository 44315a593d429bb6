#pragma once

#include "common/time/DateTime.h"
#include "efs1/xml/engine/xml/DocumentFormat.h"

#include <cstdint>
#include <string>

namespace mirt::app::port {

// What reading answers: the id of the stored report and its recognised format.
struct ParsingResponse {
    std::int64_t documentId = 0;
    efs1::xml::engine::xml::DocumentFormat documentFormat = efs1::xml::engine::xml::DocumentFormat::FORMAT_2026_01_01;

    bool operator==(const ParsingResponse&) const = default;
};

// The reading pipeline as stage 1 calls it: loads the file, recognises its format, checks it
// against its schema and stores the report. Throws common::exception::XmlDocumentException for
// a document that is not well-formed or of no known format, XsdDocumentException for one that
// breaks its schema; any other failure as it is.
class Efs1ReadingPort {
public:
    virtual ~Efs1ReadingPort() = default;
    virtual ParsingResponse processEfs1(const std::string& currentDocumentUuid, const std::string& processId,
                                        std::int64_t uppId, const common::time::OffsetDateTime& applicationDate,
                                        bool isDraft, const std::string& regNumberOfAppeal,
                                        const common::time::OffsetDateTime& registrationDate) = 0;
};

}  // namespace mirt::app::port
