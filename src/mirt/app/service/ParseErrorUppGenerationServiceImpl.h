#pragma once

#include "mirt/app/service/ParseErrorUppGenerationService.h"
#include "mirt/app/service/StageClock.h"
#include "mirt/offline/ReportInMemoryStorage.h"
#include "mirt/process/UppProcessService.h"
#include "mirt/process/XmlXsdErrorCreator.h"

namespace mirt::app::service {

// The protocol of a report that failed reading: one check block around the failure's error
// record, over the stored header (or a minimal one made for it). The block is not stored.
class ParseErrorUppGenerationServiceImpl final : public ParseErrorUppGenerationService {
public:
    ParseErrorUppGenerationServiceImpl(offline::ReportInMemoryStorage& reportInMemoryStorage,
                                       const process::XmlXsdErrorCreator& xmlXsdErrorCreator,
                                       const process::UppProcessService& uppProcessService,
                                       StageClock clock = process::systemNow)
        : reportInMemoryStorage_(reportInMemoryStorage),
          xmlXsdErrorCreator_(xmlXsdErrorCreator),
          uppProcessService_(uppProcessService),
          clock_(std::move(clock)) {}

    std::string generate(MirtCheckContext& context, ReadingFailureKind failure) override;

    // The report the protocol is made of: the stored report of this process id when it has a
    // header; otherwise a minimal header (ids = the process id, the three dates = now, no
    // persons, not AF-2) creates the report, or is merged into the stored one.
    std::shared_ptr<efs1::register_::Report> ensureReportForUpp(const std::string& processId);

private:
    offline::ReportInMemoryStorage& reportInMemoryStorage_;
    const process::XmlXsdErrorCreator& xmlXsdErrorCreator_;
    const process::UppProcessService& uppProcessService_;
    StageClock clock_;
};

}  // namespace mirt::app::service
