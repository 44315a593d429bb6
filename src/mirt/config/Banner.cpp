/*
 * Fills the title and version into the embedded banner template and prints the result, flushed, to
 * standard output.
 */
#include "mirt/config/Banner.h"

#include "common/platform/StandardOutput.h"
#include "common/resources/EmbeddedResources.h"

#include <cstdio>

namespace mirt::config {

namespace {

void replaceAll(std::string& text, std::string_view what, std::string_view with) {
    // The search resumes behind the inserted text, so a replacement containing the pattern cannot
    // loop: replacing "a" by "aa" in "aa" gives "aaaa" and stops.
    for (std::size_t pos = text.find(what); pos != std::string::npos; pos = text.find(what, pos + with.size()))
        text.replace(pos, what.size(), with);
}

}  // namespace

std::string renderBanner(std::string_view bannerTemplate, const MirtSettings::Application& application) {
    std::string text(bannerTemplate);
    replaceAll(text, "${application.title}", application.title);
    replaceAll(text, "${application.version}", application.version);
    return text;
}

void printBanner(const MirtSettings& settings) {
    const std::string text = renderBanner(common::resources::get("banner.txt"), settings.application);
    common::platform::standardOutput() << text << std::flush;
}

}  // namespace mirt::config
