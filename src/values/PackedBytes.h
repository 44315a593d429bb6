#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace mirt::values {

// The fields of the forms the build writes and the program reads back (a compiled schema set, a
// packed dictionary): little-endian integers of a given number of bytes and runs of bytes.
inline void appendLittleEndian(std::string& out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// Reads a form field by field; false once the data runs out.
class PackedReader {
public:
    explicit PackedReader(std::string_view data) : data_(data) {}

    bool bytes(std::size_t count, std::string_view& out) {
        if (data_.size() < count) return false;
        out = data_.substr(0, count);
        data_.remove_prefix(count);
        return true;
    }
    // a little-endian integer of at most 8 bytes
    bool integer(int count, std::uint64_t& out) {
        std::string_view raw;
        if (!bytes(static_cast<std::size_t>(count), raw)) return false;
        out = 0;
        for (int i = count - 1; i >= 0; --i)
            out = out << 8 | static_cast<unsigned char>(raw[static_cast<std::size_t>(i)]);
        return true;
    }
    std::string_view rest() const { return data_; }
    bool done() const { return data_.empty(); }

private:
    std::string_view data_;
};

}  // namespace mirt::values
