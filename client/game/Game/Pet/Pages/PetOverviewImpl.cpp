/*
 * Fills the front page from the signed-in player's pet, fruit, shield and skill systems, and
 * passes button presses to the controller. Showing the page refreshes the lead pet, the skills and
 * the shield, but the fruit only in states 0 to 2, so mState and mController need to be set
 * beforehand. Pressing the fruit upgrade switches off the upgrade controls of both fruit and
 * shield, and the next refresh of either switches them on again. After a level-up the new numbers
 * appear when the upgrade animation stops, or at once if it cannot play.
 */
#include "PetOverviewImpl.h"

#include <algorithm>
#include <string>

#include "ControlLookup.h"
#include "IconPicture.h"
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

const ZoRTTI PetOverviewImpl::sRTTI("PetOverviewImpl", &VeyWindow::sRTTI);

namespace {

constexpr std::int32_t kOverviewButtonSound = 298;
constexpr std::int32_t kOverviewBackSound = 297;
constexpr std::int32_t kOverviewBackStep = 450;
// The lead pet's animation (the avatar at its picture's size) draws the pet in its layer 0.
constexpr std::int32_t kLeadPetLayer = 0;

void OverviewText(ZoGUILabel* label, const std::string& utf8) {
    if (label != nullptr) label->SetTextA(utf8);
}

void OverviewNumber(ZoGUILabel* label, long long value) { OverviewText(label, std::to_string(value)); }

// SetIndex takes an unsigned value, so a negative index becomes picture 0 instead of a huge
// number.
void OverviewPicture(ZoGUIPictureCondition* picture, int index) {
    if (picture != nullptr) picture->SetIndex(static_cast<unsigned long>(index < 0 ? 0 : index));
}

// The level mode's top bar, which the shield tip panel keeps from taking touches.
ZoGUIControl* OverviewTopBar() {
    return PanelCenter::self != nullptr ? PanelCenter::self->GetPanel(PanelType_PuzzleCommonHead, true) : nullptr;
}

}  // namespace

// Decides whether the skill panel and the map button are offered; without a controller both stay
// hidden.
bool PetOverviewImpl::PetMenuOpen() const { return mController != nullptr && mController->IsEnteredFromLobby(); }

void PetOverviewImpl::OnEventShow(ZoGUIEventArgs& args) {
    BoundPage::OnEventShow(args);
    // Show events sent by other controls must not refresh the whole page.
    if (args.mSender != this) return;
    InitOverviewPetBattleGrid(0);
    RefreshPetSkillGridUI();
    RefreshShieldUI();
    SetVisibleAtOnce(mUi.btn_petmap, PetMenuOpen());
    // In any other state the fruit panel keeps what it last showed.
    if (OrdinaryState()) RefreshFruitUI();
    PetSystem* pets = SignedInPets();
    // One free summon of either kind is enough for the tag.
    const bool free =
        pets != nullptr && (pets->GetPetAttr().freeGoldSummons > 0 || pets->GetPetAttr().freeDiamondSummons > 0);
    SetVisibleAtOnce(mUi.lab_FreePettag, free);
}

void PetOverviewImpl::OnEventHide(ZoGUIEventArgs& args) {
    BoundPage::OnEventHide(args);
    // The tip panel goes down with the page, so it is not still open at the next showing.
    if (mUi.pan_PVPSheldtips->mVisible) mUi.pan_PVPSheldtips->Hide(false);
}

void PetOverviewImpl::SettingShowPlay() {
    mUi.pan_background->SetShowAnimPlay();
    mUi.pic_AniCloud1->Hide(true);
    mUi.pic_AniCloud1->SetShowAnimPlay();
    mUi.pic_AniCloud2->Show(true);
    mUi.pic_AniCloud2->SetShowAnimPlay();
}

// ---- The lead pet's slot ----

ZoGUIPanel* PetOverviewImpl::GetOverviewBattlePanByIndex(int index) const {
    // Only slot 0 of the attack queue has a panel on this page; null tells the callers that a slot
    // is not shown here.
    return index == 0 ? mUi.pan_petpos1 : nullptr;
}

