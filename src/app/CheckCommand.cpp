#include "app/CheckCommand.h"

#include "log/Logger.h"
#include "log/PatternLayout.h"
#include "platform/File.h"
#include "platform/Process.h"
#include "values/Utf16.h"
#include "values/AsciiCase.h"
#include "values/CharacterCount.h"
#include "values/ControlCharacters.h"
#include "values/Trim.h"
#include "app/FileOutputWriter.h"
#include "app/PathText.h"
#include "formats/DocumentFormat.h"
#include "protocol/ProtocolMarshaller.h"
#include "xml/RootElement.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <exception>
#include <functional>
#include <limits>
#include <istream>
#include <new>
#include <ostream>
#include <set>
#include <stdexcept>
#include <system_error>
#include <variant>

namespace mirt::app {

namespace fs = std::filesystem;
using app::absoluteText;
using app::pathFromText;
using app::pathText;
using platform::AtLink;
using platform::FileKind;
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

// "УПП_" and the input's file name as it is (also a name that is no UTF-8)
fs::path protocolName(const fs::path& input) {
    fs::path name = pathFromText("УПП_");
    name += input.filename();
    return name;
}

struct EndOfInput {};

// The longest path the system opens, in bytes of UTF-8.
#ifdef _WIN32
constexpr std::size_t kLongestPath = 32767 * 3;  // UTF-16 units of an extended-length path, at most three bytes each
#else
constexpr std::size_t kLongestPath = PATH_MAX - 1;
#endif
// How much of a refused line its message shows.
constexpr std::size_t kShownStart = 64;

// The next typed line; one longer than any path is refused as it is read, without being kept:
// what lies beyond the bound is read to the end of the line and dropped.
std::string readTypedLine(std::istream& input) {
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
    line.resize(std::min(stored, line.size()));
    if (line.size() <= kLongestPath) return line;
    std::size_t shown = kShownStart;
    while (shown > 0 && (static_cast<unsigned char>(line[shown]) & 0xC0) == 0x80) --shown;
    throw std::invalid_argument("Путь к файлу длиннее " + std::to_string(kLongestPath) +
                                " байт: " + values::escapeControlCharacters(line.substr(0, shown)) + "...");
}

// The protocol file of one report, and whether the user named it (rather than the program
// making it next to the input or in an output folder).
struct OutputFile {
    fs::path path;
    bool named = false;
};

OutputFile outputFileOf(const fs::path& input, const std::optional<std::string>& output) {
    const fs::path name = protocolName(input);
    const std::string trimmed = output ? trim(*output) : std::string();
    if (trimmed.empty()) return {fs::absolute(input).parent_path() / name};
    const fs::path path = pathFromText(trimmed);
    if (platform::fileKind(path) == TargetKind::DIRECTORY || CheckCommand::endsWithDirectorySeparator(trimmed))
        return {path / name};
    return {path, true};
}

// Whether the file holds a protocol: its root element and namespace are those of one.
bool holdsProtocol(const fs::path& file) {
    const auto root = ::mirt::xml::readRootElement(file);
    return root && protocol::isProtocolRoot(root->localName, root->namespaceUri);
}

// Whether the file holds a report: its root element is that of one of the formats (formatOfRoot),
// looked for as for a protocol.
bool holdsReport(const fs::path& file) {
    const auto root = ::mirt::xml::readRootElement(file);
    return root && formats::formatOfRoot(root->localName, root->namespaceUri);
}

// A protocol never replaces a report: the protocol file of a single check (for a path the user named,
// the file a link there leads to) that holds a report fails the check and stays as it was. One that
// is the input itself the check refuses with its own reason.
void refuseAReportAt(const OutputFile& output, const fs::path& input) {
    const bool replaced = output.named ? platform::fileKind(output.path) == TargetKind::REGULAR
                                       : platform::entryKind(output.path) == FileKind::REGULAR;
    if (!replaced) return;
    const auto id = platform::fileIdentity(output.path);
    if (id && id == platform::fileIdentity(input)) return;
    if (holdsReport(output.path))
        throw std::runtime_error("Путь УПП указывает на отчёт ЕФС-1, он не будет перезаписан: " +
                                 absoluteText(output.path));
}

// The system's error of the protocol write that failed a check, where that is what failed it.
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

// Why no protocol can be written into the folder, made where it is missing, found by writing a file
// there; absent when one can.
std::optional<std::error_code> writeRefusal(const fs::path& folder) {
    try {
        platform::createDirectories(folder);
        platform::probeFolderWrite(folder);
        return std::nullopt;
    } catch (const std::system_error& e) {
        return e.code();
    }
}

// After a protocol write failed with `error`: why the folder takes no protocol at all, absent where the
// failure was the file's own (a folder at its path, a protocol another program holds open).
std::optional<std::error_code> folderRefusal(const fs::path& folder, const std::error_code& error) {
    const int code = platform::errnoOf(error);
    // no file fits on a full or read-only disk, however small
    if (code == ENOSPC || code == EROFS) return error;
#ifdef EDQUOT
    if (code == EDQUOT) return error;
#endif
    return writeRefusal(folder);
}

// One file's run up to the output of its protocol: the line that starts it, its protocol file and
// its check begun; or the failure that ended it (said already).
struct FileRun {
    OutputFile output;
    std::optional<app::MirtCheckUseCase::Begun> check;
    std::exception_ptr failure;
};

FileRun startFile(app::MirtCheckUseCase& useCase, const fs::path& input,
                  const std::function<OutputFile()>& outputFile) {
    FileRun run;
    try {
        kLog.info("Запуск offline-обработки EFS-1: {}", absoluteText(input));
        run.output = outputFile();
        run.check.emplace(useCase.begin(
            app::CheckRequest{.input = input, .output = run.output.path, .outputNamed = run.output.named}));
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception& e) {
        kLog.error(e, "Ошибка обработки файла: {}", absoluteText(input));
        run.failure = std::current_exception();
    }
    return run;
}

// The end of a file's run: its protocol out and its check ended. The failure that failed it goes
// to `failure` when given.
int endFile(app::MirtCheckUseCase& useCase, const fs::path& input, FileRun& run, std::exception_ptr* failure) {
    if (run.check) {
        try {
            useCase.finish(std::move(*run.check));
            run.check.reset();
            kLog.info("Обработка завершена успешно. УПП сохранен в файл: {}", absoluteText(run.output.path));
            return 0;
        } catch (const std::bad_alloc&) {
            throw;
        } catch (const std::exception& e) {
            run.check.reset();
            kLog.error(e, "Ошибка обработки файла: {}", absoluteText(input));
            run.failure = std::current_exception();
        }
    }
    if (failure) *failure = run.failure;
    return 2;
}

// Checks one report; the failure that failed it goes to `failure` when given.
int runGuarded(app::MirtCheckUseCase& useCase, const fs::path& input, const std::function<OutputFile()>& outputFile,
               std::exception_ptr* failure = nullptr) {
    FileRun run = startFile(useCase, input, outputFile);
    return endFile(useCase, input, run, failure);
}

// A file of a folder run that goes on up to its own output while the protocol before it is written,
// and one of the protocols that are written so: a report and a protocol no larger than this, so that
// what is in flight stays small beside what one report takes.
constexpr std::uintmax_t kAheadAtMost = 8 << 20;

// Whether two file names may name one file where a file system folds letter case: equal with Latin
// and Cyrillic capitals taken for their small letters. Two protocols so named are not written one
// while the other's report is read, so that the second finds the first in place.
bool alikeButForCase(const fs::path& a, const fs::path& b) {
    auto folded = [](const fs::path& name) {
        std::u16string text = values::utf8ToUtf16(pathText(name.filename()));
        for (char16_t& c : text) {
            if ((c >= u'A' && c <= u'Z') || (c >= 0x410 && c <= 0x42F))
                c = static_cast<char16_t>(c + 0x20);
            else if (c >= 0x400 && c <= 0x40F)
                c = static_cast<char16_t>(c + 0x50);
        }
        return text;
    };
    return folded(a) == folded(b);
}

// Files by their identity (device, index): a path names one of them when its identity is there.
using Identities = std::set<std::pair<std::uint64_t, std::uint64_t>>;

// Keeps the protocol the run wrote; one on a file system that numbers no files (index 0) tells
// nothing: every file there has that number.
void rememberWritten(Identities& written, const std::optional<platform::FileIdentity>& id) {
    if (id && id->index != 0) written.emplace(id->device, id->index);
}

bool isOneOf(const Identities& identities, const std::optional<platform::FileIdentity>& id) {
    return id && identities.contains({id->device, id->index});
}

}  // namespace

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
    ParsedArguments parsed = parseArguments(arguments);
    if (parsed.error) {
        err << *parsed.error << "\n" << usageText() << std::flush;
        return 2;
    }
    options_ = std::move(parsed.options);
    if (options_.usageHelpRequested) {
        out << usageText() << std::flush;
        return 0;
    }
    if (options_.versionHelpRequested) {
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
    if (options_.interactive) return runInteractive();
    if (const int code = validateInputOptions(); code != 0) return code;
    if (options_.inputDirectory) return runBatch(*options_.inputDirectory, options_.outputDirectory);
    return runSingle(*options_.input, options_.output);
}

