#pragma once

#include <cstdint>

namespace Talum {
class Entity;
}

namespace VeyGame {

class Player;
class UserGameVO;
class VeyGameConfig;

// What the timed board's rules ask of the game around them; main thread only.
namespace VeyRound {

// True while a bonus stage runs (a signed-in player with a bonus-stage battle id).
bool IsBonusStage();
// The round values.
UserGameVO& Values();
// The timed-mode tables, or null before they are loaded.
const VeyGameConfig* Config();
// A kernel constant; 0 without tables.
int Kernel(int key);

// Delivers a game event (kind 10) synchronously; data need only live for the call.
void PostToEntity(unsigned entityId, std::int32_t id, void* data = nullptr);
// The same to an entity held by pointer (the round entity); nothing for null.
void PostToEntity(Talum::Entity* entity, std::int32_t id, void* data = nullptr);
void PostToEntityManager(std::int32_t id, void* data = nullptr);
void PostToAIManager(std::int32_t id, void* data = nullptr);
// A HUD event (kind 9) to the GUI manager.
void PostToGUI(std::int32_t id, void* data = nullptr);

// A draw of the game's generator reduced by n (n > 0), as the rules draw.
int RandMod(int n);

// The platform's millisecond clock (ubxTimerGetUST), or the clock a test set; the rules time the
// player's rhythm with it.
std::int64_t NowMilliseconds();
// Tests: a clock they advance themselves; null returns to the platform's.
void SetClock(std::int64_t (*clock)());

}  // namespace VeyRound

}  // namespace VeyGame
