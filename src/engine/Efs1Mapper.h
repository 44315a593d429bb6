/*
 * toEfs1 is the entry point and calls the other public methods, which can also be used on their
 * own because each works from its arguments and the collaborators given at construction. The two
 * request methods share qvRequest and differ in the header fields they pass to it.
 */
#pragma once

// The report header into the validation document: report root, insurers, head,
// artificial-error flag and the insurer-registry request builders.

#include <memory>

#include "platform/WkbTxContextPropagationAdapter.h"
#include "report/records/Efs1Dto.h"
#include "report/records/OssDto.h"
#include "rules/framework/Efs1Document.h"
#include "engine/ManageErrorParameters.h"
#include "engine/Efs1OssMapper.h"
#include "engine/Efs1PersonMapper.h"
#include "dictionaries/MdmCachePort.h"

namespace mirt::engine {

// Changes nothing in itself while mapping: the methods are const or static and build new objects
// from the header.
class Efs1Mapper {
public:
    // The mappers and the port are not owned and must outlive this object.
    Efs1Mapper(const Efs1PersonMapper& personMapper, const Efs1OssMapper& ossMapper,
               const dictionaries::MdmCachePort* mdmCachePort)
        : efs1PersonMapper_(personMapper), efs1OssMapper_(ossMapper), mdmCachePort_(mdmCachePort) {}

    // mdmCacheService is only handed on to the document; category lookups use the port given to
    // the constructor. Throws std::invalid_argument if the header lacks its application or
    // registration date.
    std::unique_ptr<rules::framework::Efs1Document> toEfs1(
        const report::records::Efs1Dto& efs1Dto, std::shared_ptr<model::Efs1MetaImpl> efs1Meta,
        const report::Efs1Szv& szv, dictionaries::MdmCachePort* mdmCacheService, const report::records::OssDto* ossDto,
        const engine::ManageErrorParameters& settings, const std::optional<std::string>& documentChannel,
        std::optional<bool> integrationValidationEnabled, platform::WkbTxContextPropagationAdapter* adapter,
        std::shared_ptr<rules::framework::Efs1RuleAssembly> ruleAssembly) const;

    // Accepts a null header, unlike toEfs1, which takes it by reference.
    model::Ref<model::Efs1> toEfs1Root(const report::records::Efs1Dto* efs1Dto, const report::Efs1Szv& szv,
                                       const report::records::OssDto* ossDto) const;
    static model::Ref<model::InsurerEfs> toEmployer(const report::records::Efs1Dto& d);
    static model::Ref<model::InsurerEfs> toEmployerForWhom(const report::records::Efs1Dto& d);
    model::QvRequestBuilder toQvRequestBuilder(const report::records::Efs1Dto& d,
                                               const std::optional<std::string>& channel) const;
    // Empty when the header has no registration number for this insurer.
    std::optional<model::QvRequestBuilder> toQvRequestBuilderEmployerForWhom(const report::records::Efs1Dto& d) const;
    static bool toCreateArtificialError(const engine::ManageErrorParameters& settings);

private:
    model::QvRequestBuilder qvRequest(const report::records::Efs1Dto& d, const std::optional<std::string>& category,
                                      const std::optional<std::string>& regNumber,
                                      const std::optional<std::string>& inn) const;

    const Efs1PersonMapper& efs1PersonMapper_;
    const Efs1OssMapper& efs1OssMapper_;
    // May be null, in which case categories are not looked up.
    const dictionaries::MdmCachePort* mdmCachePort_;
};

}  // namespace mirt::engine
