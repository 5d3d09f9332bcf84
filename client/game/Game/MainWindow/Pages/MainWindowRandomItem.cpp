// The lobby page's random item: the slot of the item page, the panel that rolls it for diamonds
// (the offer, the roll animation of at least 1.5 s, the drawn item with keep and roll again), the
// slot's unlock animation and the tutorial that introduces it.

#include <string>

#include "ControlLookup.h"
#include "Entity/EntityManager.h"
#include "Event/Event.h"
#include "GameCenter.h"
#include "GameEvent.h"
#include "GameNetHandlerBattle.h"
#include "GameNetHandlerBattleReport.h"
#include "GameNetHandlerSession.h"
#include "IconPicture.h"
#include "MainWindow.h"
#include "MainWindowComp.h"
#include "PanelCenter.h"
#include "Player.h"
#include "PlayerData.h"
#include "PuzzleCommonHeadImpl.h"
#include "SignedInPlayer.h"
#include "TimedTables.h"
#include "VeyGameConfig.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"

namespace VeyGame {

namespace {

// The random-item tutorial action, and the game events of a roll asked and of a drawn item shown.
constexpr int kRandomItemTutorial = 24;
// Pictures of the random-item table.
constexpr int kRandomItemIcons = 29;
// Levels for which the newly unlocked random item keeps its new mark.
constexpr int kNewMarkLevels = 3;

// The price tables can be null, so callers test the pointer and fall back to 0, -1 or an empty
// text.
const VeyGameConfig* Tables() { return TimedTables(); }

// The clock that times the roll. Without a GameCenter it stands at 0, so a roll started then sees
// no time pass.
std::int64_t WorldMs() { return GameCenter::self != nullptr ? std::int64_t{GameCenter::self->mTotalGameMs} : 0; }

// To replay a control: hide it and show it again with its animations.
void Replay(ZoGUIControl* control) {
    if (control == nullptr) return;
    // The control is hidden at once, not faded out, so that the Show below starts from the hidden
    // state even when the control was already on screen.
    SetVisibleAtOnce(control, false);
    control->Show(true);
    control->SetShowAnimPlay();
}

// The event is a local passed by address, so it is gone when this returns. With no EntityManager
// the post is dropped.
void PostToEntities(std::int32_t id) {
    Talum::Event event(Talum::kEventTypeEntity, id, nullptr);
    if (Talum::EntityManager::self != nullptr) Talum::EntityManager::self->OnEvent(&event);
}

}  // namespace

// No signed-in player gives 0, which the callers treat the same as a free roll.
int MainWindow::RandomItemCost() const {
    Player* player = SignedInPlayer();
    return player != nullptr ? player->GetRandomItemCost() : 0;
}

// Acts on the head panel only if it exists and is visible. Passing false to GetPanel leaves the
// result null when there is none, and then nothing happens.
void MainWindow::SetMapHeartButton(bool on) const {
    auto* head = ZoDynamicCast<PuzzleCommonHeadImpl>(
        PanelCenter::self != nullptr ? PanelCenter::self->GetPanel(PanelType_PuzzleCommonHead, false) : nullptr);
    if (head != nullptr && head->mVisible) head->SetHeartButton(on);
}

// The flag is inverted on its way to the controls: covered hides them, uncovered shows them.
// ShowRandomItemPanel calls it with true and CloseRandomItemPanel with false, so a control added
// to this list is handled on both paths.
void MainWindow::ShowRandomPanelCovered(bool covered) {
    ShowControlIf(m_ChallengeListBK, !covered, true);
    ShowControlIf(mPages[1].start, !covered, true);
    for (ZoGUIButton* button : m_itemClose) ShowControlIf(button, !covered, true);
    for (ZoGUIButton* button : m_btn_setting) ShowControlIf(button, !covered, true);
}

bool MainWindow::IsRandomItemPanelShow() const {
    return (mUi.ItemSPFirst_Panel->mVisible) || (mUi.ItemSPSecond_Panel->mVisible);
}

// Opens on one of two views. If the round already holds an item, the drawn-item view comes up
// directly. Otherwise the first panel offers a roll, with its buttons active and its roll
// animation hidden.
void MainWindow::ShowRandomItemPanel() {
    ShowRandomPanelCovered(true);
    HideControl(mUi.pan_startPVP);
    const int chosen = PlayerData::self != nullptr ? PlayerData::self->userGameVO.randomPropIndex : -1;
    if (chosen != -1) {
        // ShowSelectRandomItem brings up the second panel only when this flag is true. With false
        // it assumes that panel is already on screen and would open nothing here.
        mRandomRollFirst = true;
        ShowSelectRandomItem();
        return;
    }
    Replay(mUi.ItemSPFirst_Panel);
    SetVisibleAtOnce(mUi.ItemSPFirst_Panel_pic_iconAniCri, false);
    ShowControlIf(mUi.pic_icon, true);
    SetControlActive(mUi.btn_cancel, true);
    SetControlActive(mUi.btn_gotit, true);
    HideControl(mUi.ItemSPSecond_Panel);
    const int cost = RandomItemCost();
    // The price text and the free text exclude each other: a cost of 0 shows the free one, and the
    // number is written just for a real cost.
    ShowControlIf(mUi.ItemSPFirst_Panel_pan_text, cost != 0);
    ShowControlIf(mUi.pan_textFirst, cost == 0);
    if (cost != 0) SetLabelText(mUi.lab_num, std::to_string(cost));
}

// Asks the server for an item, 0 meaning the first roll and other values a repeated one. The two
// buttons of the panel in use are turned off so that a second tap cannot send another request;
// ShowSelectRandomItem turns them on again. The flag set here tells StartRandomItemRoll which
// panel to animate.
void MainWindow::ReqRandomItem(int again) {
    GameNetHandler::GetInstance()->ReqGetRandomItem();
    if (again == 0) {
        SetControlActive(mUi.btn_cancel, false);
        SetControlActive(mUi.btn_gotit, false);
        mRandomRollFirst = true;
    } else {
        SetControlActive(mUi.btn_tryagain, false);
        SetControlActive(mUi.btn_hasthis, false);
        mRandomRollFirst = false;
    }
    PostToEntities(GameEvent_RandomItemRollStarted);
}

// Starts the animation and clears the arrival flag, so it has to run before SetRandomProp reports
// the item of the same roll. An arrival noted earlier would be forgotten, and UpdateRandomItemRoll
// would end the animation without showing the item.
void MainWindow::StartRandomItemRoll() {
    SetMapHeartButton(false);
    mRandomRollArrived = false;
    if (!mRandomRollFirst) {
        HideControl(mUi.ItemSPFirst_Panel);
        ShowControlIf(mUi.ItemSPSecond_Panel, true);
        Replay(mUi.ItemSPSecond_Panel_pic_iconAniCri);
        // A start time other than -1 marks a roll as running. Both branches set it, and
        // UpdateRandomItemRoll and SetRandomProp test it.
        mRandomRollStartTime = WorldMs();
        for (ZoGUIControl* part :
             {static_cast<ZoGUIControl*>(mUi.picc_gotit), static_cast<ZoGUIControl*>(mUi.pic_AniCircle),
              static_cast<ZoGUIControl*>(mUi.pic_AniBomb), static_cast<ZoGUIControl*>(mUi.labSecond_tips)}) {
            HideControl(part);
        }
        // While a repeated roll runs, the costing texts stand in for the price texts of the roll
        // again button. ShowSelectRandomItem swaps them back.
        const bool free = RandomItemCost() == 0;
        ShowControlIf(mUi.pan_textcosting_free, free);
        ShowControlIf(mUi.pan_textcosting, !free);
        HideControl(mUi.ItemSPSecond_Panel_pan_text);
        HideControl(mUi.pan_text_free);
    } else {
        ShowControlIf(mUi.ItemSPFirst_Panel, true);
        HideControl(mUi.ItemSPSecond_Panel);
        HideControl(mUi.pic_icon);
        Replay(mUi.ItemSPFirst_Panel_pic_iconAniCri);
        mRandomRollStartTime = WorldMs();
        HideControl(mUi.labSecond_tips);
    }
    SetVisibleAtOnce(mUi.pic_snow1, false);
}

// Ends the animation once more than kRollMs has passed; at exactly kRollMs it still waits. The
// item appears when both the time is up and the answer is in, whichever comes last: here if the
// answer came first, in SetRandomProp if the time ran out first.
void MainWindow::UpdateRandomItemRoll() {
    if (mRandomRollStartTime == -1 || WorldMs() - mRandomRollStartTime <= kRollMs) return;
    // Set to -1 even if no item has arrived yet, because that is what lets a late SetRandomProp
    // show it immediately.
    mRandomRollStartTime = -1;
    if (mRandomRollArrived) ShowSelectRandomItem();
}

// The argument is ignored: ShowSelectRandomItem reads the drawn type from the player, which must
// therefore be up to date before this call. During a running roll the arrival is merely noted.
void MainWindow::SetRandomProp(int) {
    mRandomRollArrived = true;
    if (mRandomRollStartTime == -1) ShowSelectRandomItem();
}

// Switches to the drawn-item view, after a first or repeated roll or when the panel opens on an
// item already held. The item comes from the player's type, which the tables turn into a picture
// index.
void MainWindow::ShowSelectRandomItem() {
    PostToEntities(GameEvent_RandomItemPanelClosed);
    Player* player = SignedInPlayer();
    const VeyGameConfig* tables = Tables();
    const int type = player != nullptr ? player->GetRandomItemType(0) : 0;
    const int index = player != nullptr && tables != nullptr ? tables->GetRandomPropIndex(type) : -1;
    // After a repeated roll the second panel is already up, so hiding its animation is enough.
    // After a first roll the panels change places, and the first panel's buttons are made active
    // again for its next opening.
    if (!mRandomRollFirst) {
        HideControl(mUi.ItemSPSecond_Panel_pic_iconAniCri);
    } else {
        SetControlActive(mUi.btn_cancel, true);
        SetControlActive(mUi.btn_gotit, true);
        HideControl(mUi.ItemSPFirst_Panel_pic_iconAniCri);
        HideControl(mUi.ItemSPFirst_Panel);
        Replay(mUi.ItemSPSecond_Panel);
    }
    const bool free = RandomItemCost() == 0;
    ShowControlIf(mUi.pan_text_free, free);
    ShowControlIf(mUi.ItemSPSecond_Panel_pan_text, !free);
    HideControl(mUi.pan_textcosting);
    HideControl(mUi.pan_textcosting_free);
    SetLabelText(mUi.lab_numSecond, std::to_string(tables != nullptr ? tables->GetRandomPropCutPrice() : 0));
    // An index without a picture, such as -1 for missing tables, skips the item picture, but the
    // texts and buttons below are still set.
    if (index >= 0 && index < kRandomItemIcons) {
        mUi.picc_gotit->SetIndex(static_cast<unsigned long>(index));
        ShowIcon(mUi.picc_gotit, TimedItemHelpIcon(type));
        Replay(mUi.picc_gotit);
    }
    Replay(mUi.pic_AniCircle);
    Replay(mUi.pic_AniBomb);
    SetLabelText(mUi.labSecond_tips, tables != nullptr ? tables->GetRandomPropInfo(type) : std::string());
    ShowControlIf(mUi.labSecond_tips, true);
    SetControlActive(mUi.btn_tryagain, true);
    SetControlActive(mUi.btn_hasthis, true);
}

// Undoes what opening and rolling changed, and also works in the middle of a roll: the start time
// goes back to -1, so UpdateRandomItemRoll does nothing more. The slot is refreshed last and picks
// up an item drawn meanwhile.
void MainWindow::CloseRandomItemPanel() {
    SetMapHeartButton(true);
    ShowRandomPanelCovered(false);
    Player* player = SignedInPlayer();
    if (player != nullptr && (player->IsChallenge() || player->IsMatch())) ShowControlIf(mUi.pan_startPVP, true, true);
    HideControl(mUi.ItemSPFirst_Panel);
    HideControl(mUi.ItemSPSecond_Panel);
    HideControl(mUi.ItemSPFirst_Panel_pic_iconAniCri);
    HideControl(mUi.ItemSPSecond_Panel_pic_iconAniCri);
    mRandomRollStartTime = -1;
    SetRandomItem();
}

// Draws the slot in one of three states: locked, open without an item, or holding the drawn item.
// It also copies the drawn item into the round's data, so it is more than a redraw.
void MainWindow::SetRandomItem() {
    Player* player = SignedInPlayer();
    const VeyGameConfig* tables = Tables();
    PlayerData* round = PlayerData::self;
    const int level = player != nullptr ? static_cast<int>(player->GetLevel()) : 1;
    const int cost = RandomItemCost();
    const int type = player != nullptr ? player->GetRandomItemType(0) : 0;
    const int unlock = tables != nullptr ? tables->GetRandomPropUnlockLevel() : 0;
    const bool tutorialDue = mComponent != nullptr && mComponent->GetPropTutorial() == kRandomItemTutorial;
    // The slot stays locked at the unlock level itself while the tutorial is due. With an unlock
    // level of 10, level 9 is locked, level 10 is locked until the tutorial is no longer due, and
    // level 11 is open.
    if (level < unlock || (tutorialDue && level == unlock)) {
        HideControl(m_spSelectitem);
        ShowControlIf(m_pan_itemlocked, true);
        m_piccon_itemSP->SetIndex(0);
        if (level < unlock) HideControl(m_lab_newitem);
        return;
    }
    // With an unlock level of 10 the mark shows at levels 10, 11 and 12 and is gone from 13.
    ShowControlIf(m_lab_newitem, level < unlock + kNewMarkLevels);
    ShowControlIf(m_spSelectitem, true);
    HideControl(m_pan_itemlocked);
    // A drawn type overwrites the round's choice. With type 0 the index already in the round
    // stays, and a negative one selects the empty slot below.
    if (type > 0 && round != nullptr && tables != nullptr) {
        round->userGameVO.randomPropIndex = tables->GetRandomPropIndex(type);
        round->userGameVO.SetRandomPropID(round->userGameVO.randomPropIndex);
    }
    const int chosen = round != nullptr ? round->userGameVO.randomPropIndex : -1;
    ZoGUIControl* sai = m_pic_AniSai;
    ZoGUIControl* shadow = m_pic_Shadow;
    ZoGUIControl* free = m_spFree;
    ZoGUILabel* chosenPrice = m_spChosenPrice;
    if (chosen < 0) {
        ShowControlIf(sai, true);
        ShowControlIf(shadow, true);
        HideControl(m_spItemselect);
        if (tables != nullptr) m_lab_itemSPname->SetTextA(tables->GetRandomPropName());
        HideControl(m_pan_seleced);
        m_piccon_itemSP->SetIndex(0);
        ShowControlIf(m_spPricenum, cost != 0);
        if (cost != 0) m_spPricenum->SetTextA(std::to_string(cost));
        HideControl(chosenPrice);
        ShowControlIf(free, cost == 0);
    } else {
        HideControl(sai);
        HideControl(shadow);
        m_spItemselect->SetIndex(static_cast<unsigned long>(chosen));
        // The round stores a table index while icons and names go by id, hence the conversion
        // through GetRandomPropID.
        if (tables != nullptr) ShowIcon(m_spItemselect, TimedItemHelpIcon(tables->GetRandomPropID(chosen)));
        ShowControlIf(m_spItemselect, true);
        if (tables != nullptr) {
            m_lab_itemSPname->SetTextA(tables->GetRandomPropTypeName(tables->GetRandomPropID(chosen)));
        }
        ShowControlIf(m_pan_seleced, true);
        m_piccon_itemSP->SetIndex(1);
        Replay(m_piccon_itemSP);
        Replay(m_pic_AniGotShine);
        HideControl(m_spPricenum);
        ShowControlIf(chosenPrice, cost != 0);
        if (cost != 0) chosenPrice->SetTextA(std::to_string(cost));
        ShowControlIf(free, cost == 0);
    }
    ShowControlIf(m_pan_price, true);
    ShowControlIf(m_spDiamond, true);
}

// Swiping is blocked from here on; CloseRandomItemTutorial allows it again.
void MainWindow::UnlockRandomProp() {
    SetSwiperCanMove(false);
    if (m_pic_Anilock != nullptr) {
        SetVisibleAtOnce(m_pic_Anilock, false);
        m_pic_Anilock->Show(true);
    }
}

// Hides the page's controls behind the tutorial. CloseRandomItemTutorial shows the same ones
// again, so the two lists have to be kept in step.
void MainWindow::OpenRandomItemTutorial() {
    ShowControlIf(m_ChallengeListBK, false, true);
    ShowControlIf(mPages[1].start, false, true);
    for (ZoGUIButton* button : m_itemClose) ShowControlIf(button, false, true);
    ShowControlIf(m_btn_setting[0], false, true);
    ShowControlIf(mUi.pan_startPVP, false, true);
    const VeyGameConfig* tables = Tables();
    SetLabelText(mUi.ItemSP_Tutorial_Anim_lab_totalmoney,
                 std::to_string(tables != nullptr ? tables->GetRandomPropPrice() : 0));
    ShowControlIf(mUi.ItemSP_Tutorial, true);
    Replay(mUi.ItemSP_Tutorial_Anim);
}

void MainWindow::CloseRandomItemTutorial() {
    SetSwiperCanMove(true);
    HideControl(mUi.ItemSP_Tutorial);
    HideControl(mUi.ItemSP_Tutorial_Anim);
    ShowControlIf(m_ChallengeListBK, true, true);
    ShowControlIf(mPages[1].start, true, true);
    for (ZoGUIButton* button : m_itemClose) ShowControlIf(button, true, true);
    ShowControlIf(m_btn_setting[0], true, true);
    ShowControlIf(mUi.pan_startPVP, true, true);
}

}  // namespace VeyGame
