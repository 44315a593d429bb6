#include "xml/RootElement.h"

#include "platform/File.h"
#include "xml/XercesText.h"
#include "xml/XmlInputSafety.h"

#include <xercesc/parsers/SAX2XMLReaderImpl.hpp>
#include <xercesc/sax/InputSource.hpp>
#include <xercesc/sax/SAXException.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/util/BinInputStream.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <cstdio>
#include <memory>

namespace mirt::xml {

namespace {

// The bytes of an open file, read as the parser asks for them.
class FileStream final : public xercesc::BinInputStream {
public:
    explicit FileStream(std::FILE* file) : file_(file) {}
    XMLFilePos curPos() const override { return position_; }
    XMLSize_t readBytes(XMLByte* const toFill, const XMLSize_t maxToRead) override {
        const std::size_t read = std::fread(toFill, 1, maxToRead, file_);
        position_ += read;
        return read;
    }
    const XMLCh* getContentType() const override { return nullptr; }

private:
    std::FILE* file_;
    XMLFilePos position_ = 0;
};

class FileSource final : public xercesc::InputSource {
public:
    explicit FileSource(std::FILE* file) : file_(file) {}
    xercesc::BinInputStream* makeStream() const override { return new FileStream(file_); }

private:
    std::FILE* file_;
};

// Ends the parse at the root's start tag.
class RootSeen final : public xercesc::SAXException {};

class RootHandler final : public xercesc::DefaultHandler {
public:
    std::optional<RootElement> root;

    void startElement(const XMLCh* const uri, const XMLCh* const localname, const XMLCh* const,
                      const xercesc::Attributes&) override {
        root = RootElement{toUtf8(localname), toUtf8(uri)};
        throw RootSeen();
    }
    void error(const xercesc::SAXParseException& e) override { throw e; }
};

}  // namespace

std::optional<RootElement> readRootElement(const std::filesystem::path& file) {
    // a pipe or a device found there is neither waited on nor read
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> open(
        platform::openRegularFile(file, platform::OpenMode::READ, platform::AtLink::FOLLOW), std::fclose);
    if (!open) return std::nullopt;
    try {
        xercesc::SAX2XMLReaderImpl parser(xercesc::XMLPlatformUtils::fgMemoryManager);
        parser.setFeature(xercesc::XMLUni::fgSAX2CoreNameSpaces, true);
        parser.setFeature(xercesc::XMLUni::fgSAX2CoreValidation, false);
        parser.setFeature(xercesc::XMLUni::fgXercesSchema, false);
        applyInputSafety(parser);
        RootHandler handler;
        parser.setContentHandler(&handler);
        parser.setErrorHandler(&handler);
        try {
            parser.parse(FileSource(open.get()));
        } catch (const RootSeen&) {
        }
        return handler.root;
    } catch (...) {
        return std::nullopt;
    }
}

}  // namespace mirt::xml
