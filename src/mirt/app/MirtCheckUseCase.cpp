/*
 * Runs a check from the input file to a written protocol: parse, validate, generate, write. A
 * document that cannot be read takes a shorter road, where a protocol about the reading failure is
 * generated and written instead. Both roads share one context for ids and timings and one report,
 * which is freed on leaving. Other standard exceptions after the start are logged and wrapped in
 * CheckFailedError, except for lack of memory.
 */
#include "mirt/app/MirtCheckUseCase.h"

#include "common/logging/Logger.h"
#include "common/logging/PatternLayout.h"
#include "mirt/app/PathText.h"

#include <memory>
#include <new>

namespace mirt::app {

namespace fs = std::filesystem;

namespace {

const common::logging::Logger kLog{"mirt.app.MirtCheckUseCase"};

// Decides whether two paths lead to one file. When both exist, the file system compares the files
// themselves, so links and different spellings are seen through. Otherwise the normalised absolute
// paths are compared, which also works for an output that is yet to be created; a path that cannot
// be resolved counts as different.
bool isSameFile(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    if (fs::exists(a, ec) && fs::exists(b, ec)) {
        const bool same = fs::equivalent(a, b, ec);
        if (!ec) return same;
    }
    const auto ca = fs::weakly_canonical(fs::absolute(a), ec);
    const auto cb = fs::weakly_canonical(fs::absolute(b), ec);
    return !ec && ca == cb;
}

// Drops the report when the check leaves, whatever the road, and says so.
class ReportCleanup {
public:
    // Keeps references only, so the report pointer and the process id must outlive this object.
    ReportCleanup(std::unique_ptr<efs1::register_::Report>& report, const std::string& processId)
        : report_(report), processId_(processId) {}
    // Nothing may escape here: an exception leaving a destructor, above all while another one is
    // unwinding, ends the program.
    ~ReportCleanup() {
        try {
            report_.reset();
            kLog.info("Очистка временного хранилища завершена: processId={}", processId_);
        } catch (...) {
        }
    }

private:
    std::unique_ptr<efs1::register_::Report>& report_;
    const std::string& processId_;
};

}  // namespace

MirtCheckUseCase::MirtCheckUseCase(service::Efs1ParsingService& parsingService,
                                   service::Efs1ValidationService& validationService,
                                   service::StandardUppGenerationService& standardUppGenerationService,
                                   service::ParseErrorUppGenerationService& parseErrorUppGenerationService,
                                   service::UppOutputService& uppOutputService)
    : parsingService_(parsingService),
      validationService_(validationService),
      standardUppGenerationService_(standardUppGenerationService),
      parseErrorUppGenerationService_(parseErrorUppGenerationService),
      uppOutputService_(uppOutputService) {}

CheckResult MirtCheckUseCase::check(const CheckRequest& request) {
    // Stands outside the try block, so a missing input reaches the caller as std::invalid_argument
    // and not as CheckFailedError.
    MirtCheckContext context = MirtCheckContext::create(request);
    logStart(context);
    // The report reading gives, held by this check until it ends.
    auto report = std::make_unique<efs1::register_::Report>();
    // Declared after the context and the report, hence destroyed before them, while both
    // references are still valid.
    ReportCleanup cleanup(report, context.processId());
    try {
        logInputFile(context);
        // Must come before any stage, since the protocol is written to the output path and would
        // replace the input.
        if (context.getOutput() && isSameFile(context.getInput(), *context.getOutput()))
            throw std::runtime_error("Путь УПП совпадает с входным файлом, входной файл не будет перезаписан: " +
                                     context.getInputPath());
        // This inner block covers parsing alone. A ReadingFailure becomes a protocol and a normal
        // result; anything else goes on to the outer handlers, as does an exception thrown by
        // handleParseError itself.
        try {
            parsingService_.parse(context, *report);
        } catch (const ReadingFailure& failure) {
            return handleParseError(context, failure, *report);
        }
        auto validationGroups = validationService_.validate(context, *report);
        // The check blocks are moved into the generator, so validationGroups must not be read
        // after this call.
        const std::string protocol =
            standardUppGenerationService_.generate(context, *report, std::move(validationGroups));
        uppOutputService_.write(context, protocol);
        logSuccess(context);
        return CheckResult{};
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception& e) {
        kLog.error("Ошибка при offline-проверке ЕФС-1: processId={}, файл={}, сообщениеОшибки={}", context.processId(),
                   context.getShownInputFileName(), common::logging::describeReasons(e));
        // Nests the exception being handled, so the caller gets a short message and can still
        // unwrap the cause.
        std::throw_with_nested(CheckFailedError(std::string("Ошибка при offline-проверке ЕФС-1 в MIRT: ") + e.what()));
    }
}

// Ends a check whose document could not be read. The report may be partly filled and goes to the
// generator together with the failure's kind. Validation is skipped, and an exception from
// generating or writing propagates to check, which wraps it.
CheckResult MirtCheckUseCase::handleParseError(MirtCheckContext& context, const ReadingFailure& failure,
                                               efs1::register_::Report& read) {
    // the reason reaches the log file; the console shows the line alone
    kLog.warn(failure, "Этап 1/3. Парсинг ЕФС-1 завершен с XML/XSD ошибкой: processId={}, файл={}, длительностьMs={}",
              context.processId(), context.getShownInputFileName(), context.getStageDurationMs());
    const std::string protocol = parseErrorUppGenerationService_.generate(context, failure.kind(), read);
    uppOutputService_.write(context, protocol);
    kLog.info("Offline-проверка ЕФС-1 завершена с ошибкой парсинга, УПП сформирован: processId={}, общаяДлительностьMs={}",
              context.processId(), context.getTotalDurationMs());
    // The same default result as after a full run, so the returned value does not tell the two
    // roads apart.
    return CheckResult{};
}

void MirtCheckUseCase::logStart(const MirtCheckContext& context) const {
    kLog.info("Начата offline-проверка ЕФС-1: processId={}, входнойФайл={}, входнойПуть={}, выходнойПуть={}",
              context.processId(), context.getShownInputFileName(), context.getInputPath(), context.getOutputPath());
}

void MirtCheckUseCase::logInputFile(const MirtCheckContext& context) const {
    std::error_code ec;
    // The error_code form keeps a missing file from throwing here; the size is logged as -1 and
    // parsing goes on to meet the problem.
    const auto size = fs::file_size(context.getInput(), ec);
    kLog.info("Подготовка к обработке, размерВходногоФайлаБайт={}", ec ? std::int64_t{-1} : static_cast<std::int64_t>(size));
}

void MirtCheckUseCase::logSuccess(const MirtCheckContext& context) const {
    kLog.info("Offline-проверка ЕФС-1 успешно завершена, УПП сформирован: processId={}, общаяДлительностьMs={}",
              context.processId(), context.getTotalDurationMs());
}

}  // namespace mirt::app
