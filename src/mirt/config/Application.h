#pragma once

#include "common/logging/ConfiguredBackend.h"
#include "common/context/WkbTxContextPropagationAdapter.h"
#include "efs1/register/ReportIds.h"
#include "efs1/xml/engine/port/input/InputFileLoader.h"
#include "efs1/xml/engine/process/Efs1ProcessServiceImpl.h"
#include "efs1/xml/engine/process/parsingByFormat/AbstractProcessEfs1.h"
#include "mdm/core/cache/MdmCacheService.h"
#include "mdm/core/dictionary/DictionaryJsonReader.h"
#include "mdm/core/service/NsiRequestService.h"
#include "mirt/adapter/FileOutputWriter.h"
#include "mirt/app/MirtCheckUseCase.h"
#include "mirt/config/Environment.h"
#include "mirt/config/MirtEfs1XmlConfiguration.h"
#include "mirt/config/MirtSettings.h"
#include "mirt/config/StartupListener.h"
#include "mirt/mdm/CacheConfig.h"
#include "mirt/mdm/CacheSourceOfflinePort.h"
#include "mirt/mdm/JsonLoader.h"
#include "mirt/mdm/MirtMdmCachePort.h"
#include "mirt/process/ProtocolGeneration.h"
#include "validation/engine/process/Efs1ValidationEngine.h"
#include "xml/metadata/ElementPathTable.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mirt::config {

struct StartOptions {
    std::vector<std::string> arguments;  // without "--debug-logs"
    bool debugLogs = false;
    Environment environment = processEnvironment();
    std::unique_ptr<common::logging::ConsoleLineWriter> console;  // standard output when empty
    StartupListenerFactory startupListener;  // the listener of the ready signal (required)
    unsigned validationThreads = 0;  // cap on the validation pool; 0: the number of cores
    std::optional<std::filesystem::path> readAhead;  // the one input of the command, read while the program starts
};

// The composition root: every component, constructed once in start order (members are
// declared in that order); then the dictionary cache is filled on the calling thread. Any
// failure while constructing, the dictionary hook's included, is a start failure.
class Application {
public:
    // dictionaryResources: where the dictionaries are read from; the embedded files when empty.
    explicit Application(StartOptions options, mirt::mdm::JsonLoader::ResourceFinder dictionaryResources = {});
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The ready signal; returns the command's exit code.
    int run();

    const MirtSettings& settings() const { return settings_; }

    // Name of the logging configuration the start selects.
    static std::string loggingConfigName(const MirtSettings& settings, bool debugLogs);
    // The log folder: MIRT_LOG_DIR, or "logs" when it is unset or empty.
    static std::string logDirectory(const Environment& environment);
    // Installs the selected logging, lines to `console`, when a start failed before it was set up.
    static void ensureLogging(bool debugLogs, const Environment& environment,
                              std::unique_ptr<common::logging::ConsoleLineWriter> console);

private:
    StartOptions options_;
    // the input, read on a thread of its own from here on when the command has one
    ::efs1::xml::engine::port::input::InputFileLoader inputFileLoader_;
    // process-wide XML access (embedded schemas only, no network), started with the schema sets;
    // the schema sets and the dictionaries, compiled and read on threads of their own while the
    // settings are read and logging starts; neither logs until it is awaited in its place below
    Efs1ValidationServices efs1ValidationServices_;
    ::mdm::core::dictionary::DictionaryJsonReader objectMapper_;
    mirt::mdm::JsonLoader jsonLoader_;
    MirtSettings settings_;
    std::shared_ptr<common::logging::ConfiguredBackend> logging_;
    bool bannerPrinted_;
    bool startupLogged_;
    // the formats without a schema check, logged here; the schema sets are awaited once every
    // component exists, before the dictionary hook
    bool skippedFormatsLogged_;
    // the ids that run on over the reports of the process
    ::efs1::register_::ReportIds reportIds_;
    ::validation::engine::port::integration::Efs1ValidationIntegrationPort efs1ValidationIntegrationPort_;
    common::context::WkbTxContextPropagationAdapter wkbTxContextPropagationAdapter_;
    // dictionaries (filled by the start-up hook once every component exists)
    mirt::mdm::CacheSourceOfflinePort cacheSource_;
    ::mdm::core::service::NsiRequestService nsiRequestService_;
    mirt::mdm::CacheConfig cacheConfig_;
    ::mdm::core::cache::MdmCacheService mdmCacheService_;
    bool dictionaryFillPrepared_;  // built on a thread of its own until the dictionary hook takes it
    // protocol generation, over the dictionary cache
    process::ProtocolGeneration protocolGeneration_;
    // reading: the element path table compiled once, the shared reading run, the reading service
    // of each available format, the stage-1 entry
    ::xml::metadata::ElementPathTable elementPathTable_;
    ::efs1::xml::engine::process::parsingByFormat::AbstractProcessEfs1 abstractProcessEfs1_;
    Efs1FormatServices efs1FormatServices_;
    ::efs1::xml::engine::process::Efs1ProcessServiceImpl efs1ProcessServiceImpl_;
    // validation: the engine over the offline ports and the dictionary cache
    mirt::mdm::MirtMdmCachePort mdmCachePort_;
    ::validation::engine::mapper::efs1::Efs1UzzpMapper efs1UzzpMapper_;
    ::validation::engine::mapper::efs1::Efs1SzpGosMapper efs1SzpGosMapper_;
    ::validation::engine::mapper::efs1::Efs1PersonMapper efs1PersonMapper_;
    ::validation::engine::mapper::efs1::Efs1OssMapper efs1OssMapper_;
    ::validation::engine::mapper::efs1::Efs1Mapper efs1Mapper_;
    ::validation::engine::mapper::efs1::Efs1MetadataMapper efs1MetadataMapper_;
    ::validation::engine::config::ManageErrorParameters manageErrorParameters_;
    std::shared_ptr<::validation::core::validators::Efs1RuleAssembly> efs1RuleAssembly_;  // the rule factories
    ::validation::engine::factory::Efs1DocumentFactory efs1DocumentFactory_;
    ::validation::engine::process::batch::Efs1PersonsBatchValidationService efs1PersonsBatchValidationService_;
    ::validation::engine::process::group::ValidationResultService validationResultService_;
    ::validation::engine::mapper::upp::ValidationGroupMapper validationGroupMapper_;
    ::validation::engine::process::Efs1ValidationEngine validationEngine_;
    // the check and its output
    adapter::FileOutputWriter fileOutputWriter_;
    app::MirtCheckUseCase mirtCheckUseCase_;
    // command
    ReadySignal startupListener_;
};

}  // namespace mirt::config
