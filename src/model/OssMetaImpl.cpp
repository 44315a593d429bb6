#include "model/OssMetaImpl.h"

#include "log/Logger.h"

namespace mirt::model {

namespace {

std::int32_t logged(std::int32_t position) {
    static const log::Logger log{"mirt.validation.core.document.efs1.metaImpl.OssEfsMetaImpl"};
    log.info("Начата загрузка метаданных ЗЛ-{} с данными со всеми дочерними тегами", position);
    return position;
}

}  // namespace

OssEfsMetaImpl::OssEfsMetaImpl(const ReportPositions& ps, const Mapper* m, ParentId parentId)
    : BlockView(ps, m, "oss", logged(kOne), parentId) {}

}  // namespace mirt::model
