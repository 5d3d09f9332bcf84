/*
 * Shows the pet overview page with the lead pet, the fruit and shield upgrades and the skill
 * slots, and passes button presses to the pet pages' controller. Loading collects the controls
 * into two structs, and each show event refills them from the signed-in player's systems. An
 * upgrade press turns the upgrade buttons off, and the next refresh turns them on again. That
 * refresh comes from the end of the level-up animation, or at once when the animation cannot play.
 * The lead slot's panel carries its battle cell in mUserPointer, through which the slot is later
 * found.
 */
#include "PetOverviewImpl.h"

#include <algorithm>
#include <string>

#include "ControlLookup.h"
#include "PanelCenter.h"
#include "PanelType.h"
#include "PetEvents.h"
#include "PetGrids.h"
#include "PetHomeWindowComp.h"
#include "PetInfo.h"
#include "PetPageModel.h"
#include "PetShieldSystem.h"
#include "PetSkillSystem.h"
#include "SignedInPlayer.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"

namespace VeyGame {

const ZoRTTI PetOverviewImpl::sRTTI("PetOverviewImpl", &PetOverviewDesign::sRTTI);

namespace {

constexpr std::int32_t kOverviewButtonSound = 298;
constexpr std::int32_t kOverviewBackSound = 297;
constexpr std::int32_t kOverviewBackStep = 450;

// A label the layout lacks is skipped, which lets the refresh methods write without checks.
void OverviewText(ZoGUILabel* label, const std::string& utf8) {
    if (label != nullptr) label->SetTextA(utf8);
}

void OverviewNumber(ZoGUILabel* label, long long value) { OverviewText(label, std::to_string(value)); }

// Negative indices become 0, as the cast to an unsigned type would turn -1 into a huge index. A
// pet with star level 0 thus gets the first picture.
void OverviewPicture(ZoGUIPictureCondition* picture, int index) {
    if (picture != nullptr) picture->SetIndex(static_cast<unsigned long>(index < 0 ? 0 : index));
}

// The level mode's top bar, which the shield tip panel keeps from taking touches.
ZoGUIControl* OverviewTopBar() {
    return PanelCenter::self != nullptr ? PanelCenter::self->GetPanel(PanelType_PuzzleCommonHead, true) : nullptr;
}

}  // namespace

// The base class loads first. Both lookups must run before any refresh, since the refresh methods
// work only on the controls stored here.
void PetOverviewImpl::OnLoadChildren(ZoGUIEventArgs& args) {
    PetOverviewDesign::OnLoadChildren(args);
    GetFruitBulletUpragdeUI();
    GetShieldUpgradeUI();
}

// Searches under pan_Fruit because lab_NowLvUP and lab_MoneyTips are also names in the shield
// block.
void PetOverviewImpl::GetFruitBulletUpragdeUI() {
    FruitBulletUpragdeUI& ui = mFruitUI;
    ZoGUIPanel* fruit = FindControl<ZoGUIPanel>(this, "pan_Fruit");
    ui.lab_AniNowFruit = FindControl<ZoGUILabel>(fruit, "lab_AniNowFruit");
    ui.lab_NowLvUP = FindControl<ZoGUILabel>(fruit, "lab_NowLvUP");
    ui.lab_Atnownum = FindControl<ZoGUILabel>(fruit, "lab_Atnownum");
    ui.lab_AniNextFruit = FindControl<ZoGUILabel>(fruit, "lab_AniNextFruit");
    ui.lab_NextLvUP = FindControl<ZoGUILabel>(fruit, "lab_NextLvUP");
    ui.lab_AtNextnum = FindControl<ZoGUILabel>(fruit, "lab_AtNextnum");
    ui.pan_NextLvtips = FindControl<ZoGUIPanel>(fruit, "pan_NextLvtips");
    ui.pan_FullLvtips = FindControl<ZoGUIPanel>(fruit, "pan_FullLvtips");
    ui.lab_AniLvUPFruit = FindControl<ZoGUILabel>(fruit, "lab_AniLvUPFruit");
    ui.lab_MoneyTips = FindControl<ZoGUILabel>(fruit, "lab_MoneyTips");
    ui.lab_Money = FindControl<ZoGUILabel>(fruit, "lab_Money");
    ui.btn_FruitLevelUP = FindControl<ZoGUIButton>(fruit, "btn_FruitLevelUP");
    ui.ZoGUIPanel_ = FindControl<ZoGUIPanel>(fruit, "ZoGUIPanel");
    if (ui.ZoGUIPanel_ != nullptr) ui.ZoGUIPanel_->Show(false);
}

// pan_Sheld and pan_NextSheldtips are found early because later lookups search under them. That
// keeps the shield's lab_NowLvUP and lab_MoneyTips apart from those of the fruit block.
void PetOverviewImpl::GetShieldUpgradeUI() {
    PetShieldUpgradeUIModel& ui = mShieldUI;
    ui.pan_Sheld = FindControl<ZoGUIPanel>(this, "pan_Sheld");
    ui.pan_SheldAtNow = FindControl<ZoGUIPanel>(this, "pan_SheldAtNow");
    ui.lab_Sheldnownum = FindControl<ZoGUILabel>(this, "lab_Sheldnownum");
    ui.picc_Sheld = FindControl<ZoGUIPictureCondition>(this, "picc_Sheld");
    ui.lab_AniNowLvSheld = FindControl<ZoGUILabel>(this, "lab_AniNowLvSheld");
    ui.lab_AniLvUPSheld = FindControl<ZoGUILabel>(this, "lab_AniLvUPSheld");
    ui.lab_NowLvUP = FindControl<ZoGUILabel>(ui.pan_Sheld, "lab_NowLvUP");
    ui.pan_NextSheldtips = FindControl<ZoGUIPanel>(this, "pan_NextSheldtips");
    ui.btn_SheldLevelUP = FindControl<ZoGUIButton>(ui.pan_NextSheldtips, "btn_SheldLevelUP");
    ui.btn_SheldMAXUP = FindControl<ZoGUIButton>(ui.pan_NextSheldtips, "btn_SheldMAXUP");
    ui.lab_MoneyTips = FindControl<ZoGUILabel>(ui.pan_NextSheldtips, "lab_MoneyTips");
    ui.lab_NextSheldUP = FindControl<ZoGUILabel>(ui.pan_NextSheldtips, "lab_NextSheldUP");
    ui.lab_NextSheldUPTips1 = FindControl<ZoGUILabel>(ui.pan_Sheld, "lab_NextSheldUPTips1");
    ui.lab_NextSheldUPTips2 = FindControl<ZoGUILabel>(ui.pan_Sheld, "lab_NextSheldUPTips2");
    ui.btn_Sheldmore = FindControl<ZoGUIButton>(this, "btn_Sheldmore");
    ui.pan_PVPSheldtips = FindControl<ZoGUIPanel>(this, "pan_PVPSheldtips");
    // The tip panel starts hidden and is brought up by btn_Sheldmore.
    if (ui.pan_PVPSheldtips != nullptr) ui.pan_PVPSheldtips->Hide(true);
    ui.btn_Closed = FindControl<ZoGUIButton>(ui.pan_PVPSheldtips, "btn_Closed");
}

// False without a controller, so the pet map button and the skill panel stay hidden then.
bool PetOverviewImpl::PetMenuOpen() const { return mController != nullptr && mController->IsEnteredFromLobby(); }

void PetOverviewImpl::OnEventShow(ZoGUIEventArgs& args) {
    PetOverviewDesign::OnEventShow(args);
    // Show events from other senders end here, so the page is refilled only when it is shown
    // itself.
    if (args.mSender != this) return;
    InitOverviewPetBattleGrid(0);
    RefreshPetSkillGridUI();
    RefreshShieldUI();
    SetVisibleAtOnce(m_btn_petmap, PetMenuOpen());
    // Comes after the shield refresh on purpose: that one switches the fruit button on along with
    // its own, and this one switches it off again at the top fruit level.
    if (OrdinaryState()) RefreshFruitUI();
    PetSystem* pets = SignedInPets();
    // One free summon of either kind, gold or diamond, is enough to light the tag.
    const bool free =
        pets != nullptr && (pets->GetPetAttr().freeGoldSummons > 0 || pets->GetPetAttr().freeDiamondSummons > 0);
    SetVisibleAtOnce(m_lab_FreePettag, free);
}

// Takes the shield tip down with the page, so it is not still open when the page is shown again.
void PetOverviewImpl::OnEventHide(ZoGUIEventArgs& args) {
    PetOverviewDesign::OnEventHide(args);
    if (mShieldUI.pan_PVPSheldtips != nullptr && mShieldUI.pan_PVPSheldtips->mVisible)
        mShieldUI.pan_PVPSheldtips->Hide(false);
}

// Restarts the show animations of the background and both clouds. It fills in no data, which is
// left to OnEventShow.
void PetOverviewImpl::SettingShowPlay() {
    if (m_pan_background != nullptr) m_pan_background->SetShowAnimPlay();
    if (m_pic_AniCloud1 != nullptr) {
        m_pic_AniCloud1->Hide(true);
        m_pic_AniCloud1->SetShowAnimPlay();
    }
    if (m_pic_AniCloud2 != nullptr) {
        m_pic_AniCloud2->Show(true);
        m_pic_AniCloud2->SetShowAnimPlay();
    }
}

// ---- The lead pet's slot ----

ZoGUIPanel* PetOverviewImpl::GetOverviewBattlePanByIndex(int index) const {
    // Panel names count from 1, so index 0 means pan_petpos1.
    return FindControl<ZoGUIPanel>(this, "pan_petpos" + std::to_string(index + 1));
}

// Compares the cell stored in each panel's mUserPointer. A panel that InitOverviewPetBattleGrid
// has not given a cell never matches, and null is returned when none does.
ZoGUIPanel* PetOverviewImpl::GetOverviewBattlePanByBattleGridID(int gridId) const {
    const int capacity = PetHomeWindowComp::GetPetBattleGridCapacity();
    for (int n = 1; n <= capacity; ++n) {
        ZoGUIPanel* panel = GetOverviewBattlePanByIndex(n - 1);
        // The cast relies on these panels holding nothing but a PetBattleGrid or null in
        // mUserPointer, as InitOverviewPetBattleGrid sets it.
        const auto* cell = panel != nullptr ? static_cast<const PetBattleGrid*>(panel->mUserPointer) : nullptr;
        if (cell != nullptr && cell->mGridId == gridId) return panel;
    }
    return nullptr;
}

// Fails only for a null panel. Single controls may still be null after a true result, so callers
// check them one by one.
bool PetOverviewImpl::GetOverviewBattleGridUI(const ZoGUIPanel* panel, OverviewBattleGridUI& ui) {
    if (panel == nullptr) return false;
    ui.lab_PetName = FindControl<ZoGUILabel>(panel, "lab_PetName");
    ui.lab_Petlv = FindControl<ZoGUILabel>(panel, "lab_Petlv");
    ui.lab_MaxLV = FindControl<ZoGUILabel>(panel, "lab_MaxLV");
    ui.lab_PetGotoLV = FindControl<ZoGUILabel>(panel, "lab_PetGotoLV");
    ui.pic_AniPetIn = FindControl<ZoGUIPicture>(panel, "pic_AniPetIn");
    ui.picc_Star = FindControl<ZoGUIPictureCondition>(panel, "picc_Star");
    ui.btn_PetMore = FindControl<ZoGUIButton>(panel, "btn_PetMore");
    return true;
}

// Hides what describes a pet. btn_PetMore is left alone, because with an empty slot it opens the
// pet home instead.
void PetOverviewImpl::SetOvervewBattleGridEmpty(const OverviewBattleGridUI& ui) {
    for (ZoGUIControl* c : {static_cast<ZoGUIControl*>(ui.lab_PetName), static_cast<ZoGUIControl*>(ui.lab_Petlv),
                            static_cast<ZoGUIControl*>(ui.lab_MaxLV), static_cast<ZoGUIControl*>(ui.pic_AniPetIn),
                            static_cast<ZoGUIControl*>(ui.picc_Star)}) {
        if (c != nullptr) c->Hide(true);
    }
}

void PetOverviewImpl::InitOverviewPetBattleGrid() { InitOverviewPetBattleGrid(0); }

// Ties the slot's panel to its battle cell, clears it and then fills it if the cell holds a pet.
void PetOverviewImpl::InitOverviewPetBattleGrid(int index) {
    ZoGUIPanel* panel = GetOverviewBattlePanByIndex(index);
    OverviewBattleGridUI ui;
    if (!GetOverviewBattleGridUI(panel, ui)) return;
    PetBattleGrid* cell = mController != nullptr ? mController->GetPetBattleGridByIndex(index) : nullptr;
    // Must be set before the pet is added, since AddPetInOvervewBattleGrid finds the panel through
    // this pointer. Without a controller it becomes null.
    panel->mUserPointer = cell;
    // A missing or locked cell leaves the slot's controls as they are.
    if (cell == nullptr || cell->IsLock()) return;
    SetOvervewBattleGridEmpty(ui);
    if (PetInfo* pet = cell->GetPetInfo()) AddPetInOvervewBattleGrid(*cell, *pet);
}

// Looks the panel up by the cell's grid id instead of taking an index, so it works only for a slot
// that has been initialised.
void PetOverviewImpl::AddPetInOvervewBattleGrid(const PetBattleGrid& cell, const PetInfo& pet) {
    OverviewBattleGridUI ui;
    if (!GetOverviewBattleGridUI(GetOverviewBattlePanByBattleGridID(cell.mGridId), ui)) return;
    if (ui.lab_PetName != nullptr) ui.lab_PetName->Show(true);
    // Written before the species check, so a pet of unknown species still shows its name.
    OverviewText(ui.lab_PetName, pet.name);
    PetSystem* pets = SignedInPets();
    PetSpecies* species = pets != nullptr ? pets->FindPetSpecies(pet.typeId) : nullptr;
    if (species == nullptr) return;
    // At level 30 of 30 an ordinary pet shows lab_MaxLV in place of its number. A pet of feed kind
    // 1 keeps showing the number.
    if (pet.level >= species->maxLevel && species->feedKind != 1) {
        ShowControlIf(ui.lab_Petlv, false, true);
        ShowControlIf(ui.lab_MaxLV, true, true);
        ShowControlIf(ui.lab_PetGotoLV, false, true);
    } else {
        ShowControlIf(ui.lab_Petlv, true, true);
        OverviewNumber(ui.lab_Petlv, pet.level);
        ShowControlIf(ui.lab_MaxLV, false, true);
        if (ui.lab_PetGotoLV != nullptr) ui.lab_PetGotoLV->SetShowAnimPlay();
    }
    if (ui.pic_AniPetIn != nullptr) {
        pets->SetAnimationWithPetAvatar(ui.pic_AniPetIn, 1, pet.typeId, 1.5f);
        ui.pic_AniPetIn->Show(true);
    }
    ShowControlIf(ui.picc_Star, true, true);
    // Star level 1 takes picture 0.
    OverviewPicture(ui.picc_Star, pet.GetStarLevel() - 1);
}

// ---- Fruit, shield and skills ----

void PetOverviewImpl::SetButtonEnable(bool enable) {
    // Covers the fruit and the shield buttons together, so a refresh of one block also switches on
    // those of the other.
    for (ZoGUIControl* c :
         {static_cast<ZoGUIControl*>(mFruitUI.btn_FruitLevelUP), static_cast<ZoGUIControl*>(mFruitUI.lab_MoneyTips),
          static_cast<ZoGUIControl*>(mFruitUI.lab_Money), static_cast<ZoGUIControl*>(mShieldUI.btn_SheldLevelUP),
          static_cast<ZoGUIControl*>(mShieldUI.btn_SheldMAXUP), static_cast<ZoGUIControl*>(mShieldUI.lab_MoneyTips)}) {
        SetControlActive(c, enable);
    }
}

// Ends the lock a fruit level-up press put on the buttons, then reads power, level and price
// afresh and turns the fruit controls off at the top level.
void PetOverviewImpl::RefreshFruitUI() {
    SetButtonEnable(true);
    const int power = PetHomeWindowComp::GetFruitAttackPower();
    const int level = PetHomeWindowComp::GetFruitLevel();
    const int nextPower = PetHomeWindowComp::GetFruitNextLevelAP();
    const int cost = PetHomeWindowComp::GetFruitNextLevelCost();
    FruitBulletUpragdeUI& ui = mFruitUI;
    // Takes away the level-up effect that ShowFruitUpgradeAni made visible.
    ShowControlIf(ui.lab_AniLvUPFruit, false, true);
    Player* player = SignedInPlayer();
    if (ui.lab_AniNowFruit != nullptr) {
        if (player != nullptr) player->GetFruitBulletSystem().SetAnimationWithFruitAvatar(ui.lab_AniNowFruit, 0, level);
        ui.lab_AniNowFruit->Show(true);
    }
    // lab_NowLvUP takes the attack power and lab_Atnownum the level. The labels for the next level
    // are split the same way.
    OverviewNumber(ui.lab_NowLvUP, power);
    OverviewNumber(ui.lab_Atnownum, level);
    const bool top = PetHomeWindowComp::GetIsCurMaxLevel();
    // Exactly one of the two tip panels is asked to show: the next level's, or the one for a full
    // level.
    ShowControlIf(ui.pan_NextLvtips, !top, true);
    ShowControlIf(ui.pan_FullLvtips, top, true);
    if (ui.lab_AniNextFruit != nullptr) {
        if (player != nullptr)
            player->GetFruitBulletSystem().SetAnimationWithFruitAvatar(ui.lab_AniNextFruit, 0, level + 1);
        ui.lab_AniNextFruit->Show(true);
    }
    OverviewNumber(ui.lab_NextLvUP, nextPower);
    // At the top level the next level's number keeps what it showed.
    if (!top) OverviewNumber(ui.lab_AtNextnum, level + 1);
    OverviewNumber(ui.lab_Money, cost);
    // Undoes part of the SetButtonEnable(true) above: at the top level there is nothing left to
    // buy.
    for (ZoGUIControl* c : {static_cast<ZoGUIControl*>(ui.btn_FruitLevelUP),
                            static_cast<ZoGUIControl*>(ui.lab_MoneyTips), static_cast<ZoGUIControl*>(ui.lab_Money)}) {
        SetControlActive(c, !top);
    }
}

// Switches the buttons on before anything else, so they come back even when there is no shield
// system to read.
void PetOverviewImpl::RefreshShieldUI() {
    SetButtonEnable(true);
    Player* player = SignedInPlayer();
    PetShieldSystem* shield = player != nullptr ? player->GetPetShieldSystem() : nullptr;
    if (shield == nullptr) return;
    const int level = shield->mCurrent.mId;
    const int value = shield->mCurrent.mValue;
    // The price of the next level is the third number of the last notification, not part of
    // mCurrent or mNext.
    const int cost = shield->mLastNtf[2];
    const int next = shield->mNext.mValue;
    // Only both negative mark the top level.
    const bool top = next < 0 && cost < 0;
    PetShieldUpgradeUIModel& ui = mShieldUI;
    // Six levels share a picture: levels 1 to 6 give index 0 and level 7 gives 1. Level 0 also
    // gives 0, because the division rounds towards zero.
    OverviewPicture(ui.picc_Sheld, (level - 1) / 6);
    OverviewNumber(ui.lab_Sheldnownum, level);
    OverviewNumber(ui.lab_NowLvUP, value);
    ShowControlIf(ui.pan_NextSheldtips, true, true);
    // Shows the gain, not the new value: going from 120 to 150 prints 30. The subtraction is done
    // in long long, so it cannot overflow an int.
    OverviewNumber(ui.lab_NextSheldUP, static_cast<long long>(next) - value);
    for (ZoGUIControl* c :
         {static_cast<ZoGUIControl*>(ui.lab_NextSheldUP), static_cast<ZoGUIControl*>(ui.btn_SheldLevelUP),
          static_cast<ZoGUIControl*>(ui.lab_NextSheldUPTips1), static_cast<ZoGUIControl*>(ui.lab_NextSheldUPTips2)}) {
        ShowControlIf(c, !top, true);
    }
    // Stands in for btn_SheldLevelUP at the top level; the loop above hides that button by the
    // same flag.
    ShowControlIf(ui.btn_SheldMAXUP, top, true);
}

// Skills are shown only when the pet pages were entered from the lobby. Otherwise the whole panel
// is hidden and its slots are not updated.
void PetOverviewImpl::RefreshPetSkillGridUI() {
    if (!PetMenuOpen()) {
        ShowControlIf(m_pan_Skill, false, true);
        return;
    }
    ShowControlIf(m_pan_Skill, true, true);
    Player* player = SignedInPlayer();
    PetSkillSystem* skills = player != nullptr ? player->GetPetSkillSystem() : nullptr;
    if (skills == nullptr) return;
    // Capped at the page's own slot count, so a player with more skill grids does not index past
    // m_SkillSlots.
    const int count = std::min(skills->GetPetSkillGridCount(), static_cast<std::int32_t>(kSkillSlots));
    for (int i = 0; i < count; ++i) {
        const PetSkillGrid* grid = skills->GetPetSkillGridByIndex(i);
        // A missing grid leaves its slot unchanged.
        if (grid == nullptr) continue;
        SkillSlotUI& slot = m_SkillSlots[i];
        // A slot is locked, open without a skill, or learnt, and just one of lab_lock, lab_nolearn
        // and picc_Skill is made visible for it.
        const bool open = grid->IsOpen();
        const bool learnt = open && grid->HasPetSkill();
        SetVisibleAtOnce(slot.lab_lock, !open);
        SetVisibleAtOnce(slot.lab_nolearn, open && !learnt);
        SetVisibleAtOnce(slot.picc_Skill, learnt);
        // The learnt test guards the use of GetPetSkill. Display value 1 takes picture 0.
        if (learnt) OverviewPicture(slot.picc_Skill, grid->GetPetSkill()->displayValue - 1);
        ShowControlIf(slot.lab_AniSkillShine, learnt, true);
        SetVisibleAtOnce(slot.pan_lockLv, !open);
        // The level the slot opens at matters only while it is locked; pan_lockLv hides it
        // afterwards.
        if (!open) {
            SetVisibleAtOnce(slot.lab_lockLv, true);
            OverviewNumber(slot.lab_lockLv, grid->GetOpenLevelReq());
        }
    }
    // Lit by a single free skill learn and hidden at 0.
    ShowControlIf(m_lab_FreePetSkilltag, skills->GetFreeSkillLearns() >= 1, true);
}

// ---- Level-up animations ----

namespace {

// A level-up label's first animation can play only when its actor is there; otherwise its end
// would never come.
bool OverviewAnimCanPlay(const ZoGUILabel* label) {
    // Both the animation entry and its actor are needed; an entry alone is not enough to play.
    const ZoGUIActorRef* anim = FireAnim(label, 0);
    return anim != nullptr && anim->GetActor() != nullptr;
}

}  // namespace

// Plays the effect over the old numbers; OnEventAnimStop refreshes them when it ends.
void PetOverviewImpl::ShowFruitUpgradeAni() {
    ZoGUILabel* label = mFruitUI.lab_AniLvUPFruit;
    if (!OverviewAnimCanPlay(label)) {
        // Nothing to wait for: the panel shows the new level at once.
        RefreshFruitUI();
        return;
    }
    label->Show(true);
    // Restarted from the beginning, so a second level-up plays in full as well.
    RestartFireAnim(label, 0);
}

// Works like the fruit version, but the refresh after the effect is RefreshShieldUI.
void PetOverviewImpl::ShowShieldUpgradeAni() {
    ZoGUILabel* label = mShieldUI.lab_AniLvUPSheld;
    if (!OverviewAnimCanPlay(label)) {
        // Nothing to wait for: the panel shows the new level at once.
        RefreshShieldUI();
        return;
    }
    SetVisibleAtOnce(label, true);
    RestartFireAnim(label, 0);
}

// Hides the panel first, so that its show animation starts from the hidden state each time.
void PetOverviewImpl::PlayFruitLevelUpBtnAnim() {
    if (mFruitUI.ZoGUIPanel_ == nullptr) return;
    mFruitUI.ZoGUIPanel_->Hide(true);
    mFruitUI.ZoGUIPanel_->SetShowAnimPlay();
}

// Only the two level-up labels matter here; the end of any other animation goes no further than
// the base class.
void PetOverviewImpl::OnEventAnimStop(ZoGUIEventArgs& args) {
    PetOverviewDesign::OnEventAnimStop(args);
    if (args.mSender == nullptr) return;
    if (args.mSender == mFruitUI.lab_AniLvUPFruit) {
        RefreshFruitUI();
    } else if (args.mSender == mShieldUI.lab_AniLvUPSheld) {
        RefreshShieldUI();
    }
}

// ---- Buttons ----

void PetOverviewImpl::OnEventButtonClick(ZoGUIEventArgs& args) {
    PetOverviewDesign::OnEventButtonClick(args);
    const ZoGUIControl* sender = args.mSender;
    // Without a controller no button does anything here, not even the back button, which itself
    // only posts events.
    if (sender == nullptr || mController == nullptr) return;
    if (sender == m_btn_Back) {
        PostPetEntityEvent(kOverviewBackSound);
        PostPetEntityEvent(kOverviewBackStep);
    } else if (sender == m_btn_petmap) {
        mController->EnterMonsterMap(true);
    } else if (sender == m_btn_Skill) {
        PostPetEntityEvent(kOverviewButtonSound);
        mController->EnterPetSkillView(true, true);
    } else if (sender == m_btn_GotPet) {
        PostPetEntityEvent(kOverviewButtonSound);
        mController->EnterSummon(true, 0, true);
    } else if (sender == m_btn_Pet) {
        PostPetEntityEvent(kOverviewButtonSound);
        // The sound is played in either case, but the pet home opens only in the ordinary state.
        if (OrdinaryState()) mController->EnterPetMainHome(0, true);
    } else if (sender == mFruitUI.btn_FruitLevelUP) {
        PostPetEntityEvent(kOverviewButtonSound);
        // Switched off before the request so that the upgrade cannot be pressed again while it
        // runs. RefreshFruitUI or RefreshShieldUI switches the buttons on again.
        SetButtonEnable(false);
        mController->FruitBulletLevelUp();
    } else if (sender == mShieldUI.btn_SheldLevelUP || sender == mShieldUI.btn_SheldMAXUP) {
        PostPetEntityEvent(kOverviewButtonSound);
        mController->EnterShieldDetail(true);
    } else if (sender == mShieldUI.btn_Sheldmore) {
        PostPetEntityEvent(kOverviewButtonSound);
        // Off while the tip is open. The tip's close button turns the bar on again, so the two
        // branches have to stay in step.
        SetControlActive(OverviewTopBar(), false);
        if (mShieldUI.pan_PVPSheldtips != nullptr) {
            mShieldUI.pan_PVPSheldtips->BringToFront();
            PlayShowKeys(mShieldUI.pan_PVPSheldtips);
        }
    } else if (sender == mShieldUI.btn_Closed) {
        PostPetEntityEvent(kOverviewBackSound);
        SetControlActive(OverviewTopBar(), true);
        // Closes with the hide animation, whereas OnEventHide calls Hide directly.
        if (mShieldUI.pan_PVPSheldtips != nullptr) mShieldUI.pan_PVPSheldtips->SetHideAnimPlay();
    } else {
        OverviewBattleGridUI ui;
        // The slot's controls are not stored, so its button is looked up again for the comparison.
        // Any sender not known by now leaves here without a sound.
        if (!GetOverviewBattleGridUI(GetOverviewBattlePanByIndex(0), ui) || sender != ui.btn_PetMore) return;
        PostPetEntityEvent(kOverviewButtonSound);
        PetBattleGrid* lead = mController->GetPetBattleGridByIndex(0);
        PetInfo* pet = lead != nullptr ? lead->GetPetInfo() : nullptr;
        // With a lead pet the button opens its details through the pack cell that holds the same
        // pet id. An empty slot opens the pet home in mode 2.
        if (pet != nullptr) {
            mController->EnterPetDetail(mController->GetPetPackGridByPetIndentity(pet->petId), 0, false);
        } else {
            mController->EnterPetMainHome(2, true);
        }
    }
}

}  // namespace VeyGame
