#include "FreedMemory.h"

#include <cstdlib> // says which C library this is

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace ui {

namespace {

// The C library's own starting limit for a block with a mapping of its own.
constexpr int kLargeBlockBytes = 128 * 1024;

} // namespace

void giveLargeBlocksBack()
{
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
#endif
}

void returnFreedMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace ui
