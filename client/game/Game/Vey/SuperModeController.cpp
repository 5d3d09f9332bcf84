/*
 * Drives super mode from the erased patches and the round's clock. AddCombo raises the count while
 * the combo timer runs and starts the mode when the count meets the threshold; Update then
 * measures the time and ends it after Length() seconds. superMode and wasSuperMode are switched
 * together at each change.
 */
#include "SuperModeController.h"

#include "ConfigTableRecords.h"
#include "RemoveLogic/GameData/SecurityFlowUtil.h"
#include "TimerManager.h"
#include "UserGameVO.h"
#include "VeyEvents.h"
#include "VeyGameConfig.h"
#include "VeyRound.h"

namespace VeyGame {

SuperModeController::SuperModeController(Talum::Entity* round) : roundValues(&VeyRound::Values()), entity(round) {
    const VeyGameConfig* config = VeyRound::Config();
    // With no config the threshold stays 0, which keeps super mode off.
    comboThreshold = config != nullptr ? config->boardInfo.superModeComboCount : 0;
    // The value is in milliseconds, so 5000 gives 5 seconds.
    duration = static_cast<float>(VeyRound::Kernel(13)) / 1000.0f;
}

void SuperModeController::Update(float dt) {
    if (!roundValues->superMode) return;
    elapsed += dt;
    if (elapsed > Length()) {
        roundValues->superMode = false;
        roundValues->SetwasSuperMode(false);
        elapsed = 0.0f;
        VeyRound::PostToEntity(entity, kEvtSuperModeEnd);
    }
}

void SuperModeController::AddCombo(int patchKind) {
    if (patchKind != 0) return;
    const TimerManager* timers = TimerManager::self;
    // An expired timer starts a new chain at 1 and skips the threshold test.
    if (timers == nullptr || timers->IsTimerOver(kTimerCombo)) {
        roundValues->SetcurrSuperCombo(1);
        int combo = 1;
        VeyRound::PostToGUI(kHudSuperCombo, &combo);
        return;
    }
    roundValues->SetcurrSuperCombo(roundValues->currSuperCombo + 1);
    // A threshold below 1 would make every remainder meaningless: such a table has no super mode.
    if (comboThreshold >= 1) {
        if (roundValues->currSuperCombo == comboThreshold) {
            roundValues->superMode = true;
            roundValues->SetwasSuperMode(true);
            elapsed = 0.0f;
            float extra = extraSeconds;
            VeyRound::PostToEntity(entity, kEvtSuperModeStart, &extra);
            SecurityFlowUtil::Instance()->AddSuperModeCount(1);
        } else if (roundValues->currSuperCombo > comboThreshold) {
            // The count wraps past the threshold: with 5, the fifth combo starts the mode, the
            // sixth becomes 1, and reaching 5 again while the mode is on sets elapsed back to 0.
            roundValues->SetcurrSuperCombo(roundValues->currSuperCombo % comboThreshold);
        }
    }
    int combo = roundValues->currSuperCombo;
    VeyRound::PostToGUI(kHudSuperCombo, &combo);
}

void SuperModeController::Clear() {
    roundValues->SetcurrSuperCombo(0);
    roundValues->superMode = false;
    roundValues->SetwasSuperMode(false);
    elapsed = 0.0f;
}

}  // namespace VeyGame
