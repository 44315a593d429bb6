/*
 * Builds the check list of a document type by laying the results already found over the rows of
 * the rule catalogue. The public method checks the group names and picks a format filter,
 * checkList answers the filtered rows, held per type and filter, and assemble fills each row's
 * place with a given result or a fresh check. A held list is shared read-only between calls and
 * replaced once the catalogue answers other rows. Given results are moved out of the caller's
 * by-value groups.
 */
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

// Matched exactly; any other version that is not blank takes the OTHER_FORMATS filter.
constexpr std::array<std::string_view, 2> kEfsFormats2026{"2026-01-01", "2026-06-01"};

// Codes left out under OTHER_FORMATS.
constexpr std::array<std::string_view, 13> kEfs2026Format{
    "ВС.ЕФС-ОСС.1.121",    "ВС.ЕФС-ОСС.1.127",      "ВС.ЕФС-ОСС.1.128",   "ВС.ЕФС-СЗВ-ТД.1.27", "ВС.ЕФС-СЗВ-ТД.1.29",
    "ВС.Б-ЕНСИ.1.1",       "ВС.Б-ЕНСИ.1.2",         "ВС.Б-ЕНСИ.1.3",      "ВС.Б-ЕНСИ.1.4",      "ВС.Б-ЕНСИ.1.5",
    "ВС.Б-ЕФС-СЗВ-ТД.1.2", "ВС.Б-ЕФС-СЗВ-СТАЖ.1.5", "ВС.Б-ЕФС-СЗПГос.1.3"};

// Codes left out under FORMATS_2026.
constexpr std::array<std::string_view, 5> kEfsOldFormat{"ВС.ЕФС-СЗВ-СТАЖ.1.46", "ВС.ЕФС-СЗВ-СТАЖ.1.48",
                                                        "ВС.ЕФС-СЗПГос.1.4", "ВСЗЛ.Б-ДСВ-3.1.2", "ВС.ЕФС-1.1.11"};

// An absent value is in no set, so a row without a code passes either filter.
template <std::size_t N>
bool contains(const std::array<std::string_view, N>& set, const std::optional<std::string>& value) {
    return value && std::find(set.begin(), set.end(), std::string_view(*value)) != set.end();
}

// Blank as the format filter sees it: ASCII white space only; a no-break space is not.
bool isBlank(const std::optional<std::string>& text) { return !text || values::isAsciiBlank(*text); }

// An error list that is present but empty counts as no errors.
bool hasErrors(const reg::ValidationResultDto& r) { return r.validationErrors && !r.validationErrors->empty(); }

}  // namespace

