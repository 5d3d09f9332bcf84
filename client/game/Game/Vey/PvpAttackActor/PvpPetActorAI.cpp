/*
 * Runs a pet's states and drains the damage handed to it over several updates. Damage arrives by
 * event, is added to the pending amount and turns the pet hurt; updates then move it bit by bit
 * onto the attacker's record. State changes go to the visual as entity events, and the visual
 * calls ChangeState back when the pet has arrived or a hurt animation ends, so the two components
 * depend on each other.
 */
#include "PvpPetActorAI.h"

#include <algorithm>

#include "BattleFx.h"
#include "BattlePetVO.h"
#include "BossConfig.h"
#include "Entity/Entity.h"
#include "Event/Event.h"
#include "JqVisualComponent.h"
#include "PlayerData.h"
#include "PvpBattleValues.h"
#include "PvpEvents.h"
#include "PvpPetActorVisual.h"
#include "SignedInPlayer.h"
#include "VeyEvents.h"
#include "VeyRound.h"
#include "VeyViewEvents.h"

namespace VeyGame {

const Talum::RTTI PvpPetActorAI::sRTTI{"PvpPetActorAI", &Talum::AIComponent::sRTTI};

void PvpPetActorAI::OnEvent(Talum::Event* event) {
    Talum::AIComponent::OnEvent(event);
    if (event->mType != 10) return;
    switch (event->mID) {
        case kEvtStageStarted:
            started = true;
            break;
        case PvpEvent::kPetAttackCommand:
            // The rules post the rival's command to every AI; only the pet of that side answers.
            if (event->mData != nullptr && *static_cast<const bool*>(event->mData) == side) OnAttackCmd();
            break;
        case kEvtPetAttackHit:
            // Without a signed-in player the damage is left untouched, so the sender still sees
            // the full amount.
            if (SignedInPlayer() != nullptr) {
                if (std::int32_t* damage = PvpValues::HandedDamage(event)) OnBossGetHurt(damage);
            }
            break;
        default:
            break;
    }
}

void PvpPetActorAI::OnUpdate(float dt) {
    UpdatePetStatus(dt);
    if (side) CheckPetStatus();
}

// New damage joins what has not drained yet. With 200 pending and 300 arriving, pending becomes
// 500 and life and maxLife 10500. Draining lowers life and pending together, so life stays 10000
// above pending and does not reach 0.
void PvpPetActorAI::OnBossGetHurt(std::int32_t* damage) {
    pending += *damage;
    maxLife = life = pending + kLifeMargin;
    *damage = 0;
    ChangeState(PvpPetHurt);
}

void PvpPetActorAI::OnAttackCmd() {
    if (mEntity == nullptr) return;
    Talum::Component* visual = mEntity->GetComponent(kFamilyJqVisual);
    if (visual != nullptr && visual->GetRTTI()->IsKindOf(&PvpPetActorVisual::sRTTI)) {
        static_cast<PvpPetActorVisual*>(visual)->PerformAttacks();
    }
}

// Stores the status before posting, so a handler that runs inside the post already sees the new
// one. Entering Hurt again while hurt posts the event again, which restarts the hurt animation.
void PvpPetActorAI::ChangeState(PvpPetStatus next) {
    status = next;
    switch (next) {
        case PvpPetAppear:
            VeyRound::PostToEntity(mEntity, PvpEvent::kBossEnter);
            break;
        case PvpPetIdle:
            VeyRound::PostToEntity(mEntity, PvpEvent::kBossIdle);
            break;
        case PvpPetHurt:
            VeyRound::PostToEntity(mEntity, PvpEvent::kBossHurt);
            break;
        default:
            break;
    }
}

// Appear has no step here; the pet leaves it when the visual reports arrival, or when damage comes
// in. The visual also sets Idle when a hurt animation ends, even if damage is still pending, and
// the Idle case then turns the pet hurt again so that the drain goes on.
void PvpPetActorAI::UpdatePetStatus(float dt) {
    switch (status) {
        case PvpPetWait:
            timer += dt;
            if (timer > spawnDelay) ChangeState(PvpPetAppear);
            break;
        case PvpPetIdle:
            if (pending > 0) ChangeState(PvpPetHurt);
            break;
        case PvpPetHurt:
            if (pending > 0) TakeDamage();
            break;
        default:
            break;
    }
}

void PvpPetActorAI::TakeDamage() {
    // At least 1 a frame: a rate that rounds to 0 would keep the pet hurt for good and hold back
    // every later hand-over of its attack layer.
    const std::int32_t rate =
        static_cast<std::int32_t>(static_cast<float>(maxLife) * BattleFx::BattleValue(BattleDataConfig::kDamageRate));
    // The rate comes from maxLife, which stays fixed between hand-overs. If the table value were
    // 0.03125, a maxLife of 10500 would give 328 a frame, so 500 pending would drain as 328 and
    // then 172.
    const std::int32_t d = std::min(std::max(rate, 1), pending);
    life -= d;
    pending -= d;
    BattlePetVO* attacker = PvpValues::SidePets(!side);
    if (!side && PlayerData::self != nullptr) PlayerData::self->userGameVO.pvpAttack += d;
    // Booked before ReportShownDamage below, which compares the consumed attack with the recorded
    // hits.
    if (attacker != nullptr) BattleFx::ConsumedAttack(*attacker) += d;
    if (pending == 0) VeyRound::PostToAIManager(kEvtBossDamageAbsorbed, &side);
    if (attacker != nullptr) PvpValues::ReportShownDamage(*attacker, life, mEntity);
}

void PvpPetActorAI::CheckPetStatus() {
    if (!started || PlayerData::self == nullptr) return;
    UserGameVO& values = PlayerData::self->userGameVO;
    if (values.myPets.petIds.empty()) return;
    if (values.petBlockState != 0 && values.petBlockState != 2) return;
    // The odd values 1 and 3 mark the request as made; without this step the event would go out
    // again on every update.
    values.petBlockState = values.petBlockState == 0 ? 1 : 3;
    VeyRound::PostToAIManager(kEvtRandomPetBlock);
}

}  // namespace VeyGame
