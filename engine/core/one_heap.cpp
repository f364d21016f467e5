#include "engine/core/one_heap.h"

#include <cstdlib>  // brings in the C library's version macros
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine::core {

void UseOneHeap() {
#if defined(__GLIBC__)
    mallopt(M_ARENA_MAX, 1);
#endif
}

}  // namespace engine::core
