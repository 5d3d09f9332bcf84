// The level-mode window component's enter operations, bars and requests.

#include <algorithm>
#include <string>
#include <vector>

#include "AboutUIImpl.h"
#include "Amounts.h"
#include "BuyShopImpl.h"
#include "CommonGiftBoxImpl.h"
#include "ConfigCenter.h"
#include "ControlAdaptor.h"
#include "ControlLookup.h"
#include "CvPlatformUtil.h"
#include "Entity/Entity.h"
#include "Entity/EntityManager.h"
#include "EnvelopeRecords.h"
#include "GameEvent.h"
#include "GameNetHandlerBattle.h"
#include "GameNetHandlerFriend.h"
#include "GameNetHandlerMail.h"
#include "GameNetHandlerSession.h"
#include "GameNetHandlerStage.h"
#include "MailBoxWnd.h"
#include "MaxStarWindowImpl.h"
#include "PanelCenter.h"
#include "PetEvents.h"
#include "Player.h"
#include "PopupGUI.h"
#include "PuzzleCommonDownImpl.h"
#include "PuzzleCommonHeadImpl.h"
#include "PuzzleDetailImpl.h"
#include "PuzzleFeedBackImpl.h"
#include "PuzzleGameManager.h"
#include "PuzzleMapUnlockImpl.h"
#include "PuzzleMonsterMapImpl.h"
#include "PuzzlePropImpl.h"
#include "PuzzleScrollMapImpl.h"
#include "PuzzleSendHeartImpl.h"
#include "PuzzleWindowComp.h"
#include "PuzzleWindowCompPages.h"
#include "QAGuideImpl.h"
#include "RemoveLogic/GameData/RecordOperate.h"
#include "ShoppingMallUIImpl.h"
#include "SignedInPlayer.h"
#include "StatisticImpl.h"
#include "StringHelpers.h"
#include "StyleSelectionUIImpl.h"
#include "TextId.h"
#include "UIText.h"
#include "VeyGameConfig.h"
#include "VeyGameSettingUIImpl.h"
#include "WorldHooks.h"
#include "ZoGUIWindow.h"
#include "ubxDebug.h"

