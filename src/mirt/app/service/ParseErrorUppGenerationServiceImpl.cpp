#include "mirt/app/service/ParseErrorUppGenerationServiceImpl.h"

#include "common/logging/Logger.h"
#include "upp/process/engine/verification/ValidationErrorBuilderUtils.h"

namespace mirt::app::service {

namespace {
const common::logging::Logger kLog{"mirt.app.service.ParseErrorUppGenerationService"};
}

std::string ParseErrorUppGenerationServiceImpl::generate(MirtCheckContext& context, ReadingFailureKind failure) {
    using efs1::xml::engine::verification::ValidationErrorBuilderUtils;
    context.startNextStage();
    const auto report = ensureReportForUpp(context.processId());
    const auto error = failure == ReadingFailureKind::XSD ? ValidationErrorBuilderUtils::buildXsdError()
                                                          : ValidationErrorBuilderUtils::buildXmlError();
    auto group = xmlXsdErrorCreator_.createValidationGroup(error);
    kLog.info("Этап 2/3. Валидация документа пропущена из-за ошибки парсинга: processId={}, validationGroupsCount=1",
              context.processId());
    context.startNextStage();
    std::string protocol = uppProcessService_.generateUpp(
        report.get(), std::vector<upp::register_::dto::ValidationGroupDto>{std::move(group)},
        context.getInputFileName());
    kLog.info("Этап 3/3. УПП с результатом XML/XSD проверки сформирован: processId={}, uppSizeBytes={}, длительностьMs={}",
              context.processId(), protocol.size(), context.getStageDurationMs());
    return protocol;
}

std::shared_ptr<efs1::register_::Report> ParseErrorUppGenerationServiceImpl::ensureReportForUpp(
    const std::string& processId) {
    auto stored = reportInMemoryStorage_.getByProcessId(processId);
    if (stored && stored->efs1Dto) return stored;
    const auto now = clock_();
    efs1::register_::dto::Efs1Dto header;
    header.documentUuid = processId;
    header.currentDocumentUuid = processId;
    header.processId = processId;
    header.documentCreationDate = now;
    header.applicationDate = now;
    header.registrationDate = now;
    header.personsCount = 0;
    header.isAf2Format = false;
    if (!reportInMemoryStorage_.getCurrentReport()) return reportInMemoryStorage_.create(std::move(header));
    reportInMemoryStorage_.update(header);
    return reportInMemoryStorage_.getCurrentReport();
}

}  // namespace mirt::app::service
