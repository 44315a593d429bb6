/*
 * Builds a protocol document in one of two forms and serialises it to a string. The document
 * generator's result goes to a marshaller made for that one call, which appends to a local string,
 * so a failure returns no partial text. Building stands outside the try blocks, so its exceptions
 * leave unlogged and unwrapped.
 */
#include "protocol/XmlGenerationService.h"

#include "log/Logger.h"

#include <exception>
#include <stdexcept>

namespace mirt::protocol {

namespace {

const log::Logger kLog{"upp.process.engine.service.XmlGenerationService"};

[[noreturn]] void serialisationFailed(const std::exception& e) {
    kLog.error(e, "Ошибка при сериализации УПП!");
    // Needs an exception in flight, so call it only from a handler: throw_with_nested then keeps
    // the caught one as the cause.
    std::throw_with_nested(std::runtime_error(std::string("Ошибка при сериализации УПП: ") + e.what()));
}

// A fresh marshaller per protocol, in fragment mode: no declaration, first byte a line feed.
template <class Document>
void marshal(const protocol::XmlBindingConfiguration& binding, const Document& document, std::string& bytes) {
    auto marshaller = binding.getMarshaller<Document>();
    marshaller.setFragment(true);
    marshaller.setEncoding("UTF-8");
    marshaller.setFormattedOutput(true);
    marshaller.marshal(document, bytes);
}

}  // namespace

std::string XmlGenerationService::generateUppXml(ProtocolData protocolData, const reg::UppDto& uppDto,
                                                 const std::vector<reg::ValidationGroupDto>& groups,
                                                 std::int32_t maxResultCode, bool af2) const {
    std::string bytes;
    if (af2 && !afVgnMarshallerOnlyUse_) {
        // The AF-2 branch always returns or throws, so protocolData is moved from only once per
        // call.
        const auto document =
            generatedDocument_.generatedEdZmtWithUppAf2(uppDto, std::move(protocolData), groups, maxResultCode);
        try {
            marshal(bindingConfiguration_, document, bytes);
        } catch (const protocol::MarshalException& e) {
            serialisationFailed(e);
        }
        return bytes;
    }
    const auto document =
        generatedDocument_.generatedEdZmtWithUpp(uppDto, std::move(protocolData), groups, maxResultCode);
    try {
        marshal(bindingConfiguration_, document, bytes);
    } catch (const std::bad_alloc&) {
        // std::bad_alloc derives from std::exception, so this handler must come before the next
        // one, or running out of memory would be logged and wrapped.
        throw;
    } catch (const std::exception& e) {
        serialisationFailed(e);
    }
    return bytes;
}

}  // namespace mirt::protocol
