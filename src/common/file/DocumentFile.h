#pragma once

#include <string_view>

namespace common::file {

// An input document held by the reading run.
class DocumentFile {
public:
    virtual ~DocumentFile() = default;

    // The whole document from its first byte; every pass takes its own.
    virtual std::string_view getInputStream() const = 0;

protected:
    DocumentFile() = default;
    DocumentFile(const DocumentFile&) = default;
    DocumentFile(DocumentFile&&) = default;
    DocumentFile& operator=(const DocumentFile&) = default;
    DocumentFile& operator=(DocumentFile&&) = default;
};

}  // namespace common::file
