#include "app/CheckCommand.h"

#include "log/Logger.h"
#include "log/PatternLayout.h"
#include "platform/File.h"
#include "platform/FailureReason.h"
#include "platform/FolderListing.h"
#include "platform/HandedDescriptors.h"
#include "platform/Process.h"
#include "platform/TriedTwice.h"
#include "values/Utf16.h"
#include "values/AsciiCase.h"
#include "values/CharacterCount.h"
#include "values/ControlCharacters.h"
#include "values/Trim.h"
#include "app/FileRun.h"
#include "app/FolderRun.h"
#include "app/PathText.h"
#include "app/ReportApart.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <exception>
#include <functional>
#include <limits>
#include <istream>
#include <new>
#include <ostream>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace mirt::app {

namespace fs = std::filesystem;
using app::absoluteText;
using app::pathFromText;
using app::pathText;
using platform::TargetKind;

namespace {

const log::Logger kLog{"mirt.cli.command.CheckCommand"};

enum class OptionKind { HELP, VERSION, INPUT, INPUT_DIRECTORY, OUTPUT, OUTPUT_DIRECTORY, INTERACTIVE };

struct OptionDeclaration {
    std::vector<std::string_view> names;
    OptionKind kind;
    std::string_view label;  // value label, empty for a flag
    std::string_view description;
};

const std::vector<OptionDeclaration>& declaredOptions() {
    static const std::vector<OptionDeclaration> declarations{
        {{"-h", "--help"}, OptionKind::HELP, "", "Показать справку и завершить работу."},
        {{"-V", "--version"}, OptionKind::VERSION, "", "Показать версию приложения и завершить работу."},
        {{"-i", "-in", "--in"}, OptionKind::INPUT, "<input>", "Входной XML-файл ЕФС-1."},
        {{"--indir"}, OptionKind::INPUT_DIRECTORY, "<inputDir>", "Папка с входными XML-файлами ЕФС-1."},
        {{"-o", "-out", "--out"},
         OptionKind::OUTPUT,
         "<output>",
         "Выходной XML-файл УПП или папка для сохранения УПП."},
        {{"--outdir"},
         OptionKind::OUTPUT_DIRECTORY,
         "<outputDir>",
         "Папка для сохранения XML-файлов УПП при batch-обработке."},
        {{"--interactive"}, OptionKind::INTERACTIVE, "", ""},
    };
    return declarations;
}

const OptionDeclaration* findOption(std::string_view name) {
    for (const auto& option : declaredOptions())
        if (std::find(option.names.begin(), option.names.end(), name) != option.names.end()) return &option;
    return nullptr;
}

bool isFlagCluster(std::string_view token) {
    return token.size() > 2 && token[0] == '-' && token[1] != '-' &&
           token.find_first_not_of("hV", 1) == std::string_view::npos;
}

bool looksLikeOption(std::string_view token) {
    if (findOption(token) || isFlagCluster(token)) return true;
    const std::size_t eq = token.find('=');
    return eq != std::string_view::npos && findOption(token.substr(0, eq));
}

// Why options that parsed do not go together, or nothing.
std::optional<std::string_view> mismatchOf(const CheckOptions& o) {
    if (!o.input && !o.inputDirectory)
        return "Отсутствует обязательный параметр: '--in=<input>' или '--indir=<inputDir>'";
    if (o.input && o.inputDirectory) return "Параметры '--in' и '--indir' нельзя использовать одновременно.";
    if (o.input && o.outputDirectory) return "Параметр '--outdir' используется только вместе с '--indir'.";
    if (o.inputDirectory && o.output)
        return "Параметр '--out' нельзя использовать вместе с '--indir'. Используйте '--outdir'.";
    return std::nullopt;
}

// Whether the file system can take the text as a path.
bool isValidPathText(std::string_view text) {
    if (text.find('\0') != std::string_view::npos) return false;
#ifdef _WIN32
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || std::string_view("<>\"|?*").find(static_cast<char>(c)) != std::string_view::npos) return false;
        if (c == ':' && i != 1) return false;
    }
#endif
    return true;
}

