#include "app/MirtCheckUseCase.h"

#include "values/XmlDocumentException.h"
#include "values/XsdDocumentException.h"
#include "log/Logger.h"
#include "log/PatternLayout.h"
#include "app/PathText.h"
#include "protocol/ValidationErrorBuilderUtils.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <memory>
#include <new>
#include <optional>
#include <stdexcept>
#include <type_traits>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace mirt::app {

namespace fs = std::filesystem;

namespace {

// Each part of the check logs under its own name.
const log::Logger kLog{"mirt.app.MirtCheckUseCase"};
const log::Logger kParsingLog{"mirt.app.service.Efs1ParsingService"};
const log::Logger kValidationLog{"mirt.app.service.Efs1ValidationService"};
const log::Logger kGenerationLog{"mirt.app.service.StandardUppGenerationService"};
const log::Logger kParseErrorLog{"mirt.app.service.ParseErrorUppGenerationService"};
const log::Logger kOutputLog{"mirt.app.service.UppOutputService"};

std::int64_t monotonicNanos() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// A log argument of an optional value: the value, or "null" when absent.
template <class T>
std::string shown(const std::optional<T>& value) {
    if (!value) return "null";
    if constexpr (std::is_same_v<T, std::string>)
        return *value;
    else
        return std::to_string(*value);
}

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

void writeToStdout(std::string_view bytes) {
#ifdef _WIN32
    std::fflush(stdout);
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    const std::size_t written = bytes.empty() ? 0 : std::fwrite(bytes.data(), 1, bytes.size(), stdout);
    if (std::fflush(stdout) != 0 || written != bytes.size())
        throw std::runtime_error("Failed to write protocol to standard output");
}

// Drops the report when the check leaves, whatever the road, and says so.
class ReportCleanup {
public:
    ReportCleanup(std::unique_ptr<report::Report>& report, const std::string& processId)
        : report_(report), processId_(processId) {}
    ~ReportCleanup() {
        try {
            report_.reset();
            kLog.info("Очистка временного хранилища завершена: processId={}", processId_);
        } catch (...) {
        }
    }

private:
    std::unique_ptr<report::Report>& report_;
    const std::string& processId_;
};

}  // namespace

MirtCheckUseCase::MirtCheckUseCase(Collaborators collaborators) : collaborators_(std::move(collaborators)) {
    if (!collaborators_.stdoutSink) collaborators_.stdoutSink = writeToStdout;
}

CheckResult MirtCheckUseCase::check(const CheckRequest& request) {
    if (!request.input) throw std::invalid_argument("Не указан входной XML-файл для проверки ЕФС-1");
    request_ = request;
    processId_ = "mirt-" + std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(
                                              std::chrono::system_clock::now().time_since_epoch())
                                              .count());
    totalStartedAt_ = stageStartedAt_ = monotonicNanos();
    logStart();
    // The report reading gives, held by this check until it ends.
    auto report = std::make_unique<Report>();
    ReportCleanup cleanup(report, processId_);
    try {
        logInputFile();
        if (request_.output && isSameFile(*request_.input, *request_.output))
            throw std::runtime_error("Путь УПП совпадает с входным файлом, входной файл не будет перезаписан: " +
                                     inputPath());
        try {
            parse(*report);
        } catch (const ReadingFailure& failure) {
            return handleParseError(failure, *report);
        }
        auto validationGroups = validate(*report);
        write(generate(*report, std::move(validationGroups)));
        kLog.info("Offline-проверка ЕФС-1 успешно завершена, УПП сформирован: processId={}, общаяДлительностьMs={}",
                  processId_, totalDurationMs());
        return CheckResult{};
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception& e) {
        kLog.error("Ошибка при offline-проверке ЕФС-1: processId={}, файл={}, сообщениеОшибки={}", processId_,
                   shownInputFileName(), log::describeReasons(e));
        std::throw_with_nested(CheckFailedError(std::string("Ошибка при offline-проверке ЕФС-1 в MIRT: ") + e.what()));
    }
}

void MirtCheckUseCase::parse(Report& report) {
    kParsingLog.info("Этап 1/3. Парсинг ЕФС-1 начат: processId={}, файл={}", processId_, shownInputFileName());
    ::mirt::reading::ParsingResponseDto response;
    try {
        response = collaborators_.reader(*request_.input, processId_, report);
    } catch (const values::XmlDocumentException& e) {
        std::throw_with_nested(ReadingFailure(ReadingFailureKind::XML, e.what()));
    } catch (const values::XsdDocumentException& e) {
        std::throw_with_nested(ReadingFailure(ReadingFailureKind::XSD, e.what()));
    }
    kParsingLog.info("Этап 1/3. Парсинг ЕФС-1 завершен: processId={}, documentId={}, format={}, длительностьMs={}",
                     processId_, shown(response.documentId),
                     response.documentFormat ? std::string(::mirt::formats::name(*response.documentFormat)) : "null",
                     stageDurationMs());
    startNextStage();
}

MirtCheckUseCase::ValidationGroups MirtCheckUseCase::validate(Report& report) {
    kValidationLog.info("Этап 2/3. Начата валидация документа: processId={}, efs1Id={}", shown(report.processId),
                        shown(report.efs1Id));
    ::mirt::engine::Efs1ValidationRunRequest request;
    request.processId = report.processId;
    auto result = collaborators_.ruleEngine(report, request);
    ValidationGroups groups = std::move(result.validationGroups);
    kValidationLog.info(
        "Этап 2/3. Валидация завершена: processId={}, completed={}, validationGroupsCount={}, длительностьMs={}",
        shown(result.processId), result.completed, groups.size(), stageDurationMs());
    startNextStage();
    return groups;
}

