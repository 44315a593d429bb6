#pragma once

#include "protocol/records/NoticeRecords.h"

namespace mirt::protocol::records::uuonPuAf2 {

using InsurerAddressXml = InsurerAddressXmlT<UppAf2Form>;
using InsurerXml = InsurerXmlT<UppAf2Form>;
using TerritorialOrganKdlXml = TerritorialOrganKdlXmlT<UppAf2Form>;
using UuonPuXml = UuonPuXmlT<UppAf2Form>;
using ServiceInformationUuonPuXml = ServiceInformationUuonPuXmlT<UppAf2Form>;

}  // namespace mirt::protocol::records::uuonPuAf2

namespace mirt::protocol::records {

using EdZmtUuonPuXml = NoticeDocumentXmlT<UppAf2Form>;

}  // namespace mirt::protocol::records
