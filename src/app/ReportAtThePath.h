#pragma once

#include <cstdio>
#include <stdexcept>
#include <string>
#include <system_error>

namespace mirt::app {

// Throws (std::runtime_error, the refusal) where the file (open to read; none where it could not be opened, `unopened` saying why) holds
// a report: its root element is that of one of the formats, looked for as for a protocol, past a
// document type too (its check fails, but the file is the user's); or where it may hold one: it cannot
// be read (the user's own file of mode 0200), or its root stands past the look (a long comment
// before). `text` is its path as lines show it.
void refuseAReportIn(std::FILE* file, const std::error_code& unopened, const std::string& text);

// Whether a file holds no report and cannot hold one, as refuseAReportIn takes it.
bool holdsNoReport(std::FILE* file);

// Whether a file holds a protocol: its root element and namespace are those of one, as a parse of it
// reads it (none past a document type).
bool holdsAProtocol(std::FILE* file);

}  // namespace mirt::app
