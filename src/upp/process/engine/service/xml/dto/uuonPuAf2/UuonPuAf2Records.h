#pragma once

#include "upp/process/engine/service/xml/dto/NoticeRecords.h"

namespace upp::process::engine::service::xml::dto::uuonPuAf2 {

using InsurerAddressXml = InsurerAddressXmlT<UppAf2Form>;
using InsurerXml = InsurerXmlT<UppAf2Form>;
using TerritorialOrganKdlXml = TerritorialOrganKdlXmlT<UppAf2Form>;
using UuonPuXml = UuonPuXmlT<UppAf2Form>;
using ServiceInformationUuonPuXml = ServiceInformationUuonPuXmlT<UppAf2Form>;

}  // namespace upp::process::engine::service::xml::dto::uuonPuAf2

namespace upp::process::engine::service::xml::dto {

using EdZmtUuonPuXml = NoticeDocumentXmlT<UppAf2Form>;

}  // namespace upp::process::engine::service::xml::dto
