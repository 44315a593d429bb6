#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "model/MetaRecord.h"

namespace mirt::model {

// Line and path of one report element; every metadata view is one.
class DocumentElementMetadata {
public:
    virtual ~DocumentElementMetadata() = default;
    virtual std::optional<std::int64_t> getLine() const = 0;
    virtual std::string getPath() const = 0;
};

// The value every line/path accessor returns; id is never set. Made from an element of the
// report's positions, it builds the path only when asked for it.
class DocumentElementMetadataImpl final : public DocumentElementMetadata {
public:
    DocumentElementMetadataImpl(std::optional<std::int64_t> line, std::optional<std::string> path,
                                std::optional<std::string> name)
        : line_(line), path_(std::move(path)), name_(std::move(name)) {}
    explicit DocumentElementMetadataImpl(model::MetaRecord element)
        : line_(element.line()), element_(std::move(element)) {}

    std::optional<std::int64_t> getLine() const override { return line_; }
    std::string getPath() const override { return path().value_or(std::string{}); }
    std::optional<std::string> path() const { return element_ ? element_.path() : path_; }
    std::optional<std::string> name() const;

    // "DocumentElementMetadataImpl(id=null, line=.., path=.., name=..)"
    std::string toString() const;

private:
    std::optional<std::int64_t> line_;
    std::optional<std::string> path_;
    std::optional<std::string> name_;
    model::MetaRecord element_;
};

}  // namespace mirt::model
