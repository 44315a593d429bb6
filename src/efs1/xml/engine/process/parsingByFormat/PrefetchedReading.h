#pragma once

#include "efs1/register/Report.h"
#include "efs1/xml/engine/process/FormatReading.h"
#include "efs1/xml/engine/process/parsingByFormat/PersonTally.h"
#include "xml/metadata/ElementPathTable.h"
#include "xml/metadata/ElementPositionIndex.h"
#include "xml/metadata/ElementPositions.h"
#include "xml/parse/XmlValidationService.h"

#include <atomic>
#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string_view>

namespace efs1::xml::engine::process::parsingByFormat {

// The reads of one report and the element metadata walk made at once, by one parse on a thread
// of their own (FormatReading::readInOneParse), their records kept until asked for. Each read
// then hands its records out in document order on the calling thread and ends with its own
// failure, where it failed, so a run over it gives exactly what a run over the readers
// themselves would. The walk builds the element positions themselves; once the parse has ended
// the same thread indexes them, while the reads hand out their records. The persons are tallied
// as they are read (PersonTally, with the run's limits) and kept as the report keeps them.
// Every read answers once from the pass; a second read, or a read of other bytes, goes to
// the readers themselves. Destruction stops the passes still running and waits for them.
class PrefetchedReading final : public FormatReading {
public:
    // The metadata walk runs only with a table; `alsoFed`, when given, is fed the same events.
    // With `checkedBy` the parse is that schema check's own (see schemaCheck).
    PrefetchedReading(const FormatReading& reading, std::string_view document,
                      const ::xml::metadata::ElementPathTable* metadataTable,
                      ::xml::parse::ReportPass* alsoFed = nullptr,
                      const ::xml::parse::XmlValidationService* checkedBy = nullptr, ReadingLimits limits = {});
    ~PrefetchedReading() override;
    PrefetchedReading(const PrefetchedReading&) = delete;
    PrefetchedReading& operator=(const PrefetchedReading&) = delete;

    std::string_view formatVersion() const override;
    std::unique_ptr<ReadRoot> readRoot(std::string_view document) const override;
    void readPersons(std::string_view document,
                     const std::function<void(efs1::register_::dto::person::PersonDto&&)>& onPerson) const override;
    void readPaymentRecords(
        std::string_view document, const std::function<void(efs1::register_::dto::dsv::DsvDto&&)>& onRecord,
        const std::function<void(efs1::register_::dto::dsv::DsvRegistryDto&&)>& onRegistryPerson) const override;
    void readDnpBases(std::string_view document,
                      const std::function<void(efs1::register_::dto::dnp::BasisDnpDto&&)>& onBasis) const override;
    // The persons of the read, tallied and numbered, in document order (those the list has no
    // room for after it), with where each full batch of a run with those limits ends, and the
    // read's failure, where it failed.
    struct PersonBatches {
        using PersonList = efs1::register_::ReportPersons;
        explicit PersonBatches(ReadingLimits limits) : tally(limits) {}

        std::unique_ptr<PersonList> persons = std::make_unique<PersonList>();
        std::vector<efs1::register_::dto::person::PersonDto> beyond;
        std::vector<std::size_t> fullEnds;
        PersonTally tally;
        std::exception_ptr failure;

        std::size_t size() const { return persons->size() + beyond.size(); }
        efs1::register_::dto::person::PersonDto& operator[](std::size_t i) {
            return i < persons->size() ? persons->at(i) : beyond[i - persons->size()];
        }
    };
    // Once, instead of readPersons, for this document and a run with these limits; none otherwise.
    // Throws what ended the parse before the reads could run.
    std::optional<PersonBatches> takePersonBatches(std::string_view document, const ReadingLimits& limits) const;

    // The element positions of the walk, with the report id absent, and their index (null when
    // the walk failed), or the walk's failure: what the walk recorded up to it comes along.
    struct Metadata {
        std::shared_ptr<::xml::metadata::ElementPositions> positions;
        std::shared_ptr<::xml::metadata::ElementPositionIndex> index;
        std::exception_ptr failure;
    };
    // Once, for the walk of this document over this table; none otherwise (the caller walks).
    std::optional<Metadata> takeMetadata(std::string_view document,
                                         const ::xml::metadata::ElementPathTable& table) const;

    // Once the parse has ended: what `alsoFed` ended in, null when it read the whole document.
    std::exception_ptr alsoFedFailure() const;

    // Made with `checkedBy`: once the parse has ended, returns when the check passed, or throws
    // what the check threw (or what ended the parse before the check could run).
    void schemaCheck() const;

    struct Passes;

private:
    bool ours(std::string_view document) const;

    const FormatReading& reading_;
    std::string_view document_;
    const ::xml::metadata::ElementPathTable* metadataTable_;
    std::unique_ptr<Passes> passes_;
};

}  // namespace efs1::xml::engine::process::parsingByFormat
