#pragma once

#include <cstdint>

#include "Entity/Component/AI/AIComponent.h"

namespace VeyGame {

class PetShield;

// A PvP shield's state: waiting, appearing, standing, taking damage, broken for good.
enum PvpShieldStatus : std::int32_t {
    PvpShieldWait = 0,
    PvpShieldAppear = 1,
    PvpShieldIdle = 2,
    PvpShieldHurt = 3,
    PvpShieldBroken = 4,
};

// The logic of a shield in a live match ("PvpMyShieldActor", "PvpEneShieldActor"). Its value is
// the current value of the side's shield record (the player's shield, or the rival's in the match
// system, written in place): it keeps as much of a hand-over as that value covers, passes the rest
// back, drains it in one update and breaks at 0. Main thread only.
class PvpShieldActorAI : public Talum::AIComponent {
public:
    static const Talum::RTTI sRTTI;

    PvpShieldActorAI() = default;

    void OnEvent(Talum::Event* event) override;
    const Talum::RTTI* GetRTTI() const override { return &sRTTI; }
    Talum::Component* Clone() const override { return new PvpShieldActorAI(); }
    void OnCreate(TiXmlNode* settings) override { (void)settings; }
    void OnUpdate(float dt) override;

    // Keeps up to the shield's value of *damage and writes the excess back; nothing once broken.
    void OnShieldGetHurt(std::int32_t* damage);
    // Stores the status and tells the visual (ShieldEnter, BossIdle, BossHurt with the pending
    // damage, BossDown); breaking also raises the gold-increase skill and plays its sound.
    void ChangeShieldState(PvpShieldStatus status);
    void UpdateShieldStatus(float dt);
    // The side's shield record, null without a signed-in player.
    PetShield* Shield() const;

    PvpShieldStatus status = PvpShieldWait;
    std::int32_t pending = 0;
    bool side = true;
    float spawnDelay = 0.0f;
    float timer = 0.0f;
};

}  // namespace VeyGame
