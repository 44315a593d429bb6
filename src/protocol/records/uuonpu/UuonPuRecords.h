#pragma once

#include "protocol/records/NoticeRecords.h"

namespace mirt::protocol::records::uuonpu {

using InsurerAddressXml = InsurerAddressXmlT<UppForm>;
using InsurerXml = InsurerXmlT<UppForm>;
using TerritorialOrganKdlXml = TerritorialOrganKdlXmlT<UppForm>;
using UuonPuXml = UuonPuXmlT<UppForm>;
using ServiceInformationUuonPuXml = ServiceInformationUuonPuXmlT<UppForm>;

}  // namespace mirt::protocol::records::uuonpu

namespace mirt::protocol::records {

using EdKdlUuonPuXml = NoticeDocumentXmlT<UppForm>;

}  // namespace mirt::protocol::records
