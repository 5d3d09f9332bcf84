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

// The lookup is repeated at each use and may give null, so each caller picks its own fallback:
// price 0, index -1 or an empty text.
const VeyGameConfig* Tables() { return TimedTables(); }

// Without a game center the clock reads 0. Since 0 is thus a possible start time, a roll that is
// not running is marked by -1 and not by 0.
std::int64_t WorldMs() { return GameCenter::self != nullptr ? std::int64_t{GameCenter::self->mTotalGameMs} : 0; }

// To replay a control: hide it and show it again with its animations.
void Replay(ZoGUIControl* control) {
    // Null is accepted, so the result of a lookup by name can be passed straight in.
    if (control == nullptr) return;
    // Hiding comes first so that Show(true) is a change from hidden to shown even for a control
    // already on screen.
    SetVisibleAtOnce(control, false);
    control->Show(true);
    control->SetShowAnimPlay();
}

// When the name finds no label under root, nothing is written and the other texts of the panel are
// still set.
void SetText(ZoGUIControl* root, const char* name, const std::string& text) {
    if (auto* label = FindControl<ZoGUILabel>(root, name)) label->SetTextA(text);
}

ZoGUIControl* Part(ZoGUIControl* root, const char* name) { return FindControl<ZoGUIControl>(root, name); }

// The event lives on this function's stack, so its address holds only while OnEvent runs. Without
// an entity manager the event is dropped.
void PostToEntities(std::int32_t id) {
    Talum::Event event(Talum::kEventTypeEntity, id, nullptr);
    if (Talum::EntityManager::self != nullptr) Talum::EntityManager::self->OnEvent(&event);
}

}  // namespace

// The panels and the slot take 0 to mean free. A missing player gives 0 too, so the free wording
// is then shown.
int MainWindow::RandomItemCost() const {
    Player* player = SignedInPlayer();
    return player != nullptr ? player->GetRandomItemCost() : 0;
}

// Only a head that is found and visible is changed. The roll start passes false and closing the
// panel passes true.
void MainWindow::SetMapHeartButton(bool on) const {
    auto* head = ZoDynamicCast<PuzzleCommonHeadImpl>(
        PanelCenter::self != nullptr ? PanelCenter::self->GetPanel(PanelType_PuzzleCommonHead, false) : nullptr);
    if (head != nullptr && head->mVisible) head->SetHeartButton(on);
}

// The argument is inverted on its way to each control: covered hides them, uncovered brings them
// back. ShowRandomItemPanel and CloseRandomItemPanel must call it as a pair. The start button
// pan_startPVP is left to those callers, because its return depends on the player's mode.
void MainWindow::ShowRandomPanelCovered(bool covered) {
    ShowControlIf(m_ChallengeListBK, !covered, true);
    ShowControlIf(mPages[1].start, !covered, true);
    for (ZoGUIButton* button : m_itemClose) ShowControlIf(button, !covered, true);
    for (ZoGUIButton* button : m_btn_setting) ShowControlIf(button, !covered, true);
}

// A first roll runs on the first panel and a repeated one on the second, so this stays true during
// both. The tutorial panel does not count.
bool MainWindow::IsRandomItemPanelShow() const {
    return (mUi.ItemSPFirst_Panel != nullptr && mUi.ItemSPFirst_Panel->mVisible) ||
           (mUi.ItemSPSecond_Panel != nullptr && mUi.ItemSPSecond_Panel->mVisible);
}

