#pragma once

#include "mirt/app/port/ReportStore.h"
#include "mirt/app/service/Efs1ParsingService.h"
#include "mirt/app/service/Efs1ValidationService.h"
#include "mirt/app/service/ParseErrorUppGenerationService.h"
#include "mirt/app/service/StandardUppGenerationService.h"

namespace mirt::app::service {

// Stand-ins for the stages whose engines are not built in yet: each fails with a clear message,
// so a check ends as a failed file (exit code 2) and nothing is written.

class PendingParsingService final : public Efs1ParsingService {
public:
    // Fails with "Failed to read input file: <path>" when the file cannot be read.
    void parse(MirtCheckContext& context) override;
};

class PendingValidationService final : public Efs1ValidationService {
public:
    void validate(MirtCheckContext& context) override;
};

class PendingStandardUppGenerationService final : public StandardUppGenerationService {
public:
    std::string generate(MirtCheckContext& context) override;
};

class PendingParseErrorUppGenerationService final : public ParseErrorUppGenerationService {
public:
    std::string generate(MirtCheckContext& context, ReadingFailureKind failure) override;
};

// The store until the in-memory store is built in: holds nothing.
class EmptyReportStore final : public port::ReportStore {
public:
    void clear() override {}
};

}  // namespace mirt::app::service
