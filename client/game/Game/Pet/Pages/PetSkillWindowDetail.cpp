// The pet skill page's detail panel (choose, remove, upgrade behind its confirmation), the upgrade
// result and the learn animation from the two books to the light on the skill's cell.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "ControlLookup.h"
#include "GameEvent.h"
#include "IconPicture.h"
#include "PanelCenter.h"
#include "PanelType.h"
#include "PetEvents.h"
#include "PetHomeWindowComp.h"
#include "PetPageModel.h"
#include "PetSkillSystem.h"
#include "PetSkillWindowImpl.h"
#include "PopupGUI.h"
#include "PuzzleCommonHeadImpl.h"
#include "SafeFormat.h"
#include "SignedInPlayer.h"
#include "TextId.h"
#include "TimerManager.h"
#include "UIText.h"
#include "Zo2DSActor.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIListBox.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIProgressBar.h"
#include "ZoMemberSlot.h"

namespace VeyGame {

namespace {

// The skill id 9 is the one a PvP match may not carry from its item page.
constexpr int kSkillDetailPvpSkill = 9;
// Text frames of the learn and level lights: 0 learnt again, 1 new, 2 a new light, 3 experience
// gained, 4 a level reached.
constexpr int kSkillTextAgain = 0;
constexpr int kSkillTextNew = 1;
constexpr int kSkillTextLightNew = 2;
constexpr int kSkillTextLightExp = 3;
constexpr int kSkillTextLevel = 4;
// Elements of the books and the lights that take frames.
constexpr int kBookTextElement = 36;
constexpr int kBookIconElement = 38;
constexpr int kLightTextElement = 12;

PetSkillSystem* SkillDetailSkills() {
    Player* player = SignedInPlayer();
    return player != nullptr ? player->GetPetSkillSystem() : nullptr;
}

// Tells a first learn from a repeat by the state the skill holds now: level 1 with exp 0 counts as
// new, level 1 with exp 1 or level 2 with exp 0 as learnt again. The learn steps ask it again at
// each stage, so the answer holds only while the skill gains nothing in between.
bool IsFreshSkill(const PetSkill& skill) { return skill.level == 1 && skill.exp == 0; }

// Whether a control's animation can end by itself: it exists, its actor loads and does not loop.
// A wait on any other would never end.
bool AnimCanEnd(const ZoGUIActorRef* anim) {
    const Zo2DSActor* actor = anim != nullptr ? anim->GetActor() : nullptr;
    return actor != nullptr && !actor->mLoop;
}

void SkillDetailBar(ZoGUIProgressBar* bar, float fraction) {
    if (bar != nullptr) bar->SetProgress(fraction);
}

// exp of need as a bar fraction; a need of 0 or less shows an empty bar.
float SkillExpFraction(int exp, int need) {
    // Testing need first keeps the division from meeting zero. An exp of 3 with a need of 4 gives
    // 0.75; an exp of 5 with the same need is clamped to 1.
    return need > 0 ? std::clamp(static_cast<float>(exp) / static_cast<float>(need), 0.0f, 1.0f) : 0.0f;
}

// The confirmation count of the persistent store, read in base 16; false when it holds no number.
bool ParseInformTime(const std::string& text, long& value) {
    // An empty text returns before value is written, so the caller's starting value stands.
    if (text.empty()) return false;
    char* end = nullptr;
    value = std::strtol(text.c_str(), &end, 16);
    // strtol leaves end at the start of the text when it read no digit, which tells "no number"
    // from a real 0. Text after the digits is ignored.
    return end != text.c_str();
}

PuzzleCommonHeadImpl* SkillTopBar() {
    // Null while there is no panel centre, so callers test the result before using it.
    return PanelCenter::self != nullptr
               ? ZoDynamicCast<PuzzleCommonHeadImpl>(PanelCenter::self->GetPanel(PanelType_PuzzleCommonHead, true))
               : nullptr;
}

}  // namespace

// ---- The detail panel ----

void PetSkillWindowImpl::ShowUpgradeGroup(bool show) {
    ShowControlIf(mUi.btn_LvUP, show);
    ShowControlIf(mUi.lab_LvUPTips, show);
    ShowControlIf(mUi.lab_LvUPNum, show);
}

void PetSkillWindowImpl::ActivateUpgradeGroup(bool active) {
    SetControlActive(mUi.btn_LvUP, active);
    SetControlActive(mUi.lab_LvUPTips, active);
    SetControlActive(mUi.lab_LvUPNum, active);
}

// Both branches set all four labels, because the panel is reused: a skill at its top level may
// follow one that still gains experience, and the other way round. With atTop set, exp and need
// are not read.
void PetSkillWindowImpl::ShowExperience(bool atTop, int exp, int need) {
    if (atTop) {
        SkillDetailBar(mUi.ProgressBar_level, 1.0f);
        ShowControlIf(mUi.lab_MAXEXP, true);
        HideControl(mUi.lab_CurEXP);
        HideControl(mUi.lab_AllEXPtips);
        HideControl(mUi.lab_AllEXP);
        return;
    }
    SkillDetailBar(mUi.ProgressBar_level, SkillExpFraction(exp, need));
    SetLabelText(mUi.lab_CurEXP, std::to_string(exp));
    SetLabelText(mUi.lab_AllEXP, std::to_string(need));
    ShowControlIf(mUi.lab_CurEXP, true);
    ShowControlIf(mUi.lab_AllEXPtips, true);
    ShowControlIf(mUi.lab_AllEXP, true);
    HideControl(mUi.lab_MAXEXP);
}

// Fills the panel from the skill and picks a view by type: 0 after a tap on a cell or at the end
// of an upgrade result, 1 for a skill just learnt, 2 for one learnt again, 3 for one just learnt
// in the tutorial. The texts are set last, since type 2 may first step level, exp, need and
// description back.
void PetSkillWindowImpl::ShowPetSkillDetail(PetSkill* skill, SkillDetailType type) {
    PetSkillSystem* skills = SkillDetailSkills();
    if (skill == nullptr || skills == nullptr) return;
    mUi.pan_Skillinfo->SetShowAnimPlay();
    mUi.pan_Skillinfo->Show(true);
    // The id is kept instead of the pointer; GetDetailSkill looks the skill up again when the
    // upgrade result arrives.
    mDetailSkillId = skill->id;

    std::string name = skill->GetSkillName();
    if (skill->id == kSkillDetailPvpSkill) name += UIText(kTextPvpSkillMark);
    std::string description = skill->GetSkillDetail();
    int level = skill->level;
    const int maxLevel = skill->GetMaxSkillLevel();
    const int icon = skill->displayValue;
    // This read also adds an unchosen entry for a skill that has none yet, and ClickPetSkill can
    // only switch skills that have an entry.
    const bool chosen = ChoiceOf(skill->id);
    const bool learnt = skill->HasLearn();
    int exp = skill->exp;
    int need = skill->GetSkillExpForUpgrad();

    HideControl(mUi.btn_UnableChoose);
    const std::string id = std::to_string(skill->id);
    // The id has to be on btn_Choose even in views that hide it, because OnDetailButtonClick reads
    // the skill from that button for removing and upgrading too.
    mUi.btn_Choose->mUserText = id;
    mUi.btn_Unequip->mUserText = id;
    // The upgrade group starts shown but inactive. The view below may hide it, and the level check
    // further down either activates it or replaces it with the full-level button.
    ShowUpgradeGroup(true);
    ActivateUpgradeGroup(false);
    SetLabelText(mUi.lab_LvUPNum, std::to_string(skills->mUpgradePrice));
    HideControl(mUi.btn_FullLvTips);

    // The view: which buttons and groups show.
    const bool pvp = mMatch && skill->id == kSkillDetailPvpSkill;
    bool choose = false, unequip = false, confirm = false, close = false, progress = true, notLearnt = false;
    bool unable = false, unableInactive = false, fullTips = false, upgrade = true;
    // Pictures come in pairs per icon, the learnt one first: icon 3 gives 4, and 5 when the skill
    // is not learnt.
    int picture = 2 * (icon - 1);
    // The order of the cases matters. A learn result comes first and offers just the confirm
    // button, whatever the slots hold. Type 3 needs a free slot; without one it falls through to
    // the ordinary cases below.
    if (type == 1 || type == 2) {
        confirm = true;
        upgrade = false;
    } else if (type == 3 && mFreeSlotCount >= 1) {
        choose = !pvp;
        unable = pvp;
    } else if (learnt && chosen) {
        unequip = true;
        close = true;
    } else if (learnt && mFreeSlotCount >= 1) {
        choose = !pvp;
        close = true;
        unable = pvp;
    } else if (learnt) {
        close = true;
        unable = true;
        unableInactive = true;
        fullTips = true;
    } else {
        close = true;
        progress = false;
        notLearnt = true;
        upgrade = false;
        picture += 1;
    }
    ShowControlIf(mUi.btn_Choose, choose);
    ShowControlIf(mUi.btn_Unequip, unequip);
    ShowControlIf(mUi.btn_Comfirm, confirm);
    ShowControlIf(mUi.btn_close, close);
    ShowControlIf(mUi.pan_levelprogress, progress);
    ShowControlIf(mUi.pan_notlearn, notLearnt);
    ShowControlIf(mUi.btn_UnableChoose, unable);
    if (unableInactive) SetControlActive(mUi.btn_UnableChoose, false);
    ShowControlIf(mUi.lab_SkillFulltips, fullTips);
    if (!upgrade) ShowUpgradeGroup(false);
    // An icon of 0 would give -2, which the unsigned index cannot hold, so the picture is kept at
    // 0 or above.
    mUi.pan_Skillinfo_picc_Skill->SetIndex(static_cast<unsigned long>(std::max(picture, 0)));
    // The skill drawn as what it is, greyed while not learnt.
    ShowIcon(mUi.pan_Skillinfo_picc_Skill, SkillIcon(icon, SkillIconSize::kInfo),
             notLearnt ? kIconGreyed : ZoColor::White);

    if (type == 2) {
        // A skill learnt again first shows where it stood: one point short of what it has now.
        if (exp == 0 && level >= 2) {
            // Only the local copies step back; the skill itself keeps its values. A skill now at
            // level 3 with exp 0 is drawn at level 2, one point short of that level's need.
            --level;
            need = PetSkillSystem::GetSkillExpForUpgrad(skill->id, level);
            exp = need;
            description = PetSkillSystem::GetSkillDetail(skill->id, level);
        }
        exp -= 1;
        // When this timer is over, Update calls GrowPetSkillExpInDetail, which replaces the
        // earlier state with the real one. The reset first drops what an earlier learn may have
        // left in the timer.
        if (TimerManager::self != nullptr) {
            TimerManager::self->ResetTimer(kTimerSkillExp);
            TimerManager::self->InitTimerMax(kTimerSkillExp, 1.0f);
            TimerManager::self->StartTimer(kTimerSkillExp);
        }
    }

    // Level may be the one stepped back above. A skill that has just reached a top level of 5 is
    // drawn here at level 4 with its numbers, and turns to the full display when the timer is
    // over.
    if (level < maxLevel) {
        ShowExperience(false, exp, need);
        // In the tutorial view the upgrade group stays visible but cannot be pressed.
        if (type != 3) ActivateUpgradeGroup(true);
    } else {
        ShowExperience(true, exp, need);
        // Asks whether the view above left the upgrade button shown. Views that hid the group,
        // such as a learn result, get no full-level button in its place.
        if (mUi.btn_LvUP->mVisible) {
            ShowUpgradeGroup(false);
            ShowControlIf(mUi.btn_FullLvTips, true);
            SetControlActive(mUi.btn_FullLvTips, false);
        }
    }
    ShowControlIf(mUi.pic_Shine, true);
    ShowControlIf(mUi.ProgressBar_level, true);
    SetLabelText(mUi.lab_SkillDes, description);
    SetLabelText(mUi.lab_Title, name);
    SetLabelText(mUi.lab_lv, "Lv." + std::to_string(level));
}

// Second half of the type 2 view: reads the learnt skill as it really is and redraws the bar,
// level and description, leaving the buttons as they are.
void PetSkillWindowImpl::GrowPetSkillExpInDetail() {
    const PetSkill* skill = GetLearntSkill();
    if (skill == nullptr) return;
    const bool atTop = skill->level >= skill->GetMaxSkillLevel();
    ShowExperience(atTop, skill->exp, skill->GetSkillExpForUpgrad());
    SetLabelText(mUi.lab_lv, "Lv." + std::to_string(skill->level));
    SetLabelText(mUi.lab_SkillDes, skill->GetSkillDetail());
}

void PetSkillWindowImpl::Update(float seconds) {
    BoundPage::Update(seconds);
    // The timer matters only during a learn; EndLearnSkillAni sets the id back to 0, so a timer
    // still running after that is not acted on.
    if (mLearntSkillId == 0 || TimerManager::self == nullptr) return;
    if (TimerManager::self->IsTimerOver(kTimerSkillExp)) {
        // Without the reset the timer would stay over and the panel would be redrawn on each later
        // update.
        TimerManager::self->ResetTimer(kTimerSkillExp);
        GrowPetSkillExpInDetail();
    }
}

void PetSkillWindowImpl::OnDetailButtonClick(ZoGUIControl* sender) {
    if (sender == mUi.btn_close) {
        HideControl(mUi.pan_Skillinfo);
        // A tutorial learn has no confirm button in its panel, so closing must carry the animation
        // on. Otherwise EndLearnSkillAni would not be reached and the learn button would stay
        // inactive.
        if (mTutorialLearn) ShowSkillAniPart2(GetLearntSkill());
    } else if (sender == mUi.btn_Comfirm) {
        HideControl(mUi.pan_Skillinfo);
        ShowSkillAniPart2(GetLearntSkill());
    } else if (sender == mUi.btn_Choose) {
        ClickPetSkill(SkillOfControl(mUi.btn_Choose));
        HideControl(mUi.pan_Skillinfo);
        if (mTutorialLearn) ShowSkillAniPart2(GetLearntSkill());
    } else if (sender == mUi.btn_Unequip) {
        // Both buttons carry the same id. ClickPetSkill switches the choice off, since the skill
        // is chosen in this view, and hides the panel itself.
        ClickPetSkill(SkillOfControl(mUi.btn_Choose));
    } else if (sender == mUi.btn_LvUP) {
        PostPetEntityEvent(GameEvent_UiClickSound);
        Player* player = SignedInPlayer();
        PetSkill* skill = SkillOfControl(mUi.btn_Choose);
        if (player == nullptr || skill == nullptr) return;
        // Stays 0 when the stored text holds no number, which leads straight to the upgrade. An
        // empty text means no confirmation was given yet, so it asks.
        long left = 0;
        const std::string count = player->GetPlayerPersistentInfoByKey(kUpgradeInformKey);
        ParseInformTime(count, left);
        if (count.empty() || left >= 1) {
            ShowInformMessage(skill);
        } else if (mController != nullptr) {
            mController->UpgradeSkill(skill->id);
        }
    }
}

// ---- The upgrade with its confirmation ----

void PetSkillWindowImpl::ShowInformMessage(PetSkill* skill) {
    PetSkillSystem* skills = SkillDetailSkills();
    if (skill == nullptr || skills == nullptr || PopupGUI::self == nullptr) return;
    const std::string text = SafeFormat(UIText(kTextUpgradeAsk), {FormatArg::Integer(skills->mUpgradePrice),
                                                                  FormatArg::Integer(1), FormatArg::Integer(3)});
    // The box carries the skill's id, not a pointer into the player model.
    PopupGUI::self->ShowMessage(
        kMessageTypePopUpQu, {text}, kMessageButtonOk, kMessageButtonLater,
        new ZoMemberSlot2<PetSkillWindowImpl, int, void*>(this, &PetSkillWindowImpl::CallBackToUpgrade),
        reinterpret_cast<void*>(static_cast<std::intptr_t>(skill->id)));
}

// Runs when the box is answered, which may be well after it was opened, so the player is looked up
// again here. Any button but 0 leaves both the skill and the stored count alone.
void PetSkillWindowImpl::CallBackToUpgrade(int button, void* data) {
    if (button != 0) return;
    // The pointer is just the id in disguise, as ShowInformMessage packed it; it must not be
    // dereferenced.
    const int skillId = static_cast<int>(reinterpret_cast<std::intptr_t>(data));
    if (mController != nullptr) mController->UpgradeSkill(skillId);
    Player* player = SignedInPlayer();
    if (player == nullptr) return;
    const std::string count = player->GetPlayerPersistentInfoByKey(kUpgradeInformKey);
    long left = 0;
    // The count runs down with each confirmation: empty becomes "2", then "1", then "0". At "0"
    // OnDetailButtonClick upgrades without asking, so the box is confirmed three times in all.
    if (count.empty()) {
        player->SavePlayerPersistentInfo(kUpgradeInformKey, "2");
    } else if (ParseInformTime(count, left) && left > 0) {
        player->SavePlayerPersistentInfo(kUpgradeInformKey, std::to_string(left - 1));
    }
}

// ---- The upgrade result ----

bool PetSkillWindowImpl::RefreshPetSkillDetail(int gained) {
    PetSkill* skill = GetDetailSkill();
    if (skill == nullptr) return false;
    // OnEventButtonClick drops clicks while this is set. It is cleared in EndUpgradeResult, so
    // each path from here has to lead there.
    mBusy = true;
    std::string description = skill->GetSkillDetail();
    int level = skill->level;
    int exp = skill->exp;
    int need = skill->GetSkillExpForUpgrad();
    bool crossed = false;
    // Each turn takes one point back. With level 3, exp 1, a gain of 2 and a need of 10 at level
    // 2, the first turn leaves level 3 with exp 0; the second steps down to level 2 with 10 points
    // and takes one, so the panel shows 9 of 10.
    for (int i = 0; i < gained; ++i) {
        if (exp <= 0) {
            // Never further back than level 1 with no experience, whatever the reply says.
            if (level < 2) {
                exp = 0;
                break;
            }
            // The level drops first because the need and the description asked for next belong to
            // the lower level.
            --level;
            need = PetSkillSystem::GetSkillExpForUpgrad(skill->id, level);
            description = PetSkillSystem::GetSkillDetail(skill->id, level);
            exp = std::max(need, 0);
            crossed = true;
        }
        // Exp can still be 0 here if the lower level has no need; the test keeps it from going
        // negative.
        if (exp > 0) --exp;
    }
    ShowControlIf(mUi.pan_levelprogress, true);
    // Numbers are shown even if the skill now stands at its top level, since this is the state
    // before the gain. EndUpgradeResult brings the full display.
    ShowExperience(false, exp, need);
    ActivateUpgradeGroup(true);
    ShowControlIf(mUi.pic_Shine, true);
    ShowControlIf(mUi.ProgressBar_level, true);
    SetLabelText(mUi.lab_SkillDes, description);
    SetLabelText(mUi.lab_lv, "Lv." + std::to_string(level));

    bool plays = false;
    // Shown without the animations its showing would start: only the chosen one plays.
    SetVisibleAtOnce(mUi.lab_AniLightIcon, true);
    for (std::size_t n = 0; n < mUi.lab_AniLightIcon->mFireAnimList.size(); ++n) StopFireAnim(mUi.lab_AniLightIcon, n);
    // Picks the light by the points gained: 2 plays animation 1, 3 plays animation 2, and any
    // other gain, 1 included, plays animation 0.
    const std::size_t which = gained == 2 ? 1 : gained == 3 ? 2 : 0;
    if (AnimCanEnd(FireAnim(mUi.lab_AniLightIcon, which))) {
        RestartFireAnim(mUi.lab_AniLightIcon, which);
        plays = true;
    }
    // The level light plays beside the icon light when the gain crossed a level. Its end merely
    // hides it; the result waits for the icon light alone.
    if (crossed) {
        mUi.lab_AniLightLv->Show(true);
        PetSkillSystem::SetAnimationWithPetSkillText(mUi.lab_AniLightLv, kLightTextElement, kSkillTextLevel);
        RestartFireAnim(mUi.lab_AniLightLv, 0);
    }
    return plays;
}

void PetSkillWindowImpl::SetTopBarButtons(bool enabled) {
    if (PuzzleCommonHeadImpl* top = SkillTopBar()) top->SetHeartButton(enabled);
}

// Here exp is the number of points gained, not the skill's total. The panel goes back to the
// earlier state while the list and the learn button already show the new one.
void PetSkillWindowImpl::UpgradePetSkillSuccess(int, int exp) {
    const bool plays = RefreshPetSkillDetail(exp);
    RefreshPetSkill(true);
    SetTopBarButtons(false);
    PostPetGuiEvent(GameEvent_PetSkillResultShown);
    RefreshLearnSkillButton();
    // Without a light to wait for, the result ends at once.
    if (!plays) EndUpgradeResult();
}

// Reached from the end of the icon light, or directly when none plays. Clears the busy state and
// redraws the panel with type 0, which replaces the walked-back values with the skill's real ones.
void PetSkillWindowImpl::EndUpgradeResult() {
    mBusy = false;
    SetTopBarButtons(true);
    HideControl(mUi.lab_AniLightIcon);
    ShowPetSkillDetail(GetDetailSkill(), 0);
}

// Asking for an upgrade sets no busy state on the page, so a failure has none to undo.
void PetSkillWindowImpl::UpgradePetSkillFailure(int) { RefreshLearnSkillButton(); }

// ---- The learn animation ----

void PetSkillWindowImpl::LearnPetSkillSuccess(int skillId) {
    PetSkillSystem* skills = SkillDetailSkills();
    PetSkill* skill = skills != nullptr ? skills->GetPetSkillById(skillId) : nullptr;
    if (skill == nullptr) return;
    ShowControlIf(mUi.lab_AniTouch, true);
    SetTopBarButtons(false);
    // The later steps find the skill through this id by GetLearntSkill, so it has to be set before
    // the first step starts.
    mLearntSkillId = skill->id;
    ShowSkillAniPart1(skill, IsFreshSkill(*skill));
}

void PetSkillWindowImpl::ShowSkillAniPart1(PetSkill* skill, bool isNew) {
    if (skill == nullptr) {
        EndLearnSkillAni();
        return;
    }
    // Phase 1 ends by a tap on lab_AniTouch, not by the end of the animation; OnEventMouseClick
    // opens the detail panel in this phase alone.
    mLearnPhase = 1;
    // Icons count from 1 and the frames from 0, hence the step down by one.
    PetSkillSystem::SetAnimationWithPetSkillAvatar(mUi.lab_AniSkillBook1, kBookIconElement, skill->displayValue - 1);
    PetSkillSystem::SetAnimationWithPetSkillText(mUi.lab_AniSkillBook1, kBookTextElement,
                                                 isNew ? kSkillTextNew : kSkillTextAgain);
    ShowControlIf(mUi.lab_AniSkillBook1, true, true);
    HideControl(mUi.lab_AniSkillBook2);
}

void PetSkillWindowImpl::ShowSkillAniPart2(PetSkill* skill) {
    if (skill == nullptr) {
        EndLearnSkillAni();
        return;
    }
    // Set before the book plays, because OnEventAnimStop ignores the end of book 2 in any other
    // phase.
    mLearnPhase = 2;
    PetSkillSystem::SetAnimationWithPetSkillText(mUi.lab_AniSkillBook2, kBookTextElement,
                                                 IsFreshSkill(*skill) ? kSkillTextNew : kSkillTextAgain);
    PetSkillSystem::SetAnimationWithPetSkillAvatar(mUi.lab_AniSkillBook2, kBookIconElement, skill->displayValue - 1);
    HideControl(mUi.lab_AniSkillBook1);
    if (!AnimCanEnd(FireAnim(mUi.lab_AniSkillBook2, 0))) {
        // No book to wait for: on to the cell's light as if it had played.
        HideControl(mUi.lab_AniSkillBook2);
        ShowSkillAniPart4(skill);
        return;
    }
    ReplayControl(mUi.lab_AniSkillBook2);
}

void PetSkillWindowImpl::ShowSkillAniPart4(PetSkill* skill) {
    mLearnPhase = 4;
    // A null skill gives an empty cell, so the panel test below also guards the uses of skill
    // after it. A cell scrolled out of view ends the learn the same way, without a light.
    const PetSkillUI cell = CellOfSkill(skill);
    ZoGUILabel* light = cell.lab_AniLight;
    if (cell.panel == nullptr) {
        EndLearnSkillAni();
        return;
    }
    // Level 1 with exp 0 takes the new-skill text, level 1 with exp 3 the experience text, and
    // level 2 with exp 0 the level text, since a repeat that leaves no experience has just filled
    // a level.
    const int text = IsFreshSkill(*skill) ? kSkillTextLightNew : skill->exp > 0 ? kSkillTextLightExp : kSkillTextLevel;
    PetSkillSystem::SetAnimationWithPetSkillText(light, kLightTextElement, text);
    PostPetGuiEvent(GameEvent_PetSkillResultShown);
    if (!AnimCanEnd(FireAnim(light, 0))) {
        EndLearnSkillAni();
        return;
    }
    // From here OnEventAnimStop takes over: when the light ends it hides it and calls
    // EndLearnSkillAni.
    ReplayControl(light);
}

// Common end of the learn sequence, also used by each step that finds no skill, cell or animation
// to go on with. It undoes what the start changed: the touch layer, the top bar button and the
// inactive learn button.
void PetSkillWindowImpl::EndLearnSkillAni() {
    HideControl(mUi.pan_Skillinfo);
    RefreshPetSkill(false);
    RefreshLearnSkillButton();
    if (PuzzleCommonHeadImpl* top = SkillTopBar()) {
        top->Show(true);
        top->SetHeartButton(true);
    }
    HideControl(mUi.lab_AniSkillBook1);
    HideControl(mUi.lab_AniSkillBook2);
    HideControl(mUi.lab_AniTouch);
    SetControlActive(mUi.btn_HaveSkill, true);
    // These three go back together. A tutorial mark left set would make closing the panel of an
    // ordinary skill continue a learn that is over.
    mLearnPhase = 0;
    mTutorialLearn = false;
    mLearntSkillId = 0;
}

// Searches the rows in view only and matches by id. The result is an empty cell, with a null
// panel, for a null skill or one that is not in view.
PetSkillUI PetSkillWindowImpl::CellOfSkill(const PetSkill* skill) const {
    PetSkillUI found;
    if (skill == nullptr) return found;
    ForVisibleCells([skill, &found](int, const PetSkillUI& cell) {
        const PetSkill* shown = SkillOfControl(cell.panel);
        if (shown != nullptr && shown->id == skill->id) found = cell;
        return found.panel == nullptr;
    });
    return found;
}

ZoGUIPanel* PetSkillWindowImpl::GetPetSkillPanByData(PetSkill* skill) const { return CellOfSkill(skill).panel; }

// ---- Taps and animation ends ----

void PetSkillWindowImpl::OnEventMouseClick(ZoGUIEventArgs& args) {
    BoundPage::OnEventMouseClick(args);
    ZoGUIControl* sender = args.mSender;
    if (sender == nullptr) return;
    if (mUi.ListC_Petskill->WasDescendant(sender)) {
        // The button inside a cell carries no skill of its own; the id is on the panel, its
        // parent.
        ZoGUIControl* cell = sender->mName.find("btn_Skillmore") != std::string::npos ? sender->mParent : sender;
        if (ZoDynamicCast<ZoGUIPanel>(cell) == nullptr) return;
        // Cells without a skill have an empty text, so a tap on them opens nothing.
        if (PetSkill* skill = SkillOfControl(cell)) ShowPetSkillDetail(skill, 0);
        return;
    }
    if (sender != mUi.lab_AniTouch) return;
    PetSkill* learnt = GetLearntSkill();
    // If the learnt skill can no longer be found, the sequence ends here, so that the touch layer
    // does not stay over the page.
    if (learnt == nullptr) {
        EndLearnSkillAni();
        return;
    }
    if (mLearnPhase != 1) return;
    // A new skill gets view 3 in the tutorial and view 1 otherwise; a repeat gets view 2 in both.
    const SkillDetailType type = IsFreshSkill(*learnt) ? (mTutorialLearn ? 3 : 1) : 2;
    ShowPetSkillDetail(learnt, type);
}

void PetSkillWindowImpl::OnEventAnimStop(ZoGUIEventArgs& args) {
    BoundPage::OnEventAnimStop(args);
    ZoGUIControl* sender = args.mSender;
    if (sender == nullptr) return;
    if (sender == mUi.lab_AniSkillBook2) {
        // Only the book of a running learn moves it on.
        if (mLearnPhase != 2) return;
        HideControl(mUi.lab_AniSkillBook1);
        HideControl(mUi.lab_AniSkillBook2);
        ShowSkillAniPart4(GetLearntSkill());
    } else if (mUi.ListC_Petskill->WasDescendant(sender)) {
        // The search stops at the cell that owns the sender, which leaves light true; otherwise
        // each cell sets it back to false.
        bool light = false;
        ForVisibleCells([sender, &light](int, const PetSkillUI& cell) {
            light = cell.lab_AniLight == sender;
            return !light;
        });
        if (light) HideControl(sender);
        EndLearnSkillAni();
    } else if (sender == mUi.lab_AniLightIcon) {
        EndUpgradeResult();
    } else if (sender == mUi.lab_AniLightLv) {
        HideControl(mUi.lab_AniLightLv);
    }
}

}  // namespace VeyGame
