/*
 * Gives the pet, shield and attack-layer code one way to reach the match's shared records and to
 * pass damage around in events. The accessors return references or pointers into the live records,
 * so a write through them changes the battle itself. Damage travels in payloads built on the
 * sender's stack, which a receiver has to use during the call and must not keep.
 */
#include "PvpBattleValues.h"

#include "BattleFx.h"
#include "BattlePetVO.h"
#include "DamagePayload.h"
#include "Event/Event.h"
#include "MatchSystem.h"
#include "PetShieldSystem.h"
#include "Player.h"
#include "PlayerData.h"
#include "PvpEvents.h"
#include "SignedInPlayer.h"
#include "VeyRound.h"
#include "VeyViewEvents.h"

namespace VeyGame {
namespace PvpValues {

// The rules keep these values in the record's plain slots; the names say which is which.
std::int32_t& SlipperFlag(BattlePetVO& pets) { return pets.valueL; }
float& DyeTime(BattlePetVO& pets) { return pets.timeA; }
float& LockTime(BattlePetVO& pets) { return pets.timeB; }

BattlePetVO* SidePets(bool side) {
    if (PlayerData::self == nullptr) return nullptr;
    UserGameVO& values = PlayerData::self->userGameVO;
    return side ? &values.myPets : &values.rivalPets;
}

PetShield* SideShield(bool side) {
    Player* player = SignedInPlayer();
    if (player == nullptr) return nullptr;
    if (side) {
        PetShieldSystem* shields = player->GetPetShieldSystem();
        return shields != nullptr ? &shields->mCurrent : nullptr;
    }
    MatchSystem* match = player->GetMatchSystem();
    return match != nullptr ? &match->GetRival().shield : nullptr;
}

// The slipper goes first, and the pet attack waits until the slipper's record is 0. With life
// 5000, a slipper of 300 and 120 consumed, nothing is posted; once 300 is consumed, 300 is posted
// and the record drops to 0. With life 0 and 120 consumed, 120 is posted at once and 180 stays on
// the record.
void ReportShownDamage(BattlePetVO& attacker, std::int32_t life, Talum::Entity* own) {
    const std::int32_t consumed = BattleFx::ConsumedAttack(attacker);
    std::int32_t& slipper = BattleFx::LastSlipperDamage(attacker);
    if (slipper != 0) {
        const std::int32_t diff = slipper - consumed;
        if (life == 0 || diff <= 0) {
            std::int32_t amount = slipper;
            if (diff >= 1) amount -= diff;
            if (amount >= 0) {
                slipper -= amount;
                VeyRound::PostToEntity(own, PvpEvent::kBossDamageShown, &amount);
            }
        }
    }
    if (slipper != 0) return;
    std::int32_t& pet = BattleFx::LastPetAttackDamage(attacker);
    if (pet == 0) return;
    const std::int32_t diff = pet - consumed;
    if (life != 0 && diff >= 1 && pet < 1) return;
    std::int32_t amount = pet;
    if (diff >= 1) amount -= diff;
    if (amount >= 0) {
        pet -= amount;
        VeyRound::PostToEntity(own, PvpEvent::kBossDamageShown, &amount);
    }
}

void SendPendingDamage(Talum::Entity* target, std::int32_t* pending) {
    DamagePayload payload = DamagePayload::Pending(pending);
    VeyRound::PostToEntity(target, kEvtPetAttackHit, &payload);
}

// Checks only the event id and the payload's kind; the pet and shield AIs test for event type 10
// before they call it.
std::int32_t* HandedDamage(const Talum::Event* event) {
    if (event == nullptr || event->mID != kEvtPetAttackHit) return nullptr;
    const DamagePayload* payload = DamagePayload::Of(event->mData, DamagePayload::kPending);
    return payload != nullptr ? payload->pending : nullptr;
}

void SendLandedDamage(Talum::Entity* target, std::int32_t amount) {
    DamagePayload payload = DamagePayload::Amount(amount);
    VeyRound::PostToEntity(target, kEvtBossDamage, &payload);
}

// A result of 0 can mean a landed damage of 0 as well as no damage event.
std::int32_t LandedDamage(const Talum::Event* event) {
    if (event == nullptr || event->mID != kEvtBossDamage) return 0;
    const DamagePayload* payload = DamagePayload::Of(event->mData, DamagePayload::kAmount);
    return payload != nullptr ? payload->amount : 0;
}
}  // namespace PvpValues
}  // namespace VeyGame
