/*
 * Runs the shop page with its heart, gold and diamond tabs. The OnOpen methods show the page and
 * pick a tab; the lists are given empty rows, which OnEventListBoxItemShow fills from the
 * configuration as they appear. Clicks are traced back to a list row and become a request to
 * GameNetHandler or a store payment. Closing takes two stages: the cancel button starts the
 * frame's hide animation, and its end returns control to the window that opened the shop.
 * mOpenPage remembers the open tab and so decides whether the frame animates in.
 */
#include "BuyShopImpl.h"

#include <cstdlib>
#include <string>

#include "AccountsComp.h"
#include "CIapControl.h"
#include "ChallengeSystem.h"
#include "ConfigCenter.h"
#include "ControlLookup.h"
#include "CvPayUtil.h"
#include "GameEvent.h"
#include "GameNetHandlerBattle.h"
#include "GameNetHandlerPet.h"
#include "GameNetHandlerSession.h"
#include "GameNetHandlerShop.h"
#include "MainWindow.h"
#include "MainWindowComp.h"
#include "MatchSystem.h"
#include "PanelCenter.h"
#include "PetEvents.h"
#include "PetHomeWindowComp.h"
#include "Player.h"
#include "PuzzleWindowComp.h"
#include "RateSystem.h"
#include "SignedInPlayer.h"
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

constexpr int kOfferHearts = 1;
constexpr int kOfferGold = 2;
constexpr std::int64_t kSecondsPerDay = 86400;

VeyGameConfig* Config() { return ConfigCenter::self != nullptr ? ConfigCenter::self->GetVeyGameConfig() : nullptr; }

void ShowIf(ZoGUIControl* control) {
    if (control != nullptr) control->Show(true);
}

void HideIf(ZoGUIControl* control) {
    if (control != nullptr) control->Hide(true);
}

// Empties a list and gives it count rows, which fill when shown.
void Rebuild(ZoGUIListBoxBase* list, int count) {
    if (list == nullptr) return;
    list->DelItemAll();
    if (count > 0) list->AddItem(0, static_cast<unsigned long>(count));
}

// The leading decimal integer of a field (blanks, a sign, digits), 0 without digits.
int FieldValue(const std::string& field) { return static_cast<int>(std::strtol(field.c_str(), nullptr, 10)); }

// Three "-"-separated fields of one half of an end text; characters past the third are dropped.
void SplitFields(const std::string& part, int out[3]) {
    std::string fields[3];
    std::size_t at = 0;
    for (char c : part) {
        if (c == '-') {
            // A third separator ends the reading: "12-30-05-9" gives 12, 30 and 5. Absent fields
            // stay empty and become 0.
            if (++at >= 3) break;
        } else {
            fields[at] += c;
        }
    }
    for (int i = 0; i < 3; ++i) out[i] = FieldValue(fields[i]);
}

// The heart or gold row's controls, by the row's kind.
struct OfferRowNames {
    const char* count;
    const char* price;
    const char* picture;
    const char* plainPanel;
    const char* now;
    const char* gift;
};

// Both offer lists share RefreshOfferRow; these two tables hold the control names that differ, and
// they must match the layout's spelling exactly, odd capitals included.
constexpr OfferRowNames kHeartRow{"Lab_heart",    "Lab_buyheartdiamond", "picc_heart",
                                  "Pan_buyheart", "Lab_heartnow",        "lab_heartgift"};
constexpr OfferRowNames kGoldRow{"Lab_gold",    "lad_diamond", "picc_diamond",
                                 "Pan_buygold", "Lab_goldnow", "lab_goldgift"};

}  // namespace

const ZoRTTI BuyShopImpl::sRTTI("BuyShopImpl", &BuyShopDesign::sRTTI);

