/*
 * Builds the contributions section view and logs the start of its loading.
 */
#include "validation/core/document/efs1/metaImpl/OssMetaImpl.h"

#include "common/logging/Logger.h"

namespace validation::core::document::efs1::metaImpl {

namespace {

// Returns the position unchanged, so the message can be written among the base constructor's
// arguments, before that constructor runs.
std::int32_t logged(std::int32_t position) {
    static const common::logging::Logger log{"mirt.validation.core.document.efs1.metaImpl.OssEfsMetaImpl"};
    log.info("Начата загрузка метаданных ЗЛ-{} с данными со всеми дочерними тегами", position);
    return position;
}

}  // namespace

OssEfsMetaImpl::OssEfsMetaImpl(const ReportPositions& ps, const Mapper* m, ParentId parentId)
    : BlockView(ps, m, "oss", logged(kOne), parentId) {}

}  // namespace validation::core::document::efs1::metaImpl
