#pragma once

#include "dictionaries/AbstractCacheService.h"
#include "protocol/ProtocolDataPreparerImpl.h"
#include "protocol/UppMapper.h"
#include "protocol/UppProcessService.h"
#include "protocol/XmlXsdErrorCreator.h"
#include "protocol/DocumentInfoMapper.h"
#include "protocol/ProtocolRecordMapper.h"
#include "protocol/EmptyCheckByTypeService.h"
#include "protocol/GeneratedDocumentEdZmt.h"
#include "protocol/XmlGenerationService.h"
#include "protocol/CacheCheckCatalogue.h"
#include "protocol/DictionaryMapper.h"

#include <memory>
#include <string>

namespace mirt::protocol {

// The protocol-generation components, each once, connected in start order. Not movable:
// the services hold references to their neighbours.
//
//   validated report:  uppProcessService().generateUpp(&report, validationGroups, fileName)
//   reading failure:   uppProcessService().generateUpp(&report,
//                          std::vector{xmlXsdErrorCreator().createValidationGroup(error)}, fileName)
// Both return the protocol bytes; failures are thrown.
class ProtocolGeneration {
public:
    struct Options {
        bool afVgnMarshallerOnlyUse = false;  // app.afVgnMarshallerOnlyUse
        std::string namespaceBase = MIRT_NS_BASE;
        ProtocolClock clock = systemNow;
        ProtocolIdSource ids = randomUuid;
    };

    // Over the dictionary cache (filled before the first protocol is made).
    ProtocolGeneration(const ::mirt::dictionaries::AbstractCacheService& cache, Options options);
    // Over any catalogue source; the source must outlive this object.
    ProtocolGeneration(const protocol::CheckCatalogue& catalogue, Options options);
    ProtocolGeneration(const ProtocolGeneration&) = delete;
    ProtocolGeneration& operator=(const ProtocolGeneration&) = delete;

    const UppProcessService& uppProcessService() const { return uppProcessService_; }
    const XmlXsdErrorCreator& xmlXsdErrorCreator() const { return xmlXsdErrorCreator_; }

private:
    // Over the owned catalogue when there is one, otherwise over *catalogue.
    ProtocolGeneration(std::unique_ptr<protocol::CacheCheckCatalogue> ownCatalogue,
                       const protocol::CheckCatalogue* catalogue, Options options);

    std::unique_ptr<protocol::CacheCheckCatalogue> ownCatalogue_;
    const protocol::CheckCatalogue& catalogue_;
    protocol::DictionaryMapper dictionaryMapper_;
    protocol::DocumentInfoMapper documentInfoMapper_;
    protocol::XmlMapper xmlMapper_;
    protocol::XmlUppAf2Mapper xmlUppAf2Mapper_;
    protocol::EmptyCheckByTypeService emptyCheckByTypeService_;
    protocol::GeneratedDocumentEdZmt generatedDocument_;
    protocol::XmlGenerationService xmlGenerationService_;
    ProtocolDataPreparerImpl protocolDataPreparer_;
    UppMapper uppMapper_;
    XmlXsdErrorCreator xmlXsdErrorCreator_;
    UppProcessService uppProcessService_;
};

}  // namespace mirt::protocol
