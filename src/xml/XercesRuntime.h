#pragma once

namespace mirt::xml {

// Owns one Xerces initialisation. The parser's tables file strings by a keyed hash, so that no
// document can choose strings that share one hash: under the process's key, settled before
// (values::processHashKey, which the checker's own tables take too; a build-time tool, whose output
// must not depend on the run, settles a fixed one). Xerces-C is built without network access: no
// parser can open a URL. An initialisation that fails (no memory for one of its steps) is undone
// by the library itself, which may then be initialised anew.
class XercesRuntime {
public:
    XercesRuntime();
    ~XercesRuntime();
    XercesRuntime(const XercesRuntime&) = delete;
    XercesRuntime& operator=(const XercesRuntime&) = delete;
};

// Starts the process's Xerces at its first call, on the calling thread (a caller on another thread
// meanwhile waits for it), and keeps it to the end of the process; a start that fails throws, and
// the next call starts it anew (a start that ran out of memory fails one report, not every later
// one). Every parser, grammar pool and schema set is made after a call: so a run that reads no XML
// (-V, --help) never pays for the start (some 14 M instructions, most of them Xerces' tables of the
// Unicode ranges of its regular expressions).
void startXerces();

// Starts Xerces as startXerces does, ahead of its first use (on a thread beside the start-up):
// a start that fails here is the failure of the next call of startXerces, which throws it, as the
// start it would have made itself would have failed; the call after that starts it anew.
void startXercesAhead();

}  // namespace mirt::xml
