#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "rules/framework/ValidationError.h"
#include "rules/framework/ValidationInfo.h"

namespace mirt::rules::framework {

using ValidationErrors = std::vector<ValidationError>;

// The outcome of one rule. A section result (SectionValidationResult) is one whose errorType
// is set. Results travel by shared pointer: the result holder merges later errors into the
// first result of a code in place.
struct ValidationResult {
    ValidationInfo info;
    std::optional<ValidationErrors> errors;
    std::optional<std::string> snils;
    std::optional<SectionInvalidCause> errorType;

    bool isSection() const { return errorType.has_value(); }
    bool isError() const { return errors && !errors->empty(); }
    void addErrors(const ValidationErrors& more) {
        if (!errors) throw std::logic_error("addErrors: the result has no error list");
        errors->insert(errors->end(), more.begin(), more.end());
    }
};

using ValidationResultPtr = std::shared_ptr<ValidationResult>;
using ValidationResults = std::vector<ValidationResultPtr>;

// Most results say a rule passed and are dropped as soon as they are read: while a Scope lives
// on a thread, that thread keeps a few of them, and of their lists, to make its next results from
// instead of new ones. Outside one, every result is new and none is kept.
namespace ResultReuse {
// What one run of rules on a thread keeps; kept on the stack, not in a thread's storage, which
// MinGW's emulated thread-locals may free before the destructor of what they hold has run.
class Scope {
public:
    Scope() noexcept;
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    std::vector<ValidationResultPtr> results;
    ValidationResults list;

private:
    Scope* outer_;
};
// A result with the description and no other field set (one given back, or a new one) that
// nothing else holds.
ValidationResultPtr takeResult(ValidationInfo info);
// An empty list, with room for a result when one was given back.
ValidationResults takeList();
// The list and those of its results that are no error and that nothing else holds.
void giveBack(ValidationResults&& results);
}  // namespace ResultReuse

}  // namespace mirt::rules::framework
