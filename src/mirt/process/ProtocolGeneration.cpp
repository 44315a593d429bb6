/*
 * Wires the services that generate a protocol into one object, with a check catalogue either built
 * over a cache and owned, or supplied by the caller. Both public constructors delegate to the
 * private one.
 */
#include "mirt/process/ProtocolGeneration.h"

namespace mirt::process {

ProtocolGeneration::ProtocolGeneration(const ::mdm::core::cache::AbstractCacheService& cache, Options options)
    : ProtocolGeneration(std::make_unique<upp::process::engine::service::mdm::CacheCheckCatalogue>(cache), nullptr,
                         std::move(options)) {}

ProtocolGeneration::ProtocolGeneration(const upp::process::engine::service::CheckCatalogue& catalogue, Options options)
    : ProtocolGeneration(nullptr, &catalogue, std::move(options)) {}

// Exactly one of the two catalogue pointers must be set; with both null, the dereference below
// would be undefined. Members are initialised in declaration order, so ownCatalogue_ has to be
// declared before catalogue_, which reads the member because the parameter is already moved from.
ProtocolGeneration::ProtocolGeneration(
    std::unique_ptr<upp::process::engine::service::mdm::CacheCheckCatalogue> ownCatalogue,
    const upp::process::engine::service::CheckCatalogue* catalogue, Options options)
    : ownCatalogue_(std::move(ownCatalogue)),
      catalogue_(ownCatalogue_ ? *ownCatalogue_ : *catalogue),
      emptyCheckByTypeService_(catalogue_, dictionaryMapper_),
      generatedDocument_(xmlMapper_, xmlUppAf2Mapper_),
      xmlGenerationService_(options.afVgnMarshallerOnlyUse, generatedDocument_,
                            upp::process::engine::service::xml::XmlBindingConfiguration(options.namespaceBase)),
      uppMapper_(std::move(options.clock), std::move(options.ids)),
      uppProcessService_(xmlGenerationService_, protocolDataPreparer_, emptyCheckByTypeService_, uppMapper_,
                         documentInfoMapper_) {}

}  // namespace mirt::process
