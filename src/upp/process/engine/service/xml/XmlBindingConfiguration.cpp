/*
 * Wraps the protocol writer with output settings and makes a failed write leave the target string
 * at its former length. Settings are checked before anything is appended.
 */
#include "upp/process/engine/service/xml/XmlBindingConfiguration.h"

#include "common/text/AsciiCase.h"

#include <exception>

namespace upp::process::engine::service::xml {

template <BoundRoot Root>
void Marshaller<Root>::marshal(const Root& root, std::string& out) const {
    if (!common::text::equalsIgnoreAsciiCase(encoding_, "UTF-8"))
        throw MarshalException("unsupported output encoding: " + encoding_);
    if (!formattedOutput_) throw MarshalException("only indented output is written");
    const auto mark = out.size();
    try {
        // No line break is needed here, as the root element brings its own.
        if (!fragment_) out += R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)";
        writer_.marshal(root, out);
    } catch (const std::logic_error& e) {
        // Faults of the writer's call order arrive as std::logic_error and become
        // MarshalException, with the cause nested; other exceptions keep their type.
        out.resize(mark);
        std::throw_with_nested(MarshalException(e.what()));
    } catch (...) {
        out.resize(mark);
        throw;
    }
}

// These match the header's extern declarations; another root type needs both.
template class Marshaller<dto::EdKdlUppXml>;
template class Marshaller<dto::EdZmtUppXml>;
template class Marshaller<dto::EdKdlUuonPuXml>;
template class Marshaller<dto::EdZmtUuonPuXml>;
template class Marshaller<dto::rps::RezprmuchRequestXml>;

}  // namespace upp::process::engine::service::xml