ZoGUIPanel* PetOverviewImpl::GetOverviewBattlePanByBattleGridID(int gridId) const {
    const int capacity = PetHomeWindowComp::GetPetBattleGridCapacity();
    // Walks the whole queue capacity, though slots past the first yield no panel and are skipped.
    for (int n = 1; n <= capacity; ++n) {
        ZoGUIPanel* panel = GetOverviewBattlePanByIndex(n - 1);
        // The untyped pointer can be read as a PetBattleGrid because InitOverviewPetBattleGrid
        // stores one there.
        const auto* cell = panel != nullptr ? static_cast<const PetBattleGrid*>(panel->mUserPointer) : nullptr;
        if (cell != nullptr && cell->mGridId == gridId) return panel;
    }
    return nullptr;
}

void PetOverviewImpl::SetOvervewBattleGridEmpty() {
    for (ZoGUIControl* c : {static_cast<ZoGUIControl*>(mUi.lab_PetName), static_cast<ZoGUIControl*>(mUi.lab_Petlv),
                            static_cast<ZoGUIControl*>(mUi.lab_MaxLV), static_cast<ZoGUIControl*>(mUi.pic_AniPetIn),
                            static_cast<ZoGUIControl*>(mUi.picc_Star)}) {
        c->Hide(true);
    }
}

void PetOverviewImpl::InitOverviewPetBattleGrid() { InitOverviewPetBattleGrid(0); }

void PetOverviewImpl::InitOverviewPetBattleGrid(int index) {
    ZoGUIPanel* panel = GetOverviewBattlePanByIndex(index);
    if (panel == nullptr) return;
    PetBattleGrid* cell = mController != nullptr ? mController->GetPetBattleGridByIndex(index) : nullptr;
    // Must be set before AddPetInOvervewBattleGrid runs: that method finds the panel by grid id
    // through this pointer and would otherwise return without showing the pet.
    panel->mUserPointer = cell;
    if (cell == nullptr || cell->IsLock()) return;
    // Emptying comes before the pet check, so an open slot without a pet ends up blank instead of
    // showing the previous one.
    SetOvervewBattleGridEmpty();
    if (PetInfo* pet = cell->GetPetInfo()) AddPetInOvervewBattleGrid(*cell, *pet);
}

void PetOverviewImpl::AddPetInOvervewBattleGrid(const PetBattleGrid& cell, const PetInfo& pet) {
    if (GetOverviewBattlePanByBattleGridID(cell.mGridId) == nullptr) return;
    mUi.lab_PetName->Show(true);
    OverviewText(mUi.lab_PetName, pet.name);
    PetSystem* pets = SignedInPets();
    PetSpecies* species = pets != nullptr ? pets->FindPetSpecies(pet.typeId) : nullptr;
    // Without the species only the name shows; level, picture and stars stay hidden from the
    // emptying.
    if (species == nullptr) return;
    // A species with feedKind 1 keeps its plain level number even at the maximum, as on the pet
    // home grid.
    if (pet.level >= species->maxLevel && species->feedKind != 1) {
        ShowControlIf(mUi.lab_Petlv, false, true);
        ShowControlIf(mUi.lab_MaxLV, true, true);
        ShowControlIf(mUi.lab_PetGotoLV, false, true);
    } else {
        ShowControlIf(mUi.lab_Petlv, true, true);
        OverviewNumber(mUi.lab_Petlv, pet.level);
        ShowControlIf(mUi.lab_MaxLV, false, true);
        mUi.lab_PetGotoLV->SetShowAnimPlay();
    }
    pets->SetAnimationWithPetAvatar(mUi.pic_AniPetIn, kLeadPetLayer, pet.typeId, 1.0f);
    mUi.pic_AniPetIn->Show(true);
    ShowControlIf(mUi.picc_Star, true, true);
    // Star levels count from 1 and pictures from 0: four stars use picture 3.
    OverviewPicture(mUi.picc_Star, pet.GetStarLevel() - 1);
}

// ---- Fruit, shield and skills ----

void PetOverviewImpl::SetButtonEnable(bool enable) {
    // Fruit and shield controls switch together, so a fruit upgrade under way also blocks the way
    // to the shield page.
    for (ZoGUIControl* c :
         {static_cast<ZoGUIControl*>(mUi.btn_FruitLevelUP), static_cast<ZoGUIControl*>(mUi.pan_Fruit_lab_MoneyTips),
          static_cast<ZoGUIControl*>(mUi.lab_Money), static_cast<ZoGUIControl*>(mUi.btn_SheldLevelUP),
          static_cast<ZoGUIControl*>(mUi.btn_SheldMAXUP),
          static_cast<ZoGUIControl*>(mUi.pan_NextSheldtips_lab_MoneyTips)}) {
        SetControlActive(c, enable);
    }
}

