/*
 * Carries the window's text input to the bridge. Text events are decoded to wide characters and
 * split into plain runs and key characters, while key presses map straight to the bridge's return
 * and backspace. SyncTextInput makes SDL's text input follow whether the bridge is open.
 */
#include "ShellKeyboard.h"

#include <cstdint>

#include "ShellSdl.h"
#include "ubxImeController.h"

std::wstring ShellKeyboard::Decode(const std::string& utf8) {
    std::wstring out;
    size_t i = 0;
    while (i < utf8.size()) {
        const uint32_t lead = static_cast<unsigned char>(utf8[i]);
        size_t extra = 0;
        uint32_t code = 0;
        if (lead < 0x80) {
            code = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            code = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            code = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            code = lead & 0x07;
        } else {
            ++i;
            continue;
        }
        size_t used = 1;
        // Stops at the first byte that is no continuation, so a cut sequence is dropped and that
        // byte is read afresh as a lead. E2 82 AC gives 2, then 0x82, then 0x20AC.
        while (used <= extra && i + used < utf8.size() && (static_cast<unsigned char>(utf8[i + used]) & 0xC0) == 0x80) {
            code = (code << 6) | (static_cast<unsigned char>(utf8[i + used]) & 0x3F);
            ++used;
        }
        i += used;
        if (used == extra + 1) out.push_back(static_cast<wchar_t>(code));
    }
    return out;
}

bool ShellKeyboard::Translate(const SDL_Event& event) {
    if (event.type == SDL_TEXTINPUT) {
        Type(event.text.text);
        return true;
    }
    if (event.type != SDL_KEYDOWN) return false;
    switch (event.key.keysym.sym) {
        case SDLK_BACKSPACE:
            mBridge->Backspace();
            return true;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            mBridge->Return();
            return true;
        default:
            return false;
    }
}

void ShellKeyboard::Type(const std::string& utf8) {
    const std::wstring text = Decode(utf8);
    size_t run = 0;
    // Goes one past the end, so a run that reaches the end is still sent. "ab", a line feed and
    // "c" give ab, the return key, then c.
    for (size_t i = 0; i <= text.size(); ++i) {
        const bool key = i < text.size() && (text[i] == L'\n' || text[i] == L'\b');
        if (i < text.size() && !key) continue;
        // A run of plain characters goes in as one edit, as a keyboard's composed text does.
        if (i > run) mBridge->TypeText(text.substr(run, i - run));
        if (key) {
            if (text[i] == L'\n') {
                mBridge->Return();
            } else {
                mBridge->Backspace();
            }
        }
        run = i + 1;
    }
}

void ShellKeyboard::SyncTextInput(const ShellSdlApi& sdl) {
    const bool open = mBridge->IsOpen();
    // Nothing is called while both sides agree, so this can run over and over.
    if (open == (sdl.IsTextInputActive() == SDL_TRUE)) return;
    if (open) {
        sdl.StartTextInput();
    } else {
        sdl.StopTextInput();
    }
}
