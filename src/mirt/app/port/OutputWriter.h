#pragma once

#include <filesystem>
#include <string_view>

namespace mirt::app::port {

// Writes protocol bytes to a file.
class OutputWriter {
public:
    virtual ~OutputWriter() = default;
    virtual void write(const std::filesystem::path& path, std::string_view bytes) = 0;
};

}  // namespace mirt::app::port
