#pragma once

#include <cstdint>

#include "Entity/Component/AI/AIComponent.h"

namespace VeyGame {

// The logic of one boss of a timed boss round (entity "BossActor"): it waits its enter delay,
// runs in, and while damage is pending absorbs a part of its maximum life per frame until it is
// down. The boss attack layer sets its lives and delay when it spawns it. Main thread only.
class BossActorAI : public Talum::AIComponent {
public:
    static const Talum::RTTI sRTTI;

    enum BossStatus : std::int32_t { kWaiting = 0, kEntering = 1, kIdle = 2, kHurt = 3, kDown = 4 };

    BossActorAI() = default;

    void OnEvent(Talum::Event* event) override;
    const Talum::RTTI* GetRTTI() const override { return &sRTTI; }
    Talum::Component* Clone() const override { return new BossActorAI(); }
    void OnCreate(TiXmlNode* settings) override { (void)settings; }
    void OnFinalize() override;
    void OnUpdate(float dt) override;

    // Stores the state and tells the entity (and, for kDown, the round and the audio).
    void ChangeState(std::int32_t state);
    // Takes a hand-over of damage: keeps what the remaining life can absorb and writes the rest
    // back into damage (0 when it keeps everything). Ignored, damage untouched, while down.
    void OnBossGetHurt(std::int32_t* damage);
    // True while the boss can be hurt (idle or hurt).
    bool CanTakeDamage() const { return mState == kIdle || mState == kHurt; }

    std::int32_t mState = kWaiting;
    std::int32_t mMaxLife = 0;
    std::int32_t mLife = 0;
    std::int32_t mPendingDamage = 0;
    float mEnterDelay = 0.0f;  // seconds
    float mElapsed = 0.0f;     // seconds waited

private:
    void Absorb();
    void ShowDamageNumbers();
};

}  // namespace VeyGame
