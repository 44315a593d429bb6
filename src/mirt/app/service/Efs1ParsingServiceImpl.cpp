/*
 * Runs stage 1: hands the input path and the empty report to the reading pipeline, translates its
 * two document errors and logs the outcome. The report is filled in place, while the response
 * serves only the closing log line.
 */
#include "mirt/app/service/Efs1ParsingServiceImpl.h"

#include "common/exception/XmlDocumentException.h"
#include "common/exception/XsdDocumentException.h"
#include "common/logging/Logger.h"
#include "mirt/app/PathText.h"
#include "mirt/app/ReadingFailure.h"
#include "mirt/app/service/LogValue.h"

#include <exception>
#include <string>

namespace mirt::app::service {

namespace {
const common::logging::Logger kLog{"mirt.app.service.Efs1ParsingService"};
}

void Efs1ParsingServiceImpl::parse(MirtCheckContext& context, efs1::register_::Report& report) {
    kLog.info("Этап 1/3. Парсинг ЕФС-1 начат: processId={}, файл={}", context.processId(),
              context.getShownInputFileName());
    ::efs1::xml::engine::process::parsingByFormat::ParsingResponseDto response;
    try {
        response = efs1ProcessService_.processEfs1(pathBytes(context.getInput()), context.processId(), report);
    } catch (const common::exception::XmlDocumentException& e) {
        // Thrown from inside the handler, so the caught exception becomes the nested cause; the
        // kind records which of the two checks failed.
        std::throw_with_nested(ReadingFailure(ReadingFailureKind::XML, e.what()));
    } catch (const common::exception::XsdDocumentException& e) {
        std::throw_with_nested(ReadingFailure(ReadingFailureKind::XSD, e.what()));
    }
    kLog.info("Этап 1/3. Парсинг ЕФС-1 завершен: processId={}, documentId={}, format={}, длительностьMs={}",
              context.processId(), shown(response.documentId),
              response.documentFormat ? std::string(::efs1::xml::engine::xml::name(*response.documentFormat)) : "null",
              context.getStageDurationMs());
    // Comes after the duration is logged, as it resets the stage clock. A failed parse never gets
    // here, so the parse-error road still measures stage 1.
    context.startNextStage();
}

}  // namespace mirt::app::service
