/*
 * Declares the mapping from a header record to the complete validation document. The entry point
 * is toEfs1, which receives the ready metadata root, the section-1 parts and the run's settings.
 * Mappers for persons and for contributions are kept by reference as collaborators. The object
 * holds no state of a run, and its mapping methods are const or static.
 */
#pragma once

// The report header into the validation document: report root, insurers, head,
// artificial-error flag and the insurer-registry request builders.

#include <memory>

#include "common/context/WkbTxContextPropagationAdapter.h"
#include "efs1/register/dto/Efs1Dto.h"
#include "efs1/register/dto/oss/OssDto.h"
#include "validation/core/validators/Efs1Document.h"
#include "validation/engine/config/ManageErrorParameters.h"
#include "validation/engine/mapper/efs1/Efs1OssMapper.h"
#include "validation/engine/mapper/efs1/Efs1PersonMapper.h"
#include "validation/engine/port/mdm/MdmCachePort.h"

namespace validation::engine::mapper::efs1 {

// The short names rdto and model are aliases that arrive through the person mapper's header and
// the one it includes. Here model means the document structure, which is why Efs1Szv is written
// with engine::model.
class Efs1Mapper {
public:
    Efs1Mapper(const Efs1PersonMapper& personMapper, const Efs1OssMapper& ossMapper,
               const port::mdm::MdmCachePort* mdmCachePort)
        : efs1PersonMapper_(personMapper), efs1OssMapper_(ossMapper), mdmCachePort_(mdmCachePort) {}

    // The metadata root is taken by shared pointer and the document is returned to the caller as
    // its owner. The cache port comes as an argument besides the stored one; nothing here ties the
    // two to the same object.
    std::unique_ptr<core::validators::Efs1Document> toEfs1(
        const rdto::Efs1Dto& efs1Dto, std::shared_ptr<core::document::efs1::metaImpl::Efs1MetaImpl> efs1Meta,
        const engine::model::Efs1Szv& szv, port::mdm::MdmCachePort* mdmCacheService, const rdto::oss::OssDto* ossDto,
        const config::ManageErrorParameters& settings, const std::optional<std::string>& documentChannel,
        std::optional<bool> integrationValidationEnabled, common::context::WkbTxContextPropagationAdapter* adapter,
        std::shared_ptr<core::validators::Efs1RuleAssembly> ruleAssembly) const;

    core::document::Ref<model::Efs1> toEfs1Root(const rdto::Efs1Dto* efs1Dto, const engine::model::Efs1Szv& szv,
                                                const rdto::oss::OssDto* ossDto) const;
    static core::document::Ref<model::InsurerEfs> toEmployer(const rdto::Efs1Dto& d);
    static core::document::Ref<model::InsurerEfs> toEmployerForWhom(const rdto::Efs1Dto& d);
    core::request::QvRequestBuilder toQvRequestBuilder(const rdto::Efs1Dto& d,
                                                       const std::optional<std::string>& channel) const;
    // Unlike the builder above, this one may return no value, so callers must test the result
    // before use.
    std::optional<core::request::QvRequestBuilder> toQvRequestBuilderEmployerForWhom(const rdto::Efs1Dto& d) const;
    static bool toCreateArtificialError(const config::ManageErrorParameters& settings);

private:
    core::request::QvRequestBuilder qvRequest(const rdto::Efs1Dto& d, const std::optional<std::string>& category,
                                              const std::optional<std::string>& regNumber,
                                              const std::optional<std::string>& inn) const;

    // Both references must outlive this mapper.
    const Efs1PersonMapper& efs1PersonMapper_;
    const Efs1OssMapper& efs1OssMapper_;
    const port::mdm::MdmCachePort* mdmCachePort_;
};

}  // namespace validation::engine::mapper::efs1
