#pragma once

#include "protocol/records/uppAf2/UppAf2Records.h"

#include <memory>
#include <string>

namespace mirt::protocol::records {

// A protocol root held by a notice shows by its identity.
inline void appendValue(std::string& out, const std::shared_ptr<const EdZmtUppXml>& root) {
    if (root)
        text::appendIdentity(out, "EdZmtUppXml", root.get());
    else
        out += "null";
}

}  // namespace mirt::protocol::records

namespace mirt::protocol::records::uuonPuAf2 {

// "УППО": the AF-2 protocol carried by the notice, shared, not copied; compared by identity.
struct UppoXml {
    std::shared_ptr<const EdZmtUppXml> edzmt{};  // "ЭДЗМТ" of the protocol

    bool operator==(const UppoXml&) const = default;

    template <class V>
    void visitFields(V&& v) const {
        v("edzmt", edzmt);
    }
    MIRT_PROTOCOL_RECORD(UppoXml)
};

}  // namespace mirt::protocol::records::uuonPuAf2
