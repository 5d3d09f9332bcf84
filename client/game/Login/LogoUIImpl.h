#pragma once

#include <cstdint>

#include "PageDesign.h"
#include "Vey_LogoBinder.h"

class ZoGUIPanel;
class ZoGUIPicture;

namespace VeyGame {

class LoginUIComp;

// The start-up logo (page type 1): shows the studio logo for at least three seconds and until the
// system font is ready, lets a tap on the logo skip it after the first second, plays the logo
// sound, and hands back to the log-in component when it hides. The screen's mask layer is off
// meanwhile so the logo covers the whole screen.
class LogoUIImpl : public BoundPage<Vey_LogoBinder, LogoUIImpl> {
public:
    static const ZoRTTI sRTTI;
    // Steps of the logo.
    static constexpr std::int32_t kStepStarted = 0;
    static constexpr std::int32_t kStepPicture = 1;
    static constexpr std::int32_t kStepShowing = 2;
    static constexpr std::int32_t kStepLeaving = 3;

    LogoUIImpl();
    ~LogoUIImpl() override;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // Shows the page in front and starts the logo from step 0.
    void StartOrvoLogo();
    void Update(float seconds) override;
    // In step 1: shows the picture and has the log-in component's entity play the logo sound.
    void HideCorvaneLogo();

    void CbDoShowLogo(ZoGUIEventArgs& args);
    void CbDoFocusExit(ZoGUIEventArgs& args);
    void CbDoHideLogo(ZoGUIEventArgs& args);

    // The component to tell when the logo ends, told once; not owned, may be null.
    void SetLoginComp(LoginUIComp* comp) { mLoginComp = comp; }
    LoginUIComp* GetLoginComp() const { return mLoginComp; }
    std::int32_t GetStep() const { return mStep; }
    float GetElapsed() const { return mElapsed; }

protected:
    // The window's show, hide and logo-tap handlers; the picture waits hidden.
    void OnBound() override;

private:
    LoginUIComp* mLoginComp;
    float mElapsed;
    float mMinTime;
    std::int32_t mStep;
};

}  // namespace VeyGame
