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
#include "GameNetHandlerShop.h"
#include "NewGUIActorRef.h"
#include "PanelCenter.h"
#include "PetEvents.h"
#include "PetInfo.h"
#include "PetSystem.h"
#include "Player.h"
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

// A goods entry whose value2 is this is a pet and its value3 is the species; for the product kinds
// value3 is the item id.
constexpr std::uint32_t kLotteryKindPet = 1;
// The two failure codes that HandleLotteryFail answers; other codes pass without a message.
constexpr int kLotteryNoScore = -100;
constexpr int kLotteryNoDiamond = -101;
// The single reveal draws its prize at twice the scale used for a ten-draw entry.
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
    // Widened before multiplying, since 4000000000 at 80 percent passes 32 bits. A price of 99 at
    // 85 gives 8415, shown as 85.
    const std::uint64_t total = static_cast<std::uint64_t>(price) * discount;
    return total / 100 + (total % 100 != 0 ? 1 : 0);
}

// The product picture's frame for a goods kind and item id in a lottery reveal: the grid's frame,
// but a gift pack shows frame 2; -1 leaves the frame.
int LotteryProductFrame(std::uint32_t kind, std::uint32_t itemId) {
    constexpr std::uint32_t kGiftPackKind = 7;
    if (kind == kGiftPackKind) return 2;
    // Refusing kinds above 7 and ids above the int range keeps the casts below from changing a
    // value or turning it negative.
    if (kind > kGiftPackKind || itemId > 0x7fffffffu) return -1;
    return ShoppingMallUIImpl::ProductFrame(static_cast<int>(kind), static_cast<int>(itemId));
}

void LotterySelectFrame(ZoGUIPictureCondition* picture, int frame) {
    // A negative frame keeps the current one. Callers pass the star level minus 1, so a level of 0
    // leaves the stars unchanged.
    if (picture != nullptr && frame >= 0) picture->SetIndex(static_cast<unsigned long>(frame));
}

// The sprite frame the picture condition's current image uses; -1 when it shows none.
int LotteryImageFrame(const ZoGUIPictureCondition* picture) {
    // The index is checked against the list before it is used, which also covers an empty list.
    if (picture == nullptr || picture->mIndex >= picture->mRenderDataList.size()) return -1;
    return static_cast<int>(picture->mRenderDataList[picture->mIndex].mFrame.mFrameID);
}

// The eight controls of a ten-draw entry, its panel first.
std::array<ZoGUIControl*, 8> LotteryEntryControls(const ShoppingMallUIDesign::ProductChouDesign& entry) {
    // Binding and OnEventHide both hide an entry through this list. A control that is added to the
    // entry but not here would stay visible into the next draw.
    return {entry.pan_product,    entry.lab_productname, entry.picc_product,          entry.pic_petall,
            entry.pic_DownBGland, entry.picc_Star,       entry.lab_anim_PorductBirth, entry.lab_anim_PetBirth};
}

}  // namespace

// Finds the controls of both reveal panels and leaves the ten-draw entries hidden. Run it before a
// reveal: the ten-draw reveal fills at most as many entries as mChouEntries holds.
void ShoppingMallUIImpl::BindLotteryPanels() {
    m_pan_10pet = FindControl<ZoGUIPanel>(this, "pan_10pet");
    m_btn_OK = FindControl<ZoGUIButton>(m_pan_10pet, "btn_OK");
    // Replaces the whole list, so binding again does not append a second set of entries.
    mChouEntries.assign(kChouEntryCount, ProductChouDesign{});
    for (std::int32_t i = 0; i < kChouEntryCount; ++i) {
        ProductChouDesign& entry = mChouEntries[static_cast<std::size_t>(i)];
        // The grid's slots carry the same names: each entry is looked up inside the ten-draw panel.
        entry.pan_product = FindControl<ZoGUIPanel>(m_pan_10pet, "pan_product" + std::to_string(i + 1));
        entry.lab_productname = FindControl<ZoGUILabel>(entry.pan_product, "lab_productname");
        entry.picc_product = FindControl<ZoGUIPictureCondition>(entry.pan_product, "picc_product");
        entry.pic_petall = FindControl<ZoGUIPicture>(entry.pan_product, "pic_petall");
        entry.pic_DownBGland = FindControl<ZoGUIPicture>(entry.pan_product, "pic_DownBGland");
        entry.picc_Star = FindControl<ZoGUIPictureCondition>(entry.pan_product, "picc_Star");
        entry.lab_anim_PorductBirth = FindControl<ZoGUILabel>(entry.pan_product, "lab_anim_PorductBirth");
        entry.lab_anim_PetBirth = FindControl<ZoGUILabel>(entry.pan_product, "lab_anim_PetBirth");
        for (ZoGUIControl* control : LotteryEntryControls(entry)) {
            HideControl(control);
        }
    }
    // The panel is found first and the rest inside it, because names such as picc_product and
    // picc_Star also occur in the ten-draw entries.
    mOnce.pan_once = FindControl<ZoGUIPanel>(this, "pan_once");
    mOnce.picc_product = FindControl<ZoGUIPictureCondition>(mOnce.pan_once, "picc_product");
    mOnce.pan_HavePet = FindControl<ZoGUIPanel>(mOnce.pan_once, "pan_HavePet");
    mOnce.lab_Attack = FindControl<ZoGUILabel>(mOnce.pan_once, "lab_Attack");
    mOnce.picc_Star = FindControl<ZoGUIPictureCondition>(mOnce.pan_once, "picc_Star");
    mOnce.lab_productname = FindControl<ZoGUILabel>(mOnce.pan_once, "lab_productname");
    mOnce.lab_AniPet = FindControl<ZoGUILabel>(mOnce.pan_once, "lab_AniPet");
    mOnce.btn_SingleBack = FindControl<ZoGUIButton>(mOnce.pan_once, "btn_SingleBack");
    mOnce.lab_AniProductBirShow = FindControl<ZoGUILabel>(mOnce.pan_once, "lab_AniProductBirShow");
}

