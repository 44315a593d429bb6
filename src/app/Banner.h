#pragma once

#include "app/MirtSettings.h"

#include <string>
#include <string_view>

namespace mirt::app {

// The start-up banner text with ${application.title} and ${application.version} filled in.
std::string renderBanner(std::string_view bannerTemplate, const MirtSettings::Application& application);

// Renders the embedded "banner.txt" and writes it to standard output.
void printBanner(const MirtSettings& settings);

}  // namespace mirt::app
