#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Writes synthetic EFS-1 reports of format 2026-01-01, 2024-01-01 (AF-VGN, root "ЭДКДЛ", or AF-2,
// root "ЭДЗМТ"), 2023-04-03 or 2022-09-22 ("ЭДЗМТ"): schema-valid, the same bytes for the same options, with totals that add up unless
// a fault is asked for.
namespace tools::genreport {

enum class Fault {
    SnilsCheckNumber,
    DuplicateSnils,
    ContributionsTotal,
    RegistryTotal,
    PublicPayTotal,
    PublicPayContractOverlap,
    PublicPayOutsideMonth,
    PublicPayMedicalCode,
    PublicPayRepeatedBlock,
    DismissalWithoutReason,
    MedicalExamAboveTotal,
    DuplicateEventUuid,
    StajPeriodOverlap,
    StajCorrectedYearOnInitial,
    StajCoefficientAboveTwo,
    StajTerritoryWithoutCoefficient,
    StajEmptyLine,
    StajUnpaidContractWithIs,
    UnitBaseAboveLines,
    UnitContributionMonth,
    MainLineTariff,
    TariffBesideTaxableBase,
    HarmfulAboveInsured,
    RecordDisabledAbovePaid,
    PeriodYearAhead,
    AssessedAboveClasses,
    OccupationCode,
    CitizenshipCode,
    EarlyPensionYear,
};

struct FaultInfo {
    Fault fault;
    std::string_view name;    // command-line name
    std::string_view effect;  // what the generator changes
    std::string_view checks;  // verification codes the change is meant to trip
    std::size_t minPersons;
};

// All faults in a fixed order.
std::span<const FaultInfo> faults();
std::optional<Fault> faultByName(std::string_view name);
const FaultInfo& faultInfo(Fault fault);

struct Options {
    std::size_t persons = 10;
    std::uint64_t seed = 1;
    std::vector<Fault> faults;
    std::string nsBase = "http://efs1.invalid";
    std::string format = "2026-01-01";  // one of formats()
    // Written as other programs write reports: without indentation, with Latin namespace prefixes
    // (tefs, ut, af, vs for ВС, УТ, АФ, ВСТ).
    bool compact = false;
};

// The formats the generator writes, the default first.
std::span<const std::string_view> formats();

// Checks the options; returns an error text or nothing.
std::optional<std::string> validate(const Options& options);

// Streams the report to the sink in pieces of about a megabyte.
// Throws std::invalid_argument for options that validate() rejects.
void write(const Options& options, const std::function<void(std::string_view)>& sink);

// The whole report in memory.
std::string generate(const Options& options);

}  // namespace tools::genreport
