/*
 * Reads repeated blocks out of an XML report while it is being parsed, keeping only the current
 * record in memory. A shared base follows the path of open elements, skips everything off that
 * path and turns errors into the failure the caller sees. One handler binds each block and
 * delivers it at its end; the other delivers a payment record when its registry starts and then
 * each registry person. Callbacks run during the parse, so a consumer may already have received
 * records when a later failure ends it.
 */
#include "formats/BlockStreams.h"

#include "xml/ReportPasses.h"
#include "xml/XercesText.h"
#include "xml/XmlDocumentUnmarshalException.h"
#include "xml/Binder.h"

#include <xercesc/sax/SAXParseException.hpp>

#include <memory>
#include <stdexcept>

namespace mirt::formats {

namespace {

using ::mirt::xml::XmlDocumentUnmarshalException;

// Marks a failure that came from the consumer. The real exception waits in consumerFailure, so
// failure() can tell it from a parse or binding error of the same type.
struct ConsumerFailed {};

// A record of a generated class, destroyed with its holder.
class OwnedRecord {
public:
    OwnedRecord() = default;
    ~OwnedRecord() { reset(); }
    void make(const xml::ClassInfo& cls) {
        // The old record has to go first, while cls_ still names the class that made it. It also
        // leaves record_ null, so a throwing create() leaves nothing to destroy.
        reset();
        cls_ = &cls;
        record_ = cls.create();
    }
    void reset() {
        if (record_) cls_->destroy(record_);
        record_ = nullptr;
    }
    void* get() const { return record_; }

private:
    const xml::ClassInfo* cls_ = nullptr;
    void* record_ = nullptr;
};

class StreamHandler : public ::mirt::xml::ReportPass {
public:
    std::exception_ptr consumerFailure;
    // Points at the message for the work now in progress; a handler may switch it during the
    // parse. It has to be set before failure() can wrap an error.
    const std::string* failureMessage = nullptr;

    // The consumer's own failure unchanged; anything else as the block's failure message.
    std::exception_ptr failure(std::exception_ptr thrown) const override {
        try {
            std::rethrow_exception(thrown);
        } catch (const ConsumerFailed&) {
            return consumerFailure;
        } catch (...) {
            // The original error is kept as the cause, and the message is the one current when the
            // parse stopped.
            return std::make_exception_ptr(XmlDocumentUnmarshalException(*failureMessage, std::current_exception()));
        }
    }

    void fatalError(const xercesc::SAXParseException& e) override {
        throw std::runtime_error("line " + std::to_string(e.getLineNumber()) + ", column " +
                                 std::to_string(e.getColumnNumber()) + ": " + ::mirt::xml::toUtf8(e.getMessage()));
    }
    // Errors the parser could recover from stop the read as well.
    void error(const xercesc::SAXParseException& e) override { fatalError(e); }

protected:
    void deliver(const std::function<void(void*)>& consumer, void* record) {
        try {
            consumer(record);
        } catch (...) {
            consumerFailure = std::current_exception();
            throw ConsumerFailed{};
        }
    }

    // Opens an element outside a block; true when the open elements are `path`. Only the names
    // of elements on the path so far are looked at.
    // Below an element off the path nothing is looked at: its content is skipped.
    bool openIs(const XMLCh* local) {
        // The name is compared only while every open element is on the path. For the path A/B,
        // opening A gives matched_ 1 and depth_ 1; opening B then gives 2 and 2, which is a block,
        // while opening C instead leaves 1 and 2, so C is skipped.
        if (matched_ == depth_ && depth_ < path_.size() && local == std::u16string_view(path_[depth_])) ++matched_;
        // An element about to be skipped is counted too, so its own end must still reach close().
        ++depth_;
        if (matched_ < depth_) skipSubtree();
        return depth_ == path_.size() && matched_ == depth_;
    }
    void close() {
        --depth_;
        // Leaving a matched element lowers the match with it, so the next sibling of that name
        // matches again: after B closes both counts are 1.
        if (matched_ > depth_) matched_ = depth_;
    }

