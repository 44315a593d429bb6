#include "xml/XercesRuntime.h"

#include "values/KeyedHash.h"
#include "xml/OutOfMemory.h"

#include <xercesc/util/PanicHandler.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLString.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <atomic>
#include <exception>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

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
    static ThrowingPanicHandler panicHandler;
    // one that fails is undone by the library (patches/xerces-c: initialize-undone-on-failure)
    xercesc::XMLPlatformUtils::Initialize(xercesc::XMLUni::fgXercescDefaultLocale, nullptr, &panicHandler);
}

XercesRuntime::~XercesRuntime() { xercesc::XMLPlatformUtils::Terminate(); }

namespace {

// The process's start of Xerces: made by the first call that finds none, one call at a time;
// ended (Xerces terminated) with the process's statics, after whatever was made over it and
// destroyed before them.
class Start {
public:
    void make(bool ahead) {
        if (made_.load(std::memory_order_acquire)) return;
        const std::lock_guard lock(making_);
        if (runtime_) return;
        if (!ahead && failedAhead_) std::rethrow_exception(std::exchange(failedAhead_, nullptr));
        try {
            runtime_.emplace();
        } catch (...) {
            if (!ahead) throw;
            failedAhead_ = std::current_exception();
            return;
        }
        made_.store(true, std::memory_order_release);
    }

private:
    std::mutex making_;
    std::atomic<bool> made_{false};
    std::optional<XercesRuntime> runtime_;
    // the failure of a start ahead, which the next start for a use throws in its place
    std::exception_ptr failedAhead_;
};

Start& theStart() {
    static Start start;
    return start;
}

}  // namespace

void startXerces() { theStart().make(false); }

void startXercesAhead() { theStart().make(true); }

}  // namespace mirt::xml
