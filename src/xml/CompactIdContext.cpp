#include "xml/CompactIdContext.h"

#include "values/TextSet.h"
#include "xml/XercesInternals.h"

#include <xercesc/framework/ValidationContext.hpp>
#include <xercesc/framework/XMLRefInfo.hpp>
#include <xercesc/internal/XMLScanner.hpp>
#include <xercesc/parsers/SAX2XMLReaderImpl.hpp>
#include <xercesc/util/RefHashTableOf.hpp>
#include <xercesc/util/XMLExceptMsgs.hpp>
#include <xercesc/validators/datatype/InvalidDatatypeValueException.hpp>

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

// The scanner's validation context: the parser's own, to which it hands all but the IDs
// declared before any reference to them.
class CompactIdContext final : public xercesc::ValidationContext {
public:
    CompactIdContext(xercesc::ValidationContext* parser, xercesc::MemoryManager* manager)
        : ValidationContext(manager), parser_(parser) {}
    ~CompactIdContext() override { delete parser_; }
    CompactIdContext(const CompactIdContext&) = delete;
    CompactIdContext& operator=(const CompactIdContext&) = delete;

    void addId(const XMLCh* const id) override {
        RefHashTableOf<XMLRefInfo>* refs = parser_->getIdRefList();
        if (!refs || !checking_) return;
        // referred to already: the parser's entry is declared, or it is a second declaration
        if (refs->containsKey(id)) {
            parser_->addId(id);
            return;
        }
        if (!ids_.insert(std::u16string_view(id)))
            ThrowXMLwithMemMgr1(xercesc::InvalidDatatypeValueException, xercesc::XMLExcepts::VALUE_ID_Not_Unique, id,
                                fMemoryManager);
    }
    void addIdRef(const XMLCh* const id) override {
        if (!parser_->getIdRefList() || !checking_) return;
        // a reference to an ID declared is never said
        if (!ids_.contains(std::u16string_view(id))) parser_->addIdRef(id);
    }
    void clearIdRefList() override {
        parser_->clearIdRefList();
        ids_.clear();
    }
    void toCheckIdRefList(bool check) override {
        checking_ = check;
        parser_->toCheckIdRefList(check);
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
    xercesc::ValidationContext* parser_;
    values::TextSet ids_;
    bool checking_ = true;  // as the parser's context begins
};

}  // namespace

void fileIdsCompactly(xercesc::SAX2XMLReaderImpl& reader) {
    XMLScanner& scanner = scannerOf(reader);
    xercesc::ValidationContext*& context = validationContextOf(scanner);
    if (!context || dynamic_cast<CompactIdContext*>(context)) return;
    // the scanner deletes its context as Xerces-C's memory manager allocated it
    xercesc::MemoryManager* manager = scanner.getMemoryManager();
    context = new (manager) CompactIdContext(context, manager);
}

}  // namespace mirt::xml
