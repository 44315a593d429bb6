#pragma once

#include "common/logging/Logger.h"
#include "efs1/register/Report.h"
#include "efs1/register/ReportIds.h"
#include "efs1/register/dto/SavePersonCountRequestDto.h"
#include "mirt/mapper/MirtEfs1Mapper.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace efs1::xml::engine::process::parsingByFormat {

// Puts what reading reads into the report it gives, on the reading thread: the report and its
// payment records take the process's next ids, the persons, their employment events, service and
// public-service records are numbered from 1 within the report; each step is logged.
class ReportBuilder {
public:
    ReportBuilder(efs1::register_::Report& report, efs1::register_::ReportIds& ids) : report_(report), ids_(ids) {}

    // The header of the report, its id set to the report's new id (its early-pension block's the same).
    void create(efs1::register_::dto::Efs1Dto header);
    // Every present field into the header.
    void update(const efs1::register_::dto::Efs1Dto& header);
    void savePersons(std::vector<efs1::register_::dto::person::PersonDto> persons);
    // The persons of the whole report at once, into a report without persons (false, nothing done,
    // otherwise), logged in the batches ending at `batchEnds`, `onBatch` called with the size of each.
    bool savePersonBatches(efs1::register_::ReportPersons& persons, std::span<const std::size_t> batchEnds,
                           const std::function<void(std::size_t)>& onBatch);
    void addOss(std::optional<efs1::register_::dto::oss::OssDto> oss);
    // Answers the payment record's id.
    std::int64_t addDsv(efs1::register_::dto::dsv::DsvDto dsv);
    // Registry persons of the payment record added last.
    void saveDsvPersons(std::int64_t dsvId, std::vector<efs1::register_::dto::dsv::DsvRegistryDto> persons);
    void saveDnpBasis(std::vector<efs1::register_::dto::dnp::BasisDnpDto> bases);
    void savePersonCount(const efs1::register_::dto::SavePersonCountRequestDto& request);
    void saveMetadata(std::shared_ptr<::xml::metadata::ElementPositions> positions,
                      std::shared_ptr<const ::xml::metadata::ElementPositionIndex> index);

    std::optional<std::int64_t> efs1Id() const { return report_.efs1Id; }

private:
    void number(efs1::register_::dto::person::PersonDto& person);

    efs1::register_::Report& report_;
    efs1::register_::ReportIds& ids_;
    std::int64_t lastPersonId_ = 0;
    std::int64_t lastStajId_ = 0;
    std::int64_t lastSzpgosId_ = 0;
    std::int64_t lastWorkActivityId_ = 0;
    mirt::mapper::MirtEfs1Mapper mirtEfs1Mapper_;
    // the name its log lines have always shown
    common::logging::Logger log_{"mirt.offline.InMemoryEfs1AggregatePort"};
};

}  // namespace efs1::xml::engine::process::parsingByFormat