// A quotation mark in an option value on Windows comes from a folder typed as "a b\": the
// command line is split so that \" is a quotation mark in the value, not the closing one. One at the end of a
// folder's value stands for the "\" the user typed; anywhere else, or in the input file's value,
// the value is refused with the form that works.
std::optional<std::string> mendQuotedFolder([[maybe_unused]] OptionKind kind, [[maybe_unused]] std::string_view name,
                                            [[maybe_unused]] std::string& value) {
#ifdef _WIN32
    const std::size_t quote = value.find('"');
    if (quote == std::string::npos) return std::nullopt;
    if (kind != OptionKind::INPUT && quote + 1 == value.size()) {
        value.back() = '\\';
        return std::nullopt;
    }
    const bool folder = kind != OptionKind::INPUT;
    return "Некорректный путь в параметре '" + std::string(name) + "': '" + values::escapeControlCharacters(value) +
           "'. Windows читает \\\" как кавычку в пути; пишите " +
           (folder ? "\\ после закрывающей кавычки: \"" : "без \\ перед закрывающей кавычкой: \"") +
           values::escapeControlCharacters(value.substr(0, quote)) + (folder ? "\"\\" : "\"");
#else
    return std::nullopt;
#endif
}

std::string trim(std::string_view s) { return std::string(values::trimControl(s)); }

std::string rtrim(std::string s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.pop_back();
    return s;
}

struct EndOfInput {};

// The longest path the system opens, in bytes of UTF-8.
#ifdef _WIN32
constexpr std::size_t kLongestPath = 32767 * 3;  // UTF-16 units of an extended-length path, at most three bytes each
#else
constexpr std::size_t kLongestPath = PATH_MAX - 1;
#endif
// At most how many bytes of a refused line its message shows.
constexpr std::size_t kShownStart = 64;

// The next typed line; one longer than any path is refused as it is read, without being kept:
// what lies beyond the bound is read to the end of the line and dropped. A line read, taken or
// refused, starts the count of the prompt's wants of memory anew.
std::string readTypedLine(std::istream& input, int& wantsOfMemory) {
    std::string line(kLongestPath + 1, '\0');
    // stores up to one byte more than the bound: a line of that many bytes is too long
    input.getline(line.data(), static_cast<std::streamsize>(line.size() + 1));
    const auto stored = static_cast<std::size_t>(input.gcount()) - (input.good() ? 1 : 0);
    if (input.fail() && !input.eof()) {
        input.clear();
        input.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    } else if (input.fail()) {
        throw EndOfInput{};
    }
    wantsOfMemory = 0;
    line.resize(std::min(stored, line.size()));
    if (line.size() <= kLongestPath) return line;
    const std::size_t shown = values::cutBeforeCharacter(line, kShownStart);
    throw std::invalid_argument("Путь к файлу длиннее " + std::to_string(kLongestPath) +
                                " байт: " + values::escapeControlCharacters(line.substr(0, shown)) + "...");
}

using platform::OutputPlace;

}  // namespace

CheckCommand::Kind CheckCommand::kindOf(const ParsedArguments& parsed) {
    return parsed.error ? Kind::REFUSED : kindOf(parsed.options);
}

CheckCommand::Kind CheckCommand::kindOf(const CheckOptions& o) {
    if (o.usageHelpRequested) return Kind::USAGE_HELP;
    if (o.versionHelpRequested) return Kind::VERSION_HELP;
    if (o.interactive) return Kind::INTERACTIVE;
    if (mismatchOf(o)) return Kind::REFUSED;
    return o.inputDirectory ? Kind::FOLDER : Kind::SINGLE_FILE;
}

CheckCommand::CheckCommand(app::MirtCheckUseCase& useCase, std::istream& input) : useCase_(useCase), input_(input) {}

