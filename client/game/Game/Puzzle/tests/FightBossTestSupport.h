#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ControlData.h"
#include "DamagePayload.h"
#include "Entity/Component/AI/AIComponent.h"
#include "Event/Event.h"
#include "FruitBulletSystem.h"
#include "GameNetHandlerPet.h"
#include "GameNetHandlerSession.h"
#include "LevelWorldFill.h"
#include "PetRecords.h"
#include "PetSystem.h"
#include "Player.h"
#include "PuzzleFightBossEvents.h"

namespace FightBossTest {

// What a boss stage needs of the signed-in player.
struct BossStage {
    std::int32_t oneStarScore = 3000;
    std::int32_t bossId = 7;  // 0: a stage without a boss
    std::int32_t bossLife = 5000;
    std::int32_t bossSkin = 2;
    std::int32_t petAttack = 40;  // 0: no pet equipped
    std::int32_t fruitAttack = 10;
};

// Signs in a new player on stage (0, 5) with the stage summary, the boss configuration, pet 11
// (avatar 4) in attack slot 0 and the fruit bullet's power; the hub owns the player.
inline VeyGame::Player* SignIn(const BossStage& stage) {
    auto* player = new VeyGame::Player();
    VeyGame::GameNetHandler::GetInstance()->SetPlayer(player);
    VeyGame::PuzzleSystem& puzzle = player->GetPuzzleSystem();
    puzzle.mCurStageID = {0, 5};
    LevelWorldFill::Summary(puzzle, {0, 5}, static_cast<std::uint32_t>(stage.bossId),
                            static_cast<std::uint32_t>(stage.oneStarScore));
    if (stage.bossId != 0) {
        LevelWorldFill::Bosses(puzzle,
                               {{static_cast<std::uint32_t>(stage.bossId), static_cast<std::uint32_t>(stage.bossSkin),
                                 static_cast<std::uint32_t>(stage.bossLife)}});
    }
    player->GetFruitBulletSystem().mAttackPower = stage.fruitAttack;
    player->GetFruitBulletSystem().mLevel = 3;
    if (stage.petAttack > 0) {
        VeyGame::PetSystem* pets = player->GetPetSystem();
        PkgCS::CSPetConfigListNtf species{};
        species.totalCount = species.typeCount = 1;
        species.types[0].petType = 5;
        species.types[0].attackPower = static_cast<std::uint32_t>(stage.petAttack);
        species.types[0].value7 = 4;  // the avatar index
        pets->OnPetTypeListNtf(&species);
        PkgCS::CSPetChangeNtf pet{};
        pet.pet.petId = 11;
        pet.pet.petType = 5;
        pet.pet.level = 1;
        pets->OnPetChangeNotify(&pet);
        PkgCS::CSPetColConfigNtf slots{};
        slots.slotCount = 1;
        pets->OnPetColumnConfNtf(&slots);
        PkgCS::CSPetColumnNtf columns{};
        columns.columnCount = 1;
        columns.columns[0].petId = 11;
        columns.columns[0].slotIndex = 0;
        columns.columns[0].state = 2;
        pets->OnPetColumnNtf(&columns);
    }
    return player;
}

// The game events a recorder saw, with what their payloads held.
struct Seen {
    std::int32_t id = 0;
    std::int32_t amount = 0;           // a sequenced damage's amount, or an int payload
    std::int32_t sequence = 0;         // a sequenced damage's sequence
    VeyGame::PuzzleBulletData bullet;  // for 458 and 460
};

struct SeenList {
    std::vector<Seen> seen;

    void Record(const Talum::Event* event) {
        if (event == nullptr || event->mType != Talum::kEventTypeEntity) return;
        Seen s;
        s.id = event->mID;
        const bool damageEvent = event->mID == 465 || event->mID == 473;
        const VeyGame::DamagePayload* damage =
            damageEvent ? VeyGame::DamagePayload::Of(event->mData, VeyGame::DamagePayload::kSequenced) : nullptr;
        if (damage != nullptr) {
            s.amount = damage->amount;
            s.sequence = damage->sequence;
        } else if ((event->mID == 458 || event->mID == 460) && event->mData != nullptr) {
            s.bullet = *static_cast<const VeyGame::PuzzleBulletData*>(event->mData);
        } else if ((event->mID == 449 || event->mID == 467 || event->mID == 480) && event->mData != nullptr) {
            s.amount = *static_cast<const std::int32_t*>(event->mData);
        }
        seen.push_back(s);
    }
    int Count(std::int32_t id) const {
        int n = 0;
        for (const Seen& s : seen) n += s.id == id ? 1 : 0;
        return n;
    }
    std::vector<Seen> Of(std::int32_t id) const {
        std::vector<Seen> out;
        for (const Seen& s : seen) {
            if (s.id == id) out.push_back(s);
        }
        return out;
    }
};

// Stands in for the level HUD's position answers (page type 167, points of a 640 x 960 screen:
// the fight's labels above the board) and records the game events that reach it through the
// entity manager or the AI manager.
class FightStandIn : public Talum::AIComponent, public SeenList {
public:
    inline static const Talum::RTTI sRTTI{"FightStandIn", &Talum::AIComponent::sRTTI};
    const Talum::RTTI* GetRTTI() const override { return &sRTTI; }
    Talum::Component* Clone() const override { return new FightStandIn(); }

    static bool Panel(const std::string& name, float& x, float& y) {
        struct Point {
            const char* name;
            float x, y;
        };
        static const Point kPoints[] = {{"lab_Pet_Pos", 150.0f, 170.0f}, {"lab_Boss_Pos", 470.0f, 150.0f},
                                        {"pan_FruitLT", 380.0f, 60.0f},  {"pan_FruitRB", 580.0f, 230.0f},
                                        {"pan_Life", 470.0f, 40.0f},     {"pan_Block", 60.0f, 300.0f}};
        for (const Point& p : kPoints) {
            if (name != p.name) continue;
            x = p.x;
            y = p.y;
            return true;
        }
        return false;
    }

    void OnEvent(Talum::Event* event) override {
        if (event == nullptr || event->mType != Talum::kEventTypeEntity) return;
        if (event->mID != 462) {
            Record(event);
            return;
        }
        auto* query = static_cast<VeyGame::Control_Data*>(event->mData);
        if (query == nullptr || query->pageType != VeyGame::FightBoss::kLevelHudPageType || !answersPlaces) return;
        Panel(query->name, query->x, query->y);
        if (flatFruitArea && query->name == "pan_FruitRB") {
            // A fruit area narrower and lower than one unit.
            query->x = 380.5f;
            query->y = 60.5f;
        }
    }

    bool flatFruitArea = false;
    // Off: the fight takes the places the level HUD's layout gives.
    bool answersPlaces = true;
};

// Records the game events that reach its entity (a family of its own, so it sits beside the
// entity's components).
class EntityRecorder : public Talum::Component, public SeenList {
public:
    inline static const Talum::RTTI sRTTI{"FightEntityRecorder", &Talum::Component::sRTTI};
    const Talum::RTTI* GetRTTI() const override { return &sRTTI; }
    Talum::Component* Clone() const override { return new EntityRecorder(); }
    std::uint32_t GetFamily() const override { return 15; }
    void OnEvent(Talum::Event* event) override { Record(event); }
};

}  // namespace FightBossTest
