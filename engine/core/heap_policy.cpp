#include "engine/core/heap_policy.h"

#include <cstdlib>  // brings in the C library's version macros
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine::core {

void SetHeapPolicy() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}

}  // namespace engine::core
