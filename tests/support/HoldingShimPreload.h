#pragma once

// The environment entry that preloads the tests' holding library (support/HoldingShim.cpp) into the
// checker. The loader splits LD_PRELOAD at blanks and colons and expands "$" in it, so the library is
// named by a link in a folder of its own whose path has none of them (below the system's temporary
// folder, or /tmp where that has one): a build in a folder with a blank reaches it too.

#ifdef MIRT_HOLDING_SHIM

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace mirt::testing {

inline std::string holdingShimPreload() {
    static const struct Link {
        std::filesystem::path folder;
        std::filesystem::path path = MIRT_HOLDING_SHIM;  // where no link can be made
        Link() {
            const auto takenWhole = [](std::string_view path) {
                return path.find_first_of(" :$") == std::string_view::npos;
            };
            std::error_code ec;
            std::string base = std::filesystem::temp_directory_path(ec).string();
            if (ec || !takenWhole(base)) base = "/tmp";
            std::string made = base + "/mirt-shim-XXXXXX";
            if (::mkdtemp(made.data()) == nullptr) return;
            folder = made;
            std::filesystem::create_symlink(MIRT_HOLDING_SHIM, folder / "mirt-holding-shim.so", ec);
            if (!ec) path = folder / "mirt-holding-shim.so";
        }
        ~Link() {
            std::error_code ec;
            if (!folder.empty()) std::filesystem::remove_all(folder, ec);
        }
    } link;
    return "LD_PRELOAD=" + link.path.string();
}

// The environment entries of a checker given at most `beside` threads beside its first (the shim's
// pthread_create refuses the others, as a limit of processes does).
inline std::vector<std::string> threadsGiven(int beside) {
    return {holdingShimPreload(), "MIRT_SHIM_THREADS=" + std::to_string(beside)};
}

}  // namespace mirt::testing

#endif
