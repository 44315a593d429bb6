#pragma once

#include <cstddef>
#include <string_view>

namespace mirt::platform {

// An input document held by the reading run.
class DocumentFile {
public:
    virtual ~DocumentFile() = default;

    // The whole document from its first byte; every pass takes its own.
    virtual std::string_view getInputStream() const = 0;

    // The memory of the bytes before `offset` may go back to the system, where the document can
    // have them again (takeBack); meanwhile nothing reads them (they may no longer be mapped).
    // Nothing happens by default.
    virtual void giveBackBefore(std::size_t /*offset*/) const {}
    // The bytes given back, had again; before anything reads them. Nothing by default.
    virtual void takeBack() const {}

protected:
    DocumentFile() = default;
    DocumentFile(const DocumentFile&) = default;
    DocumentFile(DocumentFile&&) = default;
    DocumentFile& operator=(const DocumentFile&) = default;
    DocumentFile& operator=(DocumentFile&&) = default;
};

}  // namespace mirt::platform