int CheckCommand::validateInputOptions() {
    const CheckOptions& o = options_;
    if (!o.input && !o.inputDirectory)
        return usageError("Отсутствует обязательный параметр: '--in=<input>' или '--indir=<inputDir>'");
    if (o.input && o.inputDirectory)
        return usageError("Параметры '--in' и '--indir' нельзя использовать одновременно.");
    if (o.input && o.outputDirectory) return usageError("Параметр '--outdir' используется только вместе с '--indir'.");
    if (o.inputDirectory && o.output)
        return usageError("Параметр '--out' нельзя использовать вместе с '--indir'. Используйте '--outdir'.");
    std::error_code looked;
    if (o.inputDirectory && platform::fileKind(*o.inputDirectory, looked) != TargetKind::DIRECTORY) {
        // a folder that cannot be looked at (its path too long, say) is not a missing one
        if (looked && looked != std::errc::no_such_file_or_directory && looked != std::errc::not_a_directory) {
            kLog.error(std::runtime_error(platform::failureReason(looked, platform::FileUse::LIST)),
                       "Ошибка чтения папки с входными XML-файлами: {}", absoluteText(*o.inputDirectory));
            return 2;
        }
        return usageError("Папка с входными XML-файлами не найдена: " + absoluteText(*o.inputDirectory));
    }
    if (o.outputDirectory) {
        const TargetKind kind = platform::fileKind(*o.outputDirectory);
        if (kind != TargetKind::MISSING && kind != TargetKind::DIRECTORY)
            return usageError("Путь для выходных УПП не является папкой: " + absoluteText(*o.outputDirectory));
    }
    return 0;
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

bool CheckCommand::endsWithDirectorySeparator(std::string_view text) {
    return !text.empty() && (text.back() == '/' || text.back() == '\\');
}

bool CheckCommand::isXmlFile(const fs::path& path) {
    const std::string name = pathText(path.filename());
    return name.size() >= 4 && values::equalsIgnoreAsciiCase(std::string_view(name).substr(name.size() - 4), ".xml");
}

fs::path CheckCommand::resolveOutputPath(const fs::path& input, const std::optional<std::string>& output) {
    return outputFileOf(input, output).path;
}

fs::path CheckCommand::resolveOutputPath(const fs::path& input, const fs::path& outputDirectory) {
    return outputDirectory / protocolName(input);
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

int CheckCommand::runSingle(const fs::path& input, const std::optional<std::string>& output) {
    return runGuarded(useCase_, input, [&] {
        OutputFile file = outputFileOf(input, output);
        refuseAReportAt(file, input);
        return file;
    });
}

int CheckCommand::runSingle(const fs::path& input, const fs::path& outputFile) {
    return runGuarded(useCase_, input, [&] { return OutputFile{outputFile}; });
}

int CheckCommand::runBatch(const fs::path& inputDirectory, const std::optional<fs::path>& outputDirectory) {
    std::vector<fs::path> files;
    try {
        files = listXmlFiles(inputDirectory);
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const fs::filesystem_error& e) {
        kLog.error(std::runtime_error(platform::failureReason(e.code(), platform::FileUse::LIST)),
                   "Ошибка чтения папки с входными XML-файлами: {}", absoluteText(inputDirectory));
        return 2;
    } catch (const std::exception& e) {
        kLog.error(e, "Ошибка чтения папки с входными XML-файлами: {}", absoluteText(inputDirectory));
        return 2;
    }
    if (files.empty()) {
        kLog.info("XML-файлы не найдены в папке: {}", absoluteText(inputDirectory));
        return 0;
    }
    const fs::path target = outputDirectory.value_or(inputDirectory);
    kLog.info("Запуск batch-обработки EFS-1: {}", absoluteText(inputDirectory));
    std::size_t succeeded = 0, failed = 0;
    // a folder that takes no protocol is said once, and the run ends there
    const auto stopOnFolderRefusal = [&](const std::error_code& error) {
        kLog.error(std::runtime_error(platform::failureReason(error, platform::FileUse::WRITE)),
                   "Папка для сохранения УПП недоступна для записи: {}", absoluteText(target));
        kLog.warn("Batch-обработка остановлена. Всего: {}, успешно: {}, с ошибками: {}, не проверено: {}",
                  files.size(), succeeded, failed, files.size() - succeeded - failed);
        return 2;
    };
    // made where it is missing, and written once, before the first check
    if (const auto refused = writeRefusal(target)) return stopOnFolderRefusal(*refused);
    // a protocol never replaces a report of the run, whatever its name ("УПП_a.xml" beside "a.xml");
    // an input of the run that is itself a protocol (an earlier run's) it may replace
    Identities inputs;
    std::vector<std::optional<platform::FileIdentity>> inputIds;
    inputIds.reserve(files.size());
    for (const fs::path& file : files) {
        inputIds.push_back(platform::fileIdentity(file));
        if (const auto& id = inputIds.back()) inputs.emplace(id->device, id->index);
    }
    // nor another protocol of the run: a file system that folds letter case (Windows) takes
    // "УПП_a.xml" for the "УПП_A.XML" the run has written
    Identities written;
    const auto protocolOf = [&](const fs::path& file) {
        const fs::path output = resolveOutputPath(file, target);
        if (isOneOf(inputs, platform::fileIdentity(output)) && !holdsProtocol(output))
            throw std::runtime_error("Путь УПП совпадает с входным файлом этой обработки, он не будет перезаписан: " +
                                     absoluteText(output));
        if (isOneOf(written, platform::fileIdentity(output, AtLink::REFUSE)))
            throw std::runtime_error(
                "Путь УПП совпадает с УПП другого файла этой обработки, он не будет перезаписан: " +
                absoluteText(output));
        return OutputFile{output};
    };
    // The end of a file's run: counted, and a folder that takes no protocol said; the exit code
    // where the run stops there.
    const auto end = [&](const fs::path& file, FileRun& run) -> std::optional<int> {
        std::exception_ptr failure;
        if (endFile(useCase_, file, run, &failure) == 0) {
            ++succeeded;
            rememberWritten(written, platform::fileIdentity(resolveOutputPath(file, target), AtLink::REFUSE));
            return std::nullopt;
        }
        ++failed;
        kLog.warn("Файл завершен с ошибкой: {}", absoluteText(file));
        if (const auto error = protocolWriteError(failure))
            if (const auto refused = folderRefusal(target, *error)) return stopOnFolderRefusal(*refused);
        return std::nullopt;
    };
    // protocolOf, its answer noted in `outcome`: the protocol file, or the message of its refusal.
    using OutputOutcome = std::variant<fs::path, std::string>;
    const auto notedProtocolOf = [&](const fs::path& file, std::optional<OutputOutcome>& outcome) {
        try {
            OutputFile output = protocolOf(file);
            outcome = output.path;
            return output;
        } catch (const std::exception& e) {
            outcome = std::string(e.what());
            throw;
        }
    };
    // While the protocol of a file is written, the next file runs up to its own output with its lines
    // held; they go out once the file before has ended, as they would have after it. Where that end
    // changed what the next file's protocol file is (it is the one just written), the next file is
    // run again from its start, its held lines and ids given back.
    // Nothing is looked at or opened while a protocol is written that may be the file its write
    // replaces (a file open there stops the write on Windows): a report that is that file (an earlier
    // protocol checked again) is known by its identity as the folder was listed, and it is read only
    // once the new protocol is in its place.
    struct Writing {
        fs::path file;
        FileRun run;
        Identities replaced;  // the file at its protocol's path as the write began
    };
    std::optional<Writing> writing;
    for (std::size_t at = 0; at < files.size(); ++at) {
        const fs::path& file = files[at];
        std::error_code sized;
        const bool ahead = writing && !isOneOf(writing->replaced, inputIds[at]) &&
                           !alikeButForCase(resolveOutputPath(file, target), writing->run.output.path) &&
                           fs::file_size(file, sized) <= kAheadAtMost && !sized;
        if (writing && !ahead) {
            if (const auto stop = end(writing->file, writing->run)) return *stop;
            writing.reset();
        }
        std::optional<log::HeldLines> held;
        if (ahead) held.emplace();
        const auto ids = useCase_.idsMark();
        std::optional<OutputOutcome> seen;
        const auto outputOf = [&] { return notedProtocolOf(file, seen); };
        std::optional<FileRun> run(startFile(useCase_, file, outputOf));
        if (writing) {
            {
                const log::LinesThrough through;
                if (const auto stop = end(writing->file, writing->run)) return *stop;
            }
            writing.reset();
            std::optional<OutputOutcome> now;
            try {
                notedProtocolOf(file, now);
            } catch (const std::exception&) {
            }
            if (seen && seen != now) {
                run.reset();
                held.reset();
                useCase_.rewindIds(ids);
                run.emplace(startFile(useCase_, file, outputOf));
            } else {
                held->release();
            }
        }
        if (run->check && run->check->protocolSize() <= kAheadAtMost) {
            Identities replaced;
            rememberWritten(replaced, platform::fileIdentity(run->output.path, AtLink::REFUSE));
            useCase_.writeAside(*run->check);
            writing.emplace(Writing{file, std::move(*run), std::move(replaced)});
            continue;
        }
        if (const auto stop = end(file, *run)) return *stop;
    }
    if (writing)
        if (const auto stop = end(writing->file, writing->run)) return *stop;
    kLog.info("Batch-обработка завершена. Всего: {}, успешно: {}, с ошибками: {}", files.size(), succeeded, failed);
    return failed == 0 ? 0 : 2;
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
            if (runSingle(*inputFile, output) != 0)
                kLog.warn("Приложение продолжает работу и ожидает следующий файл.");
            else
                kLog.info("Приложение готово к следующему файлу.");
        } catch (const EndOfInput&) {
            // an input that ends after a Ctrl+C (a pipe whose writer the same Ctrl+C ended) ends with the
            // interrupt, which says so
            if (!platform::interruptCame()) kLog.info("Ввод завершен. Работа приложения завершена.");
            return 0;
        } catch (const std::bad_alloc&) {
            throw;
        } catch (const std::exception& e) {
            kLog.error(e, "Ошибка интерактивного режима: {}", e.what());
            kLog.warn("Приложение продолжает работу и ожидает следующий файл.");
        }
    }
}

std::optional<fs::path> CheckCommand::readInputPath() {
    while (true) {
        kLog.info("Входной файл>");
        const std::string line = trim(readTypedLine(input_));
        if (values::equalsIgnoreAsciiCase(line, "exit")) return std::nullopt;
        if (line.empty()) {
            kLog.warn("Путь к входному файлу не должен быть пустым.");
            continue;
        }
        if (!isValidPathText(line))
            throw std::invalid_argument("Некорректный путь к файлу: " + values::escapeControlCharacters(line));
        const fs::path path = pathFromText(line);
        std::error_code ec;
        if (!fs::is_regular_file(path, ec)) {
            kLog.warn("Файл не найден: {}", absoluteText(path));
            continue;
        }
        return path;
    }
}

std::optional<std::string> CheckCommand::readOptionalPath(std::string_view prompt) {
    kLog.info("{}", prompt);
    const std::string line = trim(readTypedLine(input_));
    if (line.empty()) return std::nullopt;
    return line;
}

}  // namespace mirt::app
