#pragma once

#include "app/MirtCheckUseCase.h"

#include <exception>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace mirt::app {

// The protocol file of one report, and whether the user named it (rather than the program
// making it next to the input or in an output folder).
struct OutputFile {
    std::filesystem::path path;
    bool named = false;
};

// One file's run up to the output of its protocol: the line that starts it, its protocol file and
// its check begun; or the failure that ended it (said already). The texts of its paths are made
// once, as it starts: the lines of its end make none.
struct FileRun {
    std::string inputText;  // the input's absolute path as lines show it
    OutputFile output;
    std::string outputText;
    std::optional<MirtCheckUseCase::Begun> check;
    std::exception_ptr failure;
    bool aside = false;  // its protocol file written aside, where its end is said
};

// A protocol never replaces a report: throws where the file at the output path (for a path the user
// named, the file a link there leads to; a link at a path the program made is replaced) holds a
// report, or cannot be read to tell, which stays as it was. One that is the input itself is left to
// the check, which refuses it with its own reason.
void refuseAReportAt(const OutputFile& output, const std::filesystem::path& input);

// Says that the file's run failed, and why ("Ошибка обработки файла: …"): `inputText` is the input's
// absolute path as lines show it (FileRun::inputText), or the path itself where it was not made.
void sayFileFailed(const std::exception& failure, std::string_view inputText, const std::filesystem::path& input);

// The run of a file up to its output; `inputText`, where given, the input's absolute path as lines
// show it (else made here).
FileRun startFile(MirtCheckUseCase& useCase, const std::filesystem::path& input,
                  const std::function<OutputFile()>& outputFile, std::string inputText = {});

// Writes the protocol file of a file's run aside (MirtCheckUseCase::writeAside), the run's end said
// there as the file is in place; where memory runs out for it, the file fails there.
void writeAside(MirtCheckUseCase& useCase, FileRun& run);

// The end of a file's run: its protocol out and its check ended. The failure that failed it goes
// to `failure` when given.
int endFile(MirtCheckUseCase& useCase, const std::filesystem::path& input, FileRun& run, std::exception_ptr* failure);

// Checks one report; the failure that failed it goes to `failure` when given.
int runGuarded(MirtCheckUseCase& useCase, const std::filesystem::path& input,
               const std::function<OutputFile()>& outputFile, std::exception_ptr* failure = nullptr);

}  // namespace mirt::app
