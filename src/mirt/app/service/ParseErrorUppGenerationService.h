#pragma once

#include "mirt/app/MirtCheckContext.h"
#include "mirt/app/ReadingFailure.h"

#include <string>

namespace mirt::app::service {

// Stages 2 and 3 of a report that failed reading: the protocol holding that one failure
// ("АФ.КСФ.1.1" for XML, "АФ.СХ.1.1" for XSD).
class ParseErrorUppGenerationService {
public:
    virtual ~ParseErrorUppGenerationService() = default;
    virtual std::string generate(MirtCheckContext& context, ReadingFailureKind failure) = 0;
};

}  // namespace mirt::app::service
