/*
 * Runs the shop window, whose heart, gold and diamond pages share one animated frame. The open
 * methods show a page, and list rows are filled from the config as they appear or when the shop is
 * refreshed. A click on a row's button becomes a server request for hearts and gold, or a store
 * payment for diamonds. Closing takes two steps: the cancel button starts the hide animation, and
 * its end returns control to whichever owner window is set. The owner pointers and the open page
 * are the state that ties opening and closing together.
 */
#include "BuyShopImpl.h"

#include <cstddef>
#include <cstdlib>
#include <iterator>
#include <string>

#include "ConfigCenter.h"
#include "ControlLookup.h"
#include "GameEvent.h"
#include "GameNetHandlerBattle.h"
#include "GameNetHandlerPet.h"
#include "GameNetHandlerSession.h"
#include "GameNetHandlerShop.h"
#include "LevelWorldPageHost.h"
#include "LobbyPageHost.h"
#include "PanelCenter.h"
#include "PetEvents.h"
#include "PetHomePageHost.h"
#include "Player.h"
#include "RateSystem.h"
#include "RoundResultPageHost.h"
#include "SignedInPlayer.h"
#include "StorePayments.h"
#include "TextId.h"
#include "TimeWraper.h"
#include "UIText.h"
#include "VeyGameConfig.h"
#include "ZoGUIActorKeyCtrl.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIListBox.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ubxDebug.h"

