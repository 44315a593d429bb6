#include "mirt/process/ProtocolGeneration.h"

namespace mirt::process {

ProtocolGeneration::ProtocolGeneration(const ::mdm::core::cache::AbstractCacheService& cache, Options options)
    : ownCatalogue_(std::make_unique<upp::process::engine::service::mdm::CacheCheckCatalogue>(cache)),
      catalogue_(*ownCatalogue_),
      emptyCheckByTypeService_(catalogue_, dictionaryMapper_),
      generatedDocument_(xmlMapper_, xmlUppAf2Mapper_),
      xmlGenerationService_(options.afVgnMarshallerOnlyUse, generatedDocument_,
                            upp::process::engine::service::xml::ProtocolMarshaller(options.namespaceBase)),
      uppMapper_(std::move(options.clock), std::move(options.ids)),
      uppProcessService_(xmlGenerationService_, protocolDataPreparer_, emptyCheckByTypeService_, uppMapper_,
                         documentInfoMapper_) {}

ProtocolGeneration::ProtocolGeneration(const upp::process::engine::service::CheckCatalogue& catalogue, Options options)
    : catalogue_(catalogue),
      emptyCheckByTypeService_(catalogue_, dictionaryMapper_),
      generatedDocument_(xmlMapper_, xmlUppAf2Mapper_),
      xmlGenerationService_(options.afVgnMarshallerOnlyUse, generatedDocument_,
                            upp::process::engine::service::xml::ProtocolMarshaller(options.namespaceBase)),
      uppMapper_(std::move(options.clock), std::move(options.ids)),
      uppProcessService_(xmlGenerationService_, protocolDataPreparer_, emptyCheckByTypeService_, uppMapper_,
                         documentInfoMapper_) {}

}  // namespace mirt::process
