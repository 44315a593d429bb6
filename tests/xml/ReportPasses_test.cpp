#include "xml/ReportPasses.h"

#include "support/TimeBound.h"
#include "xml/XercesTestRuntime.h"
#include "xml/XercesText.h"

#include <gtest/gtest.h>

#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/Attributes.hpp>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Failed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Records the local names it sees; fails at the start of element `failAt` when set.
class NamePass final : public mirt::xml::ReportPass {
public:
    explicit NamePass(std::optional<std::string> failAt = std::nullopt) : failAt_(std::move(failAt)) {}
    std::vector<std::string> seen;

    void startElement(const XMLCh*, const XMLCh* local, const XMLCh*, const xercesc::Attributes&) override {
        const std::string name = mirt::xml::toUtf8(local);
        if (failAt_ && name == *failAt_) throw Failed("failed at " + name);
        seen.push_back(name);
    }
    void fatalError(const xercesc::SAXParseException&) override { throw Failed("malformed"); }
    // its failures as the pass's own
    std::exception_ptr failure(std::exception_ptr thrown) const override {
        try {
            std::rethrow_exception(thrown);
        } catch (const Failed& e) {
            return std::make_exception_ptr(Failed(std::string("pass: ") + e.what()));
        } catch (...) {
            return thrown;
        }
    }

private:
    std::optional<std::string> failAt_;
};

std::string message(const std::exception_ptr& failure) {
    if (!failure) return "";
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        return e.what();
    }
}

// A pass that fails is left out and answers its own failure; the others read the whole
// document, unless the document itself fails, which ends every pass.
TEST(ReportPasses, EachPassEndsInItsOwnFailure) {
    xml_test::ensureXerces();
    struct Case {
        const char* name;
        const char* document;
        std::vector<std::optional<std::string>> failAt;
        std::vector<std::vector<std::string>> seen;
        std::vector<std::string> failures;
    };
    const Case cases[] = {
        {"every pass reads the whole document",
         "<a><b/><c/></a>",
         {std::nullopt, std::nullopt},
         {{"a", "b", "c"}, {"a", "b", "c"}},
         {"", ""}},
        {"a failing pass leaves the others reading",
         "<a><b/><c/></a>",
         {"b", std::nullopt, "c"},
         {{"a"}, {"a", "b", "c"}, {"a", "b"}},
         {"pass: failed at b", "", "pass: failed at c"}},
        {"the parse ends when every pass failed",
         "<a><b/><c/></a>",
         {"a", "a"},
         {{}, {}},
         {"pass: failed at a", "pass: failed at a"}},
        {"a malformed document ends every pass",
         "<a><b></a>",
         {std::nullopt, "b"},
         {{"a", "b"}, {"a"}},
         {"pass: malformed", "pass: failed at b"}},
    };
    // Fed by another parse of the same bytes, the passes end alike, and that parse is never cut
    // short by them: it reads the document to its end.
    for (const bool ownParse : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (ownParse ? "" : ", fed by another parse"));
            std::vector<std::unique_ptr<NamePass>> passes;
            std::vector<mirt::xml::ReportPass*> pointers;
            for (const auto& failAt : c.failAt)
                pointers.push_back(passes.emplace_back(std::make_unique<NamePass>(failAt)).get());
            bool readToTheEnd = false;
            const std::vector<std::exception_ptr> failures =
                ownParse ? mirt::xml::parseReport(c.document, pointers)
                         : mirt::xml::parseReport(pointers, [&](xercesc::DefaultHandler& handler) {
                               mirt::xml::parseReport(c.document, handler);
                               readToTheEnd = true;
                           });
            ASSERT_EQ(failures.size(), passes.size());
            for (std::size_t i = 0; i < passes.size(); ++i) {
                EXPECT_EQ(passes[i]->seen, c.seen[i]) << "pass " << i;
                EXPECT_EQ(message(failures[i]), c.failures[i]) << "pass " << i;
            }
            if (!ownParse && std::string_view(c.document) == "<a><b/><c/></a>") {
                EXPECT_TRUE(readToTheEnd);
            }
        }
    }
}

