#pragma once

#include <cstdint>

#include "LoginGUIDesign.h"
#include "PanelType.h"

class ZoGUIProgressBar;

namespace VeyGame {

class LoginUIComp;

// The log-in page (page type 22): the three platform buttons, the hidden developer panel, the
// start panel, the download progress, a rotating tip, the waiting-time countdown and the normal or
// holiday background. It holds no log-in logic: its buttons forward to the log-in component, which
// calls the operations below. Built once by the page registry and kept for the run.
class LoginGUIImpl : public LoginGUIDesign {
public:
    static const ZoRTTI sRTTI;
    // Page type of the registry.
    static constexpr PanelType kPanelType = PanelType_Login;
    // Platform kinds the buttons log in with.
    static constexpr std::int32_t kPlatformChat = 1;
    static constexpr std::int32_t kPlatformIm = 2;
    static constexpr std::int32_t kPlatformGuest = 5;

    LoginGUIImpl();
    ~LoginGUIImpl() override;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    void OnEventButtonClick(ZoGUIEventArgs& args) override;
    void OnEventMouseClick(ZoGUIEventArgs& args) override;
    void OnEventMouseDown(ZoGUIEventArgs& args) override;
    void OnEventMouseRise(ZoGUIEventArgs& args) override;
    void Update(float seconds) override;

    // The platform buttons: the chat button only when show is set and the chat app is installed
    // (the IM button at its layout place), else the IM button centred on the screen; the guest
    // panel and all three buttons enabled, the loading panel hidden, the panel shown as asked.
    void ShowQPlatforms(bool show);
    // Enables or disables the three platform buttons (both names do the same).
    void ShowQPlatformButton(bool enable) { EnablePlatformBtn(enable); }
    void EnablePlatformBtn(bool enable);
    void ShowStartPanel(bool show);
    void ShowWaitingTime(bool show);
    // The seconds as element 1 of the waiting text, keeping that element's look.
    void SetWaitingTime(std::int32_t seconds);
    // Shows the download panel with its bar reset to 0, or hides it.
    void ShowUpdateProgress(bool show);
    // Progress 0..1 to the bar; the text is the whole percent ("99%" for 0.999).
    void SetUpdateProgress(float progress);
    // A random tip; hidden again while the system font is not ready.
    void ShowTips();
    // Hides the developer panel.
    void ShowLoading();
    // Hides the black cover.
    void HideBlack();
    // The holiday or the normal background, then a redraw of the page's own background.
    void UpdateBgFrame();

    // The log-in component the buttons report to; not owned, may be null.
    void SetOwner(LoginUIComp* owner) { mOwner = owner; }
    LoginUIComp* GetOwner() const { return mOwner; }
    std::int32_t GetLumeoX() const { return mLumeoX; }

protected:
    // The IM button's place, the password box, the platform buttons and the panels hidden until
    // the log-in flow shows them.
    void OnBound() override;

private:
    // Moves the IM button to x (real desktop pixels, relative to the desktop), keeping its y.
    void PlaceLumeo(float x);

    LoginUIComp* mOwner;
    // The IM button's layout x, in real desktop pixels.
    std::int32_t mLumeoX;
};

}  // namespace VeyGame
