/*
 * Offers three layers: path builders feed the request builders, and the createAndExecute functions
 * combine a request builder with a service call. The functions are static and work from their
 * arguments, so no order of calls is needed and the service must be supplied for every query.
 * Overloads are told apart by the types and number of arguments, so a dropped or added argument
 * can select another query and still compile.
 */
#pragma once

// Element paths and element-metadata queries: builds the query records, sends them to
// the metadata aggregate service and turns any failure of the service into a logged,
// wrapped runtime failure (std::runtime_error nesting the cause).

#include <cstdint>
#include <string>
#include <vector>

#include "common/enums/DocumentType.h"
#include "validation/core/document/meta/MetaRecord.h"
#include "xml/metadata/register/XmlElementMetaDataAggregateService.h"

namespace validation::core::document::utils {

namespace mdto = ::xml::metadata::register_::dto;
using Service = ::xml::metadata::register_::XmlElementMetaDataAggregateService;
using PathElement = mdto::MetadataPathElementDto;
using Path = std::vector<PathElement>;
using common::enums::DocumentType;

struct MetadataUtils {
    // No parameter below defaults to this value; a caller that wants it has to pass it.
    static constexpr std::int32_t DEFAULT_POSITION = 1;

    static PathElement getMetadataPathElement(const std::string& name, std::int32_t position);
    static Path getMetadataPathElementCollection(const std::string& name, std::int32_t position);
    // Here position comes before name, while the overload with a parent path takes name first.
    static mdto::getOne::GetOneXmlElementMetadataRequestDto getXmlMetadataRequest(
        std::int64_t aggregateId, DocumentType documentType, std::int32_t position, const std::string& name);
    // The position belongs to the new last step; the steps of parentPath keep their own.
    static mdto::getOne::GetOneXmlElementMetadataRequestDto getXmlMetadataRequest(
        std::int64_t aggregateId, DocumentType documentType, const Path& parentPath, const std::string& name,
        std::int32_t position);
    // Asks for one position. Adding a second integer after it selects the range overload below, so
    // ("A", 1) is a single position and ("A", 1, 5) is a range.
    static mdto::getAll::GetAllXmlElementMetadataRequestDto getAllXmlMetadataRequest(
        std::int64_t aggregateId, DocumentType documentType, const std::string& name, std::int32_t position);
    // Leaving out parentId sends the range without a parent restriction.
    static mdto::pagable::PageableGetAllXmlElementMetadataRequestDto getAllXmlMetadataRequest(
        std::int64_t aggregateId, DocumentType documentType, const std::string& name, std::int32_t firstPosition,
        std::int32_t lastPosition, std::optional<std::int64_t> parentId = std::nullopt);
    // Suited to positions that are not contiguous, such as 2, 5 and 9, which a first and last
    // bound could not express exactly. Here deepLevel has no default.
    static mdto::pagable::PageableGetAllXmlElementMetadataByPositionsRequestDto getAllXmlMetadataRequest(
        std::int64_t aggregateId, DocumentType documentType, const std::vector<std::int32_t>& positions,
        const std::string& name, std::int32_t deepLevel);

    // A failure reaches the caller as std::runtime_error, so code that handles a particular cause
    // has to look at the nested exception.
    static meta::MetaRecord createAndExecuteRequestFindOne(const Service& service, std::int64_t aggregateId,
                                                           DocumentType documentType, std::int32_t position,
                                                           const std::string& name);
    // Nothing when no element matches.
    static meta::MetaRecord createAndExecuteRequestFindOneFromRoots(const Service& service, std::int64_t aggregateId,
                                                                    DocumentType documentType, std::int32_t position,
                                                                    const std::string& name);
    // The arguments follow the order of the parent-path request builder: path, name, then
    // position.
    static meta::MetaRecord createAndExecuteRequestFindOneWithPath(const Service& service, std::int64_t aggregateId,
                                                                   DocumentType documentType, const Path& parentPath,
                                                                   const std::string& name, std::int32_t position);
    // Returns the service's answer as it is, unlike the FindOne functions, which extract the
    // record.
    static mdto::getAll::GetAllXmlElementMetadataResponseDto createAndExecuteRequestFindAll(
        const Service& service, std::int64_t aggregateId, DocumentType documentType, const std::string& name,
        std::int32_t position);
    static mdto::getAll::GetAllXmlElementMetadataResponseDto createAndExecuteRequestFindAll(
        const Service& service, std::int64_t aggregateId, DocumentType documentType, const std::string& name,
        std::int32_t firstPosition, std::int32_t lastPosition, std::optional<std::int64_t> parentId = std::nullopt);
    // The position list comes before the name, which separates this overload from the two that
    // start with the name.
    static mdto::getAll::GetAllXmlElementMetadataResponseDto createAndExecuteRequestFindAll(
        const Service& service, std::int64_t aggregateId, DocumentType documentType,
        const std::vector<std::int32_t>& positions, const std::string& name, std::int32_t deepLevel);
};

}  // namespace validation::core::document::utils
