/*
 * Holds two fixed configurations and picks one by name; the level threshold then depends on the
 * logger's name only where the configuration is not the debug one.
 */
#include "log/LoggingConfiguration.h"

#include <stdexcept>

namespace mirt::log {

namespace {

// The logger itself or one below it in the dotted hierarchy.
bool isWithin(std::string_view loggerName, std::string_view parent) {
    // The character after the parent must be a dot, so "mirt.client" is not within "mirt.cli". The
    // size is compared first, which keeps the index inside the name.
    return loggerName.starts_with(parent) && (loggerName.size() == parent.size() || loggerName[parent.size()] == '.');
}

}  // namespace

const LoggingConfiguration& LoggingConfiguration::defaultConfiguration() {
    // Built at the first call and kept until the program ends, so the reference handed out stays
    // valid; the language makes this first call safe among threads.
    static const LoggingConfiguration config{
        std::string(kDefaultName), "%d{HH:mm:ss} %-5level - %message%n%nopex",
        "%d{yyyy-MM-dd HH:mm:ss.SSS} %-5level [%thread] %logger{36} - %message%n%rEx", false};
    return config;
}

const LoggingConfiguration& LoggingConfiguration::debugConfiguration() {
    static const LoggingConfiguration config{
        std::string(kDebugName),
        "%d{yyyy-MM-dd HH:mm:ss.SSS} %-5level [%thread] [traceId = %X{traceId}] [spanId = %X{spanId}] "
        "%logger{36} - %message%n%nopex",
        "%d{yyyy-MM-dd HH:mm:ss.SSS} %-5level [%thread] [traceId = %X{traceId}] [spanId = %X{spanId}] "
        "%logger{36} - %message%n%rEx",
        true};
    return config;
}

const LoggingConfiguration& LoggingConfiguration::byName(std::string_view name) {
    if (name == kDefaultName) return defaultConfiguration();
    if (name == kDebugName) return debugConfiguration();
    throw std::invalid_argument("Неизвестная конфигурация журналирования: " + std::string(name));
}

Level LoggingConfiguration::thresholdFor(std::string_view loggerName) const {
    if (debug_) return Level::INFO;
    if (isWithin(loggerName, "mirt.app.MirtCheckUseCase") || isWithin(loggerName, "mirt.cli")) return Level::INFO;
    return Level::WARN;
}

}  // namespace mirt::log