void BuyShopImpl::OnLoadChildren(ZoGUIEventArgs& args) {
    BuyShopDesign::OnLoadChildren(args);
    VeyGameConfig* config = Config();
    if (config != nullptr) {
        Rebuild(m_ListBoxCol_Heart, config->GetShopDiamondLength(kOfferHearts));
        Rebuild(m_ListBoxCol_Gold, config->GetShopDiamondLength(kOfferGold));
    }
    RegisterCtrlHandler(ZoGUIEvent_Show, this,
                        new ZoGUIEventHandlerMem<BuyShopImpl>(this, &BuyShopImpl::CbOnShopEnter));
    RegisterCtrlHandler(ZoGUIEvent_Hide, this, new ZoGUIEventHandlerMem<BuyShopImpl>(this, &BuyShopImpl::CbOnShopExit));
    // The handler sits on the frame panel because that is the control that animates. Its end event
    // is what hands control back to the opener, so closing by animation depends on this
    // registration.
    if (m_pan_buyItem != nullptr) {
        RegisterCtrlHandler(ZoGUIEvent_AnimStop, m_pan_buyItem,
                            new ZoGUIEventHandlerMem<BuyShopImpl>(this, &BuyShopImpl::CbOnShopHideOver));
    }
    ShowIf(m_ListBoxCol_Diamond);
    RebuildDiamondList();
    HideIf(m_pan_tips);
}

void BuyShopImpl::OnEventAnimStop(ZoGUIEventArgs& args) { BuyShopDesign::OnEventAnimStop(args); }

// ---- Owners, opening and page switches ----

void BuyShopImpl::ForgetOwners() {
    // The pointers are merely dropped, as the page does not own these windows. Call this before
    // setting a new opener: CbOnShopHideOver takes the first one that is set, and a stale lobby
    // pointer would win over a newer puzzle or pet home one.
    mMainWindowComp = nullptr;
    mPuzzleWindowComp = nullptr;
    mPetHomeWindowComp = nullptr;
    mAccountsComp = nullptr;
    mOpenPage = kPageNone;
}

// Unlike the paid pages, the heart page leaves the lobby's match and pet home windows as they are.
void BuyShopImpl::OnOpenBuyHeart() {
    Show(true);
    SetPageVisible(kPageHeart);
    if (mMainWindowComp != nullptr) mMainWindowComp->ControlMainWin(false);
}

void BuyShopImpl::OnOpenBuyCoin() { OpenPaidPage(kPageGold); }

void BuyShopImpl::OnOpenBuyDiamond() {
    OpenPaidPage(kPageDiamond);
    if (CIapControl* store = CIapControl::getInstance()) store->RequesetProductList(true);
    // All bonus panels start hidden; RefreshMpData chooses one when it is called with the diamond
    // tab visible.
    HideAllMpPages();
    SetVisibleAtOnce(m_ListBoxCol_Diamond, true);
}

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

// Switches tabs by hiding all three and showing the wanted one. An unknown page number leaves
// every tab hidden.
void BuyShopImpl::SetPageVisible(std::int32_t page) {
    HideIf(m_TabPage_Heart);
    HideIf(m_TabPage_Diamond);
    HideIf(m_TabPage_Gold);
    if (m_pan_buyItem != nullptr) {
        // The frame animates in only when no tab was open. Changing from gold to diamonds, for
        // example, takes the other branch and shows the frame without restarting the animation.
        if (mOpenPage == kPageNone) {
            m_pan_buyItem->Hide(false);
            m_pan_buyItem->Show(false);
            m_pan_buyItem->SetShowAnimPlay();
        } else {
            m_pan_buyItem->Show(true);
        }
    }
    // Set after the test above, which needs the previous value to tell a first opening from a tab
    // change.
    mOpenPage = page;
    if (page == kPageHeart) ShowIf(m_TabPage_Heart);
    if (page == kPageDiamond) ShowIf(m_TabPage_Diamond);
    if (page == kPageGold) ShowIf(m_TabPage_Gold);
}

// ---- Lists ----

void BuyShopImpl::ResetShopData() {
    // Without a configuration both lists are emptied, whereas RebuildDiamondList leaves its list
    // untouched in that case.
    VeyGameConfig* config = Config();
    Rebuild(m_ListBoxCol_Heart, config != nullptr ? config->GetShopDiamondLength(kOfferHearts) : 0);
    Rebuild(m_ListBoxCol_Gold, config != nullptr ? config->GetShopDiamondLength(kOfferGold) : 0);
}

