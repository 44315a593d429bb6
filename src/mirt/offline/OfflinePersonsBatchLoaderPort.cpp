/*
 * Serves the current report's persons slice by slice and lets finished slices be released. The
 * caller continues from the end position returned with a batch; efs1Id is used for the log and
 * does not choose the report.
 */
#include "mirt/offline/OfflinePersonsBatchLoaderPort.h"

#include "common/IllegalStateException.h"
#include "common/record/ValueText.h"

#include <algorithm>

namespace mirt::offline {

OfflinePersonsBatchLoaderPort::PersonsBatch OfflinePersonsBatchLoaderPort::loadBatch(std::optional<std::int64_t> efs1Id,
                                                                                     std::int32_t from,
                                                                                     std::int32_t batchSize) const {
    auto report = storage_.getCurrentReport();
    if (!report) throw common::IllegalStateException("Нет отчёта в памяти для загрузки батча ЗЛ");
    // Sixty-four bits keep from + batchSize from overflowing near the 32-bit limit.
    const auto n = static_cast<std::int64_t>(report->persons.size());
    // A negative start or size gives an empty slice.
    if (from < 0 || batchSize <= 0 || from >= n) return PersonsBatch{{}, from, false};
    const auto to = std::min<std::int64_t>(static_cast<std::int64_t>(from) + batchSize, n);
    // With 2500 persons and a batch size of 1000, a start of 2000 gives the slice 2000 to 2500 and
    // false for "more to come"; a start of 0 gives 0 to 1000 and true.
    PersonsBatch batch{validation::engine::port::source::PersonsView(&report->persons, static_cast<std::size_t>(from),
                                                                      static_cast<std::size_t>(to), report),
                       static_cast<std::int32_t>(to), n > to};
    log_.info("Загружен батч ЗЛ из памяти: efsId={}, from={}, to={}, batchSize={}",
              common::record::valueText(efs1Id), from, to, batch.persons.size());
    return batch;
}

void OfflinePersonsBatchLoaderPort::releaseBatch(std::int32_t from, std::int32_t to) const {
    // Filtered before the casts, which would turn a negative start into a huge index.
    if (from < 0 || to <= from) return;
    storage_.releasePersons(static_cast<std::size_t>(from), static_cast<std::size_t>(to));
}

}  // namespace mirt::offline
