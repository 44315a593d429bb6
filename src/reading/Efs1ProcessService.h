#pragma once

#include "report/Report.h"
#include "reading/ParsingResponseDto.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace mirt::reading {

// The reading pipeline as stage 1 calls it: loads the file, recognises its format, checks it
// against its schema and reads the report into `report` (empty). Throws mirt::values::XmlDocumentException for
// a document that is not well-formed or of no known format, XsdDocumentException for one that
// breaks its schema; any other failure as it is.
class Efs1ProcessService {
public:
    virtual ~Efs1ProcessService() = default;
    virtual reading::ParsingResponseDto processEfs1(const std::filesystem::path& input,
                                                            const std::string& processId,
                                                            report::Report& report) = 0;
};

}  // namespace mirt::reading
