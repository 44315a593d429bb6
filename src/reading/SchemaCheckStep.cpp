/*
 * Runs a schema check and turns its std::exception failures into the reading step's own
 * exceptions, with the cause nested inside. The overload that takes a service only wraps its
 * validate call in a callable; the other overload holds all the error handling. There a failure is
 * logged first and then translated, while lack of memory is passed on before any logging.
 */
#include "reading/SchemaCheckStep.h"

#include "values/XmlDocumentException.h"
#include "values/XsdDocumentException.h"
#include "log/Logger.h"
#include "log/PatternLayout.h"
#include "xml/XmlDocumentUnmarshalException.h"
#include "xml/XmlDocumentValidationException.h"
#include "xml/OutOfMemory.h"
#include "xml/XmlInputSafety.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>

namespace mirt::reading {

namespace {

const log::Logger kLog{"efs1.xml.engine.process.parsingByFormat.SchemaCheckStep"};

// An absent value is shown as "?". The branch has to be constexpr, since std::to_string would not
// compile for a std::string.
template <class T>
std::string shown(const std::optional<T>& value) {
    if (!value) return "?";
    if constexpr (std::is_same_v<T, std::string>)
        return *value;
    else
        return std::to_string(*value);
}

}  // namespace

void logParserErrors(std::string_view processId, const std::exception& failure) {
    // The pointer form of dynamic_cast gives null instead of throwing, so every other kind of
    // failure takes the single-line branch.
    const auto* invalid = dynamic_cast<const ::mirt::xml::XmlDocumentValidationException*>(&failure);
    if (!invalid) {
        kLog.warn("Документ не прочитан при проверке по схеме: processId={}, причина={}", processId,
                  log::describeReasons(failure));
        return;
    }
    const auto& errors = invalid->errors();
    const std::size_t count = invalid->errorCount();
    kLog.warn("Документ не соответствует схеме: processId={}, ошибок={}", processId, count);
    // The kept errors can be fewer than the counted ones, so the loop is bounded by the list and
    // not by count. With 25 counted and 10 kept and shown, 10 lines follow and the closing line
    // says 10 of 25.
    const std::size_t shownCount = std::min(errors.size(), kLoggedParserErrors);
    for (std::size_t i = 0; i < shownCount; ++i) {
        const auto& e = errors[i];
        kLog.warn("Ошибка схемы: processId={}, строка={}, столбец={}, элемент={}, сообщение={}", processId,
                  shown(e.lineNumber), shown(e.columnNumber), shown(e.elementPath), shown(e.message));
    }
    if (count > shownCount)
        kLog.warn("Показаны первые {} ошибок схемы из {}: processId={}", shownCount, count, processId);
}

void refuseUnreadable(std::string_view reason) {
    try {
        // Thrown and caught at once because std::throw_with_nested nests the exception being
        // handled: the reason has to be in flight to end up under kUnknownFormat.
        throw std::runtime_error("Ошибка разбора документа: " + std::string(reason));
    } catch (const std::runtime_error&) {
        std::throw_with_nested(values::XmlDocumentException(std::string(kUnknownFormat)));
    }
}

void checkDocumentSchema(const ::mirt::xml::XmlValidationService& validationService, std::string_view document,
                         std::string_view processId) {
    checkDocumentSchema([&] { validationService.validate(document); }, processId);
}

void checkDocumentSchema(const std::function<void()>& validate, std::string_view processId) {
    try {
        validate();
    } catch (const ::mirt::xml::XmlDocumentUnmarshalException& e) {
        logParserErrors(processId, e);
        // refused for the input's safety, as every parse of the document refuses it where it reads
        // that far: the failure to read a report, not a report against its schema
        try {
            // Rethrown only to learn its type. A refusal leaves through refuseUnreadable, whose
            // exception the sibling catch (...) does not intercept; any other cause is swallowed
            // there and control goes on below.
            if (e.cause()) std::rethrow_exception(e.cause());
        } catch (const ::mirt::xml::InputRefusedException& refusal) {
            refuseUnreadable(refusal.what());
        } catch (...) {
        }
        // With the inner handlers finished, the current exception is the unmarshal failure again,
        // so that is what gets nested, not its cause.
        std::throw_with_nested(values::XsdDocumentException("Документ c process_id=" + std::string(processId) +
                                                            " содержит ошибки в XSD схеме."));
    } catch (const std::exception& e) {
        // no memory to read it, which the check throws as std::bad_alloc, never as a document
        // unread: said once, by the report's failure
        ::mirt::xml::passOutOfMemory();
        logParserErrors(processId, e);
        std::throw_with_nested(values::XsdDocumentException("Документ c process_id=" + std::string(processId) +
                                                            " содержит ошибки в XSD схеме."));
    }
}

}  // namespace mirt::reading
