#pragma once

#include "common/collection/ChunkedList.h"
#include "efs1/register/dto/person/PersonDto.h"

#include <cstdint>
#include <optional>

namespace validation::engine::port::source {

using StoredPersons = common::collection::ChunkedList<efs1::register_::dto::person::PersonDto, 256, 16384>;
// Consecutive stored persons, not copied.
using PersonsView = common::collection::ListView<efs1::register_::dto::person::PersonDto, StoredPersons>;

// How the engine's batch tasks get their persons.
class PersonsBatchLoaderPort {
public:
    struct PersonsBatch {
        PersonsView persons;
        std::int32_t nextPosition = 0;
        bool hasNext = false;
    };

    virtual ~PersonsBatchLoaderPort() = default;
    // The stored persons at positions [from, from + batchSize), counted from 0.
    virtual PersonsBatch loadBatch(std::optional<std::int64_t> efs1Id, std::int32_t from, std::int32_t batchSize) const = 0;
    // The persons at [from, to) are in the validation model: their stored records are not read
    // again and may give their memory back.
    virtual void releaseBatch(std::int32_t from, std::int32_t to) const = 0;
};

}  // namespace validation::engine::port::source
