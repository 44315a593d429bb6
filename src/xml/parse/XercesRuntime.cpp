/*
 * Ties Xerces' global initialisation to an object's lifetime and leaves the library no net
 * accessor to open network addresses with.
 */
#include "xml/parse/XercesRuntime.h"

#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLNetAccessor.hpp>

namespace xml::parse {

XercesRuntime::XercesRuntime() {
    xercesc::XMLPlatformUtils::Initialize();
    // Must follow Initialize, which installs the accessor.
    delete xercesc::XMLPlatformUtils::fgNetAccessor;
    xercesc::XMLPlatformUtils::fgNetAccessor = nullptr;
}

XercesRuntime::~XercesRuntime() { xercesc::XMLPlatformUtils::Terminate(); }

}  // namespace xml::parse
