/*
 * Connects the board's rules to the singletons around them: player, configuration, entity, AI and
 * GUI managers, random generator and clock. Every access checks that its singleton exists, so
 * rules can run without the full game: reads fall back to defaults and posts do nothing. The post
 * functions build the event on the stack and call the receiver directly, so its handler has
 * finished when they return.
 */
#include "VeyRound.h"

#include "ConfigCenter.h"
#include "Entity/Component/AI/AIManager.h"
#include "Entity/Component/GUI/GUIManager.h"
#include "Entity/Entity.h"
#include "Entity/EntityManager.h"
#include "Event/Event.h"
#include "GameNetHandlerSession.h"
#include "Player.h"
#include "PlayerData.h"
#include "Random.h"
#include "SignedInPlayer.h"
#include "VeyGameConfig.h"
#include "ubxTimer.h"

namespace VeyGame {
namespace VeyRound {

namespace {

std::int64_t (*sClock)() = nullptr;

// Values used when no player data singleton exists (headless tools).
UserGameVO& FallbackValues() {
    // One object for the whole process, so values written without player data are still there on
    // the next call.
    static UserGameVO values;
    return values;
}

}  // namespace

bool IsBonusStage() {
    const Player* player = SignedInPlayer();
    return player != nullptr && player->GetBonusStageConfig().bonusStageId != 0;
}

UserGameVO& Values() { return PlayerData::self != nullptr ? PlayerData::self->userGameVO : FallbackValues(); }

const VeyGameConfig* Config() {
    ConfigCenter* centre = ConfigCenter::self;
    return centre != nullptr ? centre->GetVeyGameConfig() : nullptr;
}

// A result of 0 can mean missing tables as well as a stored 0.
int Kernel(int key) {
    const VeyGameConfig* config = Config();
    return config != nullptr ? config->GetKernelDataByKey(key) : 0;
}

void PostToEntity(unsigned entityId, std::int32_t id, void* data) {
    // Id 0 stands for no entity, so callers may post to an id they never filled in.
    if (entityId == 0 || Talum::EntityManager::self == nullptr) return;
    Talum::Entity* entity = Talum::EntityManager::self->GetEntity(entityId);
    if (entity == nullptr) return;
    Talum::Event event(Talum::kEventTypeEntity, id, data);
    entity->OnEvent(&event);
}

void PostToEntity(Talum::Entity* entity, std::int32_t id, void* data) {
    if (entity == nullptr) return;
    Talum::Event event(Talum::kEventTypeEntity, id, data);
    entity->OnEvent(&event);
}

void PostToEntityManager(std::int32_t id, void* data) {
    if (Talum::EntityManager::self == nullptr) return;
    Talum::Event event(Talum::kEventTypeEntity, id, data);
    Talum::EntityManager::self->OnEvent(&event);
}

void PostToAIManager(std::int32_t id, void* data) {
    if (Talum::AIManager::self == nullptr) return;
    Talum::Event event(Talum::kEventTypeEntity, id, data);
    Talum::AIManager::self->OnEvent(&event);
}

void PostToGUI(std::int32_t id, void* data) {
    if (Talum::GUIManager::self == nullptr) return;
    Talum::Event event(kEventTypeHud, id, data);
    Talum::GUIManager::self->OnEvent(&event);
}

int RandMod(int n) {
    // Returns before drawing, so an empty range does not advance the generator.
    if (n <= 0) return 0;
    // Unsigned arithmetic keeps the result in 0 to n - 1 even for a negative draw: with a 32-bit
    // int, -1 and n = 10 give 4294967295 % 10 = 5, where a signed remainder would give -1.
    return static_cast<int>(static_cast<unsigned>(Rand()) % static_cast<unsigned>(n));
}

std::int64_t NowMilliseconds() { return sClock != nullptr ? sClock() : ubxTimerGetUST(); }

void SetClock(std::int64_t (*clock)()) { sClock = clock; }

}  // namespace VeyRound
}  // namespace VeyGame
