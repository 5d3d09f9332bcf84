#pragma once

// What a sanitizer build is built with, by GCC or by clang alike: GCC tells by its own macros,
// clang only through __has_feature.
namespace SanitizerBuild {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

#if defined(__SANITIZE_THREAD__)
constexpr bool kThreadSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
constexpr bool kThreadSanitizer = true;
#else
constexpr bool kThreadSanitizer = false;
#endif
#else
constexpr bool kThreadSanitizer = false;
#endif

// Their runtimes refuse libraries opened with RTLD_DEEPBIND, so code that opens a library that
// way asks here first.
constexpr bool kRefusesDeepBind = kAddressSanitizer || kThreadSanitizer;

}  // namespace SanitizerBuild
