#pragma once

#include <cstdint>

namespace Talum {
class Entity;
class Event;
}  // namespace Talum

namespace VeyGame {

class BattlePetVO;
class PetShield;

// Named views of the battle-pet values the PvP actors and attack layers share with the rules.
namespace PvpValues {

// The named values the boss fight shares are in BattleFx; these are the PvP ones.
// Set while the rival's slipper flies.
std::int32_t& SlipperFlag(BattlePetVO& pets);
// Seconds, counted down by the rules.
float& DyeTime(BattlePetVO& pets);
float& LockTime(BattlePetVO& pets);

// The round's record of one side's pets: the player's (true) or the rival's (false); null without
// the player data.
BattlePetVO* SidePets(bool side);
// The shield standing on one side: the player's own shield (true, the pet shield system) or the
// rival's (false, the match system's current rival, written in place); null without a signed-in
// player or without that system.
PetShield* SideShield(bool side);

// The damage numbers an absorbing pet or shield shows for the attacker's last slipper and pet
// attack: each is shown, and taken off the attacker's record, once the consumed attack covers it
// (or at once when life is 0). Posts BossDamageShown (480) to own for every amount shown.
void ReportShownDamage(BattlePetVO& attacker, std::int32_t life, Talum::Entity* own);

// The damage hand-over (PetAttackHit, 473): the receiver keeps what it absorbs of *pending and
// writes the rest back before the call returns.
void SendPendingDamage(Talum::Entity* target, std::int32_t* pending);
// The pending damage an event hands over; null for other events or another payload.
std::int32_t* HandedDamage(const Talum::Event* event);
// A landed damage (BossDamage, 465) to one entity, and its amount read back (0 when absent).
void SendLandedDamage(Talum::Entity* target, std::int32_t amount);
std::int32_t LandedDamage(const Talum::Event* event);

}  // namespace PvpValues

}  // namespace VeyGame
