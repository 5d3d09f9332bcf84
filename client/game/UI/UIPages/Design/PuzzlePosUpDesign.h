#pragma once

#include "PageDesign.h"

class ZoGUIButton;
class ZoGUILabel;
class ZoGUIPanel;
class ZoGUIPicture;
class ZoGUIPictureCondition;
class ZoGUIRemotePicture;

namespace VeyGame {
class PuzzlePosUpImpl;
}  // namespace VeyGame

// The layout binder of the level mode's passed-a-friend page (page type 171). The two cards repeat
// their control names, so each card's controls are looked up below its own panel; the rest in the
// whole window. It sets no text and changes no visibility. A reference is null when the layout
// lacks the control or has it of another class.
class PuzzlePosUpDesign : public VeyGame::PageDesign<PuzzlePosUpDesign, VeyGame::PuzzlePosUpImpl> {
public:
    inline static const ZoRTTI sRTTI{"PuzzlePosUpDesign", &VeyGame::VeyWindow::sRTTI};
    static constexpr const char* kLayout = "UI/Layout/LevelMode/Level_PositonChang.zoLayout";

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // The window base's binding, then the 24 controls in order.
    void OnLoadChildren(ZoGUIEventArgs& args) override;

    ZoGUIButton* m_btn_Confirm = nullptr;
    ZoGUIPicture* m_pic_AniShare = nullptr;
    ZoGUIButton* m_btn_CpShare = nullptr;
    ZoGUIButton* m_btn_KoShare = nullptr;
    ZoGUIPanel* m_pan_Change = nullptr;
    // The passed friend's card.
    ZoGUIPanel* m_pan_DownRank = nullptr;
    ZoGUIPicture* m_pic_DownRichIcon = nullptr;
    ZoGUILabel* m_lab_DownScore = nullptr;
    ZoGUILabel* m_lab_DownName = nullptr;
    ZoGUIRemotePicture* m_pic_DownUser = nullptr;
    ZoGUIPicture* m_pic_DownDefaule = nullptr;
    ZoGUIPictureCondition* m_picc_Downbordercover = nullptr;
    ZoGUILabel* m_lab_DownRank = nullptr;
    ZoGUILabel* m_lab_DownRankL = nullptr;
    // The player's card.
    ZoGUIPanel* m_pan_UpRank = nullptr;
    ZoGUIPicture* m_pic_UpRichIcon = nullptr;
    ZoGUILabel* m_lab_UPScore = nullptr;
    ZoGUILabel* m_lab_UPName = nullptr;
    ZoGUIRemotePicture* m_pic_UpUser = nullptr;
    ZoGUIPicture* m_pic_UpDefaule = nullptr;
    ZoGUIPictureCondition* m_picc_Upbordercover = nullptr;
    ZoGUILabel* m_lab_UPRank = nullptr;
    ZoGUILabel* m_lab_UPRankL = nullptr;
    ZoGUIPicture* m_pic_Anilevelup = nullptr;
};
