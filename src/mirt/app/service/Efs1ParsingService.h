#pragma once

#include "mirt/app/MirtCheckContext.h"
#include "efs1/register/Report.h"


namespace mirt::app::service {

// Stage 1: reads the report into `report` (empty); on a failure it holds what was read by then.
// Throws ReadingFailure for a document that is not well-formed, of no known format or against
// its schema; any other failure as it is.
class Efs1ParsingService {
public:
    virtual ~Efs1ParsingService() = default;
    virtual void parse(MirtCheckContext& context, efs1::register_::Report& report) = 0;
};

}  // namespace mirt::app::service
