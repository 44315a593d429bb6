#pragma once

#include "report/Report.h"
#include "reading/ParsingResponseDto.h"

#include <filesystem>
#include <functional>
#include <string>

namespace mirt::reading {

// The reading pipeline as stage 1 calls it (Efs1ProcessServiceImpl::processEfs1): the input path,
// the process id, the report to read into (empty). Throws mirt::values::XmlDocumentException for
// a document that is not well-formed or of no known format, XsdDocumentException for one that
// breaks its schema; any other failure as it is.
using Efs1ProcessService = std::function<ParsingResponseDto(const std::filesystem::path& input,
                                                            const std::string& processId, report::Report& report)>;

}  // namespace mirt::reading