void BuyShopImpl::RefreshAllShop() {
    // Heart and gold rows are refilled in place, so these lists keep their rows; the diamond list
    // is rebuilt because its number of products can change.
    RefreshOfferList(m_ListBoxCol_Gold, kOfferGold);
    RefreshOfferList(m_ListBoxCol_Heart, kOfferHearts);
    RebuildDiamondList();
    if (SignedInPlayer() != nullptr) HideIf(m_btn_Rate);
}

void BuyShopImpl::ControlRateBtn(bool) { HideIf(m_btn_Rate); }

void BuyShopImpl::ResetDiamodShop(int count) { Rebuild(m_ListBoxCol_Diamond, count); }

void BuyShopImpl::RebuildDiamondList() {
    VeyGameConfig* config = Config();
    if (config == nullptr) return;
    // The product list must be refreshed before it is counted, or the list would get its row count
    // from the earlier state.
    config->RefreshShowIap();
    Rebuild(m_ListBoxCol_Diamond, config->GetIapProductCount());
}

void BuyShopImpl::RefreshOfferList(ZoGUIListBoxBase* list, int kind) {
    if (list == nullptr) return;
    for (unsigned long i = 0; i < list->GetItemCount(); ++i) {
        ZoGUIListBoxAdvItem* row = list->GetItem(i);
        // Rows without a valid index are passed over, since the index selects the offer.
        if (row != nullptr && row->GetIndex() >= 0) RefreshOfferRow(row, row->GetIndex(), kind);
    }
}

void BuyShopImpl::RefreshOfferRow(ZoGUIListBoxAdvItem* row, int index, int kind) {
    VeyGameConfig* config = Config();
    if (row == nullptr || config == nullptr) return;
    const OfferRowNames& names = kind == kOfferHearts ? kHeartRow : kGoldRow;
    auto* discount = FindControl<ZoGUIPanel>(row, "Pan_buydiscount");
    auto* plain = FindControl<ZoGUIPanel>(row, names.plainPanel);
    // The same row is filled repeatedly and its offer may gain or lose a bonus in between, so both
    // panels are hidden before one is chosen. An index past the offers returns further down with
    // both still hidden.
    HideIf(discount);
    HideIf(plain);
    if (auto* picture = FindControl<ZoGUIPictureCondition>(row, names.picture)) picture->SetIndex(index);
    if (index >= config->GetShopDiamondLength(kind)) return;
    const ShopDiamondData& offer = config->GetShopDiamondData(index, kind);
    const std::int32_t count = kind == kOfferHearts ? offer.heartCount : offer.goldCount;
    int extra = 0;
    std::uint64_t key = 0;
    // An active bonus swaps the plain panel for the discount one. A count of 50 with an extra of
    // 10 shows the bonus text followed by 10, and "x60" as the total.
    if (GameNetHandler::GetInstance()->GetShopActivity(offer.shopId, extra, key)) {
        ShowIf(discount);
        SetLabelText(FindControl<ZoGUILabel>(row, names.gift), UIText(kTextBonus) + std::to_string(extra));
        // The sum is formed in 64 bits so that two large 32-bit values cannot overflow.
        SetLabelText(FindControl<ZoGUILabel>(row, names.now),
                     "x" + std::to_string(static_cast<std::int64_t>(count) + extra));
    } else {
        ShowIf(plain);
        SetLabelText(FindControl<ZoGUILabel>(row, names.count), std::to_string(count));
    }
    SetLabelText(FindControl<ZoGUILabel>(row, names.price), std::to_string(offer.diamondPrice));
}

