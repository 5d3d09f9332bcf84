// The round's end: the keep-life offer with its purchases, and the closing bonus phase.
#include "BoardController.h"
#include "BoardItemEntityCreator.h"
#include "ConfigCenter.h"
#include "Entity/Entity.h"
#include "Entity/EntityManager.h"
#include "GameNetHandlerBattle.h"
#include "GameNetHandlerSession.h"
#include "GameResolver.h"
#include "MessageInfo.h"
#include "Player.h"
#include "PlayerData.h"
#include "PopupGUI.h"
#include "Random.h"
#include "RemoveLogic/GameData/SecurityFlowUtil.h"
#include "RoundPage.h"
#include "SignedInPlayer.h"
#include "SimpleGenerator.h"
#include "TextId.h"
#include "TimerManager.h"
#include "TranslationConfig.h"
#include "UserGameVO.h"
#include "VeyEvents.h"
#include "VeyGameAI.h"
#include "VeyRound.h"
#include "ubxDebug.h"

namespace VeyGame {

namespace {

// Waits between the bought face change and the bonus phase.
constexpr int kFaceChangeTimer = 13;
// A purchase failed on the way (no answer, a broken connection).
constexpr int kNetworkFailure = -1;
// The bought seconds come with half a second more, for the time the panel took to close.
constexpr float kBoughtTimeExtra = 0.5f;

bool IsMatch() {
    const Player* player = SignedInPlayer();
    return player != nullptr && player->IsMatch();
}

std::int64_t Diamonds() {
    const Player* player = SignedInPlayer();
    return player != nullptr ? player->GetDiamond() : 0;
}

// The keep-life offers as the round values stand now.
struct KeepLifeOffer {
    bool time = false;
    bool face = false;
    bool freeFace = false;
    int price = 0;
};

// The offer is worked out afresh on each call, so callers see the score and switches of that
// moment. A free face ignores the score threshold: with a score of 900, offerMinScore 1000 and
// smileFree 1, face is true and time is false even if both paid offers are switched on.
KeepLifeOffer CurrentOffer(const UserGameVO& values) {
    KeepLifeOffer offer;
    const bool scoreReached = values.score >= values.offerMinScore;
    offer.freeFace = values.smileFree != 0;
    offer.time = values.timeOffered != 0 && scoreReached;
    offer.face = offer.freeFace || (values.smileOffered != 0 && scoreReached);
    // A face wins over time when both are open, and the price follows that choice. A free face
    // still carries smilePrice here, so freeFace has to be tested on its own.
    offer.price = offer.face ? values.smilePrice : values.timePrice;
    return offer;
}

// The text of a failed purchase's code.
int FailureText(int code, bool boughtTime) {
    // Codes -5 and -6 have a text of their own only for bought time; for a face they fall back to
    // the general failure text, as unknown codes do.
    switch (code) {
        case -1:
            return kTextRoundBuyFailed;
        case -2:
            return kTextNoDiamondsShort;
        case -3:
            return kTextRoundOfferEnded;
        case -4:
            return kTextRoundAlreadyBought;
        case -5:
            return boughtTime ? kTextRoundNoMoreTime : kTextRoundBuyFailed;
        case -6:
            return boughtTime ? kTextRoundTimeClosed : kTextRoundBuyFailed;
        default:
            return kTextRoundBuyFailed;
    }
}

// The failure box's answer goes to the round that is live when it is pressed: the box holds the
// round entity's id, not the component, which may be gone by then.
class RebuySlot : public MessageSlot {
public:
    void Invoke(int answer, void* data) override { VeyGameAI::CbReBuyTimeAgain(answer, data); }
    void* GetThis() override { return nullptr; }
};

// The pointer carries an entity id as a number and is never dereferenced. The lookup gives null
// when the manager, the entity or its AI component is gone, and the type test has to pass before
// the cast, since the AI slot may hold another class.
VeyGameAI* RoundOfEntity(void* data) {
    const auto id = static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(data));
    Talum::Entity* entity = Talum::EntityManager::self != nullptr ? Talum::EntityManager::self->GetEntity(id) : nullptr;
    Talum::Component* component = entity != nullptr ? entity->GetComponent(Talum::kFamilyAI) : nullptr;
    if (component == nullptr || !component->GetRTTI()->IsKindOf(&VeyGameAI::sRTTI)) return nullptr;
    return static_cast<VeyGameAI*>(component);
}

}  // namespace

// Either parks the round in WaitKeepLife with an offer on the page, or goes straight to the bonus
// phase. With six kinds in play, nobody signed in or no offer open, the player is not asked.
void VeyGameAI::TryLastBlik() {
    if (generator != nullptr && generator->kindsInPlay != 6 && SignedInPlayer() != nullptr) {
        const KeepLifeOffer offer = CurrentOffer(*roundValues);
        // While an earlier purchase is unanswered no second offer is made. The round then moves on
        // to LastBlik, and a late success finds another status and only clears the pending flag.
        if (!purchasePending && (offer.time || offer.face)) {
            status = GameStatus::WaitKeepLife;
            if (RoundPage* page = RoundPage::Find()) {
                if (offer.face) {
                    page->ShowChangeFaceTips(offer.freeFace, roundValues->smilePrice);
                } else {
                    page->ShowAddTimeTips(roundValues->timePrice, roundValues->timeOffered);
                }
            }
            // A free face goes through whatever the balance, so the recharge request is sent for
            // priced offers only.
            if (!offer.freeFace) GameNetHandler::GetInstance()->ReqTryRechargeReq(roundValues->battleId);
            return;
        }
    }
    LastBlik();
}