void MainWindow::ShowRandomItemPanel() {
    ShowRandomPanelCovered(true);
    HideControl(mUi.pan_startPVP);
    // An index of -1 means that no item is drawn yet, and missing player data is treated the same
    // way.
    const int chosen = PlayerData::self != nullptr ? PlayerData::self->userGameVO.randomPropIndex : -1;
    if (chosen != -1) {
        // ShowSelectRandomItem swaps the first panel for the second only when this flag is true.
        // With false it would hide just the roll animation and never bring up the second panel.
        mRandomRollFirst = true;
        ShowSelectRandomItem();
        return;
    }
    // A finished first roll leaves its icon hidden, so the offer is put back to its starting look
    // here, with the animation off and both buttons active.
    Replay(mUi.ItemSPFirst_Panel);
    SetVisibleAtOnce(Part(mUi.ItemSPFirst_Panel, "pic_iconAniCri"), false);
    ShowControlIf(Part(mUi.ItemSPFirst_Panel, "pic_icon"), true);
    SetControlActive(Part(mUi.ItemSPFirst_Panel, "btn_cancel"), true);
    SetControlActive(Part(mUi.ItemSPFirst_Panel, "btn_gotit"), true);
    HideControl(mUi.ItemSPSecond_Panel);
    const int cost = RandomItemCost();
    // One of two texts is shown: at cost 0 the first-time text, at cost 30 the priced text with
    // "30" in lab_num.
    ShowControlIf(Part(mUi.ItemSPFirst_Panel, "pan_text"), cost != 0);
    ShowControlIf(Part(mUi.ItemSPFirst_Panel, "pan_textFirst"), cost == 0);
    if (cost != 0) SetText(mUi.ItemSPFirst_Panel, "lab_num", std::to_string(cost));
}

// Zero asks for the first roll and any other value for another one. The buttons of the panel in
// use go inactive until ShowSelectRandomItem turns them on again, so one offer can't send two
// requests by repeated clicks.
void MainWindow::ReqRandomItem(int again) {
    GameNetHandler::GetInstance()->ReqGetRandomItem();
    if (again == 0) {
        SetControlActive(Part(mUi.ItemSPFirst_Panel, "btn_cancel"), false);
        SetControlActive(Part(mUi.ItemSPFirst_Panel, "btn_gotit"), false);
        mRandomRollFirst = true;
    } else {
        SetControlActive(Part(mUi.ItemSPSecond_Panel, "btn_tryagain"), false);
        SetControlActive(Part(mUi.ItemSPSecond_Panel, "btn_hasthis"), false);
        mRandomRollFirst = false;
    }
    // mRandomRollFirst is already set at this point, so anything that reacts to the event by
    // starting the roll finds the right branch.
    PostToEntities(GameEvent_RandomItemRollStarted);
}

// Starts the wait that UpdateRandomItemRoll and SetRandomProp end together. It has to run before
// the reply is handled, because it clears mRandomRollArrived.
void MainWindow::StartRandomItemRoll() {
    SetMapHeartButton(false);
    mRandomRollArrived = false;
    if (!mRandomRollFirst) {
        HideControl(mUi.ItemSPFirst_Panel);
        ShowControlIf(mUi.ItemSPSecond_Panel, true);
        Replay(Part(mUi.ItemSPSecond_Panel, "pic_iconAniCri"));
        mRandomRollStartTime = WorldMs();
        // The previous draw is still on the second panel, so its picture, effects and tip are
        // taken away while the new roll runs.
        for (const char* name : {"picc_gotit", "pic_AniCircle", "pic_AniBomb", "labSecond_tips"}) {
            HideControl(Part(mUi.ItemSPSecond_Panel, name));
        }
        // During the roll the "costing" texts stand in for the offer texts. ShowSelectRandomItem
        // swaps them back when the result is shown.
        const bool free = RandomItemCost() == 0;
        ShowControlIf(Part(mUi.ItemSPSecond_Panel, "pan_textcosting_free"), free);
        ShowControlIf(Part(mUi.ItemSPSecond_Panel, "pan_textcosting"), !free);
        HideControl(Part(mUi.ItemSPSecond_Panel, "pan_text"));
        HideControl(Part(mUi.ItemSPSecond_Panel, "pan_text_free"));
    } else {
        ShowControlIf(mUi.ItemSPFirst_Panel, true);
        HideControl(mUi.ItemSPSecond_Panel);
        HideControl(Part(mUi.ItemSPFirst_Panel, "pic_icon"));
        Replay(Part(mUi.ItemSPFirst_Panel, "pic_iconAniCri"));
        mRandomRollStartTime = WorldMs();
        HideControl(Part(mUi.ItemSPSecond_Panel, "labSecond_tips"));
    }
    // These pictures are looked up from the whole page, not from the panel, and only the visible
    // ones are touched.
    for (const char* name : {"pic_snow", "pic_snow1", "pic_snow2"}) {
        auto* snow = FindControl<ZoGUIPicture>(this, name);
        if (snow != nullptr && snow->mVisible) SetVisibleAtOnce(snow, false);
    }
}