namespace VeyGame {

namespace {

// The kind selects both the config's offer list and the row layout in BindOfferRow, so the two
// must agree.
constexpr int kOfferHearts = 1;
constexpr int kOfferGold = 2;
constexpr std::int64_t kSecondsPerDay = 86400;

// Gives null when there is no config center, so callers test the result before using it.
VeyGameConfig* Config() { return ConfigCenter::self != nullptr ? ConfigCenter::self->GetVeyGameConfig() : nullptr; }

// Empties a list and gives it count rows, which fill when shown.
void Rebuild(ZoGUIListBoxBase* list, int count) {
    list->DelItemAll();
    // The test also keeps a negative count from turning into a huge unsigned row count.
    if (count > 0) list->AddItem(0, static_cast<unsigned long>(count));
}

// The leading decimal integer of a field (blanks, a sign, digits), 0 without digits.
int FieldValue(const std::string& field) { return static_cast<int>(std::strtol(field.c_str(), nullptr, 10)); }

// Three "-"-separated fields of one half of an end text; characters past the third are dropped.
void SplitFields(const std::string& part, int out[3]) {
    // "2024-05-06" gives 2024, 5 and 6: the fields are read in base 10, so a leading zero does not
    // matter. Fields that are absent stay empty and give 0, and a third "-" ends the loop before
    // the index can leave the array.
    std::string fields[3];
    std::size_t at = 0;
    for (char c : part) {
        if (c == '-') {
            if (++at >= 3) break;
        } else {
            fields[at] += c;
        }
    }
    for (int i = 0; i < 3; ++i) out[i] = FieldValue(fields[i]);
}

// The heart or gold row's controls, which the two rows lay out alike.
struct OfferRow {
    // BindOfferRow fills these members by position, so a member that is added or moved needs the
    // same change in both of its lists.
    ZoGUIPictureCondition* picture;
    ZoGUIPanel* plain;
    ZoGUIPanel* discount;
    ZoGUILabel* count;
    ZoGUILabel* now;
    ZoGUILabel* gift;
    ZoGUILabel* price;
    ZoGUIButton* buy;
};

// Binds a heart (kind 1) or gold (kind 2) row; false, logged by the binding, when it lacks a control.
bool BindOfferRow(ZoGUIControl* item, int kind, OfferRow& out) {
    if (kind == kOfferHearts) {
        BuyHeartRowBinder row;
        if (!row.Bind(item)) return false;
        // The binder is a local object; just the control pointers are copied out of it.
        out = {row.picc_heart,   row.Pan_buyheart,  row.Pan_buydiscount,     row.Lab_heart,
               row.Lab_heartnow, row.lab_heartgift, row.Lab_buyheartdiamond, row.btn_buyheart};
        return true;
    }
    BuyGoldRowBinder row;
    if (!row.Bind(item)) return false;
    out = {row.picc_diamond, row.Pan_buygold,  row.Pan_buydiscount, row.Lab_gold,
           row.Lab_goldnow,  row.lab_goldgift, row.lad_diamond,     row.btn_buy};
    return true;
}

}  // namespace

const ZoRTTI BuyShopImpl::sRTTI("BuyShopImpl", &VeyWindow::sRTTI);

// The heart and gold lists are filled if the config is there, and the diamond list makes its own
// check. The animation handler sits on the frame panel, not on the window, because the frame is
// what moves when the shop opens and closes.
void BuyShopImpl::OnBound() {
    VeyGameConfig* config = Config();
    if (config != nullptr) {
        Rebuild(mUi.ListBoxCol_Heart, config->GetShopDiamondLength(kOfferHearts));
        Rebuild(mUi.ListBoxCol_Gold, config->GetShopDiamondLength(kOfferGold));
    }
    RegisterCtrlHandler(ZoGUIEvent_Show, this,
                        new ZoGUIEventHandlerMem<BuyShopImpl>(this, &BuyShopImpl::CbOnShopEnter));
    RegisterCtrlHandler(ZoGUIEvent_Hide, this, new ZoGUIEventHandlerMem<BuyShopImpl>(this, &BuyShopImpl::CbOnShopExit));
    RegisterCtrlHandler(ZoGUIEvent_AnimStop, mUi.pan_buyItem,
                        new ZoGUIEventHandlerMem<BuyShopImpl>(this, &BuyShopImpl::CbOnShopHideOver));
    RebuildDiamondList();
}

// ---- Owners, opening and page switches ----

void BuyShopImpl::ForgetOwners() {
    // CbOnShopHideOver goes to the first owner that is set, so a pointer left from an earlier
    // opening could send the player to the wrong window. Clearing the page as well makes the next
    // opening play the frame's animation.
    mMainWindowComp = nullptr;
    mPuzzleWindowComp = nullptr;
    mPetHomeWindowComp = nullptr;
    mAccountsComp = nullptr;
    mOpenPage = kPageNone;
}

void BuyShopImpl::OnOpenBuyHeart() {
    Show(true);
    SetPageVisible(kPageHeart);
    if (mMainWindowComp != nullptr) mMainWindowComp->ControlMainWin(false);
}

void BuyShopImpl::OnOpenBuyCoin() { OpenPaidPage(kPageGold); }

void BuyShopImpl::OnOpenBuyDiamond() {
    // The page is opened first; the bonus panels are then hidden, and they stay so until
    // RefreshMp4Diamond chooses one.
    OpenPaidPage(kPageDiamond);
    if (StorePayments* store = StorePayments::Get()) store->RequesetProductList(true);
    HideAllMpPages();
    SetVisibleAtOnce(mUi.ListBoxCol_Diamond, true);
}

// The gold and diamond pages also hide the lobby's match and pet views, which the heart page
// leaves alone. Either owner may be null, and then its calls are skipped.
void BuyShopImpl::OpenPaidPage(std::int32_t page) {
    Show(true);
    SetPageVisible(page);
    if (mMainWindowComp != nullptr) {
        mMainWindowComp->ControlMainWin(false);
        mMainWindowComp->HidePvpMatch();
        mMainWindowComp->HidePetHome();
    }
    if (mAccountsComp != nullptr) mAccountsComp->HidePetHome();
}

void BuyShopImpl::SetPageVisible(std::int32_t page) {
    mUi.TabPage_Heart->Hide(true);
    mUi.TabPage_Diamond->Hide(true);
    mUi.TabPage_Gold->Hide(true);
    // No open page means the frame itself is appearing, so it is hidden, shown and animated. With
    // a page already open this is a tab switch, and the frame is shown without replaying its
    // entrance. The test must come before mOpenPage takes the new page.
    if (mOpenPage == kPageNone) {
        mUi.pan_buyItem->Hide(false);
        mUi.pan_buyItem->Show(false);
        mUi.pan_buyItem->SetShowAnimPlay();
    } else {
        mUi.pan_buyItem->Show(true);
    }
    mOpenPage = page;
    // A page value that matches none of the three leaves all the tabs hidden.
    if (page == kPageHeart) mUi.TabPage_Heart->Show(true);
    if (page == kPageDiamond) mUi.TabPage_Diamond->Show(true);
    if (page == kPageGold) mUi.TabPage_Gold->Show(true);
}

// ---- Lists ----

void BuyShopImpl::ResetShopData() {
    VeyGameConfig* config = Config();
    // Without a config both lists are emptied, whereas RebuildDiamondList then leaves its list as
    // it was.
    Rebuild(mUi.ListBoxCol_Heart, config != nullptr ? config->GetShopDiamondLength(kOfferHearts) : 0);
    Rebuild(mUi.ListBoxCol_Gold, config != nullptr ? config->GetShopDiamondLength(kOfferGold) : 0);
}

// Heart and gold rows are redrawn in place, which is enough when an activity changes. The diamond
// list is rebuilt, since its number of products can change.
void BuyShopImpl::RefreshAllShop() {
    RefreshOfferList(mUi.ListBoxCol_Gold, kOfferGold);
    RefreshOfferList(mUi.ListBoxCol_Heart, kOfferHearts);
    RebuildDiamondList();
    if (SignedInPlayer() != nullptr) mUi.btn_Rate->Hide(true);
}

void BuyShopImpl::ControlRateBtn(bool) { mUi.btn_Rate->Hide(true); }

void BuyShopImpl::ResetDiamodShop(int count) { Rebuild(mUi.ListBoxCol_Diamond, count); }

void BuyShopImpl::RebuildDiamondList() {
    VeyGameConfig* config = Config();
    if (config == nullptr) return;
    // The refresh comes first so that the count below is taken from the updated products.
    config->RefreshShowIap();
    Rebuild(mUi.ListBoxCol_Diamond, config->GetIapProductCount());
}

void BuyShopImpl::RefreshOfferList(ZoGUIListBoxBase* list, int kind) {
    for (unsigned long i = 0; i < list->GetItemCount(); ++i) {
        ZoGUIListBoxAdvItem* row = list->GetItem(i);
        // Rows without a valid index are passed over, as there is no offer to draw in them.
        if (row != nullptr && row->GetIndex() >= 0) RefreshOfferRow(row, row->GetIndex(), kind);
    }
}

void BuyShopImpl::RefreshOfferRow(ZoGUIListBoxAdvItem* row, int index, int kind) {
    VeyGameConfig* config = Config();
    OfferRow controls{};
    if (row == nullptr || config == nullptr || !BindOfferRow(row, kind, controls)) return;
    // Both layouts are hidden first, since a row may have been drawn before with the other one. At
    // most one is shown again, and an index past the offers leaves the row with neither.
    controls.discount->Hide(true);
    controls.plain->Hide(true);
    controls.picture->SetIndex(index);
    if (index >= config->GetShopDiamondLength(kind)) return;
    const ShopDiamondData& offer = config->GetShopDiamondData(index, kind);
    const std::int32_t count = kind == kOfferHearts ? offer.heartCount : offer.goldCount;
    int extra = 0;
    std::uint64_t key = 0;
    // A running activity adds a bonus to the offer. With a count of 100 and an extra of 20, the
    // bonus label ends in 20 and the total reads "x120"; without an activity the plain layout
    // shows 100.
    if (GameNetHandler::GetInstance()->GetShopActivity(offer.shopId, extra, key)) {
        controls.discount->Show(true);
        controls.gift->SetTextA(UIText(kTextBonus) + std::to_string(extra));
        // The sum is made in 64 bits so that two large 32-bit values cannot overflow.
        controls.now->SetTextA("x" + std::to_string(static_cast<std::int64_t>(count) + extra));
    } else {
        controls.plain->Show(true);
        controls.count->SetTextA(std::to_string(count));
    }
    controls.price->SetTextA(std::to_string(offer.diamondPrice));
}

// Maps an icon number to a picture index: 3 gives 2, 7 gives 3 and 12 gives 0. Numbers from 13 up
// fall back to 4, so a product with a new number still gets a picture.
std::int32_t BuyShopImpl::DiamondPicture(std::uint32_t productNumber) {
    static constexpr std::int32_t kPictures[] = {0, 1, 1, 2, 2, 2, 2, 3, 3, 3, 4, 0, 0};
    return productNumber < sizeof kPictures / sizeof kPictures[0] ? kPictures[productNumber] : 4;
}

void BuyShopImpl::RefreshBuyDiamod(ZoGUIListBoxAdvItem* row, int index) {
    VeyGameConfig* config = Config();
    BuyDiamondRowBinder controls;
    if (row == nullptr || !controls.Bind(row)) return;
    // The tag marks, by the tag number that names them.
    ZoGUILabel* const marks[] = {controls.lab_buydiamondtag0, controls.lab_buydiamondtag1, controls.lab_buydiamondtag2,
                                 controls.lab_buydiamondtag3};
    // A redrawn row may still show the mark of its former product, so the marks are hidden before
    // the product is looked up.
    for (ZoGUILabel* mark : marks) {
        if (mark->mVisible) mark->Hide(true);
    }
    IapProductData product{};
    // Stays -1 unless the lookup sets it, and then no mark is shown at the end.
    int tag = -1;
    const bool found = config != nullptr && config->GetIapProductInfo(index, product, &tag);
    if (found) controls.picc_diamond->SetIndex(DiamondPicture(product.iconIndex));
    controls.Pan_buydiscount->Hide(true);
    controls.Pan_buydiamond->Show(true);
    // Without a product the row keeps its plain layout, and its texts are not touched.
    if (!found) return;
    controls.Lab_diamondnum->SetTextA(std::to_string(product.diamonds));
    // A product with a bonus grants its count and the bonus: the row shows both, as a discounted
    // heart or gold row does.
    if (product.bonusDiamonds > 0) {
        // The plain layout shown above is swapped for the discount one. For 60 diamonds with a
        // bonus of 6 the total reads "x66".
        controls.Pan_buydiamond->Hide(true);
        controls.Pan_buydiscount->Show(true);
        controls.lab_diamondgift->SetTextA(UIText(kTextBonus) + std::to_string(product.bonusDiamonds));
        controls.Lab_diamondnow->SetTextA("x" + std::to_string(product.diamonds + product.bonusDiamonds));
    }
    // The id is a fixed array that may be filled to its last byte without a NUL, so its length is
    // limited to the array's size.
    const std::string id(product.productId, strnlen(product.productId, sizeof product.productId));
    DynamicPrice price;
    // A failed lookup shows a blank price, whatever it may have left in the text.
    if (!config->GetIapDynamicPrice(id, price)) price.priceText.clear();
    controls.lab_rmbicon->SetTextA(price.priceText);
    // The whole price text goes into the icon label, so the amount label is emptied to keep its
    // old text from standing beside it.
    controls.lab_rmb->SetTextA("");
    ubxDebug("BuyShop: price of %s is \"%s\"\n", id.c_str(), price.priceText.c_str());
    // The tag comes from the product data, so its range is checked before it indexes the four
    // marks.
    if (tag >= 0 && static_cast<std::size_t>(tag) < std::size(marks)) marks[static_cast<std::size_t>(tag)]->Show(true);
}

void BuyShopImpl::OnEventListBoxItemShow(ZoGUIEventArgs& args) {
    BoundPage::OnEventListBoxItemShow(args);
    // The event carries the row as a plain number in its second parameter and the index in the
    // first. The cast back to a list item gives null for another kind of control, and the event is
    // then dropped.
    auto* row = reinterpret_cast<ZoGUIControl*>(args.mParam2);
    auto* item = ZoDynamicCast<ZoGUIListBoxAdvItem>(row);
    if (item == nullptr || args.mSender == nullptr) return;
    const int index = static_cast<int>(args.mParam1);
    if (args.mSender == mUi.ListBoxCol_Heart) {
        RefreshOfferRow(item, index, kOfferHearts);
    } else if (args.mSender == mUi.ListBoxCol_Gold) {
        RefreshOfferRow(item, index, kOfferGold);
    } else if (args.mSender == mUi.ListBoxCol_Diamond) {
        RefreshBuyDiamod(item, index);
    }
}

// ---- Clicks ----

bool BuyShopImpl::FrameAnimating() const {
    // A panel without an animation controller counts as still.
    return mUi.pan_buyItem->mAnimKeyCtrl != nullptr && mUi.pan_buyItem->mAnimKeyCtrl->mPlay;
}

void BuyShopImpl::OnEventButtonClick(ZoGUIEventArgs& args) {
    BoundPage::OnEventButtonClick(args);
    ZoGUIControl* sender = args.mSender;
    // Clicks are dropped while the frame moves, so nothing can be bought, or cancelled twice,
    // during the hide animation.
    if (sender == nullptr || FrameAnimating()) return;
    if (sender == mUi.btn_cancel) {
        PostPetEntityEvent(GameEvent_UiCloseSound);
        // The page is marked closed at once, but the window stays until CbOnShopHideOver runs at
        // the end of the animation. The owners are kept, as that handler still needs them.
        mOpenPage = kPageNone;
        mUi.pan_buyItem->SetHideAnimPlay();
        return;
    }
    // The first list that recognises its button ends the chain, so one click starts at most one
    // purchase. A true result means that a buy button was pressed, not that a request went out.
    if (BuyOffer(mUi.ListBoxCol_Heart, kOfferHearts, args) || BuyOffer(mUi.ListBoxCol_Gold, kOfferGold, args) ||
        BuyDiamondButton(mUi.ListBoxCol_Diamond, args)) {
        PostPetEntityEvent(GameEvent_UiConfirmSound);
        return;
    }
    if (sender == mUi.pan_AndroidCharge1_btn_Charge || sender == mUi.pan_AndroidCharge2_btn_Charge ||
        sender == mUi.pan_AndroidCharge3_btn_Charge || sender == mUi.pan_AndroidCharge4_btn_Charge ||
        sender == mUi.pan_AndroidCharge5_btn_Charge) {
        if (StorePayments* store = StorePayments::Get()) store->GoPay(0);
    } else if (sender == mUi.btn_Rate) {
        Player* player = SignedInPlayer();
        if (player != nullptr && player->GetRateSystem() != nullptr)
            player->GetRateSystem()->PopRateWnd(RateWnd_Remind);
    }
}

// Narrows the click down in steps: the sender must lie in this list, belong to one of its rows and
// be that row's buy button. A click elsewhere in the row returns false, and the caller goes on
// looking.
bool BuyShopImpl::BuyOffer(ZoGUIListBoxBase* list, int kind, ZoGUIEventArgs& args) {
    ZoGUIControl* sender = args.mSender;
    if (!list->WasDescendant(sender)) return false;
    ZoGUIListBoxAdvItem* row = list->GetItem(sender);
    OfferRow controls{};
    if (row == nullptr || !BindOfferRow(row, kind, controls) || sender != controls.buy) return false;
    VeyGameConfig* config = Config();
    const int index = row->GetIndex();
    // The row may be older than the config it was drawn from, so its index is checked against the
    // current number of offers.
    if (config != nullptr && index >= 0 && index < config->GetShopDiamondLength(kind)) {
        const ShopDiamondData& offer = config->GetShopDiamondData(index, kind);
        GameNetHandler* hub = GameNetHandler::GetInstance();
        int extra = 0;
        std::uint64_t key = 0;
        // A key of 0 tells the request that no activity applies, so a value left by a failed
        // lookup is thrown away.
        if (!hub->GetShopActivity(offer.shopId, extra, key)) key = 0;
        PkgCS::ShopDiamondData entry{};
        entry.key = static_cast<std::uint32_t>(offer.shopId);
        entry.hearts = static_cast<std::uint32_t>(offer.heartCount);
        entry.gold = static_cast<std::uint32_t>(offer.goldCount);
        entry.price = static_cast<std::uint32_t>(offer.diamondPrice);
        // The object marks the shop as the asking page for as long as it lives, so it has to be
        // declared before the request and needs a name: an unnamed one would be gone before the
        // next line.
        const PageAsking asking(PanelType_BuyShop);
        hub->BuyShopReq(entry, key);
    }
    return true;
}

bool BuyShopImpl::BuyDiamondButton(ZoGUIListBoxBase* list, ZoGUIEventArgs& args) {
    ZoGUIControl* sender = args.mSender;
    if (!list->WasDescendant(sender)) return false;
    ZoGUIListBoxAdvItem* row = list->GetItem(sender);
    BuyDiamondRowBinder controls;
    if (row == nullptr || !controls.Bind(row) || sender != controls.btn_buyDiamond) return false;
    VeyGameConfig* config = Config();
    IapProductData product{};
    if (config != nullptr && config->GetIapProductInfo(row->GetIndex(), product, nullptr)) {
        const std::string id(product.productId, strnlen(product.productId, sizeof product.productId));
        if (StorePayments* store = StorePayments::Get()) {
            // The store is told the product before payment starts. GoPay gets the full grant, for
            // example 60 + 6 = 66, with the bonus counted in.
            store->PayforOneTypeProduct(id);
            store->GoPay(product.diamonds + product.bonusDiamonds);
        }
    }
    return true;
}

// ---- Bonus panels ----

void BuyShopImpl::HideAllMpPages() {
    for (ZoGUIPanel* panel : {mUi.pan_AndroidCharge4, mUi.pan_AndroidCharge5, mUi.pan_AndroidCharge1,
                              mUi.pan_AndroidCharge2, mUi.pan_AndroidCharge3})
        panel->Hide(true);
}

void BuyShopImpl::RefreshMpData() {
    // The panels belong to the diamond page, so new promotion data changes nothing while another
    // page is open; opening that page hides them first.
    if (mUi.TabPage_Diamond->mVisible) RefreshMp4Diamond();
}

void BuyShopImpl::RefreshMp4Diamond() {
    // Hiding all five first means that the one chosen below stands alone.
    HideAllMpPages();
    StorePayments* store = StorePayments::Get();
    const StorePromotion promotion = store != nullptr ? store->Promotion() : StorePromotion();
    const StorePromotion* pay = &promotion;
    // The order decides: data that is not ready shows the default panel, then a promotion count of
    // 1 or more wins over the tier table. With neither count nor table, the default panel appears
    // again.
    if (!pay->mPromotionReady) {
        mUi.pan_AndroidCharge4->Show(true);
    } else if (pay->mPromotionCount >= 1) {
        mUi.pan_AndroidCharge5_lab_GiveNum->SetTextA(std::to_string(pay->mPromotionCount));
        mUi.pan_AndroidCharge5->Show(true);
    } else if (!pay->mPromotionTable.empty()) {
        ShowPayPresentView();
    } else {
        mUi.pan_AndroidCharge4->Show(true);
    }
}

// Expects a table with at least one tier, which RefreshMp4Diamond checks first: with none, the
// last branch would show the three-tier panel filled with zeros.
void BuyShopImpl::ShowPayPresentView() {
    StorePayments* store = StorePayments::Get();
    // This is a local copy, so clearing the store's promotion below does not change the data being
    // read here.
    const StorePromotion promotion = store != nullptr ? store->Promotion() : StorePromotion();
    const StorePromotion* pay = &promotion;
    const std::int64_t left = GetAnsTime(pay->mPromotionEndTime) - Player::GetDeviceTime();
    // A promotion that has run out is also removed from the store, so the next refresh does not
    // take it up again.
    if (left <= 0) {
        if (store != nullptr) store->ClearPromotion();
        mUi.pan_AndroidCharge4->Show(true);
        return;
    }
    // A started day counts as a whole one: with 3600 seconds left the label reads 1, with 90000 it
    // reads 90000 / 86400 + 1 = 2.
    const std::string days = std::to_string(left / kSecondsPerDay + 1);
    // The tiers in ascending amount order.
    std::int32_t amounts[3] = {};
    std::int32_t bonuses[3] = {};
    std::size_t tiers = 0;
    for (const auto& tier : pay->mPromotionTable) {
        // The arrays and the largest panel hold three tiers, so further ones are left out.
        if (tiers == 3) break;
        amounts[tiers] = tier.first;
        bonuses[tiers] = tier.second;
        ++tiers;
    }
    if (tiers == 1) {
        mUi.pan_AndroidCharge1_lab_BuyNum->SetTextA(std::to_string(amounts[0]));
        mUi.pan_AndroidCharge1_lab_GiveNum->SetTextA(std::to_string(bonuses[0]));
        mUi.pan_AndroidCharge1_lab_LeftTime->SetTextA(days);
        mUi.pan_AndroidCharge1->Show(true);
    } else if (tiers == 2) {
        for (std::size_t i = 0; i < 2; ++i) {
            mUi.pan_AndroidCharge2_lab_BuyNum[i]->SetTextA(std::to_string(amounts[i]));
            mUi.pan_AndroidCharge2_lab_GiveNum[i]->SetTextA(std::to_string(bonuses[i]));
        }
        mUi.pan_AndroidCharge2_lab_LeftTime->SetTextA(days);
        mUi.pan_AndroidCharge2->Show(true);
    } else {
        for (std::size_t i = 0; i < 3; ++i) {
            mUi.pan_AndroidCharge3_lab_BuyNum[i]->SetTextA(std::to_string(amounts[i]));
            mUi.pan_AndroidCharge3_lab_GiveNum[i]->SetTextA(std::to_string(bonuses[i]));
        }
        mUi.pan_AndroidCharge3_lab_LeftTime->SetTextA(days);
        mUi.pan_AndroidCharge3->Show(true);
    }
}

// Expects the date and the time parted by a blank, both with "-" between their fields: "2024-05-06
// 10-30-00" becomes 2024, 5, 6 and 10, 30, 0.
std::int64_t BuyShopImpl::GetAnsTime(const std::string& text) {
    const std::size_t blank = text.find(' ');
    const std::string datePart = blank == std::string::npos ? text : text.substr(0, blank);
    const std::string timePart = blank == std::string::npos ? text : text.substr(blank + 1);
    int date[3];
    int time[3];
    SplitFields(datePart, date);
    SplitFields(timePart, time);
    return TimeWraper::GetTime(date[0], date[1], date[2], time[0], time[1], time[2]);
}

// ---- Show, hide and the frame's end ----

void BuyShopImpl::CbOnShopEnter(ZoGUIEventArgs& args) {
    // Show events of other controls are ignored, so the refresh and the two requests below run for
    // the window itself.
    if (args.mSender != this) return;
    RefreshAllShop();
    GameNetHandler::GetInstance()->ReqWhetherDiamondChanged();
    if (StorePayments* store = StorePayments::Get()) store->LaunchMp();
}

void BuyShopImpl::CbOnShopExit(ZoGUIEventArgs& args) {
    // Tells the rest of the game that the shop is hidden, whichever way it was closed.
    if (args.mSender == this) PostPetEntityEvent(GameEvent_BuyShopHidden);
}

void BuyShopImpl::CbOnShopHideOver(ZoGUIEventArgs& args) {
    const auto* anim = dynamic_cast<const ZoGUIAnimEventArgs*>(&args);
    // The same event arrives when the opening animation stops; without the check for the hide
    // animation the shop would close as soon as it had opened.
    if (anim == nullptr || anim->mEventID != ZoGUIEvent_Hide) return;
    // The owners are tried in a fixed order and the first one set takes over. The pet accounts
    // page is returned to through an event, where the others get a direct call.
    if (mMainWindowComp != nullptr) {
        mMainWindowComp->CloseBuyShop();
    } else if (mPuzzleWindowComp != nullptr) {
        mPuzzleWindowComp->RollBack();
    } else if (mPetHomeWindowComp != nullptr) {
        mPetHomeWindowComp->RollBack();
    } else if (mAccountsComp != nullptr) {
        PostPetEntityEvent(GameEvent_BackToPets);
    }
    // Comes after the hand-over and runs without an owner too, so the window does not stay up
    // behind its hidden frame.
    Hide(true);
}

}  // namespace VeyGame
