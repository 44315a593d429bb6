/*
 * Looks for the root element of the file already at a path and tells by its local name and
 * namespace whether it is a report or a protocol. holdsNoReport turns the throwing refusal into a
 * yes or no, so both follow one decision.
 */
#include "app/ReportAtThePath.h"

#include "formats/DocumentFormat.h"
#include "platform/FailureReason.h"
#include "protocol/ProtocolMarshaller.h"
#include "xml/RootElement.h"

#include <new>

namespace mirt::app {

void refuseAReportIn(std::FILE* file, const std::error_code& unopened, const std::string& text) {
    if (!file)
        throw std::runtime_error("Путь УПП указывает на файл, который не удаётся прочитать (" +
                                 platform::failureReason(unopened, platform::FileUse::READ) +
                                 "), он не будет перезаписан: " + text);
    const auto look = ::mirt::xml::lookForRoot(file);
    if (look.root && formats::formatOfRoot(look.root->localName, look.root->namespaceUri))
        throw std::runtime_error("Путь УПП указывает на отчёт ЕФС-1, он не будет перезаписан: " + text);
    // A root of no known format passes, and so does a file without a root unless the look ended
    // before reaching one.
    if (look.beyondTheLook)
        throw std::runtime_error(
            "Путь УПП указывает на файл, корневой элемент которого не найден в его первом мегабайте, он не будет "
            "перезаписан: " +
            text);
}

bool holdsNoReport(std::FILE* file) {
    try {
        refuseAReportIn(file, {}, {});
        return true;
    } catch (const std::runtime_error&) {
        // A null file ends here too, while std::bad_alloc is no runtime_error and passes on to the
        // caller.
        return false;
    }
}

bool holdsAProtocol(std::FILE* file) {
    const auto look = ::mirt::xml::lookForRoot(file);
    return look.root && !look.pastDocumentType &&
           protocol::isProtocolRoot(look.root->localName, look.root->namespaceUri);
}

}  // namespace mirt::app
