#pragma once

#include <cstdint>

#include "PanelType.h"

namespace VeyGame {

// Game events (kind 10) between the attack layers and their pets and shields that neither the
// rules' list nor the presentation's names.
namespace PvpEvent {
constexpr std::int32_t kPetAttackRequest = 445;
constexpr std::int32_t kPetAttackCommand = 447;  // bool side
constexpr std::int32_t kPetLeftScene = 449;      // int entity id
constexpr std::int32_t kPetAvatarChange = 453;   // int avatar index
constexpr std::int32_t kPetAttackQuery = 454;    // common event [bool side], data: bool reply
constexpr std::int32_t kPetAttackDamage = 466;   // common event [bool side, int damage]
constexpr std::int32_t kBossEnter = 475;
constexpr std::int32_t kBossDown = 476;
constexpr std::int32_t kBossIdle = 477;
constexpr std::int32_t kBossHurt = 478;  // from a shield: int pending damage
constexpr std::int32_t kShieldEnter = 479;
constexpr std::int32_t kBossDamageShown = 480;  // int damage
}  // namespace PvpEvent

// The timed battle page's type, which answers the control position query.
constexpr PanelType kTimedBattlePageType = PanelType_VeyGameUI;

}  // namespace VeyGame