ParsedArguments CheckCommand::parseArguments(const std::vector<std::string>& arguments) {
    ParsedArguments parsed;
    CheckOptions& o = parsed.options;
    auto fail = [&](std::string message) {
        parsed.error = std::move(message);
        return parsed;
    };
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& token = arguments[i];
        std::string name = token;
        std::optional<std::string> inlineValue;
        const OptionDeclaration* option = findOption(token);
        if (!option) {
            if (const std::size_t eq = token.find('='); eq != std::string::npos && findOption(token.substr(0, eq))) {
                name = token.substr(0, eq);
                inlineValue = token.substr(eq + 1);
                option = findOption(name);
            }
        }
        if (!option && isFlagCluster(token)) {
            for (char c : token.substr(1)) (c == 'h' ? o.usageHelpRequested : o.versionHelpRequested) = true;
            continue;
        }
        if (!option) {
            if (!token.empty() && token[0] == '-') return fail("Неизвестный параметр: '" + token + "'");
            return fail("Лишний аргумент: '" + token + "'");
        }
        if (option->label.empty()) {
            if (inlineValue) return fail("Параметр '" + name + "' не принимает значение: '" + token + "'");
            switch (option->kind) {
                case OptionKind::HELP:
                    o.usageHelpRequested = true;
                    break;
                case OptionKind::VERSION:
                    o.versionHelpRequested = true;
                    break;
                default:
                    o.interactive = true;
                    break;
            }
            continue;
        }
        std::optional<std::string> value = inlineValue;
        if (!value && i + 1 < arguments.size() && !looksLikeOption(arguments[i + 1])) value = arguments[++i];
        // an empty path names nothing: said as a missing one; -o alone or empty writes beside the input
        if ((!value || value->empty()) && option->kind != OptionKind::OUTPUT)
            return fail("Не указано значение параметра '" + name + "' (" + std::string(option->label) + ")");
        if (!value) value = std::string();
        if (auto refused = mendQuotedFolder(option->kind, name, *value)) return fail(std::move(*refused));
        const bool isPath = option->kind != OptionKind::OUTPUT;
        if (isPath && !isValidPathText(*value))
            return fail("Некорректный путь в параметре '" + name + "': '" + *value + "'");
        auto assign = [&](auto& field, auto v) {
            if (field) {
                parsed.error = "Параметр '" + name + "' указан более одного раза";
                return false;
            }
            field = std::move(v);
            return true;
        };
        bool ok = true;
        switch (option->kind) {
            case OptionKind::INPUT:
                ok = assign(o.input, pathFromText(*value));
                break;
            case OptionKind::INPUT_DIRECTORY:
                ok = assign(o.inputDirectory, pathFromText(*value));
                break;
            case OptionKind::OUTPUT_DIRECTORY:
                ok = assign(o.outputDirectory, pathFromText(*value));
                break;
            default:
                ok = assign(o.output, *value);
                break;
        }
        if (!ok) return parsed;
    }
    return parsed;
}

std::string CheckCommand::usageText() {
    std::string text =
        "Usage: mirt-checker [-hV] [--interactive] [-i=<input> | --indir=<inputDir>] "
        "[-o=<output> | --outdir=<outputDir>]\n";
    text += kDescription;
    text += "\n";
    std::vector<std::pair<std::string, std::string_view>> rows;
    for (const auto& option : declaredOptions()) {
        std::string left = option.names.front().size() == 2 ? "  " : "      ";
        for (std::size_t k = 0; k < option.names.size(); ++k) {
            if (k) left += ", ";
            left += option.names[k];
        }
        if (!option.label.empty()) {
            left += option.kind == OptionKind::OUTPUT ? "[=" : "=";
            left += option.label;
            if (option.kind == OptionKind::OUTPUT) left += "]";
        }
        rows.emplace_back(std::move(left), option.description);
    }
    std::size_t column = 0;
    for (const auto& [left, _] : rows) column = std::max(column, values::characterCount(left));
    for (const auto& [left, description] : rows) {
        text += left;
        if (!description.empty())
            text += std::string(column + 2 - values::characterCount(left), ' ') + std::string(description);
        text += "\n";
    }
    return text;
}

int CheckCommand::execute(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    return execute(parseArguments(arguments), out, err);
}

int CheckCommand::execute(ParsedArguments parsed, std::ostream& out, std::ostream& err) {
    if (parsed.error) {
        err << *parsed.error << "\n" << usageText() << std::flush;
        return 2;
    }
    options_ = std::move(parsed.options);
    const Kind kind = kindOf(options_);
    if (kind == Kind::USAGE_HELP) {
        out << usageText() << std::flush;
        return 0;
    }
    if (kind == Kind::VERSION_HELP) {
        out << kVersion << "\n" << std::flush;
        return 0;
    }
    try {
        return call();
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception& e) {
        err << log::describeCauseChain(e, "\n") << std::flush;
        return 1;
    }
}

