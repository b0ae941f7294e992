/*
 * Under the address or leak sanitizer, construction and destruction call LeakSanitizer's disable
 * and enable, which nest per thread, so an object must end on the thread that made it.
 */
#include "engine/render/DriverAllocations.h"

#if defined(__SANITIZE_ADDRESS__)
#define ENGINE_LEAK_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(leak_sanitizer)
#define ENGINE_LEAK_SANITIZER 1
#endif
#endif

#ifdef ENGINE_LEAK_SANITIZER
#include <sanitizer/lsan_interface.h>
#endif

namespace engine {

#ifdef ENGINE_LEAK_SANITIZER
DriverAllocations::DriverAllocations() { __lsan_disable(); }
DriverAllocations::~DriverAllocations() { __lsan_enable(); }
#else
DriverAllocations::DriverAllocations() = default;
DriverAllocations::~DriverAllocations() = default;
#endif

}  // namespace engine
