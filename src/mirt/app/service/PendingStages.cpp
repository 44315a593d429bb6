/*
 * Ends each stage with an exception that names the stage. Parsing first checks the input, so an
 * unreadable path is reported as such before the stage is.
 */
#include "mirt/app/service/PendingStages.h"

#include "mirt/app/PathText.h"

#include <fstream>
#include <stdexcept>

namespace mirt::app::service {

namespace {

// The noreturn attribute lets the string-returning methods below end without a return statement.
[[noreturn]] void notAvailable(const char* stage) {
    throw std::runtime_error(std::string("Этап не подключён в этой сборке: ") + stage);
}

}  // namespace

void PendingParsingService::parse(MirtCheckContext& context) {
    std::ifstream in(context.getInput(), std::ios::binary);
    // Opening a directory as a stream can succeed on some platforms, hence the separate test.
    if (!in || std::filesystem::is_directory(context.getInput()))
        throw std::runtime_error("Failed to read input file: " + pathText(context.getInput()));
    notAvailable("чтение отчёта ЕФС-1");
}

void PendingValidationService::validate(MirtCheckContext&) { notAvailable("валидация"); }

std::string PendingStandardUppGenerationService::generate(MirtCheckContext&) { notAvailable("формирование УПП"); }

std::string PendingParseErrorUppGenerationService::generate(MirtCheckContext&, ReadingFailureKind) {
    notAvailable("формирование УПП по ошибке чтения");
}

}  // namespace mirt::app::service
