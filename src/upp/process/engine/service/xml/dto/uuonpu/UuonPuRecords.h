#pragma once

#include "upp/process/engine/service/xml/dto/NoticeRecords.h"

namespace upp::process::engine::service::xml::dto::uuonpu {

using InsurerAddressXml = InsurerAddressXmlT<UppForm>;
using InsurerXml = InsurerXmlT<UppForm>;
using TerritorialOrganKdlXml = TerritorialOrganKdlXmlT<UppForm>;
using UuonPuXml = UuonPuXmlT<UppForm>;
using ServiceInformationUuonPuXml = ServiceInformationUuonPuXmlT<UppForm>;

}  // namespace upp::process::engine::service::xml::dto::uuonpu

namespace upp::process::engine::service::xml::dto {

using EdKdlUuonPuXml = NoticeDocumentXmlT<UppForm>;

}  // namespace upp::process::engine::service::xml::dto
