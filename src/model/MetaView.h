#pragma once

// Common ground of the element-metadata views: a view holds the record of its own element and
// answers its line and path; block views look their children up under their own record's id,
// path views find their elements by path. Both read the report's element positions directly.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "model/DocumentElementMetadata.h"
#include "model/Efs1MetadataMapper.h"
#include "model/ReportPositions.h"
#include "model/MetadataUtils.h"

namespace mirt::model {

using model::MetaRecord;
using model::ReportPositions;
using Mapper = model::Efs1MetadataMapper;
using Value = std::shared_ptr<const DocumentElementMetadataImpl>;

class MetaView : public DocumentElementMetadata {
public:
    // Both fail without a message when the view has no own record.
    std::optional<std::int64_t> getLine() const override { return own().line(); }
    std::string getPath() const override { return own().path().value_or(std::string{}); }
    const MetaRecord& record() const { return own_; }

protected:
    MetaView() = default;
    explicit MetaView(MetaRecord own) : own_(std::move(own)) {}
    const MetaRecord& own() const {
        if (!own_) throw std::runtime_error("");
        return own_;
    }
    std::optional<std::int64_t> ownId() const { return own().idInDocument(); }

    MetaRecord own_;
};

// Views of an element found under its parent, whose elements are its children (ReportPositions::child:
// a missing one fails with meta::MetadataNotFoundException).
class BlockView : public MetaView {
public:
    const ReportPositions& positions() const { return positions_; }
    const Mapper* mapper() const { return mapper_; }
    std::int32_t viewPosition() const { return position_; }

protected:
    BlockView(const ReportPositions& positions, const Mapper* mapper, MetaRecord own, std::int32_t position)
        : MetaView(std::move(own)), positions_(positions), mapper_(mapper), position_(position) {}
    // Looks up the own element under the parent.
    BlockView(const ReportPositions& positions, const Mapper* mapper, std::string_view name, std::int32_t position,
              std::optional<std::int64_t> parentId)
        : BlockView(positions, mapper, positions.child(name, position, parentId), position) {}

    MetaRecord child(std::string_view name, std::int32_t position) const {
        return positions_.child(name, position, ownId());
    }
    Value value(std::string_view name, std::int32_t position) const {
        return mapper_->toCoreMetaData(child(name, position));
    }
    Value value(std::string_view name) const { return value(name, position_); }

    ReportPositions positions_;
    const Mapper* mapper_ = nullptr;
    std::int32_t position_ = model::MetadataUtils::DEFAULT_POSITION;
};

// Views that find their elements by path (utils::MetadataUtils::findOne: a missing one fails).
class PathView : public MetaView {
public:
    const ReportPositions& positions() const { return positions_; }
    const Mapper* mapper() const { return mapper_; }

protected:
    PathView(const ReportPositions& positions, const Mapper* mapper, MetaRecord own)
        : MetaView(std::move(own)), positions_(positions), mapper_(mapper) {}

    MetaRecord find(const std::string& name, std::int32_t position) const {
        return model::MetadataUtils::findOne(positions_,
                                             model::MetadataUtils::getMetadataPathElementCollection(name, position));
    }
    Value value(const std::string& name, std::int32_t position = model::MetadataUtils::DEFAULT_POSITION) const {
        return mapper_->toCoreMetaData(find(name, position));
    }

    ReportPositions positions_;
    const Mapper* mapper_ = nullptr;
};

}  // namespace mirt::model
