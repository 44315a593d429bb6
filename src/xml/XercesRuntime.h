#pragma once

namespace mirt::xml {

// Owns the process's Xerces initialisation. Made once, before any parser or schema set,
// destroyed after the last of them. The parser's tables file strings by a keyed hash, so that no
// document can choose strings that share one hash: under the process's key, settled before
// (values::processHashKey, which the checker's own tables take too; a build-time tool, whose output
// must not depend on the run, settles a fixed one). Xerces-C is built without network access: no
// parser can open a URL.
class XercesRuntime {
public:
    XercesRuntime();
    ~XercesRuntime();
    XercesRuntime(const XercesRuntime&) = delete;
    XercesRuntime& operator=(const XercesRuntime&) = delete;
};

}  // namespace mirt::xml
