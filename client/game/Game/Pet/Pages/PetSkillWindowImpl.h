#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "PetSkillWindowDesign.h"

class ZoGUIControl;
class ZoGUILabel;
class ZoGUILabelCondition;
class ZoGUIPanel;
class ZoGUIPictureCondition;

namespace VeyGame {

class PetHomeWindowComp;
struct PetSkill;

// The kind of detail view: 0 browse (from a cell, and after an upgrade result), 1 a skill just
// learnt for the first time, 2 a skill learnt again, 3 a first learn of the tutorial.
using SkillDetailType = int;

// The controls of one skill list cell: column i of a bound row (all null for no cell).
struct PetSkillUI {
    ZoGUIPanel* panel = nullptr;
    ZoGUILabel* lab_AniLight = nullptr;
    ZoGUIPictureCondition* picc_Skill = nullptr;
    ZoGUILabel* lab_notlearn = nullptr;
    ZoGUILabel* lab_learnbg = nullptr;
    ZoGUILabelCondition* labc_Skilllv = nullptr;
};

// The pet skill page (page type 53): every skill of the pet-skill system four to a row, the three
// carried-skill slots that open with the lead pet's level, the learn button, the choice of the
// carried skills (stored by Back) and the detail panel that chooses, removes or upgrades a skill,
// with the learn and upgrade animations. It sends nothing itself: the pet pages' controller checks
// prices, sends the requests and calls the page back. The page keeps skill ids, never pointers
// into the player model: a cell panel keeps the id of the skill it shows in its user text.
// Main thread only.
class PetSkillWindowImpl : public PetSkillWindowDesign {
public:
    static const ZoRTTI sRTTI;
    static constexpr int kColumns = 4;
    static constexpr int kSlots = 3;
    static constexpr std::int32_t kTimerSkillExp = 16;
    static constexpr const char* kUpgradeInformKey = "UpgradeInformTime";

    ~PetSkillWindowImpl() override;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    void Update(float seconds) override;
    void OnEventShow(ZoGUIEventArgs& args) override;
    void OnEventHide(ZoGUIEventArgs& args) override;
    void OnEventMouseClick(ZoGUIEventArgs& args) override;
    void OnEventAnimStop(ZoGUIEventArgs& args) override;
    void OnEventButtonClick(ZoGUIEventArgs& args) override;
    void OnEventListBoxItemShow(ZoGUIEventArgs& args) override;

    // ---- The list, the slots and the choice ----

    // Plays the show animation of the page body.
    void SettingShowPlay();
    // Refreshes the cells on screen, first rebuilding the rows when all is set.
    void RefreshPetSkill(bool all);
    // Rows for the skill count: one per four begun, at least one.
    void InitPetSkillList();
    // The controls of cell column (0 to 3) of a bound list row.
    static PetSkillUI CellOfRow(const PetSkillRowBinder& row, int column);
    // Fills a cell with skill, or as the empty cell when skill is null.
    void InitPetSkillUI(PetSkill* skill, PetSkillUI& ui);
    // The slots and the slot information from the lead pet's level and the choice.
    void ReFreshPetSkillViceTitle();
    // Toggles the choice of a learnt skill (a new mark only while a slot is free) and closes the
    // detail panel.
    void ClickPetSkill(PetSkill* skill);
    // Whether the choice differs from what the slots hold.
    bool IsExpPetSkills() const;
    // The chosen skill ids, ascending.
    std::vector<int> GetSelectPetSkillId() const;
    // The learn price and free learns, or the all-at-top-level note.
    void RefreshLearnSkillButton();
    // The learn step: the button goes inactive and the controller is asked to learn (tutorial set
    // for the tutorial's learn).
    void LearnSkill(bool tutorial);
    // The learn request failed (-105: the controller opened the diamond shop instead).
    void LearnPetSkillFailure(int code);
    // The carried skills were stored: one step back on the pet window stack.
    void ExPetSkillListSuccess();
    // Storing failed: the page stays open with the choice as edited.
    void ExPetSkillListFailure(int code);

