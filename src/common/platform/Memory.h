#pragma once

namespace common::platform {

// Gives memory released in bulk back to the system, so that whatever thread allocates next
// does not grow the process (glibc keeps freed memory in the arena of the thread that allocated
// it). Nothing to do where the allocator shares its free blocks.
void returnFreedMemory();

}  // namespace common::platform
