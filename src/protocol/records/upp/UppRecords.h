#pragma once

#include "protocol/records/ProtocolRecords.h"

namespace mirt::protocol::records::upp {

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

}  // namespace mirt::protocol::records::upp

namespace mirt::protocol::records {

using EdKdlUppXml = UppDocumentXmlT<UppForm>;

}  // namespace mirt::protocol::records
