#pragma once

#include "PageCallLog.h"

class ZoGUIControl;

namespace VeyGame {

// The weekly free pet-skill panel of the lobby page: the skill panel of the item page, the
// free-skill strip of the PvP item page and the free skill's detail pop-up. A plain object the
// lobby page owns; the controls are not owned. So far it records what the page asks of it.
class FreeSkillController : public PageCallLog {
public:
    FreeSkillController(ZoGUIControl* pveRoot, ZoGUIControl* pvpRoot, ZoGUIControl* detailRoot)
        : mPveRoot(pveRoot), mPvpRoot(pvpRoot), mDetailRoot(detailRoot) {}

    // Sets both check boxes to on, then redraws.
    void InitFreeSkillUI(bool on) { RecordCall("InitFreeSkillUI", on); }
    void RefreshFreeSkillUI() { RecordCall("RefreshFreeSkillUI"); }
    void SetCheckBoxEnable(bool enable) { RecordCall("SetCheckBoxEnable", enable); }
    // Whether the control was one of the panels' buttons (handled then).
    bool CheckButtonClick(ZoGUIControl*) { return false; }
    // Whether the control was one of the check boxes and a player exists (handled then).
    bool CheckSelectStateChanged(ZoGUIControl*) { return false; }

    ZoGUIControl* mPveRoot;
    ZoGUIControl* mPvpRoot;
    ZoGUIControl* mDetailRoot;
};

}  // namespace VeyGame
