#include "platform/HeapPages.h"

#include <cstdlib> // defines __GLIBC__ where glibc is the C library

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace HeapPages {

namespace {

// glibc's own starting values: blocks from this size on get pages of their own, given back
// when freed, and this much free memory at the top of a heap is given back at once.
constexpr int MmapThreshold = 128 * 1024;
constexpr int TrimThreshold = 128 * 1024;

} // namespace

void SetUp()
{
#if defined(__GLIBC__)
    // Setting either value stops glibc from raising both as large blocks are freed.
    mallopt(M_MMAP_THRESHOLD, MmapThreshold);
    mallopt(M_TRIM_THRESHOLD, TrimThreshold);
#endif
}

void GiveBack()
{
#if defined(__GLIBC__)
    // 0: no slack kept at the top of the main heap. The free pages inside every heap, the
    // threads' heaps included, are given back too.
    malloc_trim(0);
#endif
}

} // namespace HeapPages
