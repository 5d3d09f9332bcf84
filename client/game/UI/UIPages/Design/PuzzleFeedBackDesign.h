#pragma once

#include "PageDesign.h"

class ZoGUIButton;
class ZoGUILabel;
class ZoGUILabelCondition;
class ZoGUIMultiEditBox;
class ZoGUIPanel;

namespace VeyGame {
class PuzzleFeedBackImpl;
}  // namespace VeyGame

// The layout binder of the level mode's feedback page (page type 29): the message panel with its
// close and send buttons and text box, and the contact panel's links and labels, which are looked
// up in the whole window wherever the layout puts them. The references point into the window's own
// tree; each is null when its control is missing or of another class.
class PuzzleFeedBackDesign : public VeyGame::PageDesign<PuzzleFeedBackDesign, VeyGame::PuzzleFeedBackImpl> {
public:
    inline static const ZoRTTI sRTTI{"PuzzleFeedBackDesign", &VeyGame::VeyWindow::sRTTI};
    static constexpr const char* kLayout = "UI/Layout/LevelMode/LevelFeedBack.zoLayout";

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // The fitting, then the named controls; those of the message panel only inside it.
    void OnLoadChildren(ZoGUIEventArgs& args) override;

    ZoGUIButton* m_btn_Send = nullptr;
    ZoGUIButton* m_btn_Closed = nullptr;
    ZoGUIMultiEditBox* m_MultiEdit_Text = nullptr;
    ZoGUIPanel* m_pan_FeedBack = nullptr;
    ZoGUIPanel* m_pan_Contact = nullptr;
    ZoGUIButton* m_btn_web = nullptr;
    ZoGUIButton* m_btn_bbs = nullptr;
    ZoGUIButton* m_btn_gameprotocol = nullptr;
    ZoGUIButton* m_btn_service = nullptr;
    ZoGUIButton* m_btn_privacy = nullptr;
    ZoGUILabel* m_lab_phonenum = nullptr;
    ZoGUILabel* m_lab_velkefunum = nullptr;
    ZoGUILabelCondition* m_labc_velkefuname = nullptr;
};
