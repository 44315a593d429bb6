#pragma once

// Small immutable records of the validation model: a person's name, a
// tax-number pair, a date range and the special-conditions entry of a service line.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "values/DateTime.h"
#include "model/OutType.h"

namespace mirt::model {

// Shared immutable model records: an absent block is a null pointer.
template <class T>
using Ref = std::shared_ptr<const T>;
// A model list: absent, or entries in report order (an entry may be null).
template <class T>
using RefList = std::optional<std::vector<Ref<T>>>;

// Builds a record from its leading fields in declaration order; the rest stay absent.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
template <class T, class... Args>
Ref<T> make(Args&&... args) {
    return std::make_shared<const T>(T{std::forward<Args>(args)...});
}
#pragma GCC diagnostic pop

// Compares by identity: two names are equal only when they are one object.
struct Fio {
    std::optional<std::string> lastName;
    std::optional<std::string> firstName;
    std::optional<std::string> middleName;
};

struct TaxNumberGroup {
    std::optional<std::string> inn;
    std::optional<std::string> kpp;
};

// Equal when both dates are equal (absent equals absent).
struct TimePeriod {
    std::optional<values::LocalDate> dateAt;
    std::optional<values::LocalDate> dateTo;

    bool operator==(const TimePeriod&) const = default;
};

struct Out {
    std::optional<OutType> outType;
    std::optional<std::string> listPosition;
};

// Checks that a required id is present.
std::int64_t requireId(const std::optional<std::int64_t>& id);

}  // namespace mirt::model
