/*
 * Turns plain arguments into request records and runs them against the metadata service. A
 * createAndExecute function first builds its request and then passes a lambda with the service
 * call to guarded, which logs and rewraps failures. Single-element queries also unpack the answer
 * into a MetaRecord, while list queries return the service's answer whole. The request is built
 * before guarded is entered, so an exception thrown during building reaches the caller unlogged
 * and unwrapped.
 */
#include "validation/core/document/utils/MetadataUtils.h"

#include <exception>
#include <stdexcept>

#include "common/logging/Logger.h"

namespace validation::core::document::utils {

namespace {

// The function-local static is built on first use, and C++ makes that initialization thread-safe,
// so it does not depend on the order in which other globals are set up.
const common::logging::Logger& log() {
    static const common::logging::Logger logger{"mirt.validation.core.document.utils.MetadataUtils"};
    return logger;
}

// The trailing space matters because the request text is appended directly. The two messages
// differ by one letter, so a log search for one form finds either the single-element or the list
// failures, not both.
constexpr const char* kOneFailed = "Ошибка получения метадаты, агрегат метаданных вернул ошибку для запроса ";
constexpr const char* kAllFailed = "Ошибка получения метадаты, аггрегат метаданных вернул ошибку для запроса ";

// Runs fn and hands back its result unchanged. Request can be any type with a toString() that the
// logger can format. Exceptions not derived from std::exception pass through without a log line.
template <class Request, class Fn>
auto guarded(const char* message, const Request& request, Fn&& fn) -> decltype(fn()) {
    try {
        return fn();
    } catch (const std::exception& e) {
        // Logged here because the rethrown exception carries the cause's message but not the
        // request that led to it.
        log().error("{}{}", message, request.toString());
        // Has to stay inside the catch block, since throw_with_nested captures the exception being
        // handled. A std::invalid_argument("x") leaves as a std::runtime_error with the text "x",
        // and its original type can be reached through std::rethrow_if_nested. A caller that
        // catches the original type directly will no longer match.
        std::throw_with_nested(std::runtime_error(e.what()));
    }
}

// The callers run this inside the guarded lambda, so a failure while converting the answer is
// logged and wrapped like a failed query.
meta::MetaRecord one(const mdto::getOne::GetOneXmlElementMetadataResponseDto& r) {
    return r.xmlElementMetadata;
}

}  // namespace

PathElement MetadataUtils::getMetadataPathElement(const std::string& name, std::int32_t position) {
    return PathElement{.name = name, .position = position};
}

// A path of a single step: name "A" with position 2 gives [{A, 2}].
Path MetadataUtils::getMetadataPathElementCollection(const std::string& name, std::int32_t position) {
    return Path{getMetadataPathElement(name, position)};
}

mdto::getOne::GetOneXmlElementMetadataRequestDto MetadataUtils::getXmlMetadataRequest(
    std::int64_t aggregateId, DocumentType documentType, std::int32_t position, const std::string& name) {
    // Designated initializers must follow the field order of the request type, so reordering
    // fields there affects every builder here. The document type is sent as its getValue result,
    // not as the enum.
    return {.aggregateId = aggregateId,
            .documentType = common::enums::getValue(documentType),
            .metadataPathElementCollection = getMetadataPathElementCollection(name, position)};
}

mdto::getOne::GetOneXmlElementMetadataRequestDto MetadataUtils::getXmlMetadataRequest(
    std::int64_t aggregateId, DocumentType documentType, const Path& parentPath, const std::string& name,
    std::int32_t position) {
    // The parent path is const, so it is copied and the new step goes last. Parent [{A, 1}] with
    // name "B" and position 3 gives [{A, 1}, {B, 3}]; an empty parent gives the same path as the
    // overload without one.
    Path path = parentPath;
    path.push_back(getMetadataPathElement(name, position));
    return {.aggregateId = aggregateId,
            .documentType = common::enums::getValue(documentType),
            .metadataPathElementCollection = std::move(path)};
}

mdto::getAll::GetAllXmlElementMetadataRequestDto MetadataUtils::getAllXmlMetadataRequest(
    std::int64_t aggregateId, DocumentType documentType, const std::string& name, std::int32_t position) {
    return {.aggregateId = aggregateId,
            .documentType = common::enums::getValue(documentType),
            .metadataPathElementCollection = getMetadataPathElementCollection(name, position)};
}

mdto::pagable::PageableGetAllXmlElementMetadataRequestDto MetadataUtils::getAllXmlMetadataRequest(
    std::int64_t aggregateId, DocumentType documentType, const std::string& name, std::int32_t firstPosition,
    std::int32_t lastPosition, std::optional<std::int64_t> parentId) {
    // The depth is fixed at -1 here, whereas the overload taking a position list leaves it to the
    // caller. The bounds go in as given, and an empty parentId stays empty in the request.
    return {.deepLevel = -1,
            .aggregateId = aggregateId,
            .documentType = common::enums::getValue(documentType),
            .name = name,
            .firstPosition = firstPosition,
            .lastPosition = lastPosition,
            .parentId = parentId};
}

mdto::pagable::PageableGetAllXmlElementMetadataByPositionsRequestDto MetadataUtils::getAllXmlMetadataRequest(
    std::int64_t aggregateId, DocumentType documentType, const std::vector<std::int32_t>& positions,
    const std::string& name, std::int32_t deepLevel) {
    return {.deepLevel = deepLevel,
            .aggregateId = aggregateId,
            .documentType = common::enums::getValue(documentType),
            .name = name,
            .positions = positions};
}

meta::MetaRecord MetadataUtils::createAndExecuteRequestFindOne(const Service& service, std::int64_t aggregateId,
                                                               DocumentType documentType, std::int32_t position,
                                                               const std::string& name) {
    auto request = getXmlMetadataRequest(aggregateId, documentType, position, name);
    // The lambda captures request by reference, which is fine because guarded calls it before this
    // function returns.
    return guarded(kOneFailed, request, [&] { return one(service.getOne(request)); });
}

meta::MetaRecord MetadataUtils::createAndExecuteRequestFindOneFromRoots(const Service& service,
                                                                        std::int64_t aggregateId,
                                                                        DocumentType documentType,
                                                                        std::int32_t position,
                                                                        const std::string& name) {
    auto request = getXmlMetadataRequest(aggregateId, documentType, position, name);
    // Sends the same request as createAndExecuteRequestFindOne; the difference lies entirely in
    // the service operation called.
    return guarded(kOneFailed, request, [&] { return one(service.getOneFromRoots(request)); });
}

meta::MetaRecord MetadataUtils::createAndExecuteRequestFindOneWithPath(const Service& service,
                                                                       std::int64_t aggregateId,
                                                                       DocumentType documentType,
                                                                       const Path& parentPath,
                                                                       const std::string& name,
                                                                       std::int32_t position) {
    auto request = getXmlMetadataRequest(aggregateId, documentType, parentPath, name, position);
    // Uses the same service operation as the lookup without a parent, but with a longer path.
    return guarded(kOneFailed, request, [&] { return one(service.getOne(request)); });
}

mdto::getAll::GetAllXmlElementMetadataResponseDto MetadataUtils::createAndExecuteRequestFindAll(
    const Service& service, std::int64_t aggregateId, DocumentType documentType, const std::string& name,
    std::int32_t position) {
    auto request = getAllXmlMetadataRequest(aggregateId, documentType, name, position);
    return guarded(kAllFailed, request, [&] { return service.getAll(request); });
}

mdto::getAll::GetAllXmlElementMetadataResponseDto MetadataUtils::createAndExecuteRequestFindAll(
    const Service& service, std::int64_t aggregateId, DocumentType documentType, const std::string& name,
    std::int32_t firstPosition, std::int32_t lastPosition, std::optional<std::int64_t> parentId) {
    auto request = getAllXmlMetadataRequest(aggregateId, documentType, name, firstPosition, lastPosition, parentId);
    // A position range goes to getAllPageable, while a single position goes to getAll, so the two
    // overloads do not share a service path even when both bounds are equal.
    return guarded(kAllFailed, request, [&] { return service.getAllPageable(request); });
}

mdto::getAll::GetAllXmlElementMetadataResponseDto MetadataUtils::createAndExecuteRequestFindAll(
    const Service& service, std::int64_t aggregateId, DocumentType documentType,
    const std::vector<std::int32_t>& positions, const std::string& name, std::int32_t deepLevel) {
    auto request = getAllXmlMetadataRequest(aggregateId, documentType, positions, name, deepLevel);
    return guarded(kAllFailed, request, [&] { return service.getAllPageableByPositions(request); });
}

}  // namespace validation::core::document::utils
