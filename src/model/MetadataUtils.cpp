/*
 * Builds lookup paths and finds element records by them. findOne treats a missing element as an
 * error, which it logs and throws; findOneFromRoots hands back whatever the lookup gave, so its
 * caller must cope with an empty record. The text helpers run only on the failing branch.
 */
#include "model/MetadataUtils.h"

#include <exception>
#include <stdexcept>

#include "values/IllegalStateException.h"
#include "log/Logger.h"
#include "report/ElementPositions.h"

namespace mirt::model {

namespace {

const log::Logger kLog{"mirt.validation.core.document.utils.MetadataUtils"};

// The text of the failed lookup is appended directly, so the trailing space matters.
constexpr const char* kOneFailed = "Ошибка получения метадаты, агрегат метаданных вернул ошибку для запроса ";

// "Не найдены метаданные для aggregateId=1, documentType=11, path=dsv[2] -> paymentOrder[2]"
std::string notFoundText(std::int64_t reportId, const Path& path) {
    std::string out = "Не найдены метаданные для aggregateId=" + std::to_string(reportId) +
                      ", documentType=" + std::to_string(::mirt::report::kEfs1DocumentType) + ", path=";
    // The arrow goes before each step but the first; an empty path leaves nothing after "path=".
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (i) out += " -> ";
        out += path[i].name + '[' + std::to_string(path[i].position) + ']';
    }
    return out;
}

// The look-up as the failure's log line has always named it.
std::string lookupText(std::int64_t reportId, const Path& path) {
    std::string out = "GetOneXmlElementMetadataRequestDto(aggregateId=" + std::to_string(reportId) +
                      ", documentType=" + std::to_string(::mirt::report::kEfs1DocumentType) +
                      ", metadataPathElementCollection=[";
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (i) out += ", ";
        out += "MetadataPathElementDto(name=" + path[i].name + ", position=" + std::to_string(path[i].position) + ')';
    }
    return out + "])";
}

}  // namespace

PathElement MetadataUtils::getMetadataPathElement(const std::string& name, std::int32_t position) {
    return PathElement{.name = name, .position = position};
}

Path MetadataUtils::getMetadataPathElementCollection(const std::string& name, std::int32_t position) {
    return Path{getMetadataPathElement(name, position)};
}

model::MetaRecord MetadataUtils::findOne(const ReportPositions& positions, const Path& path) {
    // A record converts to false when it is empty, so a hit returns before any text is built.
    if (auto found = positions.find(path)) return found;
    try {
        // Thrown only to be caught just below: std::throw_with_nested attaches the exception being
        // handled, so there must be one.
        throw values::IllegalStateException(notFoundText(positions.reportId, path));
    } catch (const std::exception& e) {
        kLog.error("{}{}", kOneFailed, lookupText(positions.reportId, path));
        // Callers catch a std::runtime_error with the same text and can reach the
        // IllegalStateException through std::rethrow_if_nested. This must stay inside the handler.
        std::throw_with_nested(std::runtime_error(e.what()));
    }
}

model::MetaRecord MetadataUtils::findOneFromRoots(const ReportPositions& positions, std::int32_t position,
                                                  const std::string& name) {
    // Neither logs nor throws on a miss, which suits optional elements such as the filling date.
    return positions.find(getMetadataPathElementCollection(name, position));
}

}  // namespace mirt::model
