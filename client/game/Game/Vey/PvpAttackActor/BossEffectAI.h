#pragma once

#include <cstdint>
#include <list>
#include <vector>

#include "BulletVolley.h"
#include "Entity/Component/AI/AIComponent.h"

namespace VeyGame {

// The logic of the boss attack layer (entity "BossEffectPlayer"). In a boss round it shows the
// player's pets and a line of bosses: fruit volleys leave one bullet per interval, the damage of
// landed bullets goes to the first boss that can take it, one hand-over at a time, and a new boss
// spawns whenever the attack total reaches the summed life of those spawned. Outside boss rounds
// it only places the player's and the rival's pets. Main thread only.
class BossEffectAI : public Talum::AIComponent {
public:
    static const Talum::RTTI sRTTI;
    static const char* const PET_ACTOR_ENTITY;
    static const char* const BOSS_ACTOR_ENTITY;

    BossEffectAI() = default;

    void OnEvent(Talum::Event* event) override;
    const Talum::RTTI* GetRTTI() const override { return &sRTTI; }
    Talum::Component* Clone() const override { return new BossEffectAI(); }
    void OnCreate(TiXmlNode* settings) override { (void)settings; }
    void OnFinalize() override;
    void OnUpdate(float dt) override;

    void UpdateBullets(float dt);
    void UpdateDamage();
    void UpdateLife();
    void CheckPetStatus();
    // Spawns bosses while the attack total reaches the summed life of those spawned (always one
    // at the start). Stops at an empty boss list or a boss without life.
    void CheckSpawnBosses();
    void InitializeUserPet();
    void InitializePvpPets();
    // The summed life of the first count battle bosses; those past the list count as the last.
    std::int32_t GetTotalLife(std::int32_t count) const;

    std::vector<BulletVolley> mBullets;  // the fruit volleys still leaving
    unsigned mPetEntity = 0;
    unsigned mRivalPetEntity = 0;
    std::list<unsigned> mBosses;  // in spawn order
    std::int32_t mPendingDamage = 0;
    std::int32_t mSpawnedCount = 0;
    bool mDamageReady = true;
    float mElapsed = 0.0f;
    float mLastSpawnTime = 0.0f;
    float mNextDepth = 200.0f;
    bool mPetCheck = false;
    bool mBossMode = false;

private:
    void OnStageStarted();
    void OnPetLeft(unsigned entityId);
    void OnBossDownAnimOver(unsigned entityId);
    // The first boss, in spawn order, that can take damage; null when none.
    Talum::Entity* FirstHurtableBoss() const;
};

}  // namespace VeyGame
