#pragma once

#include "protocol/ProtocolMarshaller.h"

#include <concepts>
#include <stdexcept>
#include <string>
#include <string_view>

namespace mirt::protocol {

// A failure of the writing layer itself: an output it cannot produce, or a writer fault.
class MarshalException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The document roots a marshaller is made for.
template <class Root>
concept BoundRoot = std::same_as<Root, records::EdKdlUppXml> || std::same_as<Root, records::EdZmtUppXml> ||
    std::same_as<Root, records::EdKdlUuonPuXml> || std::same_as<Root, records::EdZmtUuonPuXml> ||
    std::same_as<Root, records::rps::RezprmuchRequestXml>;

// Writes record trees rooted at Root. Output is always UTF-8 and indented; without
// fragment mode the bytes start with the XML declaration.
template <BoundRoot Root>
class Marshaller {
public:
    explicit Marshaller(std::string namespaceBase, std::shared_ptr<CheckListBytes> checkLists = nullptr)
        : writer_(std::move(namespaceBase), std::move(checkLists)) {}

    void setFragment(bool on) { fragment_ = on; }
    void setEncoding(std::string encoding) { encoding_ = std::move(encoding); }
    void setFormattedOutput(bool on) { formattedOutput_ = on; }

    // Appends the document to out, or nothing on failure. Throws MarshalException for an encoding other than
    // UTF-8 or unindented output, which this writer does not produce.
    void marshal(const Root& root, std::string& out) const;

private:
    ProtocolMarshaller writer_;
    bool fragment_ = false;
    std::string encoding_ = "UTF-8";
    bool formattedOutput_ = false;
};

// Makes the document marshallers over one namespace base; each call a new one, with
// formatted output on. They share (as do the copies of the configuration) the check lists kept to
// be copied (CheckListBytes).
class XmlBindingConfiguration {
public:
    explicit XmlBindingConfiguration(std::string namespaceBase = MIRT_NS_BASE)
        : namespaceBase_(std::move(namespaceBase)), checkLists_(std::make_shared<CheckListBytes>()) {}

    template <BoundRoot Root>
    Marshaller<Root> getMarshaller() const {
        Marshaller<Root> marshaller(namespaceBase_, checkLists_);
        marshaller.setFormattedOutput(true);
        return marshaller;
    }

    // The five document writers: the protocol, the notice (each in both forms) and the
    // reception-result message.
    Marshaller<records::EdKdlUppXml> marshallerForUpp() const { return getMarshaller<records::EdKdlUppXml>(); }
    Marshaller<records::EdZmtUppXml> marshallerForUppAf2() const { return getMarshaller<records::EdZmtUppXml>(); }
    Marshaller<records::EdKdlUuonPuXml> marshallerForUuonPu() const { return getMarshaller<records::EdKdlUuonPuXml>(); }
    Marshaller<records::EdZmtUuonPuXml> marshallerForUuonPuAf2() const {
        return getMarshaller<records::EdZmtUuonPuXml>();
    }
    Marshaller<records::rps::RezprmuchRequestXml> marshallerForRps() const {
        return getMarshaller<records::rps::RezprmuchRequestXml>();
    }

    const std::string& namespaceBase() const { return namespaceBase_; }

private:
    std::string namespaceBase_;
    std::shared_ptr<CheckListBytes> checkLists_;
};

extern template class Marshaller<records::EdKdlUppXml>;
extern template class Marshaller<records::EdZmtUppXml>;
extern template class Marshaller<records::EdKdlUuonPuXml>;
extern template class Marshaller<records::EdZmtUuonPuXml>;
extern template class Marshaller<records::rps::RezprmuchRequestXml>;

}  // namespace mirt::protocol
