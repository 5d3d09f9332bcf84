#pragma once

// True in a build made with the address or the thread sanitizer, by GCC or by clang. GCC tells by
// its own macros; clang tells only through __has_feature. Their runtimes refuse libraries opened
// with RTLD_DEEPBIND, so code that opens a library that way asks here first.
namespace SanitizerBuild {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kRefusesDeepBind = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr bool kRefusesDeepBind = true;
#else
constexpr bool kRefusesDeepBind = false;
#endif
#else
constexpr bool kRefusesDeepBind = false;
#endif

}  // namespace SanitizerBuild
