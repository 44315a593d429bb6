#include "xml/XercesInternals.h"

#include "platform/Process.h"

#include <xercesc/framework/XMLBuffer.hpp>
#include <xercesc/internal/IGXMLScanner.hpp>
#include <xercesc/internal/XMLScanner.hpp>
#include <xercesc/parsers/SAX2XMLReaderImpl.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/validators/schema/SchemaValidator.hpp>

namespace mirt::xml {

namespace {

struct ScannerOfReader {
    using type = xercesc::XMLScanner* xercesc::SAX2XMLReaderImpl::*;
};
// the schema validator of a scanner, its buffer of an element's text and the buffer's growing
struct SchemaValidatorOfScanner {
    using type = xercesc::SchemaValidator* xercesc::IGXMLScanner::*;
};
struct TextOfValidator {
    using type = xercesc::XMLBuffer xercesc::SchemaValidator::*;
};
struct GrowthOfBuffer {
    using type = void (xercesc::XMLBuffer::*)(XMLSize_t);
};
struct ContextOfScanner {
    using type = xercesc::ValidationContext* xercesc::XMLScanner::*;
};
// whether the scanner checks the element it is in against its grammar
struct ValidatingOfScanner {
    using type = bool xercesc::XMLScanner::*;
};

}  // namespace

ScannerOfReader::type memberOf(ScannerOfReader);
SchemaValidatorOfScanner::type memberOf(SchemaValidatorOfScanner);
TextOfValidator::type memberOf(TextOfValidator);
GrowthOfBuffer::type memberOf(GrowthOfBuffer);
ContextOfScanner::type memberOf(ContextOfScanner);
ValidatingOfScanner::type memberOf(ValidatingOfScanner);
template struct Granted<ScannerOfReader, &xercesc::SAX2XMLReaderImpl::fScanner>;
template struct Granted<SchemaValidatorOfScanner, &xercesc::IGXMLScanner::fSchemaValidator>;
template struct Granted<TextOfValidator, &xercesc::SchemaValidator::fDatatypeBuffer>;
template struct Granted<GrowthOfBuffer, &xercesc::XMLBuffer::ensureCapacity>;
template struct Granted<ContextOfScanner, &xercesc::XMLScanner::fValidationContext>;
template struct Granted<ValidatingOfScanner, &xercesc::XMLScanner::fValidate>;

xercesc::XMLScanner& scannerOf(xercesc::SAX2XMLReaderImpl& reader) { return *(reader.*memberOf(ScannerOfReader{})); }

xercesc::ValidationContext*& validationContextOf(xercesc::XMLScanner& scanner) {
    return scanner.*memberOf(ContextOfScanner{});
}

const xercesc::DatatypeValidator* textTypeOf(xercesc::XMLScanner& scanner) {
    if (!(scanner.*memberOf(ValidatingOfScanner{}))) return nullptr;
    const xercesc::XMLValidator* validator = scanner.getValidator();
    if (validator == nullptr || !validator->handlesSchema()) return nullptr;
    // the validator forgets the type at the end of each element it checks
    return static_cast<const xercesc::SchemaValidator*>(validator)->getCurrentDatatypeValidator();
}

void roomForTexts(xercesc::SAX2XMLReaderImpl& reader, std::size_t units) {
    auto* scanner = dynamic_cast<xercesc::IGXMLScanner*>(&scannerOf(reader));
    xercesc::SchemaValidator* validator = scanner ? scanner->*memberOf(SchemaValidatorOfScanner{}) : nullptr;
    // room the run may do without: taken only where it leaves a check what it needs
    if (!validator || !platform::roomToSpare(std::uint64_t{units} * sizeof(XMLCh))) return;
    try {
        // the buffer takes twice what it is asked to find room for
        ((validator->*memberOf(TextOfValidator{})).*memberOf(GrowthOfBuffer{}))(units / 2 + 1);
    } catch (const xercesc::OutOfMemoryException&) {
        // no such room to be had: the buffer grows as the texts come
    }
}

}  // namespace mirt::xml
