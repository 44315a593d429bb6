// gen-report: writes a synthetic EFS-1 report of format 2026-01-01, 2024-01-01 (AF-VGN or AF-2), 2023-04-03
// or 2022-09-22.
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <string_view>

#include "ReportGenerator.h"

namespace {

namespace gr = tools::genreport;

// The fault list is built from gr::faults(), so a new table entry appears here without an edit.
// The options and format names above it are plain text and have to be kept in step by hand.
void usage(std::ostream& os) {
    os << "Usage: gen-report --persons N --seed S [--fault NAME ...] [--format F] [--ns-base URI] [--compact] -o FILE\n"
          "\n"
          "Writes a schema-valid EFS-1 report (root ЭДКДЛ, or ЭДЗМТ for AF-2 and 2022-09-22) with N insured persons.\n"
          "The same arguments give the same bytes. Totals add up unless a fault is asked for.\n"
          "\n"
          "Options:\n"
          "  --persons N     number of insured persons, 1 to 1000000 (default 10)\n"
          "  --seed S        seed of the pseudo-random choices, 0 to 2^64-1 (default 1)\n"
          "  --fault NAME    inject a known fault; may be repeated (the file stays schema-valid)\n"
          "  --format F      format version: 2026-01-01 (default), 2024-01-01 (AF-VGN), 2023-04-03,\n"
          "                  2024-01-01-AF-2 or 2022-09-22 (root ЭДЗМТ)\n"
          "  --ns-base URI   namespace base (default http://efs1.invalid)\n"
          "  --compact       without indentation and with Latin namespace prefixes (tefs, ut, af, vs),\n"
          "                  as other programs write reports\n"
          "  -o FILE         output file ('-' for standard output)\n"
          "  -h, --help      this text\n"
          "\n"
          "Faults (name: what changes -> checks it is meant to trip):\n";
    for (const gr::FaultInfo& f : gr::faults()) {
        os << "  " << f.name << ": " << f.effect << " -> " << f.checks;
        if (f.minPersons > 1) os << " (needs " << f.minPersons << " persons)";
        os << "\n";
    }
}

// Accepts the text only if from_chars reads a number and stops exactly at its end, so "12x", ""
// and " 5" are refused. With the unsigned fields used here "-1" fails too, and a number too large
// for T gives an error code instead of wrapping.
template <class T>
bool parseNumber(std::string_view text, T& out) {
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc{} && ptr == text.data() + text.size();
}

// Returns the exit status 2 for main to pass on; a failed write ends with 1 instead, so scripts
// can tell the two apart.
int fail(const std::string& message) {
    std::cerr << "gen-report: " << message << "\nTry 'gen-report --help'.\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    gr::Options options;
    std::string output;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Takes the next argument and moves i onto it, so the loop's own ++i then steps past it.
        // With "--seed 7" at i = 1, v becomes "7" and the next pass starts at i = 3. A leading
        // dash is not examined, which lets "-o -" through.
        auto value = [&](std::string_view& v) {
            if (i + 1 >= argc) return false;
            v = argv[++i];
            return true;
        };
        std::string_view v;
        if (arg == "-h" || arg == "--help") {
            usage(std::cout);
            return 0;
        } else if (arg == "--persons") {
            // Only the syntax is checked here; limits on the values are left to gr::validate
            // below.
            if (!value(v) || !parseNumber(v, options.persons)) return fail("--persons needs a whole number");
        } else if (arg == "--seed") {
            if (!value(v) || !parseNumber(v, options.seed)) return fail("--seed needs a whole number");
        } else if (arg == "--fault") {
            if (!value(v)) return fail("--fault needs a name");
            auto f = gr::faultByName(v);
            if (!f) return fail("unknown fault '" + std::string(v) + "'");
            options.faults.push_back(*f);
        } else if (arg == "--format") {
            if (!value(v)) return fail("--format needs a format version");
            options.format = std::string(v);
        } else if (arg == "--ns-base") {
            if (!value(v)) return fail("--ns-base needs a URI");
            options.nsBase = std::string(v);
        } else if (arg == "--compact") {
            options.compact = true;
        } else if (arg == "-o" || arg == "--output") {
            if (!value(v)) return fail("-o needs a file name");
            output = std::string(v);
        } else {
            return fail("unknown argument '" + std::string(arg) + "'");
        }
    }
    if (output.empty()) return fail("-o FILE is required");
    // Must come before fopen, since mode "wb" empties an existing file, and before gr::write,
    // which throws on rejected options and is not wrapped in a try here.
    if (auto err = gr::validate(options)) return fail(*err);

    const bool toStdout = output == "-";
    std::FILE* file = toStdout ? stdout : std::fopen(output.c_str(), "wb");
    if (!file) return fail("cannot open " + output + ": " + std::strerror(errno));
    bool ok = true;
    gr::write(options, [&](std::string_view s) {
        // The sink cannot tell the generator to stop, so after the first short write the remaining
        // pieces are still produced but dropped.
        if (ok && std::fwrite(s.data(), 1, s.size(), file) != s.size()) ok = false;
    });
    // fwrite may only have filled the buffer, so an error such as a full disk can first show up
    // here or in fclose. Standard output is flushed but not closed.
    if (std::fflush(file) != 0) ok = false;
    if (!toStdout && std::fclose(file) != 0) ok = false;
    if (!ok) {
        std::cerr << "gen-report: cannot write " << output << "\n";
        return 1;
    }
    return 0;
}
