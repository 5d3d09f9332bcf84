#pragma once

#include <cstdint>
#include <string>

#include "ZoObjectRef.h"

class ZoGUIEditBox;

// The GUI's text-input manager: hands the attached edit box to the platform keyboard and writes
// the keyboard's text and caret back into it. The platform class supplies the operations.
class ZoGUIImeManager : public ZoObjectRef {
public:
    static const ZoRTTI sRTTI;
    // Null before Init and after ShutDown.
    static ZoGUIImeManager* sInstance;

    // Creates the platform's manager with no box attached, unless one exists.
    static void Init();
    static void ShutDown();

    const ZoRTTI* GetRTTI() const override;

    // The keyboard's whole current text; nothing without an attached box.
    virtual void SetText(const std::wstring& text) = 0;
    // The keyboard's caret in characters; nothing without an attached box.
    virtual void SetCaretIndex(uint32_t index) = 0;
    // Opens the keyboard for box (not owned; it must stay until detached).
    virtual void AttachWithIME(ZoGUIEditBox* box) = 0;
    // Closes the keyboard and detaches whichever box is attached; the argument is not compared.
    virtual void DetachWithIME(ZoGUIEditBox* box) = 0;
    // For a box being destroyed: when it is the attached one, forgets it first and then closes the
    // keyboard, so the keyboard's last hand-over reaches no box.
    virtual void ForgetEditBox(ZoGUIEditBox* box) = 0;
};
