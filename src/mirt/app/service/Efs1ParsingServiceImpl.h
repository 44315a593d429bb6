#pragma once

#include "efs1/xml/engine/process/Efs1ProcessService.h"
#include "mirt/app/service/Efs1ParsingService.h"

namespace mirt::app::service {

// Stage 1 over the reading pipeline. Its two reading failures (XmlDocumentException,
// XsdDocumentException) come out as ReadingFailure of the matching kind, the original nested;
// every other failure passes unchanged.
class Efs1ParsingServiceImpl final : public Efs1ParsingService {
public:
    explicit Efs1ParsingServiceImpl(::efs1::xml::engine::process::Efs1ProcessService& efs1ProcessService)
        : efs1ProcessService_(efs1ProcessService) {}

    void parse(MirtCheckContext& context, efs1::register_::Report& report) override;

private:
    ::efs1::xml::engine::process::Efs1ProcessService& efs1ProcessService_;
};

}  // namespace mirt::app::service
