#pragma once

#include "log/Logger.h"
#include "report/Report.h"

#include <cstdint>
#include <optional>

namespace mirt::engine {

// Consecutive persons of a report, not copied.
using PersonsView = values::ListView<::mirt::report::records::PersonDto, ::mirt::report::ReportPersons>;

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
    PersonsBatch loadBatch(const ::mirt::report::Report& report, std::optional<std::int64_t> efs1Id, std::int32_t from,
                           std::int32_t batchSize) const;
    // The persons at [from, to) are in the validation model: their records are not read again
    // and give their memory back (they stay counted); positions past the persons are ignored.
    void releaseBatch(::mirt::report::Report& report, std::int32_t from, std::int32_t to) const;

private:
    log::Logger log_{"mirt.offline.OfflinePersonsBatchLoaderPort"};
};

}  // namespace mirt::engine
