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
    enum class Failure { NONE, XML, XSD, OTHER, OUT_OF_MEMORY, NO_REPORT };
    std::map<std::string, Failure> parse;       // failure of stage 1
    std::set<std::string> failValidation;
    std::set<std::string> failGeneration;
    std::set<std::string> failParseErrorGeneration;

    std::vector<std::string> calls;  // "parse x.xml", "validate x.xml", ...
    bool reportLeftOver = false;     // a check began with the report of an earlier one stored
    // the report parsing answered, then the ones validation and generation were given
    std::vector<const efs1::register_::Report*> reports;
};

class FakeParsing final : public app::service::Efs1ParsingService {
public:
    FakeParsing(StageScript& s, offline::ReportInMemoryStorage& store) : s_(s), store_(store) {}
    std::shared_ptr<efs1::register_::Report> parse(app::MirtCheckContext& c) override {
        const std::string name = c.getInputFileName();
        s_.calls.push_back("parse " + name);
        s_.reportLeftOver |= store_.getCurrentReport() != nullptr;
        std::ifstream in(c.getInput(), std::ios::binary);
        if (!in) throw std::runtime_error("Failed to read input file: " + app::pathText(c.getInput()));
        if (s_.parse.count(name) && s_.parse.at(name) == StageScript::Failure::NO_REPORT) return nullptr;
        efs1::register_::dto::Efs1Dto header;
        header.processId = c.processId();
        auto report = store_.create(std::move(header));
        s_.reports.push_back(report.get());
        switch (s_.parse.count(name) ? s_.parse.at(name) : StageScript::Failure::NONE) {
            case StageScript::Failure::XML: throw app::ReadingFailure(app::ReadingFailureKind::XML, "not well-formed");
            case StageScript::Failure::XSD: throw app::ReadingFailure(app::ReadingFailureKind::XSD, "schema");
            case StageScript::Failure::OTHER: throw std::runtime_error("чтение сломалось");
            case StageScript::Failure::OUT_OF_MEMORY: throw std::bad_alloc();
            case StageScript::Failure::NONE:
            case StageScript::Failure::NO_REPORT: break;
        }
        c.startNextStage();
        return report;
    }

private:
    StageScript& s_;
    offline::ReportInMemoryStorage& store_;
};

class FakeValidation final : public app::service::Efs1ValidationService {
public:
    explicit FakeValidation(StageScript& s) : s_(s) {}
    std::vector<upp::register_::dto::ValidationGroupDto> validate(app::MirtCheckContext& c,
                                                                  efs1::register_::Report& report) override {
        s_.calls.push_back("validate " + c.getInputFileName());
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
        return "<УПП>" + c.getInputFileName() + "</УПП>\n";
    }

private:
    StageScript& s_;
};

class FakeParseErrorGeneration final : public app::service::ParseErrorUppGenerationService {
public:
    explicit FakeParseErrorGeneration(StageScript& s) : s_(s) {}
    std::string generate(app::MirtCheckContext& c, app::ReadingFailureKind kind) override {
        s_.calls.push_back("parse-error " + c.getInputFileName());
        if (s_.failParseErrorGeneration.contains(c.getInputFileName())) throw std::runtime_error("EFS-1 DTO не сформирован");
        return std::string("<УПП ошибка=\"") + (kind == app::ReadingFailureKind::XML ? "АФ.КСФ.1.1" : "АФ.СХ.1.1") +
               "\"/>\n";
    }

private:
    StageScript& s_;
};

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

// The use case with fake stages, the real store and the real file writer; stdout bytes are
// collected.
struct CheckHarness {
    StageScript script;
    offline::ReportInMemoryStorage store;
    FakeParsing parsing{script, store};
    FakeValidation validation{script};
    FakeGeneration generation{script};
    FakeParseErrorGeneration parseErrorGeneration{script};
    adapter::FileOutputWriter writer;
    std::string stdoutBytes;
    app::service::UppOutputService output{writer, [this](std::string_view b) { stdoutBytes += b; }};
    app::MirtCheckUseCase useCase{parsing, validation, generation, parseErrorGeneration, output, store};

    // Every check so far left the store empty.
    bool storeEmptied() const { return !script.reportLeftOver && !store.getCurrentReport(); }

    CommandRun run(const std::vector<std::string>& args, const std::string& stdinText = "") {
        xml_test::ensureXerces();  // a folder run reads the roots of old protocols
        std::istringstream in(stdinText);
        std::ostringstream out, err;
        common::logging::ScopedLogCapture capture;
        cli::command::CheckCommand command(useCase, in);
        const int code = command.execute(args, out, err);
        return {code, out.str(), err.str(), capture.events()};
    }
};

}  // namespace mirt::testing
