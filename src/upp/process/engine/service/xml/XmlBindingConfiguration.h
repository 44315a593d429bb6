#pragma once

#include "upp/process/engine/service/xml/ProtocolMarshaller.h"

#include <concepts>
#include <stdexcept>
#include <string>
#include <string_view>

namespace upp::process::engine::service::xml {

// A failure of the writing layer itself: an output it cannot produce, or a writer fault.
class MarshalException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The document roots a marshaller is made for.
template <class Root>
concept BoundRoot = std::same_as<Root, dto::EdKdlUppXml> || std::same_as<Root, dto::EdZmtUppXml> ||
                    std::same_as<Root, dto::EdKdlUuonPuXml> || std::same_as<Root, dto::EdZmtUuonPuXml> ||
                    std::same_as<Root, dto::rps::RezprmuchRequestXml>;

// Writes record trees rooted at Root. Output is always UTF-8 and indented; without
// fragment mode the bytes start with the XML declaration.
template <BoundRoot Root>
class Marshaller {
public:
    explicit Marshaller(std::string namespaceBase) : writer_(std::move(namespaceBase)) {}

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
// formatted output on.
class XmlBindingConfiguration {
public:
    explicit XmlBindingConfiguration(std::string namespaceBase = MIRT_NS_BASE) : namespaceBase_(std::move(namespaceBase)) {}

    template <BoundRoot Root>
    Marshaller<Root> getMarshaller() const {
        Marshaller<Root> marshaller(namespaceBase_);
        marshaller.setFormattedOutput(true);
        return marshaller;
    }

    // The five document writers: the protocol, the notice (each in both forms) and the
    // reception-result message.
    Marshaller<dto::EdKdlUppXml> marshallerForUpp() const { return getMarshaller<dto::EdKdlUppXml>(); }
    Marshaller<dto::EdZmtUppXml> marshallerForUppAf2() const { return getMarshaller<dto::EdZmtUppXml>(); }
    Marshaller<dto::EdKdlUuonPuXml> marshallerForUuonPu() const { return getMarshaller<dto::EdKdlUuonPuXml>(); }
    Marshaller<dto::EdZmtUuonPuXml> marshallerForUuonPuAf2() const { return getMarshaller<dto::EdZmtUuonPuXml>(); }
    Marshaller<dto::rps::RezprmuchRequestXml> marshallerForRps() const {
        return getMarshaller<dto::rps::RezprmuchRequestXml>();
    }

    const std::string& namespaceBase() const { return namespaceBase_; }

private:
    std::string namespaceBase_;
};

extern template class Marshaller<dto::EdKdlUppXml>;
extern template class Marshaller<dto::EdZmtUppXml>;
extern template class Marshaller<dto::EdKdlUuonPuXml>;
extern template class Marshaller<dto::EdZmtUuonPuXml>;
extern template class Marshaller<dto::rps::RezprmuchRequestXml>;

}  // namespace upp::process::engine::service::xml
