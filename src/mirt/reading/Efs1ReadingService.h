#pragma once

#include "efs1/xml/engine/port/input/InputDocumentLoaderPort.h"
#include "efs1/xml/engine/process/parsingByFormat/AbstractProcessEfs1.h"
#include "mirt/app/port/Efs1ReadingPort.h"
#include "mirt/config/MirtEfs1XmlConfiguration.h"

namespace mirt::reading {

// Stage 1: the file is loaded, its format recognised and checked against the format's schema
// set, then read into the store by the reading run (header, persons, payment records,
// early-pension bases, contributions, element metadata). The loaded document is released
// before the call returns or fails.
//
// Failures: the loader's (IoException "Failed to read input file: <path>"), XmlDocumentException
// from recognition, XsdDocumentException from the schema check or a contributions section the
// mapper refuses, common::IllegalStateException "Не существует сервиса для формата!" for a
// format whose schema set is not built in, std::invalid_argument for a format whose readers are
// not; the reading run's other failures as they are.
class Efs1ReadingService final : public app::port::Efs1ReadingPort {
public:
    Efs1ReadingService(const efs1::xml::engine::port::input::InputDocumentLoaderPort& inputDocumentLoaderPort,
                       const config::Efs1ValidationServices& validationServices,
                       efs1::xml::engine::process::parsingByFormat::AbstractProcessEfs1& reportReadingRun)
        : inputDocumentLoaderPort_(inputDocumentLoaderPort),
          validationServices_(validationServices),
          abstractProcessEfs1_(reportReadingRun) {}

    // uppId, applicationDate, regNumberOfAppeal and registrationDate are the reading run's own
    // (1, its clock, "mirt-offline", its clock): the values the stage passes.
    app::port::ParsingResponse processEfs1(const std::string& currentDocumentUuid, const std::string& processId,
                                           std::int64_t uppId, const common::time::OffsetDateTime& applicationDate,
                                           bool isDraft, const std::string& regNumberOfAppeal,
                                           const common::time::OffsetDateTime& registrationDate) override;

private:
    const efs1::xml::engine::port::input::InputDocumentLoaderPort& inputDocumentLoaderPort_;
    const config::Efs1ValidationServices& validationServices_;
    efs1::xml::engine::process::parsingByFormat::AbstractProcessEfs1& abstractProcessEfs1_;
};

}  // namespace mirt::reading
