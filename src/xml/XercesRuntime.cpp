#include "xml/XercesRuntime.h"

#include "values/KeyedHash.h"

#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLString.hpp>

#include <exception>

namespace mirt::xml {

XercesRuntime::XercesRuntime() {
    const values::HashKey& key = values::processHashKey();
    // taken only before the first initialisation of the process, which keeps its key
    xercesc::XMLString::setHashKey(key.first, key.second);
    // An initialisation that fails (no memory for one of its steps) leaves Xerces-C half made and
    // counted as initialised, so that another would return at once: none is tried again. The
    // constructions of the runtime take their turns (startXerces).
    static std::exception_ptr failed;
    if (failed) std::rethrow_exception(failed);
    try {
        xercesc::XMLPlatformUtils::Initialize();
    } catch (...) {
        failed = std::current_exception();
        throw;
    }
}

XercesRuntime::~XercesRuntime() { xercesc::XMLPlatformUtils::Terminate(); }

void startXerces() {
    // made once, whichever thread comes first; ended (Xerces terminated) with the process's statics,
    // after whatever was made over it and destroyed before them
    static const XercesRuntime runtime;
}

}  // namespace mirt::xml