    // ---- The detail panel and the result animations ----

    // Fills and shows the detail panel for skill in the given view.
    void ShowPetSkillDetail(PetSkill* skill, SkillDetailType type);
    // A learn succeeded: the learn animation for the skill of that id.
    void LearnPetSkillSuccess(int skillId);
    // An upgrade succeeded and added exp: the detail panel rewinds by exp and plays the lights.
    void UpgradePetSkillSuccess(int skillId, int exp);
    // An upgrade failed.
    void UpgradePetSkillFailure(int code);
    // The upgrade confirmation box.
    void ShowInformMessage(PetSkill* skill);
    // The confirmation's answer: button 0 upgrades and counts the confirmation down.
    void CallBackToUpgrade(int button, void* data);
    // Shows the detail skill as it stood gained points ago; false when the light icon cannot play
    // (so nothing would end the wait).
    bool RefreshPetSkillDetail(int gained);
    // Shows the learnt skill's real state in the detail panel.
    void GrowPetSkillExpInDetail();
    void ShowSkillAniPart1(PetSkill* skill, bool isNew);
    void ShowSkillAniPart2(PetSkill* skill);
    void ShowSkillAniPart4(PetSkill* skill);
    void EndLearnSkillAni();
    // The cell panel on screen that shows skill; null when none does.
    ZoGUIPanel* GetPetSkillPanByData(PetSkill* skill) const;

    // The skill of a cell panel or button, from its user text; null when none.
    static PetSkill* SkillOfControl(const ZoGUIControl* control);
    PetSkill* GetDetailSkill() const;
    PetSkill* GetLearntSkill() const;

    // Set by the pet pages' controller when it drives the page; not owned.
    PetHomeWindowComp* mController = nullptr;
    // Set while an upgrade result plays: every button is ignored.
    bool mBusy = false;
    // Skill id to chosen-to-be-carried, ascending; entries are only ever added.
    std::map<int, bool> mChoice;
    int mPlacedCount = 0;
    int mFreeSlotCount = 0;
    // The detail panel's and the running learn animation's skills, by id (0: none).
    int mDetailSkillId = 0;
    int mLearntSkillId = 0;
    // 0 no learn animation, 1 first book, 2 second book, 4 cell light.
    int mLearnPhase = 0;
    bool mTutorialLearn = false;
    // Set: the page takes each skill's choice from the slots when it shows (reset-choice flag).
    bool mReloadSelection = true;
    // Set while a PvP match goes on to its item page (PvP-context flag).
    bool mMatch = false;

private:
    // Calls visit with the list index and cell (all null when its row does not bind) of every cell
    // of the rows on screen, in order, until it answers false.
    void ForVisibleCells(const std::function<bool(int, const PetSkillUI&)>& visit) const;
    // The cell on screen that shows skill; all null when none does.
    PetSkillUI CellOfSkill(const PetSkill* skill) const;
    // Fills one cell with skill index (row times 4 plus column) of n skills.
    void ShowCell(const PetSkillUI& cell, int index, int count);
    // Shows the cell's panel and controls as the empty cell.
    void ShowEmptyCell(const PetSkillUI& cell);
    // The choice entry of a skill id, entered as not chosen when absent.
    bool ChoiceOf(int skillId);
    // The upgrade group: "btn_LvUP", "lab_LvUPTips" and "lab_LvUPNum".
    void ShowUpgradeGroup(bool show);
    void ActivateUpgradeGroup(bool active);
    // The experience labels and bar for exp of need below the top level, or the top-level view.
    void ShowExperience(bool atTop, int exp, int need);
    // The end of the light icon's animation: the busy flag clears and the real state shows.
    void EndUpgradeResult();
    void SetTopBarButtons(bool enabled);
    // The detail panel's buttons (the page's own are handled before).
    void OnDetailButtonClick(ZoGUIControl* sender);
};

}  // namespace VeyGame
