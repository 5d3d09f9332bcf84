// The item choice page's random item: its slot, the draw panel and the reveal.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "ControlLookup.h"
#include "GameEvent.h"
#include "PetEvents.h"
#include "PuzzlePropImpl.h"
#include "PuzzlePropParts.h"
#include "PuzzleWindowComp.h"
#include "SignedInPlayer.h"
#include "ZoGUIButton.h"
#include "ZoGUIPanel.h"

namespace VeyGame {

using namespace PuzzlePropParts;

// ---- The random item ----

void PuzzlePropImpl::RefreshRandomItemPro() {
    // Works from the type stored for the stage and keeps nothing between calls, so it can run
    // again whenever that type changes; ShowRandomItemResult calls it for that reason.
    Player* player = SignedInPlayer();
    if (player == nullptr) return;
    const PuzzleSystem& model = player->GetPuzzleSystem();
    ShowControlIf(m_pan_Selectitem, true);
    const bool guide = model.IsInNewGuideStage(model.mCurStageID);
    const bool timeLimit = model.IsInTimeLimitStage(model.mCurStageID);
    const int type = player->GetStageRandomItemType(0);
    const int price = RandomItemPrice(type);
    // A guide stage shows the lock and no selection mark whatever type is stored, and
    // OpenGetRandomItemPanel refuses to open there. A time-limit stage has no lock, but a stored
    // item gets no selection mark either.
    if (guide) {
        ShowControlIf(m_SP_pan_seleced, false);
        ShowControlIf(m_SP_pic_itemlock, true);
    } else {
        ShowControlIf(m_SP_pan_seleced, type != 0 && !timeLimit);
        ShowControlIf(m_SP_pic_itemlock, false);
    }
    ShowControlIf(m_SP_pan_price, true);
    ShowControlIf(m_SP_pic_dia, true);
    ShowControlIf(m_SP_lab_itemSPname, true);
    const VeyGameConfig* tables = Tables();
    // The slot has two price labels, one for the empty slot and one for a held item. Each branch
    // hides the other's label, so a change of type leaves no stale number behind.
    if (type == 0) {
        SetLabelText(m_SP_lab_itemSPname, UIText(kTextNoRandomItem));
        ShowControlIf(m_SP_lab_pricenum, true);
        SetNumber(m_SP_lab_pricenum, price);
        ShowControlIf(m_SP_lab_pricenumse, false);
        ShowControlIf(m_SP_pic_AniGotShine, false);
        ShowControlIf(m_SP_picc_itemselect, false);
        ShowControlIf(m_SP_pic_AniSai, true);
    } else {
        SetLabelText(m_SP_lab_itemSPname, tables != nullptr ? tables->GetStageRandomPropTypeName(type) : std::string());
        ShowControlIf(m_SP_lab_pricenum, false);
        ShowControlIf(m_SP_lab_pricenumse, true);
        SetNumber(m_SP_lab_pricenumse, price);
        ShowControlIf(m_SP_pic_AniGotShine, true);
        ShowControlIf(m_SP_picc_itemselect, true);
        // Item types count from 1 and picture frames from 0, so type 3 shows frame 2. Type 0 means
        // no item and takes the other branch, as it would give index -1.
        SetIndex(m_SP_picc_itemselect, type - 1);
        ShowControlIf(m_SP_pic_AniSai, false);
    }
    // Has to come after the type branches: a free draw hides the diamond and whichever price label
    // was just shown. Run earlier, the branch would bring a 0 back.
    if (price == 0) {
        ShowControlIf(m_SP_pic_free, true);
        ShowControlIf(m_SP_pic_dia, false);
        ShowControlIf(m_SP_lab_pricenum, false);
        ShowControlIf(m_SP_lab_pricenumse, false);
    } else {
        ShowControlIf(m_SP_pic_free, false);
    }
    ShowControlIf(m_SP_lab_ItemNum, false);
}

// Compares the player's diamonds with the price and, when they fall short, also opens the diamond
// shop, so a caller only has to return. With 50 diamonds a price of 30 passes and 80 does not; a
// price of 0 passes with any balance.
bool PuzzlePropImpl::DrawAffordable(const Player& player, int price) {
    // Unsigned: a type without a price (-1) is never affordable.
    if (static_cast<std::uint32_t>(player.GetDiamond()) >= static_cast<std::uint32_t>(price)) return true;
    if (mPuzzleWindowComp != nullptr) mPuzzleWindowComp->EnterBuyShop(PuzzleWindowComp::kWndBuyDiamond, true);
    return false;
}

void PuzzlePropImpl::OpenGetRandomItemPanel() {
    Player* player = SignedInPlayer();
    if (player == nullptr) return;
    const PuzzleSystem& model = player->GetPuzzleSystem();
    if (model.IsInNewGuideStage(model.mCurStageID)) return;
    const int type = player->GetStageRandomItemType(0);
    const int price = RandomItemPrice(type);
    // Checked before any control is touched, so a player short of diamonds gets the shop while the
    // page stays as it was.
    if (!DrawAffordable(*player, price)) return;
    for (ZoGUIControl* control : std::initializer_list<ZoGUIControl*>{
             m_btn_close, m_ChallengeListBK, m_btn_startChrisActivityGame, m_lab_Activity, m_btn_start}) {
        ShowControlIf(control, false);
    }
    if (m_ItemSP_Panel != nullptr) {
        // Hidden at once first, so that Show starts from a hidden panel even if it was still up.
        SetVisibleAtOnce(m_ItemSP_Panel, false);
        m_ItemSP_Panel->Show(true);
    }
    // Both halves are hidden before one is chosen, since the last draw may have left the other one
    // showing.
    ShowControlIf(m_ItemSPFirst_Panel, false);
    ShowControlIf(m_ItemSPSecond_Panel, false);
    // Without an item the first half offers a draw or cancel; with one the second half shows that
    // item and offers another draw or keeping it.
    if (type == 0) {
        ShowControlIf(m_ItemSPFirst_Panel, true);
        ShowControlIf(m_First_pic_icon, true);
        ShowControlIf(m_First_pic_iconAniCri, false);
        ShowControlIf(m_First_pan_textFirst, price == 0);
        ShowControlIf(m_First_pan_text, price != 0);
        ShowControlIf(m_First_lab_num, price != 0);
        if (price != 0) SetNumber(m_First_lab_num, price);
        for (ZoGUIButton* button : {m_btn_gotit, m_btn_cancel}) {
            ShowControlIf(button, true);
            // StartGetRandomItem switches these two off and the reveal does not switch them on
            // again, so opening the panel has to.
            SetControlActive(button, true);
        }
    } else {
        const VeyGameConfig* tables = Tables();
        ShowControlIf(m_ItemSPSecond_Panel, true);
        ShowControlIf(m_picc_gotit, true);
        SetIndex(m_picc_gotit, type - 1);
        ShowControlIf(m_labSecond_tips, true);
        SetLabelText(m_labSecond_tips, tables != nullptr ? tables->GetStageRandomPropDes(type) : std::string());
        ShowControlIf(m_Second_pic_iconAniCri, false);
        ShowControlIf(m_pic_AniBomb, true);
        SetRandomPriceLine(price);
        for (ZoGUIButton* button : {m_btn_tryagain, m_btn_hasthis}) {
            ShowControlIf(button, true);
            SetControlActive(button, true);
        }
    }
    ShowControlIf(m_pic_ItemSPBlackBG, true);
}

void PuzzlePropImpl::SetRandomPriceLine(int price) {
    // Price 0 shows the free text and leaves the number as it was; price 30 shows the paid text
    // with 30 in it.
    ShowControlIf(m_pan_text_free, price == 0);
    ShowControlIf(m_Second_pan_text, price != 0);
    ShowControlIf(m_lab_numSecond, price != 0);
    if (price != 0) SetNumber(m_lab_numSecond, price);
}

int PuzzlePropImpl::CheckPropButtonClick(ZoGUIControl* control) {
    // Without this test a null control would equal a button member that is itself null and could
    // start a draw.
    if (control == nullptr) return 0;
    if (control == m_btn_gotit || control == m_btn_tryagain) {
        StartGetRandomItem();
        return 1;
    }
    if (control == m_btn_cancel || control == m_btn_hasthis) {
        CloseGetRandomItemPanel();
        return 1;
    }
    return 0;
}

void PuzzlePropImpl::StartGetRandomItem() {
    Player* player = SignedInPlayer();
    if (player == nullptr) return;
    const int type = player->GetStageRandomItemType(0);
    const int price = RandomItemPrice(type);
    // Checked again here because a repeated draw comes straight from the open panel, where an
    // earlier draw may have used up the diamonds.
    if (!DrawAffordable(*player, price)) return;
    GameNetHandler::GetInstance()->ReqGetStageRandomItem();
    // The type read before the request tells which half of the panel is up. Its item picture gives
    // way to the rolling one and its buttons go off, so a second press cannot ask for another draw
    // while this one is pending.
    if (type == 0) {
        ShowControlIf(m_First_pic_icon, false);
        ShowControlIf(m_First_pic_iconAniCri, true);
        SetControlActive(m_btn_gotit, false);
        SetControlActive(m_btn_cancel, false);
    } else {
        ShowControlIf(m_picc_gotit, false);
        ShowControlIf(m_labSecond_tips, false);
        ShowControlIf(m_Second_pic_iconAniCri, true);
        ShowControlIf(m_pic_AniBomb, false);
        ShowControlIf(m_pic_AniCircle, false);
        SetControlActive(m_btn_tryagain, false);
        SetControlActive(m_btn_hasthis, false);
    }
    SetRandomPriceLine(price);
}

void PuzzlePropImpl::ShowRandomItemResultAni(int) {
    Player* player = SignedInPlayer();
    // A draw answered after the page was left has nothing to reveal.
    if (player == nullptr || !mVisible || !Visible(m_ItemSP_Panel)) return;
    ShowControlIf(m_ItemSPFirst_Panel, false);
    ShowControlIf(m_ItemSPSecond_Panel, true);
    ShowControlIf(m_pan_Selectitem, true);
    // The argument is ignored: the item comes from the player's data, which must already hold the
    // drawn type when this runs.
    const int type = player->GetStageRandomItemType(0);
    const VeyGameConfig* tables = Tables();
    ShowControlIf(m_picc_gotit, false);
    // Picture and description are filled while hidden, so ShowRandomItemResult only has to show
    // them when the roll ends.
    SetIndex(m_picc_gotit, type - 1);
    ShowControlIf(m_labSecond_tips, false);
    SetLabelText(m_labSecond_tips, tables != nullptr ? tables->GetStageRandomPropDes(type) : std::string());
    ShowControlIf(m_Second_pic_iconAniCri, true);
    ShowControlIf(m_pic_AniBomb, false);
    if (m_pic_AniCircle != nullptr) {
        ShowControlIf(m_pic_AniCircle, true);
        if (ZoGUIActorRef* anim = FireAnim(m_pic_AniCircle, 0)) anim->mPlay = true;
    }
    // This is the price of the next draw, worked out from the type just drawn.
    SetRandomPriceLine(RandomItemPrice(type));
    for (ZoGUIButton* button : {m_btn_tryagain, m_btn_hasthis}) {
        ShowControlIf(button, true);
        // The buttons are visible but off during the roll; ShowRandomItemResult turns them on.
        SetControlActive(button, false);
    }
    PostPetEntityEvent(GameEvent_RandomItemRollStarted);
}

void PuzzlePropImpl::ShowRandomItemResult() {
    // Ends the roll that ShowRandomItemResultAni began. It sets no picture index or text itself,
    // so the two must run in that order.
    ShowControlIf(m_ItemSPFirst_Panel, false);
    ShowControlIf(m_Second_pic_iconAniCri, false);
    ShowControlIf(m_pic_AniBomb, true);
    ShowControlIf(m_pic_AniCircle, false);
    ShowControlIf(m_ItemSPSecond_Panel, true);
    ShowControlIf(m_picc_gotit, true);
    ShowControlIf(m_labSecond_tips, true);
    SetControlActive(m_btn_tryagain, true);
    SetControlActive(m_btn_hasthis, true);
    // The page's own slot still shows the item from before the draw until this call.
    RefreshRandomItemPro();
    RefreshSelectFlag();
}

void PuzzlePropImpl::CloseGetRandomItemPanel() {
    // Brings back what OpenGetRandomItemPanel hid, leaving the start controls to ShowStartArea.
    ShowControlIf(m_ItemSP_Panel, false);
    ShowControlIf(m_ChallengeListBK, true);
    ShowControlIf(m_btn_close, true);
    ShowStartArea();
}

}  // namespace VeyGame