// Maps a product's icon number to a picture frame through a table for 0 to 12: 7 gives frame 3 and
// 11 gives frame 0. Numbers past the table, such as 13, give frame 4.
std::int32_t BuyShopImpl::DiamondPicture(std::uint32_t productNumber) {
    static constexpr std::int32_t kPictures[] = {0, 1, 1, 2, 2, 2, 2, 3, 3, 3, 4, 0, 0};
    return productNumber < sizeof kPictures / sizeof kPictures[0] ? kPictures[productNumber] : 4;
}

void BuyShopImpl::RefreshBuyDiamod(ZoGUIListBoxAdvItem* row, int index) {
    VeyGameConfig* config = Config();
    if (row == nullptr) return;
    auto* tags = FindControl<ZoGUIPanel>(row, "pan_buydiamondtag");
    if (tags != nullptr) {
        // At most one tag is shown below and nothing else hides the others, so a refilled row
        // would otherwise keep the tag of its former product.
        for (ZoGUIControl* child : tags->mChildren) {
            if (child != nullptr && child->mVisible) child->Hide(true);
        }
    }
    IapProductData product{};
    // Keeps -1 unless the lookup supplies a tag; a number without a label of that name in the row
    // shows no tag.
    int tag = -1;
    const bool found = config != nullptr && config->GetIapProductInfo(index, product, &tag);
    if (found) {
        if (auto* picture = FindControl<ZoGUIPictureCondition>(row, "picc_diamond"))
            picture->SetIndex(DiamondPicture(product.iconIndex));
    }
    HideIf(FindControl<ZoGUIPanel>(row, "Pan_buydiscount"));
    ShowIf(FindControl<ZoGUIPanel>(row, "Pan_buydiamond"));
    if (!found) return;
    SetLabelText(FindControl<ZoGUILabel>(row, "Lab_diamondnum"), std::to_string(product.diamonds));
    // The product id is a fixed-size field that may fill its array without a terminating zero,
    // hence the bounded length.
    const std::string id(product.productId, strnlen(product.productId, sizeof product.productId));
    DynamicPrice price;
    // Until a price is known for the product the label stays blank; the row is still shown with
    // its diamond count.
    if (!config->GetIapDynamicPrice(id, price)) price.priceText.clear();
    SetLabelText(FindControl<ZoGUILabel>(row, "lab_rmbicon"), price.priceText);
    // The price text goes whole into the label above, so this one is blanked to keep its layout
    // text from appearing beside it.
    SetLabelText(FindControl<ZoGUILabel>(row, "lab_rmb"), "");
    ubxDebug("BuyShop: price of %s is \"%s\"\n", id.c_str(), price.priceText.c_str());
    if (tags != nullptr) {
        if (auto* mark = FindControl<ZoGUILabel>(tags, "lab_buydiamondtag" + std::to_string(tag))) mark->Show(true);
    }
}

void BuyShopImpl::OnEventListBoxItemShow(ZoGUIEventArgs& args) {
    BuyShopDesign::OnEventListBoxItemShow(args);
    // The event carries the row as a pointer in mParam2 and its index in mParam1. The cast that
    // follows rejects rows of another list type.
    auto* row = reinterpret_cast<ZoGUIControl*>(args.mParam2);
    auto* item = ZoDynamicCast<ZoGUIListBoxAdvItem>(row);
    if (item == nullptr || args.mSender == nullptr) return;
    const int index = static_cast<int>(args.mParam1);
    if (args.mSender == m_ListBoxCol_Heart) {
        RefreshOfferRow(item, index, kOfferHearts);
    } else if (args.mSender == m_ListBoxCol_Gold) {
        RefreshOfferRow(item, index, kOfferGold);
    } else if (args.mSender == m_ListBoxCol_Diamond) {
        RefreshBuyDiamod(item, index);
    }
}

// ---- Clicks ----

bool BuyShopImpl::FrameAnimating() const {
    return m_pan_buyItem != nullptr && m_pan_buyItem->mAnimKeyCtrl != nullptr && m_pan_buyItem->mAnimKeyCtrl->mPlay;
}

