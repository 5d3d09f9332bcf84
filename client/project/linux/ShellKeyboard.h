#pragma once

#include <string>

#include <SDL.h>

struct ShellSdlApi;
class ubxImeController;

// The window's keyboard for the keyboard bridge: SDL text input runs while the bridge is open, and
// typed text, the backspace key and the return key go to the bridge's text model. Main thread only.
class ShellKeyboard {
public:
    explicit ShellKeyboard(ubxImeController* bridge) : mBridge(bridge) {}

    // Feeds a text-input event, or a backspace or return key press, to the bridge; true when the
    // event was one of those (the bridge ignores them while it is closed).
    bool Translate(const SDL_Event& event);
    // Types UTF-8 text as the keyboard would: a line feed is the return key, a backspace character
    // (U+0008) the backspace key.
    void Type(const std::string& utf8);
    // While SDL's video runs: starts SDL text input while the bridge is open and stops it otherwise.
    void SyncTextInput(const ShellSdlApi& sdl);

    // Code points of UTF-8 text; a malformed byte is dropped.
    static std::wstring Decode(const std::string& utf8);

private:
    ubxImeController* mBridge;
};
