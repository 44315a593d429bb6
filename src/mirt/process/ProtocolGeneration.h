#pragma once

#include "mdm/core/cache/AbstractCacheService.h"
#include "mirt/process/ProtocolDataPreparerImpl.h"
#include "mirt/process/UppMapper.h"
#include "mirt/process/UppProcessService.h"
#include "mirt/process/XmlXsdErrorCreator.h"
#include "upp/process/engine/mapper/DocumentInfoMapper.h"
#include "upp/process/engine/mapper/ProtocolRecordMapper.h"
#include "upp/process/engine/service/EmptyCheckByTypeService.h"
#include "upp/process/engine/service/GeneratedDocumentEdZmt.h"
#include "upp/process/engine/service/XmlGenerationService.h"
#include "upp/process/engine/service/mdm/CacheCheckCatalogue.h"
#include "upp/process/engine/service/mdm/DictionaryMapper.h"

#include <memory>
#include <string>

namespace mirt::process {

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
        bool afVgnMarshallerOnlyUse = false;           // app.afVgnMarshallerOnlyUse
        std::string namespaceBase = MIRT_NS_BASE;
        ProtocolClock clock = systemNow;
        ProtocolIdSource ids = randomUuid;
    };

    // Over the dictionary cache (filled before the first protocol is made).
    ProtocolGeneration(const ::mdm::core::cache::AbstractCacheService& cache, Options options);
    // Over any catalogue source; the source must outlive this object.
    ProtocolGeneration(const upp::process::engine::service::CheckCatalogue& catalogue, Options options);
    ProtocolGeneration(const ProtocolGeneration&) = delete;
    ProtocolGeneration& operator=(const ProtocolGeneration&) = delete;

    const UppProcessService& uppProcessService() const { return uppProcessService_; }
    const XmlXsdErrorCreator& xmlXsdErrorCreator() const { return xmlXsdErrorCreator_; }

private:
    // Over the owned catalogue when there is one, otherwise over *catalogue.
    ProtocolGeneration(std::unique_ptr<upp::process::engine::service::mdm::CacheCheckCatalogue> ownCatalogue,
                       const upp::process::engine::service::CheckCatalogue* catalogue, Options options);

    std::unique_ptr<upp::process::engine::service::mdm::CacheCheckCatalogue> ownCatalogue_;
    const upp::process::engine::service::CheckCatalogue& catalogue_;
    upp::process::engine::service::mdm::DictionaryMapper dictionaryMapper_;
    upp::process::engine::mapper::DocumentInfoMapper documentInfoMapper_;
    upp::process::engine::mapper::XmlMapper xmlMapper_;
    upp::process::engine::mapper::XmlUppAf2Mapper xmlUppAf2Mapper_;
    upp::process::engine::service::EmptyCheckByTypeService emptyCheckByTypeService_;
    upp::process::engine::service::GeneratedDocumentEdZmt generatedDocument_;
    upp::process::engine::service::XmlGenerationService xmlGenerationService_;
    ProtocolDataPreparerImpl protocolDataPreparer_;
    UppMapper uppMapper_;
    XmlXsdErrorCreator xmlXsdErrorCreator_;
    UppProcessService uppProcessService_;
};

}  // namespace mirt::process