int CheckCommand::call() {
    const Kind kind = kindOf(options_);
    if (kind == Kind::INTERACTIVE) return runInteractive();
    if (kind == Kind::FOLDER && options_.outputDirectory) {
        // as the write will have it, so that every look at it finds what the write finds; memory its
        // looks want is the folder's failure, as where the run tries it
        try {
            platform::triedTwice(
                [&] { outputFolder_.emplace(OutputPlace::of(*options_.outputDirectory, OutputPlace::AtEnd::FOLLOW)); });
        } catch (const std::bad_alloc& e) {
            kLog.error(e, "Папка для сохранения УПП недоступна для записи: {}", pathAsGiven(*options_.outputDirectory));
            return 2;
        }
        options_.outputDirectory = outputFolder_->path();
    }
    if (const int code = validateInputOptions(); code != 0) return code;
    if (kind == Kind::FOLDER) return runBatch(*options_.inputDirectory);
    return runChecked(*options_.input, options_.output);
}

int CheckCommand::validateInputOptions() {
    const CheckOptions& o = options_;
    if (const auto mismatch = mismatchOf(o)) return usageError(std::string(*mismatch));
    // memory that a folder's look or text wants is that folder's failure, as where the run tries it
    const auto tried = [](const auto& check, const char* failed, const std::optional<fs::path>& folder) {
        try {
            return platform::triedTwice(check);
        } catch (const std::bad_alloc& e) {
            kLog.error(e, "{}: {}", failed, pathAsGiven(*folder));
            return 2;
        }
    };
    const int input = tried(
        [&] {
            std::error_code looked;
            if (!o.inputDirectory || platform::fileKind(*o.inputDirectory, looked) == TargetKind::DIRECTORY) return 0;
            // a folder that cannot be looked at (its path too long, say) is not a missing one
            if (looked && looked != std::errc::no_such_file_or_directory && looked != std::errc::not_a_directory) {
                kLog.error(std::runtime_error(platform::failureReason(looked, platform::FileUse::LIST)),
                           "Ошибка чтения папки с входными XML-файлами: {}", absoluteText(*o.inputDirectory));
                return 2;
            }
            return usageError("Папка с входными XML-файлами не найдена: " + absoluteText(*o.inputDirectory));
        },
        "Ошибка чтения папки с входными XML-файлами", o.inputDirectory);
    if (input != 0) return input;
    return tried(
        [&] {
            // the program's own descriptor is said where the run tries the folder, and so is a look that
            // cannot tell
            if (!outputFolder_ || outputFolder_->isFolder() ||
                outputFolder_->descriptorRefusal() == OutputPlace::DescriptorRefusal::PROGRAMS_OWN)
                return 0;
            const auto there = outputFolder_->look();
            if (there && there->kind != platform::FileKind::MISSING)
                return usageError("Путь для выходных УПП не является папкой: " + absoluteText(*o.outputDirectory));
            return 0;
        },
        "Папка для сохранения УПП недоступна для записи", o.outputDirectory);
}

int CheckCommand::usageError(const std::string& message) {
    // the usage's lines end as the log's lines do
    std::string usage;
    for (const char c : rtrim(usageText())) {
        if (c == '\n')
            usage += log::PatternLayout::lineSeparator();
        else
            usage += c;
    }
    kLog.warn("{}{}{}", message, log::PatternLayout::lineSeparator(), usage);
    return 2;
}

fs::path CheckCommand::protocolName(const fs::path& input) {
    fs::path::string_type name = pathFromText("УПП_").native();
    name += input.filename().native();
    return fs::path(std::move(name));
}

bool CheckCommand::endsWithDirectorySeparator(std::string_view text) {
    return !text.empty() && (text.back() == '/' || text.back() == '\\');
}

bool CheckCommand::isXmlFile(const fs::path& path) {
    const std::string name = pathText(path.filename());
    return name.size() >= 4 && values::equalsIgnoreAsciiCase(std::string_view(name).substr(name.size() - 4), ".xml");
}

namespace {
std::shared_ptr<OutputPlace> placeOf(OutputPlace place) { return std::make_shared<OutputPlace>(std::move(place)); }
}  // namespace

