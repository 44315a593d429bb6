#pragma once

// A text kept once per process in a shared pool: 8 bytes per use, equality by
// pointer. For the small set of texts that repeat across a report (element
// and attribute names); do not intern texts that are unique per record.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mirt::values {
template <class T>
class PackedOptional;
}  // namespace mirt::values

namespace mirt::values {

class InternedString {
public:
    InternedString();  // the empty text
    explicit InternedString(std::string_view text);
    // The pooled text equal to `text` if it was ever interned; never adds to the pool.
    static std::optional<InternedString> find(std::string_view text);

    const std::string& str() const { return *text_; }
    std::string_view view() const { return *text_; }
    operator std::string_view() const { return *text_; }

    bool operator==(const InternedString& other) const { return text_ == other.text_; }
    bool operator==(std::string_view other) const { return *text_ == other; }

    std::int32_t hashCode() const;
    void appendTo(std::string& out) const { out += *text_; }

private:
    friend class ::mirt::values::PackedOptional<InternedString>;
    explicit InternedString(const std::string* text) : text_(text) {}
    const std::string* text_;
};

}  // namespace mirt::values
