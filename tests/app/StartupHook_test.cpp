#include "app/CliStartupListener.h"
#include "app/Application.h"
#include "app/TestEnvironment.h"
#include "support/ProcessRun.h"

#include "resources/EmbeddedResources.h"

#include <gtest/gtest.h>

namespace {

class DiscardingConsole final : public mirt::log::ConsoleLineWriter {
public:
    void write(std::string_view) override {}
};

// Builds the composition root over these dictionary files; the logging it installs is undone.
void startWith(const mirt::dictionaries::JsonLoader::ResourceFinder& dictionaries, const mirt::testing::TempDir& dir) {
    const auto previous = mirt::log::currentBackend();
    struct Restore {
        std::shared_ptr<mirt::log::LogBackend> backend;
        ~Restore() { mirt::log::installBackend(backend); }
    } restore{previous};
    mirt::app::Application application(
        {.arguments = {"-V"},
         .debugLogs = false,
         .environment = mirt::config::testing::environmentOf({{"MIRT_LOG_DIR", (dir / "logs").string()}}),
         .console = std::make_unique<DiscardingConsole>(),
         .startupListener = mirt::app::CliStartupListener::factory()},
        dictionaries);
}

// The dictionary hook runs while the composition root starts: a catalogue that cannot be read
// fails the start before the command could run.
TEST(StartupHook, DictionaryLoadingFailureIsAStartFailure) {
    mirt::testing::TempDir dir("hook");
    const auto brokenCatalogue = [](std::string_view name) -> std::optional<std::string_view> {
        if (name == "dictionary/VerificationCodes.json") return std::string_view("[{\"Code\": ");
        return mirt::resources::find(name);
    };
    try {
        startWith(brokenCatalogue, dir);
        FAIL() << "the start did not fail";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("Ошибка загрузки словаря"), std::string::npos) << e.what();
    }
    EXPECT_NO_THROW(startWith({}, dir));
}

}  // namespace
