/*
 * Builds the section's root view, writing an info line first.
 */
#include "model/OssMetaImpl.h"

#include "log/Logger.h"

namespace mirt::model {

namespace {

const log::Logger kLog{"mirt.validation.core.document.efs1.metaImpl.OssEfsMetaImpl"};

// Hands the position back unchanged, so it can log inside the initializer, before the BlockView
// constructor runs.
std::int32_t logged(std::int32_t position) {
    kLog.info("Начата загрузка метаданных ЗЛ-{} с данными со всеми дочерними тегами", position);
    return position;
}

}  // namespace

OssEfsMetaImpl::OssEfsMetaImpl(const ReportPositions& ps, const Mapper* m, ParentId parentId)
    : BlockView(ps, m, "oss", logged(kOne), parentId) {}

}  // namespace mirt::model
