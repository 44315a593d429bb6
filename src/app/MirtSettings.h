#pragma once

#include "dictionaries/CronExpression.h"
#include "app/Environment.h"
#include "app/XmlAggregateMappingProperties.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace mirt::app {

// Every setting of "application.yaml", placeholders resolved and values converted.
struct MirtSettings {
    struct MultiThread {
        std::int32_t saveZl = 16;    // app.multiThread.saveZl, threads per processor
        std::int32_t saveMeta = 32;  // app.multiThread.saveMeta, threads per processor
    };
    struct App {
        bool afVgnMarshallerOnlyUse = false;           // app.afVgnMarshallerOnlyUse
        std::int32_t metadataLimit = 2500;             // app.metadataLimit
        std::int32_t zlLimit = 200;                    // app.zlLimit
        std::int32_t stajExperiencePeriodLimit = 600;  // app.stajExperiencePeriodLimit
        MultiThread multiThread;
        std::string runtimeMode = "offline";  // app.runtime.mode (read by nothing)
    };
    struct Application {
        std::string title = "МИРТ";              // application.title
        std::string version = "0.2.0-SNAPSHOT";  // application.version
    };
    struct TlkMdm {
        std::string cacheTtl = "0 0 21 * * *";       // tlk-mdm.cache-ttl
        dictionaries::CronExpression cacheSchedule;  // the parsed cacheTtl
        bool updated = true;                         // tlk-mdm.updated
    };

    App app;
    Application application;
    std::string containerApplicationType = "none";  // container.application-type: no network server
    TlkMdm tlkMdm;
    std::int32_t batchSizeZl = 10;      // batch.size.zl
    std::string loggingConfig;          // logging.config
    XmlAggregateMappingProperties xml;  // xml.mapping, xml.collections
};

// Reads a settings document; throws SettingsError for a document that does not parse, a
// missing key, a value that does not convert or a schedule that does not parse.
MirtSettings loadSettings(std::string_view yaml, const Environment& environment);

// The embedded "application.yaml" with the process environment.
MirtSettings loadEmbeddedSettings(const Environment& environment);

}  // namespace mirt::app
