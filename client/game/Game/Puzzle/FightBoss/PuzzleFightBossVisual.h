#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "JqVisualComponent.h"
#include "PuzzleFightBossEvents.h"
#include "ZoVector3.h"

namespace Talum {
class Entity;
class TransformComponent;
}  // namespace Talum

namespace VeyGame {

class EnhanceActorRef;

// The fruit bullets of the level boss fight (entity "PuzzleFightBoss"): each bullet bursts out
// near the pet, flies to a random point of the HUD's fruit area, hits the boss there and shows
// its damage. Bullet actors come from a pool of 50 that grows one at a time and never shrinks;
// finished ones go back at the start of the next update. Main thread only; the pool and the root
// actor own every actor.
class PuzzleFightBossVisual : public JqVisualComponent {
public:
    static const Talum::RTTI sRTTI;
    static constexpr int kPoolStart = 50;

    PuzzleFightBossVisual() = default;
    ~PuzzleFightBossVisual() override;
    PuzzleFightBossVisual(const PuzzleFightBossVisual&) = delete;
    PuzzleFightBossVisual& operator=(const PuzzleFightBossVisual&) = delete;

    void OnEvent(Talum::Event* event) override;
    const Talum::RTTI* GetRTTI() const override { return &sRTTI; }
    Talum::Component* Clone() const override { return new PuzzleFightBossVisual(); }
    void OnCreate(TiXmlNode* settings) override;
    void OnFinalize() override;
    void OnUpdate(float seconds) override;

    // Launches the record's count bullets from the spawn point near the pet.
    void OnBulletShot(const PuzzleBulletData& shot);

    // The visual of an entity, or null.
    static PuzzleFightBossVisual* Of(Talum::Entity* entity);

    std::vector<unsigned> mActionFiles;  // by BossEffectVisual::ActionFile
    float mFitScale = 1.0f;
    std::list<EnhanceActorRef*> mPool;  // idle, owned
    int mPoolSize = 0;                  // actors made for the pool so far
    Talum::TransformComponent* mTransform = nullptr;
    std::map<EnhanceActorRef*, PuzzleBulletData> mBullets;  // in flight, below the root actor
    std::list<EnhanceActorRef*> mRecycle;                   // back to the pool at the next update
    ZoVector3 mFruitLT;
    ZoVector3 mFruitRB;
    ZoVector3 mBlockPos;
    ZoVector3 mLifePos;
    ZoVector3 mPetPos;

private:
    EnhanceActorRef* TakeActor();
    void Expand(int n);
    void Play(EnhanceActorRef* actor, unsigned file, const char* name);
    void UpdateBullets();
    void UpdateRecycle();
    void OnAnimOver(void* actor);
};

}  // namespace VeyGame
