#pragma once

#include "PageDesign.h"

class ZoGUIButton;
class ZoGUILabel;
class ZoGUIPanel;
class ZoGUIPicture;
class ZoGUIPictureCondition;
class ZoGUIRemotePicture;

namespace VeyGame {
class PosUpImpl;
}  // namespace VeyGame

// The layout binder of the timed round's rank-up page (page type 17). The two cards come first;
// the names both cards share are looked up inside their card, the rest in the whole window. It
// hides the continue and share buttons with the hint and shows the particle anchor. A reference
// is null when the layout lacks the control or has it of another class.
class PosUpDesign : public VeyGame::PageDesign<PosUpDesign, VeyGame::PosUpImpl> {
public:
    inline static const ZoRTTI sRTTI{"PosUpDesign", &VeyGame::VeyWindow::sRTTI};
    static constexpr const char* kLayout = "UI/Layout/Game/VeyUI_PositonChang.zoLayout";

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    void OnLoadChildren(ZoGUIEventArgs& args) override;

    ZoGUIPanel* m_pan_DownRank = nullptr;
    ZoGUIPanel* m_pan_UpRank = nullptr;
    ZoGUILabel* m_lab_UPName = nullptr;
    ZoGUILabel* m_lab_UPScore = nullptr;
    ZoGUILabel* m_lab_UPRank = nullptr;
    ZoGUILabel* m_lab_UPRankL = nullptr;
    ZoGUIRemotePicture* m_pic_User = nullptr;
    ZoGUIPicture* m_pic_Defaule = nullptr;
    ZoGUIPicture* m_pic_UpRichIcon = nullptr;
    ZoGUIPictureCondition* m_picc_UpKoVIPIcon = nullptr;
    ZoGUIPictureCondition* m_picc_Upbordercover = nullptr;
    ZoGUILabel* m_lab_DownName = nullptr;
    ZoGUILabel* m_lab_DownScore = nullptr;
    ZoGUILabel* m_lab_DownRank = nullptr;
    ZoGUILabel* m_lab_DownRankL = nullptr;
    ZoGUIRemotePicture* m_pic_OtherUser = nullptr;
    ZoGUIPicture* m_pic_OtherDefaule = nullptr;
    ZoGUIPicture* m_pic_DownRichIcon = nullptr;
    ZoGUIPictureCondition* m_picc_DownKoVIPIcon = nullptr;
    ZoGUIPictureCondition* m_picc_Downbordercover = nullptr;
    ZoGUIButton* m_btn_Confirm = nullptr;
    ZoGUIButton* m_btn_CpShare = nullptr;
    ZoGUIButton* m_btn_KoShare = nullptr;
    ZoGUIPicture* m_pic_AniShare = nullptr;
    ZoGUIPicture* m_pic_Anilevelup = nullptr;
    ZoGUIPanel* m_pan_Change = nullptr;
};
