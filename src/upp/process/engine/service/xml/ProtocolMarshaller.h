#pragma once

#include "upp/process/engine/service/xml/dto/upp/UppRecords.h"
#include "upp/process/engine/service/xml/dto/uppAf2/UppAf2Records.h"

#include <string>
#include <string_view>

namespace upp::process::engine::service::xml {

// Writes a protocol record tree as the protocol's bytes. The namespace URIs are the
// namespace base followed by each form's paths.
class ProtocolMarshaller {
public:
    explicit ProtocolMarshaller(std::string namespaceBase = MIRT_NS_BASE) : namespaceBase_(std::move(namespaceBase)) {}

    void marshal(const dto::EdKdlUppXml& document, std::string& out) const;
    void marshal(const dto::EdZmtUppXml& document, std::string& out) const;

    const std::string& namespaceBase() const { return namespaceBase_; }

private:
    std::string namespaceBase_;
};

}  // namespace upp::process::engine::service::xml
