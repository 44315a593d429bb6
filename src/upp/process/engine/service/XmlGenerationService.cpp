/*
 * Picks the protocol form for a report, has its record tree built and turns the tree into a byte
 * string. Both forms go through one serialise template, where the tree's type selects the
 * marshaller overload, so failures are logged and wrapped alike. The tree is built before
 * serialise is entered, so a failure there passes through without this log entry.
 */
#include "upp/process/engine/service/XmlGenerationService.h"

#include "common/logging/Logger.h"
#include "common/text/AsciiCase.h"

#include <exception>
#include <stdexcept>

namespace upp::process::engine::service {

namespace {

const common::logging::Logger& log() {
    static const common::logging::Logger logger{"upp.process.engine.service.XmlGenerationService"};
    return logger;
}

template <class Document>
std::string serialise(const xml::ProtocolMarshaller& marshaller, const Document& document) {
    std::string bytes;
    try {
        marshaller.marshal(document, bytes);
    } catch (const std::bad_alloc&) {
        // This handler must come first: std::bad_alloc derives from std::exception and would
        // otherwise be logged and wrapped.
        throw;
    } catch (const std::exception& e) {
        log().error(e, "Ошибка при сериализации УПП!");
        std::throw_with_nested(std::runtime_error(std::string("Ошибка при сериализации УПП: ") + e.what()));
    }
    return bytes;
}

}  // namespace

bool XmlGenerationService::parseAfVgnMarshallerOnlyUse(std::string_view text) {
    return common::text::equalsIgnoreAsciiCase(text, "true");
}

std::string XmlGenerationService::generateUppXml(const ProtocolData& protocolData, const reg::UppDto& uppDto,
                                                 const std::vector<reg::ValidationGroupDto>& groups,
                                                 std::int32_t maxResultCode, bool af2) const {
    if (af2 && !afVgnMarshallerOnlyUse_)
        return serialise(marshaller_, generatedDocument_.generatedEdZmtWithUppAf2(uppDto, protocolData, groups, maxResultCode));
    return serialise(marshaller_, generatedDocument_.generatedEdZmtWithUpp(uppDto, protocolData, groups, maxResultCode));
}

}  // namespace upp::process::engine::service
