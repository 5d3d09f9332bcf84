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
// the work; the page never redraws the buttons, which show the layout's state. It records the
// orders the level-mode controller gives it.
class CommonGiftBoxImpl : public CommonGiftBoxDesign, public ControllerLinks {
public:
    inline static const ZoRTTI sRTTI{"CommonGiftBoxImpl", &CommonGiftBoxDesign::sRTTI};

    CommonGiftBoxImpl();
    ~CommonGiftBoxImpl() override;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    using CommonGiftBoxDesign::Show;
    // Shows the page and brings it to the front.
    virtual void Show();
    // Shows the page and leaves its place among its siblings.
    void ShowButNotBringToFront();
    // Covers the card against touches while the map is locked; the cover's show or hide
    // notification runs only when the flag changes.
    void LockUI(bool lock);
    // Passes a claimed box's state on to the open gift message (1 another box, 2 done).
    void UpdateGiftBoxButtonState(int state);

    void OnLoadChildren(ZoGUIEventArgs& args) override;
    void OnEventButtonClick(ZoGUIEventArgs& args) override;

    ZoGUILabel* m_lab_giftboxTips = nullptr;
    ZoGUILabel* m_lab_number = nullptr;
    ZoGUILabel* m_lab_overtips = nullptr;
    ZoGUIButton* m_btn_gift = nullptr;
    ZoGUIButton* m_btn_giftLV2 = nullptr;
    ZoGUIButton* m_btn_giftLV3 = nullptr;
    ZoGUIButton* m_btn_gift_no = nullptr;
    ZoGUIButton* m_btn_giftLV2_no = nullptr;
    ZoGUIButton* m_btn_giftLV3_no = nullptr;
    ZoGUIPicture* m_pic_Passuntouch = nullptr;
    std::unique_ptr<GiftController> mGift;
};

}  // namespace VeyGame
