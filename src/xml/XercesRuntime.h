#pragma once

namespace mirt::xml {

// Owns the process's Xerces initialisation. Made once, before any parser or schema set,
// destroyed after the last of them. Its net accessor is removed, so no parser can open a URL.
class XercesRuntime {
public:
    XercesRuntime();
    ~XercesRuntime();
    XercesRuntime(const XercesRuntime&) = delete;
    XercesRuntime& operator=(const XercesRuntime&) = delete;
};

}  // namespace mirt::xml
