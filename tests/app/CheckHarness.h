#pragma once

#include "values/XmlDocumentException.h"
#include "values/XsdDocumentException.h"
#include "log/Logger.h"
#include "app/FileOutputWriter.h"
#include "app/MirtCheckUseCase.h"
#include "app/PathText.h"
#include "app/CheckCommand.h"
#include "support/ProcessRun.h"
#include "xml/XercesTestRuntime.h"

#include <xercesc/util/OutOfMemoryException.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace mirt::testing {

// What the fake reader, rule engine and protocol writer do, by input file name.
struct StageScript {
    // OUT_OF_MEMORY: std::bad_alloc; XSD_OUT_OF_MEMORY: the schema's reading failure for want of
    // memory (the std::bad_alloc nested); PARSER_OUT_OF_MEMORY: the parser's own kind of it
    enum class Failure { NONE, XML, XSD, OTHER, OUT_OF_MEMORY, XSD_OUT_OF_MEMORY, PARSER_OUT_OF_MEMORY };
    std::map<std::string, Failure> parse;    // failure of reading
    std::set<std::string> failBeforeHeader;  // reading fails before it made the header
    std::set<std::string> failValidation;
    std::set<std::string> failGeneration;
    // the rule engine fails for want of memory on a batch's thread, wrapped as it wraps the failure
    std::set<std::string> validationOutOfMemory;
    std::set<std::string> generationOutOfMemory;
    std::set<std::string> failParseErrorGeneration;
    // runs as reading begins, with the file name: what happens meanwhile to the files around
    std::function<void(const std::string& name)> beforeParse;
    // bytes a protocol of a checked report is padded to: one that takes a while to write
    std::size_t protocolBytes = 0;

    std::vector<std::string> calls;  // "parse x.xml", "validate x.xml", "generate x.xml", "parse-error x.xml"
    bool reportLeftOver = false;     // reading was given a report that was not empty
    // the report reading filled, then the ones the rule engine and the protocol writer were given
    std::vector<const report::Report*> reports;
    // the headers the protocol writer was given
    std::vector<report::records::Efs1Dto> headers;

    std::vector<std::pair<std::filesystem::path, std::string>> readerArguments;  // input, process id
    std::string current;                                                         // the file name reading was last given
    Failure readingFailure = Failure::NONE;
};

// Reads a header of the process it is given, or fails as the script says.
class FakeReader final {
public:
    explicit FakeReader(StageScript& s) : s_(s) {}
    reading::ParsingResponseDto processEfs1(const std::filesystem::path& input, const std::string& processId,
                                            report::Report& report) {
        s_.readerArguments.emplace_back(input, processId);
        const std::string name = app::pathText(input.filename());
        s_.current = name;
        s_.readingFailure = s_.parse.count(name) ? s_.parse.at(name) : StageScript::Failure::NONE;
        s_.calls.push_back("parse " + name);
        if (s_.beforeParse) s_.beforeParse(name);
        s_.reportLeftOver |= report.efs1Dto.has_value() || !report.persons.empty();
        std::ifstream in(input, std::ios::binary);
        if (!in) throw std::runtime_error("Failed to read input file: " + app::pathText(input));
        s_.reports.push_back(&report);
        if (!s_.failBeforeHeader.contains(name)) {
            report::records::Efs1Dto header;
            header.id = 7;
            header.processId = processId;
            report.efs1Id = 7;
            report.processId = header.processId;
            report.efs1Dto = std::move(header);
        }
        switch (s_.readingFailure) {
            case StageScript::Failure::XML:
                throw values::XmlDocumentException("not well-formed");
            case StageScript::Failure::XSD:
                throw values::XsdDocumentException("schema");
            case StageScript::Failure::OTHER:
                throw std::runtime_error("чтение сломалось");
            case StageScript::Failure::OUT_OF_MEMORY:
                throw std::bad_alloc();
            case StageScript::Failure::XSD_OUT_OF_MEMORY:
                try {
                    throw std::bad_alloc();
                } catch (...) {
                    std::throw_with_nested(values::XsdDocumentException("schema"));
                }
            case StageScript::Failure::PARSER_OUT_OF_MEMORY:
                throw xercesc::OutOfMemoryException();
            case StageScript::Failure::NONE:
                break;
        }
        return {.documentId = 7, .documentFormat = formats::DocumentFormat::FORMAT_2026_01_01};
    }

private:
    StageScript& s_;
};