namespace VeyGame {

namespace {

// The unlock request's waiting view.
// The scroll map's activity.
constexpr std::int32_t kScrollMapActivity = 6;
// Below this many diamonds the gold prompt quotes the shop's diamond offer.
constexpr std::int32_t kFewDiamonds = 10;
constexpr const char* kFeedbackProduct = "Tollika";

// Looked up anew on each call, because the result points into the signed-in player and is null
// when nobody is signed in. Callers use it within one operation and don't store it.
PuzzleSystem* Model() {
    Player* player = SignedInPlayer();
    return player != nullptr ? &player->GetPuzzleSystem() : nullptr;
}

// Raises a page without making it visible. Pages entered through this are shown by their own
// ControlShow, or by a separate Show call, later in the same operation.
void ToFront(ZoGUIControl* page) {
    if (page != nullptr) page->BringToFront();
}

void ShowFront(ZoGUIControl* page) {
    if (page == nullptr) return;
    page->BringToFront();
    page->Show(true);
}

// The lobby never owns the level pages' message boxes: a box to this component.
void ShowBox(std::int32_t text, ZoMemberSlot2<PuzzleWindowComp, int, void*>* callback = nullptr) {
    // Without a popup GUI nobody takes the callback over, so it is freed here. Callers can
    // therefore pass a new slot without checking for the popup first.
    if (PopupGUI::self == nullptr) {
        delete callback;
        return;
    }
    if (callback != nullptr) {
        PopupGUI::self->ShowMessage(kMessageTypePopUpQu, {UIText(text)}, kMessageButtonOk, callback);
    } else {
        PopupGUI::self->ShowMessage(kMessageTypePopUpQu, {UIText(text)}, kMessageButtonOk);
    }
}

}  // namespace

// ---- Entering windows ----

void PuzzleWindowComp::EnterPuzzleScrollMap(CrossPuzzleWorldType worldType, bool push) {
    // Without a signed-in player the operation stops before it touches the stack, so the window on
    // top stays current.
    PuzzleSystem* model = Model();
    if (model == nullptr) return;
    // This acts on the bottom bar held from an earlier entry. SetShowCommonDown further down
    // fetches the bar again.
    if (mCommonDown != nullptr && model->CheckHasStageAct(kScrollMapActivity)) mCommonDown->ShowActivityButtons(true);
    // Activity id 0 stands for the normal maps. Only the activity part is reset; the stage number
    // is kept.
    model->mCurStageID.activityId = 0;
    mScrollMap = Own<PuzzleScrollMapImpl>(PanelType_PuzzleScrollMap);
    SwitchPuzzleWndType(kWndScrollMap, push);
    ToFront(mScrollMap);
    // The bars are raised after the page, so they end up in front of it. Reversing the order would
    // put the map over them.
    SetShowCommonDown(true);
    if (mCommonDown != nullptr) mCommonDown->SetBlackBgVisible(false);
    SetShowCommonHead(true);
    // The component's own record of the visible map is brought in line with the model first, and
    // the bottom bar is then told the same number, with 0 as the activity.
    mShownSmallMap = model->mCurMapID.mapId;
    if (mCommonDown != nullptr) mCommonDown->EnterSmallMap(mShownSmallMap, 0);
    if (mScrollMap != nullptr) {
        mScrollMap->ControlShow(worldType);
        mScrollMap->CheckShowNewbie();
    }
}

// Puts the level card for a stage on screen. The card's Refresh and ControlShow get no stage
// number, so the model's current stage is set before either is called.
void PuzzleWindowComp::EnterPuzzleDetail(int stage, CrossPuzzleWorldType worldType, bool push) {
    SwitchPuzzleWndType(kWndDetail, push);
    ToFront(mDetail);
    if (PuzzleSystem* model = Model()) {
        const int activity = model->mCurMapID.activityId;
        // The activity comes from the map the player is on. On an activity 6 map, stage 3 becomes
        // {6, 3} and the current map stays as it is. On a normal map it becomes {0, 3}, and the
        // next line also moves the current map to the one that holds stage 3.
        model->mCurStageID = StageIDStruct{activity, stage};
        if (activity == 0) model->mCurMapID = MapIDStruct{0, model->GetMapIdByStageId(stage)};
    }
    if (mDetail != nullptr) mDetail->Refresh();
    SetShowCommonHead(true);
    if (mDetail != nullptr) mDetail->ControlShow(worldType);
}

void PuzzleWindowComp::EnterActivityMap(int activity, int map, CrossPuzzleWorldType worldType, bool show, bool push) {
    PuzzleSystem* model = Model();
    if (model == nullptr) return;
    // The activity may have ended since the player was offered it, so this is tested before
    // anything is recorded on the stack.
    if (!model->CheckHasStageAct(activity)) {
        ShowBox(kTextActivityClosed);
        // The map is reset before rolling back because both bars read its activity id when they
        // are shown. With {0, 0} they come up as for the normal maps.
        model->mCurMapID = MapIDStruct{0, 0};
        RollBack();
        return;
    }
    // This has to come before SetShowCommonDown and SetShowCommonHead, which take the activity
    // from the model's current map and not from an argument.
    model->mCurMapID = MapIDStruct{activity, map};
    // The page already held is reused. The scroll map, in contrast, is fetched from the registry
    // on every entry.
    if (mMonsterMap == nullptr) mMonsterMap = Own<PuzzleMonsterMapImpl>(PanelType_PuzzleMonsterMap);
    SwitchPuzzleWndType(kWndActivityMap, push);
    ToFront(mMonsterMap);
    SetShowCommonDown(true);
    if (mCommonDown != nullptr) {
        mCommonDown->SetBlackBgVisible(false);
        mCommonDown->EnterSmallMap(1, activity);
        mCommonDown->ShowActivityTime(true);
    }
    SetShowCommonHead(true);
    if (mMonsterMap != nullptr) mMonsterMap->ControlShow(show, worldType);
}

void PuzzleWindowComp::EnterPuzzleProp(bool push) {
    SwitchPuzzleWndType(kWndProp, push);
    ToFront(mProp);
    SetShowCommonHead(true);
    if (mProp != nullptr) mProp->ControlShow();
}

void PuzzleWindowComp::EnterGiveHeart(bool push) {
    SwitchPuzzleWndType(kWndGiveHeart, push);
    ToFront(mSendHeart);
    // The send-hearts page is shown without the top bar, unlike the level card and the item page.
    SetShowCommonHead(false);
    if (mSendHeart != nullptr) mSendHeart->ControlShow();
}

// Does the stack work itself instead of calling SwitchPuzzleWndType: it leaves the window on top,
// makes the mail window current and records it when push is set.
void PuzzleWindowComp::EnterMail(bool push) {
    if (!mWndStack.empty()) LeaveWnd(mWndStack.back(), kWndMail);
    mCurWndType = kWndMail;
    if (push) mWndStack.push_back(kWndMail);
    ShowFront(mMailBox);
    if (mMailBox != nullptr) mMailBox->ResetButtonState();
    Player* player = SignedInPlayer();
    MailSystem* mail = player != nullptr ? player->GetMailSystem() : nullptr;
    if (mail == nullptr) return;
    bool any = false;
    // Each of the two mail types is asked for separately and in full, from index 0 up to its
    // total. With totals of 4 and 0, one request goes out for four mails of type 1 and type 2 is
    // skipped.
    for (int type : {1, 2}) {
        const int total = mail->GetMailCountInfoByType(type).totalCount;
        if (total == 0) continue;
        any = true;
        GetMailList(0, total, type);
    }
    // With no mail of either type no request was sent, so no answer would refresh the page. This
    // event does it instead: OnPageEvent handles it by refreshing the mailbox's list.
    if (!any) PostPetGuiPlainEvent(GameEvent_MailBoxEmpty);
}

void PuzzleWindowComp::EnterBuyShop(WndType type, bool push) {
    if (!mWndStack.empty()) {
        LeaveWnd(mWndStack.back(), type);
        // A second shop page replaces the first on the stack.
        const WndType top = mWndStack.back();
        // Keeps at most one shop entry on top when the player goes from one shop to another. From
        // [13, 15, gold], entering the diamond shop with push gives [13, 15, diamond], so one
        // roll-back leads to the item page and not to the gold shop.
        if (top == kWndBuyHeart || top == kWndBuyGold || top == kWndBuyDiamond) mWndStack.pop_back();
    }
    if (type != kWndBuyHeart && type != kWndBuyGold && type != kWndBuyDiamond) return;
    mCurWndType = type;
    if (push) mWndStack.push_back(type);
    // One page serves all three shops, and the type picks which one it opens. It is fetched on
    // each entry, as the component has no member for it.
    if (auto* shop = Own<BuyShopImpl>(PanelType_BuyShop)) {
        shop->BringToFront();
        if (type == kWndBuyDiamond) {
            shop->OnOpenBuyDiamond();
        } else if (type == kWndBuyGold) {
            shop->OnOpenBuyCoin();
        } else {
            shop->OnOpenBuyHeart();
        }
    }
    SetShowCommonHead(true);
}

void PuzzleWindowComp::EnterPuzzleMapUnlock(bool push) {
    SwitchPuzzleWndType(kWndMapUnlock, push);
    ToFront(mMapUnlock);
    SetShowCommonHead(true);
    if (mMapUnlock != nullptr) mMapUnlock->ControlShow();
}

void PuzzleWindowComp::EnterPuzzleSetting(bool push) {
    SwitchPuzzleWndType(kWndSetting, push);
    // The window type has been switched by now even if the registry had no settings page, so the
    // stack still matches the path the player took.
    if (mSetting == nullptr) return;
    // The stored settings are loaded before the page is shown, so that it comes up with current
    // values. SettingShowPlay follows once it is visible.
    mSetting->LoadSettingConfig();
    ShowFront(mSetting);
    mSetting->SettingShowPlay();
}

void PuzzleWindowComp::EnterPuzzleQA(bool push) {
    SwitchPuzzleWndType(kWndQA, push);
    ShowFront(mQAGuide);
}

void PuzzleWindowComp::EnterPuzzleAbout(bool push) {
    SwitchPuzzleWndType(kWndAbout, push);
    // The settings page is hidden explicitly here, as it is on entering the style, feedback and
    // network data pages, so that it doesn't stay visible behind the new page.
    if (mSetting != nullptr) mSetting->Hide(true);
    if (mAbout != nullptr) mAbout->LoadBaseInfo();
    ShowFront(mAbout);
}

void PuzzleWindowComp::EnterPuzzleStyleSelect(bool push) {
    SwitchPuzzleWndType(kWndStyleSelect, push);
    if (mSetting != nullptr) mSetting->Hide(true);
    if (mStyleSelect != nullptr) mStyleSelect->LoadStyleConfig();
    ShowFront(mStyleSelect);
}

void PuzzleWindowComp::EnterPuzzleFeedBack(bool push) {
    SwitchPuzzleWndType(kWndFeedBack, push);
    if (mSetting != nullptr) mSetting->Hide(true);
    ShowFront(mFeedBack);
}

void PuzzleWindowComp::EnterPuzzleNetData(bool push) {
    SwitchPuzzleWndType(kWndNetData, push);
    if (mSetting != nullptr) mSetting->Hide(true);
    ToFront(mStatistic);
    if (mStatistic != nullptr) {
        mStatistic->RefreshStatistic();
        mStatistic->Show(true);
    }
}

void PuzzleWindowComp::EnterShoppingMall(bool push) {
    SwitchPuzzleWndType(kWndShoppingMall, push);
    if (mShoppingMall != nullptr) {
        // The mall is filled before it is shown, and its opening animation starts only once the
        // page is in front and visible.
        mShoppingMall->InitShoppingMall();
        ShowFront(mShoppingMall);
        mShoppingMall->ShowInitAni();
    }
    SetShowCommonHead(true);
    SetShowCommonDown(false);
}

void PuzzleWindowComp::EnterMaxStarWindow(int activityId, int smallMapId, bool push) {
    SwitchPuzzleWndType(kWndMaxStar, push);
    if (mMaxStar == nullptr) return;
    mMaxStar->Show(true);
    mMaxStar->BringToFront();
    mMaxStar->RefreshMaxStarWindow(activityId, smallMapId);
}

// The pet home doesn't go on the stack: only the current type changes, and the path below stays as
// it was. When the pet pages close, GameEvent_PetPagesClosed brings the map, the bars and the item
// page back.
void PuzzleWindowComp::EnterPetHome() {
    if (mProp != nullptr) mProp->ControlHide();
    SetShowCommonHead(false);
    mCurWndType = kWndPetHome;
    PostPetEntityEvent(GameEvent_PetHomeFromLevelMode);
}

void PuzzleWindowComp::EnterPuzzleScrollMapAfterUnlock() {
    // If the scroll map isn't on the path, the loop below would find no stopping point and unwind
    // the whole stack, so nothing is done.
    if (!IsWndInStack(kWndScrollMap)) return;
    while (!mWndStack.empty() && mWndStack.back() != kWndScrollMap) RollBack();
    // Push is false because the loop stopped with the scroll map already on top. From [13, 24] one
    // roll-back leaves [13], and pushing here would record it twice. Type 4 tells the page it is
    // entered after an unlock.
    EnterPuzzleScrollMap(4, false);
}

// ---- The bars ----

void PuzzleWindowComp::ShowBottomBar(bool show, bool toFront) {
    // The bar is fetched again on each call, also when it is only to be hidden. The member can
    // thus change or become null here, which is why callers test it again after showing the bar.
    mCommonDown = Own<PuzzleCommonDownImpl>(PanelType_PuzzleCommonDown);
    if (mCommonDown == nullptr) return;
    if (!show) {
        mCommonDown->Hide(true);
        return;
    }
    PuzzleSystem* model = Model();
    const int activity = model != nullptr ? model->mCurMapID.activityId : 0;
    if (toFront) {
        mCommonDown->ControlShow(activity);
    } else {
        mCommonDown->ControlShowButNotBringToFront(activity);
    }
    // The mail count is passed on only for the normal maps. It is the number last stored by
    // UpdateNewMailCount, so showing the bar doesn't count again.
    if (activity <= 0) mCommonDown->SetNewMailCount(mNewMailCount);
}

void PuzzleWindowComp::ShowTopBar(bool show, bool toFront) {
    mCommonHead = Own<PuzzleCommonHeadImpl>(PanelType_PuzzleCommonHead);
    if (mCommonHead == nullptr) return;
    if (!show) {
        mCommonHead->ControlHide();
        return;
    }
    PuzzleSystem* model = Model();
    // A negative activity id is treated as a normal map: -1 gives 0, while 6 stays 6. Without a
    // player the bar is shown for activity 0 too.
    const int activity = model != nullptr ? std::max(model->mCurMapID.activityId, 0) : 0;
    if (toFront) {
        mCommonHead->ControlShow(activity);
    } else {
        mCommonHead->ControlShowButNotBringToFront(activity);
    }
}

void PuzzleWindowComp::SetShowCommonDown(bool show) { ShowBottomBar(show, true); }
void PuzzleWindowComp::SetShowCommonHead(bool show, int) { ShowTopBar(show, true); }
void PuzzleWindowComp::SetShowCommonDownButNotBringToFront(bool show) { ShowBottomBar(show, false); }
void PuzzleWindowComp::SetShowCommonHeadButNotBringToFront(bool show, int) { ShowTopBar(show, false); }

// Works on the bar already held and does not fetch one, so it has no effect until ShowTopBar has
// run once.
void PuzzleWindowComp::SetCommonHeadEnable(bool enable) {
    if (mCommonHead != nullptr) mCommonHead->SetHeartButton(enable);
}

// ---- A stage ----

void PuzzleWindowComp::StartPuzzleGame() {
    PuzzleSystem* model = Model();
    // The server accepted the start; a configuration it sent that the level rules refuse ends here,
    // as a refused start does, rather than on a level screen without a board.
    if (model != nullptr && GameNetHandler::GetInstance()->IsNetConnect()) {
        const StageIDStruct stage = model->mCurStageID;
        std::string error;
        if (!PuzzleGameManager::AcceptsStageConfig(stage.activityId, stage.stageId, &error)) {
            ubxLog("PuzzleWindowComp: stage %d/%d not started, the rules refuse its configuration: %s",
                   stage.activityId, stage.stageId, error.c_str());
            // The report takes no negative activity id, so -1 is sent as 0.
            PuzzleGameManager::ReportUnplayedStage(std::max(stage.activityId, 0), stage.stageId, false);
            // The refusal is handled before the scene is removed, so the player is still in level
            // mode and can be taken back to the map. StageStartNotAccepted then turns on again
            // what EnterPuzzleSelect switched off.
            StageStartRefused();
            StageStartNotAccepted();
            return;
        }
    }
    if (Talum::EntityManager::self != nullptr && GetEntity() != nullptr) {
        // After this the function uses only the local model pointer and global objects, none of
        // the component's members, because removing the entity may take this component with it.
        // Keep it that way when adding steps.
        Talum::EntityManager::self->RemoveEntity(GetEntity(), true);
    }
    if (model != nullptr) {
        // A new stage starts its purchases afresh: the price index and the ticket purchase's stamp.
        model->mBuyTimes = 0;
        model->mTicketBuyStamp = 0;
    }
    // Counterpart of GameEvent_WorldLoaded, which turns the mask layer on again when level mode is
    // loaded.
    ControlAdaptor::SetMaskLayerUsed(false);
    if (WorldHooks::Get() == nullptr) return;
    if (model != nullptr) WorldHooks::Get()->SetEntryReason(model->mCurStageID.stageId);
    if (RecordOperate* recorder = RecordOperate::GetInstance()) recorder->SetCloseBatchFlag(false);
    WorldHooks::Get()->EnterPuzzleGame();
}

void PuzzleWindowComp::EnterPuzzleSelect(bool flag) {
    Player* player = SignedInPlayer();
    if (player == nullptr) return;
    PuzzleSystem& model = player->GetPuzzleSystem();
    // The top bar stops following the player's values while the start is under way.
    // StageStartNotAccepted switches this on again if the start comes to nothing.
    if (mCommonHead != nullptr) mCommonHead->mTrackPlayerValues = false;
    const StageIDStruct stage = model.mCurStageID;
    const bool guide = model.IsInNewGuideStage(stage);
    const bool timeLimit = model.IsInTimeLimitStage(stage);
    // Guide and time-limited stages get no random item, which the request expresses as -1. Any
    // other stage sends the type the player holds for index 0.
    const int randomItem = guide || timeLimit ? -1 : static_cast<int>(player->GetStageRandomItemType(0));
    const int activity = stage.activityId < 0 ? 0 : stage.activityId;
    // The callback of an earlier start request is dropped before the new request goes out, so a
    // late answer to the old one can't be taken for this one.
    player->ClearStartBattleReqIDCallBack();
    const std::int32_t request = GameNetHandler::GetInstance()->ReqStartPuzzleGame(
        activity, stage.stageId, model.mChooseItems, flag, randomItem);
    // A result of 0 carries no request id, so the stored one is left unchanged.
    if (request != 0) player->mStartBattleReqId = static_cast<std::uint32_t>(request);
}

// ---- Unlocking the next small map ----

bool PuzzleWindowComp::UnlockSmallMap() {
    Player* player = SignedInPlayer();
    if (player == nullptr) return false;
    PuzzleSystem& model = player->GetPuzzleSystem();
    const int map = model.mCurMapID.mapId;
    const std::vector<PuzzleBigMapItem> maps = model.GetPuzzleBigMapItems();
    // The model starts on map -1: a map below 1, like one past the list, has nothing to unlock.
    if (map < 1 || map > static_cast<int>(maps.size())) return false;
    // Maps are numbered from 1 and the list from 0, so map 3 reads maps[2]. The range check above
    // makes this index valid.
    const int needed = maps[static_cast<std::size_t>(map) - 1].value1;
    int collected = 0;
    // Adds up the stars of the map's stages. A stage without a record adds nothing, and the record
    // is cleared on each round so that no stars carry over from the stage before.
    for (const auto& stage : model.GetStageItemsBySmallMapId(map)) {
        PkgCS::StageData record{};
        if (model.GetStageData(StageIDStruct{0, stage.first}, record)) collected += static_cast<int>(record.stars);
    }
    // Each missing star costs one diamond. With 20 stars needed and 17 collected, 3 are missing
    // and 3 diamonds must be covered. With 20 or more collected the unlock is free and the
    // diamonds aren't looked at.
    const int missing = needed - collected;
    if (missing < 1 || CoversCost(player->GetDiamond(), missing)) {
        if (PopupGUI::self != nullptr)
            PopupGUI::self->ShowNetworkLoadWithOutStop("wait for response", PkgCS::kCmdStageSmallMapUnlockReq, false);
        // True means only that the request was made. The outcome arrives later as
        // GameEvent_SmallMapUnlocked or GameEvent_SmallMapUnlockFailed, which OnPageEvent passes
        // to the unlock page.
        model.UnlockSmallmap();
        return true;
    }
    // False marks a failure found here, before any request. The failure event from the server
    // passes true.
    if (mMapUnlock != nullptr) mMapUnlock->UnlockSmallMapFail(false);
    EnterBuyShop(kWndBuyDiamond, true);
    return false;
}

// ---- Other operations ----

void PuzzleWindowComp::SwipSmallMap(int map) {
    // The bottom bar leaves the old map before it is given the new one further down.
    if (mScrollMap != nullptr && mCommonDown != nullptr) mCommonDown->LeaveSmallMap();
    // Only the map on display changes; the model's current map is not touched here.
    mShownSmallMap = map;
    if (mGiftBox != nullptr) mGiftBox->ShowButNotBringToFront();
    // The bars and the gift box are shown without being raised, so a swipe doesn't change which
    // page lies in front.
    SetShowCommonHeadButNotBringToFront(true);
    if (mCommonDown != nullptr) mCommonDown->EnterSmallMap(map, 0);
    SetShowCommonDownButNotBringToFront(true);
}

void PuzzleWindowComp::UpdateNewMailCount() {
    Player* player = SignedInPlayer();
    MailSystem* mail = player != nullptr ? player->GetMailSystem() : nullptr;
    // Without a mail system the last count is kept, not reset to zero.
    if (mail == nullptr) return;
    mNewMailCount = mail->GetMailCountInfoByType(1).unreadCount + mail->GetMailCountInfoByType(2).unreadCount;
    if (mCommonDown != nullptr) mCommonDown->SetNewMailCount(mNewMailCount);
}

void PuzzleWindowComp::GetMailList(int start, int count, int type) {
    // Both numbers are converted to unsigned for the request, where -1 would turn into a huge
    // value, so negative ones are turned away first.
    if (count < 1 || start < 0) return;
    // The loading mark stays until GameEvent_FriendMailDone takes it away.
    if (mMailBox != nullptr) mMailBox->ShowMailLoading(true);
    // Must remain a named local: it has to live until the request in the next statement has been
    // made.
    const PageAsking asking(PanelType_MailBox);
    GameNetHandler::GetInstance()->GetMailList(static_cast<unsigned>(start), static_cast<unsigned>(count),
                                               static_cast<unsigned>(type));
}

void PuzzleWindowComp::ReqAllFriendRank(int stage) { GameNetHandler::GetInstance()->ReqAllFriendRank(stage); }

void PuzzleWindowComp::ReqSmallMapFriends(int first, int second) {
    GameNetHandler::GetInstance()->ReqSmallMapFriends(first, second);
}

bool PuzzleWindowComp::ReqStageBestRank(const MapIDStruct& map) {
    if (map.activityId != 0) return false;
    GameNetHandler::GetInstance()->ReqStageBestRank(5, static_cast<unsigned>(map.mapId));
    return true;
}

bool PuzzleWindowComp::GetPropDiscount(int type, int key1, int key2, int& discount) {
    return GameNetHandler::GetInstance()->GetPuzzleItemActivity(type, key1, key2, discount);
}

void PuzzleWindowComp::PlayHeartExplode() {
    Talum::Entity* entity = GetEntity();
    if (entity == nullptr) return;
    // The event lives on the stack, so it is handed to the entity directly and not queued.
    Talum::Event burst(Talum::kEventTypeEntity, GameEvent_HeartBurstSound, nullptr);
    entity->OnEvent(&burst);
}

void PuzzleWindowComp::LockMonsterMap(bool lock) {
    if (mScrollMap != nullptr) mScrollMap->LockMonsterMap(lock);
}

void PuzzleWindowComp::StopScrollMap() {
    if (mScrollMap != nullptr) mScrollMap->StopScrollMap();
}

void PuzzleWindowComp::ShowAllPassPanel() {
    if (mCommonDown != nullptr) mCommonDown->ShowAllPassPanel();
}

// ---- Feedback and the purchase prompts ----

void PuzzleWindowComp::Feedback(std::string text) {
    // The text was taken by value, so trimming changes only this copy.
    TrimString(text);
    if (text.empty() || text == "\n") {
        ShowBox(kTextFeedbackEmpty);
        // The page stays open after an empty text, so its send button has to work again for
        // another try.
        if (mFeedBack != nullptr) mFeedBack->SetSendFeedbackBtnEnable();
        return;
    }
    CvPlatformUtil::GetIns()->SendFeedback(kFeedbackProduct, text);
    // The page is closed by the box's callback, OnSendMailSuccess, so it stays behind the message
    // until the player answers it.
    ShowBox(kTextFeedbackSent,
            new ZoMemberSlot2<PuzzleWindowComp, int, void*>(this, &PuzzleWindowComp::OnSendMailSuccess));
}

void PuzzleWindowComp::OnSendMailSuccess(int, void*) {
    if (mFeedBack != nullptr) {
        mFeedBack->SetSendFeedbackBtnEnable();
        mFeedBack->SetFeedBackContactPanel(false);
    }
    RollBack();
}

void PuzzleWindowComp::ShowNotEnoughMoney() {
    Player* player = SignedInPlayer();
    std::string text = UIText(kTextNotPossibleNow);
    // With 9 diamonds the text quotes the diamond offer, with 10 the general text is kept. Without
    // a player the general text is used too.
    if (player != nullptr && player->GetDiamond() < kFewDiamonds) {
        text = UIText(kTextBuyGoldWithDiamonds);
        int offer = 0;
        if (ConfigCenter::self != nullptr && ConfigCenter::self->GetVeyGameConfig() != nullptr) {
            offer = ConfigCenter::self->GetVeyGameConfig()->GetShopDiamondData(0, 2).goldCount;
        }
        const std::string mark = "$coin$";
        // Replaces every mark in the text. With an offer of 500 each "$coin$" becomes "500". The
        // search resumes at the inserted digits, which can't contain the mark, so the loop ends.
        for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at)) {
            text.replace(at, mark.size(), std::to_string(offer));
        }
    }
    // The slot for the callback is created only after this check, so there is nothing to free on
    // leaving here.
    if (PopupGUI::self == nullptr) return;
    PopupGUI::self->ShowMessage(kMessageTypePVENews, {text}, kMessageButtonOk,
                                new ZoMemberSlot2<PuzzleWindowComp, int, void*>(this, &PuzzleWindowComp::OnBuyCoin));
}

void PuzzleWindowComp::OnNoEnoughDiamond(int button, void*) {
    // Only button 0 leads to the shop. The shop is pushed, so rolling back returns to the window
    // the player came from.
    if (button == 0) EnterBuyShop(kWndBuyDiamond, true);
}

void PuzzleWindowComp::OnBuyCoin(int, void*) { EnterBuyShop(kWndBuyGold, true); }

}  // namespace VeyGame
