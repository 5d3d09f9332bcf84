/*
 * Runs the shop page: lays the offered goods out over swiper pages, sends purchases, answers their
 * replies and leads on to score packages, the lottery and item details. InitShoppingMall counts
 * the offered goods into mPageCount, FillGrid deals them into slots, and FillSlot notes each goods
 * id in mSlotGoods, where SlotClicked finds it when a button is pressed. Purchase replies arrive
 * as events in HandleMallEvent, which hands each to its handler. Separately, Update polls the
 * player's score and rolls the label towards it. OnBound has to run before the filling, because it
 * clears the slot ids and hides the slots.
 */
#include "ShoppingMallUIImpl.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "Amounts.h"
#include "BuyShopImpl.h"
#include "CommonEvent.h"
#include "ConfigCenter.h"
#include "ControlLookup.h"
#include "GameEvent.h"
#include "GameNetHandlerShop.h"
#include "GameNetHandlerUtil.h"
#include "IconPicture.h"
#include "LevelWorldPageHost.h"
#include "LobbyPageHost.h"
#include "PanelCenter.h"
#include "PetEvents.h"
#include "PetInfo.h"
#include "PetSystem.h"
#include "Player.h"
#include "PopupGUI.h"
#include "PuzzleSystem.h"
#include "ShoppingMallSystem.h"
#include "SignedInPlayer.h"
#include "StringHelpers.h"
#include "TextId.h"
#include "UIText.h"
#include "VeyGameConfig.h"
#include "WorldHooks.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUISwiper.h"

