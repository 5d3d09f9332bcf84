#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Bullet_Data.h"
#include "Entity/Component/AI/AIComponent.h"
#include "ZoVector2.h"

namespace VeyGame {

// One side's attack layer in a live match ("PvpMyAttackPlayer" for the player's attacks on the
// rival, "PvpEneAttackPlayer" for the rival's on the player): it queues its side's fire events,
// sends their bullets one interval apart, adds up what lands and hands it to the other side's
// shield while that holds, else to the other side's pet, one hand-over at a time. It sends nothing
// to the server. Main thread only.
class PvpAttackAI : public Talum::AIComponent {
public:
    static const Talum::RTTI sRTTI;
    static const char* const MY_PET_ENTITY;
    static const char* const ENE_PET_ENTITY;
    static const char* const MY_SHIELD_ENTITY;
    static const char* const ENE_SHIELD_ENTITY;

    // A queued fire record: the fire event's values and the time since its last bullet.
    struct BulletsData {
        float startX = 0.0f;
        float startY = 0.0f;
        std::int32_t avatar = 0;
        std::int32_t hitsPet = 1;
        float targetX = 0.0f;
        float targetY = 0.0f;
        std::int32_t count = 0;   // bullets as queued
        std::int32_t damage = 0;  // of the whole record
        float timer = 0.0f;       // seconds
        std::int32_t remaining = 0;
    };

    PvpAttackAI() = default;

    void OnEvent(Talum::Event* event) override;
    const Talum::RTTI* GetRTTI() const override { return &sRTTI; }
    Talum::Component* Clone() const override { return new PvpAttackAI(); }
    void OnCreate(TiXmlNode* settings) override { (void)settings; }
    // Registers with the AI manager, takes its side from the entity's name and sets itself and its
    // visual up (the round driver leaves that to the layer).
    void OnFinalize() override;
    void OnUpdate(float dt) override;

    // Finds or makes the four PvP actor entities, takes this side's pair as its source, reads the
    // page positions and gives the source actors this side.
    void InitEntID();
    void InitializePvpPets();
    void InitializePvpShield();
    // Fills a fire record's start, target and hits-pet flag from the areas of both sides.
    void CalBulletTarget(Bullet_Data& bullets);
    void OnFireBullets(const Bullet_Data* bullets);
    void UpdateBullets(float dt);
    void UpdateDamage();

    unsigned sourcePet = 0;
    unsigned targetPet = 0;
    unsigned sourceShield = 0;
    unsigned targetShield = 0;
    bool side = true;
    ZoVector2 sourcePetPos;
    ZoVector2 sourceFruitLT;
    ZoVector2 sourceFruitRB;
    ZoVector2 targetFruitLT;
    ZoVector2 targetFruitRB;
    std::vector<BulletsData> bullets;
    std::int32_t pendingDamage = 0;
    bool damageReady = true;

    // The id this layer holds for one of the four actor entities (by entity name), 0 when none.
    unsigned ActorId(const std::string& name) const;

private:
    // The live actor entity of that name, the one the other layer made, or a new one.
    Talum::Entity* FindOrCreate(const char* name) const;
    // The damage one bullet of a record carries: an even share, the last bullet the rest.
    static std::int32_t BulletDamage(const BulletsData& record);
};

}  // namespace VeyGame
