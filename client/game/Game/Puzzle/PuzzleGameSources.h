#pragma once

#include <cstdint>

#include "ConfigCenter.h"
#include "GameNetHandlerBattle.h"
#include "GameNetHandlerBattleReport.h"
#include "GameNetHandlerFriend.h"
#include "GameNetHandlerPet.h"
#include "GameNetHandlerSession.h"
#include "GameNetHandlerSettings.h"
#include "VeyGameConfig.h"

// Where the level controller reads the game tables, which may be absent.
namespace VeyGame {
namespace PuzzleSources {

// The game tables, null before the configuration centre exists.
inline VeyGameConfig* Tables() { return ConfigCenter::self ? ConfigCenter::self->GetVeyGameConfig() : nullptr; }

// Row n of the buy-step table under key (0 steps, 3 time), null when the key or the row is missing.
inline const VeyGameConfig::PuzzleBuyStepData* BuyStepRow(std::int32_t key, std::int32_t n) {
    VeyGameConfig* config = Tables();
    if (!config || n < 0) return nullptr;
    const auto& table = config->GetPuzzleBuyStepConfig();
    auto rows = table.find(key);
    if (rows == table.end() || n >= static_cast<std::int32_t>(rows->second.size())) return nullptr;
    return &rows->second[n];
}

}  // namespace PuzzleSources
}  // namespace VeyGame
