#pragma once

#include <functional>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>

namespace mirt::platform {

// Collects UTF-8 text and, at each flush, hands the complete characters among it on as UTF-16
// to `write`; an unfinished sequence at the end waits for its other bytes.
class Utf16OutputBuffer final : public std::streambuf {
public:
    explicit Utf16OutputBuffer(std::function<void(std::u16string_view)> write) : write_(std::move(write)) {}

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* s, std::streamsize n) override;
    int sync() override;

private:
    std::function<void(std::u16string_view)> write_;
    std::string pending_;
};

// Passes text on to another buffer with every line feed as CR LF (a CR LF as it is).
class CrLfOutputBuffer final : public std::streambuf {
public:
    explicit CrLfOutputBuffer(std::streambuf& target) : target_(target) {}

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* s, std::streamsize n) override;
    int sync() override;

private:
    std::streambuf& target_;
    bool afterCr_ = false;
};

// Standard output and error for UTF-8 text (the banner, the option parser's texts): on a
// Windows console the text is written as UTF-16 with WriteConsoleW, so that it shows whatever
// the console's code page; elsewhere on Windows (a file, a pipe) std::cout and std::cerr with
// lines ending in CR LF, as the log's do there; otherwise std::cout and std::cerr. Text
// reaches the console when the stream is flushed.
std::ostream& standardOutput();
std::ostream& standardError();

}  // namespace mirt::platform
