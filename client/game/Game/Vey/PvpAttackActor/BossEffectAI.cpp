/*
 * Runs the pets and bosses of the battle scene. A stage start clears the old actors and chooses
 * between boss mode, which the frame update then drives, and a PvP set-up that only places pets.
 * In boss mode, damage events collect in mPendingDamage, and UpdateDamage offers the sum to the
 * first boss that can be hurt, then waits for the absorbed event before the next hit. New bosses
 * appear as the player's attack total catches up with the summed life of those already spawned.
 */
#include "BossEffectAI.h"

#include <algorithm>

#include "BattleFx.h"
#include "BattleFxEvents.h"
#include "BossActorAI.h"
#include "BossActorVisual.h"
#include "BossConfig.h"
#include "BossEffectVisual.h"
#include "Bullet_Data.h"
#include "ChallengeSystem.h"
#include "ConfigCenter.h"
#include "DamagePayload.h"
#include "Entity/Entity.h"
#include "Event/Event.h"
#include "LocalPlayerInfo.h"
#include "MatchSystem.h"
#include "PetActorVisual.h"
#include "PetAttackQueue.h"
#include "PetSystem.h"
#include "Player.h"
#include "SignedInPlayer.h"
#include "UserGameVO.h"
#include "VeyEvents.h"
#include "VeyRound.h"
#include "VeyViewEvents.h"

