#pragma once

#include "values/Record.h"
#include "engine/results/ValidationResultDto.h"

namespace mirt::engine::results {

// One check block.
#define MIRT_VALIDATION_GROUP_DTO_FIELDS(F)  \
    F(std::optional<std::int64_t>, id)       \
    F(std::optional<std::int64_t>, uppId)    \
    F(std::optional<std::string>, name)      \
    F(std::optional<std::int64_t>, parentId) \
    F(std::optional<std::vector<ValidationResultDto>>, validationResults)

struct ValidationGroupDto {
    MIRT_VALIDATION_GROUP_DTO_FIELDS(MIRT_RECORD_MEMBER)
    MIRT_RECORD_METHODS(ValidationGroupDto)

    class Builder;
    static Builder builder();
};

// Collects checks: validationResults(...) appends; build() gives the block its
// own list (empty when nothing was collected) that later calls do not change.
class ValidationGroupDto::Builder {
public:
    Builder& id(std::optional<std::int64_t> v) {
        id_ = v;
        return *this;
    }
    Builder& uppId(std::optional<std::int64_t> v) {
        uppId_ = v;
        return *this;
    }
    Builder& name(std::optional<std::string> v) {
        name_ = std::move(v);
        return *this;
    }
    Builder& parentId(std::optional<std::int64_t> v) {
        parentId_ = v;
        return *this;
    }
    Builder& validationResults(const std::vector<ValidationResultDto>& results);
    Builder& validationResults(std::vector<ValidationResultDto>&& results);
    // An absent collection fails with std::invalid_argument
    // "validationResults cannot be null" and leaves the builder unchanged.
    Builder& validationResults(const std::optional<std::vector<ValidationResultDto>>& results);

    ValidationGroupDto build() const;
    // "ValidationGroupDto.ValidationGroupDtoBuilder(id=..., validationResults=null)"
    std::string toString() const;

private:
    std::optional<std::int64_t> id_;
    std::optional<std::int64_t> uppId_;
    std::optional<std::string> name_;
    std::optional<std::int64_t> parentId_;
    std::optional<std::vector<ValidationResultDto>> validationResults_;
};

inline ValidationGroupDto::Builder ValidationGroupDto::builder() { return Builder{}; }

}  // namespace mirt::engine::results
