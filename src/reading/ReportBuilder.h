#pragma once

#include "log/Logger.h"
#include "report/Report.h"
#include "report/ReportIds.h"
#include "report/records/SavePersonCountRequestDto.h"
#include "reading/MirtEfs1Mapper.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace mirt::reading {

// Puts what reading reads into the report it gives, on the reading thread: the report and its
// payment records take the process's next ids, the persons, their employment events, service and
// public-service records are numbered from 1 within the report; each step is logged.
class ReportBuilder {
public:
    ReportBuilder(report::Report& report, report::ReportIds& ids) : report_(report), ids_(ids) {}

    // The header of the report, its id set to the report's new id (its early-pension block's the same).
    void create(report::records::Efs1Dto header);
    // Every present field into the header.
    void update(const report::records::Efs1Dto& header);
    void savePersons(std::vector<report::records::PersonDto> persons);
    // The persons of the whole report at once, into a report without persons (false, nothing done,
    // otherwise), logged in the batches ending at `batchEnds`, `onBatch` called with the size of each.
    bool savePersonBatches(report::ReportPersons& persons, std::span<const std::size_t> batchEnds,
                           const std::function<void(std::size_t)>& onBatch);
    void addOss(std::optional<report::records::OssDto> oss);
    // Answers the payment record's id.
    std::int64_t addDsv(report::records::DsvDto dsv);
    // Registry persons of the payment record added last.
    void saveDsvPersons(std::int64_t dsvId, std::vector<report::records::DsvRegistryDto> persons);
    void saveDnpBasis(std::vector<report::records::BasisDnpDto> bases);
    void savePersonCount(const report::records::SavePersonCountRequestDto& request);
    void saveMetadata(std::shared_ptr<::mirt::report::ElementPositions> positions,
                      std::shared_ptr<const ::mirt::report::ElementPositionIndex> index);

    std::optional<std::int64_t> efs1Id() const { return report_.efs1Id; }

private:
    void number(report::records::PersonDto& person);

    report::Report& report_;
    report::ReportIds& ids_;
    std::int64_t lastPersonId_ = 0;
    std::int64_t lastStajId_ = 0;
    std::int64_t lastSzpgosId_ = 0;
    std::int64_t lastWorkActivityId_ = 0;
    reading::MirtEfs1Mapper mirtEfs1Mapper_;
    // the name its log lines have always shown
    log::Logger log_{"mirt.offline.InMemoryEfs1AggregatePort"};
};

}  // namespace mirt::reading
