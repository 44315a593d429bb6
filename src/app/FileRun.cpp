#include "app/FileRun.h"

#include "log/Logger.h"
#include "platform/File.h"
#include "platform/AtomicWrite.h"
#include "platform/FailureReason.h"
#include "platform/OwnFiles.h"
#include "app/PathText.h"
#include "app/ReportAtThePath.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <new>
#include <stdexcept>
#include <system_error>

namespace mirt::app {

namespace fs = std::filesystem;

namespace {
const log::Logger kLog{"mirt.cli.command.CheckCommand"};

// Throws where the file at the place holds a report or may hold one (refuseAReportIn); `text` is its
// absolute path as lines show it. Otherwise the file read is the one the write may replace.
void refuseAReportInThePlace(platform::OutputPlace& place, const std::string& text) {
    platform::TargetKind kind = platform::TargetKind::MISSING;
    std::optional<platform::FileIdentity> read;
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> open(place.openToRead(&kind, &read), std::fclose);
    if (!open) {
        const int error = errno;
        // gone since it was looked at, or no regular file after all: no report, and nothing the write replaces
        if (kind != platform::TargetKind::MISSING || error == ENOENT || error == ENOTDIR) return;
        refuseAReportIn(nullptr, std::error_code(error, std::generic_category()), text);
    }
    refuseAReportIn(open.get(), {}, text);
    place.mayReplace(read);
}
}  // namespace

std::optional<std::string> noProtocolThrough(const platform::OutputPlace& place, bool named) {
    using Refusal = platform::OutputPlace::DescriptorRefusal;
    switch (place.descriptorRefusal()) {
        case Refusal::STANDARD_INPUT:
            // a protocol written into the run's own input would be read as its next lines
            return "указывает на стандартный ввод программы";
        case Refusal::PROGRAMS_OWN:
            return "указывает на дескриптор, который программа открыла сама, а не получила при запуске";
        case Refusal::READ_ONLY:
            return "указывает на дескриптор, открытый только для чтения";
        case Refusal::NONE:
            break;
    }
    if (named) return std::nullopt;
    if (const char* system = place.systemFolder()) return std::string("ведёт в системную папку ") + system;
    return std::nullopt;
}

namespace {
// The refusal of the request's protocol path, `refusal` said after "путь".
std::runtime_error refused(const CheckRequest& request, const std::string& refusal) {
    return std::runtime_error("Путь УПП " + refusal + ", УПП не будет " +
                              (request.outputNamed ? "в него записан: " : "записан: ") + request.outputText);
}
}  // namespace

void refuseAReportAt(const CheckRequest& request) {
    using platform::FileKind;
    using platform::OwnFile;
    platform::OutputPlace& place = *request.place;
    place.mayReplace(std::nullopt);
    if (const auto refusal = noProtocolThrough(place, request.outputNamed)) throw refused(request, *refusal);
    const auto there = place.look();
    // a look of the checks that could not tell refuses the path; where no file can be written there, the
    // write says so
    if (const auto& failure = place.failure(); !there || failure) {
        if (failure->noFileCanBeThere()) return;
        throw std::runtime_error(std::string("Путь УПП не удаётся проверить (") + failure->what() +
                                 "), он не будет записан: " + request.outputText);
    }
    // the run's log or its lock, by any name or descriptor (a link at a path the program made is the
    // link's own, replaced)
    switch (platform::ownFileOf(there->identity)) {
        case OwnFile::LOG:
            throw refused(request, "указывает на журнал программы");
        case OwnFile::LOCK:
            throw refused(request, "указывает на файл блокировки журнала программы");
        case OwnFile::NONE:
            break;
    }
    switch (there->kind) {
        case FileKind::REGULAR:
            break;
        case FileKind::LINK:
        case FileKind::OTHER:
            // a link, a pipe or a device at a path the program made is replaced unopened; one the user
            // named is written into
            if (!request.outputNamed || there->kind == FileKind::LINK) place.mayReplace(there->identity);
            return;
        case FileKind::MISSING:
        case FileKind::DIRECTORY:
            return;
    }
    const auto id = there->identity;
    if (id && id == platform::fileIdentity(*request.input)) return;
    refuseAReportInThePlace(place, request.outputText);
}

void sayFileFailed(const std::exception& failure, std::string_view inputText, const fs::path& input) {
    if (dynamic_cast<const std::bad_alloc*>(&failure)) log::HeldLines::wantedMemory();
    kLog.error(failure, "Ошибка обработки файла: {}", inputText.empty() ? pathAsGiven(input) : inputText);
}

void sayFileFailed(const std::exception& failure, const CheckRequest& request) {
    sayFileFailed(failure, request.inputText, *request.input);
}

void sayFileStarted(const CheckRequest& request) { kLog.info("Запуск offline-обработки EFS-1: {}", request.inputText); }

FileRun startFile(MirtCheckUseCase& useCase, const CheckRequest& request, const std::function<void()>& refuse) {
    sayFileStarted(request);
    return beginFile(useCase, request, refuse);
}

FileRun beginFile(MirtCheckUseCase& useCase, const CheckRequest& request, const std::function<void()>& refuse) {
    FileRun run{.request = request};
    try {
        refuse();
        run.check.emplace(useCase.begin(request));
    } catch (const std::exception& e) {
        // want of memory too, said here alone, once what the check held has gone
        sayFileFailed(e, request);
        run.failure = std::current_exception();
    }
    return run;
}

namespace {
std::atomic<bool (*)(const std::string&) noexcept> savedTold{nullptr};
}  // namespace

void saySaved(const std::string& outputText) {
    if (const auto told = savedTold.load(); told && told(outputText)) return;
    kLog.info("Обработка завершена успешно. УПП сохранен в файл: {}", outputText);
}

void tellSavedTo(bool (*told)(const std::string& outputText) noexcept) noexcept { savedTold.store(told); }

void writeAside(MirtCheckUseCase& useCase, FileRun& run, log::HeldLines* lines) {
    try {
        useCase.writeAside(
            *run.check, [&outputText = run.request.outputText] { saySaved(outputText); }, lines);
        run.aside = true;
    } catch (const std::bad_alloc& e) {
        // no memory to set the write on its way: the protocol went with it, and the report fails
        sayFileFailed(e, run.request);
        run.check.reset();
        run.failure = std::current_exception();
    }
}

int endFile(MirtCheckUseCase& useCase, FileRun& run, std::exception_ptr* failure) {
    if (run.check) {
        try {
            // an interrupt once the protocol is in place waits for its lines
            const platform::WritesSaid saying;
            useCase.finish(std::move(*run.check));
            run.check.reset();
            if (!run.aside) saySaved(run.request.outputText);
            return 0;
        } catch (const std::exception& e) {
            run.check.reset();
            sayFileFailed(e, run.request);
            run.failure = std::current_exception();
        }
    }
    if (failure) *failure = run.failure;
    return 2;
}

std::optional<std::error_code> protocolWriteError(std::exception_ptr failure) {
    while (failure) {
        try {
            std::rethrow_exception(failure);
        } catch (const OutputWriteError& e) {
            return e.error() ? std::optional(e.error()) : std::nullopt;
        } catch (const std::exception& e) {
            const auto* nested = dynamic_cast<const std::nested_exception*>(&e);
            failure = nested ? nested->nested_ptr() : nullptr;
        } catch (...) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

int runGuarded(MirtCheckUseCase& useCase, const fs::path& input, const std::function<OutputFile()>& outputFile,
               std::exception_ptr* failure, const std::function<void(const CheckRequest&)>& made) {
    std::optional<CheckRequest> request;
    try {
        OutputFile output = outputFile();
        request.emplace(CheckRequest::of(input, std::move(output.place), output.named));
    } catch (const std::exception& e) {
        // want of memory for its paths: said without them
        sayFileFailed(e, {}, input);
        if (failure) *failure = std::current_exception();
        return 2;
    }
    if (made) made(*request);
    FileRun run = startFile(useCase, *request, [&] { refuseAReportAt(*request); });
    return endFile(useCase, run, failure);
}

}  // namespace mirt::app
