/*
 * Holds the fruit's latest figures and ties each paid level-up to one serial, which lasts from the
 * first request until a success or a failure other than a time-out; each result is then posted as
 * a pet event.
 */
#include "FruitBulletSystem.h"

#include "GameEvent.h"
#include "PetEvents.h"
#include "RequestSerial.h"
#include "Services/PetService.h"

namespace VeyGame {

namespace {
constexpr std::int32_t kTimeOut = 10001;
}  // namespace

void FruitBulletSystem::OnFruitInfoNtf(int level, int attack, int nextCost, int nextAttack) {
    mLevel = level;
    mAttackPower = attack;
    mNextCost = nextCost;
    mNextAttackPower = nextAttack;
    PostPetGuiEvent(GameEvent_FruitInfo);
}

std::uint32_t FruitBulletSystem::FruitBulletLevelUp() {
    if (mSerial == 0) mSerial = RequestSerial::Take();
    return HubPets().ReqFruitLevelUp(mSerial);
}

void FruitBulletSystem::OnFruitLevelUpSuccess() {
    mSerial = 0;
    PostPetGuiEvent(GameEvent_FruitLevelUp);
}

void FruitBulletSystem::OnFruitLevelUpFailure(int code, unsigned) {
    // Other codes end the attempt, so the next level-up takes a new serial.
    if (code != kTimeOut) mSerial = 0;
    PostPetGuiEventValue(GameEvent_FruitLevelUpFailed, code);
}

}  // namespace VeyGame