void VeyGameAI::SendKeepLifePurchase(bool face, bool retry) {
    // Stays up until OnBuyTimeSuccess, OnBuySmileSuccess or OnPurchaseFailed takes it down; each
    // of them must do so, or TryLastBlik would make no further offer.
    purchasePending = true;
    if (face) {
        GameNetHandler::GetInstance()->ReqBuySmileInBattleReq(roundValues->battleId, retry);
    } else {
        GameNetHandler::GetInstance()->ReqBuyTimeInBattleReq(roundValues->battleId, roundValues->timeOfferId, retry);
    }
}

void VeyGameAI::OnTryKeepLife() {
    const KeepLifeOffer offer = CurrentOffer(*roundValues);
    // A free face passes whatever the balance. Otherwise an offer must be open and the diamonds
    // must cover it: 20 diamonds against a price of 30 leads to the warning in a match and to the
    // shop guide elsewhere, and nothing is sent.
    if ((Diamonds() < offer.price || (!offer.time && !offer.face)) && !offer.freeFace) {
        if (RoundPage* page = RoundPage::Find()) {
            if (IsMatch()) {
                page->ShowDiamondWarning();
            } else {
                page->ShowShopGuide();
            }
        }
        return;
    }
    SendKeepLifePurchase(offer.face, false);
    if (offer.face && offer.price > 0) SecurityFlowUtil::Instance()->AddLastBlikCount(1);
}

void VeyGameAI::OnKeepLifeDeclined() {
    // A decline that arrives while the clock runs is ignored, so it cannot cut short a round that
    // is still being played.
    if (clock.stopped) LastBlik();
}

void VeyGameAI::OnDiamondShopBack() {
    const KeepLifeOffer offer = CurrentOffer(*roundValues);
    RoundPage* page = RoundPage::Find();
    // The balance is read anew after the shop visit. Exactly the price is enough: 30 diamonds
    // against 30 go on to the purchase, 29 show the guide again.
    if ((!offer.time && !offer.face && !offer.freeFace) || offer.price > Diamonds()) {
        if (page != nullptr) page->ShowShopGuide();
        return;
    }
    SendKeepLifePurchase(offer.face, false);
}

void VeyGameAI::OnBuyTimeSuccess() {
    purchasePending = false;
    // A purchase answered after the offer was left behind changes nothing.
    if (status != GameStatus::WaitKeepLife) return;
    // An offer of 5 seconds adds 5.5 to the clock.
    clock.AddTime(static_cast<float>(roundValues->timeOffered) + kBoughtTimeExtra);
    status = GameStatus::Playing;
    SetAllItemFocus(false);
    // VeyGameIA answers this event by accepting touches again and calling FreezeTime(false) on
    // this component.
    VeyRound::PostToEntity(mEntity, kEvtRoundUnfreeze);
    if (RoundPage* page = RoundPage::Find()) page->HideKeepLifeTips();
    // Play goes on: the pause button, hidden when the time ran out, is back as at the round's go.
    if (!IsMatch()) VeyRound::PostToGUI(kHudRoundGo);
}

// Draws the kind to change and starts its effect, but leaves the status at WaitKeepLife. The tiles
// change later, in OnCrashEffectOver, which relies on that status and on smileBought.
void VeyGameAI::OnBuySmileSuccess() {
    purchasePending = false;
    if (status != GameStatus::WaitKeepLife) return;
    SetAllItemFocus(false);
    roundValues->smileBought = 1;
    // The entry after the last kind serves as the total of the rates. A total of 100 takes the
    // remainder by 100 for the draw; a total below 1 skips the draw, which would otherwise divide
    // by zero, and uses outcome 0.
    const int total = roundValues->changeSmileRate[UserGameVO::kSmileKinds];
    const int outcome = total < 1 ? 0 : roundValues->GetChangeSmileRate(Rand() % total);
    // Kept in a member because OnCrashEffectOver must turn the same kind whose effect is shown
    // now.
    faceChangeItemIndex = entityCreator != nullptr ? entityCreator->GetSortedItemIndex(outcome) : 0;
    if (auto* simple = dynamic_cast<SimpleGenerator*>(generator)) simple->PlayChangeSmileEffect(faceChangeItemIndex);
    if (RoundPage* page = RoundPage::Find()) {
        page->HideKeepLifeTips();
        page->PlayLifeKeepedAni();
    }
    bool visible = true;
    VeyRound::PostToEntity(TipsEffectId(), kEvtTipsVisible, &visible);
    SecurityFlowUtil::Instance()->AddLastBlikUseCount(1);
}

