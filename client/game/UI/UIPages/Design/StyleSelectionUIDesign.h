#pragma once

#include <vector>

#include "PageDesign.h"

class ZoGUIButton;
class ZoGUILabel;
class ZoGUIPanel;
class ZoGUIPicture;

namespace VeyGame {
class StyleSelectionUIImpl;
}  // namespace VeyGame

// The layout binder of the board-style page (page type 25): the back button, the page's panel and,
// per board style 1 to 3, its selection mark, lock label and button; a style's place in mStyles is
// its style index. A reference is null when the layout lacks the control or has it of another class.
class StyleSelectionUIDesign : public VeyGame::PageDesign<StyleSelectionUIDesign, VeyGame::StyleSelectionUIImpl> {
public:
    inline static const ZoRTTI sRTTI{"StyleSelectionUIDesign", &VeyGame::VeyWindow::sRTTI};
    static constexpr const char* kLayout = "UI/Layout/Game/VeyUI_StyleChange.zoLayout";
    // The board styles the page offers.
    static constexpr int kStyleCount = 3;

    // One style's controls (none owned).
    struct StyleUI {
        ZoGUIPicture* selected = nullptr;
        ZoGUILabel* locked = nullptr;
        ZoGUIButton* button = nullptr;
    };

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    void OnLoadChildren(ZoGUIEventArgs& args) override;

    ZoGUIButton* m_btn_Back = nullptr;
    ZoGUIPanel* m_pan_Setting = nullptr;
    std::vector<StyleUI> mStyles;
};
