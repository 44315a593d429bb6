#pragma once

// Places of protocols for tests that write or check at a path without a run's checks.

#include "app/CheckRequest.h"
#include "app/FileOutputWriter.h"
#include "platform/OutputPlace.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

namespace mirt::testing {

using AtEnd = mirt::platform::OutputPlace::AtEnd;

// The place of a path as a run's checks leave it: what is there now is what the write may replace (at
// a place the user names, a regular file; at one the program makes, a link, a pipe or a socket too).
inline std::shared_ptr<mirt::platform::OutputPlace> placeAt(const std::filesystem::path& path,
                                                            AtEnd atEnd = AtEnd::FOLLOW) {
    auto place = std::make_shared<mirt::platform::OutputPlace>(mirt::platform::OutputPlace::of(path, atEnd));
    if (const auto there = place->look(); there && there->kind != mirt::platform::FileKind::MISSING)
        if (atEnd == AtEnd::KEEP || there->kind == mirt::platform::FileKind::REGULAR)
            place->mayReplace(there->identity);
    return place;
}

// The protocol written at a path as it is now (placeAt).
inline void writeAt(mirt::app::FileOutputWriter& writer, const std::filesystem::path& path, std::string_view bytes,
                    AtEnd atEnd = AtEnd::FOLLOW) {
    writer.write(*placeAt(path, atEnd), bytes);
}

// A request of an input and a protocol path the user names (none: standard output).
inline mirt::app::CheckRequest requestOf(std::optional<std::filesystem::path> input,
                                         std::optional<std::filesystem::path> output) {
    std::shared_ptr<mirt::platform::OutputPlace> place;
    if (output)
        place = std::make_shared<mirt::platform::OutputPlace>(mirt::platform::OutputPlace::of(*output, AtEnd::FOLLOW));
    return mirt::app::CheckRequest::of(std::move(input), std::move(place), false);
}

}  // namespace mirt::testing
