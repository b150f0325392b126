// Mesa's OpenGL drivers keep some of what they allocate (unwind tables of compiled shader code,
// caches of the loader) until the process ends, and unload their libraries before it does, so
// the leak checker of sanitizer builds can neither name those blocks nor be told to ignore them
// by library. While a guard lives, the allocations of its thread are not counted as leaks: guards
// wrap the calls into the driver (making and ending a context, building shaders, drawing a frame)
// and nothing else. Without AddressSanitizer a guard is nothing.
//
// The drivers' libraries also hold thread-local blocks of their own, which the leak checker
// follows through __tls_get_addr; once a driver is unloaded its records of them go stale, and
// the check at the process's end reads them and crashes. Sanitizer builds that draw therefore
// start with that following turned off (DriverAllocations.cpp): the game's own code is linked
// in, and its thread-local data is not in such blocks.
#pragma once

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace platform {

class DriverAllocations {
  public:
#if defined(__SANITIZE_ADDRESS__)
    DriverAllocations();
    ~DriverAllocations() {
        __lsan_enable();
    }
#else
    // User-provided, so that a guard is not an unused variable.
    DriverAllocations() {}
    ~DriverAllocations() {}
#endif
    DriverAllocations(const DriverAllocations&) = delete;
    DriverAllocations& operator=(const DriverAllocations&) = delete;
};

}  // namespace platform
