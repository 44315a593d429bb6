#include "xml/XercesRuntime.h"

#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLString.hpp>

namespace mirt::xml {

XercesRuntime::XercesRuntime(std::optional<values::HashKey> fixed) {
    const values::HashKey key = fixed ? *fixed : values::processHashKey();
    // taken only before the first initialisation of the process, which keeps its key
    xercesc::XMLString::setHashKey(key.first, key.second);
    xercesc::XMLPlatformUtils::Initialize();
}

XercesRuntime::~XercesRuntime() { xercesc::XMLPlatformUtils::Terminate(); }

}  // namespace mirt::xml
