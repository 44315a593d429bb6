#pragma once

#include "protocol/records/ProtocolRecords.h"

namespace mirt::protocol::records::uppAf2 {

using ObjectXml = ObjectXmlT<UppAf2Form>;
using ValidationErrorXml = ValidationErrorXmlT<UppAf2Form>;
using ValidationResultXml = ValidationResultXmlT<UppAf2Form>;
using BlockValidationXml = BlockValidationXmlT<UppAf2Form>;
using ResultXml = ResultXmlT<UppAf2Form>;
using FileXml = FileXmlT<UppAf2Form>;
using ValidationFileXml = ValidationFileXmlT<UppAf2Form>;
using ValidationDocumentXml = ValidationDocumentXmlT<UppAf2Form>;
using ValidationModuleXml = ValidationModuleXmlT<UppAf2Form>;
using UppXml = UppXmlT<UppAf2Form>;
using ServiceInformationUppXml = ServiceInformationUppXmlT<UppAf2Form>;

}  // namespace mirt::protocol::records::uppAf2

namespace mirt::protocol::records {

using EdZmtUppXml = UppDocumentXmlT<UppAf2Form>;

}  // namespace mirt::protocol::records
