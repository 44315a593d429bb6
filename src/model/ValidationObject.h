#pragma once

#include <any>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "model/DocumentElementMetadata.h"
#include "model/ModelTypes.h"

namespace mirt::model {

// The value of a ValidationObject: a std::any made once and shared, never changed, by every
// copy. The assembly hands one element's object to a dozen rules or more, each keeping its
// own copy; a copy takes a reference, not a new value. Reads like the std::any it holds,
// binds to `const std::any&`; assigning a value makes a new one.
class ValidationValue {
public:
    ValidationValue() = default;
    ValidationValue(std::any value)
        : value_(value.has_value() ? std::make_shared<const std::any>(std::move(value)) : nullptr) {}
    template <class T, std::enable_if_t<!std::is_same_v<std::decay_t<T>, ValidationValue> &&
                                            !std::is_same_v<std::decay_t<T>, std::any> &&
                                            std::is_copy_constructible_v<std::decay_t<T>>,
                                        int> = 0>
    ValidationValue(T&& value) : value_(std::make_shared<const std::any>(std::forward<T>(value))) {}

    bool has_value() const { return value_ != nullptr; }
    const std::type_info& type() const { return value_ ? value_->type() : typeid(void); }
    void reset() { value_.reset(); }

    const std::any& any() const { return value_ ? *value_ : empty(); }
    operator const std::any&() const { return any(); }

    template <class T>
    const T* get() const {
        return value_ ? std::any_cast<T>(value_.get()) : nullptr;
    }

private:
    static const std::any& empty() {
        static const std::any none;
        return none;
    }

    std::shared_ptr<const std::any> value_;
};

// A value under test with the line and path of its element. An absent value is an empty one;
// texts are std::string, dates LocalDate, amounts Decimal, model blocks shared pointers.
struct ValidationObject {
    ValidationValue value;
    std::shared_ptr<const DocumentElementMetadata> meta;
    bool isStringValue = false;

    bool hasValue() const { return value.has_value(); }
    template <class T>
    const T* get() const {
        return value.template get<T>();
    }

    // "ValidationObject(value=.., meta=.., isStringValue=..)"
    std::string toString() const;
};

// The value of an optional field or of a model block, empty when absent.
template <class T>
std::any anyOf(const std::optional<T>& value) {
    return value ? std::any(*value) : std::any{};
}

template <class T>
std::any anyOf(const Ref<T>& ref) {
    return ref ? std::any(ref) : std::any{};
}

}  // namespace mirt::model