std::vector<reg::ValidationGroupDto> EmptyCheckByTypeService::getAllGroupsByDocumentType(
    reg::DocumentType documentType, std::vector<reg::ValidationGroupDto> groups, std::optional<std::int64_t> uppId,
    const std::optional<std::string>& formatVersion) const {
    {
        // Absent counts as a name here, so two unnamed groups throw as well. The index in assemble
        // relies on unique names, as it holds one group for each.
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

    // With no format to go by, nothing is filtered out. The blank test also guards the dereference
    // of formatVersion below. The shared pointer from checkList lives until assemble returns, so
    // the list survives being replaced by another thread.
    if (documentType != reg::DocumentType::EFS1 || isBlank(formatVersion))
        return assemble(*checkList(documentType, FormatFilter::NONE,
                                   IpuTypeDocumentGroupName::fromDocumentType(documentType).groupName),
                        groups, uppId);
    const bool is2026 = std::find(kEfsFormats2026.begin(), kEfsFormats2026.end(), std::string_view(*formatVersion)) !=
                        kEfsFormats2026.end();
    return assemble(*checkList(documentType, is2026 ? FormatFilter::FORMATS_2026 : FormatFilter::OTHER_FORMATS,
                               IpuTypeDocumentGroupName::fromDocumentType(documentType).groupName),
                    groups, uppId);
}

std::shared_ptr<const EmptyCheckByTypeService::CheckList> EmptyCheckByTypeService::checkList(
    reg::DocumentType documentType, FormatFilter filter, std::string_view groupName) const {
    CheckCatalogueRows rows = catalogue_.rowsForDocumentGroup(groupName);
    if (!rows) throw std::runtime_error("Справочник кодов проверок не прочитан");
    const std::lock_guard guard(lock_);
    const auto made = std::find_if(checkLists_.begin(), checkLists_.end(), [&](const auto& list) {
        return list->documentType == documentType && list->filter == filter;
    });
    // The same pointer means the same rows, since the held list keeps its source alive and the
    // address cannot be reused.
    if (made != checkLists_.end() && (*made)->source == rows) return *made;
    // Holding source also keeps valid the row addresses that the list stores.
    auto list = std::make_shared<CheckList>(CheckList{.documentType = documentType, .filter = filter, .source = rows});
    // Blocks are numbered as their group first comes: rows of groups A, B, A give blockNames A, B
    // and blockOfRow 0, 1, 0. An absent group is a block of its own.
    std::map<std::optional<std::string>, std::size_t> blockIndex;
    for (const CheckCatalogueRow& row : *rows) {
        if ((filter == FormatFilter::FORMATS_2026 && contains(kEfsOldFormat, row.verificationCode)) ||
            (filter == FormatFilter::OTHER_FORMATS && contains(kEfs2026Format, row.verificationCode)))
            continue;
        const auto [block, added] = blockIndex.emplace(row.group, list->blockNames.size());
        if (added) list->blockNames.push_back(row.group);
        list->rows.push_back(&row);
        list->blockOfRow.push_back(block->second);
        list->freshChecks.push_back(dictionaryMapper_.toValidationResult(row));
    }
    if (made != checkLists_.end())
        *made = list;
    else
        checkLists_.push_back(list);
    return list;
}

std::vector<reg::ValidationGroupDto> EmptyCheckByTypeService::assemble(const CheckList& list,
                                                                       std::vector<reg::ValidationGroupDto>& groups,
                                                                       std::optional<std::int64_t> uppId) const {
    // The keys are views of the names in groups, so those names must not be moved or changed while
    // the index is in use.
    std::unordered_map<std::string_view, std::size_t> groupIndex;
    for (std::size_t i = 0; i < groups.size(); ++i)
        if (groups[i].name) groupIndex.emplace(*groups[i].name, i);

    // One flag for each given result. A claimed result is moved from but stays in its vector, and
    // the flag keeps it from being read again.
    std::vector<std::vector<bool>> claimed(groups.size());
    for (std::size_t i = 0; i < groups.size(); ++i)
        claimed[i].assign(groups[i].validationResults ? groups[i].validationResults->size() : 0, false);

    // the blocks of the rows in the order they first come, each with the given block of its name
    std::vector<reg::ValidationGroupDto> blocks;
    std::map<std::optional<std::string>, std::size_t> blockIndex;
    std::vector<std::optional<std::size_t>> givenOfBlock;
    auto addBlock = [&](const std::optional<std::string>& name) {
        reg::ValidationGroupDto block;
        block.uppId = uppId;
        block.name = name;
        block.validationResults.emplace();
        blockIndex.emplace(name, blocks.size());
        blocks.push_back(std::move(block));
        // Unnamed groups are not in the index, so the rows of an unnamed block get only fresh
        // checks; errors of an unnamed group come in through the last loop.
        const auto given = name ? groupIndex.find(*name) : groupIndex.end();
        givenOfBlock.push_back(given != groupIndex.end() && groups[given->second].validationResults
                                   ? std::optional<std::size_t>(given->second)
                                   : std::nullopt);
    };
    // The reference holds only until the next addBlock, which may reallocate blocks.
    auto blockFor = [&](const std::optional<std::string>& name) -> reg::ValidationGroupDto& {
        if (const auto found = blockIndex.find(name); found != blockIndex.end()) return blocks[found->second];
        addBlock(name);
        return blocks.back();
    };
    blocks.reserve(list.blockNames.size());
    // Added in the order of blockNames, so that the numbers in blockOfRow are positions in blocks.
    for (const auto& name : list.blockNames) addBlock(name);
    // Counts the rows to reserve for: blockOfRow 0, 1, 0 gives 2 and 1.
    std::vector<std::size_t> rowsOfBlock(blocks.size(), 0);
    for (const std::size_t block : list.blockOfRow) ++rowsOfBlock[block];
    for (std::size_t b = 0; b < rowsOfBlock.size(); ++b) blocks[b].validationResults->reserve(rowsOfBlock[b]);

    for (std::size_t r = 0; r < list.rows.size(); ++r) {
        const CheckCatalogueRow& row = *list.rows[r];
        const std::size_t block = list.blockOfRow[r];
        auto& into = *blocks[block].validationResults;
        if (const auto g = givenOfBlock[block]; g && row.verificationCode) {
            auto& results = *groups[*g].validationResults;
            bool taken = false;
            for (std::size_t k = 0; k < results.size(); ++k) {
                // Skipping claimed results lets rows with a repeated code take repeated results in
                // order: with two results and three such rows, the third gets a fresh check.
                if (!claimed[*g][k] && results[k].validationCode == row.verificationCode) {
                    claimed[*g][k] = true;
                    into.push_back(std::move(results[k]));
                    // Cleaned as toValidationResult cleans a fresh check's description, so both
                    // kinds read alike.
                    into.back().description = protocol::DictionaryMapper::clearCheckCondition(into.back().description);
                    taken = true;
                    break;
                }
            }
            if (taken) continue;
        }
        // Copied, not moved, because the list is shared with other calls.
        into.push_back(list.freshChecks[r]);
    }

    // Checks with errors that no row claimed still count toward the verdict: keep them.
    for (std::size_t i = 0; i < groups.size(); ++i) {
        if (!groups[i].validationResults) continue;
        auto& results = *groups[i].validationResults;
        for (std::size_t k = 0; k < results.size(); ++k) {
            // The flag is tested first, so a moved-from result is not examined. Unclaimed results
            // without errors are dropped.
            if (claimed[i][k] || !hasErrors(results[k])) continue;
            // A name the catalogue did not give gets a new block after the catalogue's own. A
            // result whose code the format filter left out comes back this way if it has errors.
            blockFor(groups[i].name).validationResults->push_back(std::move(results[k]));
        }
    }
    return blocks;
}

}  // namespace mirt::protocol
