# The environment every test run of the project shares (sourced by scripts/test.sh and the CI
# gates): the devices the tests need, required, and the sanitizers' settings.
#
# intercept_tls_get_addr=0: Mesa's llvmpipe driver, loaded with dlopen, brings in libLLVM, whose
# thread-local block glibc allocates with malloc inside the sanitizer's heap. GCC 12's runtime, when
# it tracks such blocks, takes one that lands 16 bytes past a page boundary for an old glibc header
# and hands LeakSanitizer a bogus range, which crashes its tracer at exit. Untracked, the blocks are
# still scanned as heap memory reachable from the thread's vector of blocks, so no leak is missed.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1
export ALSOFT_DRIVERS=null SDL_VIDEODRIVER=offscreen
export FAIRWAY_REQUIRE_DEVICES=1