void BuyShopImpl::OnEventButtonClick(ZoGUIEventArgs& args) {
    BuyShopDesign::OnEventButtonClick(args);
    ZoGUIControl* sender = args.mSender;
    // Clicks are dropped while the frame moves, so a button cannot buy during the animation, nor
    // can a second cancel restart the closing.
    if (sender == nullptr || FrameAnimating()) return;
    if (sender == m_btn_cancel) {
        PostPetEntityEvent(GameEvent_UiCloseSound);
        // Reset already here so that the next opening animates the frame in again.
        mOpenPage = kPageNone;
        if (m_pan_buyItem != nullptr) {
            // This merely starts the animation; CbOnShopHideOver hides the page and returns to the
            // opener once it ends. Without a frame there is no such event, and the page is hidden
            // directly.
            m_pan_buyItem->SetHideAnimPlay();
        } else {
            Hide(true);
        }
        return;
    }
    // The calls are tried in order and stop at the first that accepts the click, so one click
    // leads to one purchase at most.
    if (BuyOffer(m_ListBoxCol_Heart, "btn_buyheart", kOfferHearts, args) ||
        BuyOffer(m_ListBoxCol_Gold, "btn_buy", kOfferGold, args) || BuyDiamondButton(m_ListBoxCol_Diamond, args)) {
        PostPetEntityEvent(GameEvent_UiConfirmSound);
        return;
    }
    if (sender == m_btn_Charge1 || sender == m_btn_Charge2 || sender == m_btn_Charge3 || sender == m_btn_Charge4 ||
        sender == m_btn_Charge5) {
        CvPayUtil::GetIns()->GoPay(0);
    } else if (sender == m_btn_Rate) {
        Player* player = SignedInPlayer();
        if (player != nullptr && player->GetRateSystem() != nullptr)
            player->GetRateSystem()->PopRateWnd(RateWnd_Remind);
    }
}

// Returns whether the click was on this list's buy button, not whether a request went out: a
// button whose offer is out of range still counts as handled, and the confirm sound plays.
bool BuyShopImpl::BuyOffer(ZoGUIListBoxBase* list, const char* button, int kind, ZoGUIEventArgs& args) {
    ZoGUIControl* sender = args.mSender;
    // Every row has a button of the same name, so the name alone cannot tell lists or rows apart;
    // the list must contain the sender, and then names the row it sits in.
    if (list == nullptr || !list->WasDescendant(sender) || sender->mName != button) return false;
    ZoGUIListBoxAdvItem* row = list->GetItem(sender);
    VeyGameConfig* config = Config();
    if (row == nullptr) return false;
    const int index = row->GetIndex();
    if (config != nullptr && index >= 0 && index < config->GetShopDiamondLength(kind)) {
        const ShopDiamondData& offer = config->GetShopDiamondData(index, kind);
        GameNetHandler* hub = GameNetHandler::GetInstance();
        int extra = 0;
        std::uint64_t key = 0;
        // Key 0 stands for a purchase without a bonus activity.
        if (!hub->GetShopActivity(offer.shopId, extra, key)) key = 0;
        PkgCS::ShopDiamondData entry{};
        entry.key = static_cast<std::uint32_t>(offer.shopId);
        entry.hearts = static_cast<std::uint32_t>(offer.heartCount);
        entry.gold = static_cast<std::uint32_t>(offer.goldCount);
        entry.price = static_cast<std::uint32_t>(offer.diamondPrice);
        // Lives to the end of this block and so spans the request; it has to be created before
        // BuyShopReq is called.
        const PageAsking asking(PanelType_BuyShop);
        hub->BuyShopReq(entry, key);
    }
    return true;
}