OutputFile CheckCommand::resolveOutputPath(const fs::path& input, const std::optional<std::string>& output,
                                           OutputPlace::HandedAs handed) {
    const fs::path name = protocolName(input);
    const std::string trimmed = output ? trim(*output) : std::string();
    if (trimmed.empty())
        return {placeOf(OutputPlace::of(platform::absolutePath(input).parent_path(), OutputPlace::AtEnd::FOLLOW)
                            .asFolder()
                            .file(name))};
    // as the write will have it, so that every look at it finds what the write finds: a path that
    // ends in "/", "." or ".." names a folder, one the write makes too
    OutputPlace place = OutputPlace::of(pathFromText(trimmed), OutputPlace::AtEnd::FOLLOW, handed);
    if (place.isFolder() || endsWithDirectorySeparator(trimmed)) return {placeOf(place.asFolder().file(name))};
    return {placeOf(std::move(place)), true};
}

std::shared_ptr<OutputPlace> CheckCommand::resolveOutputPath(const fs::path& input,
                                                             const OutputPlace& outputDirectory) {
    return placeOf(outputDirectory.file(protocolName(input)));
}

std::vector<fs::path> CheckCommand::listXmlFiles(const fs::path& folder) {
    std::vector<std::pair<std::u16string, fs::path>> found;
    for (auto& entry : platform::listFolder(folder, [](const fs::path& name) { return isXmlFile(name); }))
        if (entry.kind == TargetKind::REGULAR)
            found.emplace_back(values::utf8ToUtf16(pathText(entry.path.filename())), std::move(entry.path));
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<fs::path> files;
    for (auto& [_, path] : found) files.push_back(std::move(path));
    return files;
}

int CheckCommand::runSingle(const fs::path& input, const std::optional<std::string>& output,
                            std::exception_ptr* failure) {
    return runGuarded(
        useCase_, input, [&] { return resolveOutputPath(input, output); }, failure);
}

int CheckCommand::runChecked(const fs::path& input, const std::optional<std::string>& output) {
    const ReportApart::Road road = ReportApart::roadOf(input);
    if (road == ReportApart::Road::HERE) return runSingle(input, output);
    // what the check apart takes is made before the attempt, so that an attempt that wanted memory
    // leaves it what it needs; where the run refuses the protocol path, it says so here, before any
    // check
    std::optional<ReportApart::Request> apart;
    try {
        apart = requestApart(input, output);
        if (!apart) return runSingle(input, output);
    } catch (const std::bad_alloc&) {
        // made once the attempt is over
    }
    std::optional<ReportApart::Attempt> attempt;
    if (road == ReportApart::Road::ATTEMPT) {
        try {
            attempt.emplace(useCase_, input);
        } catch (const std::bad_alloc&) {
            // a run's own process that cannot hold a check's lines checks it apart
        }
    }
    if (attempt) {
        std::exception_ptr failure;
        const int exitCode = runSingle(input, output, &failure);
        if (attempt->ended(failure)) return exitCode;
    }
    return runApart(input, output, apart, attempt ? attempt->input() : -1);
}

std::optional<ReportApart::Request> CheckCommand::requestApart(const fs::path& input,
                                                               const std::optional<std::string>& output) {
    ReportApart::Request request{.kind = ReportApart::Request::Kind::SINGLE,
                                 .input = input,
                                 .inputText = absoluteText(input),
                                 .output = output,
                                 .ids = useCase_.idsMark(),
                                 .clearedFolders = ReportApart::clearedFoldersOf(useCase_)};
    if (!output) return request;
    const auto place = resolveOutputPath(input, output).place;
    if (place->descriptorRefusal() != OutputPlace::DescriptorRefusal::NONE) return std::nullopt;
    // a descriptor the caller handed the run, which the path takes at its end or on its way, is
    // handed to the report's process, whose path takes it there
    if (const auto descriptor = place->callersDescriptor(); descriptor && *descriptor > 2) {
        request.heldFolder = *descriptor;
        request.handedOutput = *descriptor;
    }
    return request;
}

