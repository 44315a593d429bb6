/*
 * Asks glibc to trim its free heap; does nothing elsewhere.
 */
#include "common/platform/Memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace common::platform {

void returnFreedMemory() {
#if defined(__GLIBC__)
    ::malloc_trim(0);
#endif
}

}  // namespace common::platform