// With a roll time of 1500 ms, a reply after 400 ms waits for the first update past 1500, while
// one after 2000 ms is shown by SetRandomProp at once. At exactly 1500 ms the roll still runs.
void MainWindow::UpdateRandomItemRoll() {
    if (mRandomRollStartTime == -1 || WorldMs() - mRandomRollStartTime <= kRollMs) return;
    // Cleared even when the reply is still out: -1 tells SetRandomProp that the animation is over
    // and that it must show the item itself.
    mRandomRollStartTime = -1;
    if (mRandomRollArrived) ShowSelectRandomItem();
}

// The argument is unused. The drawn item is read from the signed-in player, whose data must
// therefore be up to date before this call.
void MainWindow::SetRandomProp(int) {
    mRandomRollArrived = true;
    if (mRandomRollStartTime == -1) ShowSelectRandomItem();
}

// Reached from three places: an item drawn earlier, the end of the animation after the reply, and
// a reply after the animation. It only displays the item; SetRandomItem is what stores its index
// in the player data.
void MainWindow::ShowSelectRandomItem() {
    // Despite its name, this event goes out when the drawn item is shown. CloseRandomItemPanel
    // does not post it.
    PostToEntities(GameEvent_RandomItemPanelClosed);
    Player* player = SignedInPlayer();
    const VeyGameConfig* tables = Tables();
    const int type = player != nullptr ? player->GetRandomItemType(0) : 0;
    const int index = player != nullptr && tables != nullptr ? tables->GetRandomPropIndex(type) : -1;
    // For a repeated roll the second panel is already up, so only the animation goes. After a
    // first roll the panels are exchanged.
    if (!mRandomRollFirst) {
        HideControl(Part(mUi.ItemSPSecond_Panel, "pic_iconAniCri"));
    } else {
        SetControlActive(Part(mUi.ItemSPFirst_Panel, "btn_cancel"), true);
        SetControlActive(Part(mUi.ItemSPFirst_Panel, "btn_gotit"), true);
        HideControl(Part(mUi.ItemSPFirst_Panel, "pic_iconAniCri"));
        HideControl(mUi.ItemSPFirst_Panel);
        Replay(mUi.ItemSPSecond_Panel);
    }
    const bool free = RandomItemCost() == 0;
    ShowControlIf(Part(mUi.ItemSPSecond_Panel, "pan_text_free"), free);
    ShowControlIf(Part(mUi.ItemSPSecond_Panel, "pan_text"), !free);
    HideControl(Part(mUi.ItemSPSecond_Panel, "pan_textcosting"));
    HideControl(Part(mUi.ItemSPSecond_Panel, "pan_textcosting_free"));
    // The number comes from the table's cut price, whereas the choice between free and priced text
    // above follows RandomItemCost.
    SetText(mUi.ItemSPSecond_Panel, "lab_numSecond",
            std::to_string(tables != nullptr ? tables->GetRandomPropCutPrice() : 0));
    // Valid indexes run from 0 to 28. The check also keeps -1, the value without player or tables,
    // from turning into a huge number in the unsigned cast.
    if (index >= 0 && index < kRandomItemIcons) {
        auto* icon = FindControl<ZoGUIPictureCondition>(mUi.ItemSPSecond_Panel, "picc_gotit");
        if (icon != nullptr) icon->SetIndex(static_cast<unsigned long>(index));
        Replay(icon);
    }
    Replay(Part(mUi.ItemSPSecond_Panel, "pic_AniCircle"));
    Replay(Part(mUi.ItemSPSecond_Panel, "pic_AniBomb"));
    SetText(mUi.ItemSPSecond_Panel, "labSecond_tips",
            tables != nullptr ? tables->GetRandomPropInfo(type) : std::string());
    ShowControlIf(Part(mUi.ItemSPSecond_Panel, "labSecond_tips"), true);
    SetControlActive(Part(mUi.ItemSPSecond_Panel, "btn_tryagain"), true);
    SetControlActive(Part(mUi.ItemSPSecond_Panel, "btn_hasthis"), true);
}