void PetOverviewImpl::RefreshFruitUI() {
    // Has to come first: it switches everything on, and the loop at the end then switches the
    // fruit controls off at the top level. In the other order the upgrade button would stay active
    // there.
    SetButtonEnable(true);
    const int power = PetHomeWindowComp::GetFruitAttackPower();
    const int level = PetHomeWindowComp::GetFruitLevel();
    const int nextPower = PetHomeWindowComp::GetFruitNextLevelAP();
    const int cost = PetHomeWindowComp::GetFruitNextLevelCost();
    // Takes away the upgrade animation's label, which ShowFruitUpgradeAni left showing.
    ShowControlIf(mUi.lab_AniLvUPFruit, false, true);
    Player* player = SignedInPlayer();
    if (player != nullptr) player->GetFruitBulletSystem().SetAnimationWithFruitAvatar(mUi.lab_AniNowFruit, 0, level);
    mUi.lab_AniNowFruit->Show(true);
    OverviewNumber(mUi.pan_Fruit_lab_NowLvUP, power);
    OverviewNumber(mUi.lab_Atnownum, level);
    const bool top = PetHomeWindowComp::GetIsCurMaxLevel();
    ShowControlIf(mUi.pan_NextLvtips, !top, true);
    ShowControlIf(mUi.pan_FullLvtips, top, true);
    if (player != nullptr)
        player->GetFruitBulletSystem().SetAnimationWithFruitAvatar(mUi.lab_AniNextFruit, 0, level + 1);
    mUi.lab_AniNextFruit->Show(true);
    OverviewNumber(mUi.lab_NextLvUP, nextPower);
    // At the top level the next level's number keeps what it showed.
    if (!top) OverviewNumber(mUi.lab_AtNextnum, level + 1);
    // The top level has no next level to pay for: no price shows (the table marks it with a negative cost).
    if (top || cost < 0) {
        OverviewText(mUi.lab_Money, std::string());
    } else {
        OverviewNumber(mUi.lab_Money, cost);
    }
    for (ZoGUIControl* c :
         {static_cast<ZoGUIControl*>(mUi.btn_FruitLevelUP), static_cast<ZoGUIControl*>(mUi.pan_Fruit_lab_MoneyTips),
          static_cast<ZoGUIControl*>(mUi.lab_Money)}) {
        SetControlActive(c, !top);
    }
}

void PetOverviewImpl::RefreshShieldUI() {
    SetButtonEnable(true);
    Player* player = SignedInPlayer();
    PetShieldSystem* shield = player != nullptr ? player->GetPetShieldSystem() : nullptr;
    // Without a shield system the numbers keep their last values, but the controls are already
    // enabled again.
    if (shield == nullptr) return;
    const int level = shield->mCurrent.mId;
    const int value = shield->mCurrent.mValue;
    const int cost = shield->mLastNtf[2];
    const int next = shield->mNext.mValue;
    // Only both negative mark the top level.
    const bool top = next < 0 && cost < 0;
    // Six levels share a picture: levels 1 to 6 give 0, and level 7 gives (7 - 1) / 6 = 1.
    OverviewPicture(mUi.picc_Sheld, (level - 1) / 6);
    OverviewNumber(mUi.lab_Sheldnownum, level);
    OverviewNumber(mUi.pan_Sheld_lab_NowLvUP, value);
    ShowControlIf(mUi.pan_NextSheldtips, true, true);
    // Shows the gain, not the next total: a value of 120 with 150 to follow reads 30. At the top
    // level next is negative and the result means nothing, but the loop below hides this label.
    OverviewNumber(mUi.lab_NextSheldUP, static_cast<long long>(next) - value);
    for (ZoGUIControl* c :
         {static_cast<ZoGUIControl*>(mUi.lab_NextSheldUP), static_cast<ZoGUIControl*>(mUi.btn_SheldLevelUP),
          static_cast<ZoGUIControl*>(mUi.lab_NextSheldUPTips1), static_cast<ZoGUIControl*>(mUi.lab_NextSheldUPTips2)}) {
        ShowControlIf(c, !top, true);
    }
    // Takes the place of the level-up button at the top level; both open the shield page.
    ShowControlIf(mUi.btn_SheldMAXUP, top, true);
}

