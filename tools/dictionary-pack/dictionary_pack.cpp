// Build-time tool: reads every embedded dictionary file (JSON_DIR/<name>.json, the files embedded as
// "dictionary/<name>.json") with the checker's own JSON reader, exactly as the checker read them at
// start, and writes the packed form of each (mirt::dictionaries::packDictionary: the records, or
// the reader's failure) to BLOB_DIR/<name>.bin, and one C++ source with the table of these forms
// over .incbin blobs (mirt::resources::findPackedDictionary). The start reads the forms instead of
// the JSON; the JSON files stay the source.
//
// usage: mirt-dictionary-pack OUT.cpp BLOB_DIR JSON_DIR
// A file that is not there gets no form (the checker then fails to find it as before); nor does a
// file the reader fails on otherwise than with its own failure (std::runtime_error), whose JSON the
// checker then reads itself, to fail as before.
#include "../common/BuildFiles.h"

#include "dictionaries/DictionaryJsonReader.h"
#include "dictionaries/DictionaryType.h"
#include "dictionaries/PackedDictionary.h"

#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

namespace fs = std::filesystem;

namespace {

using tools::files::blobTableSource;
using tools::files::readFile;
using tools::files::writeIfChanged;

// FNV-1a of the bytes, so that the source changes whenever a form does.
std::uint64_t fingerprint(const std::string& bytes) {
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
    return h;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: mirt-dictionary-pack OUT.cpp BLOB_DIR JSON_DIR\n";
        return 2;
    }
    try {
        const fs::path outCpp = argv[1];
        const fs::path blobDir = argv[2];
        const fs::path jsonDir = argv[3];
        const mirt::dictionaries::DictionaryJsonReader reader;
        struct Written {
            std::string name;  // the resource name of the JSON file
            fs::path blob;
            std::string bytes;
        };
        std::vector<Written> written;
        for (const auto type : mirt::dictionaries::kDictionaryTypes) {
            const std::string name(mirt::dictionaries::resourcePath(type));
            const std::string file = name.substr(name.rfind('/') + 1);
            std::error_code ec;
            if (!fs::is_regular_file(jsonDir / file, ec)) continue;
            const std::string json = readFile(jsonDir / file);
            const auto& recordType = mirt::dictionaries::dictionaryClass(type);
            std::string form;
            try {
                form = mirt::dictionaries::packDictionary(reader.read(json, recordType), recordType);
            } catch (const std::runtime_error& e) {
                if (typeid(e) != typeid(std::runtime_error)) {
                    std::cerr << "mirt-dictionary-pack: " << name << " is read from its JSON at start: " << e.what()
                              << "\n";
                    continue;
                }
                form = mirt::dictionaries::packFailure(e.what());
            }
            const fs::path blob = fs::absolute(blobDir / (file.substr(0, file.size() - 5) + ".bin"));
            writeIfChanged(blob, form);
            written.push_back({name, blob, std::move(form)});
        }

        std::vector<tools::files::Blob> blobs;
        for (const Written& w : written)
            blobs.push_back({w.name, w.blob.generic_string(),
                             w.name + ": " + std::to_string(w.bytes.size()) + " bytes, fnv1a " +
                                 std::to_string(fingerprint(w.bytes))});
        writeIfChanged(outCpp, blobTableSource("mirt-dictionary-pack", "MIRT_DICTIONARY_SECTION", "mirt_dictionary",
                                               "kPackedDictionaryTable", "kPackedDictionaryCount", blobs));
    } catch (const std::exception& e) {
        std::cerr << "mirt-dictionary-pack: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
