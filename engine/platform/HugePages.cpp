#include "engine/platform/HugePages.h"

#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace engine {
namespace {

constexpr std::uintptr_t kPageSize = 4096;
// A 1024x1024 picture and up; smaller blocks mostly come from pages malloc already holds.
constexpr std::size_t kLargeBlock = std::size_t{4} << 20;

}  // namespace

void adviseHugePages(void* block, std::size_t size) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    if (block == nullptr || size < kLargeBlock) {
        return;
    }
    const auto start = reinterpret_cast<std::uintptr_t>(block);
    const std::uintptr_t first = (start + kPageSize - 1) & ~(kPageSize - 1);
    const std::uintptr_t last = (start + size) & ~(kPageSize - 1);
    // Advice only: where the kernel has no huge pages to give, the block keeps small ones.
    madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
#else
    (void)block;
    (void)size;
#endif
}

}  // namespace engine
