// The item choice page's activity start and ticket purchase.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "ActivitySystem.h"
#include "Amounts.h"
#include "ControlLookup.h"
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

// ---- Activity stages ----

void PuzzlePropImpl::StartActivityBattle() {
    // Three checks run in order: the activity is still open, plays are left, and enough tickets
    // are held. The first two send the player back to a map and end the visit; too few tickets
    // opens the purchase panel instead, and the visit and its charges go on.
    Player* player = SignedInPlayer();
    if (player == nullptr || mPuzzleWindowComp == nullptr) return;
    PuzzleSystem& model = player->GetPuzzleSystem();
    const int id = model.mCurStageID.activityId;
    if (id < 1) return;
    if (!model.CheckHasStageAct(id)) {
        model.mCurStageID = StageIDStruct{0, 0};
        // The map half of the id is kept, so the model falls back from the activity to the map the
        // player was on.
        model.mCurMapID = MapIDStruct{0, model.mCurMapID.mapId};
        mPuzzleWindowComp->RollBack(PuzzleWindowComp::kWndBigMap);
        Notice(kTextActivityClosed);
        LeaveWithCharges();
        return;
    }
    const ActConfig* config = model.GetActivityConfig(id);
    PuzzleSystem::ActStageInfo record;
    const bool haveRecord = model.GetActStageInfoByActId(id, record);
    // The null test comes first because limit1 is read in the same condition. With limit1 at 5, a
    // value1 of 3 leaves 2 plays and a value1 of 5 leaves none; the widened subtraction can go
    // below zero without wrapping.
    if (config == nullptr || !haveRecord || static_cast<long long>(config->limit1) - record.value1 <= 0) {
        model.mCurStageID = StageIDStruct{id, 0};
        mPuzzleWindowComp->RollBack(PuzzleWindowComp::kWndActivityMap);
        Notice(kTextNoPlaysLeft);
        LeaveWithCharges();
        return;
    }
    // limit2 is what one start needs and value2 what the player has: with limit2 at 3, a value2 of
    // 3 starts the stage and a value2 of 2 falls through to the purchase panel.
    if (record.value2 >= static_cast<std::int32_t>(config->limit2)) {
        SetDataToGame();
        mPuzzleWindowComp->EnterPuzzleSelect(Visible(mUi.lab_cutinfo));
        EnableStartGameBtn(false);
        LeaveWithCharges();
        return;
    }
    // Hidden at once first, so that Show begins from a hidden panel even when it is still on
    // screen.
    SetVisibleAtOnce(mUi.pan_buyflower, false);
    mUi.pan_buyflower->Show(true);
    RefreshBuyActivityCoinPanel();
}

void PuzzlePropImpl::RefreshBuyActivityCoinPanel() {
    Player* player = SignedInPlayer();
    if (player == nullptr) return;
    const ActivitySystem* activity = player->GetActivitySystem();
    // Without an activity system the panel shows the same state as with no box ready.
    const int boxes = activity != nullptr ? activity->mReadyBoxes : 0;
    ShowControlIf(mUi.pan_Box_lab_ItemNum, boxes >= 1);
    ShowControlIf(mUi.pic_gift, boxes >= 1);
    ShowControlIf(mUi.pic_nogift, boxes < 1);
    ShowControlIf(mUi.lab_nobox, boxes < 1);
    if (boxes >= 1) SetNumber(mUi.pan_Box_lab_ItemNum, boxes);
    const PuzzleSystem& model = player->GetPuzzleSystem();
    const ActConfig* config = model.GetActivityConfig(model.mCurStageID.activityId);
    PuzzleSystem::ActStageInfo record;
    const bool haveRecord = model.GetActStageInfoByActId(kTicketActivity, record);
    long long missing = 0;
    long long price = 0;
    long long playsLeft = 0;
    // Without a config or a record all three amounts stay zero, and the panel is closed rather
    // than offering a purchase.
    if (config == nullptr || !haveRecord) {
        PlayHideKeys(mUi.pan_buyflower);
    } else {
        // With limit2 at 5, value2 at 2 and limit3 at 10, 3 tickets are missing and the price is
        // 30.
        missing = static_cast<long long>(config->limit2) - record.value2;
        price = missing * static_cast<long long>(config->limit3);
        playsLeft = static_cast<long long>(config->limit1) - record.value1;
        if (missing < 1) PlayHideKeys(mUi.pan_buyflower);
    }
    SetNumber(mUi.lab_Diamondnumber, player->GetDiamond());
    SetNumber(mUi.lab_flowerprice, price);
    SetNumber(mUi.lab_flowernumber, missing);
    SetNumber(mUi.lab_tipsmore, playsLeft);
}

void PuzzlePropImpl::TryBuyActivityCoin() {
    Player* player = SignedInPlayer();
    if (player == nullptr || mPuzzleWindowComp == nullptr) return;
    PuzzleSystem& model = player->GetPuzzleSystem();
    const ActConfig* config = model.GetActivityConfig(model.mCurStageID.activityId);
    PuzzleSystem::ActStageInfo record;
    long long missing = 0;
    long long cost = 0;
    if (config != nullptr && model.GetActStageInfoByActId(kTicketActivity, record)) {
        missing = static_cast<long long>(config->limit2) - record.value2;
        cost = missing * static_cast<long long>(config->limit3);
    }
    // Zero covers three cases at once: no config, no record, and no ticket missing. There is
    // nothing to buy, so no request goes out.
    if (cost <= 0) {
        PlayHideKeys(mUi.pan_buyflower);
        return;
    }
    if (!model.CheckHasStageAct(kTicketActivity)) {
        Notice(kTextActivityClosed);
        model.mCurStageID = StageIDStruct{0, 0};
        model.mCurMapID = MapIDStruct{0, model.mCurMapID.mapId};
        mPuzzleWindowComp->RollBack(PuzzleWindowComp::kWndBigMap);
        LeaveWithCharges();
        return;
    }
    // The purchase panel is left as it is while the diamond shop opens, and the visit does not
    // end.
    if (!CoversCost(player->GetDiamond(), cost)) {
        mPuzzleWindowComp->EnterBuyShop(PuzzleWindowComp::kWndBuyDiamond, true);
        return;
    }
    // No diamonds are deducted here. The request carries the count of missing tickets, and
    // BuyActivityCoinResult handles the outcome.
    GameNetHandler::GetInstance()->BuyActivityTicketsReq(model.mCurStageID.activityId, static_cast<int>(missing));
}

void PuzzlePropImpl::BuyActivityCoinResult(bool bought) {
    PlayHideKeys(mUi.pan_buyflower);
    // An answer that arrives after the page was left starts nothing.
    if (!mVisible) return;
    if (bought) {
        // The start runs through all its checks again, so an activity that closed during the
        // purchase is still noticed, and the stage is entered when the record now holds enough
        // tickets.
        StartActivityBattle();
        GameNetHandler::GetInstance()->ReqWhetherDiamondChanged();
    } else {
        Notice(kTextSomethingWentWrong);
    }
}

}  // namespace VeyGame
