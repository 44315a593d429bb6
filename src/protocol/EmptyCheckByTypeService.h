#pragma once

#include "protocol/DictionaryMapper.h"
#include "protocol/CheckCatalogue.h"
#include "protocol/RegisterRecords.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace mirt::protocol {

// Rebuilds the check list of a protocol from the rule catalogue: every catalogue check of
// the document type (and format version), block by block in catalogue order, taking the
// given check of the same code from the given block of the same name, or a fresh check
// with result code 0.
//
// Given checks that found errors but that no catalogue row claims (code not catalogued for
// the type or format, or found under another block) are kept: appended to the block of
// their own name, or in a new block at the end, so that what counts toward the verdict is
// always shown.
class EmptyCheckByTypeService {
public:
    EmptyCheckByTypeService(const CheckCatalogue& catalogue, const protocol::DictionaryMapper& dictionaryMapper)
        : catalogue_(catalogue), dictionaryMapper_(dictionaryMapper) {}

    // Throws std::logic_error for two given blocks of one name, std::invalid_argument for a
    // document type without catalogue name, and the catalogue's error for RASCH_OPS.
    std::vector<reg::ValidationGroupDto> getAllGroupsByDocumentType(
        reg::DocumentType documentType, std::vector<reg::ValidationGroupDto> groups, std::optional<std::int64_t> uppId,
        const std::optional<std::string>& formatVersion) const;

private:
    // Which rows of the format filter drop.
    enum class FormatFilter { NONE, FORMATS_2026, OTHER_FORMATS };

    // The check list of a document type and format filter over one list of catalogue rows, the
    // same for every protocol while the catalogue answers those rows: the rows kept, the block of
    // each (its place in the order the blocks first come) and the fresh check of each.
    struct CheckList {
        reg::DocumentType documentType;
        FormatFilter filter;
        CheckCatalogueRows source;
        std::vector<const CheckCatalogueRow*> rows;
        std::vector<std::size_t> blockOfRow;
        std::vector<std::optional<std::string>> blockNames;
        std::vector<reg::ValidationResultDto> freshChecks;
    };

    std::shared_ptr<const CheckList> checkList(reg::DocumentType documentType, FormatFilter filter,
                                               std::string_view groupName) const;
    std::vector<reg::ValidationGroupDto> assemble(const CheckList& list, std::vector<reg::ValidationGroupDto>& groups,
                                                  std::optional<std::int64_t> uppId) const;

    const CheckCatalogue& catalogue_;
    const protocol::DictionaryMapper& dictionaryMapper_;
    mutable std::mutex lock_;
    mutable std::vector<std::shared_ptr<const CheckList>> checkLists_;
};

}  // namespace mirt::protocol
