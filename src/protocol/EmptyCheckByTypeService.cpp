#include "protocol/EmptyCheckByTypeService.h"

#include "values/Blank.h"
#include "protocol/IpuTypeDocumentGroupName.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>
#include <map>
#include <set>
#include <unordered_map>

namespace mirt::protocol {

namespace {

constexpr std::array<std::string_view, 2> kEfsFormats2026{"2026-01-01", "2026-06-01"};

constexpr std::array<std::string_view, 13> kEfs2026Format{
    "ВС.ЕФС-ОСС.1.121",    "ВС.ЕФС-ОСС.1.127",      "ВС.ЕФС-ОСС.1.128",   "ВС.ЕФС-СЗВ-ТД.1.27", "ВС.ЕФС-СЗВ-ТД.1.29",
    "ВС.Б-ЕНСИ.1.1",       "ВС.Б-ЕНСИ.1.2",         "ВС.Б-ЕНСИ.1.3",      "ВС.Б-ЕНСИ.1.4",      "ВС.Б-ЕНСИ.1.5",
    "ВС.Б-ЕФС-СЗВ-ТД.1.2", "ВС.Б-ЕФС-СЗВ-СТАЖ.1.5", "ВС.Б-ЕФС-СЗПГос.1.3"};

constexpr std::array<std::string_view, 5> kEfsOldFormat{"ВС.ЕФС-СЗВ-СТАЖ.1.46", "ВС.ЕФС-СЗВ-СТАЖ.1.48",
                                                        "ВС.ЕФС-СЗПГос.1.4", "ВСЗЛ.Б-ДСВ-3.1.2", "ВС.ЕФС-1.1.11"};

template <std::size_t N>
bool contains(const std::array<std::string_view, N>& set, const std::optional<std::string>& value) {
    return value && std::find(set.begin(), set.end(), std::string_view(*value)) != set.end();
}

// Blank as the format filter sees it: ASCII white space only; a no-break space is not.
bool isBlank(const std::optional<std::string>& text) { return !text || values::isAsciiBlank(*text); }

bool hasErrors(const reg::ValidationResultDto& r) { return r.validationErrors && !r.validationErrors->empty(); }

}  // namespace

std::vector<reg::ValidationGroupDto> EmptyCheckByTypeService::getAllGroupsByDocumentType(
    reg::DocumentType documentType, std::vector<reg::ValidationGroupDto> groups, std::optional<std::int64_t> uppId,
    const std::optional<std::string>& formatVersion) const {
    {
        std::set<std::optional<std::string>> seen;
        for (std::size_t i = 0; i < groups.size(); ++i) {
            if (!seen.insert(groups[i].name).second)
                throw std::logic_error("Duplicate key " + groups[i].name.value_or("null"));
        }
    }

    if (documentType == reg::DocumentType::RASCH_OPS) {
        catalogue_.requireRaschOpsChecks();
        throw std::runtime_error("Проверки РасчОПС не поддерживаются");
    }

    if (documentType == reg::DocumentType::EFS1) {
        auto rows = catalogue_.rowsForDocumentGroup(IpuTypeDocumentGroupName::fromDocumentType(documentType).groupName);
        if (!isBlank(formatVersion)) {
            const bool is2026 = std::find(kEfsFormats2026.begin(), kEfsFormats2026.end(),
                                          std::string_view(*formatVersion)) != kEfsFormats2026.end();
            std::erase_if(rows, [&](const CheckCatalogueRow& row) {
                return is2026 ? contains(kEfsOldFormat, row.verificationCode)
                              : contains(kEfs2026Format, row.verificationCode);
            });
        }
        return assemble(rows, groups, uppId);
    }

    const auto& kind = IpuTypeDocumentGroupName::fromDocumentType(documentType);
    return assemble(catalogue_.rowsForDocumentGroup(kind.groupName), groups, uppId);
}

std::vector<reg::ValidationGroupDto> EmptyCheckByTypeService::assemble(const std::vector<CheckCatalogueRow>& rows,
                                                                       std::vector<reg::ValidationGroupDto>& groups,
                                                                       std::optional<std::int64_t> uppId) const {
    std::unordered_map<std::string_view, std::size_t> groupIndex;
    for (std::size_t i = 0; i < groups.size(); ++i)
        if (groups[i].name) groupIndex.emplace(*groups[i].name, i);

    std::vector<std::vector<bool>> claimed(groups.size());
    for (std::size_t i = 0; i < groups.size(); ++i)
        claimed[i].assign(groups[i].validationResults ? groups[i].validationResults->size() : 0, false);

    std::vector<reg::ValidationGroupDto> blocks;
    std::map<std::optional<std::string>, std::size_t> blockIndex;
    auto blockFor = [&](const std::optional<std::string>& name) -> reg::ValidationGroupDto& {
        auto [it, inserted] = blockIndex.emplace(name, blocks.size());
        if (inserted) {
            reg::ValidationGroupDto block;
            block.uppId = uppId;
            block.name = name;
            block.validationResults.emplace();
            blocks.push_back(std::move(block));
        }
        return blocks[it->second];
    };

    for (const auto& row : rows) {
        std::optional<reg::ValidationResultDto> entry;
        if (row.group && row.verificationCode) {
            if (auto g = groupIndex.find(*row.group); g != groupIndex.end() && groups[g->second].validationResults) {
                auto& results = *groups[g->second].validationResults;
                for (std::size_t k = 0; k < results.size(); ++k) {
                    if (!claimed[g->second][k] && results[k].validationCode == row.verificationCode) {
                        claimed[g->second][k] = true;
                        entry = std::move(results[k]);
                        entry->description = protocol::DictionaryMapper::clearCheckCondition(entry->description);
                        break;
                    }
                }
            }
        }
        if (!entry) entry = dictionaryMapper_.toValidationResult(row);
        blockFor(row.group).validationResults->push_back(std::move(*entry));
    }

    // Checks with errors that no row claimed still count toward the verdict: keep them.
    for (std::size_t i = 0; i < groups.size(); ++i) {
        if (!groups[i].validationResults) continue;
        auto& results = *groups[i].validationResults;
        for (std::size_t k = 0; k < results.size(); ++k) {
            if (claimed[i][k] || !hasErrors(results[k])) continue;
            blockFor(groups[i].name).validationResults->push_back(std::move(results[k]));
        }
    }
    return blocks;
}

}  // namespace mirt::protocol
