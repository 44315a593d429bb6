#pragma once

#include "upp/process/engine/service/EfsDocumentInfo.h"
#include "upp/process/engine/service/ProtocolData.h"
#include "upp/process/engine/service/RegisterRecords.h"
#include "upp/register/dto/response/ValidationDocumentResponseDto.h"

#include <string_view>
#include <vector>

namespace upp::process::engine::service {

// Port through which protocol generation obtains its input data.
class ProtocolDataPreparer {
public:
    virtual ~ProtocolDataPreparer() = default;

    // documentInfo may be null.
    virtual ProtocolData generateDataForCreatingProtocol(
        const DocumentInfo* documentInfo, const upp::register_::dto::response::ValidationDocumentResponseDto& response,
        const std::vector<reg::ValidationGroupDto>& groups) const = 0;

    // True when a check of "ВСЗЛ.Б-СЗВ-М.1.1" or "ВС.Б-СТРАХОВАТЕЛЬ.1.1" has an error at an
    // employer path ("/ОДВ-1/Страхователь/" for the length-of-service forms).
    static bool isPolicyholderError(const std::vector<reg::ValidationGroupDto>& groups, std::string_view formType);
};

}  // namespace upp::process::engine::service
