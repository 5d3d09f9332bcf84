#pragma once

#include <array>
#include <cstdint>

class ZoGUIButton;
class ZoGUIControl;
class ZoGUILabel;
class ZoGUIPanel;
class ZoGUIProgressBar;

namespace VeyGame {

class ActivitySystem;
struct LocalActiveBoxReward;
struct Vey_PopUpBoxBinder;

// The state of the gift message's confirm button: 0 ready to open, 1 another box, 2 done.
using GiftButtonState = int;

// The activity gift boxes of one page: the box buttons and labels of a panel of the page, drawn
// from the signed-in player's activity system, and the message-box panels that open a box (16)
// or show the way to the next one (18). The page owns the controller; the controls belong to the
// page. Main thread only.
class GiftController {
public:
    static constexpr int kButtonCount = 6;
    // Message types of the two gift panels.
    static constexpr std::uint32_t kOpenPanel = 16;
    static constexpr std::uint32_t kListPanel = 18;

    // Mode 0 binds the ordinary names, mode 1 the compact ones (one button for all six); any other
    // mode binds nothing. A null panel binds nothing.
    GiftController(ZoGUIPanel* panel, int mode);
    ~GiftController();
    GiftController(const GiftController&) = delete;
    GiftController& operator=(const GiftController&) = delete;

    // Whether the control is one of the six box buttons.
    bool CheckGiftBoxClicked(const ZoGUIControl* control) const;
    // Opens the message box for the gift boxes: panel 16 when a box is ready, else panel 18.
    void OpenGiftBox(int state);
    // Draws the buttons and labels from the activity system.
    void RefreshGiftBox();
    void HideAllGiftBox();

    // True when the state is 0 or the signed-in player has boxes ready to open.
    static bool CanContinue(GiftButtonState state);
    // Labels panel 16's confirm button for state and returns the button kind: 22 for 0, 23 for 1
    // and 0 for 2 (the open box relabelled at once for 1 and 2); any other state returns 0 and
    // changes nothing.
    static int UpdateGiftBoxButtonState(GiftButtonState state);
    // The picture index of a revealed reward part; current when the table has none.
    static int RewardPictureIndex(int kind, int id, bool picked, int current);

    // Message-box callbacks.
    void OpenGiftBoxShowCallBack(std::uintptr_t row, ZoGUIControl* list, std::uintptr_t item);
    void OpenGiftBoxCallBack(int, void*) {}
    void RealOpenGiftBoxCallBack(int, void*);
    void GiftBoxAnimCallBack(int, void* control);

    ZoGUIPanel* mPanel = nullptr;
    int mMode = 0;
    // Style 0 ready, style 0 not ready, style 1 ready, ... (all the same control in mode 1).
    std::array<ZoGUIButton*, kButtonCount> mButtons{};
    ZoGUIProgressBar* mProgress = nullptr;
    ZoGUILabel* mTips = nullptr;
    ZoGUILabel* mPoints = nullptr;
    ZoGUILabel* mFinished = nullptr;

private:
    static ActivitySystem* Activity();
    void RefreshGiftBoxInfo(const Vey_PopUpBoxBinder& ui);
    void RefreshGiftQuestInfo(const Vey_PopUpBoxBinder& ui);
};

}  // namespace VeyGame