    // the block's path, as the parser gives names
    void setPath(const std::vector<std::string>& path) {
        path_.clear();
        for (const std::string& name : path) path_.push_back(::mirt::xml::fromUtf8(name));
    }

private:
    std::vector<std::u16string> path_;
    std::size_t depth_ = 0;    // open elements outside a block
    std::size_t matched_ = 0;  // how many of the first of them are the path's
};

xml::BindOptions leaveOutIn(const XMLCh* uri, const std::vector<std::string>& names) {
    xml::BindOptions options;
    const std::string ns = ::mirt::xml::toUtf8(uri);
    for (const std::string& n : names) options.leaveOut.push_back({ns, n});
    return options;
}

class BlocksHandler final : public StreamHandler {
public:
    BlocksHandler(BlockPath block, std::function<void(void*)> onBlock)
        : block_(std::move(block)), onBlock_(std::move(onBlock)) {
        // The pointer refers to this handler's own copy of the message, so it lives as long as the
        // handler.
        failureMessage = &block_.failureMessage;
        setPath(block_.path);
        // Text outside the blocks is not needed; after each event inside a block the binder
        // decides.
        setReadsText(false);
    }

    void startElement(const XMLCh* uri, const XMLCh* local, const XMLCh*, const xercesc::Attributes& attrs) override {
        if (binder_.active()) {
            binder_.startElement(uri, local, attrs);
            if (binder_.skipping()) skipSubtree();
            setReadsText(binder_.readsText());
            return;
        }
        // Elements inside a block never get here, so depth_ stands still until the block ends.
        if (openIs(local)) {
            record_.make(*block_.cls);
            const std::u16string_view ns = uri ? uri : u"";
            if (!optionsMade_ || optionsUri_ != ns) {  // blocks are matched by local name: mostly one namespace
                options_ = leaveOutIn(uri, block_.leaveOut);
                optionsUri_ = ns;
                // Needed because optionsUri_ starts empty, which would otherwise look like options
                // already made for an empty namespace.
                optionsMade_ = true;
            }
            // The options are passed by address and therefore kept in a member. The block's own
            // start tag is then fed to the binder like those below it.
            binder_.begin(*block_.cls, record_.get(), &options_);
            binder_.startElement(uri, local, attrs);
            setReadsText(binder_.readsText());
        }
    }
    void characters(const XMLCh* chars, const XMLSize_t length) override {
        if (binder_.active()) binder_.characters(chars, length);
    }
    void endElement(const XMLCh*, const XMLCh*, const XMLCh*) override {
        if (binder_.active()) {
            const bool ended = binder_.endElement();
            setReadsText(binder_.readsText());
            if (!ended) return;
            // The record is complete here and lives until the reset below, so the callback must
            // not keep the pointer.
            deliver(onBlock_, record_.get());
            record_.reset();
        }
        // Runs for path elements and for the block's own end, undoing the matching openIs().
        close();
    }

private:
    const BlockPath block_;
    const std::function<void(void*)> onBlock_;
    xml::RecordBinder binder_;
    xml::BindOptions options_;
    std::u16string optionsUri_;  // the namespace options_ were made for
    bool optionsMade_ = false;
    OwnedRecord record_;
};

// Runs two binders at once: while a person is being bound, the record around it stays open and
// every event goes to the person's binder first.
class PaymentRecordsHandler final : public StreamHandler {
public:
    PaymentRecordsHandler(PaymentRecordPaths paths, std::function<void(void*)> onRecord,
                          std::function<void(void*)> onPerson)
        : paths_(std::move(paths)), onRecord_(std::move(onRecord)), onPerson_(std::move(onPerson)) {
        failureMessage = &paths_.record.failureMessage;
        setPath(paths_.record.path);
        setReadsText(false);
    }

