#pragma once

#include "protocol/records/upp/UppRecords.h"

#include <memory>
#include <string>

namespace mirt::protocol::records {

// A protocol root held by a notice shows by its identity.
inline void appendValue(std::string& out, const std::shared_ptr<const EdKdlUppXml>& root) {
    if (root)
        text::appendIdentity(out, "EdKdlUppXml", root.get());
    else
        out += "null";
}

}  // namespace mirt::protocol::records

namespace mirt::protocol::records::uuonpu {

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

}  // namespace mirt::protocol::records::uuonpu
