#include "ui/memory_policy.h"

#include <malloc.h>

namespace panuvo {

void use_memory_policy() {
    // No block is too small to merge at once. Refused only by an allocator
    // other than glibc's, which keeps its own ways.
    mallopt(M_MXFAST, 0);
}

} // namespace panuvo
