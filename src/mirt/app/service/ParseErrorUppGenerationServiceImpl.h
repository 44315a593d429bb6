#pragma once

#include "efs1/register/ReportIds.h"
#include "mirt/app/service/ParseErrorUppGenerationService.h"
#include "mirt/app/service/StageClock.h"
#include "mirt/process/UppProcessService.h"
#include "mirt/process/XmlXsdErrorCreator.h"

namespace mirt::app::service {

// The protocol of a report that failed reading: one check block around the failure's error
// record, over the header reading made (or a minimal one made for it).
class ParseErrorUppGenerationServiceImpl final : public ParseErrorUppGenerationService {
public:
    // reportIds: where a minimal report takes its id, as reading's reports do.
    ParseErrorUppGenerationServiceImpl(efs1::register_::ReportIds& reportIds,
                                       const process::XmlXsdErrorCreator& xmlXsdErrorCreator,
                                       const process::UppProcessService& uppProcessService,
                                       StageClock clock = process::systemNow)
        : reportIds_(reportIds),
          xmlXsdErrorCreator_(xmlXsdErrorCreator),
          uppProcessService_(uppProcessService),
          clock_(std::move(clock)) {}

    std::string generate(MirtCheckContext& context, ReadingFailureKind failure,
                         efs1::register_::Report& read) override;

    // A report of that process id with a minimal header: ids = the process id, the three dates =
    // now, no persons, not AF-2; it takes the next report id.
    void minimalReport(const std::string& processId, efs1::register_::Report& into);

private:
    efs1::register_::ReportIds& reportIds_;
    const process::XmlXsdErrorCreator& xmlXsdErrorCreator_;
    const process::UppProcessService& uppProcessService_;
    StageClock clock_;
};

}  // namespace mirt::app::service
