#pragma once

#include "PageDesign.h"

class ZoGUIButton;
class ZoGUILabel;
class ZoGUIPanel;
class ZoGUIPictureCondition;

namespace VeyGame {
class PuzzleToolTipsImpl;
}  // namespace VeyGame

// The layout binder of the tool offer after a lost stage (page type 172): confirm and cancel, the
// tool's icon, name, currency and price, and the animated body.
class PuzzleToolTipsDesign : public VeyGame::PageDesign<PuzzleToolTipsDesign, VeyGame::PuzzleToolTipsImpl> {
public:
    inline static const ZoRTTI sRTTI{"PuzzleToolTipsDesign", &VeyGame::VeyWindow::sRTTI};
    static constexpr const char* kLayout = "UI/Layout/LevelMode/LevelBuytools.zoLayout";

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // The window base's binding, then each control by name (null when missing or of another class).
    void OnLoadChildren(ZoGUIEventArgs& args) override;

    ZoGUIButton* m_btn_CancelQu = nullptr;
    ZoGUIButton* m_btn_ConfirmQu = nullptr;
    ZoGUIPictureCondition* m_picc_Toolicon = nullptr;
    ZoGUILabel* m_lab_Toolname = nullptr;
    ZoGUIPictureCondition* m_picc_cost1 = nullptr;
    ZoGUILabel* m_lab_Diamondnumber = nullptr;
    ZoGUIPanel* m_pan_Buymoretool = nullptr;
};
