#pragma once

#include <xercesc/sax/SAXException.hpp>

namespace mirt::xml {

// Thrown from the recognition handler to end the pass once the version is known.
class XmlVersionFoundException : public xercesc::SAXException {
public:
    XmlVersionFoundException();
};

}  // namespace mirt::xml
