#pragma once

#include <cstring>

#include <SDL.h>

// SDL events as the window's queue delivers them, for the shell's event tests.
namespace shell_events {

// A mouse press, release (button fields) or motion (motion fields) at a window position.
inline SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event event = {};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
        event.motion.x = x;
        event.motion.y = y;
        event.motion.which = which;
    } else {
        event.button.x = x;
        event.button.y = y;
        event.button.button = button;
        event.button.which = which;
    }
    return event;
}

// A finger at a fraction of the window, moved by (dx, dy) since its last event.
inline SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, float dx = 0, float dy = 0) {
    SDL_Event event = {};
    event.type = type;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    event.tfinger.dx = dx;
    event.tfinger.dy = dy;
    return event;
}

// The window took a new size in window units.
inline SDL_Event Resized(int width, int height) {
    SDL_Event event = {};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    event.window.data1 = width;
    event.window.data2 = height;
    return event;
}

// Typed UTF-8 text (cut to what one event holds).
inline SDL_Event TextInput(const char* utf8) {
    SDL_Event event = {};
    event.type = SDL_TEXTINPUT;
    std::strncpy(event.text.text, utf8, sizeof event.text.text - 1);
    return event;
}

inline SDL_Event Key(SDL_Keycode key) {
    SDL_Event event = {};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    return event;
}

}  // namespace shell_events
