/*
 * Fills the placeholders by plain text search in a copy of the template, then writes and flushes
 * the result.
 */
#include "app/Banner.h"

#include "platform/StandardOutput.h"
#include "resources/EmbeddedResources.h"

#include <cstdio>

namespace mirt::app {

namespace {

void replaceAll(std::string& text, std::string_view what, std::string_view with) {
    // Searching resumes after the inserted text, so a value containing its own placeholder cannot
    // loop forever; `what` must not be empty.
    for (std::size_t pos = text.find(what); pos != std::string::npos; pos = text.find(what, pos + with.size()))
        text.replace(pos, what.size(), with);
}

}  // namespace

std::string renderBanner(std::string_view bannerTemplate, const MirtSettings::Application& application) {
    std::string text(bannerTemplate);
    replaceAll(text, "${application.title}", application.title);
    // Runs second, so a version placeholder inside the title is filled too.
    replaceAll(text, "${application.version}", application.version);
    return text;
}

void printBanner(const MirtSettings& settings) {
    const std::string text = renderBanner(resources::get("banner.txt"), settings.application);
    platform::standardOutput() << text << std::flush;
}

}  // namespace mirt::app
