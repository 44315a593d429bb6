#pragma once

#include "log/ConfiguredBackend.h"
#include "platform/WkbTxContextPropagationAdapter.h"
#include "report/ReportIds.h"
#include "reading/InputFileLoader.h"
#include "reading/Efs1ProcessServiceImpl.h"
#include "reading/AbstractProcessEfs1.h"
#include "dictionaries/MdmCacheService.h"
#include "dictionaries/DictionaryJsonReader.h"
#include "dictionaries/NsiRequestService.h"
#include "app/FileOutputWriter.h"
#include "app/MirtCheckUseCase.h"
#include "app/Environment.h"
#include "app/MirtEfs1XmlConfiguration.h"
#include "app/MirtSettings.h"
#include "app/StartupListener.h"
#include "dictionaries/CacheConfig.h"
#include "dictionaries/CacheSourceOfflinePort.h"
#include "dictionaries/JsonLoader.h"
#include "dictionaries/MirtMdmCachePort.h"
#include "protocol/ProtocolGeneration.h"
#include "engine/Efs1ValidationEngine.h"
#include "report/ElementPathTable.h"

#include <memory>
#include <optional>
#include <system_error>
#include <string>
#include <vector>

namespace mirt::app {

// Throws, in the program's words, where the start found no thread for its interrupt's wait
// (`noThread`), or none with the stack a run needs where the main thread's is smaller (`noRunThread`):
// a process that cannot start its first thread does not run.
void refuseAStartWithoutItsThreads(const std::optional<std::error_code>& noThread,
                                   const std::optional<std::error_code>& noRunThread);

struct StartOptions {
    std::vector<std::string> arguments;  // without "--debug-logs"
    bool debugLogs = false;
    Environment environment = processEnvironment();
    std::unique_ptr<log::ConsoleLineWriter> console;  // standard output when empty
    StartupListenerFactory startupListener;           // the listener of the ready signal (required)
    unsigned validationThreads = 0;                   // cap on the validation pool; 0: the number of cores
    std::optional<std::filesystem::path> readAhead;   // the one input of the command, read while the program starts
    int readAheadFrom = -1;                           // its file, where it is read from a descriptor
    // a process that checks a report for another: its lines go there, and its start says nothing
    std::shared_ptr<log::LineRelay> relay;
};

// The composition root: the process's hash key settled first, then every component, constructed
// once in start order (members are declared in that order); then the dictionary cache is filled on
// the calling thread. Any failure while constructing, the key's and the dictionary hook's included,
// is a start failure.
class Application {
public:
    // dictionaryResources: where the dictionaries are read from; the embedded files when empty.
    explicit Application(StartOptions options, dictionaries::JsonLoader::ResourceFinder dictionaryResources = {});
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The ready signal; returns the command's exit code.
    int run();

    MirtCheckUseCase& useCase() { return mirtCheckUseCase_; }

    const MirtSettings& settings() const { return settings_; }

    // Name of the logging configuration the start selects.
    static std::string loggingConfigName(const MirtSettings& settings, bool debugLogs);
    // The log folder: MIRT_LOG_DIR, or "logs" when it is unset or empty.
    static std::filesystem::path logDirectory(const Environment& environment);
    // Installs the selected logging, lines to `console`, when a start failed before it was set up.
    static void ensureLogging(bool debugLogs, const Environment& environment,
                              std::unique_ptr<log::ConsoleLineWriter> console);

private:
    // the start's first step done: the process's hash key settled, before anything is hashed
    struct HashKeySettled {};
    // The key of the process's hash: MIRT_HASH_KEY's where it is set (a test's, to repeat a run),
    // else the one in use, else one drawn now, so that a key that cannot be drawn fails the start
    // with its reason.
    static HashKeySettled settleHashKey(const Environment& environment);
    // the start from its second step: every component
    Application(HashKeySettled, StartOptions&& options, dictionaries::JsonLoader::ResourceFinder&& dictionaryResources);

    StartOptions options_;
    // the input, read on a thread of its own from here on when the command has one
    ::mirt::reading::InputFileLoader inputFileLoader_;
    // the schema sets, each restored at the first report of its format, and Xerces, with its
    // process-wide XML access (embedded schemas only, no network): started on a kept thread from
    // here on when the command checks one file and more than one core may be used, else by the
    // first parse or set; the dictionaries, read from their forms packed at build time by the hook
    // below
    Efs1ValidationServices efs1ValidationServices_;
    ::mirt::dictionaries::DictionaryJsonReader objectMapper_;
    dictionaries::JsonLoader jsonLoader_;
    MirtSettings settings_;
    std::shared_ptr<log::ConfiguredBackend> logging_;
    bool bannerPrinted_;
    bool startupLogged_;
    // the formats without a schema check, logged here
    bool skippedFormatsLogged_;
    // the ids that run on over the reports of the process
    ::mirt::report::ReportIds reportIds_;
    ::mirt::engine::Efs1ValidationIntegrationPort efs1ValidationIntegrationPort_;
    platform::WkbTxContextPropagationAdapter wkbTxContextPropagationAdapter_;
    // dictionaries (filled by the start-up hook once every component exists)
    dictionaries::CacheSourceOfflinePort cacheSource_;
    ::mirt::dictionaries::NsiRequestService nsiRequestService_;
    dictionaries::CacheConfig cacheConfig_;
    ::mirt::dictionaries::MdmCacheService mdmCacheService_;
    // protocol generation, over the dictionary cache
    protocol::ProtocolGeneration protocolGeneration_;
    // reading: the element path table compiled once, the shared reading run, the reading service
    // of each available format, the stage-1 entry
    ::mirt::report::ElementPathTable elementPathTable_;
    ::mirt::reading::AbstractProcessEfs1 abstractProcessEfs1_;
    Efs1FormatServices efs1FormatServices_;
    ::mirt::reading::Efs1ProcessServiceImpl efs1ProcessServiceImpl_;
    // validation: the engine over the offline ports and the dictionary cache
    dictionaries::MirtMdmCachePort mdmCachePort_;
    ::mirt::engine::Efs1UzzpMapper efs1UzzpMapper_;
    ::mirt::engine::Efs1SzpGosMapper efs1SzpGosMapper_;
    ::mirt::engine::Efs1PersonMapper efs1PersonMapper_;
    ::mirt::engine::Efs1OssMapper efs1OssMapper_;
    ::mirt::engine::Efs1Mapper efs1Mapper_;
    ::mirt::model::Efs1MetadataMapper efs1MetadataMapper_;
    ::mirt::engine::ManageErrorParameters manageErrorParameters_;
    std::shared_ptr<::mirt::rules::framework::Efs1RuleAssembly> efs1RuleAssembly_;  // the rule factories
    ::mirt::engine::Efs1DocumentFactory efs1DocumentFactory_;
    ::mirt::engine::Efs1PersonsBatchValidationService efs1PersonsBatchValidationService_;
    ::mirt::engine::ValidationResultService validationResultService_;
    ::mirt::engine::ValidationGroupMapper validationGroupMapper_;
    ::mirt::engine::Efs1ValidationEngine validationEngine_;
    // the check and its output
    app::FileOutputWriter fileOutputWriter_;
    app::MirtCheckUseCase mirtCheckUseCase_;
    // command
    ReadySignal startupListener_;
};

}  // namespace mirt::app
