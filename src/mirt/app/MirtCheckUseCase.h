#pragma once

#include "mirt/app/CheckRequest.h"
#include "mirt/app/MirtCheckContext.h"
#include "mirt/app/ReadingFailure.h"
#include "mirt/app/service/Efs1ParsingService.h"
#include "mirt/app/service/Efs1ValidationService.h"
#include "mirt/app/service/ParseErrorUppGenerationService.h"
#include "mirt/app/service/StandardUppGenerationService.h"
#include "mirt/app/service/UppOutputService.h"

namespace mirt::app {

// The check of one report through its three stages; it holds the report until it ends.
class MirtCheckUseCase {
public:
    MirtCheckUseCase(service::Efs1ParsingService& parsingService, service::Efs1ValidationService& validationService,
                     service::StandardUppGenerationService& standardUppGenerationService,
                     service::ParseErrorUppGenerationService& parseErrorUppGenerationService,
                     service::UppOutputService& uppOutputService);

    // Throws std::invalid_argument without input, CheckFailedError (cause nested) when the
    // check fails; std::bad_alloc passes unchanged.
    CheckResult check(const CheckRequest& request);

private:
    CheckResult handleParseError(MirtCheckContext& context, const ReadingFailure& failure,
                                 efs1::register_::Report& read);
    void logStart(const MirtCheckContext& context) const;
    void logInputFile(const MirtCheckContext& context) const;
    void logSuccess(const MirtCheckContext& context) const;

    service::Efs1ParsingService& parsingService_;
    service::Efs1ValidationService& validationService_;
    service::StandardUppGenerationService& standardUppGenerationService_;
    service::ParseErrorUppGenerationService& parseErrorUppGenerationService_;
    service::UppOutputService& uppOutputService_;
};

}  // namespace mirt::app
