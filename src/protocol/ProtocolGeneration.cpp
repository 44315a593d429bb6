/*
 * Wires the components together: both public constructors delegate to the private one, passing
 * either an owned catalogue or a pointer to the caller's. Members are initialised in the order the
 * class declares them, and the services take references to members declared before them.
 */
#include "protocol/ProtocolGeneration.h"

namespace mirt::protocol {

ProtocolGeneration::ProtocolGeneration(const ::mirt::dictionaries::AbstractCacheService& cache, Options options)
    : ProtocolGeneration(std::make_unique<protocol::CacheCheckCatalogue>(cache), nullptr, std::move(options)) {}

ProtocolGeneration::ProtocolGeneration(const protocol::CheckCatalogue& catalogue, Options options)
    : ProtocolGeneration(nullptr, &catalogue, std::move(options)) {}

// One of the two pointers must be set, as catalogue_ is bound to what it points at. The choice
// tests the member ownCatalogue_, because the argument of that name has been moved from by then.
ProtocolGeneration::ProtocolGeneration(std::unique_ptr<protocol::CacheCheckCatalogue> ownCatalogue,
                                       const protocol::CheckCatalogue* catalogue, Options options)
    : ownCatalogue_(std::move(ownCatalogue)),
      catalogue_(ownCatalogue_ ? *ownCatalogue_ : *catalogue),
      emptyCheckByTypeService_(catalogue_, dictionaryMapper_),
      generatedDocument_(xmlMapper_, xmlUppAf2Mapper_),
      xmlGenerationService_(options.afVgnMarshallerOnlyUse, generatedDocument_,
                            protocol::XmlBindingConfiguration(options.namespaceBase)),
      uppMapper_(std::move(options.clock), std::move(options.ids)),
      uppProcessService_(xmlGenerationService_, protocolDataPreparer_, emptyCheckByTypeService_, uppMapper_,
                         documentInfoMapper_) {}

}  // namespace mirt::protocol
