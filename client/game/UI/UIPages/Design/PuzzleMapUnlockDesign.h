#pragma once

#include "PageDesign.h"

class ZoGUIButton;
class ZoGUILabel;
class ZoGUIListBoxRow;
class ZoGUIPanel;
class ZoGUIPicture;
class ZoGUIProgressBar;

namespace VeyGame {
class PuzzleMapUnlockImpl;
}  // namespace VeyGame

// The layout binder of the small-map unlock page (page type 170): the buttons, the star bar and
// its labels, the lock's pictures and effects, the diamond price and the friends' list.
class PuzzleMapUnlockDesign : public VeyGame::PageDesign<PuzzleMapUnlockDesign, VeyGame::PuzzleMapUnlockImpl> {
public:
    inline static const ZoRTTI sRTTI{"PuzzleMapUnlockDesign", &VeyGame::VeyWindow::sRTTI};
    static constexpr const char* kLayout = "UI/Layout/LevelMode/Levellock.zoLayout";

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // The window base's binding, then each control by name (null when missing or of another class).
    void OnLoadChildren(ZoGUIEventArgs& args) override;

    ZoGUIButton* m_btn_Back = nullptr;
    ZoGUIButton* m_btn_unlockshow = nullptr;
    ZoGUIButton* m_btn_lockshow = nullptr;
    ZoGUIProgressBar* m_PB_lockpro = nullptr;
    ZoGUILabel* m_lab_pass = nullptr;
    ZoGUIPicture* m_pic_AniShake = nullptr;
    ZoGUIPicture* m_pic_Anilock = nullptr;
    ZoGUIPicture* m_pic_lock = nullptr;
    ZoGUIPanel* m_pan_lockbtn = nullptr;
    ZoGUILabel* m_lab_friendtips = nullptr;
    ZoGUILabel* m_lab_diacostnum = nullptr;
    ZoGUILabel* m_lab_nofriend = nullptr;
    ZoGUIListBoxRow* m_listB_lockpastfriend = nullptr;
    ZoGUIPanel* m_pan_Ani = nullptr;
    ZoGUILabel* m_lab_Anilockfree = nullptr;
    ZoGUILabel* m_lab_AniMove = nullptr;
    ZoGUIPicture* m_pic_Passuntouch = nullptr;
    ZoGUIButton* m_btn_CollectStar = nullptr;
};
