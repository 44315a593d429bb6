// UTF-8 to UTF-16 over a generated report of 1,000 persons, as the parser's input takes it: the
// report converted into a 64 KiB buffer again and again. The checker's converter (its vector and
// scalar ways, and the vector way with the UTF-8 check that comes before it in a check) against
// ICU's u_strFromUTF8 and its UTF-8 converter (ucnv_toUnicode) and Boost.Locale's utf_to_utf (the
// report at once: it returns a string), which all check as they go.
// Counter "bytes": the report's size, for bench/instructions-per-byte.
#include <benchmark/benchmark.h>

#include <boost/locale/encoding_utf.hpp>

#include <simdjson.h>
#include <unicode/ucnv.h>
#include <unicode/ustring.h>

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "values/Utf16.h"
#include "gen-report/ReportGenerator.h"

namespace {

constexpr std::size_t kOutBytes = 64 * 1024;

const std::string& report() {
    static const std::string text = tools::genreport::generate({.persons = 1000, .seed = 1});
    return text;
}
// made before the benchmarks run, so that no benchmark counts the generator
[[maybe_unused]] const bool kReportMade = !report().empty();

void finish(benchmark::State& state, std::size_t units) {
    if (units * 2 < report().size()) state.SkipWithError("the conversion stopped early");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * report().size()));
    state.counters["bytes"] = static_cast<double>(report().size());
}

template <auto convert>
std::size_t project(std::string_view rest, std::vector<std::byte>& out) {
    std::size_t units = 0;
    while (!rest.empty()) {
        std::size_t consumed = 0;
        units += convert(rest, out.data(), out.size(), consumed) / 2;
        rest.remove_prefix(consumed);
        benchmark::DoNotOptimize(out.data());
    }
    return units;
}

void BM_ProjectVector(benchmark::State& state) {
    if (!mirt::values::detail::hasVectorUtf8ToUtf16le()) state.SkipWithError("no SSSE3 here");
    std::vector<std::byte> out(kOutBytes);
    std::size_t units = 0;
    for (auto _ : state) units = project<mirt::values::detail::validUtf8ToUtf16leVector>(report(), out);
    finish(state, units);
}
BENCHMARK(BM_ProjectVector);

void BM_ProjectScalar(benchmark::State& state) {
    std::vector<std::byte> out(kOutBytes);
    std::size_t units = 0;
    for (auto _ : state) units = project<mirt::values::detail::validUtf8ToUtf16leScalar>(report(), out);
    finish(state, units);
}
BENCHMARK(BM_ProjectScalar);

// What a check spends: the whole report checked as UTF-8 first, then converted.
void BM_ProjectCheckedVector(benchmark::State& state) {
    std::vector<std::byte> out(kOutBytes);
    std::size_t units = 0;
    for (auto _ : state) {
        if (!simdjson::validate_utf8(report().data(), report().size())) throw std::runtime_error("not UTF-8");
        units = project<mirt::values::validUtf8ToUtf16le>(report(), out);
    }
    finish(state, units);
}
BENCHMARK(BM_ProjectCheckedVector);

// u_strFromUTF8 takes whole characters: each piece ends before a lead byte.
void BM_IcuStrFromUtf8(benchmark::State& state) {
    std::vector<UChar> out(kOutBytes / 2);
    std::size_t units = 0;
    for (auto _ : state) {
        units = 0;
        std::string_view rest = report();
        while (!rest.empty()) {
            std::size_t piece = std::min(rest.size(), out.size());
            while (piece < rest.size() && (static_cast<unsigned char>(rest[piece]) & 0xC0) == 0x80) --piece;
            UErrorCode error = U_ZERO_ERROR;
            int32_t length = 0;
            u_strFromUTF8(out.data(), static_cast<int32_t>(out.size()), &length, rest.data(),
                          static_cast<int32_t>(piece), &error);
            if (U_FAILURE(error)) throw std::runtime_error(u_errorName(error));
            units += static_cast<std::size_t>(length);
            rest.remove_prefix(piece);
            benchmark::DoNotOptimize(out.data());
        }
    }
    finish(state, units);
}
BENCHMARK(BM_IcuStrFromUtf8);

void BM_IcuConverter(benchmark::State& state) {
    UErrorCode error = U_ZERO_ERROR;
    UConverter* converter = ucnv_open("UTF-8", &error);
    if (U_FAILURE(error)) throw std::runtime_error(u_errorName(error));
    std::vector<UChar> out(kOutBytes / 2);
    std::size_t units = 0;
    for (auto _ : state) {
        units = 0;
        ucnv_resetToUnicode(converter);
        const char* source = report().data();
        const char* const sourceEnd = source + report().size();
        do {
            UChar* target = out.data();
            error = U_ZERO_ERROR;
            ucnv_toUnicode(converter, &target, out.data() + out.size(), &source, sourceEnd, nullptr, true, &error);
            if (U_FAILURE(error) && error != U_BUFFER_OVERFLOW_ERROR) throw std::runtime_error(u_errorName(error));
            units += static_cast<std::size_t>(target - out.data());
            benchmark::DoNotOptimize(out.data());
        } while (error == U_BUFFER_OVERFLOW_ERROR);
    }
    ucnv_close(converter);
    finish(state, units);
}
BENCHMARK(BM_IcuConverter);

void BM_BoostLocaleUtfToUtf(benchmark::State& state) {
    std::size_t units = 0;
    for (auto _ : state) {
        const std::u16string out = boost::locale::conv::utf_to_utf<char16_t>(
            report().data(), report().data() + report().size(), boost::locale::conv::stop);
        units = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    finish(state, units);
}
BENCHMARK(BM_BoostLocaleUtfToUtf);

}  // namespace
