#pragma once

#include "platform/File.h"

#include <filesystem>
#include <functional>
#include <vector>

namespace mirt::platform {

// An entry of a folder, and what it names, links followed (MISSING for a link that leads nowhere).
struct FolderEntry {
    std::filesystem::path path;
    TargetKind kind = TargetKind::MISSING;
};

// The entries directly in the folder whose file names `wanted` keeps, each with what it names (on
// Windows for a path of any length the system takes). Throws std::filesystem::filesystem_error when
// the folder cannot be opened or read to its end, or when an entry of it cannot be looked at (a
// folder whose names may be read but not searched): a folder never passes for an empty one.
std::vector<FolderEntry> listFolder(const std::filesystem::path& folder,
                                    const std::function<bool(const std::filesystem::path& name)>& wanted);

}  // namespace mirt::platform
