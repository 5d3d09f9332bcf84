/*
 * Sets up and drives a headless battle for the tests. The constructor loads the tables, then the
 * entity prototypes and templates, empties the boss list and attaches a probe that logs chosen
 * events, so a test can create entities, step frames and count what was posted. The managers are
 * global, so the destructor clears every entity for the next world.
 */
#include "BattleFxTestSupport.h"

#include <algorithm>

#include "BattleFx.h"
#include "BossConfig.h"
#include "ConfigCenter.h"
#include "Entity/Component/AI/AIManager.h"
#include "Entity/EntityManager.h"
#include "Event/Event.h"
#include "PlayerData.h"

namespace VeyGame {

void EventProbe::OnEvent(Talum::Event* event) {
    if (event->mType != Talum::kEventTypeEntity) return;
    if (std::find(watched.begin(), watched.end(), event->mID) == watched.end()) return;
    // The payload is read as a 32-bit word whatever its real type, so the second value means
    // something only for events whose data starts with one.
    seen.emplace_back(event->mID, event->mData != nullptr ? *static_cast<const std::int32_t*>(event->mData) : 0);
}

int EventProbe::Count(std::int32_t id) const {
    return static_cast<int>(std::count_if(seen.begin(), seen.end(), [id](const auto& e) { return e.first == id; }));
}

BattleFxWorld::BattleFxWorld() : BattleFxWorld(std::string(BATTLEFX_FIXTURES_DIR) + "/board7") {}

BattleFxWorld::BattleFxWorld(const std::string& tableRoot) {
    world = std::make_unique<HeadlessWorld>(tableRoot);
    ConfigCenter::self->LoadConfig(0x8000);
    // The loader marks the set unusable at any missing, unreadable or short table.
    tableSetComplete = ConfigCenter::self->IsUsable();
    Talum::EntityManager& entities = *Talum::EntityManager::self;
    BattleFx::RegisterPrototypes(entities);
    entities.Initialize(std::string(VEYGAME_RESOURCES_DIR) + "/Entity/EntityTemplate.xml");
    PlayerData::self->userGameVO.reset();
    SetBosses({});
    probeEntity = std::make_unique<Talum::Entity>(900000u, "probe", nullptr);
    probe = new EventProbe({474, 465, 467, 449, 225, 57, 229, 490});
    probeEntity->AddComponent(probe);
    probeEntity->SetState(Talum::Entity::kStateLive);
    probe->OnFinalize();
}

BattleFxWorld::~BattleFxWorld() {
    // The probe is reached through a raw pointer, so it is released while its entity still exists.
    probe->OnRelease();
    probeEntity.reset();
    Talum::EntityManager::self->RemoveAllEntity(true);
}

// Assigning a fresh BossConfig drops the earlier bosses, and ids restart at 1: lives {1000, 2000}
// give bosses 1 and 2. An empty list leaves no bosses.
void BattleFxWorld::SetBosses(const std::vector<std::int32_t>& lives) {
    ConfigCenter& centre = *ConfigCenter::self;
    if (centre.GetBossConfig() == nullptr) centre.Initialize();
    BossConfig& bosses = *centre.GetBossConfig();
    bosses = BossConfig();
    std::uint32_t id = 1;
    for (std::int32_t life : lives) bosses.AddPrimitiveBoss(id++, 0, life);
    bosses.ResetBattleBosses();
}

void BattleFxWorld::Frame(float dt) {
    Talum::AIManager::self->Update(dt);
    Talum::EntityManager::self->RemoveDeadEntities();
}

Talum::Entity* BattleFxWorld::Create(const char* templateName) {
    return Talum::EntityManager::self->CreateEntity(templateName, templateName, true);
}

}  // namespace VeyGame
