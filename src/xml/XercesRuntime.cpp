#include "xml/XercesRuntime.h"

#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLNetAccessor.hpp>

namespace mirt::xml {

XercesRuntime::XercesRuntime() {
    xercesc::XMLPlatformUtils::Initialize();
    delete xercesc::XMLPlatformUtils::fgNetAccessor;
    xercesc::XMLPlatformUtils::fgNetAccessor = nullptr;
}

XercesRuntime::~XercesRuntime() { xercesc::XMLPlatformUtils::Terminate(); }

}  // namespace mirt::xml
