#pragma once

#include "mirt/app/MirtCheckContext.h"
#include "mirt/app/ReadingFailure.h"
#include "efs1/register/Report.h"

#include <string>

namespace mirt::app::service {

// Stages 2 and 3 of a report that failed reading: the protocol holding that one failure
// ("АФ.КСФ.1.1" for XML, "АФ.СХ.1.1" for XSD), over what reading read of the report.
class ParseErrorUppGenerationService {
public:
    virtual ~ParseErrorUppGenerationService() = default;
    virtual std::string generate(MirtCheckContext& context, ReadingFailureKind failure,
                                 efs1::register_::Report& read) = 0;
};

}  // namespace mirt::app::service
