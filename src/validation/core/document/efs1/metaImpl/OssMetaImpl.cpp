#include "validation/core/document/efs1/metaImpl/OssMetaImpl.h"

#include <exception>

namespace validation::core::document::efs1::metaImpl {

namespace {
const common::logging::Logger& ossLog() {
    static const common::logging::Logger log{"mirt.validation.core.document.efs1.metaImpl.OssEfsMetaImpl"};
    return log;
}
}  // namespace

OssEfsMetaImpl::OssEfsMetaImpl(const Service* service, std::int64_t reportId, const Mapper* mapper,
                               DocumentType documentType, ParentId parentId)
    : CacheView(std::make_shared<MetadataCacheImpl>(), mapper, MetaRecord{}, kOne),
      service_(service),
      reportId_(reportId),
      documentType_(documentType),
      parentId_(parentId) {
    load();
    own_ = cache_->getXmlElementMetadata("oss", kOne, parentId_);
}

void OssEfsMetaImpl::load() {
    ossLog().info("Начата загрузка метаданных ЗЛ-{} с данными со всеми дочерними тегами", kOne);
    try {
        cache_->loadMetadata(*service_, reportId_, documentType_, kOne, "oss");
    } catch (const std::exception& e) {
        ossLog().error("Ошибка при загрузки метаданных ЗЛ-а по номеру: {}", kOne);
        std::throw_with_nested(std::runtime_error(e.what()));
    }
}

}  // namespace validation::core::document::efs1::metaImpl
