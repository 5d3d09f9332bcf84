#include "ShellSdl.h"

#include <string>

#include <dlfcn.h>

#include "LibrarySymbols.h"

namespace {

using LibrarySymbols::Take;

constexpr const char kSdlLibrary[] = "libSDL2-2.0.so.0";

// Every function, or false with the first missing name.
bool TakeAll(void* library, ShellSdlApi* api, const char** missing) {
    bool all = true;
    all &= Take(library, "SDL_InitSubSystem", &api->InitSubSystem, missing);
    all &= Take(library, "SDL_QuitSubSystem", &api->QuitSubSystem, missing);
    all &= Take(library, "SDL_WasInit", &api->WasInit, missing);
    all &= Take(library, "SDL_GetError", &api->GetError, missing);
    all &= Take(library, "SDL_GetCurrentVideoDriver", &api->GetCurrentVideoDriver, missing);
    all &= Take(library, "SDL_GetDisplayUsableBounds", &api->GetDisplayUsableBounds, missing);
    all &= Take(library, "SDL_CreateWindow", &api->CreateWindow, missing);
    all &= Take(library, "SDL_DestroyWindow", &api->DestroyWindow, missing);
    all &= Take(library, "SDL_GetWindowBordersSize", &api->GetWindowBordersSize, missing);
    all &= Take(library, "SDL_GetWindowSize", &api->GetWindowSize, missing);
    all &= Take(library, "SDL_SetWindowSize", &api->SetWindowSize, missing);
    all &= Take(library, "SDL_GL_SetAttribute", &api->GL_SetAttribute, missing);
    all &= Take(library, "SDL_GL_CreateContext", &api->GL_CreateContext, missing);
    all &= Take(library, "SDL_GL_DeleteContext", &api->GL_DeleteContext, missing);
    all &= Take(library, "SDL_GL_MakeCurrent", &api->GL_MakeCurrent, missing);
    all &= Take(library, "SDL_GL_GetProcAddress", &api->GL_GetProcAddress, missing);
    all &= Take(library, "SDL_GL_GetDrawableSize", &api->GL_GetDrawableSize, missing);
    all &= Take(library, "SDL_GL_SetSwapInterval", &api->GL_SetSwapInterval, missing);
    all &= Take(library, "SDL_GL_SwapWindow", &api->GL_SwapWindow, missing);
    all &= Take(library, "SDL_PollEvent", &api->PollEvent, missing);
    all &= Take(library, "SDL_IsTextInputActive", &api->IsTextInputActive, missing);
    all &= Take(library, "SDL_StartTextInput", &api->StartTextInput, missing);
    all &= Take(library, "SDL_StopTextInput", &api->StopTextInput, missing);
    return all;
}

}  // namespace

const ShellSdlApi* ShellSdl(bool open, std::string* error) {
    static ShellSdlApi api;
    static bool taken = false;
    static std::string failure;
    // SDL was not in the process when first asked for without opening it: it comes in only
    // through an open here (linked or preloaded, it is there from the start). Every frame asks, and
    // asking the loader searches the library folders and waits for any other thread's loading.
    static bool absent = false;
    if (taken) return &api;
    // A failed open is not tried again: the reason stays.
    if (!failure.empty()) {
        if (error) *error = failure;
        return nullptr;
    }
    if (!open && absent) return nullptr;
    // Kept open for the whole run: SDL's own state lives in it.
    void* library = dlopen(kSdlLibrary, RTLD_LAZY | RTLD_GLOBAL | (open ? 0 : RTLD_NOLOAD));
    if (library == nullptr) {
        if (!open) {
            absent = true;
            return nullptr;
        }
        const char* reason = dlerror();
        failure = std::string("cannot open ") + kSdlLibrary + (reason ? std::string(": ") + reason : std::string());
        if (error) *error = failure;
        return nullptr;
    }
    const char* missing = nullptr;
    if (!TakeAll(library, &api, &missing)) {
        failure = std::string(kSdlLibrary) + " has no " + missing;
        if (error) *error = failure;
        return nullptr;
    }
    taken = true;
    return &api;
}
