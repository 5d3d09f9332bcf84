// The round's end: the keep-life offer with its purchases, and the closing bonus phase.
#include "BoardController.h"
#include "GameResolver.h"
#include "PlayerData.h"
#include "TimerManager.h"
#include "VeyEvents.h"
#include "VeyGameAI.h"
#include "VeyRound.h"

namespace VeyGame {

void VeyGameAI::TryLastBlik() {
    // No keep-life offer is made yet: the bonus phase follows the time-over display.
    LastBlik();
}

void VeyGameAI::OnTryKeepLife() {}

void VeyGameAI::OnKeepLifeDeclined() {
    if (clock.stopped) LastBlik();
}

void VeyGameAI::OnDiamondShopBack() {}

void VeyGameAI::OnBuyTimeSuccess() { purchasePending = false; }

void VeyGameAI::OnBuySmileSuccess() { purchasePending = false; }

void VeyGameAI::OnPurchaseFailed(int code, bool boughtTime) {
    (void)boughtTime;
    purchasePending = false;
    lastPurchaseError = code;
}

void VeyGameAI::CbReBuyTimeAgain(int answer, void* data) {
    (void)answer;
    (void)data;
}

void VeyGameAI::OnCrashEffectOver(void* data) { (void)data; }

void VeyGameAI::LastBlik() {
    if (TimerManager::self != nullptr) TimerManager::self->StartTimer(kTimerCombo);
    if (!CheckLastBlik()) {
        status = GameStatus::Over;
        return;
    }
    VeyRound::PostToEntity(mEntity, kEvtTimedRoundLastBlik);
    SetAllItemFocus(false);
    status = GameStatus::LastBlik;
    lastBlikState = Smiles;
    InitLastBlikMap();
    DoLastBlik();
}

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

void VeyGameAI::InitLastBlikMap() { lastBlikStack = {Props, Bombs, DroppedSpecials, Smiles}; }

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
