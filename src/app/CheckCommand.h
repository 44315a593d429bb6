#pragma once

#include "app/FileRun.h"
#include "app/MirtCheckUseCase.h"
#include "app/ReportApart.h"
#include "platform/OutputPlace.h"

#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mirt::app {

// The options of the command as the parser fills them.
struct CheckOptions {
    bool usageHelpRequested = false;
    bool versionHelpRequested = false;
    std::optional<std::filesystem::path> input;            // -i, -in, --in
    std::optional<std::filesystem::path> inputDirectory;   // --indir
    std::optional<std::string> output;                     // -o, -out, --out (empty text without a value)
    std::optional<std::filesystem::path> outputDirectory;  // --outdir
    bool interactive = false;                              // --interactive

    bool operator==(const CheckOptions&) const = default;
};

// Result of reading the arguments: the options, or the parse error message.
struct ParsedArguments {
    CheckOptions options;
    std::optional<std::string> error;
};

// The one command of the program: single file, folder or interactive prompt.
class CheckCommand {
public:
    static constexpr std::string_view kName = "mirt-checker";
    static constexpr std::string_view kVersion = "mirt-checker " MIRT_VERSION;  // MIRT_VERSION: from CMakeLists.txt
    static constexpr std::string_view kDescription = "MIRT: offline EFS-1 validation and UPP generation.";

    // What a command does, as its arguments decide it before any look at a file.
    enum class Kind {
        REFUSED,  // arguments that do not parse, or options that do not go together
        USAGE_HELP,
        VERSION_HELP,
        INTERACTIVE,
        SINGLE_FILE,
        FOLDER,
    };

    // `input` is the line source of the interactive mode.
    CheckCommand(app::MirtCheckUseCase& useCase, std::istream& input);

    // The one place that decides a command's kind, for its run and for the start that readies it.
    static Kind kindOf(const ParsedArguments& parsed);
    static Kind kindOf(const CheckOptions& options);  // options that parsed

    // The option parser: reads the arguments, answers help and version on `out`, parse errors
    // with the usage on `err` (exit code 2), otherwise runs call().
    int execute(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);
    // The same for arguments parsed already.
    int execute(ParsedArguments parsed, std::ostream& out, std::ostream& err);
    int call();

    const CheckOptions& options() const { return options_; }

    static ParsedArguments parseArguments(const std::vector<std::string>& arguments);
    static std::string usageText();

    // The protocol file of a report checked alone or at the prompt, as every check and the write take
    // it: without an output text, "УПП_<name>" beside the input; in a folder named by the text (one
    // there, or a text that ends as a folder's), "УПП_<name>" there; else the file the text names.
    // `handed`: the run's descriptor the text takes, where this process has it at another number.
    static OutputFile resolveOutputPath(const std::filesystem::path& input, const std::optional<std::string>& output,
                                        platform::OutputPlace::HandedAs handed = {});
    // The protocol file of a report of a folder run: "УПП_<name>" in the output folder, a link there
    // not followed.
    static std::shared_ptr<platform::OutputPlace> resolveOutputPath(const std::filesystem::path& input,
                                                                    const platform::OutputPlace& outputDirectory);
    // "УПП_" and the input's file name as it is (also a name that is no UTF-8).
    static std::filesystem::path protocolName(const std::filesystem::path& input);
    static bool endsWithDirectorySeparator(std::string_view text);
    static bool isXmlFile(const std::filesystem::path& path);
    // Regular files (links followed) directly in the folder whose name ends in ".xml" in any
    // case, sorted by name in UTF-16 code unit order; throws when the folder cannot be listed.
    static std::vector<std::filesystem::path> listXmlFiles(const std::filesystem::path& folder);

private:
    int validateInputOptions();
    int usageError(const std::string& message);
    // The check of one report; the failure that failed it goes to `failure` where given.
    int runSingle(const std::filesystem::path& input, const std::optional<std::string>& output,
                  std::exception_ptr* failure = nullptr);
    int runBatch(const std::filesystem::path& inputDirectory);
    int runInteractive();
    // runSingle, or under a limit where a report may be checked apart (ReportApart::roadOf) its attempt
    // here first, its lines held, and the report checked apart where it wanted memory here (or at
    // once).
    int runChecked(const std::filesystem::path& input, const std::optional<std::string>& output);
    // The request of a report checked apart: none where the run refuses its protocol path itself
    // (said by runSingle before any check). Throws std::bad_alloc.
    std::optional<ReportApart::Request> requestApart(const std::filesystem::path& input,
                                                     const std::optional<std::string>& output);
    // runSingle in a process of its own, from the `request` made before (made here where it is none),
    // the report's file `heldInput` as the attempt read it (-1: none); here, where the system gives no
    // process. A want of memory on the way is the report's failure.
    int runApart(const std::filesystem::path& input, const std::optional<std::string>& output,
                 std::optional<ReportApart::Request>& request, int heldInput);
    std::optional<std::filesystem::path> readInputPath();
    std::optional<std::string> readOptionalPath(std::string_view prompt);

    app::MirtCheckUseCase& useCase_;
    std::istream& input_;
    CheckOptions options_;
    // the place of --outdir, found as the run starts
    std::optional<platform::OutputPlace> outputFolder_;
    // the prompt's wants of memory since it last read a line: the second ends it
    int wantsOfMemory_ = 0;
};

}  // namespace mirt::app
