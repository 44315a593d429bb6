/*
 * Cuts the report's persons into slices for the batch tasks and later empties the records of
 * slices already merged. Both work on positions, so emptying one slice leaves the positions of the
 * others unchanged.
 */
#include "engine/PersonsBatchLoaderPort.h"

#include "values/ValueText.h"

#include <algorithm>

namespace mirt::engine {

PersonsBatchLoaderPort::PersonsBatch PersonsBatchLoaderPort::loadBatch(const ::mirt::report::Report& report,
                                                                       std::optional<std::int64_t> efs1Id,
                                                                       std::int32_t from,
                                                                       std::int32_t batchSize) const {
    const auto n = static_cast<std::int64_t>(report.persons.size());
    // A negative start or size gives an empty slice.
    if (from < 0 || batchSize <= 0 || from >= n) return PersonsBatch{{}, from, false};
    // Added in 64 bits so that a start near the int32 maximum cannot overflow. With 250 persons,
    // from 200 and size 100, the slice ends at 250 and hasNext is false.
    const auto to = std::min<std::int64_t>(static_cast<std::int64_t>(from) + batchSize, n);
    PersonsBatch batch{
        PersonsView(&report.persons, static_cast<std::size_t>(from), static_cast<std::size_t>(to), nullptr),
        static_cast<std::int32_t>(to), n > to};
    log_.info("Загружен батч ЗЛ из памяти: efsId={}, from={}, to={}, batchSize={}", values::valueText(efs1Id), from, to,
              batch.persons.size());
    return batch;
}

void PersonsBatchLoaderPort::releaseBatch(::mirt::report::Report& report, std::int32_t from, std::int32_t to) const {
    if (from < 0 || to <= from) return;
    // The end is clamped because callers pass the nominal end of a batch, which can exceed the
    // list.
    const auto end = std::min(static_cast<std::size_t>(to), report.persons.size());
    for (auto i = static_cast<std::size_t>(from); i < end; ++i) report.persons.reset(i);
}

}  // namespace mirt::engine
