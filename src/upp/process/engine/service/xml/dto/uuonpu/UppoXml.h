#pragma once

#include "upp/process/engine/service/xml/dto/upp/UppRecords.h"

#include <memory>
#include <string>

namespace upp::process::engine::service::xml::dto {

// A protocol root held by a notice shows by its identity.
inline void appendValue(std::string& out, const std::shared_ptr<const EdKdlUppXml>& root) {
    if (root) text::appendIdentity(out, "EdKdlUppXml", root.get());
    else out += "null";
}

}  // namespace upp::process::engine::service::xml::dto

namespace upp::process::engine::service::xml::dto::uuonpu {

// "УППО": the protocol carried by the notice, shared, not copied; compared by identity.
struct UppoXml {
    std::shared_ptr<const EdKdlUppXml> edKdl{};  // "ЭДКДЛ" of the protocol

    bool operator==(const UppoXml&) const = default;

    template <class V>
    void visitFields(V&& v) const {
        v("edKdl", edKdl);
    }
    MIRT_PROTOCOL_RECORD(UppoXml)
};

}  // namespace upp::process::engine::service::xml::dto::uuonpu
