/*
 * Builds the protocol for a report that could not be read. The error record for the failure is
 * wrapped in a single validation group and passed, with a report, to uppProcessService_. When
 * reading produced no header, minimalReport supplies one from the clock and the shared report id
 * source.
 */
#include "mirt/app/service/ParseErrorUppGenerationServiceImpl.h"

#include "common/logging/Logger.h"
#include "upp/process/engine/verification/ValidationErrorBuilderUtils.h"

namespace mirt::app::service {

namespace {
const common::logging::Logger kLog{"mirt.app.service.ParseErrorUppGenerationService"};
}

std::string ParseErrorUppGenerationServiceImpl::generate(MirtCheckContext& context, ReadingFailureKind failure,
                                                         efs1::register_::Report& read) {
    using efs1::xml::engine::verification::ValidationErrorBuilderUtils;
    context.startNextStage();
    std::optional<efs1::register_::Report> minimal;
    if (!read.efs1Dto) minimalReport(context.processId(), minimal.emplace());
    efs1::register_::Report& report = minimal ? *minimal : read;
    // Kinds other than XSD fall to the XML record.
    const auto error = failure == ReadingFailureKind::XSD ? ValidationErrorBuilderUtils::buildXsdError()
                                                          : ValidationErrorBuilderUtils::buildXmlError();
    auto group = xmlXsdErrorCreator_.createValidationGroup(error);
    kLog.info("Этап 2/3. Валидация документа пропущена из-за ошибки парсинга: processId={}, validationGroupsCount=1",
              context.processId());
    context.startNextStage();
    std::string protocol = uppProcessService_.generateUpp(
        &report, std::vector<upp::register_::dto::ValidationGroupDto>{std::move(group)},
        context.getInputFileName());
    kLog.info("Этап 3/3. УПП с результатом XML/XSD проверки сформирован: processId={}, uppSizeBytes={}, длительностьMs={}",
              context.processId(), protocol.size(), context.getStageDurationMs());
    return protocol;
}

void ParseErrorUppGenerationServiceImpl::minimalReport(const std::string& processId, efs1::register_::Report& into) {
    // The clock is read once, so the three header dates are identical.
    const auto now = clock_();
    // Each call draws one id, shared by the header, efs1Id and dnpId.
    const std::int64_t id = reportIds_.nextReport();
    efs1::register_::dto::Efs1Dto header;
    header.id = id;
    header.documentUuid = processId;
    header.currentDocumentUuid = processId;
    header.processId = processId;
    header.documentCreationDate = now;
    header.applicationDate = now;
    header.registrationDate = now;
    header.personsCount = 0;
    header.isAf2Format = false;
    into.efs1Id = id;
    into.dnpId = id;
    into.processId = processId;
    into.efs1Dto = std::move(header);
}

}  // namespace mirt::app::service