namespace VeyGame {

const ZoRTTI ShoppingMallUIImpl::sRTTI("ShoppingMallUIImpl", &VeyWindow::sRTTI);

namespace {

// Goods whose value1 holds this are left out of the grid and out of the page count.
constexpr int kMallTagHidden = 1;
// These kinds are compared with a goods entry's value2. Kinds 4, 5 and 6 have no name here and are
// written as plain numbers below.
constexpr int kMallKindPet = 1;
constexpr int kMallKindProp = 2;
constexpr int kMallKindStageItem = 3;
constexpr int kMallKindPack = 7;
// pricePercent is the share still to be paid, so 100 is the full price and 80 means a fifth off.
constexpr std::uint32_t kMallNoDiscount = 100;
// The activity stage set whose map the not-enough-score message leads to.
constexpr int kMallScoreActivity = 6;

constexpr int kMallCodeNoScore = -100;
constexpr int kMallCodeNoDiamond = -101;
constexpr int kMallCodeInvalid = -105;

ShoppingMallSystem* MallSystem(Player* player) { return player != nullptr ? player->GetShoppingMallSystem() : nullptr; }

// Takes over the callback: it is passed on to the popup, or deleted here when there is no popup to
// hold it. Callers must not use or delete it afterwards. The data pointer must stay valid until
// the player answers.
void MallMessage(int text, int button1, int button2 = -1, MessageSlot* callback = nullptr, void* data = nullptr) {
    if (PopupGUI::self == nullptr) {
        delete callback;
        return;
    }
    PopupGUI::self->ShowMessage(kMessageTypePopUpQu, {UIText(text)}, button1, button2, callback, data);
}

// The event's value i as an int; false when it is not a common event or the value is no int.
bool MallIntValue(const Talum::Event* event, std::size_t i, int& value) {
    // On failure value is left untouched, so callers set their default before the call.
    const CommonEvent* common = CommonEvent::From(event);
    if (common == nullptr || i >= common->mArgs.size() || !common->mArgs[i].is<int>()) return false;
    value = common->mArgs[i].get<int>();
    return true;
}

// A frame of -1, which ProductFrame gives for an item without one, keeps the picture as it is.
// Without the test the cast would turn it into a huge index.
void MallFrame(ZoGUIPictureCondition* picture, int frame) {
    if (picture != nullptr && frame >= 0) picture->SetIndex(static_cast<unsigned long>(frame));
}

// Shows a control with its show animation from the start, as the page's opening does.
void MallShowPlayed(ZoGUIControl* control) {
    if (control == nullptr) return;
    control->Show(true);
    control->SetShowAnimPlay();
}

}  // namespace

// A message may still be open with a callback that points at this page; dropping those callbacks
// keeps a later button press from calling into a destroyed object.
ShoppingMallUIImpl::~ShoppingMallUIImpl() {
    if (PopupGUI::self != nullptr) PopupGUI::self->ForgetCallbacksOf(this);
}

// ---- Binding ----

void ShoppingMallUIImpl::OnBound() {
    // A goods id of -1 marks a slot that nothing has been put in. FillSlot later writes the real
    // id and shows the slot, so slots without goods stay hidden.
    for (auto& page : mSlotGoods) page.fill(-1);
    mChouGoods.fill(-1);
    for (std::size_t i = 0; i < mChouGoods.size(); ++i) {
        for (ZoGUIControl* control : ChouEntryControls(i)) HideControl(control);
    }
    HideControl(mUi.btn_left);
    for (const auto& page : mUi.ZoGUIPage_pan_product) {
        for (ZoGUIPanel* slot : page) HideControl(slot);
    }
    HideControl(mUi.pan_package);
}

// ---- Filling ----

std::uint32_t ShoppingMallUIImpl::DiscountedPrice(std::uint32_t price, std::uint32_t discount) {
    // The product is formed in 64 bits because price times percent can pass 32 bits. Any remainder
    // rounds the price up: 99 at 80 percent gives 7920, so 79 plus 1 makes 80.
    const std::uint64_t whole = static_cast<std::uint64_t>(price) * discount;
    // A percent above 100 may raise the price past 32 bits: held at the largest amount.
    return static_cast<std::uint32_t>(
        std::min<std::uint64_t>(whole / 100 + (whole % 100 != 0 ? 1 : 0), static_cast<std::uint64_t>(kMaxAmount)));
}

// Gives the picture frame for a kind and item id, or -1 when there is none. Prop 3 maps to frame 5
// through the table, and stage item 8 maps to 8 + 7 = 15. Kinds 4 to 6 have one frame each,
// whatever the item id.
int ShoppingMallUIImpl::ProductFrame(int kind, int itemId) {
    switch (kind) {
        case kMallKindProp: {
            static constexpr int kPropFrames[] = {2, 4, 5, 6, 7};
            return itemId >= 1 && itemId <= 5 ? kPropFrames[itemId - 1] : -1;
        }
        case kMallKindStageItem:
            return itemId >= 1 && itemId <= 8 ? itemId + 7 : -1;
        case 4:
            return 1;
        case 5:
            return 2;
        case 6:
            return 0;
        default:
            return -1;
    }
}

// With nobody signed in, the score comes from the empty store score, so Update can call this at
// any time.
std::int64_t ShoppingMallUIImpl::ShopScore() {
    Player* player = SignedInPlayer();
    return player != nullptr ? UnsignedAmount(player->GetStoreScore())
                             : GameNetHandlerUtil::GetEmptyStoreScore().values[0];
}

// A pack is also left out when the lookup finds none for the given time. The count in
// InitShoppingMall and the walk in FillGrid both use this test with the same now, which keeps the
// number of pages in step with the slots filled.
bool ShoppingMallUIImpl::NotOffered(const PkgCS::GoodsInfo& goods, std::uint64_t now) const {
    if (goods.value1 == kMallTagHidden) return true;
    const ShoppingMallSystem* mall = MallSystem(SignedInPlayer());
    return goods.value2 == kMallKindPack &&
           (mall == nullptr || mall->GetGiftPkgInfoByPkgID(static_cast<int>(goods.value3), now) == nullptr);
}

void ShoppingMallUIImpl::InitShoppingMall() {
    // Later calls return here while mFilled is set, so reopening the page does not fill it again.
    if (mFilled) return;
    mFilled = true;
    Player* player = SignedInPlayer();
    const ShoppingMallSystem* mall = MallSystem(player);
    if (mall == nullptr) return;
    // The score rolls up from 0 on the first opening, unless Update has already set this same
    // score as the target; then it stands still.
    SetScoreActionNum(0, UnsignedAmount(player->GetStoreScore()), kScoreSteps);
    const std::uint64_t now = player->GetServerMoniTime();
    int notOffered = 0;
    for (const PkgCS::GoodsInfo& goods : mall->GetGoods()) {
        if (NotOffered(goods, now)) ++notOffered;
    }
    const int offered = static_cast<int>(mall->GetAnnouncedGoodsCount()) - notOffered;
    // Rounds up, so a single goods entry beyond a full page needs a page of its own. The clamp
    // also turns a negative count into 0 pages.
    const int needed = offered / kSlotsPerPage + (offered % kSlotsPerPage != 0 ? 1 : 0);
    // Only the three swiper pages hold slots: paging stops at the last of them.
    mPageCount = std::clamp(needed, 0, kPageCount);
    if (mPageCount <= 1) HideControl(mUi.btn_right);
    if (mPageCount >= 1) FillGrid(now);
    FillBuyScoreUI();
    FillLotteryPrices();
}

// The index n runs on across the pages while s starts again on each, so goods that are skipped
// leave no gap in the grid.
void ShoppingMallUIImpl::FillGrid(std::uint64_t now) {
    const ShoppingMallSystem* mall = MallSystem(SignedInPlayer());
    if (mall == nullptr) return;
    const int total = static_cast<int>(mall->GetAnnouncedGoodsCount());
    int n = 0;
    for (int j = 0; j < mPageCount && j < kPageCount; ++j) {
        if (n >= total) continue;
        int s = 0;
        do {
            const PkgCS::GoodsInfo* goods = mall->GetGoodsInfoByIndex(n++);
            // A missing entry ends this page early; the next page goes on from the index after it.
            if (goods == nullptr) break;
            // In a do-while loop, continue jumps to the condition, so the check of n against total
            // still runs before the next entry is read.
            if (NotOffered(*goods, now)) continue;
            FillSlot(j, s, *goods, now);
            ++s;
        } while (s < kSlotsPerPage && n < total);
    }
}

void ShoppingMallUIImpl::FillSlot(int page, int slot, const PkgCS::GoodsInfo& goods, std::uint64_t now) {
    const auto p = static_cast<std::size_t>(page);
    const auto s = static_cast<std::size_t>(slot);
    mUi.ZoGUIPage_pan_product[p][s]->Show(false);
    // SlotClicked reads this id back when the slot's buy or detail button is pressed.
    mSlotGoods[p][s] = static_cast<int>(goods.goodsId);
    ZoGUIPictureCondition* costType = mUi.picc_costtype[p][s];
    // A score price wins over a diamond price when both are set. DoBuyGoodsWithScore tests them in
    // the same order, so the price shown is the one checked on buying; change both together.
    if (goods.scorePrice != 0) {
        ShowControlIf(costType, true);
        MallFrame(costType, 1);
        SetLabelText(mUi.lab_scorenum[p][s], addSplit(DiscountedPrice(goods.scorePrice, goods.pricePercent), 3));
    } else if (goods.diamondPrice != 0) {
        ShowControlIf(costType, true);
        MallFrame(costType, 0);
        SetLabelText(mUi.lab_scorenum[p][s], addSplit(DiscountedPrice(goods.diamondPrice, goods.pricePercent), 3));
    }
    // The name sits in a fixed-size field that may be filled to its end without a terminator, so
    // strnlen bounds the read.
    SetLabelText(mUi.ZoGUIPage_pan_product_lab_productname[p][s],
                 std::string(goods.name, strnlen(goods.name, sizeof goods.name)));

    // Values 3 to 6 choose tag frames 0 to 3, so a value1 of 4 gives frame 1. Other goods get
    // frame 3 if their percent differs from 100, and no tag otherwise.
    int tag = -1;
    if (goods.value1 >= 3 && goods.value1 <= 6) {
        tag = static_cast<int>(goods.value1) - 3;
    } else if (goods.pricePercent != kMallNoDiscount) {
        tag = 3;
    }
    if (tag >= 0) {
        MallFrame(mUi.picc_tips[p][s], tag);
        ShowControlIf(mUi.picc_tips[p][s], true);
    }
    if (goods.value4 > 1) {
        SetLabelText(mUi.lab_ItemNum[p][s], "x" + std::to_string(goods.value4));
        ShowControlIf(mUi.lab_ItemNum[p][s], true);
    }

    const int kind = static_cast<int>(goods.value2);
    const int itemId = static_cast<int>(goods.value3);
    ZoGUIPicture* pet = mUi.ZoGUIPage_pan_product_pic_petall[p][s];
    ZoGUIPictureCondition* product = mUi.ZoGUIPage_pan_product_picc_product[p][s];
    // A pet is drawn as an avatar on its own picture control, so the product picture in the same
    // slot is hidden.
    if (kind == kMallKindPet) {
        ShowControlIf(pet, true);
        HideControl(product);
        PetSystem* pets = SignedInPlayer() != nullptr ? SignedInPlayer()->GetPetSystem() : nullptr;
        if (pets != nullptr) pets->SetPicWithPetAvatar(pet, itemId);
    } else if (kind == kMallKindPack) {
        const ShoppingMallSystem* mall = MallSystem(SignedInPlayer());
        // The same now as in NotOffered is used, so a pack that passed there is looked up under
        // the same time here.
        const PkgCS::StoreGiftPkgConfig* pack = mall != nullptr ? mall->GetGiftPkgInfoByPkgID(itemId, now) : nullptr;
        if (pack != nullptr) {
            MallFrame(product, pack->value == 0 ? 16 : 17);
            ShowIcon(product, ShopGoodsIcon(kind, itemId, ShopIconSize::kSlot));
        }
    } else {
        MallFrame(product, ProductFrame(kind, itemId));
        // The goods drawn as what they are, from the icon table.
        ShowIcon(product, ShopGoodsIcon(kind, itemId, ShopIconSize::kSlot));
    }
}

// ---- Opening and leaving ----

void ShoppingMallUIImpl::ShowInitAni() {
    for (ZoGUIControl* control :
         {static_cast<ZoGUIControl*>(mUi.lab_onetimesnum), static_cast<ZoGUIControl*>(mUi.btn_onetimes),
          static_cast<ZoGUIControl*>(mUi.lab_tentimesnum), static_cast<ZoGUIControl*>(mUi.btn_tentimes),
          static_cast<ZoGUIControl*>(mUi.swip_shop)}) {
        MallShowPlayed(control);
    }
    // OnNoEnoughDiamond switches this button off; playing the opening turns it on again.
    SetControlActive(mUi.pan_BuyScore_btn_Confirm, true);
    PlayShowKeys(mUi.pan_usescore);
    PlayShowKeys(mUi.pic_BG);
    PlayShowKeys(mUi.lab_timestips);
    PlayShowKeys(mUi.pic_link1);
    PlayShowKeys(mUi.pic_link2);
}

void ShoppingMallUIImpl::SetHadEnterShoppingMall(bool entered) {
    if (ShoppingMallSystem* mall = MallSystem(SignedInPlayer())) mall->SetHadEnterShoppingMall(entered);
}

// Where the player lands depends on mBackTarget: 0 leads to the main window, while 3, 4 and 5 are
// handed to OnlyForShowBuy. Without a main window nothing happens, not even the hiding.
void ShoppingMallUIImpl::HideShoppingMallWnd() {
    if (mMainWindowComp == nullptr) return;
    Hide(false);
    switch (mBackTarget) {
        case 0:
            mMainWindowComp->BackMainWindow();
            mMainWindowComp->SetPanelAnimPlay(true);
            break;
        case 3:
        case 4:
        case 5:
            mMainWindowComp->OnlyForShowBuy(mBackTarget);
            break;
        default:
            break;
    }
    // The target holds for one closing; the next goes back to the main window unless it is set
    // again.
    mBackTarget = 0;
}

void ShoppingMallUIImpl::LeavePage() {
    PostPetEntityEvent(GameEvent_UiCloseSound);
    // A puzzle host takes precedence over the main window, and the same order is used in
    // CallBackToActivity.
    if (mPuzzleWindowComp != nullptr) {
        mPuzzleWindowComp->RollBack();
    } else if (mMainWindowComp != nullptr) {
        mMainWindowComp->PopUIStatus();
        mMainWindowComp->BackMainWindow();
        mMainWindowComp->SetPanelAnimPlay(true);
        mMainWindowComp->SetMainWindowBGShow();
    }
}

void ShoppingMallUIImpl::HandleMallEvent(Talum::Event* event) {
    if (event == nullptr) return;
    switch (event->mID) {
        case GameEvent_LotteryDrawn:
            HandleLotterySuccess(event);
            break;
        case GameEvent_LotteryFailed:
            HandleLotteryFail(event);
            break;
        case GameEvent_ScoreBought:
            HandleBuyGoodsWithScoreSuccess(event);
            break;
        case GameEvent_ScoreBuyFailed:
            HandleBuyGoodsWithScoreFail(event);
            break;
        case GameEvent_DiamondBought:
            HandleBuyScoreWithDiamondSuccess(event);
            break;
        // Any event id without a case above is handled as a failed diamond purchase, so a new
        // event sent here needs its own case.
        default:
            HandleBuyScoreWithDiamondFail(event);
            break;
    }
}

// ---- The rolling score ----

void ShoppingMallUIImpl::Update(float seconds) {
    BoundPage::Update(seconds);
    UpdateChou10Ani(seconds);
    const std::int64_t score = ShopScore();
    // The score is compared on every update, so a change from any source starts a roll without an
    // event. The roll begins at the last target: from 100 to 150 if the score was 100 before.
    if (mScoreTarget != score) SetScoreActionNum(mScoreTarget, score, kScoreSteps);
    mScoreScroll.Update();
    SetLabelText(mUi.lab_shopscore, addSplit(mScoreScroll.GetCurrent(), 3));
}

void ShoppingMallUIImpl::SetScoreActionNum(std::int64_t from, std::int64_t to, std::int32_t steps) {
    // The change animation plays for a real change of target. If the target is already the given
    // score, the scroll is set from that score to itself and shows it at once. mScoreTarget is
    // read twice here, so it must be written last.
    if (from != to && to != mScoreTarget) ReplayControl(mUi.pic_AniScoreChange);
    mScoreScroll.Init(mScoreTarget == to ? to : from, to, steps);
    mScoreTarget = to;
}

// ---- Paging ----

void ShoppingMallUIImpl::MoveSwiper(int page) { mUi.swip_shop->SetCurrPage(page, true); }

// Both arrows are brought up to date even when the page does not move. From page 1 of 3, one press
// leads to page 0, hides the left arrow and shows the right one.
void ShoppingMallUIImpl::PageLeft() {
    if (mCurPage > 0) MoveSwiper(--mCurPage);
    if (mCurPage == 0) HideControl(mUi.btn_left);
    if (mCurPage + 1 < mPageCount) ShowControlIf(mUi.btn_right, true);
}

void ShoppingMallUIImpl::PageRight() {
    if (mCurPage + 1 < mPageCount) MoveSwiper(++mCurPage);
    if (mCurPage > 0) ShowControlIf(mUi.btn_left, true);
    if (mCurPage + 1 == mPageCount) HideControl(mUi.btn_right);
}

void ShoppingMallUIImpl::OnEventSwiperChanged(ZoGUIEventArgs& args) {
    BoundPage::OnEventSwiperChanged(args);
    // With no second page to go to, any swipe is answered by moving back to the current page.
    if (mPageCount <= 1) {
        MoveSwiper(mCurPage);
        return;
    }
    if (args.mSender != mUi.swip_shop) return;
    const int p = mUi.swip_shop->mCurrPage;
    if (p == mCurPage) {
        MoveSwiper(p);
    } else if (p > mCurPage) {
        ShowControlIf(mUi.btn_left, true);
        if (p < mPageCount) {
            mCurPage = p;
            if (p == mPageCount - 1) HideControl(mUi.btn_right);
        } else {
            // The swiper can be dragged onto a page that holds no goods. With two filled pages, a
            // swipe to page 2 is sent back to page 1 and the right arrow goes away.
            mCurPage = mPageCount - 1;
            MoveSwiper(mCurPage);
            HideControl(mUi.btn_right);
        }
    } else if (p >= 0) {
        ShowControlIf(mUi.btn_right, true);
        mCurPage = p;
        if (p == 0) HideControl(mUi.btn_left);
    }
}

// ---- Clicks ----

void ShoppingMallUIImpl::OnEventButtonClick(ZoGUIEventArgs& args) {
    BoundPage::OnEventButtonClick(args);
    ZoGUIControl* sender = args.mSender;
    if (sender == nullptr) return;
    const std::string& name = sender->mName;
    if (sender == mUi.btn_back) {
        LeavePage();
    } else if (sender == mUi.btn_left) {
        PageLeft();
    } else if (sender == mUi.btn_right) {
        PageRight();
    } else if (sender == mUi.btn_buyscore) {
        // Most buttons are told apart by their control pointer, but those that share a name, or
        // are matched by name, are compared as text.
        ShowBuyScoreUI();
    } else if (name == "btn_buy1" || name == "btn_buy2") {
        DoBuyScoreWithDiamond(name == "btn_buy1" ? 1 : 2);
    } else if (sender == mUi.btn_onetimes) {
        DoLottery(1);
    } else if (sender == mUi.btn_tentimes) {
        DoLottery(10);
    } else if (sender == mUi.pan_Detail_btn_Confirm) {
        PlayHideKeys(mUi.pan_Detail);
    } else if (sender == mUi.pan_BuyScore_btn_Confirm) {
        ConfirmNameIcon();
    } else if (name == "btn_SingleBack" || name == "btn_OK") {
        CloseLotteryPanel(sender);
    } else if (name == "btn_package") {
        for (int i = 0; i < kPackSlots; ++i) {
            // All buttons of the pack panel share one name, so the pointer gives the slot, and
            // ShowPackage has stored that slot's item in mPackageItems.
            if (sender != mUi.btn_package[static_cast<std::size_t>(i)]) continue;
            const PackageItem& item = mPackageItems[i];
            ShowNormalItem(item.kind, item.itemId, item.name.c_str());
            break;
        }
    } else if (sender == mUi.btn_Closed) {
        PlayHideKeys(mUi.pan_package);
    } else {
        SlotClicked(sender);
    }
}

bool ShoppingMallUIImpl::SlotClicked(const ZoGUIControl* sender) {
    // Just the visible page is searched; the range check guards the index into mSlotGoods.
    if (mCurPage < 0 || mCurPage >= kPageCount) return false;
    const auto p = static_cast<std::size_t>(mCurPage);
    for (std::size_t s = 0; s < mSlotGoods[p].size(); ++s) {
        if (sender == mUi.pan_product_btn_buy[p][s]) {
            DoBuyGoodsWithScore(mSlotGoods[p][s]);
            return true;
        }
        if (sender == mUi.btn_productdetail[p][s]) {
            ShowProductDetail(mSlotGoods[p][s]);
            return true;
        }
    }
    return false;
}

// ---- Purchases ----

void ShoppingMallUIImpl::DoBuyGoodsWithScore(int goodsId) {
    Player* player = SignedInPlayer();
    const ShoppingMallSystem* mall = MallSystem(player);
    const PkgCS::GoodsInfo* goods = mall != nullptr ? mall->GetGoodsInfoByID(goodsId) : nullptr;
    if (goods == nullptr) return;
    if (goods->scorePrice != 0) {
        if (static_cast<std::uint32_t>(player->GetStoreScore()) <
            DiscountedPrice(goods->scorePrice, goods->pricePercent)) {
            ShowNoEnoughScoreTips();
            return;
        }
    } else if (goods->diamondPrice != 0) {
        if (static_cast<std::uint32_t>(player->GetDiamond()) <
            DiscountedPrice(goods->diamondPrice, goods->pricePercent)) {
            OnNoEnoughDiamond();
            return;
        }
    }
    // As a named local, asking lives until the function ends and so spans the request; an unnamed
    // temporary would be gone before the next line.
    const PageAsking asking(PanelType_ShoppingMall);
    GameNetHandler::GetInstance()->ReqStoreScoreBuy(goodsId);
}

void ShoppingMallUIImpl::HandleBuyGoodsWithScoreSuccess(Talum::Event* event) {
    const ShoppingMallSystem* mall = MallSystem(SignedInPlayer());
    if (mall == nullptr) return;
    // The defaults stand when the event lacks a value, so a reply without a flag is treated as
    // flag 0.
    int goodsId = 0;
    int flag = 0;
    MallIntValue(event, 0, goodsId);
    MallIntValue(event, 1, flag);
    std::vector<std::string> texts;
    if (flag == 1) {
        texts.push_back(UIText(kTextBoughtToMailbox));
    } else if (flag == 0) {
        // Goods no longer in the shop's list get the general text.
        const PkgCS::GoodsInfo* goods = mall->GetGoodsInfoByID(goodsId);
        const bool pet = goods != nullptr && goods->value2 == kMallKindPet;
        texts.push_back(UIText(pet ? kTextBoughtPet : kTextBoughtInBag));
    }
    if (PopupGUI::self != nullptr) PopupGUI::self->ShowMessage(kMessageTypePopUpQu, texts, kMessageButtonOk);
}

// A reply without a code counts as 0, which has no case and so ends in the general failure text.
void ShoppingMallUIImpl::HandleBuyGoodsWithScoreFail(Talum::Event* event) {
    if (MallSystem(SignedInPlayer()) == nullptr) return;
    int code = 0;
    if (!MallIntValue(event, 0, code)) code = 0;
    switch (code) {
        case kMallCodeNoScore:
            ShowNoEnoughScoreTips();
            break;
        case kMallCodeNoDiamond:
            OnNoEnoughDiamond();
            break;
        case kMallCodeInvalid:
            OnInvalidItem();
            break;
        default:
            MallMessage(kTextBuyFailed, kMessageButtonOk);
            break;
    }
}

// Offers the stages while the score activity is open and the score packages otherwise. mTipContext
// records which message was shown, so that CallBackToActivity can read the buttons correctly. It
// is a member because the popup keeps its address after this function has returned.
void ShoppingMallUIImpl::ShowNoEnoughScoreTips() {
    Player* player = SignedInPlayer();
    auto* callback = new ZoMemberSlot2<ShoppingMallUIImpl, int, void*>(this, &ShoppingMallUIImpl::CallBackToActivity);
    if (player != nullptr && player->GetPuzzleSystem().CheckHasStageAct(kMallScoreActivity)) {
        mTipContext = 0;
        MallMessage(kTextNoShopScoreActivity, kMessageButtonPlayStages, kMessageButtonScorePackage, callback,
                    &mTipContext);
    } else {
        mTipContext = 1;
        MallMessage(kTextNoShopScore, kMessageButtonScorePacks, kMessageButtonLater, callback, &mTipContext);
    }
}

// Button 0 means something different in each message: the stages for tip 0, the score packages for
// tip 1. In the tip 0 message the packages are button 1.
void ShoppingMallUIImpl::CallBackToActivity(int button, void* context) {
    const int tip = context != nullptr ? *static_cast<const int*>(context) : -1;
    Player* player = SignedInPlayer();
    // The activity is checked again because it may have ended while the message was open; the
    // press then does nothing.
    if (tip == 0 && player != nullptr && player->GetPuzzleSystem().CheckHasStageAct(kMallScoreActivity)) {
        if (button == 1) {
            ShowBuyScoreUI();
        } else if (button == 0) {
            if (mPuzzleWindowComp != nullptr) {
                mPuzzleWindowComp->RollBack();
            } else if (mMainWindowComp != nullptr) {
                PuzzleSystem& puzzle = player->GetPuzzleSystem();
                // The wanted map is noted before either branch: the stage set can be entered at
                // once if mEnterPuzzle is set, and otherwise the stage list is requested first.
                puzzle.mRequestMap[0] = kMallScoreActivity;
                puzzle.mRequestMap[1] = 0;
                if (WorldHooks::Get() != nullptr) {
                    WorldHooks::Get()->SetEntryReason(kMallScoreActivity);
                }
                if (puzzle.mEnterPuzzle) {
                    mMainWindowComp->EnterPuzzle(kMallScoreActivity);
                } else {
                    const PageAsking asking(PanelType_ShoppingMall);
                    GameNetHandler::GetInstance()->ReqStageGetStageList(0);
                }
            }
        }
        return;
    }
    if (button == 0 && tip == 1) ShowBuyScoreUI();
}

// Opens the diamond shop in front of this page. The confirm button is switched off whether or not
// that shop could be found, and ShowInitAni switches it on again.
void ShoppingMallUIImpl::OnNoEnoughDiamond() {
    auto* shop = ZoDynamicCast<BuyShopImpl>(
        PanelCenter::self != nullptr ? PanelCenter::self->GetPanel(PanelType_BuyShop, true) : nullptr);
    if (shop != nullptr) {
        shop->BringToFront();
        shop->OnOpenBuyDiamond();
    }
    SetControlActive(mUi.pan_BuyScore_btn_Confirm, false);
}

void ShoppingMallUIImpl::OnInvalidItem() { MallMessage(kTextGoodsNotSold, kMessageButtonOk); }

// ---- The item detail and the gift-pack panel ----

void ShoppingMallUIImpl::ShowProductDetail(int goodsId) {
    const ShoppingMallSystem* mall = MallSystem(SignedInPlayer());
    const PkgCS::GoodsInfo* goods = mall != nullptr ? mall->GetGoodsInfoByID(goodsId) : nullptr;
    if (goods == nullptr) return;
    // Packs open the panel with their contents; other goods go to the single-item detail.
    if (goods->value2 != kMallKindPack) {
        const std::string name(goods->name, strnlen(goods->name, sizeof goods->name));
        ShowNormalItem(static_cast<int>(goods->value2), static_cast<int>(goods->value3), name.c_str());
        return;
    }
    ShowPackage(*goods);
}

void ShoppingMallUIImpl::ShowPackage(const PkgCS::GoodsInfo& goods) {
    MallShowPlayed(mUi.pan_package);
    const ShoppingMallSystem* mall = MallSystem(SignedInPlayer());
    // Time 0: the pack's dates are not checked here.
    const PkgCS::StoreGiftPkgConfig* pack =
        mall != nullptr ? mall->GetGiftPkgInfoByPkgID(static_cast<int>(goods.value3), 0) : nullptr;
    if (pack == nullptr) return;
    SetLabelText(mUi.pan_package_lab_Title, std::string(pack->name, strnlen(pack->name, sizeof pack->name)));
    // The player needs no check of its own: a pack was found, so MallSystem had a signed-in player
    // to work from.
    PetSystem* pets = SignedInPlayer()->GetPetSystem();
    const int count = std::min<int>(pack->goodsCount, kPackSlots);
    for (int i = 0; i < count; ++i) {
        const PkgCS::GoodsInfo& item = pack->goods[i];
        // Kind, id and a copy of the name are kept for each slot, so a later click on it can open
        // the detail without looking the pack up again.
        PackageItem& record = mPackageItems[i];
        record.kind = static_cast<int>(item.value2);
        record.itemId = static_cast<int>(item.value3);
        record.name.assign(item.name, strnlen(item.name, sizeof item.name));
        const auto s = static_cast<std::size_t>(i);
        ZoGUIPictureCondition* product = mUi.pan_scorepackage_picc_product[s];
        ZoGUIPicture* pet = mUi.pan_scorepackage_pic_petall[s];
        SetLabelText(mUi.lab_numpackage[s], "x" + std::to_string(item.value4));
        // The slots are reused from pack to pack, so the product picture is shown and the pet
        // hidden before the kind is looked at; a pet then swaps the two.
        ShowControlIf(product, true);
        HideControl(pet);
        switch (record.kind) {
            case kMallKindPet:
                HideControl(product);
                ShowControlIf(pet, true);
                if (pets != nullptr) pets->SetPicWithPetAvatar(pet, record.itemId);
                break;
            case kMallKindProp:
            case kMallKindStageItem:
                MallFrame(product, ProductFrame(record.kind, record.itemId));
                break;
            case 4:
                MallFrame(product, 1);
                break;
            case 5:
                MallFrame(product, 2);
                break;
            case 6:
                MallFrame(product, 0);
                break;
            default:
                break;
        }
        // Kinds 2 to 6 get an icon from the table on top of their frame; pets already have their
        // avatar.
        if (record.kind >= kMallKindProp && record.kind <= 6) {
            ShowIcon(product, ShopGoodsIcon(record.kind, record.itemId, ShopIconSize::kPack));
        }
    }
}

void ShoppingMallUIImpl::ShowNormalItem(int kind, int itemId, const char* name) {
    // Kinds 4 to 6 have no detail view, so the panel is not even opened for them.
    if (kind >= 4 && kind <= 6) return;
    MallShowPlayed(mUi.pan_Detail);
    SetLabelText(mUi.pan_Detail_lab_productname, name != nullptr ? name : "");
    // The panel may still show the last item, so it is set back to the tool layout without tips;
    // the branches below then show what their kind needs.
    HideControl(mUi.pan_petinfo);
    ShowControlIf(mUi.pan_toolsinfo, true);
    HideControl(mUi.lab_toolstips);
    VeyGameConfig* config = ConfigCenter::self != nullptr ? ConfigCenter::self->GetVeyGameConfig() : nullptr;
    if (kind == kMallKindStageItem) {
        const VeyGameConfig::PuzzlePropData* prop =
            config != nullptr ? config->GetPuzzlePropDataByPropID(itemId) : nullptr;
        // A stage item without config data keeps the tips hidden but still gets its picture.
        if (prop != nullptr) {
            SetLabelText(mUi.lab_toolstips, UIText(prop->infoText));
            ShowControlIf(mUi.lab_toolstips, true);
        }
        MallFrame(mUi.pan_toolsinfo_picc_product, ProductFrame(kind, itemId));
        ShowIcon(mUi.pan_toolsinfo_picc_product, ShopGoodsIcon(kind, itemId, ShopIconSize::kDetail));
    } else if (kind == kMallKindProp) {
        SetLabelText(mUi.lab_toolstips, config != nullptr ? config->GetPropShortInfo(itemId) : std::string());
        ShowControlIf(mUi.lab_toolstips, true);
        MallFrame(mUi.pan_toolsinfo_picc_product, ProductFrame(kind, itemId));
        ShowIcon(mUi.pan_toolsinfo_picc_product, ShopGoodsIcon(kind, itemId, ShopIconSize::kDetail));
    } else if (kind == kMallKindPet) {
        ShowControlIf(mUi.pan_petinfo, true);
        HideControl(mUi.pan_toolsinfo);
        PetSystem* pets = SignedInPlayer() != nullptr ? SignedInPlayer()->GetPetSystem() : nullptr;
        if (pets == nullptr) return;
        ShowControlIf(mUi.pan_petinfo_pic_petall, true);
        pets->SetPicWithPetAvatar(mUi.pan_petinfo_pic_petall, itemId);
        const PetSpecies* species = pets->FindPetSpecies(itemId);
        if (species == nullptr) return;
        // Star levels count from 1 and frames from 0, so level 3 uses frame 2. Level 0 would give
        // -1, which MallFrame ignores.
        MallFrame(mUi.pan_petinfo_picc_Star, species->starLevel - 1);
        ShowControlIf(mUi.pan_petinfo_picc_Star, true);
        SetLabelText(mUi.lab_Grow, std::to_string(species->attackGrow));
        ShowControlIf(mUi.lab_Grow, true);
        SetLabelText(mUi.pan_petinfo_lab_Attack, std::to_string(species->baseAttack));
        ShowControlIf(mUi.pan_petinfo_lab_Attack, true);
    }
}

}  // namespace VeyGame