void ShoppingMallUIImpl::FillLotteryPrices() {
    Player* player = SignedInPlayer();
    if (player == nullptr || player->GetShoppingMallSystem() == nullptr) return;
    const auto& costs = player->GetShoppingMallSystem()->GetLotteryCostConfig();
    // There is one label for a single draw and one for ten, so a table of another size leaves both
    // texts alone.
    if (costs.size() != 2) return;
    for (const PkgCS::StoreLotteryCostConfig& cost : costs) {
        // value3 is the draw kind: 1 goes to the single label, anything else to the ten-draw
        // label.
        const char* label = cost.value3 == 1 ? "lab_onetimesnum" : "lab_tentimesnum";
        // value1 is the price and value2 the percentage to pay, so 1000 at 90 shows 900.
        const std::uint64_t price = LotteryShownPrice(cost.value1, cost.value2);
        SetLabelText(FindControl<ZoGUILabel>(this, label), addSplit(ClampAmount(static_cast<std::int64_t>(price)), 3));
    }
}

// Looks up the cost of this draw kind, compares it with the player's score and sends the request;
// the prizes come back later through HandleLotterySuccess.
void ShoppingMallUIImpl::DoLottery(int drawKind) {
    Player* player = SignedInPlayer();
    if (player == nullptr || player->GetShoppingMallSystem() == nullptr) return;
    const auto& costs = player->GetShoppingMallSystem()->GetLotteryCostConfig();
    // One click is one draw: the first cost entry of the kind decides, so that a second entry of the
    // same kind cannot charge the player twice.
    const auto cost = std::find_if(costs.begin(), costs.end(), [drawKind](const PkgCS::StoreLotteryCostConfig& c) {
        return c.value3 == static_cast<std::uint32_t>(drawKind);
    });
    // A kind without a cost entry sends no request, since its price is unknown.
    if (cost == costs.end()) return;
    // Rounded down, unlike the label: 99 at 85 percent is checked as 84 here while 85 is shown.
    const std::uint64_t price = static_cast<std::uint64_t>(cost->value1) * cost->value2 / 100;
    if (static_cast<std::uint32_t>(player->GetStoreScore()) < price) {
        ShowNoEnoughScoreTips();
        return;
    }
    // Named so that it lives until the function returns and covers the request; an unnamed
    // temporary would end on this line.
    const PageAsking asking(PanelType_ShoppingMall);
    GameNetHandler::GetInstance()->ReqStoreLottery(drawKind);
}

void ShoppingMallUIImpl::HandleLotterySuccess(Talum::Event* event) {
    Player* player = SignedInPlayer();
    // Both reveals use the player and the shop system without testing them, so this check has to
    // come before they are called.
    if (player == nullptr || player->GetShoppingMallSystem() == nullptr || event == nullptr) return;
    // The event's data is taken to be a lottery reply without a type check, so this handler may be
    // bound to no other event.
    const auto* reply = static_cast<const PkgCS::CSStoreLotteryRes*>(event->mData);
    if (reply == nullptr) return;
    // The bar is taken away for the reveal, and CloseLotteryPanel brings it back under the same
    // condition.
    if (mMainWindowComp != nullptr || mPuzzleWindowComp != nullptr) HideCurrencyBar();
    // The number of prizes in the reply picks the reveal, not the kind that was asked for.
    if (reply->prizeCount == 1) {
        ShowOnceReveal(*reply);
    } else if (reply->prizeCount >= 2) {
        ShowChou10Reveal(*reply);
    }
}