int CheckCommand::runApart(const fs::path& input, const std::optional<std::string>& output,
                           std::optional<ReportApart::Request>& request, int heldInput) {
    // a want of memory from here on is the report's
    try {
        if (!request) {
            request = platform::triedTwice([&] { return requestApart(input, output); });
            if (!request) return runSingle(input, output);
        }
        request->heldInput = heldInput;
        request->ids = useCase_.idsMark();
        try {
            // as they were before the attempt, where there is no memory for those after it
            request->clearedFolders = ReportApart::clearedFoldersOf(useCase_);
        } catch (const std::bad_alloc&) {
        }
        ReportApart::Outcome outcome = ReportApart::check(*request);
        // no process for it: checked here
        if (!outcome.given) return runSingle(input, output);
        return ReportApart::carryOn(outcome, useCase_, request->inputText, input) && outcome.written ? 0 : 2;
    } catch (const std::bad_alloc& e) {
        sayFileFailed(e, request ? std::string_view(request->inputText) : std::string_view(), input);
        return 2;
    }
}

int CheckCommand::runBatch(const fs::path& inputDirectory) {
    OutputPlace target = outputFolder_ ? outputFolder_->asFolder()
                                       : OutputPlace::of(inputDirectory, OutputPlace::AtEnd::FOLLOW).asFolder();
    return FolderRun(useCase_, inputDirectory, std::move(target)).run();
}

int CheckCommand::runInteractive() {
    kLog.info("Интерактивный режим запущен.");
    kLog.info("Введите путь к входному XML-файлу или 'exit' для завершения работы.");
    while (true) {
        try {
            const std::optional<fs::path> inputFile = readInputPath();
            if (!inputFile) {
                kLog.info("Работа приложения завершена.");
                return 0;
            }
            const std::optional<std::string> output = readOptionalPath("Введите путь к выходному файлу или папке.");
            const int exitCode = runChecked(*inputFile, output);
            if (exitCode != 0)
                kLog.warn("Приложение продолжает работу и ожидает следующий файл.");
            else
                kLog.info("Приложение готово к следующему файлу.");
        } catch (const EndOfInput&) {
            // an input that ends after a Ctrl+C (a pipe whose writer the same Ctrl+C ended) ends with the
            // interrupt, which says so
            if (!platform::interruptCame()) kLog.info("Ввод завершен. Работа приложения завершена.");
            return 0;
        } catch (const std::bad_alloc& e) {
            // at the prompt, or in a line after a report's end: the line typed is lost and the run
            // goes on; memory that runs out again before a line is read ends it
            if (++wantsOfMemory_ > 1) {
                kLog.error(e, "Интерактивный режим завершен");
                return 2;
            }
            kLog.error(e, "Ошибка интерактивного режима");
            kLog.warn("Приложение продолжает работу и ожидает следующий файл.");
        } catch (const std::exception& e) {
            kLog.error(e, "Ошибка интерактивного режима: {}", e.what());
            kLog.warn("Приложение продолжает работу и ожидает следующий файл.");
        }
    }
}

std::optional<fs::path> CheckCommand::readInputPath() {
    while (true) {
        kLog.info("Входной файл>");
        const std::string line = trim(readTypedLine(input_, wantsOfMemory_));
        if (values::equalsIgnoreAsciiCase(line, "exit")) return std::nullopt;
        if (line.empty()) {
            kLog.warn("Путь к входному файлу не должен быть пустым.");
            continue;
        }
        if (!isValidPathText(line))
            throw std::invalid_argument("Некорректный путь к файлу: " + values::escapeControlCharacters(line));
        const fs::path path = pathFromText(line);
        // the lines typed are no report
        if (platform::isTheStandardInput(path)) {
            kLog.warn(
                "Входной файл указывает на стандартный ввод программы, из которого она читает введённые "
                "строки, он не будет проверен: {}",
                absoluteText(path));
            continue;
        }
        std::error_code looked;
        if (platform::fileKind(path, looked) != TargetKind::REGULAR) {
            // a look that could not tell is no answer that nothing is there
            if (looked == std::errc::not_enough_memory) throw std::bad_alloc();
            if (looked && !platform::PathLookFailure::answers(looked))
                kLog.warn("Файл не удаётся проверить ({}): {}",
                          platform::failureReason(looked, platform::FileUse::READ), absoluteText(path));
            else
                kLog.warn("Файл не найден: {}", absoluteText(path));
            continue;
        }
        return path;
    }
}

std::optional<std::string> CheckCommand::readOptionalPath(std::string_view prompt) {
    kLog.info("{}", prompt);
    const std::string line = trim(readTypedLine(input_, wantsOfMemory_));
    if (line.empty()) return std::nullopt;
    return line;
}

}  // namespace mirt::app
