#include "xml/CompactIdContext.h"

#include "values/TextSet.h"
#include "xml/XercesInternals.h"
#include "xml/XercesText.h"
#include "xml/XmlInputSafety.h"

#include <xercesc/framework/ValidationContext.hpp>
#include <xercesc/framework/XMLValidator.hpp>
#include <xercesc/internal/XMLScanner.hpp>
#include <xercesc/parsers/SAX2XMLReaderImpl.hpp>
#include <xercesc/util/XMLExceptMsgs.hpp>
#include <xercesc/validators/datatype/InvalidDatatypeValueException.hpp>

#include <string>

namespace mirt::xml {

namespace {

using xercesc::DatatypeValidator;
using xercesc::DTDEntityDecl;
using xercesc::ElemStack;
using xercesc::NameIdPool;
using xercesc::NamespaceScope;
using xercesc::RefHashTableOf;
using xercesc::XMLRefInfo;
using xercesc::XMLScanner;

// The scanner's validation context: the parser's own, to which it hands all but the IDs and the
// references to them. Only the checks of a document type's attributes, which no report has (it is
// refused before any parse), file them in the parser's table past this context.
class CompactIdContext final : public xercesc::ValidationContext {
public:
    CompactIdContext(xercesc::ValidationContext* parser, xercesc::MemoryManager* manager)
        : ValidationContext(manager), parser_(parser) {}
    void boundReferencesAhead(std::size_t bound) { aheadBound_ = bound; }
    ~CompactIdContext() override { delete parser_; }
    CompactIdContext(const CompactIdContext&) = delete;
    CompactIdContext& operator=(const CompactIdContext&) = delete;

    void addId(const XMLCh* const id) override {
        if (!filing()) return;
        if (ids_.mark(std::u16string_view(id), kDeclared).value_or(0) & kDeclared)
            ThrowXMLwithMemMgr1(xercesc::InvalidDatatypeValueException, xercesc::XMLExcepts::VALUE_ID_Not_Unique, id,
                                fMemoryManager);
    }
    void addIdRef(const XMLCh* const id) override {
        if (!filing()) return;
        const std::u16string_view text(id);
        if (ids_.mark(text, kReferenced)) return;
        ahead_ += bytesAhead(text);
        if (ahead_ > aheadBound_) throw InputRefusal(fromUtf8(tooManyReferencesAhead(aheadBound_)).c_str());
    }
    void clearIdRefList() override {
        parser_->clearIdRefList();
        ids_.clear();
        ahead_ = 0;
    }
    void toCheckIdRefList(bool check) override {
        checking_ = check;
        parser_->toCheckIdRefList(check);
    }
    bool reportUndeclaredIdRefs(xercesc::XMLValidator* const validator) override {
        std::u16string name;
        ids_.takeInOrder(kReferenced, [&](std::u16string_view id) {
            name = id;  // the validator takes a text that ends in a zero
            validator->emitError(xercesc::XMLValid::IDNotDeclared, name.c_str());
        });
        return true;
    }

    RefHashTableOf<XMLRefInfo>* getIdRefList() const override { return parser_->getIdRefList(); }
    void setIdRefList(RefHashTableOf<XMLRefInfo>* const list) override { parser_->setIdRefList(list); }
    const NameIdPool<DTDEntityDecl>* getEntityDeclPool() const override { return parser_->getEntityDeclPool(); }
    const NameIdPool<DTDEntityDecl>* setEntityDeclPool(const NameIdPool<DTDEntityDecl>* const pool) override {
        return parser_->setEntityDeclPool(pool);
    }
    void checkEntity(const XMLCh* const name) const override { parser_->checkEntity(name); }
    DatatypeValidator* getValidatingMemberType() const override { return parser_->getValidatingMemberType(); }
    void setValidatingMemberType(DatatypeValidator* type) override { parser_->setValidatingMemberType(type); }
    bool isPrefixUnknown(XMLCh* prefix) override { return parser_->isPrefixUnknown(prefix); }
    void setElemStack(ElemStack* stack) override { parser_->setElemStack(stack); }
    const XMLCh* getURIForPrefix(XMLCh* prefix) override { return parser_->getURIForPrefix(prefix); }
    void setScanner(XMLScanner* scanner) override { parser_->setScanner(scanner); }
    void setNamespaceScope(NamespaceScope* scope) override { parser_->setNamespaceScope(scope); }

private:
    // the marks of a text: declared as an ID, referred to
    static constexpr unsigned kDeclared = 1;
    static constexpr unsigned kReferenced = 2;

    // as the parser's context, which files nothing without a list or while told not to check
    bool filing() const { return parser_->getIdRefList() && checking_; }
    // what a reference to an ID not declared yet is counted at: the most the set holds for it
    static std::size_t bytesAhead(std::u16string_view id) { return values::TextSet::mostBytesOf(id.size()); }

    xercesc::ValidationContext* parser_;
    values::TextSet ids_;
    bool checking_ = true;   // as the parser's context begins
    std::size_t ahead_ = 0;  // bytes of the references to IDs not declared yet
    std::size_t aheadBound_ = referencesAheadBound(0);
};

}  // namespace

std::string tooManyReferencesAhead(std::size_t bound) {
    return "Превышен допустимый объём ссылок на ещё не объявленные идентификаторы: " + std::to_string(bound) + " байт";
}

void fileIdsCompactly(xercesc::SAX2XMLReaderImpl& reader, std::size_t documentBytes) {
    XMLScanner& scanner = scannerOf(reader);
    xercesc::ValidationContext*& context = validationContextOf(scanner);
    if (!context) return;
    auto* compact = dynamic_cast<CompactIdContext*>(context);
    if (!compact) {
        // the scanner deletes its context as Xerces-C's memory manager allocated it
        xercesc::MemoryManager* manager = scanner.getMemoryManager();
        context = compact = new (manager) CompactIdContext(context, manager);
    }
    compact->boundReferencesAhead(referencesAheadBound(documentBytes));
}

}  // namespace mirt::xml
