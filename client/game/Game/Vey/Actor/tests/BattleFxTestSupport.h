#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Entity/Component/AI/AIComponent.h"
#include "Entity/Entity.h"
#include "HeadlessWorld.h"

namespace VeyGame {

// Counts the game events of the given ids that reach the AI manager and keeps their first word.
class EventProbe : public Talum::AIComponent {
public:
    static inline const Talum::RTTI sRTTI{"BattleFxEventProbe", &Talum::AIComponent::sRTTI};
    explicit EventProbe(std::vector<std::int32_t> ids) : watched(std::move(ids)) {}
    const Talum::RTTI* GetRTTI() const override { return &sRTTI; }
    Talum::Component* Clone() const override { return new EventProbe(watched); }
    void OnEvent(Talum::Event* event) override;
    int Count(std::int32_t id) const;

    std::vector<std::int32_t> watched;
    std::vector<std::pair<std::int32_t, std::int32_t>> seen;  // id, first word (0 without data)
};

// The headless timed board's fixtures with the battle settings (bullet interval 0.1 s, boss spawn
// gap 2 s, damage rate 0.05 of the maximum life per frame), or another table set, the sample entity
// templates with the effect, boss, pet and attack-layer components, an empty boss list and an
// AI-manager probe.
class BattleFxWorld {
public:
    // The battle fixtures' tables.
    BattleFxWorld();
    // The tables of the resources root tableRoot (its GenedBin/client).
    explicit BattleFxWorld(const std::string& tableRoot);
    ~BattleFxWorld();

    // False when a table of the set was missing, unreadable or cut short at load.
    bool IsTableSetComplete() const { return tableSetComplete; }

    // Replaces the battle boss list by bosses of these lives.
    void SetBosses(const std::vector<std::int32_t>& lives);
    // One frame of the AI manager (and the end-of-frame removals), dt seconds.
    void Frame(float dt = 1.0f / 30.0f);
    Talum::Entity* Create(const char* templateName);

    std::unique_ptr<HeadlessWorld> world;
    EventProbe* probe = nullptr;

private:
    std::unique_ptr<Talum::Entity> probeEntity;
    bool tableSetComplete = false;
};

}  // namespace VeyGame
