#pragma once

#include "efs1/register/dto/SavePersonCountRequestDto.h"
#include "mirt/mapper/MirtEfs1Mapper.h"
#include "mirt/offline/InMemoryEfs1ReportState.h"

#include <atomic>
#include <memory>
#include <mutex>

namespace mirt::offline {

// Holds the report under check, at most one. Every operation runs under one
// lock; ids come from seven counters that start at 1 and are never reset.
// The report is shared: a reader that took it keeps it alive after clear().
// Saves without a stored report fail with common::IllegalStateException
// "Нет отчёта в памяти" and change nothing.
class ReportInMemoryStorage {
public:
    using State = InMemoryEfs1ReportState;

    ReportInMemoryStorage() = default;

    // New report with the next report and early-pension ids (the report id
    // written into the header's id); a stored report is dropped.
    std::shared_ptr<State> create(efs1::register_::dto::Efs1Dto header);
    bool existsByProcessId(const std::optional<std::string>& processId) const;
    std::shared_ptr<State> getByProcessId(const std::optional<std::string>& processId) const;
    std::shared_ptr<State> getCurrentReport() const;
    // The current report's element positions and their index as reading handed them over, read
    // together under the lock (null members: none).
    struct CurrentPositions {
        std::shared_ptr<const State> report;
        std::shared_ptr<const ::xml::metadata::ElementPositions> positions;
        std::shared_ptr<const ::xml::metadata::ElementPositionIndex> index;
    };
    CurrentPositions getCurrentPositions() const;

    // Merges into the stored header; "Отчёт в памяти ещё не создан" without a report.
    void update(const efs1::register_::dto::Efs1Dto& header);
    std::int64_t nextDsvId();
    void saveDsv(efs1::register_::dto::dsv::DsvDto dsv);
    // Appends to the registry of the payment record with that id;
    // "Не найден DSV с id=<id>" when there is none.
    void saveDsvPersons(std::int64_t dsvId, std::vector<efs1::register_::dto::dsv::DsvRegistryDto> persons);
    void saveDnpBasis(std::vector<efs1::register_::dto::dnp::BasisDnpDto> bases);
    // Numbers the persons, their employment events, service and public-service
    // records in list order, replaces absent service and pay lists by empty
    // ones and appends the batch as one unit.
    void savePersons(std::vector<efs1::register_::dto::person::PersonDto> persons);
    // The same for a whole list of persons, while the report has none: the report takes the
    // list's elements (the list left empty) and numbers none of them yet; false, with nothing done,
    // where the report has persons.
    bool takePersons(StoredPersons& persons);
    // Numbers the taken persons [from, to) as savePersons numbers a batch.
    void numberTakenPersons(std::size_t from, std::size_t to);
    void saveOss(efs1::register_::dto::oss::OssDto oss);
    // Links each record to its stored parent (same report, idInDocument = parentId), which paths are built from.
    void saveMetadata(std::vector<::xml::metadata::register_::dto::XmlElementMetadataDto> records);
    // Reading's positions of the report, with their index (null: none): the report takes them
    // when it has no positions yet, else appends a copy of their entries.
    void saveMetadata(std::shared_ptr<::xml::metadata::ElementPositions> positions,
                      std::shared_ptr<const ::xml::metadata::ElementPositionIndex> index);
    void savePersonCount(const efs1::register_::dto::SavePersonCountRequestDto& request);
    void clear();

    std::string toString() const;

private:
    State& requireReport(const char* message) const;
    void number(efs1::register_::dto::person::PersonDto& person);

    mutable std::mutex mutex_;
    std::atomic<std::int64_t> efs1IdSeq_{1};
    std::atomic<std::int64_t> dnpIdSeq_{1};
    std::atomic<std::int64_t> dsvIdSeq_{1};
    std::atomic<std::int64_t> personIdSeq_{1};
    std::atomic<std::int64_t> stajIdSeq_{1};
    std::atomic<std::int64_t> szpgosIdSeq_{1};
    std::atomic<std::int64_t> workActivityIdSeq_{1};
    std::shared_ptr<State> currentReport_;
    mapper::MirtEfs1Mapper mirtEfs1Mapper_;
};

}  // namespace mirt::offline
