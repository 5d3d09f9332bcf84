#pragma once

#include <vector>

#include "PageDesign.h"

class ZoGUIButton;
class ZoGUILabel;
class ZoGUIListBoxRow;
class ZoGUIPanel;
class ZoGUIPicture;
class ZoGUIPictureCondition;

namespace VeyGame {
class PuzzleDetailImpl;
}  // namespace VeyGame

// The layout binder of the level-start card (page type 163): the start and back buttons, the stage
// number, the three stars, the pass conditions in three groups (three, four and five label pairs,
// each group in its own panel, the names repeating across the panels), the boss hint and picture,
// the friends' list and the animated body.
class PuzzleDetailDesign : public VeyGame::PageDesign<PuzzleDetailDesign, VeyGame::PuzzleDetailImpl> {
public:
    inline static const ZoRTTI sRTTI{"PuzzleDetailDesign", &VeyGame::VeyWindow::sRTTI};
    static constexpr const char* kLayout = "UI/Layout/LevelMode/Levelbegin.zoLayout";
    // Pass labels: pairs of a lead label and a text label; the groups start at these entries.
    static constexpr int kPassLabels = 24;
    static constexpr int kGroupFirst[3] = {0, 6, 14};

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // The window base's binding, then each control by name under its parent (null when missing or
    // of another class); each pass panel is shown as it is found.
    void OnLoadChildren(ZoGUIEventArgs& args) override;

    ZoGUIButton* m_btn_start = nullptr;
    ZoGUIButton* m_btn_Back = nullptr;
    // picc_levelstar1 to 3; index 0 unlit, 1 lit.
    std::vector<ZoGUIPictureCondition*> m_StarList;
    // 24 entries (null where missing), three groups from kGroupFirst.
    std::vector<ZoGUILabel*> m_PassLabelList;
    // One lab_passtips per group.
    std::vector<ZoGUILabel*> m_PassTipsList;
    ZoGUILabel* m_lab_tips = nullptr;
    ZoGUIPicture* m_pic_BOSSAnim = nullptr;
    ZoGUIListBoxRow* m_listB_levelfriend = nullptr;
    ZoGUIPanel* m_pan_Ani = nullptr;
    ZoGUILabel* m_lab_titlenum = nullptr;
};
