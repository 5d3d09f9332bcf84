// The item choice page's random item: its slot, the draw panel and the reveal.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "ControlLookup.h"
#include "GameEvent.h"
#include "IconPicture.h"
#include "PetEvents.h"
#include "PuzzlePropImpl.h"
#include "PuzzlePropParts.h"
#include "PuzzleWindowComp.h"
#include "SignedInPlayer.h"
#include "TextId.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"

namespace VeyGame {

using namespace PuzzlePropParts;

// ---- The random item ----

void PuzzlePropImpl::RefreshRandomItemPro() {
    Player* player = SignedInPlayer();
    if (player == nullptr) return;
    const PuzzleSystem& model = player->GetPuzzleSystem();
    ShowControlIf(mUi.pan_Selectitem, true);
    const bool guide = model.IsInNewGuideStage(model.mCurStageID);
    const bool timeLimit = model.IsInTimeLimitStage(model.mCurStageID);
    // Type 0 stands for no random item drawn yet. The price depends on the type held, so the price
    // shown is that of the next draw, not what the current item cost.
    const int type = player->GetStageRandomItemType(0);
    const int price = RandomItemPrice(type);
    // A guide stage shows the lock whatever type is held. Elsewhere the selected mark needs both
    // an item and a stage that is not time limited.
    if (guide) {
        ShowControlIf(mUi.pan_itemSP_pan_seleced, false);
        ShowControlIf(mUi.pan_itemSP_pic_itemlock, true);
    } else {
        ShowControlIf(mUi.pan_itemSP_pan_seleced, type != 0 && !timeLimit);
        ShowControlIf(mUi.pan_itemSP_pic_itemlock, false);
    }
    // Shown again on each refresh because the free case below hides the diamond picture. Without
    // this, a free draw followed by a priced one would leave the price without it.
    ShowControlIf(mUi.pan_price, true);
    ShowControlIf(mUi.pic_dia, true);
    ShowControlIf(mUi.lab_itemSPname, true);
    const VeyGameConfig* tables = Tables();
    if (type == 0) {
        SetLabelText(mUi.lab_itemSPname, UIText(kTextNoRandomItem));
        ShowControlIf(mUi.pan_price_lab_pricenum, true);
        SetNumber(mUi.pan_price_lab_pricenum, price);
        ShowControlIf(mUi.pan_price_lab_pricenumse, false);
        ShowControlIf(mUi.pic_AniGotShine, false);
        ShowControlIf(mUi.pan_itemSP_picc_itemselect, false);
        ShowControlIf(mUi.pic_AniSai, true);
    } else {
        SetLabelText(mUi.lab_itemSPname, tables != nullptr ? tables->GetStageRandomPropTypeName(type) : std::string());
        ShowControlIf(mUi.pan_price_lab_pricenum, false);
        ShowControlIf(mUi.pan_price_lab_pricenumse, true);
        SetNumber(mUi.pan_price_lab_pricenumse, price);
        ShowControlIf(mUi.pic_AniGotShine, true);
        ShowControlIf(mUi.pan_itemSP_picc_itemselect, true);
        // Types count from 1 and picture indexes from 0, so type 3 selects index 2. Type 0 is kept
        // out by the branch above, since the cast to unsigned in SetIndex would turn -1 into a
        // huge index.
        SetIndex(mUi.pan_itemSP_picc_itemselect, type - 1);
        ShowIcon(mUi.pan_itemSP_picc_itemselect, RandomItemIcon(type));
        ShowControlIf(mUi.pic_AniSai, false);
    }
    // Must come after the type branches, each of which has just shown one of the two price labels.
    // A free draw hides both, together with the diamond picture.
    if (price == 0) {
        ShowControlIf(mUi.pan_price_pic_free, true);
        ShowControlIf(mUi.pan_price_lab_FreeTip, true);
        ShowControlIf(mUi.pic_dia, false);
        ShowControlIf(mUi.pan_price_lab_pricenum, false);
        ShowControlIf(mUi.pan_price_lab_pricenumse, false);
    } else {
        ShowControlIf(mUi.pan_price_pic_free, false);
        ShowControlIf(mUi.pan_price_lab_FreeTip, false);
    }
    ShowControlIf(mUi.pan_itemSP_lab_ItemNum, false);
}

// A free draw (price 0) passes with any balance, even 0. With 20 diamonds and a price of 30 the
// test fails, the shop opens if there is a window component, and the caller must stop.
bool PuzzlePropImpl::DrawAffordable(const Player& player, int price) {
    // Unsigned: a type without a price (-1) is never affordable.
    if (static_cast<std::uint32_t>(player.GetDiamond()) >= static_cast<std::uint32_t>(price)) return true;
    if (mPuzzleWindowComp != nullptr) mPuzzleWindowComp->EnterBuyShop(PuzzleWindowComp::kWndBuyDiamond, true);
    return false;
}

// Opens the draw panel in one of two forms: an offer of the first draw when no item is held, or
// the held item with the choice to draw again or keep it. No draw is requested here; that happens
// in StartGetRandomItem.
void PuzzlePropImpl::OpenGetRandomItemPanel() {
    Player* player = SignedInPlayer();
    if (player == nullptr) return;
    const PuzzleSystem& model = player->GetPuzzleSystem();
    if (model.IsInNewGuideStage(model.mCurStageID)) return;
    const int type = player->GetStageRandomItemType(0);
    const int price = RandomItemPrice(type);
    // Tested before any control changes, so a refusal leaves the page as it was.
    if (!DrawAffordable(*player, price)) return;
    // The page's close and start controls are hidden while the draw panel is up.
    // CloseGetRandomItemPanel must undo this, or the page would be left without them.
    for (ZoGUIControl* control : std::initializer_list<ZoGUIControl*>{
             mUi.btn_close, mUi.ChallengeListBK, mUi.btn_startChrisActivityGame, mUi.lab_Activity, mUi.btn_start}) {
        ShowControlIf(control, false);
    }
    // Hidden at once first, so that Show starts from a hidden panel even if it was still up.
    SetVisibleAtOnce(mUi.ItemSP_Panel, false);
    mUi.ItemSP_Panel->Show(true);
    ShowControlIf(mUi.ItemSPFirst_Panel, false);
    ShowControlIf(mUi.ItemSPSecond_Panel, false);
    if (type == 0) {
        ShowControlIf(mUi.ItemSPFirst_Panel, true);
        ShowControlIf(mUi.pic_icon, true);
        ShowControlIf(mUi.ItemSPFirst_Panel_pic_iconAniCri, false);
        ShowControlIf(mUi.pan_textFirst, price == 0);
        ShowControlIf(mUi.ItemSPFirst_Panel_pan_text, price != 0);
        ShowControlIf(mUi.lab_num, price != 0);
        if (price != 0) SetNumber(mUi.lab_num, price);
        for (ZoGUIButton* button : {mUi.btn_gotit, mUi.btn_cancel}) {
            ShowControlIf(button, true);
            // StartGetRandomItem deactivates this pair and the reveal reactivates only the other
            // one, so opening the panel has to make them usable again.
            SetControlActive(button, true);
        }
    } else {
        const VeyGameConfig* tables = Tables();
        ShowControlIf(mUi.ItemSPSecond_Panel, true);
        ShowControlIf(mUi.picc_gotit, true);
        SetIndex(mUi.picc_gotit, type - 1);
        ShowIcon(mUi.picc_gotit, RandomItemIcon(type));
        ShowControlIf(mUi.labSecond_tips, true);
        SetLabelText(mUi.labSecond_tips, tables != nullptr ? tables->GetStageRandomPropDes(type) : std::string());
        ShowControlIf(mUi.ItemSPSecond_Panel_pic_iconAniCri, false);
        ShowControlIf(mUi.pic_AniBomb, true);
        SetRandomPriceLine(price);
        for (ZoGUIButton* button : {mUi.btn_tryagain, mUi.btn_hasthis}) {
            ShowControlIf(button, true);
            SetControlActive(button, true);
        }
    }
    ShowControlIf(mUi.pic_ItemSPBlackBG, true);
}

// Switches the second form between the free text and a number. At price 0 the number label keeps
// its old value, but it is hidden.
void PuzzlePropImpl::SetRandomPriceLine(int price) {
    ShowControlIf(mUi.pan_text_free, price == 0);
    ShowControlIf(mUi.ItemSPSecond_Panel_pan_text, price != 0);
    ShowControlIf(mUi.lab_numSecond, price != 0);
    if (price != 0) SetNumber(mUi.lab_numSecond, price);
}

int PuzzlePropImpl::CheckPropButtonClick(ZoGUIControl* control) {
    // Without this test a null control would compare equal to a button that is itself null, and
    // could start a draw.
    if (control == nullptr) return 0;
    if (control == mUi.btn_gotit || control == mUi.btn_tryagain) {
        StartGetRandomItem();
        return 1;
    }
    if (control == mUi.btn_cancel || control == mUi.btn_hasthis) {
        CloseGetRandomItemPanel();
        return 1;
    }
    return 0;
}

// Sends the draw request and puts the panel into its waiting state. ShowRandomItemResultAni then
// plays the roll and ShowRandomItemResult uncovers the item.
void PuzzlePropImpl::StartGetRandomItem() {
    Player* player = SignedInPlayer();
    if (player == nullptr) return;
    const int type = player->GetStageRandomItemType(0);
    const int price = RandomItemPrice(type);
    // Tested again because the panel stays open between draws: the balance or the type's price may
    // differ from when it was opened.
    if (!DrawAffordable(*player, price)) return;
    GameNetHandler::GetInstance()->ReqGetStageRandomItem();
    // The type read before the request tells which form is on screen, and so which icon and
    // buttons to switch. The buttons go inactive so that a second click does not send another
    // request during the wait.
    if (type == 0) {
        ShowControlIf(mUi.pic_icon, false);
        ShowControlIf(mUi.ItemSPFirst_Panel_pic_iconAniCri, true);
        SetControlActive(mUi.btn_gotit, false);
        SetControlActive(mUi.btn_cancel, false);
    } else {
        ShowControlIf(mUi.picc_gotit, false);
        ShowControlIf(mUi.labSecond_tips, false);
        ShowControlIf(mUi.ItemSPSecond_Panel_pic_iconAniCri, true);
        ShowControlIf(mUi.pic_AniBomb, false);
        ShowControlIf(mUi.pic_AniCircle, false);
        SetControlActive(mUi.btn_tryagain, false);
        SetControlActive(mUi.btn_hasthis, false);
    }
    SetRandomPriceLine(price);
}

void PuzzlePropImpl::ShowRandomItemResultAni(int) {
    Player* player = SignedInPlayer();
    // A draw answered after the page was left has nothing to reveal.
    if (player == nullptr || !mVisible || !Visible(mUi.ItemSP_Panel)) return;
    ShowControlIf(mUi.ItemSPFirst_Panel, false);
    ShowControlIf(mUi.ItemSPSecond_Panel, true);
    ShowControlIf(mUi.pan_Selectitem, true);
    // The result is read from the player, not from the unnamed argument, so the player's type must
    // already be updated when this is called.
    const int type = player->GetStageRandomItemType(0);
    const VeyGameConfig* tables = Tables();
    // The icon and description are hidden, then loaded with the drawn type, ready for
    // ShowRandomItemResult, which only shows them and loads nothing itself.
    ShowControlIf(mUi.picc_gotit, false);
    SetIndex(mUi.picc_gotit, type - 1);
    ShowIcon(mUi.picc_gotit, RandomItemIcon(type));
    ShowControlIf(mUi.labSecond_tips, false);
    SetLabelText(mUi.labSecond_tips, tables != nullptr ? tables->GetStageRandomPropDes(type) : std::string());
    ShowControlIf(mUi.ItemSPSecond_Panel_pic_iconAniCri, true);
    ShowControlIf(mUi.pic_AniBomb, false);
    ShowControlIf(mUi.pic_AniCircle, true);
    if (ZoGUIActorRef* anim = FireAnim(mUi.pic_AniCircle, 0)) anim->mPlay = true;
    // Priced again for the new type, as the line set by StartGetRandomItem used the type held
    // before the draw.
    SetRandomPriceLine(RandomItemPrice(type));
    for (ZoGUIButton* button : {mUi.btn_tryagain, mUi.btn_hasthis}) {
        ShowControlIf(button, true);
        // Visible but inactive during the roll; ShowRandomItemResult activates them.
        SetControlActive(button, false);
    }
    PostPetEntityEvent(GameEvent_RandomItemRollStarted);
}

void PuzzlePropImpl::ShowRandomItemResult() {
    ShowControlIf(mUi.ItemSPFirst_Panel, false);
    ShowControlIf(mUi.ItemSPSecond_Panel_pic_iconAniCri, false);
    ShowControlIf(mUi.pic_AniBomb, true);
    ShowControlIf(mUi.pic_AniCircle, false);
    ShowControlIf(mUi.ItemSPSecond_Panel, true);
    ShowControlIf(mUi.picc_gotit, true);
    ShowControlIf(mUi.labSecond_tips, true);
    SetControlActive(mUi.btn_tryagain, true);
    SetControlActive(mUi.btn_hasthis, true);
    // The page's own slot is brought up to date only now, so it does not give the item away while
    // the roll is playing.
    RefreshRandomItemPro();
    RefreshSelectFlag();
}

void PuzzlePropImpl::CloseGetRandomItemPanel() {
    ShowControlIf(mUi.ItemSP_Panel, false);
    ShowControlIf(mUi.ChallengeListBK, true);
    ShowControlIf(mUi.btn_close, true);
    // The start controls hidden on opening are not shown one by one here; the start area is left
    // to ShowStartArea.
    ShowStartArea();
}

}  // namespace VeyGame
