/*
 * Runs the real check use case, output service and file writer over scripted stages, so a test can
 * make one stage fail and see what is called, logged and written. The script is shared state: the
 * fakes hold a reference to it, look up the input file name to decide whether to throw, and append
 * their calls. The reading, validation and generation fakes also append the address of the report
 * they were given. A test fills the script first, then calls the use case directly or goes through
 * the command with run.
 */
#pragma once

#include "common/logging/Logger.h"
#include "mirt/adapter/FileOutputWriter.h"
#include "mirt/app/MirtCheckUseCase.h"
#include "mirt/app/PathText.h"
#include "mirt/cli/command/CheckCommand.h"
#include "support/ProcessRun.h"
#include "xml/XercesTestRuntime.h"

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace mirt::testing {

// What the fake stages do, by input file name.
struct StageScript {
    // XML and XSD are thrown as ReadingFailure, OTHER as a plain runtime_error and OUT_OF_MEMORY
    // as bad_alloc, so tests can tell the error roads of the use case apart.
    enum class Failure { NONE, XML, XSD, OTHER, OUT_OF_MEMORY };
    std::map<std::string, Failure> parse;       // failure of stage 1
    std::set<std::string> failValidation;
    std::set<std::string> failGeneration;
    std::set<std::string> failParseErrorGeneration;

    std::vector<std::string> calls;  // "parse x.xml", "validate x.xml", ...
    bool reportLeftOver = false;     // reading was given a report that was not empty
    // the report parsing answered, then the ones validation and generation were given
    std::vector<const efs1::register_::Report*> reports;
};

class FakeParsing final : public app::service::Efs1ParsingService {
public:
    explicit FakeParsing(StageScript& s) : s_(s) {}
    void parse(app::MirtCheckContext& c, efs1::register_::Report& report) override {
        const std::string name = c.getInputFileName();
        s_.calls.push_back("parse " + name);
        // Looked at before the report is filled, and joined with |=, so one report that was not
        // empty stays visible through later checks.
        s_.reportLeftOver |= report.efs1Dto.has_value() || !report.persons.empty();
        // The file is really opened, though its content is not read: a missing input fails here,
        // before a header or a report address is recorded.
        std::ifstream in(c.getInput(), std::ios::binary);
        if (!in) throw std::runtime_error("Failed to read input file: " + app::pathText(c.getInput()));
        efs1::register_::dto::Efs1Dto header;
        header.processId = c.processId();
        // Copied out of the header before the move below, which may leave the header's string
        // empty.
        report.processId = header.processId;
        report.efs1Dto = std::move(header);
        s_.reports.push_back(&report);
        // An input without an entry reads normally; count guards at, and the lookup adds nothing
        // to the script. The header is already stored, so a report whose reading fails here still
        // has efs1Dto.
        switch (s_.parse.count(name) ? s_.parse.at(name) : StageScript::Failure::NONE) {
            case StageScript::Failure::XML: throw app::ReadingFailure(app::ReadingFailureKind::XML, "not well-formed");
            case StageScript::Failure::XSD: throw app::ReadingFailure(app::ReadingFailureKind::XSD, "schema");
            case StageScript::Failure::OTHER: throw std::runtime_error("чтение сломалось");
            case StageScript::Failure::OUT_OF_MEMORY: throw std::bad_alloc();
            case StageScript::Failure::NONE: break;
        }
        c.startNextStage();
    }

private:
    StageScript& s_;
};

class FakeValidation final : public app::service::Efs1ValidationService {
public:
    explicit FakeValidation(StageScript& s) : s_(s) {}
    std::vector<upp::register_::dto::ValidationGroupDto> validate(app::MirtCheckContext& c,
                                                                  efs1::register_::Report& report) override {
        s_.calls.push_back("validate " + c.getInputFileName());
        // Recorded before the scripted throw, so a failed validation still counts as a stage that
        // received the report.
        s_.reports.push_back(&report);
        if (s_.failValidation.contains(c.getInputFileName())) throw std::runtime_error("валидация сломалась");
        c.startNextStage();
        return {};
    }

private:
    StageScript& s_;
};

class FakeGeneration final : public app::service::StandardUppGenerationService {
public:
    explicit FakeGeneration(StageScript& s) : s_(s) {}
    std::string generate(app::MirtCheckContext& c, efs1::register_::Report& report,
                         std::vector<upp::register_::dto::ValidationGroupDto>) override {
        s_.calls.push_back("generate " + c.getInputFileName());
        s_.reports.push_back(&report);
        if (s_.failGeneration.contains(c.getInputFileName())) throw std::runtime_error("Нет данных EFS-1 для формирования УПП");
        // The input name inside the protocol shows which file it was made from.
        return "<УПП>" + c.getInputFileName() + "</УПП>\n";
    }

private:
    StageScript& s_;
};

class FakeParseErrorGeneration final : public app::service::ParseErrorUppGenerationService {
public:
    explicit FakeParseErrorGeneration(StageScript& s) : s_(s) {}
    std::string generate(app::MirtCheckContext& c, app::ReadingFailureKind kind,
                         efs1::register_::Report& read) override {
        // The report address is not recorded here, so a reading failure leaves just the one from
        // FakeParsing.
        s_.calls.push_back("parse-error " + c.getInputFileName());
        // Passes after a scripted reading failure because FakeParsing stores the header before it
        // throws.
        if (!read.efs1Dto) throw std::runtime_error("EFS-1 DTO не сформирован");
        if (s_.failParseErrorGeneration.contains(c.getInputFileName())) throw std::runtime_error("EFS-1 DTO не сформирован");
        return std::string("<УПП ошибка=\"") + (kind == app::ReadingFailureKind::XML ? "АФ.КСФ.1.1" : "АФ.СХ.1.1") +
               "\"/>\n";
    }

private:
    StageScript& s_;
};

// Here out and err hold what the command wrote to its own streams; protocol bytes sent to standard
// output land in CheckHarness::stdoutBytes.
struct CommandRun {
    int exitCode;
    std::string out;
    std::string err;
    std::vector<common::logging::ScopedLogCapture::Event> events;

    std::vector<std::string> messages(common::logging::Level level) const {
        std::vector<std::string> m;
        for (const auto& e : events)
            if (e.level == level) m.push_back(e.message);
        return m;
    }
    bool logged(common::logging::Level level, const std::string& message) const {
        for (const auto& e : events)
            if (e.level == level && e.message == message) return true;
        return false;
    }
    bool loggedStartingWith(common::logging::Level level, const std::string& prefix) const {
        for (const auto& e : events)
            if (e.level == level && e.message.starts_with(prefix)) return true;
        return false;
    }
};

// The use case with fake stages and the real file writer; stdout bytes are collected.
struct CheckHarness {
    // Declared first because members are initialised in this order and the fakes below bind to it.
    StageScript script;
    FakeParsing parsing{script};
    FakeValidation validation{script};
    FakeGeneration generation{script};
    FakeParseErrorGeneration parseErrorGeneration{script};
    adapter::FileOutputWriter writer;
    std::string stdoutBytes;
    // The callback captures this, so a harness must not be copied or moved: the new object would
    // append to the old one's bytes. Bytes of several runs pile up.
    app::service::UppOutputService output{writer, [this](std::string_view b) { stdoutBytes += b; }};
    app::MirtCheckUseCase useCase{parsing, validation, generation, parseErrorGeneration, output};

    // Every check so far began with a report of its own, empty.
    bool storeEmptied() const { return !script.reportLeftOver; }

    CommandRun run(const std::vector<std::string>& args, const std::string& stdinText = "") {
        xml_test::ensureXerces();  // a folder run reads the roots of old protocols
        std::istringstream in(stdinText);
        std::ostringstream out, err;
        // Opened before the command is built, so lines from its construction and its run are both
        // captured.
        common::logging::ScopedLogCapture capture;
        cli::command::CheckCommand command(useCase, in);
        const int code = command.execute(args, out, err);
        return {code, out.str(), err.str(), capture.events()};
    }
};

}  // namespace mirt::testing
