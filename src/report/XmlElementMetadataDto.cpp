/*
 * Derives a record's path from its chain of parents, and its equality, hash and text from its
 * fields together with that path. The path is not stored: each xPath() call walks the parents
 * again, so a change to an ancestor's step also changes how this record compares, hashes and
 * prints.
 */
#include "report/XmlElementMetadataDto.h"

#include "values/RecordImpl.h"

#include <string_view>

namespace mirt::report {

namespace {

// Deeper than any report; stops a walk over parents that name each other.
constexpr int MAX_DEPTH = 10'000;

void appendStep(const XmlElementMetadataDto& r, std::string& out) {
    // No separator is added, so a step brings its own: "/ЗЛ" with position 1 gives "/ЗЛ[1]", and
    // "/ЗЛ[null]" when the position is absent.
    out += r.pathStep.view();
    if (r.positionedStep) {
        out += '[';
        out += r.aggregatePosition ? std::to_string(*r.aggregatePosition) : std::string("null");
        out += ']';
    }
}

void appendChain(const XmlElementMetadataDto& r, std::string& out, int level) {
    // Recursing before writing puts the outermost step first. Levels run from 0 to MAX_DEPTH, so
    // records that name each other stop after 10,001 steps.
    if (r.parent && level < MAX_DEPTH) appendChain(*r.parent, out, level + 1);
    appendStep(r, out);
}

}  // namespace

void XmlElementMetadataDto::appendPathTo(std::string& out) const { appendChain(*this, out, 0); }

std::optional<std::string> XmlElementMetadataDto::xPath() const {
    if (pathStep.view().empty()) return std::nullopt;
    std::string out;
    out.reserve(96);
    appendPathTo(out);
    return out;
}

bool XmlElementMetadataDto::operator==(const XmlElementMetadataDto& o) const {
    // Parents count only through the path text, not by identity; the path comes last because
    // building it costs two walks.
    return id == o.id && aggregateId == o.aggregateId && documentType == o.documentType &&
           idInDocument == o.idInDocument && aggregateAttributeName == o.aggregateAttributeName &&
           aggregatePosition == o.aggregatePosition && xmlLine == o.xmlLine && xmlName == o.xmlName &&
           parentId == o.parentId && xPath() == o.xPath();
}

std::int32_t XmlElementMetadataDto::hashCode() const {
    ::mirt::values::Hasher hasher;
    // Reads the same ten values as operator==, so equal records hash alike; a field added to one
    // belongs in both.
    hasher.add(id.get());
    hasher.add(aggregateId.get());
    hasher.add(documentType.get());
    hasher.add(idInDocument.get());
    hasher.add(aggregatePosition.get());
    hasher.add(xmlLine.get());
    hasher.add(parentId.get());
    hasher.add(aggregateAttributeName.get());
    hasher.add(xmlName.get());
    hasher.add(xPath());
    return hasher.value();
}

void XmlElementMetadataDto::appendTo(std::string& out) const { appendTo(out, xPath()); }

// Taking the path from the caller lets a record without a parent link be printed with its full
// path.
void XmlElementMetadataDto::appendTo(std::string& out, const std::optional<std::string>& path) const {
    ::mirt::values::TextWriter text{out, "XmlElementMetadataDto"};
    text.field("id", id.get());
    text.field("aggregateId", aggregateId.get());
    text.field("documentType", documentType.get());
    text.field("idInDocument", idInDocument.get());
    text.field("aggregateAttributeName", aggregateAttributeName.get());
    text.field("aggregatePosition", aggregatePosition.get());
    text.field("xmlLine", xmlLine.get());
    text.field("xmlName", xmlName.get());
    text.field("xPath", path);
    text.field("parentId", parentId.get());
    text.close();
}

std::string XmlElementMetadataDto::toString() const {
    std::string s;
    appendTo(s);
    return s;
}

void PrintTo(const XmlElementMetadataDto& r, std::ostream* os) { *os << r.toString(); }

}  // namespace mirt::report
