#pragma once

#include "PageDesign.h"

class ZoGUIButton;
class ZoGUIListBoxCol;
class ZoGUIPanel;
class ZoGUIPicture;

namespace VeyGame {
class PuzzleSendHeartImpl;
}  // namespace VeyGame

// The layout binder of the send-hearts page (page type 168): the back button, the friends' list,
// its frame with the show animation and the two arrows in the frame.
class PuzzleSendHeartDesign : public VeyGame::PageDesign<PuzzleSendHeartDesign, VeyGame::PuzzleSendHeartImpl> {
public:
    inline static const ZoRTTI sRTTI{"PuzzleSendHeartDesign", &VeyGame::VeyWindow::sRTTI};
    static constexpr const char* kLayout = "UI/Layout/LevelMode/LevelGiveHeart.zoLayout";

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // The window base's binding, then each control by name (null when missing or of another class).
    void OnLoadChildren(ZoGUIEventArgs& args) override;

    ZoGUIButton* m_btn_Back = nullptr;
    ZoGUIListBoxCol* m_GiveHeartList = nullptr;
    ZoGUIPanel* m_pan_GiveHeartList = nullptr;
    ZoGUIPicture* m_pic_UpArrow = nullptr;
    ZoGUIPicture* m_pic_DownArrow = nullptr;
};