void PetOverviewImpl::RefreshPetSkillGridUI() {
    // Outside the lobby entry the skill panel is hidden whole, so its slots need no refresh.
    if (!PetMenuOpen()) {
        ShowControlIf(mUi.pan_Skill, false, true);
        return;
    }
    ShowControlIf(mUi.pan_Skill, true, true);
    Player* player = SignedInPlayer();
    PetSkillSystem* skills = player != nullptr ? player->GetPetSkillSystem() : nullptr;
    if (skills == nullptr) return;
    // The values must follow the field order of SkillSlotUI. Four of the fields are labels, so the
    // compiler would accept two of them swapped.
    const SkillSlotUI slots[kSkillSlots] = {
        {mUi.lab_lock1, mUi.lab_nolearn1, mUi.picc_Skill1, mUi.lab_AniSkillShine1, mUi.lab_lockLv1, mUi.pan_lockLv1},
        {mUi.lab_lock2, mUi.lab_nolearn2, mUi.picc_Skill2, mUi.lab_AniSkillShine2, mUi.lab_lockLv2, mUi.pan_lockLv2},
        {mUi.lab_lock3, mUi.lab_nolearn3, mUi.picc_Skill3, mUi.lab_AniSkillShine3, mUi.lab_lockLv3, mUi.pan_lockLv3},
    };
    // Keeps the loop inside the three-entry table: five skill grids still fill three slots. With
    // fewer than three, the remaining slots are left as they are.
    const int count = std::min(skills->GetPetSkillGridCount(), static_cast<std::int32_t>(kSkillSlots));
    for (int i = 0; i < count; ++i) {
        const PetSkillGrid* grid = skills->GetPetSkillGridByIndex(i);
        if (grid == nullptr) continue;
        const SkillSlotUI& slot = slots[i];
        const bool open = grid->IsOpen();
        // A skill counts only in an open slot, so exactly one of lock, not-learned mark and icon
        // is visible for each slot.
        const bool learnt = open && grid->HasPetSkill();
        SetVisibleAtOnce(slot.lab_lock, !open);
        SetVisibleAtOnce(slot.lab_nolearn, open && !learnt);
        SetVisibleAtOnce(slot.picc_Skill, learnt);
        if (learnt) {
            const int picture = grid->GetPetSkill()->displayValue;
            // The display value counts from 1 and the pictures from 0, while the icon lookup on
            // the next line takes the value unshifted.
            OverviewPicture(slot.picc_Skill, picture - 1);
            ShowIcon(slot.picc_Skill, SkillIcon(picture, SkillIconSize::kSmall));
        }
        ShowControlIf(slot.lab_AniSkillShine, learnt, true);
        SetVisibleAtOnce(slot.pan_lockLv, !open);
        if (!open) {
            SetVisibleAtOnce(slot.lab_lockLv, true);
            OverviewNumber(slot.lab_lockLv, grid->GetOpenLevelReq());
        }
    }
    ShowControlIf(mUi.lab_FreePetSkilltag, skills->GetFreeSkillLearns() >= 1, true);
}

// ---- Level-up animations ----

namespace {

// A level-up label's first animation can play only when its actor is there; otherwise its end
// would never come.
bool OverviewAnimCanPlay(const ZoGUILabel* label) {
    const ZoGUIActorRef* anim = FireAnim(label, 0);
    return anim != nullptr && anim->GetActor() != nullptr;
}

}  // namespace

void PetOverviewImpl::ShowFruitUpgradeAni() {
    ZoGUILabel* label = mUi.lab_AniLvUPFruit;
    if (!OverviewAnimCanPlay(label)) {
        // Nothing to wait for: the panel shows the new level at once.
        RefreshFruitUI();
        return;
    }
    // The panel keeps the old numbers while this plays; the animation's stop event brings the
    // refresh.
    label->Show(true);
    RestartFireAnim(label, 0);
}

