/*
 * Checks the report generator from outside: it generates reports from a person count, a seed and a
 * list of faults, validates them against the embedded schemas, and reads values back by plain text
 * search to recompute what must agree. Reports without faults have to pass each recomputation,
 * while a report with a fault has to break just the relations expected of it. The amounts are
 * compared as whole kopecks, which keeps rounding of fractions out of the tests. One validator is
 * shared, as loading the schemas is the costly part.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "gen-report/ReportGenerator.h"
#include "support/BuildPaths.h"
#include "support/Files.h"
#include "tools/EmbeddedSchemaValidator.h"

namespace {

namespace gr = tools::genreport;

// Built on first use and kept for the tests that follow. Should loading throw, the next call tries
// again.
testing_tools::EmbeddedSchemaValidator& validator() {
    static testing_tools::EmbeddedSchemaValidator v;
    return v;
}

// Uses the namespace base of this build, the one the embedded schemas accept; tests of another
// base overwrite nsBase afterwards.
gr::Options options(std::size_t persons, std::uint64_t seed, std::vector<gr::Fault> faults = {}) {
    gr::Options o;
    o.persons = persons;
    o.seed = seed;
    o.faults = std::move(faults);
    o.nsBase = MIRT_NS_BASE;
    return o;
}

// The first five errors are enough for a failure message, as one mistake repeated over hundreds of
// persons would flood it.
std::string describe(const testing_tools::SchemaCheckResult& r) {
    std::string out;
    for (std::size_t i = 0; i < r.errors.size() && i < 5; ++i) out += r.errors[i] + "\n";
    return out;
}

// Texts of every element with the given (prefixed) name, in document order.
std::vector<std::string> texts(const std::string& xml, const std::string& tag) {
    // Matches an opening tag without attributes and takes the text up to the first closing tag
    // after it. The name must be whole, prefix included: asking for "Всего" does not find
    // "<ВС:Всего>". An element that contains another of the same name would be cut short.
    std::vector<std::string> out;
    const std::string open = "<" + tag + ">", close = "</" + tag + ">";
    for (std::size_t at = xml.find(open); at != std::string::npos; at = xml.find(open, at + 1)) {
        const std::size_t from = at + open.size();
        out.push_back(xml.substr(from, xml.find(close, from) - from));
    }
    return out;
}

// The persons' SNILS only (the payment registries repeat them after the persons).
std::vector<std::string> personSnils(const std::string& xml) {
    std::vector<std::string> out;
    // The newline is part of the pattern because the number is looked for on the very next line;
    // an element that begins with something else adds nothing.
    const std::string open = "<ЗЛ>\n";
    for (std::size_t at = xml.find(open); at != std::string::npos; at = xml.find(open, at + 1)) {
        const std::size_t line = xml.find('\n', at + open.size());
        const std::string next = xml.substr(at + open.size(), line - at - open.size());
        const std::string tag = "<УТ:СНИЛС>";
        const std::size_t pos = next.find(tag);
        // 14 characters are the whole displayed form, eleven digits with two hyphens and a space.
        if (pos != std::string::npos) out.push_back(next.substr(pos + tag.size(), 14));
    }
    return out;
}

// The digits are weighted 9 down to 1 and summed, and the sum modulo 101 is the check number. For
// 112-233-445 95: 9+8+14+12+15+12+12+8+5 = 95, which matches. Numbers up to 001-001-998 pass
// unchecked. The text must hold at least ten digits, or the conversion throws.
bool snilsCheckNumberOk(const std::string& display) {
    std::string d;
    for (char c : display)
        if (c >= '0' && c <= '9') d += c;
    long long first9 = std::stoll(d.substr(0, 9));
    if (first9 < 1001999) return true;
    int sum = 0;
    for (int i = 0; i < 9; ++i) sum += (d[static_cast<std::size_t>(i)] - '0') * (9 - i);
    int check = sum % 101;
    // A remainder of 100 does not fit in two digits and is written as 00.
    if (check == 100) check = 0;
    return std::stoi(d.substr(9)) == check;
}

// "12.34" gives 1234 and "12" gives 1200. The part after the dot is read as a whole number, so it
// must have exactly two digits.
long long kopecks(const std::string& amount) {
    const auto dot = amount.find('.');
    if (dot == std::string::npos) return std::stoll(amount) * 100;
    return std::stoll(amount.substr(0, dot)) * 100 + std::stoll(amount.substr(dot + 1));
}

// Declared registry totals against the sum of their lines.
std::vector<std::pair<long long, long long>> registryTotals(const std::string& xml) {
    std::vector<std::pair<long long, long long>> out;
    for (const std::string& block : texts(xml, "ДСВ")) {
        auto declared = texts(block, "СуммаВсегоДСВРаботника");
        auto lines = texts(block, "СуммаДСВРаботника");
        // A registry without the employees' total is read as one of employers' contributions, with
        // its own pair of tags. One with neither total makes at(0) throw, which fails the test.
        if (declared.empty()) {
            declared = texts(block, "СуммаВсегоВзносовРаботодателя");
            lines = texts(block, "СуммаВзносовРаботодателя");
        }
        long long sum = 0;
        for (const std::string& l : lines) sum += kopecks(l);
        out.emplace_back(kopecks(declared.at(0)), sum);
    }
    return out;
}

// The five columns of an amounts-by-period block (ВсегоСНачала, НаКонец, three months).
std::vector<long long> columns(const std::string& block) {
    // The order is relied on by index: column 0 is the running total, which contributionMismatches
    // expects to equal the sum of columns 1 to 4.
    std::vector<long long> out;
    for (const char* tag : {"ВС:ВсегоСНачала", "ВС:НаКонец", "ВС:ПервыйМесяц", "ВС:ВторойМесяц", "ВС:ТретийМесяц"})
        out.push_back(kopecks(texts(block, tag).at(0)));
    return out;
}

// База of an activity line: per column, Всего and СуммаИнв.
std::vector<std::pair<long long, long long>> baseOf(const std::string& line) {
    // Same column order as columns(), though the first tag here is ВС:СНачала and not
    // ВС:ВсегоСНачала. The second of each pair is a part of the first, charged at a lower rate.
    std::vector<std::pair<long long, long long>> out;
    const std::string base = texts(line, "ВС:База").at(0);
    for (const char* tag : {"ВС:СНачала", "ВС:НаКонец", "ВС:ПервыйМесяц", "ВС:ВторойМесяц", "ВС:ТретийМесяц"}) {
        const std::string col = texts(base, tag).at(0);
        out.emplace_back(kopecks(texts(col, "ВС:Всего").at(0)), kopecks(texts(col, "ВС:СуммаИнв").at(0)));
    }
    return out;
}

// Исчислено of an activity line in the order of its base columns.
std::vector<long long> computedOf(const std::string& line) {
    const std::string c = texts(line, "ВС:Исчислено").at(0);
    std::vector<long long> out;
    for (const char* tag : {"ВС:ВсегоСНачала", "ВС:НаКонец", "ВС:ПервыйМесяц", "ВС:ВторойМесяц", "ВС:ТретийМесяц"})
        out.push_back(kopecks(texts(c, tag).at(0)));
    return out;
}

// Broken relations of the contributions section, as short names.
std::vector<std::string> contributionMismatches(const std::string& xml) {
    // Adds one entry for each broken relation and column, so a name can repeat. The tests compare
    // the whole list, which makes the order of the checks below part of the result.
    std::vector<std::string> bad;
    const std::string rssv = texts(xml, "РССВ").at(0);
    const auto paid = columns(texts(rssv, "СуммаВыплИн").at(0));
    const auto free = columns(texts(rssv, "СуммаНеПодлОбл").at(0));
    const auto base = columns(texts(rssv, "БазаИсч").at(0));
    const auto computed = columns(texts(rssv, "ИсчислСтрахВзн").at(0));
    // The total since the start must be the amount at the period's end plus the three months, for
    // each of the four blocks.
    for (const auto* c : {&paid, &free, &base, &computed})
        if ((*c)[0] != (*c)[1] + (*c)[2] + (*c)[3] + (*c)[4]) bad.push_back("period total");
    for (std::size_t i = 0; i < 5; ++i)
        if (paid[i] != free[i] + base[i]) bad.push_back("paid = free + base");
    const std::string total = texts(rssv, "Всего").at(0);
    auto lines = texts(rssv, "ОсновнойВЭД");
    const auto units = texts(rssv, "СКЕ");
    // The main line and the units' lines are summed alike; together they must make up the total.
    lines.insert(lines.end(), units.begin(), units.end());
    std::vector<long long> baseSum(5), computedSum(5);
    for (const std::string& line : lines) {
        const auto b = baseOf(line);
        const auto c = computedOf(line);
        // the tariff after discount and surcharge where the line gives one (three decimals), else the
        // tariff itself (percent with two decimals): 0.20 -> 2 thousandths, 0.300 -> 3
        const auto corrected = texts(line, "ТарифУчСкидНадб");
        const std::string tariff = texts(line, "ВС:СтраховойТариф").at(0);
        // The rate is held in tenths of a percent, so that a whole number can express it.
        long long rateMilli = kopecks(tariff) / 10;
        if (!corrected.empty()) {
            // Three decimals are too many for kopecks(), so the dot is removed and the digits are
            // read as thousandths of a percent; dividing by 100 then brings them to the same unit.
            std::string digits = corrected.at(0);
            std::erase(digits, '.');
            rateMilli = std::stoll(digits) / 100;
        }
        for (std::size_t i = 0; i < 5; ++i) {
            baseSum[i] += b[i].first;
            computedSum[i] += c[i];
            // The ВС:СуммаИнв part is charged at six tenths of the rate, the rest in full. With a
            // base of 100000 kopecks, 20000 of them in that part, and rate 2: (80000*2*10 +
            // 20000*2*6) / 10000 = 184 kopecks. The division comes last and drops any fraction of
            // a kopeck.
            const long long expected =
                ((b[i].first - b[i].second) * rateMilli * 10 + b[i].second * rateMilli * 6) / 10000;
            if (c[i] != expected) bad.push_back("line contribution");
        }
    }
    const auto totalBase = baseOf(total);
    const auto totalComputed = computedOf(total);
    for (std::size_t i = 0; i < 5; ++i) {
        // The total line has to agree both with the sum of the lines and with the section's own
        // block; failing either or both adds one entry per column.
        if (totalBase[i].first != baseSum[i] || totalBase[i].first != base[i]) bad.push_back("base over lines");
        if (totalComputed[i] != computedSum[i] || totalComputed[i] != computed[i]) bad.push_back("computed over lines");
    }
    return bad;
}

// Fixture files carry this base in their text, so a build with another base cannot validate them.
bool defaultNamespaceBase() { return std::string_view(MIRT_NS_BASE) == "http://efs1.invalid"; }

}  // namespace

TEST(EmbeddedSchemaValidator, AcceptsTheValidFixturesAndRejectsTheInvalidOnes) {
    if (!defaultNamespaceBase()) GTEST_SKIP() << "fixtures use the default namespace base";
    const auto dir = mirt::testing::fixturesDir() / "efs1-2026";
    std::istringstream manifest(mirt::testing::slurp(dir / "cases.tsv"));
    std::string line;
    // The first row holds the column names and is skipped.
    std::getline(manifest, line);
    int cases = 0;
    while (std::getline(manifest, line)) {
        const std::string file = line.substr(0, line.find('\t'));
        // The tabs on both sides keep "invalid" from counting as valid.
        const bool valid = line.find("\tvalid\t") != std::string::npos;
        const auto result = validator().check(mirt::testing::slurp(dir / file));
        EXPECT_EQ(result.ok(), valid) << file << "\n" << describe(result);
        ++cases;
    }
    // Without this, an empty manifest would pass with nothing checked.
    EXPECT_GT(cases, 0);
}

TEST(GenReport, ReportsOfSeveralSeedsAndSizesPassTheSchema) {
    struct Case {
        std::size_t persons;
        std::uint64_t seed;
    };
    for (Case c : {Case{1, 1}, Case{2, 7}, Case{25, 2}, Case{120, 3}, Case{400, 42}}) {
        const std::string xml = gr::generate(options(c.persons, c.seed));
        const auto result = validator().check(xml);
        EXPECT_TRUE(result.ok()) << c.persons << " persons, seed " << c.seed << "\n" << describe(result);
        // The schema alone would not notice a report with too few persons.
        EXPECT_EQ(personSnils(xml).size(), c.persons);
    }
}

TEST(GenReport, SameOptionsGiveTheSameBytesAndOtherSeedsDiffer) {
    const std::string a = gr::generate(options(150, 5));
    EXPECT_EQ(a, gr::generate(options(150, 5)));
    EXPECT_NE(a, gr::generate(options(150, 6)));
    std::string streamed;
    // The pieces handed to the callback, joined, must be what generate() returns, wherever the
    // writer splits them.
    gr::write(options(150, 5), [&](std::string_view s) { streamed += s; });
    EXPECT_EQ(a, streamed);
}

TEST(GenReport, ValidReportsHaveDistinctCorrectSnilsAndRegistryTotalsThatAddUp) {
    for (std::uint64_t seed : {1u, 9u, 77u}) {
        const std::string xml = gr::generate(options(900, seed));
        const auto snils = personSnils(xml);
        std::map<std::string, int> seen;
        for (const std::string& s : snils) {
            EXPECT_TRUE(snilsCheckNumberOk(s)) << s;
            // Compared by digits, so two spellings of one number would still count as a repeat.
            std::string digits;
            for (char c : s)
                if (c != '-' && c != ' ') digits += c;
            EXPECT_EQ(++seen[digits], 1) << "repeated " << s;
        }
        const auto totals = registryTotals(xml);
        // Guards the loop below, which would prove nothing over an empty list.
        EXPECT_GE(totals.size(), 2u);
        for (const auto& [declared, sum] : totals) EXPECT_EQ(declared, sum);
    }
}

// Event UUIDs of all persons, added and cancelled (whose braces are dropped), in document order.
std::vector<std::string> eventUuids(const std::string& xml) {
    std::vector<std::string> out;
    for (std::string u : texts(xml, "ВС:UUID")) {
        // Without the braces a cancelled event compares equal to an added one that has the same
        // UUID.
        if (u.size() > 2 && u.front() == '{') u = u.substr(1, u.size() - 2);
        out.push_back(std::move(u));
    }
    return out;
}

TEST(GenReport, EventUuidsAreDistinctAcrossPersonsUnlessTheFaultRepeatsOne) {
    for (std::uint64_t seed : {1u, 9u, 77u}) {
        const auto uuids = eventUuids(gr::generate(options(2000, seed)));
        // Makes sure there are enough events for a clash between persons to show.
        ASSERT_GT(uuids.size(), 500u);
        std::map<std::string, int> seen;
        for (const std::string& u : uuids) EXPECT_EQ(++seen[u], 1) << "repeated " << u << ", seed " << seed;
    }
    std::map<std::string, int> seen;
    for (const std::string& u : eventUuids(gr::generate(options(50, 3, {gr::Fault::DuplicateEventUuid})))) ++seen[u];
    // Counts the values that occur more than once, not their occurrences: the fault must repeat
    // one UUID and leave the others distinct.
    EXPECT_EQ(std::count_if(seen.begin(), seen.end(), [](const auto& s) { return s.second > 1; }), 1);
}

TEST(GenReport, EveryFaultKeepsTheSchemaAndChangesTheReport) {
    // Same size and seed as the faulty reports below, so any difference comes from the fault.
    const std::string clean = gr::generate(options(12, 4));
    for (const gr::FaultInfo& f : gr::faults()) {
        const std::string xml = gr::generate(options(12, 4, {f.fault}));
        const auto result = validator().check(xml);
        EXPECT_TRUE(result.ok()) << f.name << "\n" << describe(result);
        EXPECT_NE(xml, clean) << f.name;
        EXPECT_FALSE(f.checks.empty()) << f.name;
    }
}

TEST(GenReport, FaultsChangeWhatTheyName) {
    // The fault spoils the first person's number and must leave the other four correct.
    const auto snils = personSnils(gr::generate(options(5, 3, {gr::Fault::SnilsCheckNumber})));
    EXPECT_FALSE(snilsCheckNumberOk(snils.at(0)));
    for (std::size_t i = 1; i < snils.size(); ++i) EXPECT_TRUE(snilsCheckNumberOk(snils[i]));

    const auto dup = personSnils(gr::generate(options(5, 3, {gr::Fault::DuplicateSnils})));
    EXPECT_EQ(dup.at(0), dup.at(1));

    const auto totals = registryTotals(gr::generate(options(40, 3, {gr::Fault::RegistryTotal})));
    ASSERT_FALSE(totals.empty());
    // The first registry declares 100 kopecks, one rouble, more than its lines add up to; the
    // others stay exact.
    EXPECT_EQ(totals[0].first, totals[0].second + 100);
    for (std::size_t i = 1; i < totals.size(); ++i) EXPECT_EQ(totals[i].first, totals[i].second);

    // With one person and this seed the plain report holds a single reason, so its absence here is
    // the fault's doing.
    const std::string noReason = gr::generate(options(1, 3, {gr::Fault::DismissalWithoutReason}));
    EXPECT_EQ(texts(noReason, "ВС:Причина").size(), 0u);
    EXPECT_EQ(texts(gr::generate(options(1, 3)), "ВС:Причина").size(), 1u);
}

TEST(GenReport, ContributionsSectionAddsUpUnlessTheFaultIsAsked) {
    for (std::size_t persons : {1u, 30u, 700u}) {
        const auto bad = contributionMismatches(gr::generate(options(persons, 11)));
        // The message is evaluated only when the expectation fails, that is when the list has a
        // front().
        EXPECT_TRUE(bad.empty()) << persons << " persons: " << bad.front();
    }
    const auto bad = contributionMismatches(gr::generate(options(30, 11, {gr::Fault::ContributionsTotal})));
    // One entry of each name means that a single column of the paid amounts is off, while the
    // base, the lines and the computed amounts still agree.
    EXPECT_EQ(bad, (std::vector<std::string>{"period total", "paid = free + base"}));
    // In both unit faults the line's own contribution is reported first, because lines are checked
    // before totals. The empty list for the tariff fault says that the contributions still follow
    // from the tariff written, so the fault does not show in these sums.
    const struct {
        gr::Fault fault;
        std::vector<std::string> broken;
    } lineFaults[] = {
        {gr::Fault::UnitBaseAboveLines, {"line contribution", "base over lines"}},
        {gr::Fault::UnitContributionMonth, {"line contribution", "computed over lines"}},
        {gr::Fault::MainLineTariff, {}},
    };
    for (const auto& f : lineFaults)
        EXPECT_EQ(contributionMismatches(gr::generate(options(30, 11, {f.fault}))), f.broken)
            << gr::faultInfo(f.fault).name;
}

// The generator writes whatever base it is given, and the schemas then know none of the report's
// elements.
TEST(GenReport, OtherNamespaceBaseIsWrittenAndFailsTheBuiltInSchemas) {
    gr::Options o = options(3, 1);
    o.nsBase = "urn:other-base";
    const std::string xml = gr::generate(o);
    EXPECT_NE(xml.find("xmlns=\"urn:other-base/ЕФС-1/2026-01-01\""), std::string::npos);
    EXPECT_FALSE(validator().check(xml).ok());
}

TEST(GenReport, RejectsOptionsItCannotHonour) {
    struct Case {
        const char* name;
        gr::Options options;
    };
    gr::Options quote = options(3, 1);
    quote.nsBase = "http://x\"y";
    gr::Options empty = options(3, 1);
    empty.nsBase.clear();
    gr::Options unknownFormat = options(3, 1);
    unknownFormat.format = "2021-01-01";
    // Each entry has one thing wrong. A duplicate SNILS needs a second person to repeat it, and a
    // quote would end the namespace attribute early.
    const Case cases[] = {
        {"no persons", options(0, 1)},
        {"too many persons", options(1000001, 1)},
        {"duplicate SNILS with one person", options(1, 1, {gr::Fault::DuplicateSnils})},
        {"quote in namespace base", quote},
        {"empty namespace base", empty},
        {"format the generator does not write", unknownFormat},
    };
    for (const Case& c : cases) {
        // validate() gives a value for options it refuses, and generate() must refuse the same
        // ones by throwing, so a caller that skips validate() gets no report.
        EXPECT_TRUE(gr::validate(c.options).has_value()) << c.name;
        EXPECT_THROW(gr::generate(c.options), std::invalid_argument) << c.name;
    }
}

TEST(GenReport, FaultNamesRoundTrip) {
    for (const gr::FaultInfo& f : gr::faults()) {
        ASSERT_TRUE(gr::faultByName(f.name).has_value()) << f.name;
        EXPECT_EQ(*gr::faultByName(f.name), f.fault);
    }
    EXPECT_FALSE(gr::faultByName("no-such-fault").has_value());
}