    void startElement(const XMLCh* uri, const XMLCh* local, const XMLCh* q, const xercesc::Attributes& attrs) override {
        read(uri, local, q, attrs);
        setReadsText(personBinder_.active() ? personBinder_.readsText() : recordBinder_.readsText());
    }
    void characters(const XMLCh* chars, const XMLSize_t length) override {
        if (personBinder_.active())
            personBinder_.characters(chars, length);
        else if (recordBinder_.active())
            recordBinder_.characters(chars, length);
    }
    void endElement(const XMLCh* uri, const XMLCh* local, const XMLCh* q) override {
        close(uri, local, q);
        setReadsText(personBinder_.active() ? personBinder_.readsText() : recordBinder_.readsText());
    }

private:
    void read(const XMLCh* uri, const XMLCh* local, const XMLCh*, const xercesc::Attributes& attrs) {
        if (personBinder_.active()) {
            personBinder_.startElement(uri, local, attrs);
            if (personBinder_.skipping()) skipSubtree();
            return;
        }
        if (recordBinder_.active()) {
            const std::u16string_view name(local);
            // Counts open elements below the record: its children are at 1 and their children at
            // 2. Elements inside a person are not counted.
            ++depthInRecord_;
            // Comes before the registry reaches the record's binder, so the consumer sees the
            // record as it was bound up to there. A second registry in the same record does not
            // hand it over again.
            if (depthInRecord_ == 1 && name == registryName_ && !handedOver_) handOver();
            // Only a direct child of the registry counts as a person; elements of that name
            // elsewhere in the record are among those left out.
            if (depthInRecord_ == 2 && inRegistry_ && name == registryPersonName_) {
                person_.make(*paths_.registryPersonCls);
                personBinder_.begin(*paths_.registryPersonCls, person_.get());
                // From here until the person's end, a binding error carries the person's message.
                failureMessage = &paths_.registryPersonFailureMessage;
                personBinder_.startElement(uri, local, attrs);
                return;
            }
            if (depthInRecord_ == 1 && name == registryName_) inRegistry_ = true;
            recordBinder_.startElement(uri, local, attrs);
            // registry persons are looked for inside the registry even where the record leaves it out
            if (recordBinder_.skipping() && !(depthInRecord_ == 1 && inRegistry_)) skipSubtree();
            return;
        }
        if (openIs(local)) {
            record_.make(*paths_.record.cls);
            std::vector<std::string> leaveOut = paths_.record.leaveOut;
            // Keeps persons out of the record, so a long registry does not gather in memory.
            leaveOut.push_back(paths_.registryPersonName);
            options_ = leaveOutIn(uri, leaveOut);
            recordBinder_.begin(*paths_.record.cls, record_.get(), &options_);
            recordBinder_.startElement(uri, local, attrs);
            // These three belong to one record and must be reset for each. The record's own end
            // takes the depth from 0 to -1, so the old value cannot be carried over.
            depthInRecord_ = 0;
            handedOver_ = false;
            inRegistry_ = false;
        }
    }
    void close(const XMLCh*, const XMLCh*, const XMLCh*) {
        if (personBinder_.active()) {
            // Ends inside the person return here without touching the depth, since their starts
            // did not raise it either.
            if (!personBinder_.endElement()) return;
            failureMessage = &paths_.record.failureMessage;
            deliver(onPerson_, person_.get());
            person_.reset();
            --depthInRecord_;
            return;
        }
        if (recordBinder_.active()) {
            // Tested before the count drops: at depth 1 the element now ending is the registry
            // itself.
            if (depthInRecord_ == 1 && inRegistry_) inRegistry_ = false;
            --depthInRecord_;
            if (!recordBinder_.endElement()) return;
            // A record without a registry is delivered here, fully bound.
            if (!handedOver_) handOver();
            record_.reset();
        }
        // Qualified because the three-argument close() of this class hides the base's.
        StreamHandler::close();
    }

    void handOver() {
        handedOver_ = true;
        deliver(onRecord_, record_.get());
    }

    const PaymentRecordPaths paths_;
    // Initialised from paths_, which therefore has to be declared above it.
    const std::u16string registryName_ = ::mirt::xml::fromUtf8(paths_.registryName);
    const std::u16string registryPersonName_ = ::mirt::xml::fromUtf8(paths_.registryPersonName);
    const std::function<void(void*)> onRecord_;
    const std::function<void(void*)> onPerson_;
    xml::RecordBinder recordBinder_;
    xml::RecordBinder personBinder_;
    xml::BindOptions options_;
    OwnedRecord record_;
    OwnedRecord person_;
    int depthInRecord_ = 0;
    bool handedOver_ = false;
    bool inRegistry_ = false;
};

void run(std::string_view document, StreamHandler& handler) {
    ::mirt::xml::ReportPass* const passes[] = {&handler};
    // A single pass goes in, so the first result is its own; a null pointer means it succeeded.
    if (const std::exception_ptr failure = ::mirt::xml::parseReport(document, passes).front())
        std::rethrow_exception(failure);
}

}  // namespace

void streamBlocks(std::string_view document, const BlockPath& block, const std::function<void(void*)>& onBlock) {
    BlocksHandler handler(block, onBlock);
    run(document, handler);
}

std::unique_ptr<::mirt::xml::ReportPass> blocksPass(BlockPath block, std::function<void(void*)> onBlock) {
    // The pass owns its copies of the path and callback, so it can outlive this call; whatever the
    // callback refers to must still last through the parse.
    return std::make_unique<BlocksHandler>(std::move(block), std::move(onBlock));
}

std::unique_ptr<::mirt::xml::ReportPass> paymentRecordsPass(PaymentRecordPaths paths,
                                                            std::function<void(void*)> onRecord,
                                                            std::function<void(void*)> onRegistryPerson) {
    return std::make_unique<PaymentRecordsHandler>(std::move(paths), std::move(onRecord), std::move(onRegistryPerson));
}

}  // namespace mirt::formats
