#pragma once

#include <vector>

#include "PageDesign.h"

class ZoGUIButton;
class ZoGUICamera;
class ZoGUILabel;
class ZoGUIListBoxRow;
class ZoGUIPanel;
class ZoGUIPicture;
class ZoGUIRichText;
class ZoGUISwiper;

namespace VeyGame {
class AchievementSpecialShowImpl;
}  // namespace VeyGame

// The layout binder of the special-achievement show (page type 40). The guide's and the share bar's
// camera buttons share a name, so each is looked up under its own panel, as are the source choice's
// cancel button, the saved tip and the photo frame's texts and logos. A reference is null when the
// layout lacks the control or has it of another class.
class AchievementSpecialShow : public VeyGame::PageDesign<AchievementSpecialShow, VeyGame::AchievementSpecialShowImpl> {
public:
    inline static const ZoRTTI sRTTI{"AchievementSpecialShow", &VeyGame::VeyWindow::sRTTI};
    static constexpr const char* kLayout = "UI/Layout/Menu/SpecialShow.zoLayout";
    // Title pictures and logos: one per special number (client type, one more above 12; 12 and 13
    // the two variants of client type 12).
    static constexpr int kSpecialPictures = 18;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // The window base's binding, then the lookups; shows "pan_Des", sets the icon row's scrolling,
    // lets the camera view take touches and hides the camera flash.
    void OnLoadChildren(ZoGUIEventArgs& args) override;

    // Frame and navigation.
    ZoGUIPanel* m_pan_Setting = nullptr;
    ZoGUIButton* m_btn_Back = nullptr;
    ZoGUIPanel* m_pan_TopBG = nullptr;
    ZoGUIPanel* m_pan_NewGuide = nullptr;
    ZoGUIButton* m_btn_GuideCamera = nullptr;  // "btn_Camera" in "pan_NewGuide"
    // The special.
    ZoGUISwiper* m_swip_bigpicSelect = nullptr;
    ZoGUISwiper* m_swip_FrameSelect = nullptr;
    ZoGUIPicture* m_pic_bigpicLocked = nullptr;
    ZoGUIListBoxRow* m_LBR_iconSelect = nullptr;
    std::vector<ZoGUIPicture*> mTitlePictures;  // "pic_title0" to "pic_title17", null when missing
    ZoGUILabel* m_lab_Des = nullptr;
    ZoGUIPicture* m_pic_DesBG = nullptr;
    ZoGUIRichText* m_richt_porgress = nullptr;
    // Share mode.
    ZoGUIPanel* m_pan_ShareUP = nullptr;
    ZoGUIButton* m_btn_Camera = nullptr;  // "btn_Camera" in "pan_ShareUP"
    ZoGUIPicture* m_pic_AniCamera = nullptr;
    ZoGUIPanel* m_pan_ShareDown = nullptr;
    ZoGUILabel* m_lab_SaveTips = nullptr;
    ZoGUIButton* m_btn_CpFriendShare = nullptr;
    ZoGUIButton* m_btn_CpZoneShare = nullptr;
    ZoGUIButton* m_btn_KoFriendShare = nullptr;
    ZoGUIButton* m_btn_LumeoShare = nullptr;
    // Source choice.
    ZoGUIPanel* m_pan_Select = nullptr;
    ZoGUIButton* m_btn_cancel = nullptr;
    ZoGUIPanel* m_pan_Opiton = nullptr;
    ZoGUIButton* m_btn_photoDown = nullptr;
    ZoGUIButton* m_btn_picDown = nullptr;
    // Photo mode.
    ZoGUIPanel* m_pan_PhotoUP = nullptr;
    ZoGUIPanel* m_pan_PhotoDown = nullptr;
    ZoGUIButton* m_btn_CameraChan = nullptr;
    ZoGUIButton* m_btn_PressCa = nullptr;
    ZoGUIButton* m_btn_CancelCa = nullptr;
    ZoGUIButton* m_btn_choose = nullptr;
    ZoGUIButton* m_btn_Androidchoose = nullptr;
    ZoGUIButton* m_btn_AndroidCancel = nullptr;
    ZoGUIButton* m_btn_AndroidOk = nullptr;
    ZoGUICamera* m_pic_PhotoExtent = nullptr;
    ZoGUIPicture* m_pic_AniCaremeShine = nullptr;
    ZoGUIPanel* m_pan_DownAni = nullptr;
    ZoGUIButton* m_btn_Album = nullptr;
    // Preview.
    ZoGUIPanel* m_pan_PreviewDown = nullptr;
    ZoGUIButton* m_btn_Use = nullptr;
    ZoGUIButton* m_btn_ReCap = nullptr;
    ZoGUIButton* m_btn_ReChoose = nullptr;
    // Photo frame.
    ZoGUIPanel* m_pan_Photo = nullptr;
    ZoGUILabel* m_lab_AchName = nullptr;
    ZoGUILabel* m_lab_PlayerName = nullptr;
    std::vector<ZoGUIPicture*> mLogoPictures;  // "pic_logo0" to "pic_logo17" in "pan_Photo", null when missing
};
