/*
 * Checks the requested output settings, then lets the writer append the document, restoring the
 * caller's string if it throws. The template body is here, so a new root needs an instantiation
 * below as well as a place in BoundRoot.
 */
#include "protocol/XmlBindingConfiguration.h"

#include "values/AsciiCase.h"

#include <exception>

namespace mirt::protocol {

template <BoundRoot Root>
void Marshaller<Root>::marshal(const Root& root, std::string& out) const {
    if (!values::equalsIgnoreAsciiCase(encoding_, "UTF-8"))
        throw MarshalException("unsupported output encoding: " + encoding_);
    if (!formattedOutput_) throw MarshalException("only indented output is written");
    // Text already in out survives a failure: with 100 bytes there, both handlers cut back to 100.
    const auto mark = out.size();
    try {
        if (!fragment_) out += R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)";
        writer_.marshal(root, out);
    } catch (const std::logic_error& e) {
        out.resize(mark);
        // The original stays nested; other exceptions, std::bad_alloc included, keep their type,
        // by which generateUppXml tells them apart.
        std::throw_with_nested(MarshalException(e.what()));
    } catch (...) {
        out.resize(mark);
        throw;
    }
}

template class Marshaller<records::EdKdlUppXml>;
template class Marshaller<records::EdZmtUppXml>;
template class Marshaller<records::EdKdlUuonPuXml>;
template class Marshaller<records::EdZmtUuonPuXml>;
template class Marshaller<records::rps::RezprmuchRequestXml>;

}  // namespace mirt::protocol
