// The score shop's score packages: shop score bought with diamonds, and the name icon each package
// grants, of which the player picks the current one while it is valid.
#include <algorithm>
#include <cstdint>
#include <string>

#include "CommonEvent.h"
#include "ConfigCenter.h"
#include "ControlLookup.h"
#include "PanelType.h"
#include "Player.h"
#include "PopupGUI.h"
#include "Services/SettingsService.h"
#include "Services/ShopService.h"
#include "ShoppingMallSystem.h"
#include "ShoppingMallUIImpl.h"
#include "SignedInPlayer.h"
#include "SmallConfigTables.h"
#include "TextId.h"
#include "UIText.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"

namespace VeyGame {

namespace {

// Turns an offer's durationSeconds into whole days for the labels. The division drops the rest, so
// 2592000 seconds show as 30 and 2600000 seconds also show as 30.
constexpr std::int32_t kPackageSecondsPerDay = 86400;
constexpr int kPackageNoScore = -100;
constexpr int kPackageNoDiamond = -101;

void PackageMessage(std::int32_t text) {
    if (PopupGUI::self != nullptr) PopupGUI::self->ShowMessage(kMessageTypePopUpQu, {UIText(text)}, kMessageButtonOk);
}

// The int value 1 of a reply event; ok is false when there is none.
int PackageEventInt(const Talum::Event* event, bool& ok) {
    // A missing value comes back as 0 with ok false, so ok is what tells a reply holding a real 0
    // from one holding no int at all.
    const CommonEvent* values = CommonEvent::From(event);
    ok = values != nullptr && values->Count() > 0 && values->mArgs[0].is<int>();
    return ok ? values->Get<int>(0) : 0;
}

}  // namespace

// InitShoppingMall calls this while filling the page. Each list is checked for kIconCount entries
// before it is indexed; a shorter list leaves its labels as they were.
void ShoppingMallUIImpl::FillBuyScoreUI() {
    Player* player = SignedInPlayer();
    if (player == nullptr || player->GetShoppingMallSystem() == nullptr) return;
    const ShoppingMallConfig* config =
        ConfigCenter::self != nullptr ? ConfigCenter::self->GetShoppingMallConfig() : nullptr;
    if (config != nullptr && config->GetOffers().size() >= kIconCount) {
        for (int i = 0; i < kIconCount; ++i)
            SetLabelText(mUi.lab_On[i],
                         std::to_string(config->GetOffers()[static_cast<std::size_t>(i)].durationSeconds /
                                        kPackageSecondsPerDay));
    }
    const auto& packages = player->GetShoppingMallSystem()->GetDiamondBuyConfig();
    if (packages.size() >= kIconCount) {
        for (int i = 0; i < kIconCount; ++i) {
            const PkgCS::ScoreDiamondBuyInfo& package = packages[static_cast<std::size_t>(i)];
            SetLabelText(mUi.Lab_songjifen[i], std::to_string(package.value3));
            SetLabelText(mUi.Lab_Score[i], std::to_string(package.value2));
        }
    }
    // Each name icon is shown round the player's own name, as the lobby's rows will show it.
    SetLabelText(mUi.lab_IconName1, player->GetMyRankInfo().name);
    SetLabelText(mUi.lab_IconName2, player->GetMyRankInfo().name);
    // Both icons start unmarked, so the block below leaves at most one of them marked.
    for (int i = 0; i < kIconCount; ++i) {
        mUi.lab_Actiontips[i]->SetHideAnimPlay();
        mUi.pic_SelectScore[i]->Hide(true);
    }
    mSelectedIcon = static_cast<std::int32_t>(player->GetNameIconData().currentIconId);
    // Icon ids run from 1 but the control arrays from 0, so icon 2 uses entry 1. The range check
    // keeps other ids, such as 0, away from the arrays.
    if ((mSelectedIcon == 1 || mSelectedIcon == 2) && IsNameIconValid(*player, mSelectedIcon)) {
        const int i = mSelectedIcon - 1;
        mUi.pic_SelectScore[i]->Show(true);
        mUi.lab_Actiontips[i]->SetShowAnimPlay();
    }
}

// Looks the icon up in the player's icon data and compares the time gone by with the time granted.
// The first entry with this id decides; an icon without an entry is not valid.
bool ShoppingMallUIImpl::IsNameIconValid(const Player& player, int icon) {
    const PkgCS::nameicondata& data = player.GetNameIconData();
    // The count comes with the data, so it is held at 10 to bound the walk over icons.
    const std::uint32_t count = std::min<std::uint32_t>(data.iconsCount, 10);
    for (std::uint32_t i = 0; i < count; ++i) {
        if (data.icons[i].iconId != static_cast<std::uint32_t>(icon)) continue;
        // The limit itself still counts as valid: with an iconTime of 100, an elapsed 100 passes
        // and 101 does not. A difference below zero becomes a huge number in the unsigned cast and
        // so reads as run out.
        const auto elapsed = static_cast<std::uint64_t>(Player::GetDeviceTime() - player.GetNameIconTime());
        return elapsed <= data.icons[i].iconTime;
    }
    return false;
}

// The currency bar hidden here comes back in ConfirmNameIcon, which also hides this panel.
void ShoppingMallUIImpl::ShowBuyScoreUI() {
    HideCurrencyBar();
    mUi.pan_BuyScore->SetShowAnimPlay();
}

// Here n is the button's number, counted from 1, while the package list counts from 0.
void ShoppingMallUIImpl::DoBuyScoreWithDiamond(int n) {
    Player* player = SignedInPlayer();
    if (player == nullptr || player->GetShoppingMallSystem() == nullptr) return;
    const auto& packages = player->GetShoppingMallSystem()->GetDiamondBuyConfig();
    // A button whose package the shop does not hold buys nothing.
    if (n < 1 || static_cast<std::size_t>(n) > packages.size()) return;
    const PkgCS::ScoreDiamondBuyInfo& package = packages[static_cast<std::size_t>(n - 1)];
    // value2 is the price in diamonds and value1 is what the request sends to name the package. A
    // player who is short is led to the diamond shop and no request goes out.
    if (static_cast<std::uint32_t>(player->GetDiamond()) < package.value2) {
        OnNoEnoughDiamond();
        return;
    }
    HubShop(PanelType_ShoppingMall)->ReqStoreDiamonBuy(static_cast<int>(package.value1));
}

void ShoppingMallUIImpl::HandleBuyScoreWithDiamondSuccess(Talum::Event* event) {
    bool ok = false;
    const int icon = PackageEventInt(event, ok);
    HubSettings().ReqSetCurrentNameiconId(icon);
    PackageMessage(kTextPurchaseComplete);
    Player* player = SignedInPlayer();
    if (player == nullptr) return;
    // An icon that is already selected is left alone, so its show animation does not start again.
    // A new one is marked only once the player's icon data lists it as valid.
    if ((icon == 1 || icon == 2) && mSelectedIcon != icon && IsNameIconValid(*player, icon)) SelectIcon(icon);
}

// A reply without an int, or with another code, ends in the general failure text.
void ShoppingMallUIImpl::HandleBuyScoreWithDiamondFail(Talum::Event* event) {
    bool ok = false;
    const int code = PackageEventInt(event, ok);
    if (ok && code == kPackageNoScore) {
        ShowNoEnoughScoreTips();
    } else if (ok && code == kPackageNoDiamond) {
        OnNoEnoughDiamond();
    } else {
        PackageMessage(kTextBuyFailed);
    }
}

// Clicking an icon changes just mSelectedIcon and the marks on the page; the choice is sent from
// here, when the player confirms.
void ShoppingMallUIImpl::ConfirmNameIcon() {
    mUi.pan_BuyScore->SetHideAnimPlay();
    ShowCurrencyBar();
    Player* player = SignedInPlayer();
    if (player == nullptr) return;
    // Nothing is sent when the selection is already the current icon or is not one of the two ids.
    if ((mSelectedIcon == 1 || mSelectedIcon == 2) &&
        static_cast<std::uint32_t>(mSelectedIcon) != player->GetNameIconData().currentIconId)
        HubSettings().ReqSetCurrentNameiconId(mSelectedIcon);
}

// Takes 1 or 2 and nothing else, since n indexes the arrays unchecked; the callers make sure of
// that. For n = 2, chosen is 1 and other is 0, so marking one icon unmarks its neighbour.
void ShoppingMallUIImpl::SelectIcon(int n) {
    mSelectedIcon = n;
    const int chosen = n - 1;
    const int other = 1 - chosen;
    mUi.pic_SelectScore[chosen]->Show(true);
    mUi.lab_Actiontips[chosen]->SetShowAnimPlay();
    mUi.pic_SelectScore[other]->Hide(true);
    mUi.lab_Actiontips[other]->SetHideAnimPlay();
}

void ShoppingMallUIImpl::OnEventMouseClick(ZoGUIEventArgs& args) {
    BoundPage::OnEventMouseClick(args);
    Player* player = SignedInPlayer();
    if (player == nullptr || args.mSender == nullptr) return;
    for (int n = 1; n <= kIconCount; ++n) {
        if (args.mSender != mUi.pic_SelectTouch[n - 1]) continue;
        // An icon that has run out or was not granted cannot be picked, and the click is then
        // dropped without a message.
        if (mSelectedIcon != n && IsNameIconValid(*player, n)) SelectIcon(n);
        return;
    }
}

}  // namespace VeyGame
