#pragma once

#include "ZoGUIImeManager.h"
#include "ubxImeController.h"

// The text-input manager over the platform layer's keyboard bridge.
class ZoGUIImeManagerLinux : public ZoGUIImeManager {
public:
    static const ZoRTTI sRTTI;

    // Becomes the keyboard bridge's listener until destroyed.
    ZoGUIImeManagerLinux();
    ~ZoGUIImeManagerLinux() override;

    const ZoRTTI* GetRTTI() const override;

    void SetText(const std::wstring& text) override;
    void SetCaretIndex(uint32_t index) override;
    void AttachWithIME(ZoGUIEditBox* box) override;
    void DetachWithIME(ZoGUIEditBox* box) override;
    void ForgetEditBox(ZoGUIEditBox* box) override;

    // Not owned; null when no box is attached.
    ZoGUIEditBox* mEditBox = nullptr;

private:
    // Forwards the bridge's calls to the manager.
    class BridgeListener : public ubxImeListener {
    public:
        explicit BridgeListener(ZoGUIImeManagerLinux* owner) : mOwner(owner) {}
        void SetText(const std::wstring& text) override { mOwner->SetText(text); }
        void SetCaretIndex(unsigned long index) override { mOwner->SetCaretIndex(static_cast<uint32_t>(index)); }
        void DetachWithIME() override { mOwner->DetachWithIME(nullptr); }

    private:
        ZoGUIImeManagerLinux* mOwner;
    };
    BridgeListener mListener;
};
