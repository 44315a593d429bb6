#pragma once

#include "efs1/register/dto/Efs1CreateResponseDto.h"
#include "efs1/register/dto/Efs1Dto.h"
#include "efs1/register/dto/SavePersonCountRequestDto.h"
#include "efs1/register/dto/oss/OssDto.h"
#include "common/collection/ChunkedList.h"
#include "efs1/register/dto/person/PersonDto.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace efs1::xml::engine::port::aggregate {

// How reading creates, fills and looks up the stored report. savePersons comes
// from the persons workers, everything else from the main thread.
class Efs1AggregatePort {
public:
    using Efs1Dto = efs1::register_::dto::Efs1Dto;
    // The persons of a report as the store keeps them.
    using PersonList = common::collection::ChunkedList<efs1::register_::dto::person::PersonDto, 256, 16384>;

    virtual ~Efs1AggregatePort() = default;

    virtual bool existEfs1ByProcessId(const std::optional<std::string>& processId) const = 0;
    // A copy of the stored header of that process.
    virtual Efs1Dto getEfs1ByProcessId(const std::optional<std::string>& processId) const = 0;
    // Stores the header (its id set to the new report id).
    virtual efs1::register_::dto::Efs1CreateResponseDto create(Efs1Dto header) = 0;
    // Merges the present fields into the stored header.
    virtual void update(const Efs1Dto& header) = 0;
    virtual void savePersons(std::optional<std::int64_t> efs1Id,
                             std::vector<efs1::register_::dto::person::PersonDto> persons) = 0;
    // The persons of the whole report at once, in the batches ending at `batchEnds` (ascending, the
    // last at persons.size()): each stored and told as savePersons would, `onBatch` called with its
    // size after it. May take the list's elements, leaving it empty. False, with nothing done, where
    // the port stores batches only one by one (by default).
    virtual bool savePersonBatches(std::optional<std::int64_t> efs1Id, PersonList& persons,
                                   std::span<const std::size_t> batchEnds,
                                   const std::function<void(std::size_t)>& onBatch) {
        (void)efs1Id, (void)persons, (void)batchEnds, (void)onBatch;
        return false;
    }
    virtual void addEfs1Oss(std::optional<std::int64_t> efs1Id,
                            std::optional<efs1::register_::dto::oss::OssDto> oss) = 0;
    // Gives the payment record the next payment-record id, stores it, answers the id.
    virtual std::int64_t addEfs1Dsv(std::optional<std::int64_t> efs1Id, efs1::register_::dto::dsv::DsvDto dsv) = 0;
    virtual void saveDsvPersons(std::int64_t dsvId, std::vector<efs1::register_::dto::dsv::DsvRegistryDto> persons) = 0;
    virtual void saveDnpBasis(std::optional<std::int64_t> efs1Id,
                              std::vector<efs1::register_::dto::dnp::BasisDnpDto> bases) = 0;
    virtual void savePersonCount(const efs1::register_::dto::SavePersonCountRequestDto& request) = 0;
};

}  // namespace efs1::xml::engine::port::aggregate
