#pragma once

#include <memory>

#include "CommonGiftBoxDesign.h"
#include "ControllerLinks.h"

class ZoGUIButton;
class ZoGUILabel;
class ZoGUIPicture;

namespace VeyGame {

class GiftController;

// The level mode's gift box (page type 161): the gift-box button over the level map, whose click
// opens the activity gift boxes in the message box. The gift-box controller over its panel does
// the work; the page never redraws the buttons, which show the layout's state.
class CommonGiftBoxImpl : public CommonGiftBoxDesign, public ControllerLinks {
public:
    inline static const ZoRTTI sRTTI{"CommonGiftBoxImpl", &VeyWindow::sRTTI};

    CommonGiftBoxImpl();
    ~CommonGiftBoxImpl() override;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    using BoundPage::Show;
    // Shows the page and brings it to the front.
    virtual void Show();
    // Shows the page and leaves its place among its siblings.
    void ShowButNotBringToFront();
    // Covers the card against touches while the map is locked; the cover's show or hide
    // notification runs only when the flag changes.
    void LockUI(bool lock);
    // Passes a claimed box's state on to the open gift message (1 another box, 2 done).
    void UpdateGiftBoxButtonState(int state);

    void OnEventButtonClick(ZoGUIEventArgs& args) override;

    std::unique_ptr<GiftController> mGift;

protected:
    // The gift-box controller over the gift panel.
    void OnBound() override;
};

}  // namespace VeyGame
