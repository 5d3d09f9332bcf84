/*
 * Offers one randomly drawn tool and acts on the player's answer. Binding registers the handlers
 * and builds the tool list once; after that the result component checks CanOffer, has the card
 * filled by RefreshToolTipsPropUI and shows it with ControlShow. The drawn position, mChooseIndex,
 * links the steps: it picks the list entry, the icon and the player's held item, and confirm works
 * on the same position. Both answers end on the level map, except that a player who cannot pay is
 * sent to the diamond shop.
 */
#include "PuzzleToolTipsImpl.h"

#include <algorithm>
#include <string>
#include <utility>

#include "Amounts.h"
#include "BuyShopImpl.h"
#include "ConfigCenter.h"
#include "ControlLookup.h"
#include "Entity/Entity.h"
#include "Event/Event.h"
#include "GameEvent.h"
#include "GameNetHandlerUtil.h"
#include "IconPicture.h"
#include "PanelCenter.h"
#include "Player.h"
#include "PuzzleAccountsComp.h"
#include "Random.h"
#include "SignedInPlayer.h"
#include "TextId.h"
#include "UIText.h"
#include "VeyGameConfig.h"
#include "WorldHooks.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoMemberSlot.h"
#include "ubxDebug.h"

namespace VeyGame {

void PuzzleToolTipsImpl::Update(float seconds) { BoundPage::Update(seconds); }

void PuzzleToolTipsImpl::OnBound() {
    RegisterCtrlHandler(ZoGUIEvent_ButtonClick, mUi.btn_ConfirmQu,
                        new ZoGUIEventHandlerMem<PuzzleToolTipsImpl>(this, &PuzzleToolTipsImpl::CbOnConfirmUseTool));
    RegisterCtrlHandler(ZoGUIEvent_ButtonClick, mUi.btn_CancelQu,
                        new ZoGUIEventHandlerMem<PuzzleToolTipsImpl>(this, &PuzzleToolTipsImpl::CbOnCancelUseTool));
    RegisterCtrlHandler(ZoGUIEvent_AnimStop, mUi.pan_Buymoretool,
                        new ZoGUIEventHandlerMem<PuzzleToolTipsImpl>(this, &PuzzleToolTipsImpl::CbBuyToolShowAnimStop));
    BuildPropList();
}

void PuzzleToolTipsImpl::BuildPropList() {
    // Emptied first so that binding again cannot list a tool twice. Without the tables the list
    // stays empty and CanOffer is false.
    mPropList.clear();
    const VeyGameConfig* tables = ConfigCenter::self != nullptr ? ConfigCenter::self->GetVeyGameConfig() : nullptr;
    if (tables == nullptr) return;
    for (const VeyGameConfig::PuzzlePropData& row : tables->GetPuzzlePropConfig()) {
        // Skipped rows take no position, so a tool's place in the list is not its row number in
        // the table.
        if (row.extra != 0) continue;
        MyPropData prop;
        const std::int32_t values[6] = {row.propId, row.nameText, row.infoText, row.maxHold, row.extra, row.useLimit};
        std::copy(values, values + 6, prop.values);
        // Without a shop row the tool has no currency and costs nothing: only a held one is taken.
        if (const VeyGameConfig::PuzzleShopPropData* shop = tables->GetPuzzleShopPropDataByPropID(row.propId)) {
            prop.shopValue1 = shop->shopRowId;
            prop.currency = shop->shopValue;
            // The offer is for one pack, priced by the first entry of the shop row's pack prices.
            prop.price = shop->packPrices[0];
        }
        mPropList.push_back(prop);
    }
}

void PuzzleToolTipsImpl::RefreshToolTipsPropUI() {
    if (!CanOffer()) {
        ubxDebug("PuzzleToolTipsImpl: %zu tools listed, none can be offered\n", mPropList.size());
        return;
    }
    const std::uint32_t n = static_cast<std::uint32_t>(mPropList.size());
    // CanOffer has made sure that n is at least 2, so the divisor is not 0. The result lies in 1
    // to n - 1: with three tools a random 7 gives 7 % 2 + 1 = 2. The unsigned cast keeps the
    // remainder from being negative.
    mChooseIndex = static_cast<std::int32_t>(static_cast<std::uint32_t>(Rand()) % (n - 1) + 1);
    mUi.picc_Toolicon->SetIndex(static_cast<unsigned long>(mChooseIndex));
    // The icon is the tool the card names.
    ShowIcon(mUi.picc_Toolicon, mChooseIndex == 1   ? kIconOfferShuffle
                                : mChooseIndex == 2 ? kIconOfferExtraMoves
                                                    : kNoIcon);
    // Only positions 1 and 2 have a name and an icon; a tool drawn from a later position shows
    // neither, just its price.
    mUi.lab_Toolname->SetTextA(mChooseIndex == 1   ? UIText(kTextShuffle)
                               : mChooseIndex == 2 ? UIText(kTextExtraMoves)
                                                   : std::string());
    const MyPropData& prop = mPropList[static_cast<std::size_t>(mChooseIndex)];
    mUi.lab_Diamondnumber->SetTextA(std::to_string(prop.price));
    // The price stands after the coin or the diamond it is paid in.
    mUi.picc_cost1->SetIndex(prop.currency == kCurrencyDiamond ? 1 : 0);
}

void PuzzleToolTipsImpl::ControlShow() {
    Show(true);
    mUi.pan_Buymoretool->SetShowAnimPlay();
}

// True when the player already holds the tool or can pay its price in the tool's own currency.
bool PuzzleToolTipsImpl::IsEnoughMoneyForItem(int index) const {
    if (index < 0 || index >= static_cast<int>(mPropList.size())) return false;
    Player* player = SignedInPlayer();
    // A held tool is enough whatever its price, so this comes before the currency tests.
    if (player != nullptr && player->GetStageItemData(index) != 0) return true;
    const MyPropData& prop = mPropList[static_cast<std::size_t>(index)];
    if (prop.currency == kCurrencyDiamond) {
        const std::int64_t diamonds =
            player != nullptr ? player->GetDiamond() : GameNetHandlerUtil::GetEmptyDiamond().values[0];
        return diamonds >= prop.price;
    }
    if (prop.currency == kCurrencyGold) {
        const std::int64_t gold = player != nullptr ? player->GetGold() : GameNetHandlerUtil::GetEmptyGold();
        return gold >= prop.price;
    }
    // A tool without a shop row has currency -1 and ends here, so it is accepted only when held,
    // although its price is 0.
    return false;
}

void PuzzleToolTipsImpl::OnEventButtonClick(ZoGUIEventArgs& args) {
    if (mPuzzleAccountsComp != nullptr && mPuzzleAccountsComp->GetEntity() != nullptr) {
        Talum::Event sound(Talum::kEventTypeEntity, GameEvent_UiClickSound, nullptr);
        mPuzzleAccountsComp->GetEntity()->OnEvent(&sound);
    }
    BoundPage::OnEventButtonClick(args);
}

void PuzzleToolTipsImpl::LeaveForTheMap() {
    if (WorldHooks::Get() != nullptr) WorldHooks::Get()->EnterPuzzle();
}

void PuzzleToolTipsImpl::CbOnConfirmUseTool(ZoGUIEventArgs&) {
    // With no tool to take, confirm still has to lead out of the result, so it just leaves.
    if (!CanOffer()) {
        LeaveForTheMap();
        return;
    }
    if (IsEnoughMoneyForItem(mChooseIndex)) {
        if (Player* player = SignedInPlayer()) {
            // The history holds one-based numbers: position 1 is stored as 2. The assignment
            // replaces any earlier choice, so this tool is the only one selected.
            player->mPropSelectHistory = {mChooseIndex + 1};
            player->mPropSelectConfirmed = true;
        }
        LeaveForTheMap();
        return;
    }
    // The tool is neither held nor affordable. The offer is not closed here, so confirm can be
    // pressed again after a purchase.
    auto* shop = PanelCenter::self != nullptr
                     ? ZoDynamicCast<BuyShopImpl>(PanelCenter::self->GetPanel(PanelType_BuyShop, true))
                     : nullptr;
    if (shop == nullptr) return;
    shop->BringToFront();
    shop->OnOpenBuyDiamond();
}

void PuzzleToolTipsImpl::CbOnCancelUseTool(ZoGUIEventArgs&) {
    // A body without hide keys would never raise the stop that leaves: leave at once.
    if (std::as_const(mUi.pan_Buymoretool->mAnimData)[ZoGUIControl::kAnimHide].mFrame.empty()) {
        HideControl(mUi.pan_Buymoretool);
        LeaveForTheMap();
        return;
    }
    // Leaving is left to CbBuyToolShowAnimStop, which runs when this animation ends.
    mUi.pan_Buymoretool->SetHideAnimPlay();
}

void PuzzleToolTipsImpl::CbBuyToolShowAnimStop(ZoGUIEventArgs& args) {
    const auto* anim = dynamic_cast<const ZoGUIAnimEventArgs*>(&args);
    // ControlShow plays an animation on the same body, so its end arrives here too. Without the
    // test for the hide event the page would leave for the map as soon as it had opened.
    if (anim != nullptr && anim->mEventID == ZoGUIEvent_Hide) LeaveForTheMap();
}

}  // namespace VeyGame
