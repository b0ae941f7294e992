// Mesa's software rasterizer keeps each texture in a block from posix_memalign and clears a new
// one inside glTexImage2D, under the lock that every context sharing its textures takes to draw.
// On 4 KiB pages a 4096x4096 texture is 16,384 page faults, 50 to 90 ms here, and the loading
// screen's next frame waits for all of them. Its large blocks therefore go onto huge pages.
//
// The program's own posix_memalign comes before the C library's for every library it loads.
// Sanitizer builds leave the allocator to the sanitizer, which has to see every block.

#include <cerrno>
#include <cstddef>

#include "engine/platform/HugePages.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define KZ_SANITIZER_ALLOCATOR 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define KZ_SANITIZER_ALLOCATOR 1
#endif

#if !defined(KZ_SANITIZER_ALLOCATOR) && defined(__GLIBC__)

extern "C" void* __libc_memalign(std::size_t alignment, std::size_t size);

extern "C" int posix_memalign(void** result, std::size_t alignment, std::size_t size) {
    if (alignment < sizeof(void*) || (alignment & (alignment - 1)) != 0) {
        return EINVAL;
    }
    void* block = __libc_memalign(alignment, size);
    if (block == nullptr) {
        return ENOMEM;
    }
    engine::adviseHugePages(block, size);
    *result = block;
    return 0;
}

#endif
