#pragma once

#include "protocol/CheckListBytes.h"
#include "protocol/records/upp/UppRecords.h"
#include "protocol/records/uppAf2/UppAf2Records.h"
#include "protocol/records/rps/RezprmuchRequestRecords.h"
#include "protocol/records/uuonPuAf2/UuonPuAf2Records.h"
#include "protocol/records/uuonpu/UuonPuRecords.h"

#include <memory>
#include <string>
#include <string_view>

namespace mirt::protocol {

// Writes a record tree of the protocol, the notice or the reception-result message in the
// protocol's byte layout. The namespace URIs of the protocol and the notice are the
// namespace base followed by each form's paths; the message's namespace is complete. The check
// list of a protocol whose checks found nothing is copied from `checkLists` where a protocol
// before had the same (and kept there), written otherwise.
class ProtocolMarshaller {
public:
    explicit ProtocolMarshaller(std::string namespaceBase = MIRT_NS_BASE,
                                std::shared_ptr<CheckListBytes> checkLists = nullptr)
        : namespaceBase_(std::move(namespaceBase)), checkLists_(std::move(checkLists)) {}

    void marshal(const records::EdKdlUppXml& document, std::string& out) const;
    void marshal(const records::EdZmtUppXml& document, std::string& out) const;
    void marshal(const records::EdKdlUuonPuXml& document, std::string& out) const;
    void marshal(const records::EdZmtUuonPuXml& document, std::string& out) const;
    void marshal(const records::rps::RezprmuchRequestXml& document, std::string& out) const;

    const std::string& namespaceBase() const { return namespaceBase_; }

private:
    std::string namespaceBase_;
    std::shared_ptr<CheckListBytes> checkLists_;
};

// Whether a root element (local name, namespace URI) is that of a protocol of either form under
// the namespace base, as the marshaller writes it: "ЭДКДЛ" or "ЭДЗМТ" in the form's own namespace.
bool isProtocolRoot(std::string_view localName, std::string_view namespaceUri,
                    std::string_view namespaceBase = MIRT_NS_BASE);

}  // namespace mirt::protocol