// Another parse that stops before the document's end without a fatal error fails the passes
// still reading with what it threw; once it has reached the end, what it throws is its own.
TEST(ReportPasses, AnotherParseCutShortFailsThePassesStillReading) {
    xml_test::ensureXerces();
    struct Case {
        const char* name;
        bool throwsAfterTheEnd;
        std::vector<std::string> failures;
        std::vector<std::string> seen;
    };
    const Case cases[] = {
        {"stopped at the second element", false, {"pass: failed at a", "stopped"}, {"a"}},
        {"failed after the end", true, {"pass: failed at a", ""}, {"a", "b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NamePass failing("a"), reading;
        mirt::xml::ReportPass* const passes[] = {&failing, &reading};
        const std::vector<std::exception_ptr> failures =
            mirt::xml::parseReport(passes, [&](xercesc::DefaultHandler& handler) {
                if (c.throwsAfterTheEnd) {
                    mirt::xml::parseReport("<a><b/></a>", handler);
                    throw std::runtime_error("after the end");
                }
                // a handler that ends the plain parse at <b>, as a parse stopping there would
                struct StopAtB : xercesc::DefaultHandler {
                    xercesc::DefaultHandler& inner;
                    explicit StopAtB(xercesc::DefaultHandler& h) : inner(h) {}
                    void startDocument() override { inner.startDocument(); }
                    void startElement(const XMLCh* u, const XMLCh* l, const XMLCh* q,
                                      const xercesc::Attributes& a) override {
                        if (mirt::xml::toUtf8(l) == "b") throw std::runtime_error("stopped");
                        inner.startElement(u, l, q, a);
                    }
                } stop(handler);
                mirt::xml::parseReport("<a><b/></a>", stop);
            });
        ASSERT_EQ(failures.size(), 2u);
        EXPECT_EQ(message(failures[0]), c.failures[0]);
        EXPECT_EQ(message(failures[1]), c.failures[1]);
        EXPECT_EQ(reading.seen, c.seen);
    }
}

// Records starts, ends and text; passes over the content of the elements named in `skipped`
// and reads text only when `readsText`.
class EventPass final : public mirt::xml::ReportPass {
public:
    EventPass(std::vector<std::string> skipped, bool readsText) : skipped_(std::move(skipped)) {
        setReadsText(readsText);
    }
    std::string events;

    void startElement(const XMLCh*, const XMLCh* local, const XMLCh*, const xercesc::Attributes&) override {
        const std::string name = mirt::xml::toUtf8(local);
        events += "<" + name;
        for (const std::string& s : skipped_)
            if (s == name) skipSubtree();
    }
    void endElement(const XMLCh*, const XMLCh* local, const XMLCh*) override {
        const std::string name = mirt::xml::toUtf8(local);
        events += ">" + name;
    }
    void characters(const XMLCh* chars, const XMLSize_t length) override {
        const std::string read = mirt::xml::toUtf8(chars, length);
        events += "'" + read + "'";
    }

private:
    std::vector<std::string> skipped_;
};

// A shared parse leaves out what a pass passes over, and only for that pass; a pass read alone
// gets every event.
TEST(ReportPasses, PassesAreSparedWhatTheyPassOver) {
    xml_test::ensureXerces();
    const char* const document = "<a>1<b>2<c>3</c><b/></b>4<c><b/></c></a>";
    const std::string everything = "<a'1'<b'2'<c'3'>c<b>b>b'4'<c<b>b>c>a";
    struct Case {
        const char* name;
        std::vector<std::string> skipped;
        bool readsText;
        std::string shared;
    };
    const Case cases[] = {
        {"nothing passed over", {}, true, everything},
        {"no text read", {}, false, "<a<b<c>c<b>b>b<c<b>b>c>a"},
        {"the content of b passed over, nested b included", {"b"}, true, "<a'1'<b>b'4'<c<b>b>c>a"},
        {"the content of the root passed over", {"a"}, true, "<a>a"},
        {"several elements passed over", {"b", "c"}, false, "<a<b>b<c>c>a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EventPass sparing(c.skipped, c.readsText), reading({}, true);
        mirt::xml::ReportPass* const passes[] = {&sparing, &reading};
        for (const std::exception_ptr& failure : mirt::xml::parseReport(document, passes)) EXPECT_FALSE(failure);
        EXPECT_EQ(sparing.events, c.shared);
        EXPECT_EQ(reading.events, everything);

        EventPass alone(c.skipped, c.readsText);
        mirt::xml::parseReport(document, alone);
        EXPECT_EQ(alone.events, everything);
    }
}

// Reads text only inside the elements named `reading`.
class TextInsidePass final : public mirt::xml::ReportPass {
public:
    explicit TextInsidePass(std::string reading) : reading_(std::move(reading)) { setReadsText(false); }
    std::string text;

    void startElement(const XMLCh*, const XMLCh* local, const XMLCh*, const xercesc::Attributes&) override {
        if (mirt::xml::toUtf8(local) == reading_) setReadsText(true);
    }
    void endElement(const XMLCh*, const XMLCh* local, const XMLCh*) override {
        if (mirt::xml::toUtf8(local) == reading_) setReadsText(false);
    }
    void characters(const XMLCh* chars, const XMLSize_t length) override {
        const std::string read = mirt::xml::toUtf8(chars, length);
        text += "'" + read + "'";
    }

private:
    std::string reading_;
};

// Where no pass reads text the fan-out hands none on, and a pass that asks for it again gets it
// from its next event on, on the fan-out's own parse and on another parse's.
TEST(ReportPasses, TextReachesAPassFromWhenItAsksForIt) {
    xml_test::ensureXerces();
    const char* const document = "<a>1<b>2<c>3</c>4</b>5<c>6<b>7</b></c>8</a>";
    EventPass none({}, false);
    TextInsidePass insideC("c");
    mirt::xml::ReportPass* const passes[] = {&none, &insideC};
    for (const std::exception_ptr& failure : mirt::xml::parseReport(document, passes)) EXPECT_FALSE(failure);
    EXPECT_EQ(insideC.text, "'3''6''7'");

    EventPass noneAgain({}, false);
    TextInsidePass insideCAgain("c");
    mirt::xml::ReportPass* const again[] = {&noneAgain, &insideCAgain};
    const auto failures = mirt::xml::parseReport(
        again, [&](xercesc::DefaultHandler& handler) { mirt::xml::parseReport(document, handler); });
    for (const std::exception_ptr& failure : failures) EXPECT_FALSE(failure);
    EXPECT_EQ(insideCAgain.text, "'3''6''7'");
}

// Records each element with its attributes as "<name a=v".
class AttributePass final : public mirt::xml::ReportPass {
public:
    std::string events;

    void startElement(const XMLCh*, const XMLCh* local, const XMLCh*, const xercesc::Attributes& attrs) override {
        events.append("<").append(mirt::xml::toUtf8(local));
        for (XMLSize_t i = 0; i < attrs.getLength(); ++i)
            events.append(" ")
                .append(mirt::xml::toUtf8(attrs.getLocalName(i)))
                .append("=")
                .append(mirt::xml::toUtf8(attrs.getValue(i)));
    }
};

// A document type declaration is refused before the parse, wherever it stands in the prolog: no
// handler is told of the root.
TEST(ReportPasses, ADocumentTypeIsRefusedWhereverItStands) {
    xml_test::ensureXerces();
    const std::string refused = "в документе есть объявление типа документа (<!DOCTYPE …>), которого в отчёте не бывает";
    struct Case {
        const char* name;
        const char* document;
        std::string events;
        std::string refusal;
    };
    const Case cases[] = {
        {"no declaration", "<?xml version=\"1.0\"?><a x=\"1\"><b/></a>", "<a x=1<b", ""},
        {"first", "<!DOCTYPE a><a x=\"1\"/>", "", refused},
        {"after a comment holding markup", "<!-- a < b --><!DOCTYPE a [<!ATTLIST a d CDATA \"v\">]><a/>", "", refused},
        {"after a comment and an instruction holding tags",
         "<!-- see <a> --><?note <b/>?><!DOCTYPE a SYSTEM \"a.dtd\"><a/>", "", refused},
        {"after a declaration and a comment",
         "<?xml version=\"1.0\"?>\n<!-- note --><?pi x?>\n<!DOCTYPE a SYSTEM \"a.dtd\"><a/>", "", refused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AttributePass pass;
        std::string refusal;
        try {
            mirt::xml::parseReport(c.document, pass);
        } catch (const xercesc::SAXException& e) {
            refusal = mirt::xml::toUtf8(e.getMessage());
        }
        EXPECT_EQ(pass.events, c.events);
        EXPECT_EQ(refusal, c.refusal);
    }
}

// Counts the attributes and the namespace declarations it is handed.
class CountingPass final : public mirt::xml::ReportPass {
public:
    std::size_t attributes = 0, declarations = 0;

    void startElement(const XMLCh*, const XMLCh*, const XMLCh*, const xercesc::Attributes& attrs) override {
        attributes += attrs.getLength();
    }
    void startPrefixMapping(const XMLCh*, const XMLCh*) override { ++declarations; }
};

// As many attributes or namespace declarations on one element as the bound allows are read, a
// repeat among them is still refused, and very many more are refused as soon as the element's
// start is read, in a time linear in them (a cost that grows with their square would take minutes
// here).
TEST(ReportPasses, ManyAttributesOnOneElementAreReadInLinearTime) {
    xml_test::ensureXerces();
    auto element = [](std::size_t count, const auto& attribute, const std::string& more = "") {
        std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<a";
        for (std::size_t i = 0; i < count; ++i) out += attribute(i);
        return out + more + "><b/></a>";
    };
    auto plain = [](std::size_t i) { return " a" + std::to_string(i) + "=\"x\""; };
    auto declaration = [](std::size_t i) {
        return " xmlns:p" + std::to_string(i) + "=\"urn:" + std::to_string(i) + "\"";
    };
    auto sameNamespace = [](std::size_t i) { return " xmlns:p" + std::to_string(i) + "=\"urn:same\""; };
    const std::string tooMany = "Превышено допустимое число атрибутов элемента: 100";
    struct Case {
        const char* name;
        std::string document;
        std::size_t attributes, declarations;
        std::string refusal;
    };
    const Case cases[] = {
        {"100 attributes", element(100, plain), 100, 0, ""},
        {"100 namespace declarations", element(100, declaration), 0, 100, ""},
        {"a repeated attribute among 100", element(99, plain, " a50=\"y\""), 0, 0,
         "attribute 'a50' is already specified for element 'a'"},
        {"two prefixes of one namespace naming one attribute among 100",
         element(98, sameNamespace, " p7:c=\"1\" p9:c=\"2\""), 0, 0,
         "attribute 'c' is already specified for element 'a'"},
        {"100,000 attributes", element(100000, plain), 0, 0, tooMany},
        {"100,000 namespace declarations", element(100000, declaration), 0, 0, tooMany},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CountingPass pass;
        mirt::xml::ReportPass* const passes[] = {&pass};
        std::exception_ptr failure;
        // beside a document as long of elements of one attribute each
        std::string plainDocument = "<a>";
        while (plainDocument.size() < c.document.size()) plainDocument += "<b c='1'/>";
        plainDocument += "</a>";
        CountingPass plainPass;
        mirt::xml::ReportPass* const plainPasses[] = {&plainPass};
        const double plain = mirt::testing::secondsOf([&] { (void)mirt::xml::parseReport(plainDocument, plainPasses); });
        EXPECT_LT(mirt::testing::secondsOf([&] { failure = mirt::xml::parseReport(c.document, passes).front(); }),
                  mirt::testing::linearBound(plain));
        std::string refusal;
        try {
            if (failure) std::rethrow_exception(failure);
        } catch (const xercesc::SAXException& e) {
            refusal = mirt::xml::toUtf8(e.getMessage());
        }
        EXPECT_EQ(refusal, c.refusal);
        if (c.refusal.empty()) {
            EXPECT_EQ(pass.attributes, c.attributes);
            EXPECT_EQ(pass.declarations, c.declarations);
        }
    }
}

}  // namespace
