#pragma once

#include "mirt/app/MirtCheckContext.h"

namespace mirt::app::service {

// Stage 1: reads the report into the store. Throws ReadingFailure for a document that is not
// well-formed, of no known format or against its schema; any other failure as it is.
class Efs1ParsingService {
public:
    virtual ~Efs1ParsingService() = default;
    virtual void parse(MirtCheckContext& context) = 0;
};

}  // namespace mirt::app::service
