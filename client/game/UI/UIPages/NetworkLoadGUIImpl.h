#pragma once

#include <string>

#include "NetworkLoadGUIDesign.h"

namespace VeyGame {

// The network-loading indicator's behaviour: a fresh tip each time it shows, and a background
// that a request may make invisible until the page hides again. Shown and hidden only by the
// message-box queue's indicator calls.
class NetworkLoadGUIImpl : public NetworkLoadGUIDesign {
public:
    static const ZoRTTI sRTTI;

    NetworkLoadGUIImpl();
    ~NetworkLoadGUIImpl() override;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // Shows the tips label with a random tip.
    void OnEventShow(ZoGUIEventArgs& args) override;
    // Gives the background its layout opacity back.
    void OnEventHide(ZoGUIEventArgs& args) override;

    void SetLabelText(const std::string& text);
    // true: the background at its layout opacity; false: invisible.
    void SetBackgroundTransparent(bool keep);

    float GetBackgroundAlpha() const { return mBgAlpha; }

protected:
    // The background's layout opacity is remembered.
    void OnBound() override;

private:
    void SetBackgroundAlpha(float alpha);

    float mBgAlpha;
};

}  // namespace VeyGame