void ShoppingMallUIImpl::HandleLotteryFail(Talum::Event* event) {
    if (SignedInPlayer() == nullptr) return;
    const CommonEvent* values = CommonEvent::From(event);
    // An event without values counts as code 0, which matches neither case and shows nothing.
    const int code = values != nullptr ? values->Get<int>(0) : 0;
    if (code == kLotteryNoScore) {
        ShowNoEnoughScoreTips();
    } else if (code == kLotteryNoDiamond) {
        OnNoEnoughDiamond();
    }
}

// Shows one prize in its own panel. The product birth animation plays for any listed prize; a pet
// then adds its avatar, stars and attack, and kinds 2 to 7 add the product picture.
void ShoppingMallUIImpl::ShowOnceReveal(const PkgCS::CSStoreLotteryRes& reply) {
    PostPetEntityEvent(GameEvent_OneDrawReveal);
    LotteryShow(mOnce.pan_once);
    Player* player = SignedInPlayer();
    const PkgCS::GoodsInfo* goods =
        player->GetShoppingMallSystem()->GetGoodsInfoByID(static_cast<int>(reply.prizeValues1[0]));
    if (goods == nullptr) return;
    if (ZoGUIPictureCondition* picture = mOnce.picc_product) {
        // The recalculation is made when the scale really changes, so later draws skip it.
        if (picture->mScale.x != kOnceProductScale || picture->mScale.y != kOnceProductScale) {
            picture->mScale = ZoVector2(kOnceProductScale, kOnceProductScale);
            picture->RecalcRecur();
        }
    }
    // Hidden before the kind is known, so a product does not appear beside the pet details of an
    // earlier draw.
    LotteryHide(mOnce.pan_HavePet);
    SetLabelText(mOnce.lab_productname, goods->name);
    LotteryShowPlayed(mOnce.lab_AniProductBirShow);
    if (goods->value2 == kLotteryKindPet) {
        LotteryShow(mOnce.pan_HavePet);
        LotteryHide(mOnce.picc_product);
        PetSystem* pets = player->GetPetSystem();
        // Without a pet system the reveal ends with the name and the product birth animation.
        if (pets == nullptr) return;
        const auto species = static_cast<PetTypeID>(goods->value3);
        pets->SetAnimationWithPetAvatar(mOnce.lab_AniPet, kLotteryPrizeLayer, species, kOncePetScale);
        LotteryShowPlayed(mOnce.lab_AniPet);
        if (const PetSpecies* found = pets->FindPetSpecies(species)) {
            LotteryShow(mOnce.picc_Star);
            // Stars count from 1 and frames from 0, so a three-star pet takes frame 2.
            LotterySelectFrame(mOnce.picc_Star, found->starLevel - 1);
            LotteryShow(mOnce.lab_Attack);
            SetLabelText(mOnce.lab_Attack, std::to_string(found->baseAttack));
        }
    } else if (goods->value2 >= 2 && goods->value2 <= 7) {
        // Shown again here because an earlier pet draw hides this picture.
        LotteryShowPlayed(mOnce.picc_product);
        LotterySelectFrame(mOnce.picc_product, LotteryProductFrame(goods->value2, goods->value3));
    }
}

