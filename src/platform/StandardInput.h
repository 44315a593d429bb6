#pragma once

#include <functional>
#include <istream>
#include <streambuf>
#include <string>

namespace mirt::platform {

// Lines typed at a console read as UTF-16 and handed on as UTF-8: each call of `read` gives the
// next piece of text (empty at the end). Carriage returns are dropped, a piece starting with
// Ctrl+Z ends the input, and a surrogate pair cut between two pieces is joined.
class Utf16InputBuffer final : public std::streambuf {
public:
    explicit Utf16InputBuffer(std::function<std::u16string()> read) : read_(std::move(read)) {}

protected:
    int_type underflow() override;

private:
    std::function<std::u16string()> read_;
    std::u16string pending_;
    std::string bytes_;
    bool ended_ = false;
};

// The line source of the interactive mode: on a Windows console the typed text as UTF-16
// (ReadConsoleW), so that any characters of a path arrive; otherwise std::cin, whose bytes
// are taken as UTF-8.
std::istream& standardInput();

}  // namespace mirt::platform