void MainWindow::CloseRandomItemPanel() {
    SetMapHeartButton(true);
    ShowRandomPanelCovered(false);
    Player* player = SignedInPlayer();
    // The start button comes back only in a challenge or a match, although ShowRandomItemPanel
    // hides it in every case.
    if (player != nullptr && (player->IsChallenge() || player->IsMatch())) ShowControlIf(mUi.pan_startPVP, true, true);
    HideControl(mUi.ItemSPFirst_Panel);
    HideControl(mUi.ItemSPSecond_Panel);
    HideControl(Part(mUi.ItemSPFirst_Panel, "pic_iconAniCri"));
    HideControl(Part(mUi.ItemSPSecond_Panel, "pic_iconAniCri"));
    // Ends a roll still in progress, so that a later UpdateRandomItemRoll returns at once and does
    // not reopen the panel.
    mRandomRollStartTime = -1;
    // Brings the slot on the item page in line with what was drawn while the panel was open.
    SetRandomItem();
}

// Without a player the level counts as 1, and without tables the unlock level is 0, which leaves
// the slot unlocked.
void MainWindow::SetRandomItem() {
    Player* player = SignedInPlayer();
    const VeyGameConfig* tables = Tables();
    PlayerData* round = PlayerData::self;
    const int level = player != nullptr ? static_cast<int>(player->GetLevel()) : 1;
    const int cost = RandomItemCost();
    const int type = player != nullptr ? player->GetRandomItemType(0) : 0;
    const int unlock = tables != nullptr ? tables->GetRandomPropUnlockLevel() : 0;
    const bool tutorialDue = mComponent != nullptr && mComponent->GetPropTutorial() == kRandomItemTutorial;
    // While its tutorial is due, the slot stays locked at the unlock level itself. With unlock
    // level 10, level 9 is locked, level 10 is locked only until the tutorial is no longer due,
    // and level 11 is open either way.
    if (level < unlock || (tutorialDue && level == unlock)) {
        HideControl(m_spSelectitem);
        ShowControlIf(m_pan_itemlocked, true);
        if (m_piccon_itemSP != nullptr) m_piccon_itemSP->SetIndex(0);
        if (level < unlock) HideControl(m_lab_newitem);
        return;
    }
    // With unlock level 10 the new mark shows at levels 10, 11 and 12 and is gone from 13 on.
    ShowControlIf(m_lab_newitem, level < unlock + kNewMarkLevels);
    ShowControlIf(m_spSelectitem, true);
    HideControl(m_pan_itemlocked);
    // A type of 0 leaves the stored index alone. The index must be written before it is read into
    // chosen below, or the slot would show the state before the draw.
    if (type > 0 && round != nullptr && tables != nullptr) {
        round->userGameVO.randomPropIndex = tables->GetRandomPropIndex(type);
        round->userGameVO.SetRandomPropID(round->userGameVO.randomPropIndex);
    }
    const int chosen = round != nullptr ? round->userGameVO.randomPropIndex : -1;
    ZoGUIControl* sai = Part(m_spSelectitem, "pic_AniSai");
    ZoGUIControl* shadow = Part(m_spSelectitem, "pic_Shadow");
    ZoGUIControl* free = Part(m_pan_price, "pic_free");
    auto* chosenPrice = FindControl<ZoGUILabel>(m_pan_price, "lab_pricenumse");
    // Nothing drawn: the slot shows the general name, and the price goes into m_spPricenum. The
    // other branch uses lab_pricenumse for it, so each branch hides the label of the other.
    if (chosen < 0) {
        ShowControlIf(sai, true);
        ShowControlIf(shadow, true);
        HideControl(m_spItemselect);
        if (m_lab_itemSPname != nullptr && tables != nullptr) m_lab_itemSPname->SetTextA(tables->GetRandomPropName());
        HideControl(m_pan_seleced);
        if (m_piccon_itemSP != nullptr) m_piccon_itemSP->SetIndex(0);
        ShowControlIf(m_spPricenum, cost != 0);
        if (cost != 0 && m_spPricenum != nullptr) m_spPricenum->SetTextA(std::to_string(cost));
        HideControl(chosenPrice);
        ShowControlIf(free, cost == 0);
    } else {
        HideControl(sai);
        HideControl(shadow);
        if (auto* icon = ZoDynamicCast<ZoGUIPictureCondition>(m_spItemselect))
            icon->SetIndex(static_cast<unsigned long>(chosen));
        ShowControlIf(m_spItemselect, true);
        if (m_lab_itemSPname != nullptr && tables != nullptr) {
            // The index is turned into an item id first, as the type name is looked up by id.
            m_lab_itemSPname->SetTextA(tables->GetRandomPropTypeName(tables->GetRandomPropID(chosen)));
        }
        ShowControlIf(m_pan_seleced, true);
        if (m_piccon_itemSP != nullptr) m_piccon_itemSP->SetIndex(1);
        Replay(m_piccon_itemSP);
        Replay(m_pic_AniGotShine);
        HideControl(m_spPricenum);
        ShowControlIf(chosenPrice, cost != 0);
        if (cost != 0 && chosenPrice != nullptr) chosenPrice->SetTextA(std::to_string(cost));
        ShowControlIf(free, cost == 0);
    }
    ShowControlIf(m_pan_price, true);
    ShowControlIf(Part(m_pan_price, "pic_dia"), true);
}

