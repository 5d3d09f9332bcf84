#pragma once

#include <array>
#include <cstdint>

#include "PageHostLinks.h"
#include "StyleSelectionUIDesign.h"

class ZoGUIButton;
class ZoGUILabel;
class ZoGUIPicture;

namespace VeyGame {

// The board-style page (page type 25), opened from the settings of the lobby or of the level map:
// the player marks one of the board styles; unlocked ones only can be chosen. Back sends a style that
// differs from the one on record to the server (kCmdSetAttrByKeywordReq), keeps it for the timed round and, once
// the panel has played out, returns to the opener.
class StyleSelectionUIImpl : public StyleSelectionUIDesign, public PageHostLinks {
public:
    inline static const ZoRTTI sRTTI{"StyleSelectionUIImpl", &VeyWindow::sRTTI};
    // The board styles the page offers.
    static constexpr int kStyleCount = 3;
    // One style's controls (none owned); a style's place in mStyles is its style index.
    struct StyleUI {
        ZoGUIPicture* selected = nullptr;
        ZoGUILabel* locked = nullptr;
        ZoGUIButton* button = nullptr;
    };
    // Where the lobby's settings return to from this page.
    static constexpr int kBackFromStyle = 1;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    void OnEventShow(ZoGUIEventArgs& args) override;
    void OnEventAnimStop(ZoGUIEventArgs& args) override;
    void OnEventButtonClick(ZoGUIEventArgs& args) override;

    // Fills the page before the opener shows it: the locks, the style on record and the marked style.
    void LoadStyleConfig();

    // The style index the server has on record for the player.
    std::int32_t mUsingStyle = 0;
    // The style index marked on the page.
    std::int32_t mSelectStyle = 0;
    // The panel's hide animation was started by back.
    bool mClosing = false;
    std::array<StyleUI, kStyleCount> mStyles;

protected:
    // Groups each style's controls.
    void OnBound() override;

private:
    // Makes exactly the selection mark of style index visible.
    void MarkStyle(std::int32_t index);
    // Enables the buttons of the unlocked styles, disables the others and shows their lock labels.
    void ApplyStyleLocks();
    bool PanelMoving() const;
};

}  // namespace VeyGame
