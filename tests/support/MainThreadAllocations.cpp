#include "support/MainThreadAllocations.h"

#include <cstdlib>
#include <new>

#if MS_COUNT_ALLOCATIONS
// g++ takes the malloc/free pair inside replaced operators for a mismatch.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t size) {
    testing_support::MainThreadAllocations::Note();
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#endif