namespace VeyGame {

using namespace BattleFx;

const Talum::RTTI BossEffectAI::sRTTI("BossEffectAI", &Talum::AIComponent::sRTTI);
const char* const BossEffectAI::PET_ACTOR_ENTITY = "PetActor";
const char* const BossEffectAI::BOSS_ACTOR_ENTITY = "BossActor";

namespace {

// The pet shown before the player's own pets are known.
constexpr int kDefaultPetAvatar = 16;

// Null without a configuration, but the list may also be empty, so callers check both.
const std::vector<BossInfo>* BattleBosses() {
    const ConfigCenter* centre = ConfigCenter::self;
    const BossConfig* bosses = centre != nullptr ? centre->GetBossConfig() : nullptr;
    return bosses != nullptr ? &bosses->GetBattleBosses() : nullptr;
}

int IntPayload(const Talum::Event* event) {
    return event->mData != nullptr ? *static_cast<const int*>(event->mData) : 0;
}

// The type check comes before the static_cast because an entity's AI component can be of another
// class; callers get null then.
BossActorAI* BossAI(Talum::Entity* entity) {
    auto* component = entity != nullptr ? entity->GetComponent(Talum::kFamilyAI) : nullptr;
    return component != nullptr && component->GetRTTI()->IsKindOf(&BossActorAI::sRTTI)
               ? static_cast<BossActorAI*>(component)
               : nullptr;
}

}  // namespace

void BossEffectAI::OnFinalize() {
    Talum::AIComponent::OnFinalize();
    mEnabled = true;
}

void BossEffectAI::OnUpdate(float dt) {
    if (!mBossMode) return;
    // This clock runs in boss mode only, and the gaps between boss entrances are measured on it.
    mElapsed += dt;
    UpdateBullets(dt);
    UpdateDamage();
    // Comes after UpdateDamage, so the bar is drawn from the life left once this frame's hit has
    // been posted.
    UpdateLife();
    CheckPetStatus();
}

void BossEffectAI::OnEvent(Talum::Event* event) {
    Talum::AIComponent::OnEvent(event);
    if (event == nullptr || event->mType != Talum::kEventTypeEntity) return;
    switch (event->mID) {
        case kEvtStageStarted:
            OnStageStarted();
            break;
        case kPetAttackRequest:
            VeyRound::PostToEntity(mPetEntity, kPetAttackCommand);
            break;
        case kPetLeftScene:
            OnPetLeft(static_cast<unsigned>(IntPayload(event)));
            break;
        case kEvtMyPetBulletsFire: {
            const auto* fire = static_cast<const Bullet_Data*>(event->mData);
            if (fire == nullptr || fire->count < 1) break;
            mBullets.push_back(BulletVolley::From(*fire, BattleValue(BattleDataConfig::kBulletInterval)));
            break;
        }
        case kEvtBossDamage: {
            const DamagePayload* damage = DamagePayload::Of(event->mData, DamagePayload::kAmount);
            if (damage == nullptr) break;
            // The spawn check reads the attack total in the round values, not mPendingDamage, so
            // the amount added below does not bring a boss by itself.
            CheckSpawnBosses();
            mPendingDamage += damage->amount;
            break;
        }
        case kBossDownAnimOver:
            OnBossDownAnimOver(static_cast<unsigned>(IntPayload(event)));
            break;
        case kEvtBossDamageAbsorbed:
            // Reopens the gate that UpdateDamage closed, so the next hit can go out.
            mDamageReady = true;
            break;
        default:
            break;
    }
}

void BossEffectAI::OnStageStarted() {
    RemoveEntity(mPetEntity);
    mPetEntity = 0;
    mRivalPetEntity = 0;
    for (unsigned boss : mBosses) RemoveEntity(boss);
    mBosses.clear();
    mPendingDamage = 0;
    // Has to be 0 before CheckSpawnBosses runs: a count of 0 is what brings the first boss even
    // when no attack has been made.
    mSpawnedCount = 0;
    mDamageReady = true;
    // Each boss with a table entry of its own goes one step lower than the one before: 200, 199,
    // 198.
    mNextDepth = 200.0f;
    mBossMode = VeyRound::Values().attacksOn != 0;
    if (mBossMode) {
        InitializeUserPet();
        CheckSpawnBosses();
    } else {
        InitializePvpPets();
    }
    mPetCheck = true;
}

// Drops the departed pet from the front of the queue and sets the state to 0, on which
// CheckPetStatus brings in the next pet of the queue, if there is one.
void BossEffectAI::OnPetLeft(unsigned entityId) {
    RemoveEntity(entityId);
    mPetEntity = 0;
    UserGameVO& values = VeyRound::Values();
    values.petBlockState = 0;
    std::vector<std::int32_t>& queue = values.myPets.petIds;
    if (!queue.empty()) queue.erase(queue.begin());
}

void BossEffectAI::OnBossDownAnimOver(unsigned entityId) {
    // With the id gone, FirstHurtableBoss passes on to the following boss. mSpawnedCount stays,
    // since it counts bosses spawned and not bosses alive.
    mBosses.remove(entityId);
    RemoveEntity(entityId);
}

void BossEffectAI::InitializeUserPet() {
    // With pets in the queue nothing is made here; CheckPetStatus brings in the first of them.
    if (!VeyRound::Values().myPets.petIds.empty()) return;
    Talum::Entity* pet = CreateFromTemplate(PET_ACTOR_ENTITY);
    if (pet == nullptr) return;
    mPetEntity = pet->GetID();
    if (PetActorVisual* visual = PetActorVisual::Of(pet)) visual->ChangeAvatar(kDefaultPetAvatar, true);
}

// Sums the life of the first count bosses, repeating the last table entry beyond the table's end:
// lives 100, 200, 300 and a count of 5 give 100 + 200 + 300 + 300 + 300 = 1200.
std::int32_t BossEffectAI::GetTotalLife(std::int32_t count) const {
    const std::vector<BossInfo>* bosses = BattleBosses();
    if (count < 1 || bosses == nullptr || bosses->empty()) return 0;
    const std::int32_t n = static_cast<std::int32_t>(bosses->size());
    std::int32_t sum = 0;
    for (std::int32_t i = 0; i < count; ++i) sum += (*bosses)[static_cast<std::size_t>(std::min(i, n - 1))].value;
    return sum;
}

void BossEffectAI::CheckSpawnBosses() {
    const Player* player = SignedInPlayer();
    if (player != nullptr && player->IsMatch()) return;
    const std::vector<BossInfo>* bosses = BattleBosses();
    // Without bosses, or with one without life, the sum below never grows: nothing (more) spawns.
    if (bosses == nullptr || bosses->empty()) return;
    const std::int32_t n = static_cast<std::int32_t>(bosses->size());
    BattlePetVO& own = VeyRound::Values().myPets;
    const std::int32_t total = AttackTotal(own);
    std::int32_t count = mSpawnedCount;
    std::int32_t sum = GetTotalLife(count);
    const float minGap = BattleValue(BattleDataConfig::kBossSpawnGap);
    // Spawns until the summed life exceeds the attack total. With lives 100, 200, 300 and a total
    // of 350, the sum goes 0, 100, 300, 600 and three bosses stand; a total of exactly 300 also
    // brings the third.
    while (sum <= total || count == 0) {
        const BossInfo& info = (*bosses)[static_cast<std::size_t>(std::min(count, n - 1))];
        if (info.value <= 0) break;
        Talum::Entity* entity = CreateFromTemplate(BOSS_ACTOR_ENTITY);
        if (entity == nullptr) break;
        BossActorAI* ai = BossAI(entity);
        const float gap = mElapsed - mLastSpawnTime;
        // Bosses spawned in one go queue up in time. With a gap of 2, a clock at 10 and the last
        // entrance at 9, the first waits 1 and is booked for 11; the next sees a gap of -1, waits
        // 3 and is booked for 13.
        if (gap < minGap) {
            const float delay = minGap - gap;
            if (ai != nullptr) ai->mEnterDelay = delay;
            mLastSpawnTime = mElapsed + delay;
        } else {
            mLastSpawnTime = mElapsed;
        }
        if (ai != nullptr) ai->mLife = ai->mMaxLife = info.value;
        // count is still this boss's index here. From index n on, a boss repeats the last entry's
        // life but keeps the template's skin and depth.
        if (count < n) {
            if (BossActorVisual* visual = BossActorVisual::Of(entity)) {
                visual->SetSkin(info.bossId, info.curDropKind, info.curDropCount);
            }
            SetDepth(entity, mNextDepth);
            mNextDepth -= 1.0f;
        }
        mBosses.push_back(entity->GetID());
        sum += info.value;
        count = ++mSpawnedCount;
    }
    // Index of the newest boss, or -1 when none has spawned.
    CurrentBossIndex(own) = mSpawnedCount - 1;
}

// Each shot that falls due is posted to this object's own entity, and its payload is valid only
// during that call.
void BossEffectAI::UpdateBullets(float dt) {
    UpdateBulletVolleys(mBullets, dt, BattleValue(BattleDataConfig::kBulletInterval),
                        [this](Bullet_Data& shot) { VeyRound::PostToEntity(mEntity, kEvtPetBulletShot, &shot); });
}

// mBosses is in spawn order, so the oldest boss able to take damage is hit first and shown on the
// life bar.
Talum::Entity* BossEffectAI::FirstHurtableBoss() const {
    for (unsigned id : mBosses) {
        Talum::Entity* entity = FindEntity(id);
        const BossActorAI* ai = BossAI(entity);
        if (ai != nullptr && ai->CanTakeDamage()) return entity;
    }
    return nullptr;
}

void BossEffectAI::UpdateDamage() {
    // Damage that finds the gate closed or no boss to hurt stays in mPendingDamage and is tried
    // again next frame.
    if (!mDamageReady || mPendingDamage == 0) return;
    Talum::Entity* boss = FirstHurtableBoss();
    if (boss == nullptr) return;
    // Closed before the post, because delivery is synchronous: a boss that answers with the
    // absorbed event during the call sets the flag to true, and clearing it afterwards would block
    // all further hits.
    mDamageReady = false;
    // Carries the address of the counter, not a copy of the amount, so the receiver can work on
    // the pending sum itself.
    DamagePayload hit = DamagePayload::Pending(&mPendingDamage);
    VeyRound::PostToEntity(boss, kEvtPetAttackHit, &hit);
}

void BossEffectAI::UpdateLife() {
    const BossActorAI* ai = BossAI(FirstHurtableBoss());
    BossEffectVisual* visual = BossEffectVisual::Of(mEntity);
    if (visual == nullptr) return;
    if (ai != nullptr) {
        visual->ShowLifeBar(ai->mLife, ai->mMaxLife);
    } else {
        // No boss can be hurt at the moment, so the bar gets zeros and not the last boss's values.
        visual->ShowLifeBar(0, 0);
    }
}

void BossEffectAI::CheckPetStatus() {
    UserGameVO& values = VeyRound::Values();
    if (!mPetCheck || values.myPets.petIds.empty()) return;
    // States 0 and 2 let a pet in and become 1 and 3 below, which keeps the next frames from
    // creating another. If the creation fails, the state is unchanged and the next frame tries
    // again.
    if (values.petBlockState != 0 && values.petBlockState != 2) return;
    Talum::Entity* pet = CreateFromTemplate(PET_ACTOR_ENTITY);
    if (pet == nullptr) return;
    mPetEntity = pet->GetID();
    values.petBlockState = values.petBlockState == 0 ? 1 : 3;
    // Avatar 1 stands in when the pet system cannot be asked or the player is in PvP.
    std::int32_t avatar = 1;
    Player* player = SignedInPlayer();
    if (player != nullptr && !player->IsPVP() && player->GetPetSystem() != nullptr) {
        avatar = player->GetPetSystem()->GetPetAvatarIndex(values.myPets.petIds.front());
    }
    VeyRound::PostToEntity(pet, kPetAvatarChange, &avatar);
    VeyRound::PostToAIManager(kEvtRandomPetBlock);
}

void BossEffectAI::InitializePvpPets() {
    Player* player = SignedInPlayer();
    if (player == nullptr || !player->IsPVP()) return;
    PetSystem* pets = player->GetPetSystem();
    if (pets != nullptr) {
        const PetAttackQueue& queue = pets->GetAttackQueue();
        for (int slot = 0; slot < queue.GetSlotCount(); ++slot) {
            const int id = queue.GetEquiptPet(slot);
            // Skips slots that are not in state 2 or hold no pet; the break below ends the search
            // at the first match, so at most one own pet is shown.
            if (queue.GetSlotInfo(slot).state != 2 || id <= 0) continue;
            if (Talum::Entity* pet = CreateFromTemplate(PET_ACTOR_ENTITY)) {
                mPetEntity = pet->GetID();
                if (PetActorVisual* visual = PetActorVisual::Of(pet)) {
                    visual->ChangeAvatar(pets->GetPetAvatarIndex(id), false);
                }
            }
            break;
        }
    }
    // Stays -1 when no rival pet is known; the lookup below then gives null and no rival pet is
    // created.
    int type = -1;
    if (player->IsChallenge()) {
        ChallengeSystem* challenges = player->GetChallengeSystem();
        LocalPlayerInfo* rival =
            challenges != nullptr ? player->GetPlayerBaseInfoByUin(challenges->GetPendingAction().openId) : nullptr;
        if (rival != nullptr && !rival->rankPets.empty()) type = rival->rankPets.front().petType;
    } else if (player->IsMatch() && player->GetMatchSystem() != nullptr) {
        type = player->GetMatchSystem()->GetRival().petSpecies;
    }
    const PetSpecies* species =
        pets != nullptr && type >= 0 ? pets->FindPetSpecies(static_cast<PetTypeID>(type)) : nullptr;
    if (species == nullptr || species->avatarIndex <= 0) return;
    Talum::Entity* rivalPet = CreateFromTemplate(PET_ACTOR_ENTITY);
    if (rivalPet == nullptr) return;
    mRivalPetEntity = rivalPet->GetID();
    if (PetActorVisual* visual = PetActorVisual::Of(rivalPet)) {
        visual->ChangeAvatar(species->avatarIndex, false);
        const ZoVector3 at = ControlPosition("pan_Boss");
        // The casts through int drop the fraction, so the pet stands on whole coordinates: 412.7
        // becomes 412.
        visual->ChangePos(static_cast<float>(static_cast<int>(at.x)), static_cast<float>(static_cast<int>(at.y)));
        visual->FlipAvatar();
    }
}

}  // namespace VeyGame