bool BuyShopImpl::BuyDiamondButton(ZoGUIListBoxBase* list, ZoGUIEventArgs& args) {
    ZoGUIControl* sender = args.mSender;
    if (list == nullptr || !list->WasDescendant(sender) || sender->mName != "btn_buyDiamond") return false;
    ZoGUIListBoxAdvItem* row = list->GetItem(sender);
    if (row == nullptr) return false;
    VeyGameConfig* config = Config();
    IapProductData product{};
    // The product is read again at the click by the row's index, the same lookup that filled the
    // row. If it fails nothing is paid, yet the click still counts as handled.
    if (config != nullptr && config->GetIapProductInfo(row->GetIndex(), product, nullptr)) {
        const std::string id(product.productId, strnlen(product.productId, sizeof product.productId));
        if (CIapControl* store = CIapControl::getInstance()) store->PayforOneTypeProduct(id);
        // The amount passed on includes the bonus: 60 diamonds with 6 extra give 66.
        CvPayUtil::GetIns()->GoPay(product.diamonds + product.bonusDiamonds);
    }
    return true;
}

// ---- Bonus panels ----

void BuyShopImpl::HideAllMpPages() {
    for (ZoGUIControl* panel :
         {static_cast<ZoGUIControl*>(m_pan_AndroidCharge4), static_cast<ZoGUIControl*>(m_pan_AndroidCharge5),
          static_cast<ZoGUIControl*>(m_pan_AndroidCharge1), static_cast<ZoGUIControl*>(m_pan_AndroidCharge2),
          static_cast<ZoGUIControl*>(m_pan_AndroidCharge3)})
        HideIf(panel);
}

void BuyShopImpl::RefreshMpData() {
    // The bonus panels belong to the diamond tab, so a refresh that arrives while another tab is
    // shown changes nothing.
    if (m_TabPage_Diamond != nullptr && m_TabPage_Diamond->mVisible) RefreshMp4Diamond();
}

// Shows one bonus panel, tried in this order: panel 4 while the promotion data is not ready, panel
// 5 for a positive promotion count, the tier panels when there is a table, and panel 4 again when
// there is neither.
void BuyShopImpl::RefreshMp4Diamond() {
    HideAllMpPages();
    CvPayUtil* pay = CvPayUtil::GetIns();
    if (!pay->mPromotionReady) {
        ShowIf(m_pan_AndroidCharge4);
    } else if (pay->mPromotionCount >= 1) {
        SetLabelText(m_lab_GiveNum5, std::to_string(pay->mPromotionCount));
        ShowIf(m_pan_AndroidCharge5);
    } else if (!pay->mPromotionTable.empty()) {
        ShowPayPresentView();
    } else {
        ShowIf(m_pan_AndroidCharge4);
    }
}

void BuyShopImpl::ShowPayPresentView() {
    CvPayUtil* pay = CvPayUtil::GetIns();
    // Both times must be in seconds on the same clock for the difference to mean anything; the
    // device's clock decides when the promotion is over.
    const std::int64_t left = GetAnsTime(pay->mPromotionEndTime) - Player::GetDeviceTime();
    if (left <= 0) {
        // An expired promotion is cleared, so later refreshes do not reach the tier panels with
        // its old table.
        pay->Clear();
        ShowIf(m_pan_AndroidCharge4);
        return;
    }
    // A started day counts as a whole one: 3600 seconds left show 1 day, 90000 show 2, and exactly
    // 86400 also show 2.
    const std::string days = std::to_string(left / kSecondsPerDay + 1);
    // The tiers in ascending amount order.
    std::int32_t amounts[3] = {};
    std::int32_t bonuses[3] = {};
    std::size_t tiers = 0;
    for (const auto& tier : pay->mPromotionTable) {
        // The widest panel has room for three tiers; any beyond the third are left out.
        if (tiers == 3) break;
        amounts[tiers] = tier.first;
        bonuses[tiers] = tier.second;
        ++tiers;
    }
    if (tiers == 1) {
        SetLabelText(m_lab_BuyNum, std::to_string(amounts[0]));
        SetLabelText(m_lab_GiveNum, std::to_string(bonuses[0]));
        SetLabelText(m_lab_LeftTime1, days);
        ShowIf(m_pan_AndroidCharge1);
    } else if (tiers == 2) {
        for (int i = 0; i < 2; ++i) {
            SetLabelText(m_lab_BuyNum2[i], std::to_string(amounts[i]));
            SetLabelText(m_lab_GiveNum2[i], std::to_string(bonuses[i]));
        }
        SetLabelText(m_lab_LeftTime2, days);
        ShowIf(m_pan_AndroidCharge2);
    } else {
        // The caller passes here only with a table that is not empty, so this branch means three
        // tiers or more.
        for (int i = 0; i < 3; ++i) {
            SetLabelText(m_lab_BuyNum3[i], std::to_string(amounts[i]));
            SetLabelText(m_lab_GiveNum3[i], std::to_string(bonuses[i]));
        }
        SetLabelText(m_lab_LeftTime3, days);
        ShowIf(m_pan_AndroidCharge3);
    }
}

