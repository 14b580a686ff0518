#pragma once

namespace panuvo {

// Asks the C library's allocator to merge each freed block with its
// neighbours as it is freed. By default glibc keeps small freed blocks apart
// in its "fast bins" and merges them all at the next larger allocation: a
// step that lets go of 2,000 amount texts (the oldest undo step) left that
// merge to the first paint after it, 0.3 ms at 2,000 rows, of a change that
// took 1 ms in all. Each free then costs a little more, in the turn of the
// event loop after the repaint where the texts are let go. Called first in
// main, and by anything that measures the program.
void use_memory_policy();

} // namespace panuvo
