#pragma once

#include "upp/process/engine/service/xml/dto/upp/UppRecords.h"
#include "upp/process/engine/service/xml/dto/uppAf2/UppAf2Records.h"
#include "upp/process/engine/service/xml/dto/rps/RezprmuchRequestRecords.h"
#include "upp/process/engine/service/xml/dto/uuonPuAf2/UuonPuAf2Records.h"
#include "upp/process/engine/service/xml/dto/uuonpu/UuonPuRecords.h"

#include <string>
#include <string_view>

namespace upp::process::engine::service::xml {

// Writes a record tree of the protocol, the notice or the reception-result message in the
// protocol's byte layout. The namespace URIs of the protocol and the notice are the
// namespace base followed by each form's paths; the message's namespace is complete.
class ProtocolMarshaller {
public:
    explicit ProtocolMarshaller(std::string namespaceBase = MIRT_NS_BASE) : namespaceBase_(std::move(namespaceBase)) {}

    void marshal(const dto::EdKdlUppXml& document, std::string& out) const;
    void marshal(const dto::EdZmtUppXml& document, std::string& out) const;
    void marshal(const dto::EdKdlUuonPuXml& document, std::string& out) const;
    void marshal(const dto::EdZmtUuonPuXml& document, std::string& out) const;
    void marshal(const dto::rps::RezprmuchRequestXml& document, std::string& out) const;

    const std::string& namespaceBase() const { return namespaceBase_; }

private:
    std::string namespaceBase_;
};

// Whether a root element (local name, namespace URI) is that of a protocol of either form under
// the namespace base, as the marshaller writes it: "ЭДКДЛ" or "ЭДЗМТ" in the form's own namespace.
bool isProtocolRoot(std::string_view localName, std::string_view namespaceUri,
                    std::string_view namespaceBase = MIRT_NS_BASE);

}  // namespace upp::process::engine::service::xml
