#pragma once

#include <list>

#include "Entity/Component/AI/AIComponent.h"
#include "PuzzleFightBossEvents.h"

namespace VeyGame {

// The level boss fight on the entity "PuzzleFightBoss": at the stage start it brings in the pet
// and the boss and sets the fight model up; every score change turns into a batch of fruit
// bullets, which it fires one bullet per batch every fire interval. Acts only while a player is
// signed in. Main thread only.
class PuzzleFightBossAI : public Talum::AIComponent {
public:
    static const Talum::RTTI sRTTI;

    PuzzleFightBossAI() = default;

    void OnEvent(Talum::Event* event) override;
    const Talum::RTTI* GetRTTI() const override { return &sRTTI; }
    Talum::Component* Clone() const override { return new PuzzleFightBossAI(); }
    void OnCreate(TiXmlNode* settings) override { (void)settings; }
    void OnFinalize() override;
    void OnUpdate(float dt) override;

    // Creates the pet and the boss of the current stage (replacing those of an earlier stage),
    // sets the model up and tells the level the fight is ready.
    void SetUp();
    // Sends the fruit bullets the score has earned as one batch.
    void HandleBulletAttack();

    std::list<PuzzleBulletData> mBatches;  // pending, in arrival order
    bool mInitialised = false;
    unsigned mPetEntity = 0;   // 0: none
    unsigned mBossEntity = 0;  // 0: none

private:
    void InitPet();
    void InitBoss();
    void UpdateBullets(float dt);
};

}  // namespace VeyGame
