#pragma once

#include <cstdint>

#include "Entity/Component/AI/AIComponent.h"

namespace VeyGame {

// A PvP pet's state: waiting to appear, appearing, standing, taking damage.
enum PvpPetStatus : std::int32_t { PvpPetWait = 0, PvpPetAppear = 1, PvpPetIdle = 2, PvpPetHurt = 3 };

// The logic of a pet in a live match ("PvpMyPetActor" on the player's side, "PvpEnePetActor" on
// the rival's): it takes every damage handed to it, lets it drain at the battle table's rate, books
// it on the attacker's record and reports when a hand-over is absorbed. A PvP pet never goes down.
// Main thread only.
class PvpPetActorAI : public Talum::AIComponent {
public:
    static const Talum::RTTI sRTTI;
    // Life kept above the pending damage at every hurt, so that a pet never runs out.
    static constexpr std::int32_t kLifeMargin = 10000;

    PvpPetActorAI() = default;

    void OnEvent(Talum::Event* event) override;
    const Talum::RTTI* GetRTTI() const override { return &sRTTI; }
    Talum::Component* Clone() const override { return new PvpPetActorAI(); }
    void OnCreate(TiXmlNode* settings) override { (void)settings; }
    void OnUpdate(float dt) override;

    // Takes all of *damage (written back as 0) and turns hurt.
    void OnBossGetHurt(std::int32_t* damage);
    // Tells the pet's visual to attack.
    void OnAttackCmd();
    // Stores the status and tells the visual (BossEnter, BossIdle, BossHurt; nothing for 0).
    void ChangeState(PvpPetStatus status);
    void UpdatePetStatus(float dt);
    // The player's side: shows the next queued pet's block on the board when the pet state lets it.
    void CheckPetStatus();

    PvpPetStatus status = PvpPetWait;
    std::int32_t maxLife = 0;
    std::int32_t life = 0;
    std::int32_t pending = 0;
    // True for the player's pet, false for the rival's; set by the attack layers.
    bool side = true;
    float spawnDelay = 0.0f;
    float timer = 0.0f;
    bool started = false;

private:
    void TakeDamage();
};

}  // namespace VeyGame
