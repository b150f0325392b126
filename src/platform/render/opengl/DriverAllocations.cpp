#include "platform/render/opengl/DriverAllocations.h"

#if defined(__SANITIZE_ADDRESS__)

// Read by the sanitizer runtime before main; ASAN_OPTIONS still overrides it.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

namespace platform {

// Out of line, so that every program that calls into a driver links the options above.
DriverAllocations::DriverAllocations() {
    __lsan_disable();
}

}  // namespace platform

#endif
