/*
 * Generates the record operations for a check block and implements its builder. The
 * validationResults overloads gather checks into one optional list, and build() copies what was
 * gathered, so a builder can go on being used.
 */
#include "engine/results/ValidationGroupDto.h"

#include "values/RecordImpl.h"

#include <stdexcept>

namespace mirt::engine::results {

MIRT_RECORD_DEFINE(ValidationGroupDto, MIRT_VALIDATION_GROUP_DTO_FIELDS)

using Builder = ValidationGroupDto::Builder;

Builder& Builder::validationResults(const std::vector<ValidationResultDto>& results) {
    if (!validationResults_) validationResults_.emplace();
    // Even an empty batch makes the list present, which toString() shows; build() gives an empty
    // list either way.
    validationResults_->insert(validationResults_->end(), results.begin(), results.end());
    return *this;
}

Builder& Builder::validationResults(std::vector<ValidationResultDto>&& results) {
    if (!validationResults_) {
        // The first batch takes over the caller's storage; later ones move element by element
        // behind it.
        validationResults_ = std::move(results);
    } else {
        validationResults_->insert(validationResults_->end(), std::make_move_iterator(results.begin()),
                                   std::make_move_iterator(results.end()));
    }
    return *this;
}

Builder& Builder::validationResults(const std::optional<std::vector<ValidationResultDto>>& results) {
    // Checked before the list is touched, so a failed call adds nothing.
    if (!results) throw std::invalid_argument("validationResults cannot be null");
    return validationResults(*results);
}

ValidationGroupDto Builder::build() const {
    return ValidationGroupDto{
        .id = id_,
        .uppId = uppId_,
        .name = name_,
        .parentId = parentId_,
        .validationResults = validationResults_ ? *validationResults_ : std::vector<ValidationResultDto>{},
    };
}

std::string Builder::toString() const {
    std::string out;
    values::TextWriter text{out, "ValidationGroupDto.ValidationGroupDtoBuilder"};
    text.field("id", id_);
    text.field("uppId", uppId_);
    text.field("name", name_);
    text.field("parentId", parentId_);
    text.field("validationResults", validationResults_);
    text.close();
    return out;
}

}  // namespace mirt::engine::results