// Prepares the ten-draw entries while they are hidden. Nothing of a prize appears yet:
// UpdateChou10Ani reveals the entries by time, and OnChouRevealEnd completes each one when its
// animation stops.
void ShoppingMallUIImpl::ShowChou10Reveal(const PkgCS::CSStoreLotteryRes& reply) {
    PostPetEntityEvent(GameEvent_TenDrawReveal);
    mChou10Playing = true;
    // Must be exactly 0, since UpdateChou10Ani takes that value as the sign of the first step.
    mChou10Time = 0.0f;
    LotteryShowPlayed(m_pan_10pet);
    // The panel cannot be closed with this button until the last entry has been revealed.
    HideControl(m_btn_OK);
    Player* player = SignedInPlayer();
    ShoppingMallSystem* mall = player->GetShoppingMallSystem();
    PetSystem* pets = player->GetPetSystem();
    // Only the entries this draw fills are revealed: the others would show earlier draws' prizes.
    mChou10Count = std::min<std::int32_t>(reply.prizeCount, static_cast<std::int32_t>(mChouEntries.size()));
    for (std::int32_t i = 0; i < mChou10Count; ++i) {
        ProductChouDesign& entry = mChouEntries[static_cast<std::size_t>(i)];
        const int goodsId = static_cast<int>(reply.prizeValues1[i]);
        // A prize the shop does not list reveals its empty panel, never an earlier prize.
        entry.goodsId = goodsId;
        const PkgCS::GoodsInfo* goods = mall->GetGoodsInfoByID(goodsId);
        if (goods == nullptr) continue;
        SetLabelText(entry.lab_productname, goods->name);
        if (goods->value2 == kLotteryKindPet) {
            // The entry keeps its name and goodsId, so it is still revealed in its turn.
            if (pets == nullptr) continue;
            const auto species = static_cast<PetTypeID>(goods->value3);
            pets->SetPicWithPetAvatar(entry.pic_petall, species);
            LotterySelectFrame(entry.picc_Star, pets->GetPetStarLevel(species) - 1);
            pets->SetAnimationWithPetAvatar(entry.lab_anim_PetBirth, kLotteryPrizeLayer, species, kChouPetScale);
        } else if (goods->value2 >= 2 && goods->value2 <= 7) {
            LotterySelectFrame(entry.picc_product, LotteryProductFrame(goods->value2, goods->value3));
            // Read after the product frame is chosen, because it returns the sprite frame of the
            // image the picture now shows, and the birth animation is given that same image.
            const int frame = LotteryImageFrame(entry.picc_product);
            if (frame >= 0)
                NewMulGUIActorRef::ReplaceAnmiWithFrame(entry.lab_anim_PorductBirth, kLotteryPrizeLayer, frame,
                                                        kChouProductScale);
        }
    }
}

// Turns elapsed time into entry numbers and reveals those passed since the last update. With steps
// of 0.1 s, a first update of 0.25 s reveals entries 0, 1 and 2, and the next one up to 0.35 s
// reveals entry 3.
void ShoppingMallUIImpl::UpdateChou10Ani(float seconds) {
    if (!mChou10Playing) return;
    Player* player = SignedInPlayer();
    // Leaves before the clock moves, so the reveal waits rather than skipping entries.
    // RevealChouEntry relies on this check, as it uses the player untested.
    if (player == nullptr || player->GetShoppingMallSystem() == nullptr) return;
    const float before = mChou10Time;
    mChou10Time += seconds;
    const auto from = static_cast<std::int32_t>(std::floor(before / kChouStep));
    // The count is taken as at least 1, so the last index cannot become -1.
    const std::int32_t last = std::max(mChou10Count, 1) - 1;
    // Limited to the last entry: after one very long frame ten prizes are all revealed, ending at
    // index 9, not beyond.
    const std::int32_t to = std::min(static_cast<std::int32_t>(std::floor(mChou10Time / kChouStep)), last);
    // Judged by the time before this update, so the last entry has had its turn: ten prizes end
    // when an update starts at step 10 or later.
    if (from >= std::max(mChou10Count, 1)) {
        mChou10Time = 0.0f;
        mChou10Playing = false;
        return;
    }
    const bool first = before == 0.0f;
    // Two updates within one step, such as 0.12 s and 0.17 s, both give step 1 and reveal nothing
    // new.
    if ((!first && from >= to) || from > to) return;
    // Entry `from` was revealed by the step before, except on the first step.
    for (std::int32_t k = first ? from : from + 1; k <= to; ++k) RevealChouEntry(static_cast<std::size_t>(k));
}

void ShoppingMallUIImpl::RevealChouEntry(std::size_t index) {
    // Guards the access below, since the index comes from elapsed time and not from the list.
    if (index >= mChouEntries.size()) return;
    ProductChouDesign& entry = mChouEntries[index];
    // Shown before the goods lookup, so a prize the shop does not list still gets its empty panel.
    LotteryShow(entry.pan_product);
    Player* player = SignedInPlayer();
    const PkgCS::GoodsInfo* goods = player->GetShoppingMallSystem()->GetGoodsInfoByID(entry.goodsId);
    if (goods == nullptr) {
        // No reveal animation ends for an empty entry: the last one lets the panel close at once.
        if (static_cast<std::int32_t>(index) + 1 == mChou10Count) LotteryShow(m_btn_OK);
        return;
    }
    // Starts the birth animation alone; the name, picture and stars follow in OnChouRevealEnd when
    // it stops.
    LotteryShowPlayed(goods->value2 == kLotteryKindPet ? entry.lab_anim_PetBirth : entry.lab_anim_PorductBirth);
}

