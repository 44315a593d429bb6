#pragma once

#include "app/MirtCheckUseCase.h"

#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace mirt::app {

// The protocol file of one report, and whether the user named it (rather than the program
// making it next to the input or in an output folder).
struct OutputFile {
    std::shared_ptr<platform::OutputPlace> place;
    bool named = false;
};

// One report's run up to the output of its protocol: its paths (which outlive it), its check begun;
// or the failure that ended it (said already).
struct FileRun {
    const CheckRequest& request;
    std::optional<MirtCheckUseCase::Begun> check;
    std::exception_ptr failure;
    bool aside = false;  // its protocol file written aside, where its end is said
};

// A protocol never replaces a report: throws where the file at the request's output path (for a
// path the user named, the file a link there leads to; a link at a path the program made is
// replaced) holds a report, or cannot be read to tell, which stays as it was. One that is the input
// itself is left to the check, which refuses it with its own reason. Nor does it go into the run's
// log or the log's lock (platform::OwnFiles), by whatever name or descriptor.
void refuseAReportAt(const CheckRequest& request);

// Why no protocol goes where the place is, in the program's words after "путь", where its path takes
// a descriptor no protocol may go through (OutputPlace::descriptorRefusal), or a name the program
// made leads into a folder of the system's ("/dev", "/proc"): none where it may.
std::optional<std::string> noProtocolThrough(const platform::OutputPlace& place, bool named);

// Says that the report's run failed, and why ("Ошибка обработки файла: …"): `inputText` is the
// input's absolute path as lines show it, or empty where it was not made (the path as given then). A
// want of memory so said drops the lines held at an interrupt (log::HeldLines::wantedMemory).
void sayFileFailed(const std::exception& failure, std::string_view inputText, const std::filesystem::path& input);
void sayFileFailed(const std::exception& failure, const CheckRequest& request);

// The run of a report up to its output: its start said, its protocol path refused where `refuse`
// throws (said as its failure), its check begun.
FileRun startFile(MirtCheckUseCase& useCase, const CheckRequest& request, const std::function<void()>& refuse);
// A protocol in place said ("Обработка завершена успешно. УПП сохранен в файл: …"); where tellSavedTo
// asked for it (a process that checks a report for another), told there instead, for the other to say
// (said here where it could not be told).
void saySaved(const std::string& outputText);
void tellSavedTo(bool (*told)(const std::string& outputText) noexcept) noexcept;
// The start of a report's run said ("Запуск offline-обработки EFS-1: …").
void sayFileStarted(const CheckRequest& request);
// startFile once its start is said.
FileRun beginFile(MirtCheckUseCase& useCase, const CheckRequest& request, const std::function<void()>& refuse);

// The system's error of the protocol write that failed a check, where that is what failed it.
std::optional<std::error_code> protocolWriteError(std::exception_ptr failure);

// Writes the protocol file of a report's run aside (MirtCheckUseCase::writeAside), the run's end said
// there as the file is in place (into `lines`, where given); where memory runs out for it, the report
// fails there.
void writeAside(MirtCheckUseCase& useCase, FileRun& run, log::HeldLines* lines = nullptr);

// The end of a report's run: its protocol out and its check ended. The failure that failed it goes
// to `failure` when given.
int endFile(MirtCheckUseCase& useCase, FileRun& run, std::exception_ptr* failure);

// Checks one report, whose protocol file `outputFile` gives (a report there refused); the failure
// that failed it goes to `failure` when given, and its request, once made, to `made`.
int runGuarded(MirtCheckUseCase& useCase, const std::filesystem::path& input,
               const std::function<OutputFile()>& outputFile, std::exception_ptr* failure = nullptr,
               const std::function<void(const CheckRequest&)>& made = {});

}  // namespace mirt::app
