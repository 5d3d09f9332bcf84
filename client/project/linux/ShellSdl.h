#pragma once

#include <string>

#include <SDL.h>

// SDL's functions, taken from the library when a window is first asked for: a headless run never
// loads SDL and the fifty-odd libraries it pulls in, which cost each start several milliseconds.
struct ShellSdlApi {
    decltype(&SDL_InitSubSystem) InitSubSystem;
    decltype(&SDL_QuitSubSystem) QuitSubSystem;
    decltype(&SDL_WasInit) WasInit;
    decltype(&SDL_GetError) GetError;
    decltype(&SDL_GetCurrentVideoDriver) GetCurrentVideoDriver;
    decltype(&SDL_GetDisplayUsableBounds) GetDisplayUsableBounds;
    decltype(&SDL_CreateWindow) CreateWindow;
    decltype(&SDL_DestroyWindow) DestroyWindow;
    decltype(&SDL_GetWindowBordersSize) GetWindowBordersSize;
    decltype(&SDL_GetWindowSize) GetWindowSize;
    decltype(&SDL_SetWindowSize) SetWindowSize;
    decltype(&SDL_GL_SetAttribute) GL_SetAttribute;
    decltype(&SDL_GL_CreateContext) GL_CreateContext;
    decltype(&SDL_GL_DeleteContext) GL_DeleteContext;
    decltype(&SDL_GL_MakeCurrent) GL_MakeCurrent;
    decltype(&SDL_GL_GetProcAddress) GL_GetProcAddress;
    decltype(&SDL_GL_GetDrawableSize) GL_GetDrawableSize;
    decltype(&SDL_GL_SetSwapInterval) GL_SetSwapInterval;
    decltype(&SDL_GL_SwapWindow) GL_SwapWindow;
    decltype(&SDL_PollEvent) PollEvent;
    decltype(&SDL_IsTextInputActive) IsTextInputActive;
    decltype(&SDL_StartTextInput) StartTextInput;
    decltype(&SDL_StopTextInput) StopTextInput;
};

// SDL's functions, opening the library when open is set; with open unset, only when SDL is already
// in the process (opened here, or linked by whoever runs the shell). Null when it cannot be had, with
// the reason in *error when one is given. Main thread.
const ShellSdlApi* ShellSdl(bool open, std::string* error = nullptr);