void VeyGameAI::OnCrashEffectOver(void* data) {
    // Only the end of a bought face change's effect turns the kind into smiles, and only once.
    if (roundValues->smileBought == 0 || bonusAfterFaceChange || status != GameStatus::WaitKeepLife) return;
    // A missing payload is accepted; a payload is accepted only when its value is 1.
    if (data != nullptr && *static_cast<const std::int32_t*>(data) != 1) return;
    if (auto* simple = dynamic_cast<SimpleGenerator*>(generator)) {
        simple->SetItemsSpecialType(faceChangeItemIndex, BoardItem::Smile, true);
    }
    if (TimerManager* timers = TimerManager::self) {
        timers->ResetTimer(kFaceChangeTimer);
        timers->StartTimer(kFaceChangeTimer);
    }
    // From here on the first test of this method rejects further effect ends, so the tiles turn
    // and the timer starts a single time.
    bonusAfterFaceChange = true;
}

// Leaves the status alone, so a round waiting in WaitKeepLife can still take the success of a
// retry. The code is stored because the box's callback gets only the pressed button and the entity
// id.
void VeyGameAI::OnPurchaseFailed(int code, bool boughtTime) {
    purchasePending = false;
    lastPurchaseError = code;
    const int textId = FailureText(code, boughtTime);
    const TranslationConfig* texts =
        ConfigCenter::self != nullptr ? ConfigCenter::self->GetTranslationConfig() : nullptr;
    MessageInfo info;
    info.type = kMessageTypePopUpQu;
    info.texts = {texts != nullptr ? texts->GetTranslation(textId) : std::string()};
    info.kind1 = kMessageButtonResend;
    info.kind2 = kMessageButtonLater;
    // The id travels inside the pointer value, and RoundOfEntity turns it back into a number.
    // Without an entity it is 0.
    info.userData = reinterpret_cast<void*>(static_cast<std::uintptr_t>(mEntity != nullptr ? mEntity->GetID() : 0));
    info.buttonCallback = new RebuySlot();
    if (PopupGUI::self == nullptr) {
        ubxDebug("VeyGameAI: keep-life purchase failed with %d and no message box to say so\n", code);
        // With no box to hand the slot to, the one allocated above has to be released here or it
        // would leak.
        info.DeleteCallbacks();
        return;
    }
    PopupGUI::self->ShowMessage(info);
}

// Answer 0 tries again: after -2, the lack of diamonds, it shows the shop guide, and after another
// error it resends with the retry flag. Other answers give the purchase up and start the bonus
// phase if the clock has stopped.
void VeyGameAI::CbReBuyTimeAgain(int answer, void* data) {
    VeyGameAI* round = RoundOfEntity(data);
    if (round == nullptr) return;
    const int error = round->lastPurchaseError;
    if (answer == 0 && error == -2) {
        if (RoundPage* page = RoundPage::Find()) page->ShowShopGuide();
        return;
    }
    if (answer == 0 && error != 0) {
        const KeepLifeOffer offer = CurrentOffer(*round->roundValues);
        round->SendKeepLifePurchase(offer.freeFace || offer.face, true);
        return;
    }
    if (round->clock.stopped) round->LastBlik();
}

void VeyGameAI::LastBlik() {
    if (TimerManager::self != nullptr) TimerManager::self->StartTimer(kTimerCombo);
    if (!CheckLastBlik()) {
        status = GameStatus::Over;
        return;
    }
    VeyRound::PostToEntity(mEntity, kEvtTimedRoundLastBlik);
    SetAllItemFocus(false);
    // Has to be set before DoLastBlik runs, because that call may finish at once and set Over,
    // which a later assignment would overwrite.
    status = GameStatus::LastBlik;
    lastBlikState = Smiles;
    InitLastBlikMap();
    DoLastBlik();
}

// The bonus phase is worth running if an unlocked cell holds a special item or a coin, or if the
// prop asked for at the end was bought. Cells are read without a null test, so the board must be
// filled.
bool VeyGameAI::CheckLastBlik() const {
    for (int r = 0; r < board->rows; ++r) {
        for (int c = 0; c < board->cols; ++c) {
            const BoardItem* item = board->GetItem(r, c);
            if (item->lock != BoardItem::Free) continue;
            if (item->special != BoardItem::Plain || item->attach == BoardItem::Coin) return true;
        }
    }
    return PropBought(1, 3);
}

// The steps are taken from the back: Smiles first, then DroppedSpecials, Bombs and Props.
void VeyGameAI::InitLastBlikMap() { lastBlikStack = {Props, Bombs, DroppedSpecials, Smiles}; }

// Resumable: a step for which the resolver returns false stays on the stack, and the next call
// takes it up again. A true result drops the step and moves on within the same call. Without a
// patch slot the stack is left untouched for a later call; once it is empty the round is Over.
void VeyGameAI::DoLastBlik() {
    while (!lastBlikStack.empty()) {
        const LastBlikState step = lastBlikStack.back();
        const int next = NextPatchSlot();
        if (next < 0) return;
        if (!resolver->DoLastBlik(step, next)) {
            lastBlikState = step;
            return;
        }
        lastBlikStack.pop_back();
    }
    status = GameStatus::Over;
}

}  // namespace VeyGame
