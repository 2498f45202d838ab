#pragma once
// The coroutine types the timed sequences are built on, under one name on every build:
// Emscripten's C++ library (3.1.6) keeps them under their older, experimental name, where its
// compiler (with -fcoroutines-ts) also looks for them.
#ifdef __EMSCRIPTEN__
#include <experimental/coroutine>
#else
#include <coroutine>
#endif

namespace engine::coro {
#ifdef __EMSCRIPTEN__
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
#else
using std::coroutine_handle;
using std::noop_coroutine;
using std::suspend_always;
using std::suspend_never;
#endif
}  // namespace engine::coro
