// Build-time tool: stages resource files (with "@KEY@" placeholders replaced) and
// writes one C++ source holding a sorted name -> bytes table over .incbin blobs.
//
// usage: mirt-embed OUT.cpp STAGE_DIR ARGS_FILE [KEY=VALUE ...]
//   ARGS_FILE holds one "resource/name=/absolute/source/path" per line.
#include "../common/BuildFiles.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

using tools::files::blobTableSource;
using tools::files::readFile;
using tools::files::writeIfChanged;

// Applies the pairs in order, each to the result of the ones before, so a value may bring in the
// placeholder of a later key. The search resumes behind the inserted value, which keeps a value
// containing its own token from looping: with V=1.2, "a@V@b" matches at 1 and goes on at 4.
// Placeholders without a key stay as they are.
std::string substitute(std::string text, const std::vector<std::pair<std::string, std::string>>& subst) {
    for (const auto& [key, value] : subst) {
        const std::string token = "@" + key + "@";
        for (std::size_t pos = text.find(token); pos != std::string::npos; pos = text.find(token, pos + value.size()))
            text.replace(pos, token.size(), value);
    }
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: mirt-embed OUT.cpp STAGE_DIR ARGS_FILE [KEY=VALUE ...]\n";
        return 2;
    }
    try {
        const fs::path outCpp = argv[1];
        const fs::path stage = argv[2];
        std::vector<std::pair<std::string, std::string>> subst;
        for (int i = 4; i < argc; ++i) {
            std::string kv = argv[i];
            // Splits at the first '=', so a value may contain more of them: A=b=c gives key A and
            // value b=c. An empty value deletes the placeholder.
            auto eq = kv.find('=');
            if (eq == std::string::npos) throw std::runtime_error("bad substitution " + kv);
            subst.emplace_back(kv.substr(0, eq), kv.substr(eq + 1));
        }
        std::vector<std::pair<std::string, fs::path>> entries;
        std::istringstream args(readFile(argv[3]));
        for (std::string line; std::getline(args, line);) {
            if (line.empty()) continue;
            // Likewise the first '=', so a resource name cannot contain one but a source path can.
            auto eq = line.find('=');
            if (eq == std::string::npos) throw std::runtime_error("bad entry " + line);
            entries.emplace_back(line.substr(0, eq), fs::path(line.substr(eq + 1)));
        }
        // Puts equal names side by side, which the duplicate check relies on, and fixes the order
        // of the table whatever the order of the arguments file.
        std::sort(entries.begin(), entries.end());
        // Runs before anything is staged, so a duplicate leaves the stage directory untouched.
        for (std::size_t i = 1; i < entries.size(); ++i)
            if (entries[i].first == entries[i - 1].first)
                throw std::runtime_error("duplicate resource " + entries[i].first);

        std::vector<tools::files::Blob> blobs;
        for (const auto& [name, src] : entries) {
            // Absolute, so that the path put into the generated source does not depend on the
            // directory the compiler runs in.
            const fs::path staged = fs::absolute(stage / name);
            writeIfChanged(staged, substitute(readFile(src), subst));
            blobs.push_back({name, staged.generic_string(), {}});
        }
        // each resource followed by a zero byte, its end before it
        writeIfChanged(outCpp, blobTableSource("mirt-embed", "MIRT_RES_SECTION", "mirt_res", "kResourceTable",
                                               "kResourceCount", blobs, true));
    } catch (const std::exception& e) {
        std::cerr << "mirt-embed: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
