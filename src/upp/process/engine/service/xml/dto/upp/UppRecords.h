#pragma once

#include "upp/process/engine/service/xml/dto/ProtocolRecords.h"

namespace upp::process::engine::service::xml::dto::upp {

using ObjectXml = ObjectXmlT<UppForm>;
using ValidationErrorXml = ValidationErrorXmlT<UppForm>;
using ValidationResultXml = ValidationResultXmlT<UppForm>;
using BlockValidationXml = BlockValidationXmlT<UppForm>;
using ResultXml = ResultXmlT<UppForm>;
using FileXml = FileXmlT<UppForm>;
using ValidationFileXml = ValidationFileXmlT<UppForm>;
using ValidationDocumentXml = ValidationDocumentXmlT<UppForm>;
using ValidationModuleXml = ValidationModuleXmlT<UppForm>;
using UppXml = UppXmlT<UppForm>;
using ServiceInformationUppXml = ServiceInformationUppXmlT<UppForm>;

}  // namespace upp::process::engine::service::xml::dto::upp

namespace upp::process::engine::service::xml::dto {

using EdKdlUppXml = UppDocumentXmlT<UppForm>;

}  // namespace upp::process::engine::service::xml::dto
