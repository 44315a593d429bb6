#pragma once

#include "efs1/register/dto/Efs1Dto.h"
#include "efs1/xml/engine/port/aggregate/Efs1AggregatePort.h"
#include "efs1/xml/engine/port/input/InputDocumentLoaderPort.h"
#include "mirt/app/port/Efs1ReadingPort.h"
#include "mirt/config/MirtEfs1XmlConfiguration.h"

namespace mirt::reading {

// Reading as far as it is built: the file is loaded, its format recognised and checked against
// the format's schema set; then the report is stored with the header that needs none of the
// document's contents (the check's arguments and the header constants; employer, persons,
// payment records, early-pension bases and contributions are not read), with a WARN line
// saying so. The reading pipeline replaces this component behind the same port.
//
// Failures: the loader's (IoException "Failed to read input file: <path>"), XmlDocumentException
// from recognition, XsdDocumentException from the schema check, and common::IllegalStateException
// "Не существует сервиса для формата!" for a format whose schema set is not built in.
class HeaderOnlyEfs1ProcessService final : public app::port::Efs1ReadingPort {
public:
    HeaderOnlyEfs1ProcessService(const efs1::xml::engine::port::input::InputDocumentLoaderPort& inputDocumentLoaderPort,
                                 const config::Efs1ValidationServices& validationServices,
                                 efs1::xml::engine::port::aggregate::Efs1AggregatePort& efs1AggregatePort)
        : inputDocumentLoaderPort_(inputDocumentLoaderPort),
          validationServices_(validationServices),
          efs1AggregatePort_(efs1AggregatePort) {}

    app::port::ParsingResponse processEfs1(const std::string& currentDocumentUuid, const std::string& processId,
                                           std::int64_t uppId, const common::time::OffsetDateTime& applicationDate,
                                           bool isDraft, const std::string& regNumberOfAppeal,
                                           const common::time::OffsetDateTime& registrationDate) override;

    // The header of a report of this format whose root is not read: the arguments and the
    // constants of the header mappers, every other field absent.
    static efs1::register_::dto::Efs1Dto headerWithoutRoot(efs1::xml::engine::xml::DocumentFormat format,
                                                           const std::string& currentDocumentUuid,
                                                           std::int64_t uppId,
                                                           const common::time::OffsetDateTime& applicationDate,
                                                           const std::string& processId,
                                                           const std::string& regNumberOfAppeal,
                                                           const common::time::OffsetDateTime& registrationDate);

private:
    const efs1::xml::engine::port::input::InputDocumentLoaderPort& inputDocumentLoaderPort_;
    const config::Efs1ValidationServices& validationServices_;
    efs1::xml::engine::port::aggregate::Efs1AggregatePort& efs1AggregatePort_;
};

}  // namespace mirt::reading
