/*
 * Builds the whole checker in one constructor and then hands control to the start-up listener. The
 * hash key is settled first; the components follow, each wired to ones built before it, and the
 * dictionary cache is filled last. Checks go through the use case, whose callbacks lead back into
 * this object for reading, validation and protocol writing. An exception thrown at any of these
 * steps leaves no Application behind, so run is reached only after a complete start.
 */
#include "app/Application.h"

#include "log/Logger.h"
#include "platform/File.h"
#include "platform/Process.h"
#include "platform/Thread.h"
#include "platform/SystemRandom.h"
#include "app/Banner.h"
#include "dictionaries/MdmOfflineConfiguration.h"
#include "rules/Efs1Common.h"
#include "values/KeyedHash.h"

#include <functional>
#include <stdexcept>

#ifdef _WIN32
#include <process.h>
#else
#include <unistd.h>
#endif

namespace mirt::app {

// Returns quietly when both arguments are empty. When both are set, only the first refusal is
// reported.
void refuseAStartWithoutItsThreads(const std::optional<std::error_code>& noThread,
                                   const std::optional<std::error_code>& noRunThread) {
    if (noThread)
        throw std::runtime_error("Не удалось запустить поток, ожидающий Ctrl+C: " + platform::threadRefusal(*noThread));
    // The shift turns bytes into KiB for the message: 1048576 >> 10 is 1024.
    if (noRunThread)
        throw std::runtime_error(
            "Стек основного потока меньше " + std::to_string(platform::kThreadStackBytes >> 10) +
            " КиБ, а поток с нужным стеком не запустить: " + platform::threadRefusal(*noRunThread));
}

namespace {

const log::Logger kLog{"mirt.cli.MirtCheckerApplication"};

long processId() {
#ifdef _WIN32
    return _getpid();
#else
    return static_cast<long>(::getpid());
#endif
}

// Shared by the normal start and by ensureLogging, which passes no relay. The console writer is
// handed over for good, so the caller's pointer is empty afterwards.
std::shared_ptr<log::ConfiguredBackend> setUpLogging(const std::string& configName, const Environment& environment,
                                                     std::unique_ptr<log::ConsoleLineWriter> console,
                                                     std::shared_ptr<log::LineRelay> relay = nullptr) {
    return log::installLogging({.configurationName = configName,
                                .logDirectory = Application::logDirectory(environment),
                                .console = std::move(console),
                                .clock = nullptr,
                                .relay = std::move(relay)});
}

// Refuses both a missing factory and a factory that returns an empty signal, so run can call the
// stored signal without checking it. The use case must be constructed by now because the factory
// receives a reference to it.
ReadySignal makeStartupListener(const StartOptions& options, app::MirtCheckUseCase& useCase) {
    if (!options.startupListener) throw std::invalid_argument("no start-up listener");
    ReadySignal listener = options.startupListener(options.arguments, useCase);
    if (!listener) throw std::invalid_argument("no start-up listener");
    return listener;
}

// Returns true only so that the call can stand in a member initializer and run at a fixed point of
// the start, after logging_ is set up.
bool logStartup(const MirtSettings& settings) {
    kLog.info("Запуск приложения mirt-checker {} (процесс {})", MIRT_VERSION, processId());
    kLog.info("Активный профиль настроек: default, режим {}", settings.app.runtimeMode);
    return true;
}

}  // namespace

// The debug switch wins over whatever configuration the settings name.
std::string Application::loggingConfigName(const MirtSettings& settings, bool debugLogs) {
    return debugLogs ? std::string(log::LoggingConfiguration::kDebugName) : settings.loggingConfig;
}

std::filesystem::path Application::logDirectory(const Environment& environment) {
    const auto dir = environment("MIRT_LOG_DIR");
    return platform::pathFromText(dir && !dir->empty() ? *dir : std::string("logs"));
}

void Application::ensureLogging(bool debugLogs, const Environment& environment,
                                std::unique_ptr<log::ConsoleLineWriter> console) {
    // A start that got as far as its own logging keeps it, and the console writer passed here is
    // simply destroyed. A null backend or one of another type fails the cast and is replaced
    // below.
    if (std::dynamic_pointer_cast<log::ConfiguredBackend>(log::currentBackend())) return;
    // Chooses between the two built-in names without asking the settings, since the start may have
    // failed before they were loaded.
    setUpLogging(
        std::string(debugLogs ? log::LoggingConfiguration::kDebugName : log::LoggingConfiguration::kDefaultName),
        environment, std::move(console));
}

// The returned tag carries no data. The private constructor demands it as an argument, which
// forces this step to finish before any member is constructed.
Application::HashKeySettled Application::settleHashKey(const Environment& environment) {
    // A variable that is set but empty counts as unset and leads to the branch below.
    if (const auto text = environment("MIRT_HASH_KEY"); text && !text->empty()) {
        const auto key = values::hashKeyFromText(*text);
        if (!key)
            throw std::invalid_argument("MIRT_HASH_KEY должен быть ключом из 32 шестнадцатеричных цифр: " + *text);
        // The result is checked because the process would otherwise go on with a key other than
        // the one the variable names.
        if (!values::useProcessHashKey(*key))
            throw std::logic_error("MIRT_HASH_KEY: в процессе уже используется другой ключ");
    } else {
        values::settleProcessHashKey(platform::systemRandomBytes);
    }
    return {};
}

// The private constructor takes options by rvalue reference, so std::move here moves nothing yet
// and settleHashKey can read the environment whichever argument is evaluated first.
Application::Application(StartOptions options, dictionaries::JsonLoader::ResourceFinder dictionaryResources)
    : Application(settleHashKey(options.environment), std::move(options), std::move(dictionaryResources)) {}

// Members are initialized in the order the header declares them, whatever the order of this list,
// so moving a declaration can hand a component something not yet constructed. The initializers
// read options_, not options, which has been moved from. The settings come before logging, which
// needs the configuration name, and logging comes before the banner and the first log lines. With
// a relay, && stops before the banner and start-up lines and both flags stay false; the skipped
// formats are logged either way. The comma expressions turn a call into the bool its member
// stores.
Application::Application(HashKeySettled, StartOptions&& options,
                         dictionaries::JsonLoader::ResourceFinder&& dictionaryResources)
    : options_(std::move(options)),
      inputFileLoader_(options_.readAhead, options_.readAheadFrom),
      efs1ValidationServices_(options_.readAhead.has_value()),
      jsonLoader_(objectMapper_, std::move(dictionaryResources)),
      settings_(loadEmbeddedSettings(options_.environment)),
      logging_(setUpLogging(loggingConfigName(settings_, options_.debugLogs), options_.environment,
                            std::move(options_.console), options_.relay)),
      bannerPrinted_(!options_.relay && (printBanner(settings_), true)),
      startupLogged_(!options_.relay && logStartup(settings_)),
      skippedFormatsLogged_((efs1ValidationServices_.logSkippedFormats(), true)),
      cacheSource_(jsonLoader_),
      nsiRequestService_(cacheSource_),
      mdmCacheService_(nsiRequestService_, cacheConfig_, settings_.tlkMdm.cacheTtl, settings_.tlkMdm.updated),
      protocolGeneration_(mdmCacheService_, {.afVgnMarshallerOnlyUse = settings_.app.afVgnMarshallerOnlyUse}),
      elementPathTable_(settings_.xml.getXmlAggregateMapping(), settings_.xml.getCollections()),
      abstractProcessEfs1_(elementPathTable_,
                           {.personSavedLimit = settings_.app.zlLimit,
                            .limitSavedMeta = settings_.app.metadataLimit,
                            .stajExperiencePeriodLimit = settings_.app.stajExperiencePeriodLimit},
                           reportIds_),
      efs1FormatServices_(efs1ValidationServices_, abstractProcessEfs1_),
      efs1ProcessServiceImpl_(efs1FormatServices_.services(),
                              std::bind_front(&::mirt::reading::InputFileLoader::loadFile, &inputFileLoader_)),
      mdmCachePort_(mdmCacheService_),
      efs1SzpGosMapper_(efs1UzzpMapper_),
      efs1PersonMapper_(efs1SzpGosMapper_),
      efs1Mapper_(efs1PersonMapper_, efs1OssMapper_, &mdmCachePort_),
      efs1RuleAssembly_(std::make_shared<::mirt::rules::Efs1Common>(
          ::mirt::rules::Efs1Common::fromCache(mdmCacheService_), &mdmCacheService_)),
      efs1DocumentFactory_(efs1Mapper_, efs1MetadataMapper_, &mdmCachePort_, manageErrorParameters_,
                           &wkbTxContextPropagationAdapter_, efs1RuleAssembly_),
      efs1PersonsBatchValidationService_(efs1PersonMapper_, efs1ValidationIntegrationPort_, manageErrorParameters_),
      validationEngine_({.efs1DocumentFactory = efs1DocumentFactory_,
                         .personsBatchValidationService = efs1PersonsBatchValidationService_,
                         .validationResultService = validationResultService_,
                         .validationGroupMapper = validationGroupMapper_},
                        settings_.batchSizeZl, options_.validationThreads),
      mirtCheckUseCase_(
          {.reader =
               [this](const std::filesystem::path& input, const std::string& processId,
                      app::MirtCheckUseCase::Report& report) {
                   // Capturing this is sound because Application can be neither copied nor moved,
                   // so the address holds for the object's life. The use case is declared after
                   // the services its callbacks reach and is therefore destroyed before them.
                   return efs1ProcessServiceImpl_.processEfs1(input, processId, report);
               },
           .ruleEngine =
               [this](app::MirtCheckUseCase::Report& report, const ::mirt::engine::Efs1ValidationRunRequest& request) {
                   // Receives the same kind of mutable report that the reader callback fills, so
                   // reading has to come first.
                   return validationEngine_.validate(report, request);
               },
           .protocolWriter =
               [this](app::MirtCheckUseCase::Report& report, app::MirtCheckUseCase::ValidationGroups validationGroups,
                      const std::string& fileName) {
                   // The groups arrive by value and are moved on, while the report is passed as a
                   // pointer to the caller's own object.
                   return protocolGeneration_.uppProcessService().generateUpp(&report, std::move(validationGroups),
                                                                              fileName);
               },
           .xmlXsdErrorCreator = protocolGeneration_.xmlXsdErrorCreator(),
           .reportIds = reportIds_,
           .outputWriter = fileOutputWriter_,
           .inputFiles = &inputFileLoader_}),
      startupListener_(makeStartupListener(options_, mirtCheckUseCase_)) {
    // every component exists: the dictionary hook, on this thread, before the ready signal
    dictionaries::MdmOfflineConfiguration::mdmCacheInitializer(mdmCacheService_).afterSingletonsInstantiated();
}

// A listener that returns no code counts as success and gives 0. The dictionary cache is already
// filled here, since the constructor body does that last.
int Application::run() { return startupListener_().value_or(0); }

}  // namespace mirt::app
