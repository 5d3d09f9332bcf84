/*
 * Runs the life of a boss as a state machine: wait, enter, idle, hurt, down. Damage arrives
 * through an event, is held as pending, and is taken off the life in portions by OnUpdate, so a
 * big hit drains over several frames. ChangeState announces each new state from entering on to the
 * entity. The moves from entering to idle and from hurt back to idle are not made here; the boss's
 * visual calls ChangeState for them when its run-in or animation ends.
 */
#include "BossActorAI.h"

#include <algorithm>

#include "BattleFx.h"
#include "BattleFxEvents.h"
#include "BossConfig.h"
#include "DamagePayload.h"
#include "Entity/Entity.h"
#include "Event/Event.h"
#include "UserGameVO.h"
#include "VeyEvents.h"
#include "VeyRound.h"
#include "VeyViewEvents.h"

namespace VeyGame {

using namespace BattleFx;

const Talum::RTTI BossActorAI::sRTTI("BossActorAI", &Talum::AIComponent::sRTTI);

void BossActorAI::OnFinalize() {
    Talum::AIComponent::OnFinalize();
    mEnabled = true;
}

void BossActorAI::OnEvent(Talum::Event* event) {
    Talum::AIComponent::OnEvent(event);
    if (event == nullptr || event->mType != Talum::kEventTypeEntity || event->mID != kEvtPetAttackHit) return;
    const DamagePayload* payload = DamagePayload::Of(event->mData, DamagePayload::kPending);
    // The payload holds a pointer to the sender's number, so OnBossGetHurt can write the unused
    // remainder back.
    if (payload != nullptr) OnBossGetHurt(payload->pending);
}

void BossActorAI::OnBossGetHurt(std::int32_t* damage) {
    if (mState == kDown || damage == nullptr) return;
    mPendingDamage += *damage;
    // Pending damage is capped at the remaining life. With life 100 and 30 pending, a hand-over of
    // 90 makes 120, so 100 stays pending and 20 goes back.
    if (mPendingDamage > mLife) {
        *damage = mPendingDamage - mLife;
        mPendingDamage = mLife;
    } else {
        *damage = 0;
    }
    ChangeState(kHurt);
}

void BossActorAI::ChangeState(std::int32_t state) {
    mState = state;
    // Indexed by state; entry 0 is a filler for kWaiting, which is not announced.
    static const std::int32_t kAnnounce[] = {0, kBossEnter, kBossIdle, kBossHurt, kBossDown};
    if (state >= kEntering && state <= kDown) VeyRound::PostToEntity(mEntity, kAnnounce[state]);
    if (state == kDown) {
        ++VeyRound::Values().bossCount;
        VeyRound::PostToEntityManager(kEvtGoldIncreaseSkill);
        PostSound(kSoundBossDown);
    }
}

void BossActorAI::OnUpdate(float dt) {
    if (mState == kWaiting) {
        mElapsed += dt;
        if (mElapsed > mEnterDelay) ChangeState(kEntering);
    } else if (mState == kIdle) {
        // The visual returns the boss to idle when the hurt animation ends, even if damage is
        // still pending; this resumes the hurt state until it is used up.
        if (mPendingDamage > 0) ChangeState(kHurt);
    } else if (mState == kHurt && mPendingDamage > 0) {
        Absorb();
    }
}

void BossActorAI::Absorb() {
    BattlePetVO& own = VeyRound::Values().myPets;
    // A rate that rounds to nothing would keep the boss hurt for ever and hold every later
    // hand-over back: at least 1 a frame.
    const int rate =
        std::max(1, static_cast<int>(static_cast<float>(mMaxLife) * BattleValue(BattleDataConfig::kDamageRate)));
    // With a maximum life of 200 and a rate of 0.25, 120 pending is absorbed as 50, 50 and 20 over
    // three frames.
    const int d = std::min(mPendingDamage, rate);
    mLife -= d;
    mPendingDamage -= d;
    ConsumedAttack(own) += d;
    // Pending damage does not exceed the life, so a killing portion also empties it: the absorbed
    // event goes out before the boss is announced down.
    if (mPendingDamage == 0) VeyRound::PostToAIManager(kEvtBossDamageAbsorbed);
    if (mLife <= 0) ChangeState(kDown);
    ShowDamageNumbers();
}

void BossActorAI::ShowDamageNumbers() {
    BattlePetVO& own = VeyRound::Values().myPets;
    const int consumed = ConsumedAttack(own);
    int& slipper = LastSlipperDamage(own);
    if (slipper != 0) {
        const int diff = slipper - consumed;
        // While the boss lives, the number waits until the consumed attack has caught up: 30
        // against 20 consumed is held back. Once the boss is down, the 20 really consumed are
        // shown and 10 remain.
        if (!(mLife > 0 && diff > 0)) {
            int amount = diff > 0 ? slipper - diff : slipper;
            if (amount >= 0) {
                slipper -= amount;
                VeyRound::PostToEntity(mEntity, kBossDamageShown, &amount);
            }
        }
    }
    // A slipper number still outstanding holds the pet's number back.
    if (slipper != 0) return;
    int& pet = LastPetAttackDamage(own);
    if (pet == 0) return;
    const int diff = pet - consumed;
    if (mLife > 0 && diff > 0 && pet < 1) return;
    int amount = diff > 0 ? pet - diff : pet;
    if (amount >= 0) {
        pet -= amount;
        VeyRound::PostToEntity(mEntity, kBossDamageShown, &amount);
    }
}

}  // namespace VeyGame
