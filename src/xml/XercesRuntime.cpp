#include "xml/XercesRuntime.h"

#include "values/KeyedHash.h"

#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLString.hpp>

namespace mirt::xml {

XercesRuntime::XercesRuntime() {
    const values::HashKey& key = values::processHashKey();
    // taken only before the first initialisation of the process, which keeps its key
    xercesc::XMLString::setHashKey(key.first, key.second);
    xercesc::XMLPlatformUtils::Initialize();
}

XercesRuntime::~XercesRuntime() { xercesc::XMLPlatformUtils::Terminate(); }

void startXerces() {
    // made once, whichever thread comes first; ended (Xerces terminated) with the process's statics,
    // after whatever was made over it and destroyed before them
    static const XercesRuntime runtime;
}

}  // namespace mirt::xml
