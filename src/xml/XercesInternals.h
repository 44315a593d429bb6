#pragma once

#include <xercesc/util/XercesDefs.hpp>

#include <cstddef>

XERCES_CPP_NAMESPACE_BEGIN
class DatatypeValidator;
class SAX2XMLReaderImpl;
class ValidationContext;
class XMLScanner;
XERCES_CPP_NAMESPACE_END

// What Xerces-C keeps private of a SAX2 reader and the checker reaches all the same.
namespace mirt::xml {

// A private member reached through an explicit instantiation, which may name one: a tag type whose
// `type` is the member's pointer type, a declaration `Tag::type memberOf(Tag);` in this namespace
// and `template struct Granted<Tag, &Class::member>;` in it make `object.*memberOf(Tag{})` the
// member.
template <class Tag, typename Tag::type Member>
struct Granted {
    friend typename Tag::type memberOf(Tag) { return Member; }
};

// The scanner of a SAX2 reader.
xercesc::XMLScanner& scannerOf(xercesc::SAX2XMLReaderImpl& reader);

// The validation context of a scanner (the IDs and references it meets), which it owns.
xercesc::ValidationContext*& validationContextOf(xercesc::XMLScanner& scanner);

// The type the schema check of `scanner` checks the text of the element it has just begun against:
// the element's simple type or the simple content of its complex type, either as xsi:type names it;
// null where the element is not checked against a schema (a parse without one, an element of open
// content that names no declaration or type) or its content is not simple.
const xercesc::DatatypeValidator* textTypeOf(xercesc::XMLScanner& scanner);

// The schema validator of a validating reader collects the text of an element of simple content
// whole, in a buffer it doubles whenever the text outgrows it: a text of hundreds of megabytes is
// copied into a buffer twice its size beside the old one, and both are held at once. Given room
// for `units` at once instead, it never grows (room not written takes no memory). A reader
// without a schema validator is left as it is.
void roomForTexts(xercesc::SAX2XMLReaderImpl& reader, std::size_t units);

}  // namespace mirt::xml
