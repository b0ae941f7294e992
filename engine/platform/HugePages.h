#pragma once

#include <cstddef>

namespace engine {

// Asks the kernel to back a large block with huge pages before it is first written, so that
// filling it costs a few hundred page faults instead of one per 4 KiB. Blocks under a few MiB,
// and systems without the advice, are left as they are; only whole pages inside the block are
// advised, never memory next to it.
void adviseHugePages(void* block, std::size_t size);

}  // namespace engine
