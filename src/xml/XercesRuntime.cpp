#include "xml/XercesRuntime.h"

#include "values/KeyedHash.h"
#include "xml/OutOfMemory.h"

#include <xercesc/util/PanicHandler.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLString.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <exception>
#include <stdexcept>
#include <string>

namespace mirt::xml {

namespace {

// Xerces-C's own ends the process (exit -1, "Unknown reason" on standard error) where its start
// fails, for want of memory above all: this one throws, so that the start fails as a check does.
// A panic raised while a failure is handled (the start's steps catch theirs) passes that failure
// on where it is one of memory.
class ThrowingPanicHandler final : public xercesc::PanicHandler {
public:
    void panic(const PanicReasons reason) override {
        passOutOfMemory();
        throw std::runtime_error(std::string("Xerces-C: ") + getPanicReasonString(reason));
    }
};

}  // namespace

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
        static ThrowingPanicHandler panicHandler;
        xercesc::XMLPlatformUtils::Initialize(xercesc::XMLUni::fgXercescDefaultLocale, nullptr, &panicHandler);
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
