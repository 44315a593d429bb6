// Build-time tool: compiles the schema set of every available format from the staged schema
// resources, exactly as the checker compiles one, and writes the compiled form of each set
// (<BLOB_DIR>/<set>.bin) and one C++ source with the table of these forms over .incbin blobs.
//
// usage: mirt-grammar OUT.cpp BLOB_DIR STAGE_DIR [ASM_BLOB_DIR]
//   STAGE_DIR holds the resources as they are embedded (placeholders replaced).
//   ASM_BLOB_DIR is BLOB_DIR as the assembler sees it, when the tool sees other paths (a cross
//   build runs the target's own tool under an emulator: its forms hold the target's sizes).
// A set that does not compile gets no compiled form (the checker then compiles it at the first
// report of its format and reports the failure as ever); the tool says so and goes on.
#include "../common/BuildFiles.h"

#include "formats/FormatTable.h"
#include "platform/File.h"
#include "platform/Process.h"
#include "values/KeyedHash.h"
#include "xml/SchemaSetGrammar.h"
#include "xml/XercesRuntime.h"

#include <zlib.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

using tools::files::blobTableSource;
using tools::files::readFile;
using tools::files::writeIfChanged;

struct SetToCompile {
    std::string_view name;
    std::span<const std::string_view> resources;
};

// The sets of the available formats, taken from the format table while compiling this tool.
constexpr auto kSets = [] {
    using mirt::formats::kFormatTable;
    std::array<SetToCompile, kFormatTable.size()> sets{};
    std::size_t count = 0;
    for (const auto& row : kFormatTable) {
        if (row.available) sets[count++] = {row.schemaSet, row.schemaResources};
    }
    return std::pair{sets, count};
}();

}  // namespace

int main(int argc, char** argv) {
    // as UTF-8 on Windows too, where the C runtime's argv holds the ANSI code page's (a folder of
    // Cyrillic letters under Wine's default one comes as question marks)
    const std::vector<std::string> args = mirt::platform::commandLineArguments(argc, argv);
    if (args.size() != 3 && args.size() != 4) {
        std::cerr << "usage: mirt-grammar OUT.cpp BLOB_DIR STAGE_DIR [ASM_BLOB_DIR]\n";
        return 2;
    }
    try {
        const fs::path outCpp = mirt::platform::pathFromText(args[0]);
        const fs::path blobDir = mirt::platform::pathFromText(args[1]);
        const fs::path stage = mirt::platform::pathFromText(args[2]);
        const std::string asmBlobDir = args.size() == 4 ? args[3] : std::string();
        // a key of the tool's own: a set's compiled form is written in the order of the parser's
        // tables, which the checker files again by its own key as it restores the set
        if (!mirt::values::useProcessHashKey(mirt::values::kAllZeroHashKey)) {
            std::cerr << "mirt-grammar: the hash key of the compiled forms cannot be used: another key is in use\n";
            return 1;
        }
        const mirt::xml::XercesRuntime xerces;
        // the bytes of every staged resource asked for, kept until the end
        std::map<std::string, std::string, std::less<>> staged;
        const mirt::xml::SchemaResourceLookup lookup = [&](std::string_view name) -> std::optional<std::string_view> {
            auto it = staged.find(name);
            if (it == staged.end()) {
                std::error_code ec;
                const fs::path file = stage / std::string(name);
                if (!fs::is_regular_file(file, ec)) return std::nullopt;
                it = staged.emplace(std::string(name), readFile(file)).first;
            }
            return std::string_view(it->second);
        };

        // name, the form's file, and that file as the assembler sees it
        struct Written {
            std::string_view name;
            fs::path blob;
            std::string asmPath;
        };
        std::vector<Written> written;
        for (std::size_t i = 0; i < kSets.second; ++i) {
            const SetToCompile& set = kSets.first[i];
            std::string compiled;
            try {
                auto pool = mirt::xml::compileSchemaSet(set.resources, lookup);
                compiled = mirt::xml::serializeSchemaSet(*pool);
            } catch (const std::exception& e) {
                std::cerr << "mirt-grammar: " << set.name << " is compiled by the checker instead: " << e.what()
                          << "\n";
                continue;
            }
            const fs::path blob = fs::absolute(blobDir / (std::string(set.name) + ".bin"));
            writeIfChanged(blob, compiled);
            written.push_back(
                {set.name, blob,
                 asmBlobDir.empty() ? blob.generic_string() : asmBlobDir + "/" + std::string(set.name) + ".bin"});
        }

        std::vector<tools::files::Blob> blobs;
        for (const Written& w : written) {
            const std::string bytes = readFile(w.blob);
            // the checksum makes this source change whenever a compiled form does
            blobs.push_back({std::string(w.name), w.asmPath,
                             std::string(w.name) + ": " + std::to_string(bytes.size()) + " bytes, crc32 " +
                                 std::to_string(crc32(0L, reinterpret_cast<const Bytef*>(bytes.data()),
                                                      static_cast<uInt>(bytes.size())))});
        }
        writeIfChanged(outCpp, blobTableSource("mirt-grammar", "MIRT_GRAMMAR_SECTION", "mirt_grammar",
                                               "kCompiledGrammarTable", "kCompiledGrammarCount", blobs));
    } catch (const std::exception& e) {
        std::cerr << "mirt-grammar: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
