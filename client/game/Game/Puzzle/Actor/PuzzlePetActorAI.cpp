/*
 * Turns the pet attacks held by the shared fight model into strikes on the boss, at most one per
 * update. OnUpdate first lets HandleAttackTask start an attack and then sets the power animation
 * from the anger that is left, so the cost of an attack shows in the same frame. The counters live
 * in PuzzleFightBossData; this component keeps none of its own.
 */
#include "PuzzlePetActorAI.h"

#include "DamagePayload.h"
#include "Entity/Entity.h"
#include "PuzzleFightBossData.h"
#include "PuzzlePetActorVisual.h"
#include "RemoveLogic/GameData/SecurityFlowUtil.h"
#include "VeyRound.h"
#include "VeyViewEvents.h"

namespace VeyGame {

const Talum::RTTI PuzzlePetActorAI::sRTTI("PuzzlePetActorAI", &Talum::AIComponent::sRTTI);

namespace {

PuzzleFightBossData& Fight() {
    PuzzleFightBossData::Create();
    return *PuzzleFightBossData::self;
}

}  // namespace

void PuzzlePetActorAI::OnFinalize() {
    Talum::AIComponent::OnFinalize();
    mEnabled = true;
}

PuzzlePetActorVisual* PuzzlePetActorAI::Visual() const { return PuzzlePetActorVisual::Of(mEntity); }

void PuzzlePetActorAI::OnUpdate(float dt) {
    Talum::AIComponent::OnUpdate(dt);
    HandleAttackTask();
    UpdatePetPowerStatus();
}

void PuzzlePetActorAI::HandleAttackTask() {
    PuzzlePetActorVisual* visual = Visual();
    PuzzleFightBossData& fight = Fight();
    if ((visual != nullptr && visual->mAttacking) || fight.IsBossDown()) return;
    // With no visual, Attack returns before anything is counted, so the attack stays available for
    // a later update.
    if (fight.mExtraPetAttacks >= 1) {
        Attack(true);
    } else if (fight.GetPetValidAttackNum() >= 1) {
        Attack(false);
    }
}

void PuzzlePetActorAI::Attack(bool extra) {
    PuzzlePetActorVisual* visual = Visual();
    if (visual == nullptr || visual->mAttacking) return;
    visual->PerformAttacks();
    PuzzleFightBossData& fight = Fight();
    // The hit carries the sequence number current now: a score rollback raises that number, and
    // SetBossDamage ignores damage with a different one.
    DamagePayload hit = DamagePayload::Sequenced(fight.mPetPower, fight.mDamageSequence);
    VeyRound::PostToAIManager(kEvtPetAttackHit, &hit);
    // Runs for a bought attack too; the model then covers the anger it lacks through mAngerCarry.
    fight.OnPetAttacked();
    SecurityFlowUtil* stats = SecurityFlowUtil::Instance();
    stats->AddPetAttackCount(1);
    stats->AddPetDamage(fight.mPetPower);
    stats->AddRoundAnimalCount(1);
    if (extra) --fight.mExtraPetAttacks;
}

void PuzzlePetActorAI::UpdatePetPowerStatus() {
    PuzzlePetActorVisual* visual = Visual();
    if (visual == nullptr) return;
    const PuzzleFightBossData& fight = Fight();
    // The threshold is cut to a whole number: a maximum of 110 gives 72.6, so 72 anger is enough.
    const bool full =
        fight.GetPetAngerValue() >= static_cast<int>(static_cast<float>(fight.GetPetMaxAngerValue()) * kPowerShare);
    // Acts only on a change, because ShowPowerAnim(true) plays the animation again on each call.
    if (full && !visual->WasPowerAnimVisible()) {
        visual->ShowPowerAnim(true);
    } else if (!full && visual->WasPowerAnimVisible()) {
        visual->ShowPowerAnim(false);
    }
}

}  // namespace VeyGame
