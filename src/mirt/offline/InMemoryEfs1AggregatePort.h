/*
 * Declares the port through which reading hands over a report piece by piece. The report itself
 * lives in the shared store; the port holds a reference to it and a logger, so several ports over
 * one store see the same data. A payment record has to be added before its persons, since they are
 * saved under the id that adding it returns.
 */
#pragma once

#include "common/logging/Logger.h"
#include "efs1/xml/engine/port/aggregate/Efs1AggregatePort.h"
#include "mirt/offline/ReportInMemoryStorage.h"

namespace mirt::offline {

// Reading's aggregate port over the in-memory store; gives payment records
// their ids and logs each save.
class InMemoryEfs1AggregatePort : public efs1::xml::engine::port::aggregate::Efs1AggregatePort {
public:
    // The store is not owned and must outlive the port.
    explicit InMemoryEfs1AggregatePort(ReportInMemoryStorage& storage) : storage_(storage) {}

    bool existEfs1ByProcessId(const std::optional<std::string>& processId) const override;
    Efs1Dto getEfs1ByProcessId(const std::optional<std::string>& processId) const override;
    efs1::register_::dto::Efs1CreateResponseDto create(Efs1Dto header) override;
    void update(const Efs1Dto& header) override;
    void savePersons(std::optional<std::int64_t> efs1Id,
                     std::vector<efs1::register_::dto::person::PersonDto> persons) override;
    // The persons are passed by reference so that the store can take the whole list; false means
    // it was not taken and no batch was reported.
    bool savePersonBatches(std::optional<std::int64_t> efs1Id, PersonList& persons,
                           std::span<const std::size_t> batchEnds,
                           const std::function<void(std::size_t)>& onBatch) override;
    // An absent block is skipped without a log line.
    void addEfs1Oss(std::optional<std::int64_t> efs1Id, std::optional<efs1::register_::dto::oss::OssDto> oss) override;
    std::int64_t addEfs1Dsv(std::optional<std::int64_t> efs1Id, efs1::register_::dto::dsv::DsvDto dsv) override;
    void saveDsvPersons(std::int64_t dsvId, std::vector<efs1::register_::dto::dsv::DsvRegistryDto> persons) override;
    void saveDnpBasis(std::optional<std::int64_t> efs1Id,
                      std::vector<efs1::register_::dto::dnp::BasisDnpDto> bases) override;
    void savePersonCount(const efs1::register_::dto::SavePersonCountRequestDto& request) override;

private:
    ReportInMemoryStorage& storage_;
    common::logging::Logger log_{"mirt.offline.InMemoryEfs1AggregatePort"};
};

}  // namespace mirt::offline
