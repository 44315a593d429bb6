#pragma once

#include "values/DateTime.h"
#include "report/records/Efs1Dto.h"
#include "report/records/BasisDnpDto.h"
#include "report/records/DsvDto.h"
#include "report/records/DsvRegistryDto.h"
#include "report/records/OssDto.h"
#include "report/records/PersonDto.h"
#include "xml/ReportPasses.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace mirt::formats {

// What the header mapping receives besides the root record.
struct HeaderArguments {
    std::optional<std::string> currentDocumentUuid;
    std::optional<std::string> formatVersion;
    std::optional<std::int64_t> uppId;
    std::optional<values::OffsetDateTime> applicationDate;
    std::optional<std::string> processId;
    std::optional<std::string> regNumberOfAppeal;
    std::optional<values::OffsetDateTime> registrationDate;
};

// The root of one report, read with its repeated blocks left out.
class ReadRoot {
public:
    virtual ~ReadRoot() = default;
    virtual report::records::Efs1Dto toAggregateDto(const HeaderArguments& arguments) const = 0;
    virtual bool hasOss() const = 0;
    // The contributions section mapped; only when hasOss().
    virtual report::records::OssDto toOss() const = 0;
};

// The callbacks of the four reads of FormatReading made in one parse.
struct OneParseReads {
    std::function<void(std::unique_ptr<ReadRoot>&&)> onRoot;
    std::function<void(report::records::PersonDto&&)> onPerson;
    std::function<void(report::records::DsvDto&&)> onRecord;
    std::function<void(report::records::DsvRegistryDto&&)> onRegistryPerson;
    std::function<void(report::records::BasisDnpDto&&)> onBasis;
    // The parse that feeds them, when not one of their own (the schema check's).
    ::mirt::xml::ReportParse parse;
};

// What each of those reads, and each further pass, ended in; null where it read the whole document.
struct OneParseFailures {
    std::exception_ptr root;
    std::exception_ptr persons;
    std::exception_ptr payments;
    std::exception_ptr bases;
    std::vector<std::exception_ptr> others;
};

// The readers and mappers of one format version. Each read is one linear pass over the bytes;
// records reach the callbacks in document order. Reading failures are
// mirt::xml::XmlDocumentUnmarshalException; failures of a callback pass unchanged.
class FormatReading {
public:
    virtual ~FormatReading() = default;

    // The format version text written into the header ("2026-01-01").
    virtual std::string_view formatVersion() const = 0;
    virtual std::unique_ptr<ReadRoot> readRoot(std::string_view document) const = 0;
    virtual void readPersons(std::string_view document,
                             const std::function<void(report::records::PersonDto&&)>& onPerson) const = 0;
    // Payment records numbered 1, 2, ... in document order, each followed by its registry persons.
    virtual void readPaymentRecords(
        std::string_view document, const std::function<void(report::records::DsvDto&&)>& onRecord,
        const std::function<void(report::records::DsvRegistryDto&&)>& onRegistryPerson) const = 0;
    virtual void readDnpBases(std::string_view document,
                              const std::function<void(report::records::BasisDnpDto&&)>& onBasis) const = 0;

    // The four reads above fed by the events of one parse, with further passes over the same
    // events: each read hands its records over as it would alone and ends in the failure it would
    // throw alone (the root handed over only when read whole), without ending the others. By
    // default the reads one after the other, then one parse for the further passes.
    virtual OneParseFailures readInOneParse(std::string_view document, const OneParseReads& reads,
                                            std::span<::mirt::xml::ReportPass* const> others) const;
};

}  // namespace mirt::formats
