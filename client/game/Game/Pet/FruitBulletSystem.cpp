#include "FruitBulletSystem.h"

#include "GameNetHandlerPet.h"
#include "GameNetHandlerSession.h"
#include "PetEvents.h"
#include "RequestSerial.h"

namespace VeyGame {

namespace {
constexpr std::int32_t kTimeOut = 10001;
constexpr std::int32_t kEventFruitInfo = 410;
constexpr std::int32_t kEventLevelUp = 411;
constexpr std::int32_t kEventLevelUpFailed = 412;
}  // namespace

void FruitBulletSystem::OnFruitInfoNtf(int level, int attack, int nextCost, int nextAttack) {
    mLevel = level;
    mAttackPower = attack;
    mNextCost = nextCost;
    mNextAttackPower = nextAttack;
    PostPetGuiEvent(kEventFruitInfo);
}

std::uint32_t FruitBulletSystem::FruitBulletLevelUp() {
    if (mSerial == 0) mSerial = RequestSerial::Take();
    return GameNetHandler::GetInstance()->ReqFruitLevelUp(mSerial);
}

void FruitBulletSystem::OnFruitLevelUpSuccess() {
    mSerial = 0;
    PostPetGuiEvent(kEventLevelUp);
}

void FruitBulletSystem::OnFruitLevelUpFailure(int code, unsigned) {
    if (code != kTimeOut) mSerial = 0;
    PostPetGuiEventValue(kEventLevelUpFailed, code);
}

}  // namespace VeyGame
