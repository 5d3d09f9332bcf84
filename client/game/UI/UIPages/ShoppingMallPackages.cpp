// The score shop's score packages: shop score bought with diamonds, and the name icon each package
// grants, of which the player picks the current one while it is valid.
#include <algorithm>
#include <cstdint>
#include <string>

#include "CommonEvent.h"
#include "ConfigCenter.h"
#include "ControlLookup.h"
#include "GameNetHandlerShop.h"
#include "PanelType.h"
#include "Player.h"
#include "PopupGUI.h"
#include "ShoppingMallSystem.h"
#include "ShoppingMallUIImpl.h"
#include "SignedInPlayer.h"
#include "SmallConfigTables.h"
#include "UIText.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"

namespace VeyGame {

namespace {

// Divides an offer's duration into whole days for the lab_On labels. The integer division drops
// the rest, so 604800 seconds shows 7 and 100000 seconds shows 1.
constexpr std::int32_t kPackageSecondsPerDay = 86400;
// The refusal codes that HandleBuyScoreWithDiamondFail tells apart; every other code gets the
// general failure text.
constexpr int kPackageNoScore = -100;
constexpr int kPackageNoDiamond = -101;

void PackageMessage(std::int32_t text) {
    if (PopupGUI::self != nullptr) PopupGUI::self->ShowMessage(0, {UIText(text)}, 0);
}

// The int value 1 of a reply event; ok is false when there is none.
int PackageEventInt(const Talum::Event* event, bool& ok) {
    const CommonEvent* values = CommonEvent::From(event);
    // The count is tested before the first argument is touched, and its type before it is read as
    // int. A returned 0 can also be a real value, so only ok tells whether the event carried one.
    ok = values != nullptr && values->Count() > 0 && values->mArgs[0].is<int>();
    return ok ? values->Get<int>(0) : 0;
}

}  // namespace

void ShoppingMallUIImpl::BindBuyScorePanel() {
    m_pan_BuyScore = FindControl<ZoGUIPanel>(this, "pan_BuyScore");
    ZoGUIPanel* panel = m_pan_BuyScore;
    for (int i = 0; i < kIconCount; ++i) {
        // Control names count from 1 and the arrays from 0, so index 0 holds "btn_buy1" and
        // "pic_SelectTouch1".
        const std::string n = std::to_string(i + 1);
        mBuyScore.pic_SelectTouch[i] = FindControl<ZoGUIPicture>(panel, "pic_SelectTouch" + n);
        mBuyScore.Lab_Score[i] = FindControl<ZoGUILabel>(panel, "Lab_Score" + n);
        mBuyScore.btn_buy[i] = FindControl<ZoGUIButton>(panel, "btn_buy" + n);
        mBuyScore.Lab_songjifen[i] = FindControl<ZoGUILabel>(panel, "Lab_songjifen" + n);
        mBuyScore.lab_Actiontips[i] = FindControl<ZoGUILabel>(panel, "lab_Actiontips" + n);
        mBuyScore.pic_SelectScore[i] = FindControl<ZoGUIPicture>(panel, "pic_SelectScore" + n);
        mBuyScore.lab_On[i] = FindControl<ZoGUILabel>(panel, "lab_On" + n);
    }
    // The detail panel has a confirm button of the same name.
    m_btn_BuyScoreConfirm = FindControl<ZoGUIButton>(panel, "btn_Confirm");
}

void ShoppingMallUIImpl::FillBuyScoreUI() {
    Player* player = SignedInPlayer();
    if (player == nullptr || player->GetShoppingMallSystem() == nullptr) return;
    const ShoppingMallConfig* config =
        ConfigCenter::self != nullptr ? ConfigCenter::self->GetShoppingMallConfig() : nullptr;
    // Both entries are read by index, so a table with fewer than two offers fills neither label
    // and the layout's text stays. The package list below follows the same rule.
    if (config != nullptr && config->GetOffers().size() >= kIconCount) {
        for (int i = 0; i < kIconCount; ++i)
            SetLabelText(mBuyScore.lab_On[i],
                         std::to_string(config->GetOffers()[static_cast<std::size_t>(i)].durationSeconds /
                                        kPackageSecondsPerDay));
    }
    const auto& packages = player->GetShoppingMallSystem()->GetDiamondBuyConfig();
    if (packages.size() >= kIconCount) {
        for (int i = 0; i < kIconCount; ++i) {
            const PkgCS::ScoreDiamondBuyInfo& package = packages[static_cast<std::size_t>(i)];
            SetLabelText(mBuyScore.Lab_songjifen[i], std::to_string(package.value3));
            SetLabelText(mBuyScore.Lab_Score[i], std::to_string(package.value2));
        }
    }
    // Both marks are cleared first, because the step after this only shows one and never hides the
    // other.
    for (int i = 0; i < kIconCount; ++i) {
        if (mBuyScore.lab_Actiontips[i] != nullptr) mBuyScore.lab_Actiontips[i]->SetHideAnimPlay();
        if (mBuyScore.pic_SelectScore[i] != nullptr) mBuyScore.pic_SelectScore[i]->Hide(true);
    }
    // The id on record is kept even when it is no valid icon 1 or 2; the marks then stay hidden,
    // and ConfirmNameIcon finds no difference to send.
    mSelectedIcon = static_cast<std::int32_t>(player->GetNameIconData().currentIconId);
    if ((mSelectedIcon == 1 || mSelectedIcon == 2) && IsNameIconValid(*player, mSelectedIcon)) {
        const int i = mSelectedIcon - 1;
        if (mBuyScore.pic_SelectScore[i] != nullptr) mBuyScore.pic_SelectScore[i]->Show(true);
        if (mBuyScore.lab_Actiontips[i] != nullptr) mBuyScore.lab_Actiontips[i]->SetShowAnimPlay();
    }
}

// Searches the player's icon records for the id; the first match decides, and an icon without a
// record is not valid.
bool ShoppingMallUIImpl::IsNameIconValid(const Player& player, int icon) {
    const PkgCS::nameicondata& data = player.GetNameIconData();
    // Limits the search to ten entries whatever count the record states: a count of 12 is read as
    // 10.
    const std::uint32_t count = std::min<std::uint32_t>(data.iconsCount, 10);
    for (std::uint32_t i = 0; i < count; ++i) {
        if (data.icons[i].iconId != static_cast<std::uint32_t>(icon)) continue;
        // The remaining time is counted from the record's arrival, not from now. With iconTime
        // 3600 and a record that arrived at 1000, the icon is still valid at 4600 and no longer at
        // 4601.
        const auto elapsed = static_cast<std::uint64_t>(Player::GetDeviceTime() - player.GetNameIconTime());
        return elapsed <= data.icons[i].iconTime;
    }
    return false;
}

// ConfirmNameIcon is the counterpart: it hides the panel and brings the currency bar back.
void ShoppingMallUIImpl::ShowBuyScoreUI() {
    HideCurrencyBar();
    if (m_pan_BuyScore != nullptr) m_pan_BuyScore->SetShowAnimPlay();
}

// Checks the price locally and sends the request. Nothing is deducted or granted here; the outcome
// comes with the reply to one of the two handlers below.
void ShoppingMallUIImpl::DoBuyScoreWithDiamond(int n) {
    Player* player = SignedInPlayer();
    if (player == nullptr || player->GetShoppingMallSystem() == nullptr) return;
    const auto& packages = player->GetShoppingMallSystem()->GetDiamondBuyConfig();
    // A button whose package the shop does not hold buys nothing.
    if (n < 1 || static_cast<std::size_t>(n) > packages.size()) return;
    const PkgCS::ScoreDiamondBuyInfo& package = packages[static_cast<std::size_t>(n - 1)];
    // With a price of 100, 99 diamonds lead to the buy shop and exactly 100 send the request.
    if (static_cast<std::uint32_t>(player->GetDiamond()) < package.value2) {
        OnNoEnoughDiamond();
        return;
    }
    // Has to be a named object: it lives until the function returns and so spans the request,
    // while an unnamed temporary would be gone before it.
    const PageAsking asking(PanelType_ShoppingMall);
    // The request carries the package's own value1, not the button number n.
    GameNetHandler::GetInstance()->ReqStoreDiamonBuy(static_cast<int>(package.value1));
}

void ShoppingMallUIImpl::HandleBuyScoreWithDiamondSuccess(Talum::Event* event) {
    RecordCall("HandleBuyScoreWithDiamondSuccess");
    bool ok = false;
    const int icon = PackageEventInt(event, ok);
    GameNetHandler::GetInstance()->ReqSetCurrentNameiconId(icon);
    PackageMessage(kTextBought);
    Player* player = SignedInPlayer();
    if (player == nullptr) return;
    // The range test protects SelectIcon's array indexes. The mark moves only if the player's
    // stored record already shows the icon as valid.
    if ((icon == 1 || icon == 2) && mSelectedIcon != icon && IsNameIconValid(*player, icon)) SelectIcon(icon);
}

// Turns the refusal into a message: -100 shows the score tip, -101 opens the diamond page, and any
// other code or a reply without an int shows the general failure text.
void ShoppingMallUIImpl::HandleBuyScoreWithDiamondFail(Talum::Event* event) {
    RecordCall("HandleBuyScoreWithDiamondFail");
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

void ShoppingMallUIImpl::ConfirmNameIcon() {
    // Closing comes before the player check, so the panel goes and the bar returns even when
    // nobody is signed in.
    if (m_pan_BuyScore != nullptr) m_pan_BuyScore->SetHideAnimPlay();
    ShowCurrencyBar();
    Player* player = SignedInPlayer();
    if (player == nullptr) return;
    // Sends only a real change: with icon 1 on record, selecting 2 sends 2, while selecting 1 or
    // having no selection (-1) sends nothing.
    if ((mSelectedIcon == 1 || mSelectedIcon == 2) &&
        static_cast<std::uint32_t>(mSelectedIcon) != player->GetNameIconData().currentIconId)
        GameNetHandler::GetInstance()->ReqSetCurrentNameiconId(mSelectedIcon);
}

// Moves the marks on the page only; the server learns of the choice from the callers' side. n must
// be 1 or 2, which both callers ensure, because it is used as an index unchecked.
void ShoppingMallUIImpl::SelectIcon(int n) {
    mSelectedIcon = n;
    const int chosen = n - 1;
    // Flips between the two indexes: n = 2 gives chosen 1 and other 0.
    const int other = 1 - chosen;
    if (mBuyScore.pic_SelectScore[chosen] != nullptr) mBuyScore.pic_SelectScore[chosen]->Show(true);
    if (mBuyScore.lab_Actiontips[chosen] != nullptr) mBuyScore.lab_Actiontips[chosen]->SetShowAnimPlay();
    if (mBuyScore.pic_SelectScore[other] != nullptr) mBuyScore.pic_SelectScore[other]->Hide(true);
    if (mBuyScore.lab_Actiontips[other] != nullptr) mBuyScore.lab_Actiontips[other]->SetHideAnimPlay();
}

void ShoppingMallUIImpl::OnEventMouseClick(ZoGUIEventArgs& args) {
    ShoppingMallUIDesign::OnEventMouseClick(args);
    Player* player = SignedInPlayer();
    // Without the null test, a missing sender would equal a picture that was not bound.
    if (player == nullptr || args.mSender == nullptr) return;
    for (int n = 1; n <= kIconCount; ++n) {
        if (args.mSender != mBuyScore.pic_SelectTouch[n - 1]) continue;
        // An expired or missing icon cannot be selected, and a click on the selected one does not
        // restart its animation.
        if (mSelectedIcon != n && IsNameIconValid(*player, n)) SelectIcon(n);
        return;
    }
}

}  // namespace VeyGame
