// The score shop's lottery: the draw prices, the local score check, the request, and the reveals of
// one prize in its own panel and of up to ten prizes a tenth of a second apart.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "Amounts.h"
#include "CommonEvent.h"
#include "ControlLookup.h"
#include "GameEvent.h"
#include "IconPicture.h"
#include "NewGUIActorRef.h"
#include "PanelCenter.h"
#include "PetEvents.h"
#include "PetInfo.h"
#include "PetSystem.h"
#include "Player.h"
#include "Services/ShopService.h"
#include "ShoppingMallSystem.h"
#include "ShoppingMallUIImpl.h"
#include "SignedInPlayer.h"
#include "StringHelpers.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"

namespace VeyGame {

namespace {

// Compared with a goods entry's value2, which holds the goods kind; value3 holds the item id, or
// the species for a pet.
constexpr std::uint32_t kLotteryKindPet = 1;
// Result codes that HandleLotteryFail reads from the first value of the failure event.
constexpr int kLotteryNoScore = -100;
constexpr int kLotteryNoDiamond = -101;
constexpr float kOnceProductScale = 2.0f;
constexpr float kOncePetScale = 2.0f;
constexpr float kChouPetScale = 1.0f;
constexpr float kChouProductScale = 1.0f;
// The reveal controls' fire animation layer that shows the prize.
constexpr int kLotteryPrizeLayer = 1;

// Shows a control with its show animations (the bound fire animations and the key frames).
void LotteryShowPlayed(ZoGUIControl* control) {
    if (control == nullptr) return;
    control->Show(true);
    control->SetShowAnimPlay();
}

void LotteryShow(ZoGUIControl* control) {
    if (control != nullptr) control->Show(true);
}

void LotteryHide(ZoGUIControl* control) {
    if (control != nullptr) control->Hide(true);
}

// ⌈price × discount / 100⌉, the price a label shows.
std::uint64_t LotteryShownPrice(std::uint32_t price, std::uint32_t discount) {
    // Widened to 64 bits first, as the product of two 32-bit values can exceed 32 bits. A price of
    // 99 at 85 gives 8415, so 84 with a remainder of 15, and 85 is shown; 100 at 85 divides evenly
    // and stays 85.
    const std::uint64_t total = static_cast<std::uint64_t>(price) * discount;
    return total / 100 + (total % 100 != 0 ? 1 : 0);
}

// The product picture's frame for a goods kind and item id in a lottery reveal: the grid's frame,
// but a gift pack shows frame 2; -1 leaves the frame.
int LotteryProductFrame(std::uint32_t kind, std::uint32_t itemId) {
    constexpr std::uint32_t kGiftPackKind = 7;
    // Gift packs are settled before the id check, so their item id plays no part. Above 0x7fffffff
    // an id would no longer fit the int that ProductFrame takes.
    if (kind == kGiftPackKind) return 2;
    if (kind > kGiftPackKind || itemId > 0x7fffffffu) return -1;
    return ShoppingMallUIImpl::ProductFrame(static_cast<int>(kind), static_cast<int>(itemId));
}

// A negative frame means no change, which lets callers pass a star level minus one or a -1 from
// LotteryProductFrame unchecked.
void LotterySelectFrame(ZoGUIPictureCondition* picture, int frame) {
    if (picture != nullptr && frame >= 0) picture->SetIndex(static_cast<unsigned long>(frame));
}

// The icon of a prize's goods at the size; kNoIcon for a pet, another kind or an id out of range.
IconId LotteryIcon(const PkgCS::GoodsInfo& goods, ShopIconSize size) {
    if (goods.value2 > 7 || goods.value3 > 0x7fffffffu) return kNoIcon;
    return ShopGoodsIcon(static_cast<int>(goods.value2), static_cast<int>(goods.value3), size);
}

}  // namespace

// Gathers everything that belongs to entry i, with both the pet and the product animation, so that
// OnEventHide can reset an entry without knowing what kind of prize it held.
std::array<ZoGUIControl*, 8> ShoppingMallUIImpl::ChouEntryControls(std::size_t i) const {
    return {mUi.pan_10pet_pan_product[i],
            mUi.pan_10pet_pan_product_lab_productname[i],
            mUi.pan_10pet_pan_product_picc_product[i],
            mUi.pan_10pet_pan_product_pic_petall[i],
            mUi.pic_DownBGland[i],
            mUi.pan_product_picc_Star[i],
            mUi.lab_anim_PorductBirth[i],
            mUi.lab_anim_PetBirth[i]};
}

void ShoppingMallUIImpl::FillLotteryPrices() {
    Player* player = SignedInPlayer();
    if (player == nullptr || player->GetShoppingMallSystem() == nullptr) return;
    const auto& costs = player->GetShoppingMallSystem()->GetLotteryCostConfig();
    // Exactly two entries are expected, one per label; with another number both labels keep their
    // text.
    if (costs.size() != 2) return;
    for (const PkgCS::StoreLotteryCostConfig& cost : costs) {
        // value3 is the draw kind, the same field DoLottery matches: 1 fills the single-draw label
        // and any other value the ten-draw label.
        ZoGUILabel* label = cost.value3 == 1 ? mUi.lab_onetimesnum : mUi.lab_tentimesnum;
        const std::uint64_t price = LotteryShownPrice(cost.value1, cost.value2);
        SetLabelText(label, addSplit(ClampAmount(static_cast<std::int64_t>(price)), 3));
    }
}

void ShoppingMallUIImpl::DoLottery(int drawKind) {
    Player* player = SignedInPlayer();
    if (player == nullptr || player->GetShoppingMallSystem() == nullptr) return;
    const auto& costs = player->GetShoppingMallSystem()->GetLotteryCostConfig();
    // One click is one draw: the first cost entry of the kind decides, so that a second entry of the
    // same kind cannot charge the player twice.
    const auto cost = std::find_if(costs.begin(), costs.end(), [drawKind](const PkgCS::StoreLotteryCostConfig& c) {
        return c.value3 == static_cast<std::uint32_t>(drawKind);
    });
    // A draw kind without a cost entry ends here, with no message and no request.
    if (cost == costs.end()) return;
    const std::uint64_t price = static_cast<std::uint64_t>(cost->value1) * cost->value2 / 100;
    if (static_cast<std::uint32_t>(player->GetStoreScore()) < price) {
        ShowNoEnoughScoreTips();
        return;
    }
    // The score check above just spares a pointless request. The server can still refuse, and
    // HandleLotteryFail then shows the same tips for -100.
    HubShop(PanelType_ShoppingMall)->ReqStoreLottery(drawKind);
}

void ShoppingMallUIImpl::HandleLotterySuccess(Talum::Event* event) {
    Player* player = SignedInPlayer();
    // Both reveal methods use the player and its shopping mall system without checking them, so
    // this guard has to stay ahead of those calls.
    if (player == nullptr || player->GetShoppingMallSystem() == nullptr || event == nullptr) return;
    const auto* reply = static_cast<const PkgCS::CSStoreLotteryRes*>(event->mData);
    if (reply == nullptr) return;
    // Depends on the same two links that ShowCurrencyBar tests, so a bar hidden here can come back
    // when CloseLotteryPanel runs.
    if (mMainWindowComp != nullptr || mPuzzleWindowComp != nullptr) HideCurrencyBar();
    if (reply->prizeCount == 1) {
        ShowOnceReveal(*reply);
    } else if (reply->prizeCount >= 2) {
        ShowChou10Reveal(*reply);
    }
}

void ShoppingMallUIImpl::HandleLotteryFail(Talum::Event* event) {
    if (SignedInPlayer() == nullptr) return;
    const CommonEvent* values = CommonEvent::From(event);
    // An event without values counts as code 0, which matches neither case, so nothing is shown;
    // other unlisted codes are silent too.
    const int code = values != nullptr ? values->Get<int>(0) : 0;
    if (code == kLotteryNoScore) {
        ShowNoEnoughScoreTips();
    } else if (code == kLotteryNoDiamond) {
        OnNoEnoughDiamond();
    }
}

void ShoppingMallUIImpl::ShowOnceReveal(const PkgCS::CSStoreLotteryRes& reply) {
    PostPetEntityEvent(GameEvent_OneDrawReveal);
    LotteryShow(mUi.pan_once);
    Player* player = SignedInPlayer();
    const PkgCS::GoodsInfo* goods =
        player->GetShoppingMallSystem()->GetGoodsInfoByID(static_cast<int>(reply.prizeValues1[0]));
    if (goods == nullptr) return;
    ZoGUIPictureCondition* picture = mUi.pan_once_picc_product;
    // The recalculation follows a change of scale, so from the second reveal on, with the scale
    // still at 2, it is skipped.
    if (picture->mScale.x != kOnceProductScale || picture->mScale.y != kOnceProductScale) {
        picture->mScale = ZoVector2(kOnceProductScale, kOnceProductScale);
        picture->RecalcRecur();
    }
    // Hidden up front because the panel is reused: after a pet, a product prize would otherwise
    // appear together with the pet's part. The pet branch shows it again.
    LotteryHide(mUi.pan_HavePet);
    SetLabelText(mUi.pan_once_lab_productname, goods->name);
    LotteryShowPlayed(mUi.lab_AniProductBirShow);
    if (goods->value2 == kLotteryKindPet) {
        LotteryShow(mUi.pan_HavePet);
        LotteryHide(mUi.pan_once_picc_product);
        PetSystem* pets = player->GetPetSystem();
        if (pets == nullptr) return;
        const auto species = static_cast<PetTypeID>(goods->value3);
        // The avatar goes into the prize layer before the animation is started, so it plays with
        // this species from its first frame.
        pets->SetAnimationWithPetAvatar(mUi.lab_AniPet, kLotteryPrizeLayer, species, kOncePetScale);
        LotteryShowPlayed(mUi.lab_AniPet);
        if (const PetSpecies* found = pets->FindPetSpecies(species)) {
            LotteryShow(mUi.pan_HavePet_picc_Star);
            // Frames count from 0 and stars from 1: three stars select frame 2. A level of 0 gives
            // -1, which LotterySelectFrame ignores.
            LotterySelectFrame(mUi.pan_HavePet_picc_Star, found->starLevel - 1);
            LotteryShow(mUi.pan_HavePet_lab_Attack);
            SetLabelText(mUi.pan_HavePet_lab_Attack, std::to_string(found->baseAttack));
        }
    } else if (goods->value2 >= 2 && goods->value2 <= 7) {
        LotteryShowPlayed(mUi.pan_once_picc_product);
        LotterySelectFrame(mUi.pan_once_picc_product, LotteryProductFrame(goods->value2, goods->value3));
        // The prize drawn as what it is, at the size its doubled picture shows it.
        ShowIcon(mUi.pan_once_picc_product, LotteryIcon(*goods, ShopIconSize::kPrize));
    }
}

// Fills the entries and resets the clock, but reveals none of them. UpdateChou10Ani then uncovers
// them over time, and OnChouRevealEnd swaps each finished animation for the still prize.
void ShoppingMallUIImpl::ShowChou10Reveal(const PkgCS::CSStoreLotteryRes& reply) {
    PostPetEntityEvent(GameEvent_TenDrawReveal);
    mChou10Playing = true;
    // Must be exactly zero, because UpdateChou10Ani recognises the first step of a draw by that
    // value.
    mChou10Time = 0.0f;
    LotteryShowPlayed(mUi.pan_10pet);
    // Stays hidden until the draw's last entry is done, so the panel cannot be closed with this
    // button halfway through the reveal.
    HideControl(mUi.btn_OK);
    Player* player = SignedInPlayer();
    ShoppingMallSystem* mall = player->GetShoppingMallSystem();
    PetSystem* pets = player->GetPetSystem();
    // Only the entries this draw fills are revealed: the others would show earlier draws' prizes.
    mChou10Count = std::min<std::int32_t>(reply.prizeCount, kChouEntryCount);
    for (std::int32_t n = 0; n < mChou10Count; ++n) {
        const auto i = static_cast<std::size_t>(n);
        const int goodsId = static_cast<int>(reply.prizeValues1[i]);
        // A prize the shop does not list reveals its empty panel, never an earlier prize.
        mChouGoods[i] = goodsId;
        const PkgCS::GoodsInfo* goods = mall->GetGoodsInfoByID(goodsId);
        // The id is already stored at this point, so RevealChouEntry repeats the lookup, finds
        // nothing as well and takes its path for an empty entry.
        if (goods == nullptr) continue;
        SetLabelText(mUi.pan_10pet_pan_product_lab_productname[i], goods->name);
        if (goods->value2 == kLotteryKindPet) {
            if (pets == nullptr) continue;
            const auto species = static_cast<PetTypeID>(goods->value3);
            pets->SetPicWithPetAvatar(mUi.pan_10pet_pan_product_pic_petall[i], species);
            LotterySelectFrame(mUi.pan_product_picc_Star[i], pets->GetPetStarLevel(species) - 1);
            // Prepares the animation without starting it; RevealChouEntry plays it when the
            // entry's turn comes.
            pets->SetAnimationWithPetAvatar(mUi.lab_anim_PetBirth[i], kLotteryPrizeLayer, species, kChouPetScale);
        } else if (goods->value2 >= 2 && goods->value2 <= 7) {
            ZoGUIPictureCondition* product = mUi.pan_10pet_pan_product_picc_product[i];
            LotterySelectFrame(product, LotteryProductFrame(goods->value2, goods->value3));
            // The prize drawn as what it is; the reveal shows the same icon.
            const IconId icon = LotteryIcon(*goods, ShopIconSize::kDraw);
            ShowIcon(product, icon);
            // The icon's numeric value doubles as the frame number for the animation layer. With
            // kNoIcon the layer keeps what it has.
            const int frame = icon != kNoIcon ? static_cast<int>(icon) : -1;
            if (frame >= 0)
                NewMulGUIActorRef::ReplaceAnmiWithFrame(mUi.lab_anim_PorductBirth[i], kLotteryPrizeLayer, frame,
                                                        kChouProductScale);
        }
    }
}

// Maps elapsed time to entry numbers and reveals those newly reached. With a step of 0.1 seconds
// and ten entries, a first call of 0.016 reveals entry 0, moving from 0.096 to 0.112 reveals entry
// 1, and a slow frame from 0.25 to 0.48 reveals entries 3 and 4 together, so none is skipped.
void ShoppingMallUIImpl::UpdateChou10Ani(float seconds) {
    if (!mChou10Playing) return;
    Player* player = SignedInPlayer();
    if (player == nullptr || player->GetShoppingMallSystem() == nullptr) return;
    const float before = mChou10Time;
    mChou10Time += seconds;
    const auto from = static_cast<std::int32_t>(std::floor(before / kChouStep));
    // Raising the count to at least 1 keeps the last index from becoming -1.
    const std::int32_t last = std::max(mChou10Count, 1) - 1;
    const std::int32_t to = std::min(static_cast<std::int32_t>(std::floor(mChou10Time / kChouStep)), last);
    // Tests the time before this step, so ten entries stop on the first call that begins at 1.0
    // seconds or later. By then the last entry has been revealed.
    if (from >= std::max(mChou10Count, 1)) {
        mChou10Time = 0.0f;
        mChou10Playing = false;
        return;
    }
    const bool first = before == 0.0f;
    // On later steps an unchanged entry number means nothing new is due. The first step passes
    // even with from equal to to, as entry 0 has not been shown yet.
    if ((!first && from >= to) || from > to) return;
    // Entry `from` was revealed by the step before, except on the first step.
    for (std::int32_t k = first ? from : from + 1; k <= to; ++k) RevealChouEntry(static_cast<std::size_t>(k));
}

// Relies on UpdateChou10Ani having checked the player and its shopping mall system. The entry's
// panel is shown before the goods lookup, so a prize that is not listed still takes its place in
// the row.
void ShoppingMallUIImpl::RevealChouEntry(std::size_t index) {
    if (index >= mChouGoods.size()) return;
    LotteryShow(mUi.pan_10pet_pan_product[index]);
    Player* player = SignedInPlayer();
    const PkgCS::GoodsInfo* goods = player->GetShoppingMallSystem()->GetGoodsInfoByID(mChouGoods[index]);
    if (goods == nullptr) {
        // No reveal animation ends for an empty entry: the last one lets the panel close at once.
        if (static_cast<std::int32_t>(index) + 1 == mChou10Count) LotteryShow(mUi.btn_OK);
        return;
    }
    // The end of this animation comes back through OnEventAnimStop to OnChouRevealEnd, which shows
    // the name and the still picture.
    LotteryShowPlayed(goods->value2 == kLotteryKindPet ? mUi.lab_anim_PetBirth[index]
                                                       : mUi.lab_anim_PorductBirth[index]);
}

// Finds the entry by comparing the sender with both animations of each index, and returns false
// for a control that is neither. The closing button depends on the index, not on how many have
// finished: in a draw of ten it waits for index 9.
bool ShoppingMallUIImpl::OnChouRevealEnd(ZoGUIControl* sender) {
    if (sender == nullptr) return false;
    Player* player = SignedInPlayer();
    ShoppingMallSystem* mall = player != nullptr ? player->GetShoppingMallSystem() : nullptr;
    for (std::size_t i = 0; i < mChouGoods.size(); ++i) {
        if (sender != mUi.lab_anim_PorductBirth[i] && sender != mUi.lab_anim_PetBirth[i]) continue;
        LotteryShow(mUi.pan_10pet_pan_product[i]);
        LotteryShow(mUi.pan_10pet_pan_product_lab_productname[i]);
        LotteryShow(mUi.pic_DownBGland[i]);
        LotteryHide(mUi.lab_anim_PorductBirth[i]);
        LotteryHide(mUi.lab_anim_PetBirth[i]);
        // Goods that cannot be found are treated like a product, so the entry still gets its final
        // state.
        const PkgCS::GoodsInfo* goods = mall != nullptr ? mall->GetGoodsInfoByID(mChouGoods[i]) : nullptr;
        if (goods != nullptr && goods->value2 == kLotteryKindPet) {
            LotteryShow(mUi.pan_10pet_pan_product_pic_petall[i]);
            LotteryShow(mUi.pan_product_picc_Star[i]);
        } else {
            LotteryShow(mUi.pan_10pet_pan_product_picc_product[i]);
            // Entries are reused between draws, so a product has to put away the star that a pet
            // may have shown in the same place.
            LotteryHide(mUi.pan_product_picc_Star[i]);
        }
        // The last entry this draw revealed lets the panel close.
        if (static_cast<std::int32_t>(i) + 1 == mChou10Count) LotteryShow(mUi.btn_OK);
        return true;
    }
    return false;
}

void ShoppingMallUIImpl::CloseLotteryPanel(ZoGUIControl* button) {
    ZoGUIPanel* panel = nullptr;
    if (button == mUi.btn_SingleBack) {
        panel = mUi.pan_once;
    } else if (button == mUi.btn_OK) {
        panel = mUi.pan_10pet;
    }
    if (panel == nullptr) return;
    // Starts the hide animation and resets nothing itself; the prize controls are put away in
    // OnEventHide once the panel reports that it is hidden.
    panel->SetHideAnimPlay();
    ShowCurrencyBar();
}

void ShoppingMallUIImpl::OnEventAnimStop(ZoGUIEventArgs& args) {
    BoundPage::OnEventAnimStop(args);
    OnChouRevealEnd(args.mSender);
}

// The reset hangs on the hide event instead of the closing buttons, so it also runs when the panel
// is hidden in another way.
void ShoppingMallUIImpl::OnEventHide(ZoGUIEventArgs& args) {
    BoundPage::OnEventHide(args);
    ZoGUIControl* sender = args.mSender;
    if (sender == nullptr) return;
    if (sender == mUi.pan_once) {
        LotteryHide(mUi.lab_AniProductBirShow);
        LotteryHide(mUi.lab_AniPet);
    } else if (sender == mUi.pan_10pet) {
        // Ready for the next draw.
        for (std::size_t i = 0; i < mChouGoods.size(); ++i) {
            // Runs over all entries, not just mChou10Count of them, so a draw of ten followed by a
            // smaller one leaves no old prizes in the unused places.
            for (ZoGUIControl* control : ChouEntryControls(i)) LotteryHide(control);
        }
    }
}

// Does nothing when the page has neither a lobby nor a level map link. Bringing the bar to the
// front keeps it from reappearing behind other panels.
void ShoppingMallUIImpl::ShowCurrencyBar() {
    if (mMainWindowComp == nullptr && mPuzzleWindowComp == nullptr) return;
    if (PanelCenter::self == nullptr) return;
    if (ZoGUIControl* bar = PanelCenter::self->GetPanel(PanelType_PuzzleCommonHead, false)) {
        bar->BringToFront();
        bar->Show(true);
    }
}

// Has no host check of its own, unlike ShowCurrencyBar; HandleLotterySuccess tests the links
// before it calls this.
void ShoppingMallUIImpl::HideCurrencyBar() {
    if (PanelCenter::self == nullptr) return;
    if (ZoGUIControl* bar = PanelCenter::self->GetPanel(PanelType_PuzzleCommonHead, false)) bar->Hide(true);
}

}  // namespace VeyGame
