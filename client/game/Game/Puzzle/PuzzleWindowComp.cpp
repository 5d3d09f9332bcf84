/*
 * Holds the pages of level mode and moves between them with a stack of window types.
 * SwitchPuzzleWndType hides what the old window must not leave behind through LeaveWnd, then
 * pushes the new type. RollBack pops types, runs the same LeaveWnd for each, and enters the window
 * now on top again; an empty stack leads to the lobby. Pages are fetched once at finalisation and
 * may be null, so they are tested at each use, and OnDestroy cuts their links to this component.
 */
#include "PuzzleWindowComp.h"

#include <algorithm>

#include "AboutUIImpl.h"
#include "BuyShopImpl.h"
#include "CommonGiftBoxImpl.h"
#include "ControlAdaptor.h"
#include "ControlLookup.h"
#include "GameEvent.h"
#include "GameNetHandlerMail.h"
#include "GameNetHandlerSession.h"
#include "MailBoxWnd.h"
#include "MaxStarWindowImpl.h"
#include "MessageBoxGUIImpl.h"
#include "PanelCenter.h"
#include "PetEvents.h"
#include "Player.h"
#include "PopupGUI.h"
#include "PuzzleBigMapImpl.h"
#include "PuzzleCommonDownImpl.h"
#include "PuzzleCommonHeadImpl.h"
#include "PuzzleDetailImpl.h"
#include "PuzzleFeedBackImpl.h"
#include "PuzzleMapUnlockImpl.h"
#include "PuzzleMonsterMapImpl.h"
#include "PuzzlePropImpl.h"
#include "PuzzleScrollMapImpl.h"
#include "PuzzleSendHeartImpl.h"
#include "PuzzleWindowCompPages.h"
#include "QAGuideImpl.h"
#include "ShoppingMallUIImpl.h"
#include "SignedInPlayer.h"
#include "StatisticImpl.h"
#include "StyleSelectionUIImpl.h"
#include "VeyGameSettingUIImpl.h"
#include "WorldHooks.h"
#include "ZoGUIButton.h"
#include "ubxDebug.h"

