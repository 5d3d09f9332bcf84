/*
 * Runs the level boss as a small state machine fed by entity events and by the frame update. A pet
 * hit is queued and turns the boss to hurt; each update in that state takes one hit and posts it
 * as boss damage, and a boss damage event received here is what writes to the shared fight data.
 * That data alone decides whether the boss is down. State changes go through ChangeState, whose
 * announcements the boss's visual component answers with animations.
 */
#include "PuzzleBossActorAI.h"

#include "BattleFx.h"
#include "BattleFxEvents.h"
#include "DamagePayload.h"
#include "Entity/Entity.h"
#include "Event/Event.h"
#include "PuzzleFightBossEvents.h"
#include "VeyRound.h"
#include "VeyViewEvents.h"

namespace VeyGame {

using namespace BattleFx;

const Talum::RTTI PuzzleBossActorAI::sRTTI("PuzzleBossActorAI", &Talum::AIComponent::sRTTI);

namespace {

PuzzleFightBossData& Fight() {
    PuzzleFightBossData::Create();
    return *PuzzleFightBossData::self;
}

}  // namespace

PuzzleBossActorAI* PuzzleBossActorAI::Of(Talum::Entity* entity) {
    auto* component = entity != nullptr ? entity->GetComponent(Talum::kFamilyAI) : nullptr;
    // An entity has one slot for the AI family, which may hold another kind of AI, so the type is
    // checked before the cast.
    return component != nullptr && component->GetRTTI()->IsKindOf(&sRTTI) ? static_cast<PuzzleBossActorAI*>(component)
                                                                          : nullptr;
}

void PuzzleBossActorAI::OnFinalize() {
    Talum::AIComponent::OnFinalize();
    mEnabled = true;
}

void PuzzleBossActorAI::OnEvent(Talum::Event* event) {
    Talum::AIComponent::OnEvent(event);
    if (event == nullptr || event->mType != Talum::kEventTypeEntity) return;
    if (event->mID != kEvtBossDamage && event->mID != kEvtPetAttackHit) return;
    // Both events may carry the timed round's payloads too: only sequenced damages are ours.
    const DamagePayload* payload = DamagePayload::Of(event->mData, DamagePayload::kSequenced);
    if (payload == nullptr) return;
    const BossDamageData hit{payload->amount, payload->sequence};
    if (event->mID == kEvtBossDamage) {
        Fight().SetBossDamage(hit);
    } else if (event->mID == kEvtPetAttackHit) {
        OnBossGetHurt(hit);
    }
}

void PuzzleBossActorAI::OnBossGetHurt(const BossDamageData& hit) {
    if (mState == kDown) return;
    mHits.push_back(hit);
    ChangeState(kHurt);
}

void PuzzleBossActorAI::ChangeState(std::int32_t state) {
    mState = state;
    // Indexed by state, so its order must match BossStatus. The leading 0 fills the place of
    // kWaiting, which the range check keeps from being posted.
    static const std::int32_t kAnnounce[] = {0, kBossEnter, kBossIdle, kBossHurt, kBossDown};
    if (state >= kEntering && state <= kDown) VeyRound::PostToEntity(mEntity, kAnnounce[state]);
    if (state == kDown) PostSound(FightBoss::kSoundLevelBossDown);
}

void PuzzleBossActorAI::OnUpdate(float dt) {
    Talum::AIComponent::OnUpdate(dt);
    if (mState == kWaiting) {
        mElapsed += dt;
        if (mElapsed > mEnterDelay) ChangeState(kEntering);
    } else if (mState == kIdle) {
        // The visual sets idle when a hurt animation ends; hits still queued then start the next
        // one here.
        if (!mHits.empty()) ChangeState(kHurt);
    } else if (mState == kHurt && !mHits.empty()) {
        const BossDamageData hit = mHits.front();
        mHits.pop_front();
        DamagePayload damage = DamagePayload::Sequenced(hit.damage, hit.damageSequence);
        VeyRound::PostToAIManager(kEvtBossDamage, &damage);
        std::int32_t shown = hit.damage;
        VeyRound::PostToEntity(mEntity, kBossDamageShown, &shown);
    }
    const bool down = Fight().IsBossDown();
    // Comparing with the current state makes each change happen once, not on every frame the boss
    // stays down.
    if (mState != kDown && down) {
        ChangeState(kDown);
    } else if (mState == kDown && !down) {
        ChangeState(kIdle);
    }
}

}  // namespace VeyGame