// Swiping stays off after this call until CloseRandomItemTutorial turns it on again.
void MainWindow::UnlockRandomProp() {
    SetSwiperCanMove(false);
    if (m_pic_Anilock != nullptr) {
        SetVisibleAtOnce(m_pic_Anilock, false);
        m_pic_Anilock->Show(true);
    }
}

// Hides just the first settings button, unlike ShowRandomPanelCovered, which covers all of them.
// The amount shown is the table's price and not the player's current cost.
void MainWindow::OpenRandomItemTutorial() {
    ShowControlIf(m_ChallengeListBK, false, true);
    ShowControlIf(mPages[1].start, false, true);
    for (ZoGUIButton* button : m_itemClose) ShowControlIf(button, false, true);
    ShowControlIf(m_btn_setting[0], false, true);
    ShowControlIf(mUi.pan_startPVP, false, true);
    const VeyGameConfig* tables = Tables();
    SetText(mUi.ItemSP_Tutorial, "lab_totalmoney",
            std::to_string(tables != nullptr ? tables->GetRandomPropPrice() : 0));
    ShowControlIf(mUi.ItemSP_Tutorial, true);
    Replay(mUi.ItemSP_Tutorial_Anim);
}

// Undoes OpenRandomItemTutorial control by control, so a control hidden there must also be brought
// back here. It also releases the swiper that UnlockRandomProp stopped.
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
