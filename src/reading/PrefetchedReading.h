#pragma once

#include "report/Report.h"
#include "formats/FormatReading.h"
#include "reading/PersonTally.h"
#include "report/ElementPathTable.h"
#include "report/ElementPositionIndex.h"
#include "report/ElementPositions.h"
#include "xml/XmlValidationService.h"

#include <atomic>
#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string_view>

namespace mirt::reading {

// The reads of one report and the element metadata walk made at once, by one parse on a kept
// thread, or on the calling thread before the constructor returns (FormatReading::readInOneParse),
// their records kept until asked for. Each read
// then hands its records out in document order on the calling thread and ends with its own
// failure, where it failed, so a run over it gives exactly what a run over the readers
// themselves would. The walk builds the element positions themselves; once the parse has ended
// the same thread indexes them, while the reads hand out their records. The persons are tallied
// as they are read (PersonTally, with the run's limits) and kept as the report keeps them.
// Every read answers once from the pass; a second read, or a read of other bytes, goes to
// the readers themselves. Destruction stops the passes still running and waits for them.
class PrefetchedReading final : public formats::FormatReading {
public:
    // Where the parse runs: on a kept thread, or on the caller's, which then has nothing to wait for.
    enum class ParseOn { KEPT_THREAD, CALLER };

    // The metadata walk runs only with a table; `alsoFed`, when given, is fed the same events.
    // With `checkedBy` the parse is that schema check's own (see schemaCheck).
    PrefetchedReading(const formats::FormatReading& reading, std::string_view document,
                      const ::mirt::report::ElementPathTable* metadataTable, ::mirt::xml::ReportPass* alsoFed = nullptr,
                      const ::mirt::xml::XmlValidationService* checkedBy = nullptr, ReadingLimits limits = {},
                      ParseOn parseOn = ParseOn::KEPT_THREAD);
    ~PrefetchedReading() override;
    PrefetchedReading(const PrefetchedReading&) = delete;
    PrefetchedReading& operator=(const PrefetchedReading&) = delete;

    std::string_view formatVersion() const override;
    std::unique_ptr<formats::ReadRoot> readRoot(std::string_view document) const override;
    void readPersons(std::string_view document,
                     const std::function<void(report::records::PersonDto&&)>& onPerson) const override;
    void readPaymentRecords(
        std::string_view document, const std::function<void(report::records::DsvDto&&)>& onRecord,
        const std::function<void(report::records::DsvRegistryDto&&)>& onRegistryPerson) const override;
    void readDnpBases(std::string_view document,
                      const std::function<void(report::records::BasisDnpDto&&)>& onBasis) const override;
    // The persons of the read, tallied and numbered, in document order (those the list has no
    // room for after it), with where each full batch of a run with those limits ends, and the
    // read's failure, where it failed.
    struct PersonBatches {
        using PersonList = report::ReportPersons;
        explicit PersonBatches(ReadingLimits limits) : tally(limits) {}

        std::unique_ptr<PersonList> persons = std::make_unique<PersonList>();
        std::vector<report::records::PersonDto> beyond;
        std::vector<std::size_t> fullEnds;
        PersonTally tally;
        std::exception_ptr failure;

        std::size_t size() const { return persons->size() + beyond.size(); }
        report::records::PersonDto& operator[](std::size_t i) {
            return i < persons->size() ? persons->at(i) : beyond[i - persons->size()];
        }
    };
    // Once, instead of readPersons, for this document and a run with these limits; none otherwise.
    // Throws what ended the parse before the reads could run.
    std::optional<PersonBatches> takePersonBatches(std::string_view document, const ReadingLimits& limits) const;

    // The element positions of the walk, with the report id absent, and their index (null when
    // the walk failed), or the walk's failure: what the walk recorded up to it comes along.
    struct Metadata {
        std::shared_ptr<::mirt::report::ElementPositions> positions;
        std::shared_ptr<::mirt::report::ElementPositionIndex> index;
        std::exception_ptr failure;
    };
    // Once, for the walk of this document over this table; none otherwise (the caller walks).
    std::optional<Metadata> takeMetadata(std::string_view document,
                                         const ::mirt::report::ElementPathTable& table) const;

    // Once the parse has ended: what `alsoFed` ended in, null when it read the whole document.
    std::exception_ptr alsoFedFailure() const;

    // Made with `checkedBy`: once the parse has ended, returns when the check passed, or throws
    // what the check threw (or what ended the parse before the check could run).
    void schemaCheck() const;

    struct Passes;

private:
    bool ours(std::string_view document) const;

    const formats::FormatReading& reading_;
    std::string_view document_;
    const ::mirt::report::ElementPathTable* metadataTable_;
    std::unique_ptr<Passes> passes_;
};

}  // namespace mirt::reading
