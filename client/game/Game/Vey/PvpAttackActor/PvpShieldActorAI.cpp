/*
 * Lets a side's shield absorb damage up to its current value and hands the rest back to the
 * sender. Hits are first collected as pending, then taken off the shared shield record in the next
 * update of the Hurt state, where the shield may break. The state events tell the entity's other
 * components what to show.
 */
#include "PvpShieldActorAI.h"

#include <algorithm>

#include "BattleFx.h"
#include "BattlePetVO.h"
#include "Event/Event.h"
#include "PetShieldSystem.h"
#include "PvpBattleValues.h"
#include "PvpEvents.h"
#include "SignedInPlayer.h"
#include "VeyEvents.h"
#include "VeyRound.h"
#include "VeyViewEvents.h"

namespace VeyGame {

const Talum::RTTI PvpShieldActorAI::sRTTI{"PvpShieldActorAI", &Talum::AIComponent::sRTTI};

namespace {

constexpr std::int32_t kShieldBreakSound = 138;

}  // namespace

void PvpShieldActorAI::OnEvent(Talum::Event* event) {
    Talum::AIComponent::OnEvent(event);
    if (event->mType != 10 || event->mID != kEvtPetAttackHit) return;
    if (SignedInPlayer() == nullptr) return;
    if (std::int32_t* damage = PvpValues::HandedDamage(event)) OnShieldGetHurt(damage);
}

void PvpShieldActorAI::OnUpdate(float dt) { UpdateShieldStatus(dt); }

PetShield* PvpShieldActorAI::Shield() const { return PvpValues::SideShield(side); }

void PvpShieldActorAI::OnShieldGetHurt(std::int32_t* damage) {
    // A broken shield leaves *damage untouched, so the whole hit remains for the sender to pass
    // on.
    if (status == PvpShieldBroken) return;
    const PetShield* shield = Shield();
    const std::int32_t current = shield != nullptr ? shield->mCurValue : 0;
    pending += *damage;
    // Pending never exceeds what the shield holds after this step. With 100 left, 30 pending and a
    // hit of 90, the sum is 120: 20 goes back to the sender and 100 stays pending. Without a
    // shield record the whole sum goes back.
    if (pending > current) {
        *damage = pending - current;
        pending = current;
    } else {
        *damage = 0;
    }
    ChangeShieldState(PvpShieldHurt);
}

void PvpShieldActorAI::ChangeShieldState(PvpShieldStatus next) {
    status = next;
    switch (next) {
        case PvpShieldAppear:
            VeyRound::PostToEntity(mEntity, PvpEvent::kShieldEnter);
            break;
        case PvpShieldIdle:
            VeyRound::PostToEntity(mEntity, PvpEvent::kBossIdle);
            break;
        case PvpShieldHurt:
            // Passes the address of the live counter, so the value has to be read during the call.
            VeyRound::PostToEntity(mEntity, PvpEvent::kBossHurt, &pending);
            break;
        case PvpShieldBroken:
            VeyRound::PostToEntity(mEntity, PvpEvent::kBossDown);
            VeyRound::PostToEntityManager(kEvtGoldIncreaseSkill);
            BattleFx::PostSound(kShieldBreakSound);
            break;
        default:
            break;
    }
}

void PvpShieldActorAI::UpdateShieldStatus(float dt) {
    // Appear and Broken have no step here, so time alone does not move the shield out of them.
    switch (status) {
        case PvpShieldWait:
            timer += dt;
            if (timer > spawnDelay) ChangeShieldState(PvpShieldAppear);
            return;
        case PvpShieldIdle:
            if (pending > 0) ChangeShieldState(PvpShieldHurt);
            return;
        case PvpShieldHurt:
            break;
        default:
            return;
    }
    if (pending <= 0) return;
    PetShield* shield = Shield();
    if (shield == nullptr) return;
    // Everything the shield still holds goes in one update.
    const std::int32_t d = std::min(pending, shield->mCurValue);
    pending -= d;
    shield->mCurValue = std::max(0, shield->mCurValue - d);
    BattlePetVO* attacker = PvpValues::SidePets(!side);
    // Must precede ReportShownDamage, which measures the recorded hits against this sum.
    if (attacker != nullptr) BattleFx::ConsumedAttack(*attacker) += d;
    if (pending == 0) VeyRound::PostToAIManager(kEvtBossDamageAbsorbed, &side);
    if (shield->mCurValue == 0) ChangeShieldState(PvpShieldBroken);
    // The remaining shield value serves as the life. At 0 the part of a slipper consumed so far is
    // shown at once instead of waiting for the rest.
    if (attacker != nullptr) PvpValues::ReportShownDamage(*attacker, shield->mCurValue, mEntity);
}

}  // namespace VeyGame
