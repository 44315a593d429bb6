/*
 * Builds a synthetic ЕФС-1 report as XML text from a seed and passes it to a sink in chunks. The
 * write function validates the options, then drives the section writers over one shared Report,
 * and an Out turns their elements into text in the chosen format. The persons come first, because
 * writePerson stores a summary of each one, and the early-pension, registry and contribution
 * sections are computed from those summaries. A requested fault is applied where the value
 * concerned is written, leaving the rest of the report consistent. Random values come from seeded
 * streams, so equal options give equal text.
 */
#include "ReportGenerator.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace tools::genreport {

namespace {

// Lookup goes by the quoted name, which need not mirror the enumerator: UnitBaseAboveLines is
// requested as unit-base-month. The last number is the minPersons that validate enforces, so
// duplicate-snils needs 2 because it changes the second person. A new fault needs a row here, a
// larger array size and a has() test in the writer that applies it.
constexpr std::array<FaultInfo, 29> kFaults{{
    {Fault::SnilsCheckNumber, "snils-check", "the first person's SNILS gets a wrong check number", "ВСЗЛ.ОП.1.1", 1},
    {Fault::DuplicateSnils, "duplicate-snils",
     "the second person gets the SNILS of the first (and stays out of the payment registries)", "ВС.ЕФС-1.1.5", 2},
    {Fault::ContributionsTotal, "contributions-total",
     "СуммаВыплИн/ВсегоСНачала of the contributions section is 100.00 too high",
     "ВС.ЕФС-ОСС.1.11, ВС.ЕФС-ОСС.1.12, ВС.ЕФС-ОСС.1.24, ВС.ЕФС-ОСС.1.107", 1},
    {Fault::RegistryTotal, "registry-total", "СуммаВсегоДСВРаботника of the first payment registry is 1.00 too high",
     "ВС.ЕФС-ДСВ.1.2", 1},
    {Fault::PublicPayTotal, "public-pay-total", "Итого of the first person's public-service pay is 10.00 too high",
     "ВС.ЕФС-СЗПГос.1.21", 1},
    {Fault::PublicPayContractOverlap, "public-pay-contract-overlap",
     "the first person's public-service pay gets a second main-job УЗиЗП within the first one's period",
     "ВС.ЕФС-СЗПГос.1.9", 1},
    {Fault::PublicPayOutsideMonth, "public-pay-outside-month",
     "the first person's public-service pay period starts in the month before the reporting month", "ВС.ЕФС-СЗПГос.1.3",
     1},
    {Fault::PublicPayMedicalCode, "public-pay-medical-code",
     "the first person's СоУЗ carries a medical code (ВМП 2) in an organisation without OID", "ВС.ЕФС-СЗПГос.1.13", 1},
    {Fault::PublicPayRepeatedBlock, "public-pay-repeated-block",
     "the first person's public-service pay block is given twice", "ВС.ЕФС-1.1.12", 1},
    {Fault::DismissalWithoutReason, "dismissal-without-reason", "the first person's dismissal event has no Причина",
     "ВС.ЕФС-СЗВ-ТД.1.20", 1},
    {Fault::MedicalExamAboveTotal, "medical-exam-above-total", "ПрошЧисл of the workplace assessment exceeds ОбщЧисл",
     "ВС.ЕФС-ОСС.1.114", 1},
    {Fault::DuplicateEventUuid, "duplicate-event-uuid",
     "the first person's dismissal event repeats the UUID of the hiring event", "ВС.ЕФС-СЗВ-ТД.1.10", 1},
    {Fault::StajPeriodOverlap, "staj-period-overlap",
     "the first person's service record gets a second period from the middle of the first to its end",
     "ВС.ЕФС-СЗВ-СТАЖ.1.37, ВС.ЕФС-СЗВ-СТАЖ.1.38", 1},
    {Fault::StajCorrectedYearOnInitial, "staj-corrected-year-on-initial",
     "the first person's initial service record names a КоррОтмПериод", "ВС.ЕФС-СЗВ-СТАЖ.1.2", 1},
    {Fault::StajCoefficientAboveTwo, "staj-coefficient-above-two",
     "the ТУ Коэффициент of the first person's service line is 2.5", "ВС.ЕФС-СЗВ-СТАЖ.1.33", 1},
    {Fault::StajTerritoryWithoutCoefficient, "staj-territory-without-coefficient",
     "the ТУ МКС of the first person's service line has no Коэффициент", "ВС.ЕФС-СЗВ-СТАЖ.1.5", 1},
    {Fault::StajEmptyLine, "staj-empty-line", "the first person's service period gets a second, empty ЛьготныйСтаж",
     "ВСЗЛ.ЛСТАЖ.1.1", 1},
    {Fault::StajUnpaidContractWithIs, "staj-unpaid-contract-with-is",
     "the first person's service period gets three more ЛьготныйСтаж: only an empty СОУТ, only an ИС of "
     "Основание БЕЗР, and ДопСведенияИС НЕОПЛАВТ beside an ИС of Основание БЕЗР",
     "ВС.ЕФС-СЗВ-СТАЖ.1.40", 1},
    {Fault::UnitBaseAboveLines, "unit-base-month",
     "Всего of ПервыйМесяц in the База of the first СКЕ line is 100.00 too high", "ВС.ЕФС-ОСС.1.80, ВС.ЕФС-ОСС.1.96",
     1},
    {Fault::UnitContributionMonth, "unit-contribution-month",
     "ПервыйМесяц in the Исчислено of the first СКЕ line is 10.00 too high (its ВсегоЗаТриМес is not)",
     "ВС.ЕФС-ОСС.1.99, ВС.ЕФС-ОСС.1.101, ВС.ЕФС-ОСС.1.118", 1},
    {Fault::MainLineTariff, "main-line-tariff",
     "ТарифУчСкидНадб of the ОсновнойВЭД line is 0.310 instead of the 0.300 of its tariff and surcharge",
     "ВС.ЕФС-ОСС.1.87", 1},
    {Fault::TariffBesideTaxableBase, "tariff-beside-taxable-base",
     "РССВ gives its own СтраховойТариф beside the taxable base of Тип 1", "ВС.ЕФС-ОСС.1.64", 1},
    {Fault::HarmfulAboveInsured, "harmful-above-insured", "РабОпас of the head counts is one more than РабПоОбСоцСтрах",
     "ВС.ЕФС-ОСС.1.8", 1},
    {Fault::RecordDisabledAbovePaid, "record-disabled-above-paid",
     "ВыплИнв of the staffing record's first month is 1.00 above its ВыплРаб", "ВС.ЕФС-ОСС.1.108", 1},
    {Fault::PeriodYearAhead, "period-year-ahead", "Год of the contributions period lies in the future",
     "ВС.ЕФС-ОСС.1.119, ВС.ЕФС-ОСС.1.120", 1},
    {Fault::AssessedAboveClasses, "assessed-above-classes",
     "Всего of the workplace assessment is one more than its classes and its workplaces",
     "ВС.ЕФС-ОСС.1.116, ВС.ЕФС-ОСС.1.117", 1},
    {Fault::OccupationCode, "occupation-code",
     "the first person's events give КодВФпоОКЗ with a check digit the classifier does not have", "ВС.Б-ЕНСИ.1.4", 1},
    {Fault::CitizenshipCode, "citizenship-code", "the first person's Гражданство is 999, a code of no country",
     "ВС.Б-ЕНСИ.1.3", 1},
    {Fault::EarlyPensionYear, "early-pension-year",
     "ОтчетныйПериод of the early-pension block is 2099, a year to come, for which no service record is given",
     "ВС.ЕФС-ДНП.1.5, ВС.ЕФС-ДНП.1.6, ВС.ЕФС-СЗВ-СТАЖ.1.43", 1},
}};

// ---------------------------------------------------------------- randomness

// splitmix64: the same numbers on every platform for the same seed.
struct Rng {
    std::uint64_t state;
    std::uint64_t next() {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // The zero guard avoids a division by zero, and in that case no number is drawn from the
    // stream.
    std::uint64_t below(std::uint64_t n) { return n == 0 ? 0 : next() % n; }
    // Both ends are included: between(1, 12) asks below for 12 values and can return 12. The
    // caller must keep hi at or above lo, since a larger negative difference would turn into a
    // huge unsigned range.
    std::int64_t between(std::int64_t lo, std::int64_t hi) {
        return lo + static_cast<std::int64_t>(below(static_cast<std::uint64_t>(hi - lo + 1)));
    }
    // The argument is a chance in thousandths: permille(40) is true for the draws 0 to 39 of 1000,
    // that is 4 %. It takes one number from the stream whatever the result.
    bool permille(unsigned p) { return below(1000) < p; }
    template <class T, std::size_t N>
    const T& pick(const std::array<T, N>& a) {
        return a[below(N)];
    }
};

// The output step of Rng::next without its state advance, used to spread seeds and stream numbers
// over 64 bits. It maps distinct inputs to distinct outputs.
std::uint64_t mix64(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// The stream number is hashed into the start state: stepping the state linearly would make
// each stream the previous one shifted by one draw.
Rng rngFor(std::uint64_t seed, std::uint64_t stream) {
    // Stream 0 serves the report-level sections, index + 1 a person, and the highest number the
    // SNILS offset. As a person has a separate stream, one more draw for one person leaves the
    // names, dates and pay of the others unchanged.
    Rng r{mix64(seed * 0xD1B54A32D192ED03ull + 0x632BE59BD9B4E019ull) ^ mix64(stream + 0x2545F4914F6CDD1Dull)};
    r.next();
    return r;
}

// ---------------------------------------------------------------- dates

struct Date {
    int y, m, d;
};

// Days since 1970-01-01 in the Gregorian calendar. The year is counted from March, so that a leap
// day falls at its end and the month lengths follow one formula. For 2025-01-01 the year becomes
// 2024, era 5, yoe 24 and doy 306, which gives doe 9072 and the result 730485 + 9072 - 719468 =
// 20089.
long daysFromCivil(Date dt) {
    int y = dt.y - (dt.m <= 2);
    // Division truncates towards zero, so negative years are shifted first to land in the era
    // below.
    long era = (y >= 0 ? y : y - 399) / 400;
    unsigned yoe = static_cast<unsigned>(y - era * 400);
    unsigned doy = (153 * (dt.m + (dt.m > 2 ? -3 : 9)) + 2) / 5 + dt.d - 1;
    unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long>(doe) - 719468;
}

// The inverse of daysFromCivil, so that addDays can cross month and year ends by plain addition.
// The same March-based year is used until the last lines.
Date civilFromDays(long z) {
    z += 719468;
    long era = (z >= 0 ? z : z - 146096) / 146097;
    unsigned doe = static_cast<unsigned>(z - era * 146097);
    // The three corrections take out the leap days within the 400-year era, so that the last day
    // of a leap year does not count as the first of the next.
    unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    int y = static_cast<int>(yoe) + static_cast<int>(era * 400);
    unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    unsigned mp = (5 * doy + 2) / 153;
    int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February belong to the previous March-based year, hence the added one.
    return {y + (m <= 2), m, d};
}

Date addDays(Date dt, long n) { return civilFromDays(daysFromCivil(dt) + n); }

// Measures the distance between the first of this month and the first of the next. December takes
// 1 January of the following year, so leap years need no table.
int daysInMonth(int y, int m) {
    return static_cast<int>(daysFromCivil({m == 12 ? y + 1 : y, m == 12 ? 1 : m + 1, 1}) - daysFromCivil({y, m, 1}));
}

// ---------------------------------------------------------------- text output

// What a format changes in the report: its namespaces, the element names and values that
// differ from 2026-01-01.
struct FormatSpec {
    std::string_view name;          // the --format value: the version, with its variant where two share it
    std::string_view version;       // "2026-01-01"; also the date of the report and types namespaces
    std::string_view root;          // "ЭДКДЛ", or "ЭДЗМТ" of the AF-2 variant
    std::string_view unifiedTypes;  // date of the unified types namespace
    std::string_view serviceTypes;  // date of the АФ types namespace
    std::string_view insurerTypes;  // date of the ВС types namespace
    bool carryOverAtEnd;            // "НаКонец" (else "НаНачало")
    bool payUnitNotCountedMark;     // "РабНеВклРасчЧисл"
    bool contractCodes;        // "ЯвляетсяСовместителем" holds a contract code (else a boolean)
    bool internationalPhone;   // "Телефон" may start with "+"
    bool freeWorkplaceNumber;  // "СОУТ/Номер" of up to 20 characters (else 20 digits and a letter)
};

constexpr FormatSpec kFormatSpecs[] = {
    {"2026-01-01", "2026-01-01", "ЭДКДЛ", "2025-01-01", "2025-01-01", "2025-01-01", true, true, true, true, true},
    {"2024-01-01", "2024-01-01", "ЭДКДЛ", "2023-04-03", "2023-04-03", "2023-04-03", true, true, true, false, true},
    {"2023-04-03", "2023-04-03", "ЭДКДЛ", "2023-04-03", "2023-04-03", "2023-04-03", false, false, false, false, false},
    {"2024-01-01-AF-2", "2024-01-01", "ЭДЗМТ", "2017-08-21", "2018-12-07", "2017-10-23", true, true, true, false, true},
    {"2022-09-22", "2022-09-22", "ЭДЗМТ", "2017-08-21", "2018-12-07", "2017-10-23", false, false, false, false, true},
};
// The names as formats() publishes them, listed by position because the table holds whole records.
// A new row in kFormatSpecs has to be added here too, and in the list of names that validate puts
// in its message.
constexpr std::array<std::string_view, 5> kFormatNames{kFormatSpecs[0].name, kFormatSpecs[1].name, kFormatSpecs[2].name,
                                                       kFormatSpecs[3].name, kFormatSpecs[4].name};

// Matches the full name including a variant suffix, not the version field, which two rows share.
// The pointer refers to the static table; nullptr means an unknown format, which validate turns
// into an error message.
const FormatSpec* formatSpec(std::string_view version) {
    for (const FormatSpec& f : kFormatSpecs)
        if (f.name == version) return &f;
    return nullptr;
}

// Text is collected in a buffer and handed to the sink from close once a chunk is full, or from
// finish. The callers keep the XML well formed: an open needs a close with the same tag, because
// no stack of open elements is kept. The sink and the format are held by reference and must
// outlive the object.
class Out {
public:
    Out(const std::function<void(std::string_view)>& sink, int depth, const FormatSpec& format, bool compact)
        : sink_(sink), depth_(depth), format_(format), compact_(compact) {
        // The room above the chunk size takes the elements written between reaching the limit and
        // the next close, so the buffer seldom has to grow.
        buf_.reserve(kChunk + 65536);
    }

    void raw(std::string_view s) { buf_ += s; }
    // Compact output drops the leading blanks but keeps the line breaks that follow the tags.
    void indent() {
        if (!compact_) buf_.append(static_cast<std::size_t>(depth_) * 2, ' ');
    }
    void open(std::string_view tag) {
        // The name is translated before the prefix is looked up, because named compares the
        // Cyrillic form of the tag. Here and in close an empty result is not handled; an element
        // that a format may lack has to be written through leaf.
        tag = named(tag);
        indent();
        buf_ += '<';
        prefixed(tag);
        buf_ += ">\n";
        ++depth_;
    }
    void close(std::string_view tag) {
        tag = named(tag);
        --depth_;
        indent();
        buf_ += "</";
        prefixed(tag);
        buf_ += ">\n";
        // An element end is where the buffer is checked, so a chunk passed on here ends after a
        // complete closing tag.
        maybeFlush();
    }
    void leaf(std::string_view tag, std::string_view text) {
        tag = named(tag);
        if (tag.empty()) return;  // no such element in the format
        indent();
        buf_ += '<';
        prefixed(tag);
        buf_ += '>';
        escaped(text);
        buf_ += "</";
        prefixed(tag);
        buf_ += ">\n";
    }
    void empty(std::string_view tag) {
        tag = named(tag);
        indent();
        buf_ += '<';
        prefixed(tag);
        buf_ += "/>\n";
    }
    // The namespace prefix of ВС, УТ, АФ or ВСТ as this report writes it.
    std::string_view prefix(std::string_view cyrillic) const {
        // The same lookup serves the tags and the xmlns declarations in write, which is what keeps
        // the two in agreement in compact output.
        if (!compact_) return cyrillic;
        for (const auto& [from, to] : kLatinPrefixes)
            if (cyrillic == from) return to;
        return cyrillic;
    }
    void leaf(std::string_view tag, long long v) { leaf(tag, std::string_view(num(v))); }
    void leafDate(std::string_view tag, Date d) { leaf(tag, std::string_view(date(d))); }
    void leafMoney(std::string_view tag, long long kop) { leaf(tag, std::string_view(money(kop))); }

    // Has to be called after the last text: there is no destructor that passes on the rest of the
    // buffer.
    void finish() {
        if (!buf_.empty()) sink_(buf_);
        buf_.clear();
    }

    static std::string num(long long v) { return std::to_string(v); }
    // Builds YYYY-MM-DD digit by digit, with leading zeros and without locale or stream
    // formatting. It expects a year from 0 to 9999.
    static std::string date(Date d) {
        char b[16];
        b[0] = static_cast<char>('0' + d.y / 1000 % 10);
        b[1] = static_cast<char>('0' + d.y / 100 % 10);
        b[2] = static_cast<char>('0' + d.y / 10 % 10);
        b[3] = static_cast<char>('0' + d.y % 10);
        b[4] = '-';
        b[5] = static_cast<char>('0' + d.m / 10);
        b[6] = static_cast<char>('0' + d.m % 10);
        b[7] = '-';
        b[8] = static_cast<char>('0' + d.d / 10);
        b[9] = static_cast<char>('0' + d.d % 10);
        return std::string(b, 10);
    }
    // Kopecks as "roubles.kk".
    static std::string money(long long kop) {
        std::string s;
        // The sign is split off first, because the remainder of a negative number is negative and
        // would give wrong digit characters. So -12345 becomes -123.45, and 5 becomes 0.05.
        if (kop < 0) {
            s += '-';
            kop = -kop;
        }
        s += std::to_string(kop / 100);
        s += '.';
        s += static_cast<char>('0' + kop % 100 / 10);
        s += static_cast<char>('0' + kop % 10);
        return s;
    }

    const FormatSpec& format() const { return format_; }

private:
    static constexpr std::size_t kChunk = 1 << 20;
    // Prefixes are compared as a whole, so ВСТ does not fall under the entry for ВС.
    static constexpr std::pair<std::string_view, std::string_view> kLatinPrefixes[] = {
        {"ВС", "tefs"}, {"УТ", "ut"}, {"АФ", "af"}, {"ВСТ", "vs"}};

    void prefixed(std::string_view tag) {
        const auto colon = tag.find(':');
        // A tag without a colon belongs to the default namespace that write declares on the root,
        // so it is written as it stands.
        if (colon == std::string_view::npos) {
            buf_ += tag;
            return;
        }
        buf_ += prefix(tag.substr(0, colon));
        buf_ += tag.substr(colon);
    }

    // The element's name in the format written; empty for an element the format does not have.
    std::string_view named(std::string_view tag) const {
        // Callers use one set of names for all formats, and the differences are settled here.
        // Where the carry-over is given at the start, ВС:НаКонец becomes ВС:НаНачало in the
        // opening and the closing tag alike.
        if (!format_.carryOverAtEnd && tag == "ВС:НаКонец") return "ВС:НаНачало";
        if (!format_.payUnitNotCountedMark && tag == "РабНеВклРасчЧисл") return {};
        return tag;
    }

    // Works on single bytes: in UTF-8 the bytes of a Cyrillic letter are all above the ASCII range
    // and cannot be taken for markup. The hospital name in kLines contains quotes and comes out
    // with &quot; in their place.
    void escaped(std::string_view t) {
        for (char c : t) {
            switch (c) {
                case '&':
                    buf_ += "&amp;";
                    break;
                case '<':
                    buf_ += "&lt;";
                    break;
                case '>':
                    buf_ += "&gt;";
                    break;
                case '"':
                    buf_ += "&quot;";
                    break;
                default:
                    buf_ += c;
            }
        }
    }
    void maybeFlush() {
        if (buf_.size() >= kChunk) {
            // The view handed over points into the buffer, which is emptied next, so the sink must
            // use or copy the text during the call.
            sink_(buf_);
            buf_.clear();
        }
    }

    const std::function<void(std::string_view)>& sink_;
    std::string buf_;
    int depth_ = 0;
    const FormatSpec& format_;
    bool compact_;
};

// ---------------------------------------------------------------- identifiers

int snilsCheckNumber(long long first9) {
    static constexpr int kWeights[9] = {9, 8, 7, 6, 5, 4, 3, 2, 1};
    int sum = 0;
    for (int i = 8; i >= 0; --i) {
        sum += static_cast<int>(first9 % 10) * kWeights[i];
        first9 /= 10;
    }
    int r = sum % 101;
    // A remainder of 100 would need three digits and counts as 00.
    return r == 100 ? 0 : r;
}

// Joins the padded number and its check number: 1002000 with 15 gives 001-002-000 15, or
// 001-002-000-15 with hyphenLast. The number must have at most nine digits, or the padding length
// below would wrap around, and check must lie between 0 and 99.
std::string snilsText(long long first9, int check, bool hyphenLast) {
    char b[16];
    std::string digits = std::to_string(first9);
    digits.insert(0, 9 - digits.size(), '0');
    b[0] = digits[0], b[1] = digits[1], b[2] = digits[2], b[3] = '-';
    b[4] = digits[3], b[5] = digits[4], b[6] = digits[5], b[7] = '-';
    b[8] = digits[6], b[9] = digits[7], b[10] = digits[8];
    b[11] = hyphenLast ? '-' : ' ';
    b[12] = static_cast<char>('0' + check / 10);
    b[13] = static_cast<char>('0' + check % 10);
    return std::string(b, 14);
}

// Digits with the tax-number check digits appended (weights of the tax service).
std::string withInnChecks(std::string digits) {
    // The lambda appends to the string it reads from, which is why the second call for a ten-digit
    // input can weigh the first check digit as well. With 290000000 the sum is 2 × 2 + 9 × 4 = 40,
    // the remainder modulo 11 is 7, and the result is 2900000007.
    auto check = [&](std::initializer_list<int> weights) {
        int sum = 0, i = 0;
        for (int w : weights) sum += (digits[static_cast<std::size_t>(i++)] - '0') * w;
        digits += static_cast<char>('0' + sum % 11 % 10);
    };
    if (digits.size() == 9) {
        check({2, 4, 10, 3, 5, 9, 4, 6, 8});
    } else {
        check({7, 2, 4, 10, 3, 5, 9, 4, 6, 8});
        check({3, 7, 2, 4, 10, 3, 5, 9, 4, 6, 8});
    }
    return digits;
}

// Takes n numbers from the stream in either mode. By default the first digit is 1 to 9, so the
// text keeps its length when read as a number.
std::string digitsOf(Rng& r, int n, bool nonZeroFirst = true) {
    std::string s;
    for (int i = 0; i < n; ++i) s += static_cast<char>('0' + ((i == 0 && nonZeroFirst) ? 1 + r.below(9) : r.below(10)));
    return s;
}

// A leading 1 and eleven random digits, followed by the remainder modulo 11 of these twelve. A
// remainder of 10 is cut to its last digit: 100000000000 leaves 10 and gets the check digit 0.
std::string ogrn(Rng& r) {
    std::string s = digitsOf(r, 11, false);
    s.insert(s.begin(), '1');
    long long first12 = std::stoll(s);
    s += static_cast<char>('0' + first12 % 11 % 10);
    return s;
}

// A bijection of the numbers below 2^60: each step (add, odd multiply, xor-shift) is one.
std::uint64_t scramble60(std::uint64_t x, std::uint64_t salt) {
    // The mask after the addition and the multiplications keeps the value within 60 bits. The
    // steps must stay reversible, because uuid relies on two serials not meeting in one result; an
    // even multiplier, for example, would lose a bit.
    constexpr std::uint64_t kMask = (1ull << 60) - 1;
    x = (x + salt) & kMask;
    x = (x * 0x9E3779B97F4A7C15ull) & kMask;
    x ^= x >> 29;
    x = (x * 0xBF58476D1CE4E5B9ull) & kMask;
    return x ^ (x >> 32);
}

// A version-4 UUID whose first half (60 bits beside the version nibble) comes from the serial,
// so distinct serials of one report never give the same UUID; the rest is random.
std::string uuid(Rng& r, std::uint64_t seed, std::uint64_t serial) {
    static constexpr char kHex[] = "0123456789abcdef";
    // The salt depends on the seed, so reports of different seeds do not walk through the same
    // sequence. One number of the caller's stream is used for the second half.
    const std::uint64_t a = scramble60(serial, mix64(seed ^ 0x5851F42D4C957F2Dull)), b = r.next();
    std::string s;
    for (int i = 0; i < 32; ++i) {
        // Positions 0 to 11 take the low 48 bits of the scrambled serial, position 12 is the
        // version, and positions 13 to 15 take the remaining 12 bits. The index is one lower there
        // because the version nibble took up a place.
        int nib = 0;
        if (i < 12)
            nib = static_cast<int>((a >> (i * 4)) & 0xF);
        else if (i == 12)
            nib = 4;
        else if (i < 16)
            nib = static_cast<int>((a >> ((i - 1) * 4)) & 0xF);
        else
            nib = static_cast<int>((b >> ((i - 16) * 4)) & 0xF);
        // The variant allows just the digits 8, 9, a and b at this place, so two bits of the
        // random half survive.
        if (i == 16) nib = 8 + (nib & 3);
        if (i == 8 || i == 12 || i == 16 || i == 20) s += '-';
        s += kHex[nib];
    }
    return s;
}

// ---------------------------------------------------------------- reference lists

struct Surname {
    std::string_view male, female;
};
constexpr std::array<Surname, 42> kSurnames{{
    {"Иванов", "Иванова"},     {"Петров", "Петрова"},      {"Сидоров", "Сидорова"},     {"Смирнов", "Смирнова"},
    {"Кузнецов", "Кузнецова"}, {"Попов", "Попова"},        {"Васильев", "Васильева"},   {"Соколов", "Соколова"},
    {"Михайлов", "Михайлова"}, {"Новиков", "Новикова"},    {"Фёдоров", "Фёдорова"},     {"Морозов", "Морозова"},
    {"Волков", "Волкова"},     {"Алексеев", "Алексеева"},  {"Лебедев", "Лебедева"},     {"Семёнов", "Семёнова"},
    {"Егоров", "Егорова"},     {"Павлов", "Павлова"},      {"Козлов", "Козлова"},       {"Степанов", "Степанова"},
    {"Николаев", "Николаева"}, {"Орлов", "Орлова"},        {"Андреев", "Андреева"},     {"Макаров", "Макарова"},
    {"Никитин", "Никитина"},   {"Захаров", "Захарова"},    {"Зайцев", "Зайцева"},       {"Соловьёв", "Соловьёва"},
    {"Борисов", "Борисова"},   {"Яковлев", "Яковлева"},    {"Григорьев", "Григорьева"}, {"Романов", "Романова"},
    {"Воробьёв", "Воробьёва"}, {"Сергеев", "Сергеева"},    {"Кузьмин", "Кузьмина"},     {"Фролов", "Фролова"},
    {"Дмитриев", "Дмитриева"}, {"Королёв", "Королёва"},    {"Гусев", "Гусева"},         {"Белов", "Белова"},
    {"Шевченко", "Шевченко"},  {"Коваленко", "Коваленко"},
}};
constexpr std::array<std::string_view, 20> kMaleNames{
    "Александр", "Алексей", "Андрей", "Дмитрий", "Евгений", "Иван",     "Игорь", "Максим", "Михаил", "Николай",
    "Олег",      "Павел",   "Роман",  "Сергей",  "Юрий",    "Владимир", "Артём", "Виктор", "Денис",  "Кирилл"};
constexpr std::array<std::string_view, 20> kFemaleNames{
    "Анна",   "Елена",  "Ольга",   "Наталья", "Татьяна", "Ирина", "Светлана", "Мария",  "Екатерина", "Юлия",
    "Марина", "Галина", "Людмила", "Дарья",   "Ксения",  "Вера",  "Надежда",  "Полина", "Алина",     "Софья"};
// The Surname type is reused here for its pair of male and female forms.
constexpr std::array<Surname, 17> kPatronymics{{
    {"Александрович", "Александровна"},
    {"Алексеевич", "Алексеевна"},
    {"Андреевич", "Андреевна"},
    {"Дмитриевич", "Дмитриевна"},
    {"Евгеньевич", "Евгеньевна"},
    {"Иванович", "Ивановна"},
    {"Игоревич", "Игоревна"},
    {"Максимович", "Максимовна"},
    {"Михайлович", "Михайловна"},
    {"Николаевич", "Николаевна"},
    {"Олегович", "Олеговна"},
    {"Павлович", "Павловна"},
    {"Романович", "Романовна"},
    {"Сергеевич", "Сергеевна"},
    {"Юрьевич", "Юрьевна"},
    {"Владимирович", "Владимировна"},
    {"Викторович", "Викторовна"},
}};
struct Foreign {
    std::string_view surname, name, country;
};
// The names are male forms and have no patronymic, so writePerson does not draw a female foreigner
// and leaves out УТ:Отчество for them.
constexpr std::array<Foreign, 8> kForeigners{{
    {"Каримов", "Алишер", "860"},
    {"Рахимов", "Фаррух", "860"},
    {"Назаров", "Рустам", "762"},
    {"Шарипов", "Далер", "762"},
    {"Ковальчук", "Олег", "112"},
    {"Жумабаев", "Ерлан", "398"},
    {"Мирзоев", "Бахтиёр", "762"},
    {"Асанов", "Тимур", "417"},
}};

// Positions of the hospital: title, occupation code with the check digit of the classifier,
// department, pay range (roubles), early-pension ground ("" none) and the contribution line
// (0 main activity, 1.. units).
struct Position {
    std::string_view title, okz, unit;
    int payLo, payHi;
    std::string_view vl;
    int line;
};
// Row 0 is the job of the first person, and several faults rely on it having an early-pension
// ground. The rows pair up by index with kPositionWeights, and the last column must be a valid
// index of kLines. The occupation code must keep its check digit as the sixth character, where the
// occupation-code fault changes it.
constexpr std::array<Position, 12> kPositions{{
    {"Врач-терапевт", "2211.2", "Терапевтическое отделение", 95000, 160000, "27-ГД", 0},
    {"Врач-хирург", "2212.6", "Хирургическое отделение", 110000, 190000, "27-ГД", 0},
    {"Медицинская сестра", "3221.6", "Терапевтическое отделение", 52000, 85000, "27-ГД", 0},
    {"Медицинская сестра", "3221.6", "Хирургическое отделение", 55000, 90000, "27-ГД", 0},
    {"Фельдшер", "3256.2", "Фельдшерско-акушерский пункт", 50000, 78000, "27-СМ", 0},
    {"Санитар", "5321.0", "Приемное отделение", 36000, 48000, "", 0},
    {"Бухгалтер", "3313.2", "Бухгалтерия", 45000, 70000, "", 0},
    {"Инженер-программист", "2512.1", "Отдел информационных технологий", 60000, 110000, "", 0},
    {"Водитель автомобиля", "8322.6", "Хозяйственный отдел", 42000, 60000, "", 0},
    {"Уборщик служебных помещений", "9112.0", "Хозяйственный отдел", 30000, 38000, "", 0},
    {"Повар", "5120.2", "Пищеблок", 38000, 52000, "", 1},
    {"Оператор стиральных машин", "8157.9", "Прачечная", 34000, 44000, "", 2},
}};
// Relative frequency of the rows of kPositions. The weights add up to 77, the bound of the draw in
// writePerson; if one changes, that bound has to follow, or the last rows become too rare or a
// draw finds no row.
constexpr std::array<int, 12> kPositionWeights{10, 6, 14, 10, 4, 8, 4, 3, 4, 6, 5, 3};

struct Line {
    std::string_view name, okved, unit, tariff;  // tariff in percent, two decimals
    int rateMilli;                               // tariff / 100 in thousandths
};
// The main line's tariff with its discount and surcharge: 0.20 × (1 − 0.000 + 0.500) = 0.300,
// charged at 0.003 of the base.
constexpr std::string_view kMainDiscount = "0.00", kMainSurcharge = "50.00", kMainTotalTariff = "0.300";
// Used instead of the rateMilli of kLines[0], which stands for the tariff before the surcharge:
// 0.300 percent is 0.003 of the base, hence 3 thousandths.
constexpr int kMainRateMilli = 3;
constexpr std::array<Line, 3> kLines{{
    {"Деятельность больничных организаций", "86.10", "ГБУЗ АО \"Городская клиническая больница № 7\"", "0.20", 2},
    {"Деятельность по обеспечению питанием", "56.29", "Пищеблок", "0.50", 5},
    {"Стирка и химическая чистка текстильных изделий", "96.01", "Прачечная", "0.40", 4},
}};

// The first code stands at the end again, so it is drawn in two of six cases.
constexpr std::array<std::string_view, 6> kDismissalCodes{"п3ч1с77тк", "п1ч1с77тк", "п2ч1с77тк",
                                                          "п5ч1с77тк", "п7ч1с77тк", "п3ч1с77тк"};
constexpr std::string_view kDismissalReason = "Расторжение трудового договора по инициативе работника";

// The text of АФ:ДатаВремя at the end of write names the same day and has to be changed along with
// this date.
constexpr Date kFilled{2026, 1, 20};
constexpr int kYear = 2025;

// ---------------------------------------------------------------- per-person summary

struct PersonSummary {
    std::string snils;
    // Views into the static name tables, which stay valid for the whole run.
    std::string_view last, first, middle;
    // The column order is relied on by Columns::of and by the mapping of months in writePerson:
    // January to September go to index 0, October to December to 1, 2 and 3.
    std::array<long long, 4> pay{};     // kopecks: before the quarter, then the three months
    // In a column this is at most the pay, so that the base, pay minus nontax, does not become
    // negative.
    std::array<long long, 4> nontax{};  // kopecks, same columns
    bool disabled = false;
    bool harmful = false;
    // An index into kLines that decides to which tariff the person's base is added.
    int line = 0;
    int position = 0;
    bool early = false;       // has the early-pension ground of its position
    // A positive amount is what puts the person into a payment registry of the matching kind; one
    // person can be in both kinds.
    long long dsvWorker = 0;  // kopecks, 0 none
    long long dsvEmployer = 0;
};

struct Report {
    Options options;
    // The report-level sections draw from this one stream in turn, so a new draw in an earlier
    // section changes the random values of the later ones.
    Rng header;
    std::vector<PersonSummary> persons;
    // Shared by the persons and the service block at the end. A serial that is used up without
    // being written does no harm, since uniqueness needs distinct serials and not a gapless
    // sequence.
    std::uint64_t uuids = 0;  // UUIDs written so far: the serial of the next one
    std::string nextUuid(Rng& r) { return uuid(r, options.seed, uuids++); }
    bool has(Fault f) const {
        return std::find(options.faults.begin(), options.faults.end(), f) != options.faults.end();
    }
};

void writeFio(Out& o, std::string_view last, std::string_view first, std::string_view middle) {
    o.open("УТ:ФИО");
    o.leaf("УТ:Фамилия", last);
    o.leaf("УТ:Имя", first);
    // A person without a patronymic gets no element rather than an empty one.
    if (!middle.empty()) o.leaf("УТ:Отчество", middle);
    o.close("УТ:ФИО");
}

void writeBasis(Out& o, std::string_view name, Date d, std::string_view number) {
    o.open("ВС:Основание");
    o.leaf("ВС:Наименование", name);
    o.leafDate("ВС:Дата", d);
    o.leaf("ВС:Номер", number);
    o.close("ВС:Основание");
}

std::string orderNo(Rng& r, std::string_view suffix) { return std::to_string(r.between(1, 480)) + std::string(suffix); }

// One insured person: the block and its summary for the later sections.
void writePerson(Out& o, Report& rep, std::size_t index) {
    // The first person has fixed traits, a Russian citizen on row 0 of kPositions, hired on 3
    // February and dismissed on 30 December, so that the faults aimed at this person find the
    // elements they change with any seed. The other persons are drawn freely.
    const bool first = index == 0;
    Rng r = rngFor(rep.options.seed, index + 1);
    PersonSummary p;

    // identity
    const bool foreign = !first && r.permille(40);
    // The draw is skipped for a foreigner. Such short circuits are part of the sequence of
    // numbers: reordering the operands would change the reports that existing seeds give.
    const bool female = !foreign && r.permille(620);
    std::string_view country = "643";
    if (foreign) {
        const Foreign& f = r.pick(kForeigners);
        p.last = f.surname;
        p.first = f.name;
        country = f.country;
    } else {
        const Surname& s = r.pick(kSurnames);
        p.last = female ? s.female : s.male;
        p.first = female ? r.pick(kFemaleNames) : r.pick(kMaleNames);
        p.middle = r.permille(970) ? (female ? r.pick(kPatronymics).female : r.pick(kPatronymics).male) : "";
    }
    // a step coprime to the modulus keeps the numbers distinct for every person
    const long long offset = static_cast<long long>(rngFor(rep.options.seed, ~0ull).below(997000000));
    // The offset comes from a stream of its own and is therefore the same in each call, while the
    // index moves by the step. The results lie between 1002000 and 998001999, which is at most
    // nine digits, and the limit of 1000000 persons stays far below the modulus, so no number
    // returns.
    const long long first9 = 1002000 + (offset + static_cast<long long>(index) * 7654321) % 997000000;
    int check = snilsCheckNumber(first9);
    // Moves to the next check number and wraps 99 to 00, so it stays at two digits and differs
    // from the right one.
    if (first && rep.has(Fault::SnilsCheckNumber)) check = (check + 1) % 100;
    p.snils = snilsText(first9, check, r.permille(100));
    // Requires that persons were written in index order, so that entry 0 exists. The person's own
    // number was still computed above, which leaves the following draws unchanged.
    if (index == 1 && rep.has(Fault::DuplicateSnils)) p.snils = rep.persons[0].snils;

    // Days stop at 28, so that the date is valid in any month, February included.
    const Date birth{static_cast<int>(r.between(1962, 2003)), static_cast<int>(r.between(1, 12)),
                     static_cast<int>(r.between(1, 28))};
    o.open("ЗЛ");
    o.leaf("УТ:СНИЛС", p.snils);
    // A personal number has twelve digits: the prefix 29, eight random digits and two check
    // digits.
    if (r.permille(300)) o.leaf("ИНН", withInnChecks("29" + digitsOf(r, 8, false)));
    writeFio(o, p.last, p.first, p.middle);
    if (r.permille(8)) {
        o.open("УТ:ДатаРожденияОсобая");
        o.leaf("УТ:Год", birth.y);
        o.close("УТ:ДатаРожденияОсобая");
    } else {
        o.leafDate("УТ:ДатаРождения", birth);
    }
    if (foreign) {
        o.leaf("СтатусЗЛ", r.permille(300) ? "ПЖИГ" : "ВЖИГ");
        o.leaf("Гражданство", country);
    } else {
        o.leaf("СтатусЗЛ", "ГРФ");
        o.leaf("Гражданство", first && rep.has(Fault::CitizenshipCode) ? "999" : "643");
    }

    // job
    int pos = 0;
    if (!first) {
        // Adds up the weights until the running sum exceeds the draw. With w = 12 the sum is 10
        // after row 0 and 16 after row 1, so row 1 is chosen.
        std::uint64_t w = r.below(77), acc = 0;
        for (std::size_t i = 0; i < kPositions.size(); ++i) {
            acc += static_cast<std::uint64_t>(kPositionWeights[i]);
            if (w < acc) {
                pos = static_cast<int>(i);
                break;
            }
        }
    }
    const Position& job = kPositions[static_cast<std::size_t>(pos)];
    // the occupation code of the events; the fault changes the check digit of the first person's
    const std::string okz =
        first && rep.has(Fault::OccupationCode)
            ? std::string(job.okz.substr(0, 5)) + static_cast<char>('0' + (job.okz[5] - '0' + 1) % 10)
            : std::string(job.okz);
    p.position = pos;
    p.line = job.line;
    p.early = !job.vl.empty();
    // Harmful conditions are limited to positions with an early-pension ground, because the
    // ВС:СОУТ element is written within the branch for those positions.
    p.harmful = p.early && r.permille(120);
    p.disabled = r.permille(25);

    // employment in the year: hired this year, dismissed this year, contractor
    const bool contractor = !first && r.permille(20);
    // A contractor counts as hired so that the start date is drawn, but not as dismissed, since
    // the contract ends with an event of its own. Persons with neither mark are employed from 1
    // January to 31 December.
    const bool hired = first || contractor || r.permille(180);
    const bool dismissed = first || (!contractor && r.permille(90));
    Date start{kYear, 1, 1}, end{kYear, 12, 31};
    if (first) {
        start = {kYear, 2, 3};
        end = {kYear, 12, 30};
    } else {
        // The latest start is 5 November, 300 days after 9 January. That leaves 55 days to 30
        // December, so the range of the end date below stays valid with its minimum of 20 days,
        // and December pay can begin on the first of the month.
        if (hired) start = addDays({kYear, 1, 9}, r.between(0, 300));
        if (dismissed || contractor)
            end = addDays(start, r.between(20, daysFromCivil({kYear, 12, 30}) - daysFromCivil(start)));
    }
    const bool hasTd = hired || dismissed || r.permille(40);
    const bool hasGos = first || (!contractor && end.m == 12 && r.permille(80));
    // The limits make room for the split of the service period below: the work starts in August at
    // the latest and the employment lasts into December, while the leave begins between 1
    // September and 30 November. Neither of the two periods can come out reversed.
    const bool decree = female && !first && !contractor && r.permille(30) && end.m == 12 && start.m < 9;

    // СЗВ-ТД
    if (hasTd) {
        o.open("СЗВ-ТД");
        if (r.permille(30)) {
            o.open("Заявления");
            o.open("ЗаявлениеОПредоставлении");
            o.leafDate("Дата", addDays(start, -r.between(1, 30)));
            o.leaf("СтатусЗаявления", "1");
            o.close("ЗаявлениеОПредоставлении");
            o.close("Заявления");
        }
        o.open("ТД");
        // Drawn before the kind of event is known, so that the dismissal can repeat it for the
        // duplicate-event-uuid fault. Where there is a dismissal without a hiring in the year, it
        // stays unwritten.
        const std::string hireUuid = rep.nextUuid(r);
        if (r.permille(50)) {
            o.open("МероприятиеОтменяемое");
            o.leaf("ВС:UUID", "{" + rep.nextUuid(r) + "}");
            // The cancelled event lies before the employment, and its cancellation follows 1 to 20
            // days after it.
            const Date wrong = addDays(start, -r.between(5, 60));
            o.leafDate("ВС:ДатаМероприятия", wrong);
            o.leafDate("ВС:ДатаОтмены", addDays(wrong, r.between(1, 20)));
            o.leaf("ВС:Вид", r.permille(500) ? "2" : "1");
            o.close("МероприятиеОтменяемое");
        }
        if (contractor) {
            o.open("Мероприятие");
            o.leaf("ВС:UUID", hireUuid);
            o.leafDate("ВС:Дата", start);
            o.leaf("ВС:Вид", "9");
            o.leaf("ВС:КодВФ", "ДГПХ");
            o.leaf("ВС:КодВФпоОКЗ", okz);
            writeBasis(o, "Договор гражданско-правового характера", start, orderNo(r, "-гпх"));
            o.close("Мероприятие");
            o.open("Мероприятие");
            o.leaf("ВС:UUID", rep.nextUuid(r));
            o.leafDate("ВС:Дата", end);
            o.leaf("ВС:Вид", "10");
            o.leaf("ВС:КодВФ", "ДГПХ");
            o.leaf("ВС:КодВФпоОКЗ", okz);
            writeBasis(o, "Акт выполненных работ", end, orderNo(r, "-а"));
            o.close("Мероприятие");
        } else {
            // Drawn in the same way for all formats, so the choice of format does not shift the
            // stream. Formats without contract codes then reduce the value to a flag, where 0.2
            // becomes 0.
            std::string_view part = r.permille(60) ? "1" : (r.permille(100) ? "0.2" : "0");
            if (!o.format().contractCodes) part = part == "1" ? "1" : "0";  // a second job or not
            if (hired) {
                o.open("Мероприятие");
                o.leaf("ВС:UUID", hireUuid);
                o.leafDate("ВС:Дата", start);
                o.leaf("ВС:Вид", "1");
                o.leaf("ВС:Должность", job.title);
                o.leaf("ВС:ЯвляетсяСовместителем", part);
                o.leaf("ВС:СтруктурноеПодразделение", job.unit);
                o.leaf("ВС:КодВФпоОКЗ", okz);
                if (r.permille(300)) writeBasis(o, "Трудовой договор", addDays(start, -1), orderNo(r, ""));
                writeBasis(o, "Приказ", start, orderNo(r, "-к"));
                o.close("Мероприятие");
            } else if (!dismissed) {
                // a transfer inside the year
                o.open("Мероприятие");
                o.leaf("ВС:UUID", hireUuid);
                // The event falls between 1 February and 8 November, so the order, dated 1
                // February, is not later than the transfer.
                o.leafDate("ВС:Дата", addDays({kYear, 2, 1}, r.between(0, 280)));
                o.leaf("ВС:Вид", "2");
                o.leaf("ВС:Должность", job.title);
                o.leaf("ВС:ЯвляетсяСовместителем", part);
                o.leaf("ВС:СтруктурноеПодразделение", job.unit);
                o.leaf("ВС:КодВФпоОКЗ", okz);
                writeBasis(o, "Приказ", addDays({kYear, 2, 1}, 0), orderNo(r, "-п"));
                o.close("Мероприятие");
            }
            if (dismissed) {
                o.open("Мероприятие");
                // The hiring event exists for the first person in every report, so the repeated
                // UUID has a counterpart in the same block.
                const bool dupUuid = first && rep.has(Fault::DuplicateEventUuid);
                o.leaf("ВС:UUID", dupUuid ? hireUuid : rep.nextUuid(r));
                o.leafDate("ВС:Дата", end);
                o.leaf("ВС:Вид", "5");
                o.leaf("ВС:Должность", job.title);
                o.leaf("ВС:КодВФпоОКЗ", okz);
                o.open("ВС:ОснованиеУвольнения");
                o.leaf("ВС:КодПричиныУвольнения", first ? "п3ч1с77тк" : r.pick(kDismissalCodes));
                o.leaf("ВС:НормативныйДокумент", "Трудовой кодекс Российской Федерации");
                o.leaf("ВС:Статья", "77");
                o.close("ВС:ОснованиеУвольнения");
                if (!(first && rep.has(Fault::DismissalWithoutReason))) o.leaf("ВС:Причина", kDismissalReason);
                writeBasis(o, "Приказ", end, orderNo(r, "-у"));
                o.close("Мероприятие");
            }
        }
        o.close("ТД");
        o.close("СЗВ-ТД");
    }

    // СЗВ-СТАЖ: the whole employment in the year, the last months apart for a maternity leave
    {
        o.open("СЗВ-СТАЖ");
        o.leaf("ОтчетныйПериод", kYear);
        o.leaf("Тип", 1);
        if (first && rep.has(Fault::StajCorrectedYearOnInitial)) o.leaf("КоррОтмПериод", kYear - 1);
        // Without a leave the work period runs to the end of the employment. With one it ends on
        // the day before the leave, so that the two periods meet without a gap or an overlap.
        Date workEnd = end;
        Date leaveStart{};
        if (decree) {
            leaveStart = addDays({kYear, 9, 1}, r.between(0, 90));
            workEnd = addDays(leaveStart, -1);
        }
        o.open("СтажевыйПериод");
        o.open("Период");
        o.leafDate("УТ:С", start);
        o.leafDate("УТ:По", workEnd);
        o.close("Период");
        o.open("ЛьготныйСтаж");
        o.open("ВС:ТУ");
        o.leaf("ВС:Основание", "МКС");
        if (!(first && rep.has(Fault::StajTerritoryWithoutCoefficient)))
            o.leaf("ВС:Коэффициент", first && rep.has(Fault::StajCoefficientAboveTwo) ? "2.5" : "1.2");
        o.close("ВС:ТУ");
        if (contractor) {
            o.leaf("ВС:ДопСведенияИС", "ДОГОВОР");
        } else if (p.early) {
            o.open("ВС:ВЛ");
            o.leaf("ВС:Основание", job.vl);
            o.leaf("ВС:ДоляСтавки", r.permille(850) ? "1.00" : (r.permille(500) ? "0.50" : "0.75"));
            o.close("ВС:ВЛ");
            if (p.harmful) {
                o.open("ВС:СОУТ");
                const std::string number = std::to_string(r.between(1, 99));
                // The older layout wants 20 digits and a letter, so the number is filled up with
                // zeros: 7 becomes nineteen zeros, 7 and А. The number has one or two digits,
                // which keeps the length of the filling positive.
                o.leaf("ВС:Номер", o.format().freeWorkplaceNumber
                                       ? number + "А"
                                       : std::string(20 - number.size(), '0') + number + "А");
                o.leaf("ВС:Код", r.permille(700) ? "3.1" : "3.2");
                o.close("ВС:СОУТ");
            }
        }
        o.close("ЛьготныйСтаж");
        if (first && rep.has(Fault::StajEmptyLine)) {
            o.open("ЛьготныйСтаж");
            o.close("ЛьготныйСтаж");
        }
        if (first && rep.has(Fault::StajUnpaidContractWithIs)) {
            o.open("ЛьготныйСтаж");
            o.empty("ВС:СОУТ");
            o.close("ЛьготныйСтаж");
            // The first pass writes the ИС alone and the second adds НЕОПЛАВТ beside it, so both
            // combinations appear.
            for (const bool unpaid : {false, true}) {
                o.open("ЛьготныйСтаж");
                o.open("ВС:ИС");
                o.leaf("ВС:Основание", "БЕЗР");
                o.close("ВС:ИС");
                if (unpaid) o.leaf("ВС:ДопСведенияИС", "НЕОПЛАВТ");
                o.close("ЛьготныйСтаж");
            }
        }
        o.close("СтажевыйПериод");
        if (first && rep.has(Fault::StajPeriodOverlap)) {
            o.open("СтажевыйПериод");
            o.open("Период");
            // The first person has no leave, so the period runs from 3 February to 30 December,
            // 330 days apart. Half of that puts the start of the second period on 18 July.
            o.leafDate("УТ:С", addDays(start, (daysFromCivil(workEnd) - daysFromCivil(start)) / 2));
            o.leafDate("УТ:По", workEnd);
            o.close("Период");
            o.close("СтажевыйПериод");
        }
        if (decree) {
            o.open("СтажевыйПериод");
            o.open("Период");
            o.leafDate("УТ:С", leaveStart);
            o.leafDate("УТ:По", end);
            o.close("Период");
            o.open("ЛьготныйСтаж");
            o.leaf("ВС:ДопСведенияИС", "ДЕКРЕТ");
            o.close("ЛьготныйСтаж");
            o.close("СтажевыйПериод");
        }
        o.close("СЗВ-СТАЖ");
    }

    // pay by month; whole hundreds of roubles keep every contribution an exact amount
    const long long salary = r.between(job.payLo / 100, job.payHi / 100) * 100;
    // Returns kopecks, and 0 for a month that does not touch the employment; a month worked in
    // part gets full pay. The monthly variation runs from -3000 to +6000 roubles in steps of 100,
    // so the amount stays a multiple of 10000 kopecks, which the contribution function needs for
    // an exact result.
    auto monthPay = [&](int m) -> long long {
        const Date mStart{kYear, m, 1}, mEnd{kYear, m, daysInMonth(kYear, m)};
        if (daysFromCivil(mEnd) < daysFromCivil(start) || daysFromCivil(mStart) > daysFromCivil(end)) return 0;
        return (salary + r.between(-30, 60) * 100) * 100;
    };
    for (int m = 1; m <= 12; ++m) p.pay[m <= 9 ? 0 : static_cast<std::size_t>(m - 9)] += monthPay(m);
    if (r.permille(120)) {
        // One column at most gets 4000.00 roubles that are not taxable. The test below excludes
        // columns in which the person had no pay.
        const std::size_t col = r.below(4);
        if (p.pay[col] >= 400000) p.nontax[col] = 400000;
    }
    // For a disabled person the base therefore equals the pay. The draws above have been made by
    // then, so the stream does not depend on this.
    if (p.disabled) p.nontax = {};

    // СЗПГос: December pay of a public-service employee
    if (hasGos) {
        // drawn once, so that a fault that writes more elements draws no more numbers
        const bool degree = job.payLo >= 95000 && r.permille(200);
        const int level = static_cast<int>(r.between(1, 5));
        // Amounts in kopecks: a bonus from 1000.00 to 20000.00 roubles, and below it the salary
        // and a fifth of it as the second item.
        const long long bonus = r.between(10, 200) * 10000;
        const long long base = salary * 100;
        const long long north = base / 5;
        const Date decemberEnd = end.m == 12 ? end : Date{kYear, 12, 31};
        // Writes one УЗиЗП for the given period from the values drawn above and draws nothing
        // itself. That is why the overlap and repeated-block faults can call it again without
        // changing what follows.
        auto entry = [&](Date from, Date to) {
            o.open("УЗиЗП");
            o.open("Период");
            o.leafDate("УТ:С", from);
            o.leafDate("УТ:По", to);
            o.close("Период");
            o.open("СтруктурноеПодразделение");
            o.leaf("Наименование", job.unit);
            o.close("СтруктурноеПодразделение");
            o.leaf("ВС:КодДолжности", p.early ? "В0101" : "В0120");
            o.leaf("ВС:КодККП", p.early ? "211" : "241");
            o.open("Звание");
            if (degree) {
                o.leaf("УченаяСтепень", "КН");
            } else {
                o.leaf("НетЗваний", "0");
            }
            o.close("Звание");
            o.open("СоУЗ");
            const bool medical = first && rep.has(Fault::PublicPayMedicalCode);
            o.leaf("Код", medical ? "ВМП" : "0");
            o.leaf("Значение", medical ? 2 : 0);
            o.close("СоУЗ");
            o.open("Договор");
            o.leaf("Вид", 1);
            o.leaf("Срок", 1);
            o.close("Договор");
            o.open("Квалификация");
            o.leaf("ВС:КодКУ", "архив3-119н");
            o.leaf("Уровень", level);
            o.leaf("Вредность", p.harmful ? "3.1" : "2");
            o.leaf("Аттестация", 1);
            o.leaf("ШтатЕд", "1.000");
            o.leaf("СистемаОплаты", 1);
            o.leafMoney("РазмерФЧ", salary * 100);
            o.leaf("РабВремяНорма", "168.00");
            o.leaf("РабВремяФакт", "168.00");
            o.open("КолСпецЧасовРаб");
            o.leaf("КодСпецЧ", "0");
            o.leaf("КоличСпецЧ", "0");
            o.close("КолСпецЧасовРаб");
            // The three sums and their codes are paired by index, and Итого is added up while they
            // are written. A salary of 100000 with a bonus of 5000 gives 100000.00 + 20000.00 +
            // 5000.00 = 125000.00; the public-pay-total fault writes 125010.00.
            long long items[3] = {base, north, bonus};
            const char* codes[3] = {"ОВ-01", "КВ-06", "СВ-01"};
            long long total = 0;
            for (int i = 0; i < 3; ++i) {
                o.open("СведОЗаработПлате");
                o.leaf("ВС:КодВыплаты", codes[i]);
                o.leafMoney("Сумма", items[i]);
                o.close("СведОЗаработПлате");
                total += items[i];
            }
            if (first && rep.has(Fault::PublicPayTotal)) total += 1000;
            o.leafMoney("Итого", total);
            o.close("Квалификация");
            o.leaf("РабНеВклРасчЧисл", "0");
            o.close("УЗиЗП");
        };
        const int blocks = first && rep.has(Fault::PublicPayRepeatedBlock) ? 2 : 1;
        for (int b = 0; b < blocks; ++b) {
            o.open("СЗПГос");
            o.open("ОтчетныйПериод");
            o.leaf("Месяц", 12);
            o.leaf("Год", kYear);
            o.close("ОтчетныйПериод");
            o.leaf("Тип", 1);
            o.open("Организация");
            o.leaf("ВС:КодКТО", "4.1.01");
            o.leaf("ТОСП", "29000000000007");
            o.close("Организация");
            // One day too early is enough to leave the reporting month, while the rest of the
            // block stays as it is.
            const Date from = first && rep.has(Fault::PublicPayOutsideMonth) ? Date{kYear, 11, 30} : Date{kYear, 12, 1};
            entry(from, decemberEnd);
            // The period of 1 to 10 December lies within that of the first entry, which for this
            // person runs to 30 December.
            if (first && rep.has(Fault::PublicPayContractOverlap)) entry({kYear, 12, 1}, {kYear, 12, 10});
            o.close("СЗПГос");
        }
    }
    o.close("ЗЛ");

    // voluntary pension contributions paid through the employer
    const bool excluded = index == 1 && rep.has(Fault::DuplicateSnils);
    // The second person carries the SNILS of the first under this fault. Leaving the person out of
    // the registries keeps the repeated number from showing up there as well.
    if (!excluded) {
        // The first person has a worker contribution in all reports, so there is at least one
        // worker registry for the registry-total fault to change.
        if (first || r.permille(150)) p.dsvWorker = r.between(10, 120) * 10000;
        if (!first && r.permille(50)) p.dsvEmployer = r.between(10, 120) * 10000;
    }
    // The position in the vector must equal the person's index, since the duplicate-snils fault
    // reads entry 0. The summary is stored last, when pay and contributions are final.
    rep.persons.push_back(std::move(p));
}

// ---------------------------------------------------------------- report-level sections

void writeInsurer(Out& o, Report& rep) {
    Rng& r = rep.header;
    o.open("Страхователь");
    const std::string reg = "029-0" + std::to_string(r.between(10, 99)) + "-" + digitsOf(r, 6, false);
    o.leaf("ВС:РегНомер", reg);
    o.leaf("ВС:Наименование", kLines[0].unit);
    // Nine digits go in, so this is the ten-digit number of an organisation with one check digit.
    o.leaf("УТ:ИНН", withInnChecks("29" + digitsOf(r, 7, false)));
    o.leaf("УТ:КПП", "290101001");
    o.leaf("ВС:ОКФС", "13");
    o.leaf("ВС:ОКОГУ", "2300229");
    o.leaf("ВС:ОКПО", digitsOf(r, 8));
    o.leaf("УТ:КодПоОКВЭД", kLines[0].okved);
    o.leaf("ВС:ОГРН", ogrn(r));
    o.leaf("УТ:Телефон", (o.format().internationalPhone ? "+78182" : "88182") + digitsOf(r, 6));
    o.leaf("УТ:АдресЭлПочты", "priemnaya@gkb7.example");
    o.close("Страхователь");
}

void writeEarlyPension(Out& o, const Report& rep) {
    // one basis line per position that carries an early-pension ground
    std::array<long long, kPositions.size()> count{};
    // Persons on positions without a ground are not early, so their rows stay at 0 and are skipped
    // below.
    for (const PersonSummary& p : rep.persons)
        if (p.early) ++count[static_cast<std::size_t>(p.position)];
    o.open("ДНП");
    o.leaf("ОтчетныйПериод", rep.has(Fault::EarlyPensionYear) ? 2099 : kYear);
    o.leaf("Тип", 1);
    long long staffHalves = 0, actual = 0;
    for (std::size_t i = 0; i < kPositions.size(); ++i) {
        if (count[i] == 0) continue;
        const Position& job = kPositions[i];
        // Staff posts are counted in halves to stay with whole numbers. Odd rows get half a post
        // more than they have people: 3 persons on row 1 give 7 halves, written as 3.5, against an
        // actual count of 3. The total is summed in halves too and formatted once at the end.
        const long long halves = count[i] * 2 + static_cast<long long>(i % 2);
        o.open("ОснованиеДНП");
        o.leaf("ВС:Подразделение", job.unit);
        o.leaf("ВС:Профессия", job.title);
        o.leaf("ВС:КоличествоШтат", halves % 2 ? std::to_string(halves / 2) + ".5" : std::to_string(halves / 2));
        o.leaf("ВС:КоличествоФакт", count[i]);
        o.leaf("ВС:Описание", job.vl == "27-СМ" ? "Лечебная деятельность в сельской местности"
                                                : "Лечебная и иная деятельность по охране здоровья населения");
        o.leaf("ВС:Документы", "Штатное расписание, трудовые договоры, табели учета рабочего времени");
        o.open("ВС:ОУТ");
        o.leaf("ВС:КодОснованиеВЛ", job.vl);
        o.close("ВС:ОУТ");
        o.close("ОснованиеДНП");
        staffHalves += halves;
        actual += count[i];
    }
    o.leaf("ВС:ВсегоШтат", staffHalves % 2 ? std::to_string(staffHalves / 2) + ".5" : std::to_string(staffHalves / 2));
    o.leaf("ВС:ВсегоФакт", actual);
    o.close("ДНП");
}

void writeRegistries(Out& o, Report& rep) {
    // The number of persons in one payment order. With 650 members the loop below writes
    // registries of 300, 300 and 50; with none it writes nothing.
    constexpr std::size_t kPerRegistry = 300;
    int registry = 0;
    long long orderNumber = 100 + static_cast<long long>(rep.header.below(400));
    bool firstWorker = true;
    // Two passes, the workers' own contributions first and the employer's second. The registry and
    // order numbers run on from one pass to the next and so stay unique in the report.
    for (int employer = 0; employer < 2; ++employer) {
        std::vector<std::size_t> members;
        for (std::size_t i = 0; i < rep.persons.size(); ++i)
            if ((employer ? rep.persons[i].dsvEmployer : rep.persons[i].dsvWorker) > 0) members.push_back(i);
        for (std::size_t from = 0; from < members.size(); from += kPerRegistry) {
            const std::size_t to = std::min(members.size(), from + kPerRegistry);
            long long total = 0;
            for (std::size_t k = from; k < to; ++k)
                total += employer ? rep.persons[members[k]].dsvEmployer : rep.persons[members[k]].dsvWorker;
            ++registry;
            ++orderNumber;
            // The remainder keeps the dates within the year however many registries there are: the
            // latest payment is on 19 December and is executed on the 20th.
            const Date paid = addDays({kYear, 10, 1}, static_cast<long>(registry % 80));
            o.open("ДСВ");
            o.open("ПлатежноеПоручение");
            o.open("Реквизиты");
            o.leafDate("Дата", paid);
            o.leaf("Номер", orderNumber);
            o.close("Реквизиты");
            o.leafDate("ДатаИсполнения", addDays(paid, 1));
            o.leafMoney("СуммаИтогоПП", total);
            o.close("ПлатежноеПоручение");
            o.leaf("Период", kYear);
            o.leaf("НомерРеестра", registry);
            // The payment order above keeps the true total. The fault changes just the declared
            // sum of the registry, so that the two disagree by 1.00.
            long long declared = total;
            if (!employer && firstWorker && rep.has(Fault::RegistryTotal)) declared += 100;
            // Becomes false after the first worker registry, which limits the fault to that one.
            firstWorker = firstWorker && employer;
            o.leafMoney(employer ? "СуммаВсегоВзносовРаботодателя" : "СуммаВсегоДСВРаботника", declared);
            o.leaf("КоличествоЗЛвРеестре", static_cast<long long>(to - from));
            o.open("РеестрДСВ");
            for (std::size_t k = from; k < to; ++k) {
                const PersonSummary& p = rep.persons[members[k]];
                o.open("ЗЛ");
                writeFio(o, p.last, p.first, p.middle);
                o.leaf("УТ:СНИЛС", p.snils);
                o.leafMoney(employer ? "СуммаВзносовРаботодателя" : "СуммаДСВРаботника",
                            employer ? p.dsvEmployer : p.dsvWorker);
                o.close("ЗЛ");
            }
            o.close("РеестрДСВ");
            o.close("ДСВ");
        }
    }
}

// Columns: from the start of the year, at the end of the previous period, three months.
struct Columns {
    std::array<long long, 5> v{};
    // Turns the four columns of a person into the five of the report. The first is the sum of all
    // four, so the total for the year and its parts agree from the start, and adding persons up
    // column by column keeps it so.
    static Columns of(const std::array<long long, 4>& c) {
        return {{c[0] + c[1] + c[2] + c[3], c[0], c[1], c[2], c[3]}};
    }
    Columns& operator+=(const Columns& o) {
        for (std::size_t i = 0; i < 5; ++i) v[i] += o.v[i];
        return *this;
    }
};

void writeColumns(Out& o, std::string_view tag, const Columns& c) {
    o.open(tag);
    o.leafMoney("ВС:ВсегоСНачала", c.v[0]);
    o.leafMoney("ВС:НаКонец", c.v[1]);
    o.leafMoney("ВС:ПервыйМесяц", c.v[2]);
    o.leafMoney("ВС:ВторойМесяц", c.v[3]);
    o.leafMoney("ВС:ТретийМесяц", c.v[4]);
    o.close(tag);
}

struct LineSums {
    Columns base, disabled, computed;
};

// (base − disabled) × rate + 0.6 × disabled × rate, exact for whole hundreds of roubles.
long long contribution(long long base, long long disabled, int rateMilli) {
    // The factors 10 and 6 are the full rate and its 0.6 share in tenths, and 10000 takes back
    // these tenths and the thousandths of the rate. A base of 10000000 kopecks of which 1000000
    // belong to disabled persons gives, at rate 3, (9000000 × 30 + 1000000 × 18) / 10000 = 28800
    // kopecks.
    return ((base - disabled) * rateMilli * 10 + disabled * rateMilli * 6) / 10000;
}

// Extra kopecks written on top of the sums of a line (the injected faults).
struct LineFault {
    long long baseFirstMonth = 0;
    long long computedFirstMonth = 0;
};

// The faults are added to the written text and not to the sums, so the other figures remain right.
// The three-month total is formed from the unchanged months, and an excess in the first month
// therefore shows up against it.
void writeLineSums(Out& o, const LineSums& s, LineFault fault = {}) {
    static constexpr std::string_view kCols[5] = {"ВС:СНачала", "ВС:НаКонец", "ВС:ПервыйМесяц", "ВС:ВторойМесяц",
                                                  "ВС:ТретийМесяц"};
    o.open("ВС:База");
    for (std::size_t i = 0; i < 5; ++i) {
        o.open(kCols[i]);
        o.leafMoney("ВС:Всего", s.base.v[i] + (i == 2 ? fault.baseFirstMonth : 0));
        o.leafMoney("ВС:СуммаИнв", s.disabled.v[i]);
        o.close(kCols[i]);
    }
    o.close("ВС:База");
    o.open("ВС:Исчислено");
    o.leafMoney("ВС:ВсегоСНачала", s.computed.v[0]);
    o.leafMoney("ВС:НаКонец", s.computed.v[1]);
    o.leafMoney("ВС:ВсегоЗаТриМес", s.computed.v[2] + s.computed.v[3] + s.computed.v[4]);
    o.leafMoney("ВС:ПервыйМесяц", s.computed.v[2] + fault.computedFirstMonth);
    o.leafMoney("ВС:ВторойМесяц", s.computed.v[3]);
    o.leafMoney("ВС:ТретийМесяц", s.computed.v[4]);
    o.close("ВС:Исчислено");
}

void writeContributions(Out& o, Report& rep) {
    Columns paid, nontax, base, disabled;
    std::array<LineSums, kLines.size()> lines{};
    long long disabledCount = 0, harmfulCount = 0;
    for (const PersonSummary& p : rep.persons) {
        const Columns pay = Columns::of(p.pay), free = Columns::of(p.nontax);
        Columns b = pay;
        // Pay minus the untaxed part, in all five columns, so paid, nontax and base agree after
        // the summing below.
        for (std::size_t i = 0; i < 5; ++i) b.v[i] -= free.v[i];
        paid += pay;
        nontax += free;
        base += b;
        LineSums& l = lines[static_cast<std::size_t>(p.line)];
        l.base += b;
        if (p.disabled) {
            // The disabled part is a share of the base and not an addition to it; the contribution
            // function subtracts it from the base before applying the full rate.
            disabled += b;
            l.disabled += b;
            ++disabledCount;
        }
        harmfulCount += p.harmful;
    }
    LineSums all;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        // Contributions are computed per line, because the rates differ, and the total is the sum
        // of the lines. As the amounts divide without remainder, the year column also equals the
        // sum of the other four.
        for (std::size_t i = 0; i < 5; ++i)
            lines[k].computed.v[i] =
                contribution(lines[k].base.v[i], lines[k].disabled.v[i], k == 0 ? kMainRateMilli : kLines[k].rateMilli);
        all.base += lines[k].base;
        all.disabled += lines[k].disabled;
        all.computed += lines[k].computed;
    }
    const long long n = static_cast<long long>(rep.persons.size());

    o.open("ОСС");
    o.leaf("НомерКорректировки", "000");
    o.open("Период");
    o.leaf("Код", "12");
    o.leaf("Год", rep.has(Fault::PeriodYearAhead) ? 2099 : kYear);
    o.close("Период");
    o.open("Численность");
    // One twelfth less than the number of insured persons: 100 give 92, and below 12 persons the
    // two numbers are equal.
    o.leaf("Среднесписочная", n - n / 12);
    o.leaf("РабПоОбСоцСтрах", n);
    o.leaf("РабИнв", disabledCount);
    o.leaf("РабОпас", rep.has(Fault::HarmfulAboveInsured) ? n + 1 : harmfulCount);
    o.close("Численность");

    o.open("РССВ");
    // A copy, so that the excess of 100.00 reaches this one element and not the sums written after
    // it.
    Columns declaredPaid = paid;
    if (rep.has(Fault::ContributionsTotal)) declaredPaid.v[0] += 10000;
    writeColumns(o, "СуммаВыплИн", declaredPaid);
    writeColumns(o, "СуммаНеПодлОбл", nontax);
    writeColumns(o, "БазаИсч", base);
    writeColumns(o, "СуммаИнв", disabled);
    // the tariffs go with the lines of the taxable base, not with РССВ
    if (rep.has(Fault::TariffBesideTaxableBase)) o.leaf("СтраховойТариф", kLines[0].tariff);
    writeColumns(o, "ИсчислСтрахВзн", all.computed);
    o.open("ОблБаза");
    o.leaf("Тип", 1);
    o.open("Всего");
    writeLineSums(o, all);
    o.close("Всего");
    // All lines are written, also one on which nobody works, whose sums are then zero. The first
    // row of kLines is the main activity and gets the discount and surcharge elements; the others
    // are units.
    for (std::size_t k = 0; k < kLines.size(); ++k) {
        o.open(k == 0 ? "ОсновнойВЭД" : "СКЕ");
        o.leaf("ВС:НаименованиеВЭД", kLines[k].name);
        o.leaf("УТ:КодПоОКВЭД", kLines[k].okved);
        o.leaf("ВС:Подразделение", kLines[k].unit);
        o.leaf("ВС:СтраховойТариф", kLines[k].tariff);
        if (k == 0) {
            o.leaf("СкидкаТариф", kMainDiscount);
            o.leaf("НадбавкаТариф", kMainSurcharge);
            o.leaf("ТарифУчСкидНадб", rep.has(Fault::MainLineTariff) ? "0.310" : kMainTotalTariff);
        }
        LineFault fault;
        // Row 1 is the first СКЕ. The amounts are kopecks, 100.00 for the base and 10.00 for the
        // contribution.
        if (k == 1 && rep.has(Fault::UnitBaseAboveLines)) fault.baseFirstMonth = 10000;
        if (k == 1 && rep.has(Fault::UnitContributionMonth)) fault.computedFirstMonth = 1000;
        writeLineSums(o, lines[k], fault);
        o.close(k == 0 ? "ОсновнойВЭД" : "СКЕ");
    }
    o.close("ОблБаза");
    o.close("РССВ");

    // one worker of a staffing agency, paid far below the base
    Rng& r = rep.header;
    o.open("ИсчСтрахВзнос");
    o.open("Запись");
    o.open("Организация");
    o.leaf("РегНомер", "29" + digitsOf(r, 8, false));
    o.leaf("УТ:ИНН", withInnChecks("29" + digitsOf(r, 7, false)));
    o.leaf("УТ:КПП", "290101001");
    o.leaf("УТ:КодПоОКВЭД", "78.30");
    o.close("Организация");
    o.leaf("РабОбщ", 1);
    o.leaf("РабИнв", 0);
    // The first person is employed in all three months of the quarter, with at least 88000.00
    // taxable in each, so this is not zero.
    const long long lowest = std::min({base.v[2], base.v[3], base.v[4]});
    // A quarter of that base, cut to whole hundreds of roubles and limited to 15000.00. The lowest
    // base possible gives 22000.00, so the limit decides.
    const long long agency = std::min<long long>(1500000, lowest / 4 / 10000 * 10000);
    static constexpr std::string_view kPayCols[4] = {"СНачала", "ПервыйМесяц", "ВторойМесяц", "ТретийМесяц"};
    for (std::size_t i = 0; i < 4; ++i) {
        o.open(kPayCols[i]);
        // The worker is paid in the three months of the quarter alone, so the sum from the start
        // of the year is three times the monthly one.
        o.leafMoney("ВС:ВыплРаб", i == 0 ? agency * 3 : agency);
        o.leafMoney("ВС:ВыплИнв", i == 1 && rep.has(Fault::RecordDisabledAbovePaid) ? agency + 100 : 0);
        o.close(kPayCols[i]);
    }
    o.leaf("СтраховойТариф", "0.20");
    o.leaf("ТарифУчСкидНадб", "0.200");
    o.close("Запись");
    o.close("ИсчСтрахВзнос");

    // workplace assessment and medical examinations
    const long long exams = std::max<long long>(2, harmfulCount + 1);
    // About three workplaces for five persons, with a minimum of 3 so that the classes below can
    // be filled in a report of one person. A tenth of them counts as not yet assessed.
    const long long places = std::max<long long>(3, n * 3 / 5);
    const long long assessed = places - places / 10;
    const long long c1 = assessed / 5;
    // Class 3 follows the number of persons in harmful conditions, with at least one workplace and
    // no more than class 1 leaves. With 100 persons and 5 of them harmful there are 60 places, 54
    // assessed, 10 in class 1, 5 in class 3 (3 and 2 in its subclasses) and 39 in class 2.
    const long long c3 = std::clamp<long long>(harmfulCount, 1, assessed - c1);
    const long long c31 = (c3 + 1) / 2, c32 = c3 - c31;
    // Takes the remainder, so that the classes add up to the number assessed.
    const long long c2 = assessed - c1 - c3;
    o.open("РПО");
    o.leaf("ОбщЧисл", exams);
    // One person is left unexamined in the normal report. The count above is at least 2, so this
    // stays positive.
    o.leaf("ПрошЧисл", rep.has(Fault::MedicalExamAboveTotal) ? exams + 1 : exams - 1);
    o.open("Результат");
    o.leaf("КоличРабМест", places);
    o.open("Оценки");
    // One more than the workplaces is also more than the sum of the classes, so the one value
    // breaks both relations.
    o.leaf("Всего", rep.has(Fault::AssessedAboveClasses) ? places + 1 : assessed);
    o.open("Классы");
    o.leaf("Класс1", c1);
    o.leaf("Класс2", c2);
    o.open("Класс3");
    o.leaf("Подкласс3.1", c31);
    o.leaf("Подкласс3.2", c32);
    o.leaf("Подкласс3.3", 0);
    o.leaf("Подкласс3.4", 0);
    o.close("Класс3");
    o.leaf("Класс4", 0);
    o.close("Классы");
    o.close("Оценки");
    o.close("Результат");
    o.close("РПО");
    o.close("ОСС");
}

}  // namespace

// A view of the static table, valid for the whole run.
std::span<const FaultInfo> faults() { return kFaults; }

// The match is exact, with regard to case; an unknown name gives an empty result rather than an
// exception.
std::optional<Fault> faultByName(std::string_view name) {
    for (const FaultInfo& f : kFaults)
        if (f.name == name) return f.fault;
    return std::nullopt;
}

// Throws for a value that has no row in kFaults. As validate looks up the requested faults here,
// an enumerator without a row makes validate throw instead of returning a message.
const FaultInfo& faultInfo(Fault fault) {
    for (const FaultInfo& f : kFaults)
        if (f.fault == fault) return f;
    throw std::invalid_argument("unknown fault");
}

// Returns the message for the first problem found, or nothing when the options can be used.
// Persons are checked first, then the faults against that number, the format and the namespace
// base.
std::optional<std::string> validate(const Options& options) {
    if (options.persons < 1 || options.persons > 1000000) return "--persons must be between 1 and 1000000";
    for (Fault f : options.faults) {
        const FaultInfo& info = faultInfo(f);
        if (options.persons < info.minPersons)
            return "fault " + std::string(info.name) + " needs at least " + std::to_string(info.minPersons) +
                   " persons";
    }
    if (!formatSpec(options.format))
        return "--format must be one of 2026-01-01, 2024-01-01, 2023-04-03, 2024-01-01-AF-2, 2022-09-22";
    // The base goes into the root's attributes through raw, without escaping, so characters that
    // would end the value or start markup are refused here.
    if (options.nsBase.empty() || options.nsBase.find_first_of("\"<>& \t\r\n") != std::string::npos)
        return "--ns-base must be a non-empty URI without blanks, quotes, '<', '>' or '&'";
    return std::nullopt;
}

void write(const Options& options, const std::function<void(std::string_view)>& sink) {
    // Comes before the first output, so unusable options throw without the sink having been
    // called. It is also what allows the result of formatSpec to be dereferenced below.
    if (auto err = validate(options)) throw std::invalid_argument(*err);
    // The options are copied into the report, and the header stream has number 0, which no person
    // uses.
    Report rep{options, rngFor(options.seed, 0), {}};
    rep.persons.reserve(options.persons);
    const FormatSpec& format = *formatSpec(options.format);
    // The depth starts at 1 because the root element is written as raw text, outside the counting
    // of open and close.
    Out o(sink, 1, format, options.compact);
    const std::string& ns = options.nsBase;
    // The version field and not the name of the format: for 2024-01-01-AF-2 the namespaces carry
    // 2024-01-01, and the root differs instead.
    const std::string version(format.version), root(format.root);
    // the declarations one to a line, aligned under the first; on the root's line where compact
    const std::string between = options.compact ? " " : "\n       ";
    // Expects the Cyrillic prefix and translates it as the tags are translated, so compact output
    // declares the Latin prefixes that it uses.
    const auto declared = [&](std::string_view prefix, const std::string& uri) {
        o.raw(between + "xmlns:" + std::string(o.prefix(prefix)) + "=\"" + uri + "\"");
    };
    o.raw("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    o.raw("<" + root + " xmlns=\"" + ns + "/ЕФС-1/" + version + "\"");
    declared("ВС", ns + "/ВС/ЕФС/" + version);
    declared("УТ", ns + "/УТ/" + std::string(format.unifiedTypes));
    declared("АФ", ns + "/АФ/" + std::string(format.serviceTypes));
    declared("ВСТ", ns + "/ВС/типы/" + std::string(format.insurerTypes));
    o.raw(">\n");
    o.open("ЕФС-1");
    writeInsurer(o, rep);
    o.open("СЗВ");
    // Must come before the sections below, which read the stored summaries, and must run upwards
    // from 0.
    for (std::size_t i = 0; i < options.persons; ++i) writePerson(o, rep, i);
    writeEarlyPension(o, rep);
    writeRegistries(o, rep);
    o.close("СЗВ");
    // Stands outside СЗВ, as a sibling of that block, and draws from the header stream after the
    // registries did.
    writeContributions(o, rep);
    Rng& r = rep.header;
    o.open("Руководитель");
    writeFio(o, "Лебедев", "Андрей", "Викторович");
    o.leaf("УТ:Должность", "Главный врач");
    o.close("Руководитель");
    o.leafDate("ДатаЗаполнения", kFilled);
    o.close("ЕФС-1");
    o.open("СлужебнаяИнформация");
    // Continues the serials of the event UUIDs, so this identifier differs from those of the
    // events.
    o.leaf("АФ:GUID", rep.nextUuid(r));
    o.leaf("АФ:ДатаВремя", "2026-01-20T10:15:00+03:00");
    o.leaf("АФ:ПрограммаПодготовки", "gen-report");
    o.close("СлужебнаяИнформация");
    o.raw("</" + root + ">\n");
    // Passes on what has gathered since the last full chunk; a small report reaches the sink in
    // this one call.
    o.finish();
}

std::span<const std::string_view> formats() { return kFormatNames; }

// Collects the chunks in one string, so the whole report is held in memory, whereas write keeps to
// its buffer and the summaries. It throws std::invalid_argument on the same conditions as write.
std::string generate(const Options& options) {
    std::string out;
    write(options, [&](std::string_view s) { out += s; });
    return out;
}

}  // namespace tools::genreport