namespace VeyGame {

namespace {

// Hides a page at once, without animation, when it is shown.
void HideAtOnce(ZoGUIControl* page) { SetVisibleAtOnce(page, false); }

// Moves the page to the front even though it is hidden, so the order among these pages follows the
// order of the calls in FetchPages.
void BringToFrontAndHide(ZoGUIControl* page) {
    if (page == nullptr) return;
    page->BringToFront();
    page->Hide(true);
}

}  // namespace

const Talum::RTTI PuzzleWindowComp::sRTTI("PuzzleWindowComp", &Talum::GUIComponent::sRTTI);

// ---- Life cycle ----

void PuzzleWindowComp::OnFinalize() {
    GUIComponent::OnFinalize();
    GameNetHandler* hub = GameNetHandler::GetInstance();
    // Without a player no page is fetched, which is one reason the page pointers are tested
    // wherever they are used.
    if (hub->GetPlayer() == nullptr) return;
    mNewMailCount = 0;
    FetchPages();
    // Called for the request it makes; the result is not used here. The counter is reset before
    // it, so that an answer is not overwritten.
    hub->GetMailCount();
    mGiftBox = Own<CommonGiftBoxImpl>(PanelType_CommonGiftBox);
    // Posted after the gift box page is fetched, so that page exists when the event goes out.
    PostPetGuiPlainEvent(GameEvent_GiftBoxesChanged);
}

void PuzzleWindowComp::FetchPages() {
    // The bars show what the server last said the player holds.
    if (Player* player = SignedInPlayer()) {
        // Done before the head and bottom bars are fetched, so they do not start from amounts
        // changed only on the client.
        player->SetGold(player->GetServerGold());
        player->SetDiamond(player->GetServerDiamond());
    }
    mDetail = Own<PuzzleDetailImpl>(PanelType_PuzzleDetail);
    mProp = Own<PuzzlePropImpl>(PanelType_PuzzleProp);
    if ((mCommonHead = Own<PuzzleCommonHeadImpl>(PanelType_PuzzleCommonHead)) != nullptr) {
        mCommonHead->ShowBuyButtons();
    }
    mCommonDown = Own<PuzzleCommonDownImpl>(PanelType_PuzzleCommonDown);
    if ((mSendHeart = Own<PuzzleSendHeartImpl>(PanelType_PuzzleSendHeart)) != nullptr) mSendHeart->RefreshRankList();
    if ((mShoppingMall = Own<ShoppingMallUIImpl>(PanelType_ShoppingMall)) != nullptr)
        BringToFrontAndHide(mShoppingMall);
    if ((mMailBox = Own<MailBoxWnd>(PanelType_MailBox)) != nullptr) HideAtOnce(mMailBox);
    // The shop is not kept in a member; LeaveWnd looks it up again by its panel type.
    if (auto* shop = Own<BuyShopImpl>(PanelType_BuyShop)) {
        shop->mOpenPage = BuyShopImpl::kPageNone;
        shop->Hide(true);
    }
    if ((mBigMap = Own<PuzzleBigMapImpl>(PanelType_PuzzleBigMap)) != nullptr) mBigMap->Hide(true);
    if ((mMapUnlock = Own<PuzzleMapUnlockImpl>(PanelType_PuzzleMapUnlock)) != nullptr) mMapUnlock->ControlHide();
    if ((mSetting = Own<VeyGameSettingUIImpl>(PanelType_Setting)) != nullptr) HideAtOnce(mSetting);
    if ((mStyleSelect = Own<StyleSelectionUIImpl>(PanelType_StyleSelection)) != nullptr)
        BringToFrontAndHide(mStyleSelect);
    if ((mFeedBack = Own<PuzzleFeedBackImpl>(PanelType_PuzzleFeedBack)) != nullptr) BringToFrontAndHide(mFeedBack);
    if ((mMaxStar = Own<MaxStarWindowImpl>(PanelType_MaxStarWindow)) != nullptr) BringToFrontAndHide(mMaxStar);
    if ((mStatistic = Own<StatisticImpl>(PanelType_Statistic)) != nullptr) BringToFrontAndHide(mStatistic);
    if ((mAbout = Own<AboutUIImpl>(PanelType_About)) != nullptr) BringToFrontAndHide(mAbout);
    if ((mQAGuide = Own<QAGuideImpl>(PanelType_QAGuide)) != nullptr) BringToFrontAndHide(mQAGuide);
}

void PuzzleWindowComp::OnDestroy() {
    GUIComponent::OnDestroy();
    // The pages outlive this component: none may keep calling into it.
    if (PanelCenter::self != nullptr) {
        // mUnlinkers[i] belongs to mOwned[i], so the two lists must grow together and in the same
        // order.
        for (std::size_t i = 0; i < mOwned.size(); ++i)
            mUnlinkers[i](PanelCenter::self->GetPanel(mOwned[i], false), this);
    }
    // Emptied so that a second call finds no page left to unlink.
    mOwned.clear();
    mUnlinkers.clear();
    if (PopupGUI::self != nullptr) PopupGUI::self->ForgetCallbacksOf(this);
}

// ---- The stack ----

void PuzzleWindowComp::SwitchPuzzleWndType(WndType type, bool push) {
    // Switching to the type already on top skips LeaveWnd, so a page that is entered again is not
    // hidden first.
    if (!mWndStack.empty() && mWndStack.back() != type) LeaveWnd(mWndStack.back(), type);
    mCurWndType = type;
    // Without push the window becomes current but stays off the stack, so mCurWndType can differ
    // from the top; both RollBack methods handle that first. From a stack of scroll map, entering
    // the detail page with push leaves scroll map, detail.
    if (push) mWndStack.push_back(type);
}

// Also true for windows covered by others, not just the current one.
bool PuzzleWindowComp::IsWndInStack(WndType type) const {
    return std::find(mWndStack.begin(), mWndStack.end(), type) != mWndStack.end();
}

// Pops one window and hides it, but does not enter the one below; that is left to the caller, so
// several steps can be taken before anything is shown. Returns false on an empty stack.
bool PuzzleWindowComp::StepBack(bool& stopAtCard) {
    stopAtCard = false;
    if (mWndStack.empty()) return false;
    const WndType oldType = mWndStack.back();
    mWndStack.pop_back();
    // 0 stands for no window. It matches none of LeaveWnd's special next windows, so the general
    // branch is taken.
    const WndType newType = mWndStack.empty() ? 0 : mWndStack.back();
    LeaveWnd(oldType, newType);
    mCurWndType = newType;
    // Set only for the step from the detail page back to the small map. LeaveWnd has hidden the
    // detail page by then, and RollBack enters nothing.
    stopAtCard = newType == kWndSmallMap && oldType == kWndDetail;
    return true;
}

void PuzzleWindowComp::RollBack() {
    // The current window was entered without push. It is left here, because StepBack only knows
    // the types on the stack.
    if (!mWndStack.empty() && mCurWndType != mWndStack.back()) {
        LeaveWnd(mCurWndType, 0);
        mCurWndType = mWndStack.back();
    }
    bool stopAtCard = false;
    StepBack(stopAtCard);
    if (stopAtCard) return;
    ShowWndAfterRollBack();
}

// With big map, scroll map, detail and prop on the stack and the scroll map as target, two steps
// remove prop and detail, and the scroll map is entered again. If the target is already on top,
// nothing is popped but it is still entered again. The card flag is ignored here.
void PuzzleWindowComp::RollBack(const WndType& target) {
    if (!mWndStack.empty() && mCurWndType != mWndStack.back()) {
        LeaveWnd(mCurWndType, 0);
        mCurWndType = mWndStack.back();
    }
    // A target that is not on the stack unwinds it whole: the player returns to the lobby.
    bool stopAtCard = false;
    while (!mWndStack.empty() && mWndStack.back() != target) StepBack(stopAtCard);
    ShowWndAfterRollBack();
}

void PuzzleWindowComp::ShowWndAfterRollBack() {
    // Nothing is left to return to, so the mask layer is released before the lobby is entered.
    if (mWndStack.empty()) {
        ControlAdaptor::SetMaskLayerUsed(false);
        if (WorldHooks::Get() != nullptr) WorldHooks::Get()->EnterMain();
        return;
    }
    Player* player = SignedInPlayer();
    // Types without a case, the big and small maps among them, become current without being
    // entered again.
    switch (mCurWndType) {
        case kWndScrollMap:
            EnterPuzzleScrollMap(2, false);
            break;
        case kWndDetail:
            // The stack holds only types, so the stage comes from the player's puzzle system; with
            // nobody signed in the page is not entered.
            if (player != nullptr) EnterPuzzleDetail(player->GetPuzzleSystem().mCurStageID.stageId, 2, false);
            break;
        case kWndProp:
            EnterPuzzleProp(false);
            break;
        case kWndMail:
            EnterMail(false);
            break;
        case kWndMapUnlock:
            EnterPuzzleMapUnlock(false);
            break;
        case kWndSetting:
            EnterPuzzleSetting(false);
            break;
        case kWndQA:
            EnterPuzzleQA(false);
            break;
        case kWndAbout:
            EnterPuzzleAbout(false);
            break;
        case kWndStyleSelect:
            EnterPuzzleStyleSelect(false);
            break;
        case kWndFeedBack:
            EnterPuzzleFeedBack(false);
            break;
        case kWndNetData:
            EnterPuzzleNetData(false);
            break;
        case kWndActivityMap:
            if (player != nullptr) {
                // Relies on LeaveWnd keeping mCurMapID when a shop or settings page covers the
                // activity map.
                const MapIDStruct map = player->GetPuzzleSystem().mCurMapID;
                EnterActivityMap(map.activityId, map.mapId, 2, false, false);
            }
            break;
        case kWndShoppingMall:
            EnterShoppingMall(false);
            break;
        case kWndMaxStar:
            EnterMaxStarWindow(-1, -1, false);
            break;
        default:
            break;
    }
}

void PuzzleWindowComp::HideBottomBar() {
    SetShowCommonDown(false);
    if (mCommonDown != nullptr) mCommonDown->SetBlackBgVisible(false);
}

void PuzzleWindowComp::ShowBottomBarDark() {
    SetShowCommonDown(true);
    if (mCommonDown != nullptr) mCommonDown->SetBlackBgVisible(true);
}

// Hides oldType's page and sets the shared bars for newType, which matters only when a map is
// left. Cases that break also hide the head bar at the end; those that return have dealt with it
// themselves or leave it as it is.
void PuzzleWindowComp::LeaveWnd(WndType oldType, WndType newType) {
    Player* player = SignedInPlayer();
    auto leaveSmallMap = [this] {
        if (mCommonDown != nullptr) mCommonDown->LeaveSmallMap();
    };
    auto activityTimeHidden = [this] {
        if (mCommonDown != nullptr) mCommonDown->ShowActivityTime(false);
    };
    // Run when the small map gives way to the big map, or the activity map to the big or scroll
    // map. Other moves keep the id, because a rollback to the activity map reads it.
    auto resetMap = [player] {
        if (player != nullptr) player->GetPuzzleSystem().mCurMapID = MapIDStruct{0, -1};
    };
    switch (oldType) {
        case kWndBigMap:
            // Only another map hides the big map; any other window opens over it, with the bottom
            // bar darkened.
            if (newType == kWndSmallMap || newType == kWndScrollMap || newType == kWndActivityMap) {
                if (mBigMap != nullptr) mBigMap->Hide(true);
                HideBottomBar();
            } else {
                ShowBottomBarDark();
            }
            return;
        case kWndSmallMap:
        case kWndScrollMap:
            // The small map and the scroll map share mScrollMap, so oldType decides below how it
            // is hidden.
            if (newType == kWndPetHome) {
                if (mScrollMap != nullptr) mScrollMap->ControlHide();
                ShowBottomBarDark();
                leaveSmallMap();
            } else if (newType == kWndBigMap) {
                // Only the small map resets the current map id on the way to the big map; the
                // scroll map keeps it.
                if (oldType == kWndSmallMap) {
                    if (mScrollMap != nullptr) mScrollMap->ControlHide();
                    HideBottomBar();
                    resetMap();
                } else {
                    if (mScrollMap != nullptr) mScrollMap->Hide(true);
                    HideBottomBar();
                }
                leaveSmallMap();
            } else if (newType == kWndBuyHeart || newType == kWndBuyGold || newType == kWndBuyDiamond) {
                // The bottom bar is not told that the small map was left, since the purchase page
                // only covers it.
                ShowBottomBarDark();
            } else {
                ShowBottomBarDark();
                leaveSmallMap();
            }
            SetShowCommonHead(false);
            return;
        case kWndDetail:
            if (mDetail != nullptr) mDetail->ControlHide();
            break;
        case kWndProp:
            if (mProp != nullptr) mProp->ControlHide();
            break;
        case kWndGiveHeart:
            if (mSendHeart != nullptr) mSendHeart->ControlHide();
            break;
        case kWndMail:
            HideAtOnce(mMailBox);
            break;
        case kWndBuyHeart:
        case kWndBuyGold:
        case kWndBuyDiamond:
            // Heart, gold and diamond purchases are three window types on one page.
            if (auto* shop = Panel<BuyShopImpl>(PanelType_BuyShop)) shop->Hide(true);
            break;
        case kWndMapUnlock:
            if (mMapUnlock != nullptr) mMapUnlock->ControlHide();
            break;
        case kWndSetting:
        case kWndQA:
        case kWndAbout:
        case kWndStyleSelect:
        case kWndFeedBack:
        case kWndNetData:
        case kWndMaxStar: {
            // Indexed by distance from kWndSetting, so the six types from kWndSetting to
            // kWndNetData must stay consecutive and in this order: kWndAbout is 2 further and
            // picks mAbout. kWndMaxStar is chosen separately and never indexes the array.
            ZoGUIControl* pages[] = {mSetting, mQAGuide, mAbout, mStyleSelect, mFeedBack, mStatistic};
            ZoGUIControl* page =
                oldType == kWndMaxStar ? static_cast<ZoGUIControl*>(mMaxStar) : pages[oldType - kWndSetting];
            if (page != nullptr) page->Hide(true);
            break;
        }
        case kWndActivityMap:
            if (newType == kWndBigMap || newType == kWndScrollMap) {
                if (mMonsterMap != nullptr) mMonsterMap->ControlHide();
                HideBottomBar();
                resetMap();
                leaveSmallMap();
            } else if (newType == kWndPetHome) {
                if (mScrollMap != nullptr) mScrollMap->ControlHide();
                SetShowCommonDown(true);
                leaveSmallMap();
            } else if (newType == kWndShoppingMall) {
                if (mMonsterMap != nullptr) mMonsterMap->ControlHide();
                SetShowCommonDown(false);
                leaveSmallMap();
            } else if (newType == kWndBuyHeart || newType == kWndBuyGold || newType == kWndBuyDiamond ||
                       newType == kWndSetting) {
                // As with the other maps, a purchase page lies over the map, and here the settings
                // page does too; LeaveSmallMap is therefore not called.
                ShowBottomBarDark();
            } else {
                ShowBottomBarDark();
                leaveSmallMap();
            }
            // Runs whichever window comes next, as the activity time belongs to the activity map
            // alone.
            activityTimeHidden();
            break;
        case kWndShoppingMall:
            if (mShoppingMall != nullptr) mShoppingMall->Hide(true);
            SetShowCommonHead(false);
            HideBottomBar();
            return;
        default:
            // 16, 22, 23, 33 and the rest leave nothing to hide.
            return;
    }
    // Reached by the cases that break, so a window that needs the head bar has to show it after
    // the old one is left.
    SetShowCommonHead(false);
}

}  // namespace VeyGame
