#pragma once

#include <array>

class ZoGUIButton;
class ZoGUICheckBox;
class ZoGUIControl;
class ZoGUILabel;
class ZoGUIPanel;
class ZoGUIPicture;
class ZoGUIPictureCondition;
class ZoGUIProgressBar;
class ZoGUIRichText;

namespace VeyGame {

struct MainWindowBinder;

// One skill grid's controls of the item page's skill panel (names end in the slot number 1 to 3).
struct PveFreeSkillSlotUIModel {
    ZoGUIPicture* aniChange = nullptr;
    ZoGUIPictureCondition* skill = nullptr;
    ZoGUIPanel* lockLvPanel = nullptr;
    ZoGUILabel* lockLv = nullptr;
    ZoGUILabel* lock = nullptr;
    ZoGUILabel* noLearn = nullptr;
    ZoGUIPicture* bottom = nullptr;
    ZoGUILabel* petLv = nullptr;
    ZoGUILabel* petLvTips = nullptr;
};

// The item page's skill panel: the three grids, the free skill, its weekly value and switch.
struct PveFreeSkillUIModel {
    ZoGUIControl* root = nullptr;
    ZoGUIButton* gotoSkill = nullptr;
    std::array<PveFreeSkillSlotUIModel, 3> slots{};
    ZoGUIButton* intro = nullptr;
    ZoGUIPictureCondition* freeSkill = nullptr;
    ZoGUIRichText* leftTime = nullptr;
    ZoGUICheckBox* checkBox = nullptr;
};

// The PvP item page's free-skill strip.
struct PvpFreeSkillUIModel {
    ZoGUIControl* root = nullptr;
    ZoGUIButton* intro = nullptr;
    ZoGUIPictureCondition* freeSkill = nullptr;
    ZoGUIRichText* leftTime = nullptr;
    ZoGUICheckBox* checkBox = nullptr;
};

// The free skill's detail pop-up.
struct FreeSkillDetailUIModel {
    ZoGUIControl* root = nullptr;
    ZoGUIPictureCondition* skill = nullptr;
    ZoGUILabel* description = nullptr;
    ZoGUIPanel* levelProgress = nullptr;
    ZoGUILabel* level = nullptr;
    ZoGUIPanel* skillExp = nullptr;
    ZoGUILabel* maxExp = nullptr;
    ZoGUILabel* curExp = nullptr;
    ZoGUILabel* allExpTips = nullptr;
    ZoGUILabel* allExp = nullptr;
    ZoGUIProgressBar* progress = nullptr;
    ZoGUIPanel* notLearn = nullptr;
    ZoGUIButton* confirm = nullptr;
};

// The weekly free pet-skill panels of the lobby page: the skill panel of the item page, the
// free-skill strip of the PvP item page and the free skill's detail pop-up. A plain object the
// lobby page owns; the controls are not owned. It reads the pet-skill model and switches the
// free skill through it; the two check boxes always hold the same state. Main thread only.
class FreeSkillController {
public:
    // The three panels' controls, as the lobby page bound them.
    explicit FreeSkillController(const MainWindowBinder& lobby);

    static void GetPveFreeSkillUI(const MainWindowBinder& ui, PveFreeSkillUIModel& model);
    static void GetPvPFreeSkillUI(const MainWindowBinder& ui, PvpFreeSkillUIModel& model);
    static void GetFreeSkillDetailUI(const MainWindowBinder& ui, FreeSkillDetailUIModel& model);

    // Sets both check boxes, then redraws.
    void InitFreeSkillUI(bool on);
    void RefreshFreeSkillUI();
    void ShowFreeSkillDetail();
    void HideFreeSkillDetail();
    void SetCheckBoxEnable(bool enable);
    // Whether the control was one of the panels' buttons (handled then).
    bool CheckButtonClick(ZoGUIControl* control);
    // Whether the control was one of the check boxes and a player exists (handled then).
    bool CheckSelectStateChanged(ZoGUIControl* control);

    PveFreeSkillUIModel mPve;
    PvpFreeSkillUIModel mPvp;
    FreeSkillDetailUIModel mDetail;

private:
    void SetBothChecked(bool checked);
    // Puts the free skill in its grid, checks both boxes and plays the grid's change animation.
    void SwitchOn(bool checkFirst);
};

}  // namespace VeyGame
