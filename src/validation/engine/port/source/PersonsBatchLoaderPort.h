#pragma once

#include "common/logging/Logger.h"
#include "efs1/register/Report.h"

#include <cstdint>
#include <optional>

namespace validation::engine::port::source {

// Consecutive persons of a report, not copied.
using PersonsView = common::collection::ListView<::efs1::register_::dto::person::PersonDto, ::efs1::register_::ReportPersons>;

// How the engine's batch tasks get their persons: slices of the report's persons as views, no
// person copied.
class PersonsBatchLoaderPort {
public:
    struct PersonsBatch {
        PersonsView persons;
        std::int32_t nextPosition = 0;
        bool hasNext = false;
    };

    // The persons at positions [from, from + batchSize), counted from 0; logs a slice that holds
    // persons. efs1Id only names the report in the log line.
    PersonsBatch loadBatch(const ::efs1::register_::Report& report, std::optional<std::int64_t> efs1Id, std::int32_t from,
                           std::int32_t batchSize) const;
    // The persons at [from, to) are in the validation model: their records are not read again
    // and give their memory back (they stay counted); positions past the persons are ignored.
    void releaseBatch(::efs1::register_::Report& report, std::int32_t from, std::int32_t to) const;

private:
    common::logging::Logger log_{"mirt.offline.OfflinePersonsBatchLoaderPort"};
};

}  // namespace validation::engine::port::source
