#pragma once

#include "xml/metadata/register/dto/getAll/GetAllXmlElementMetadataRequestDto.h"
#include "xml/metadata/register/dto/getAll/GetAllXmlElementMetadataResponseDto.h"
#include "xml/metadata/register/dto/getOne/GetOneXmlElementMetadataRequestDto.h"
#include "xml/metadata/register/dto/getOne/GetOneXmlElementMetadataResponseDto.h"
#include "xml/metadata/register/dto/pagable/PageableGetAllXmlElementMetadataByPositionsRequestDto.h"
#include "xml/metadata/register/dto/pagable/PageableGetAllXmlElementMetadataRequestDto.h"

namespace xml::metadata::register_ {

// Element-metadata queries of the validation model and engine.
class XmlElementMetaDataAggregateService {
public:
    virtual ~XmlElementMetaDataAggregateService() = default;

    // The element named by the path's last step whose ancestors carry the earlier steps (the first
    // by the last step alone when none does); fails (common::IllegalStateException) when there is none.
    virtual dto::getOne::GetOneXmlElementMetadataResponseDto getOne(
        const dto::getOne::GetOneXmlElementMetadataRequestDto& request) const = 0;
    // The element at the path, or an empty holder.
    virtual dto::getOne::GetOneXmlElementMetadataResponseDto getOneFromRoots(
        const dto::getOne::GetOneXmlElementMetadataRequestDto& request) const = 0;
    // The element at the path and all its descendants.
    virtual dto::getAll::GetAllXmlElementMetadataResponseDto getAll(
        const dto::getAll::GetAllXmlElementMetadataRequestDto& request) const = 0;
    // With parentId: only the children of that element.
    virtual dto::getAll::GetAllXmlElementMetadataResponseDto getAllPageable(
        const dto::pagable::PageableGetAllXmlElementMetadataRequestDto& request) const = 0;
    virtual dto::getAll::GetAllXmlElementMetadataResponseDto getAllPageableByPositions(
        const dto::pagable::PageableGetAllXmlElementMetadataByPositionsRequestDto& request) const = 0;
};

}  // namespace xml::metadata::register_