void PetOverviewImpl::ShowShieldUpgradeAni() {
    ZoGUILabel* label = mUi.lab_AniLvUPSheld;
    if (!OverviewAnimCanPlay(label)) {
        // Nothing to wait for: the panel shows the new level at once.
        RefreshShieldUI();
        return;
    }
    SetVisibleAtOnce(label, true);
    // Started from the beginning each time, and its stop leads to RefreshShieldUI in
    // OnEventAnimStop.
    RestartFireAnim(label, 0);
}

void PetOverviewImpl::PlayFruitLevelUpBtnAnim() {
    // Hidden first, so that the show animation starts from the hidden state even when the panel is
    // already visible.
    mUi.ZoGUIPanel_->Hide(true);
    mUi.ZoGUIPanel_->SetShowAnimPlay();
}

void PetOverviewImpl::OnEventAnimStop(ZoGUIEventArgs& args) {
    BoundPage::OnEventAnimStop(args);
    if (args.mSender == nullptr) return;
    // The two upgrade labels are told apart by sender, and the stop of any other animation is
    // ignored. The refresh also enables the controls that the upgrade press disabled.
    if (args.mSender == mUi.lab_AniLvUPFruit) {
        RefreshFruitUI();
    } else if (args.mSender == mUi.lab_AniLvUPSheld) {
        RefreshShieldUI();
    }
}

// ---- Buttons ----

void PetOverviewImpl::OnEventButtonClick(ZoGUIEventArgs& args) {
    BoundPage::OnEventButtonClick(args);
    const ZoGUIControl* sender = args.mSender;
    // Without a controller no button does anything, the back button included.
    if (sender == nullptr || mController == nullptr) return;
    if (sender == mUi.btn_Back) {
        PostPetEntityEvent(kOverviewBackSound);
        PostPetEntityEvent(kOverviewBackStep);
    } else if (sender == mUi.btn_petmap) {
        mController->EnterMonsterMap(true);
    } else if (sender == mUi.btn_Skill) {
        PostPetEntityEvent(kOverviewButtonSound);
        mController->EnterPetSkillView(true, true);
    } else if (sender == mUi.btn_GotPet) {
        PostPetEntityEvent(kOverviewButtonSound);
        mController->EnterSummon(true, 0, true);
    } else if (sender == mUi.btn_Pet) {
        PostPetEntityEvent(kOverviewButtonSound);
        // The click sounds in every state, but the home page opens only from states 0 to 2.
        if (OrdinaryState()) mController->EnterPetMainHome(0, true);
    } else if (sender == mUi.btn_FruitLevelUP) {
        PostPetEntityEvent(kOverviewButtonSound);
        // Switched off before the upgrade is asked for, so a second tap cannot ask again until a
        // refresh switches the controls back on.
        SetButtonEnable(false);
        mController->FruitBulletLevelUp();
    } else if (sender == mUi.btn_SheldLevelUP || sender == mUi.btn_SheldMAXUP) {
        PostPetEntityEvent(kOverviewButtonSound);
        mController->EnterShieldDetail(true);
    } else if (sender == mUi.btn_Sheldmore) {
        PostPetEntityEvent(kOverviewButtonSound);
        // Pairs with btn_Closed, which makes the top bar active again; a new way of closing the
        // tip by button would have to do the same.
        SetControlActive(OverviewTopBar(), false);
        mUi.pan_PVPSheldtips->BringToFront();
        PlayShowKeys(mUi.pan_PVPSheldtips);
    } else if (sender == mUi.btn_Closed) {
        PostPetEntityEvent(kOverviewBackSound);
        SetControlActive(OverviewTopBar(), true);
        mUi.pan_PVPSheldtips->SetHideAnimPlay();
    } else {
        if (sender != mUi.btn_PetMore) return;
        PostPetEntityEvent(kOverviewButtonSound);
        PetBattleGrid* lead = mController->GetPetBattleGridByIndex(0);
        PetInfo* pet = lead != nullptr ? lead->GetPetInfo() : nullptr;
        if (pet != nullptr) {
            // The detail page is opened with a pack cell, not a queue cell, so the lead pet's cell
            // is looked up by its pet id.
            mController->EnterPetDetail(mController->GetPetPackGridByPetIndentity(pet->petId), 0, false);
        } else {
            // With no lead pet there is nothing to detail, so the press opens the home page in
            // state 2, where btn_Pet would open it in state 0.
            mController->EnterPetMainHome(2, true);
        }
    }
}

}  // namespace VeyGame
