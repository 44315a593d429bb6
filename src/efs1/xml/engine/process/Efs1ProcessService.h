#pragma once

#include "efs1/register/Report.h"
#include "efs1/xml/engine/process/parsingByFormat/ParsingResponseDto.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace efs1::xml::engine::process {

// The reading pipeline as stage 1 calls it: loads the file, recognises its format, checks it
// against its schema and reads the report into `report` (empty). Throws common::exception::XmlDocumentException for
// a document that is not well-formed or of no known format, XsdDocumentException for one that
// breaks its schema; any other failure as it is.
class Efs1ProcessService {
public:
    virtual ~Efs1ProcessService() = default;
    virtual parsingByFormat::ParsingResponseDto processEfs1(const std::filesystem::path& input,
                                                            const std::string& processId,
                                                            efs1::register_::Report& report) = 0;
};

}  // namespace efs1::xml::engine::process
