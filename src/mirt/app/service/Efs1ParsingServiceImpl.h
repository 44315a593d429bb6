#pragma once

#include "efs1/xml/engine/process/Efs1ProcessService.h"
#include "mirt/app/service/Efs1ParsingService.h"
#include "mirt/app/service/StageClock.h"
#include "mirt/offline/ReportInMemoryStorage.h"

namespace mirt::app::service {

// Stage 1 over the reading pipeline. Its two reading failures (XmlDocumentException,
// XsdDocumentException) come out as ReadingFailure of the matching kind, the original nested;
// every other failure passes unchanged.
class Efs1ParsingServiceImpl final : public Efs1ParsingService {
public:
    // The source name the reading pipeline stores in the header's regNumberOfAppeal.
    static constexpr const char* kSourceName = "mirt-offline";

    // reportInMemoryStorage: where the reading pipeline's ports put the report it reads.
    Efs1ParsingServiceImpl(::efs1::xml::engine::process::Efs1ProcessService& efs1ProcessService,
                           const offline::ReportInMemoryStorage& reportInMemoryStorage,
                           StageClock clock = process::systemNow);

    std::shared_ptr<efs1::register_::Report> parse(MirtCheckContext& context) override;

private:
    ::efs1::xml::engine::process::Efs1ProcessService& efs1ProcessService_;
    const offline::ReportInMemoryStorage& reportInMemoryStorage_;
    StageClock clock_;
};

}  // namespace mirt::app::service
