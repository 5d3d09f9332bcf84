#pragma once

#include <cstdint>

#include "PageHostLinks.h"
#include "VeyGameSettingUIDesign.h"

class ZoGUIButton;
class ZoGUIEditBox;
class ZoGUILabel;
class ZoGUILabelCondition;
class ZoGUIPanel;
class ZoGUISlider;
class ZoGUISwitch;

namespace VeyGame {

// The settings page (page type 10), opened by the lobby and the level map: the two volume sliders,
// the player's heart option (sent on close when it changed), the sub-page buttons, the offer wall,
// the application update, log-out and, with the developer console flag of the settings, the
// developer's command console and tutorial reset. Whichever controller finalised last owns it; most
// buttons hand the switch to a sub-page to that owner.
class VeyGameSettingUIImpl : public VeyGameSettingUIDesign, public PageHostLinks {
public:
    inline static const ZoRTTI sRTTI{"VeyGameSettingUIImpl", &VeyWindow::sRTTI};

    // The volumes' range.
    static constexpr std::uint32_t kVolumeRange = 100;
    // The build number is shown only above this.
    static constexpr std::int32_t kShownBuildAbove = 430;
    // What the end of the main panel's hide animation leads to.
    enum PendingAction : std::int32_t {
        kPendingNone = -1,
        kPendingClose = 0,
        kPendingStyle = 1,
        kPendingFeedback = 2,
        kPendingTraffic = 3,
    };

    VeyGameSettingUIImpl();
    ~VeyGameSettingUIImpl() override;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // The update button or its note, then the lobby-only buttons by the owner.
    void OnEventShow(ZoGUIEventArgs& args) override;
    // The end of the main panel's hide: the close or the sub-page chosen.
    void OnEventHide(ZoGUIEventArgs& args) override;
    // A press on the resource version reveals the build number.
    void OnEventMouseDown(ZoGUIEventArgs& args) override;
    // The effect slider's knob released after a change plays the effect sample.
    void OnEventMouseRise(ZoGUIEventArgs& args) override;
    // Ignored while the main panel animates.
    void OnEventButtonClick(ZoGUIEventArgs& args) override;
    void OnEventSwitchChanged(ZoGUIEventArgs& args) override;
    void OnEventSliderChanged(ZoGUIEventArgs& args) override;

    // Fills the controls from the stored volumes, the player's heart option, the resource version
    // and the log-in kind; 0.
    int LoadSettingConfig();
    // Plays the main panel's show animation.
    void SettingShowPlay();
    // Logs out of the platform and the game server and returns to the log-in world.
    void LeaveGame();
    // Opens the announced application update in the system browser, when its address is a web
    // address (else logs it and opens nothing).
    void UpdateVersion();
    // 1 when no application update is announced, else 0.
    int IsLastestVersion() const;
    // The heart confirmation's button: 0 confirms the refusal, any other turns the option back on.
    void UnAcceptHeartConform(int button, void* data);

    std::int32_t mPendingAction = kPendingNone;
    bool mHeartOnAtOpen = false;
    bool mHeartOn = false;
    // Set while LoadSettingConfig fills the controls, so that the heart switch's events are not
    // taken for the player's.
    bool mLoading = false;
    bool mEffectSliderMoved = false;

protected:
    // The developer's buttons show only with the console flag.
    void OnBound() override;

private:
    bool PanelMoving() const;
    // Plays the main panel's hide animation; its end runs what is pending.
    void HideFor(std::int32_t pending);
    // Opens the signed-in player's offer-wall address, a web address only.
    void OpenIntegralWall();
    // Whether the developer's console and tutorial reset may show.
    static bool ConsoleOn();
};

}  // namespace VeyGame
