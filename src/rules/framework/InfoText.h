#pragma once

// A text of a rule description (verification code, condition, block name), kept in the
// process-wide text pool. Every rule and every result carries its description, so copies
// are pointer copies. Reads like std::optional<std::string> and converts to it.

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "values/PackedOptional.h"
#include "values/InternedString.h"

namespace mirt::rules::framework {

class InfoText {
public:
    InfoText() = default;
    InfoText(std::nullopt_t) {}
    InfoText(std::string_view text) : text_(values::InternedString(text)) {}
    InfoText(const std::string& text) : InfoText(std::string_view(text)) {}
    // A null pointer is an absent text.
    InfoText(const char* text) {
        if (text) text_ = values::InternedString(std::string_view(text));
    }
    InfoText(const std::optional<std::string>& text) {
        if (text) text_ = values::InternedString(std::string_view(*text));
    }

    bool has_value() const { return text_.has_value(); }
    explicit operator bool() const { return has_value(); }
    // Like std::optional: the text must be present.
    const std::string& operator*() const { return text_->str(); }
    const std::string* operator->() const { return &text_->str(); }
    // std::bad_optional_access when absent.
    const std::string& value() const;
    std::string value_or(std::string_view fallback) const { return has_value() ? text_->str() : std::string(fallback); }
    // The text, empty when absent.
    std::string_view view() const { return has_value() ? text_->view() : std::string_view{}; }
    std::optional<std::string> get() const { return has_value() ? std::optional<std::string>(**this) : std::nullopt; }
    operator std::optional<std::string>() const { return get(); }
    void reset() { text_.reset(); }

    // As the text's hash; 43 when absent.
    std::int32_t hashCode() const;

    friend bool operator==(const InfoText& a, const InfoText& b) { return a.text_ == b.text_; }
    friend bool operator==(const InfoText& a, std::nullopt_t) { return !a.has_value(); }
    friend bool operator==(const InfoText& a, std::string_view b) { return a.has_value() && a.text_->view() == b; }
    friend bool operator==(const InfoText& a, const std::string& b) { return a == std::string_view(b); }
    friend bool operator==(const InfoText& a, const char* b) { return b ? a == std::string_view(b) : !a.has_value(); }
    friend bool operator==(const InfoText& a, const std::optional<std::string>& b) {
        return b ? a == std::string_view(*b) : !a.has_value();
    }
    friend void PrintTo(const InfoText& text, std::ostream* os);

private:
    values::PackedOptional<values::InternedString> text_;
};

}  // namespace mirt::rules::framework
