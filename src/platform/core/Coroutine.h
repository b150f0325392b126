// The coroutine types from whichever header the standard library has: <coroutine>, or
// <experimental/coroutine> where the library (libc++ before 15) keeps them there. Code names
// them through this header only: platform::CoroutineHandle, platform::SuspendAlways.
#pragma once

#if __has_include(<coroutine>)
#include <coroutine>
namespace platform::coroutine_library {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace platform::coroutine_library
#else
#include <experimental/coroutine>
namespace platform::coroutine_library {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace platform::coroutine_library
#endif

namespace platform {

template <typename Promise = void>
using CoroutineHandle = coroutine_library::coroutine_handle<Promise>;
using SuspendAlways = coroutine_library::suspend_always;
using SuspendNever = coroutine_library::suspend_never;

}  // namespace platform
