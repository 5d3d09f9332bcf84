#pragma once

#include <cstdint>
#include <string>

#include "ZoObjectRef.h"

// The single-line edit box as the text-input manager sees it: its text and the switches the
// keyboard is opened with, and the hooks the manager calls. Drawing, layout and touch handling
// belong to the control and extend this class.
class ZoGUIEditBox : public ZoObjectRef {
public:
    static constexpr uint32_t kEventTextChanged = 5377;
    static constexpr uint32_t kEventEnter = 5378;

    ~ZoGUIEditBox() override = default;

    // Raises kEventTextChanged after the text was replaced.
    virtual void OnTextChanged() { HandleEvent(kEventTextChanged); }
    // Passes a GUI event from this box to its listeners.
    virtual void HandleEvent(uint32_t /*event*/) {}
    // Shows the caret and places it at mCaretIndex.
    virtual void SetCaretVisible() {}
    virtual void SetCaretRT() {}

    // The edited text, one wide character per code point.
    std::wstring mText;
    // The text's table key; a typed text no longer comes from the table.
    std::wstring mTextKey;
    uint32_t mMaxLength = 1024;
    bool mPassword = false;
    bool mNumberOnly = false;
    // Between characters, 0 to the length of mText.
    uint32_t mCaretIndex = 0;
};