// Reads two groups of three numbers parted by a blank: "1-2-3 4-5-6" calls GetTime with 1 to 6 in
// that order.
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
    // Only the page's own show event counts, so the lists are not refreshed and the server is not
    // asked again for an event of another control.
    if (args.mSender != this) return;
    RefreshAllShop();
    GameNetHandler::GetInstance()->ReqWhetherDiamondChanged();
    CvPayUtil::GetIns()->LaunchMp();
}

void BuyShopImpl::CbOnShopExit(ZoGUIEventArgs& args) {
    if (args.mSender == this) PostPetEntityEvent(GameEvent_BuyShopHidden);
}

void BuyShopImpl::CbOnShopHideOver(ZoGUIEventArgs& args) {
    const auto* anim = dynamic_cast<const ZoGUIAnimEventArgs*>(&args);
    // The frame's show animation ends with the same event type; without this test the shop would
    // close as soon as it had opened.
    if (anim == nullptr || anim->mEventID != ZoGUIEvent_Hide) return;
    // The first opener that is set gets control back, the lobby ahead of the others. With none set
    // the page just hides.
    if (mMainWindowComp != nullptr) {
        CloseToLobby();
    } else if (mPuzzleWindowComp != nullptr) {
        mPuzzleWindowComp->RollBack();
    } else if (mPetHomeWindowComp != nullptr) {
        mPetHomeWindowComp->RollBack();
    } else if (mAccountsComp != nullptr) {
        PostPetEntityEvent(GameEvent_BackToPets);
    }
    Hide(true);
}

// Brings back the lobby view that was on top when the shop closes. The lobby pointer is used
// unchecked, so callers must have tested mMainWindowComp first.
void BuyShopImpl::CloseToLobby() {
    MainWindowComp* lobby = mMainWindowComp;
    Player* player = SignedInPlayer();
    switch (lobby->TopUIStatus()) {
        case kUIStatusMatch:
            if (player != nullptr && player->GetChallengeSystem() != nullptr)
                player->GetChallengeSystem()->DropPendingAction();
            lobby->BackPVPMatch();
            lobby->SetShowCommonHeart(true);
            break;
        case kUIStatusChallenge:
            if (player != nullptr && player->GetMatchSystem() != nullptr) {
                // The stake goes back and no match type stays chosen.
                MatchSystem* match = player->GetMatchSystem();
                match->CancelABet();
                match->mBetState = 1;
                match->mChosenType = 0;
                match->mRematch = false;
                match->mRematchStage = -1;
            }
            lobby->BackFriendList();
            lobby->SetShowCommonHeart(true);
            break;
        case kUIStatusPetHome:
            lobby->SetShowCommonHeart(true);
            PostPetEntityEvent(GameEvent_BackToPets);
            break;
        case kUIStatusShoppingMall:
            lobby->BackShoppingMallWnd();
            lobby->SetShowCommonHeart(true);
            break;
        // Any other status falls back to the main page, fetched by its panel type; if it cannot be
        // had, the lobby's panel animation still plays.
        default: {
            auto* page = PanelCenter::self != nullptr
                             ? ZoDynamicCast<MainWindow>(PanelCenter::self->GetPanel(PanelType_MainWindow, true))
                             : nullptr;
            if (page != nullptr) page->BackMainWindow();
            lobby->SetPanelAnimPlay(true);
            break;
        }
    }
}

}  // namespace VeyGame
