#pragma once

#include "mirt/app/MirtCheckContext.h"
#include "efs1/register/Report.h"

#include <memory>

namespace mirt::app::service {

// Stage 1: reads the report and answers it (none when reading stored no report of this check).
// Throws ReadingFailure for a document that is not well-formed, of no known format or against
// its schema; any other failure as it is.
class Efs1ParsingService {
public:
    virtual ~Efs1ParsingService() = default;
    virtual std::shared_ptr<efs1::register_::Report> parse(MirtCheckContext& context) = 0;
};

}  // namespace mirt::app::service
