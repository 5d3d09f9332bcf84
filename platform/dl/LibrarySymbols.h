#pragma once

#include <dlfcn.h>

// Taking a library's functions after opening it at run time (the shell's SDL, libcurl).
namespace LibrarySymbols {

// One function by name; the first name that is missing is kept in `missing` for the caller's message.
template <typename Function>
bool Take(void* library, const char* name, Function* function, const char** missing) {
    *function = reinterpret_cast<Function>(dlsym(library, name));
    if (*function == nullptr && *missing == nullptr) *missing = name;
    return *function != nullptr;
}

}  // namespace LibrarySymbols