// The rule engine: no check block, or a failure.
inline app::MirtCheckUseCase::RuleEngine fakeRuleEngine(StageScript& s) {
    return [&s](report::Report& report, const engine::Efs1ValidationRunRequest& request) {
        s.calls.push_back("validate " + s.current);
        s.reports.push_back(&report);
        if (s.failValidation.contains(s.current)) throw std::runtime_error("валидация сломалась");
        if (s.validationOutOfMemory.contains(s.current)) {
            auto thrown = platform::KeptThreads::shared().start([] { throw std::bad_alloc(); });
            try {
                thrown.get();
            } catch (...) {
                std::throw_with_nested(std::runtime_error("Ошибка при обработке пачки ЗЛ"));
            }
        }
        engine::ValidationRunResult result;
        result.processId = request.processId;
        result.completed = true;
        return result;
    };
}

// The protocol writer: a short protocol naming the file, or the reading failure's check, or a failure.
inline app::MirtCheckUseCase::ProtocolWriter fakeProtocolWriter(StageScript& s) {
    return [&s](report::Report& report, app::MirtCheckUseCase::ValidationGroups groups, const std::string& fileName) {
        const bool readingFailed = s.readingFailure != StageScript::Failure::NONE;
        s.calls.push_back((readingFailed ? "parse-error " : "generate ") + fileName);
        s.reports.push_back(&report);
        if (!report.efs1Dto) throw std::runtime_error("Нет данных EFS-1 для формирования УПП");
        s.headers.push_back(*report.efs1Dto);
        if (!readingFailed) {
            if (s.failGeneration.contains(fileName)) throw std::runtime_error("Нет данных EFS-1 для формирования УПП");
            if (s.generationOutOfMemory.contains(fileName)) throw std::bad_alloc();
            std::string protocol = "<УПП>" + fileName + "</УПП>\n";
            if (protocol.size() < s.protocolBytes) protocol.resize(s.protocolBytes, '\n');
            return protocol;
        }
        if (groups.size() != 1) throw std::runtime_error("not the one check of a reading failure");
        if (s.failParseErrorGeneration.contains(fileName)) throw std::runtime_error("EFS-1 DTO не сформирован");
        return std::string("<УПП ошибка=\"") +
               (s.readingFailure == StageScript::Failure::XML ? "АФ.КСФ.1.1" : "АФ.СХ.1.1") + "\"/>\n";
    };
}

struct CommandRun {
    int exitCode;
    std::string out;
    std::string err;
    std::vector<log::ScopedLogCapture::Event> events;

    std::vector<std::string> messages(log::Level level) const {
        std::vector<std::string> m;
        for (const auto& e : events)
            if (e.level == level) m.push_back(e.message);
        return m;
    }
    bool logged(log::Level level, const std::string& message) const {
        for (const auto& e : events)
            if (e.level == level && e.message == message) return true;
        return false;
    }
    bool loggedStartingWith(log::Level level, const std::string& prefix) const {
        for (const auto& e : events)
            if (e.level == level && e.message.starts_with(prefix)) return true;
        return false;
    }
};

// The check with a fake reader, rule engine and protocol writer and the real file writer;
// stdout bytes are collected.
struct CheckHarness {
    StageScript script;
    FakeReader reader{script};
    protocol::XmlXsdErrorCreator xmlXsdErrorCreator;
    report::ReportIds reportIds;
    app::FileOutputWriter writer;
    std::string stdoutBytes;
    // the dates of a minimal header
    values::OffsetDateTime now{{values::makeDate(2026, 3, 1), {10, 0, 0, 0}}, 3 * 3600};
    app::MirtCheckUseCase useCase{{.reader = std::bind_front(&FakeReader::processEfs1, &reader),
                                   .ruleEngine = fakeRuleEngine(script),
                                   .protocolWriter = fakeProtocolWriter(script),
                                   .xmlXsdErrorCreator = xmlXsdErrorCreator,
                                   .reportIds = reportIds,
                                   .outputWriter = writer,
                                   .stdoutSink = [this](std::string_view b) { stdoutBytes += b; },
                                   .clock = [this] { return now; }}};

    // Every check so far began with a report of its own, empty.
    bool storeEmptied() const { return !script.reportLeftOver; }

    CommandRun run(const std::vector<std::string>& args, const std::string& stdinText = "") {
        xml_test::ensureXerces();  // a folder run reads the roots of old protocols
        std::istringstream in(stdinText);
        std::ostringstream out, err;
        log::ScopedLogCapture capture;
        app::CheckCommand command(useCase, in);
        const int code = command.execute(args, out, err);
        return {code, out.str(), err.str(), capture.events()};
    }
};

// Runs with the working folder set to a folder, as it was after.
class InFolder {
public:
    explicit InFolder(const std::filesystem::path& dir) : previous_(std::filesystem::current_path()) {
        std::filesystem::current_path(dir);
    }
    ~InFolder() { std::filesystem::current_path(previous_); }
    InFolder(const InFolder&) = delete;
    InFolder& operator=(const InFolder&) = delete;

private:
    std::filesystem::path previous_;
};

}  // namespace mirt::testing