// Swaps a finished birth animation for the entry's still picture and name. Returns true when the
// sender was such an animation, false for any other control.
bool ShoppingMallUIImpl::OnChouRevealEnd(ZoGUIControl* sender) {
    // A null sender would equal the label of an entry whose animation control was not found.
    if (sender == nullptr) return false;
    Player* player = SignedInPlayer();
    // The shop may be null here: the entry is then finished as a product, and the last one still
    // shows the OK button.
    ShoppingMallSystem* mall = player != nullptr ? player->GetShoppingMallSystem() : nullptr;
    for (std::size_t i = 0; i < mChouEntries.size(); ++i) {
        ProductChouDesign& entry = mChouEntries[i];
        if (sender != entry.lab_anim_PorductBirth && sender != entry.lab_anim_PetBirth) continue;
        LotteryShow(entry.pan_product);
        LotteryShow(entry.lab_productname);
        LotteryShow(entry.pic_DownBGland);
        LotteryHide(entry.lab_anim_PorductBirth);
        LotteryHide(entry.lab_anim_PetBirth);
        const PkgCS::GoodsInfo* goods = mall != nullptr ? mall->GetGoodsInfoByID(entry.goodsId) : nullptr;
        if (goods != nullptr && goods->value2 == kLotteryKindPet) {
            LotteryShow(entry.pic_petall);
            LotteryShow(entry.picc_Star);
        } else {
            LotteryShow(entry.picc_product);
            // Hidden for products, which have no star level.
            LotteryHide(entry.picc_Star);
        }
        // The last entry this draw revealed lets the panel close.
        if (static_cast<std::int32_t>(i) + 1 == mChou10Count) LotteryShow(m_btn_OK);
        return true;
    }
    return false;
}

void ShoppingMallUIImpl::CloseLotteryPanel(ZoGUIControl* button) {
    ZoGUIPanel* panel = nullptr;
    // The null test comes first because a button that was not found is null too and would match a
    // null argument.
    if (button != nullptr && button == mOnce.btn_SingleBack) {
        panel = mOnce.pan_once;
    } else if (button != nullptr && button == m_btn_OK) {
        panel = m_pan_10pet;
    }
    if (panel == nullptr) return;
    // Only starts the hide animation; the prizes are cleared in OnEventHide once the panel is
    // hidden.
    panel->SetHideAnimPlay();
    ShowCurrencyBar();
}

void ShoppingMallUIImpl::OnEventAnimStop(ZoGUIEventArgs& args) {
    ShoppingMallUIDesign::OnEventAnimStop(args);
    // Animation stops of other controls arrive here as well; OnChouRevealEnd finds no entry for
    // them and changes nothing.
    OnChouRevealEnd(args.mSender);
}

void ShoppingMallUIImpl::OnEventHide(ZoGUIEventArgs& args) {
    ShoppingMallUIDesign::OnEventHide(args);
    ZoGUIControl* sender = args.mSender;
    if (sender == nullptr) return;
    if (sender == mOnce.pan_once) {
        // Both animation labels are hidden, whichever prize was drawn, so a pet from this draw
        // does not show in the next.
        LotteryHide(mOnce.lab_AniProductBirShow);
        LotteryHide(mOnce.lab_AniPet);
    } else if (sender == m_pan_10pet) {
        // Ready for the next draw.
        for (const ProductChouDesign& entry : mChouEntries) {
            // Clears all entries, not just those this draw filled, since a control keeps its own
            // shown state when its panel hides.
            for (ZoGUIControl* control : LotteryEntryControls(entry)) {
                LotteryHide(control);
            }
        }
    }
}

void ShoppingMallUIImpl::ShowCurrencyBar() {
    // Without one of these two windows the bar was not hidden for the reveal, so it is not brought
    // up either.
    if (mMainWindowComp == nullptr && mPuzzleWindowComp == nullptr) return;
    if (PanelCenter::self == nullptr) return;
    if (ZoGUIControl* bar = PanelCenter::self->GetPanel(PanelType_PuzzleCommonHead, false)) {
        // Raised as well as shown, so that the page does not cover it.
        bar->BringToFront();
        bar->Show(true);
    }
}

// Does not test for the two windows itself; HandleLotterySuccess does that before calling.
void ShoppingMallUIImpl::HideCurrencyBar() {
    if (PanelCenter::self == nullptr) return;
    if (ZoGUIControl* bar = PanelCenter::self->GetPanel(PanelType_PuzzleCommonHead, false)) bar->Hide(true);
}

}  // namespace VeyGame