std::string MirtCheckUseCase::generate(Report& report, ValidationGroups validationGroups) {
    std::string protocol = collaborators_.protocolWriter(report, std::move(validationGroups), inputFileName());
    kGenerationLog.info(
        "Этап 3/3. УПП сформирован: personsCount={}, ossCount={}, dsvCount={}, dnpBasisCount={}, "
        "metadataCount={}, uppSizeBytes={}, длительностьMs={}",
        report.persons.size(), report.ossList.size(), report.dsvList.size(), report.dnpBasisList.size(),
        report.metaDataList ? report.metaDataList->size() : std::size_t{0}, protocol.size(), stageDurationMs());
    return protocol;
}

CheckResult MirtCheckUseCase::handleParseError(const ReadingFailure& failure, Report& read) {
    // the console line carries the failure's reasons after the message; the log file's line the
    // failure's chain below it, root cause first
    kLog.warn(failure, "Этап 1/3. Парсинг ЕФС-1 завершен с XML/XSD ошибкой: processId={}, файл={}, длительностьMs={}",
              processId_, shownInputFileName(), stageDurationMs());
    write(generateParseError(failure.kind(), read));
    kLog.info(
        "Offline-проверка ЕФС-1 завершена с ошибкой парсинга, УПП сформирован: processId={}, общаяДлительностьMs={}",
        processId_, totalDurationMs());
    return CheckResult{};
}

std::string MirtCheckUseCase::generateParseError(ReadingFailureKind failure, Report& read) {
    using protocol::ValidationErrorBuilderUtils;
    startNextStage();
    std::optional<Report> minimal;
    if (!read.efs1Dto) minimalReport(minimal.emplace());
    Report& report = minimal ? *minimal : read;
    const auto error = failure == ReadingFailureKind::XSD ? ValidationErrorBuilderUtils::buildXsdError()
                                                          : ValidationErrorBuilderUtils::buildXmlError();
    auto group = collaborators_.xmlXsdErrorCreator.createValidationGroup(error);
    kParseErrorLog.info(
        "Этап 2/3. Валидация документа пропущена из-за ошибки парсинга: processId={}, "
        "validationGroupsCount=1",
        processId_);
    startNextStage();
    std::string protocol = collaborators_.protocolWriter(report, ValidationGroups{std::move(group)}, inputFileName());
    kParseErrorLog.info(
        "Этап 3/3. УПП с результатом XML/XSD проверки сформирован: processId={}, uppSizeBytes={}, длительностьMs={}",
        processId_, protocol.size(), stageDurationMs());
    return protocol;
}

void MirtCheckUseCase::minimalReport(Report& into) {
    const auto now = collaborators_.clock();
    report::records::Efs1Dto header;
    header.documentUuid = processId_;
    header.currentDocumentUuid = processId_;
    header.processId = processId_;
    header.documentCreationDate = now;
    header.applicationDate = now;
    header.registrationDate = now;
    header.personsCount = 0;
    header.isAf2Format = false;
    into.setHeader(std::move(header), collaborators_.reportIds.nextReport());
}

void MirtCheckUseCase::write(std::string_view protocol) {
    const auto started = std::chrono::steady_clock::now();
    if (!request_.output) {
        kOutputLog.info("Сохранение УПП не задано, вывод в stdout");
        collaborators_.stdoutSink(protocol);
        kOutputLog.info("УПП выведен в stdout: размерБайт={}, общаяДлительностьMs={}", protocol.size(),
                        totalDurationMs());
        return;
    }
    kOutputLog.info("Сохранение УПП: выходнойПуть={}", outputPath());
    collaborators_.outputWriter.write(*request_.output, protocol,
                                      request_.outputNamed ? app::LinkAtOutput::FOLLOW : app::LinkAtOutput::REPLACE);
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count();
    kOutputLog.info("УПП сохранен: выходнойПуть={}, длительностьMs={}, общаяДлительностьMs={}", outputPath(), ms,
                    totalDurationMs());
}

void MirtCheckUseCase::logStart() const {
    kLog.info("Начата offline-проверка ЕФС-1: processId={}, входнойФайл={}, входнойПуть={}, выходнойПуть={}",
              processId_, shownInputFileName(), inputPath(), outputPath());
}

void MirtCheckUseCase::logInputFile() const {
    std::error_code ec;
    const auto size = fs::file_size(*request_.input, ec);
    kLog.info("Подготовка к обработке, размерВходногоФайлаБайт={}",
              ec ? std::int64_t{-1} : static_cast<std::int64_t>(size));
}

std::string MirtCheckUseCase::inputFileName() const { return pathText(request_.input->filename()); }

std::string MirtCheckUseCase::shownInputFileName() const { return shownText(request_.input->filename()); }

std::string MirtCheckUseCase::inputPath() const { return absoluteText(*request_.input); }

std::string MirtCheckUseCase::outputPath() const {
    return request_.output ? absoluteText(*request_.output) : std::string("<не указан>");
}

std::int64_t MirtCheckUseCase::stageDurationMs() const { return (monotonicNanos() - stageStartedAt_) / 1'000'000; }

std::int64_t MirtCheckUseCase::totalDurationMs() const { return (monotonicNanos() - totalStartedAt_) / 1'000'000; }

void MirtCheckUseCase::startNextStage() { stageStartedAt_ = monotonicNanos(); }

}  // namespace mirt::app
