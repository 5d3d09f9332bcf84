#pragma once

#include <cstdint>

#include "ControllerLinks.h"
#include "StyleSelectionUIDesign.h"

namespace VeyGame {

// The board-style page (page type 25), opened from the settings of the lobby or of the level map:
// the player marks one of the board styles; unlocked ones only can be chosen. Back sends a style that
// differs from the one on record to the server (command 705), keeps it for the timed round and, once
// the panel has played out, returns to the opener.
class StyleSelectionUIImpl : public StyleSelectionUIDesign, public ControllerLinks {
public:
    inline static const ZoRTTI sRTTI{"StyleSelectionUIImpl", &StyleSelectionUIDesign::sRTTI};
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

private:
    // Makes exactly the selection mark of style index visible.
    void MarkStyle(std::int32_t index);
    // Enables the buttons of the unlocked styles, disables the others and shows their lock labels.
    void ApplyStyleLocks();
    bool PanelMoving() const;
};

}  // namespace VeyGame
