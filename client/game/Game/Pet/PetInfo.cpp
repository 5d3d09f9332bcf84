#include "PetInfo.h"

#include <cstring>

#include "PetRecords.h"
#include "PetSystem.h"
#include "Player.h"
#include "SignedInPlayer.h"

namespace VeyGame {

namespace {

PetSystem* Pets() {
    Player* player = SignedInPlayer();
    return player != nullptr ? player->GetPetSystem() : nullptr;
}

template <std::size_t N>
std::string Text(const char (&text)[N]) {
    return std::string(text, strnlen(text, N));
}

}  // namespace

PetSpecies::PetSpecies(const PkgCS::PetConfigInfo& entry)
    : typeId(entry.petType),
      baseAttack(static_cast<std::int32_t>(entry.attackPower)),
      attackGrow(static_cast<std::int32_t>(entry.attackGrow)),
      provideExp(static_cast<std::int32_t>(entry.provideExp)),
      maxLevel(entry.value4),
      name(Text(entry.name)),
      starLevel(entry.starLevel),
      avatarIndex(entry.value7),
      feedKind(entry.flag1),
      voiceIndex(entry.flag2),
      moneyAdd(entry.moneyAdd),
      scoreAdd(entry.scoreAdd) {}

PetLevelConfigInfo::PetLevelConfigInfo(const PkgCS::PetLevelConfigInfo& entry)
    : level(entry.level),
      levelUpExp(static_cast<std::int32_t>(entry.levelUpExp)),
      provideExp(static_cast<std::int32_t>(entry.provideExp)),
      moneyAdd(entry.moneyAdd),
      scoreAdd(entry.scoreAdd) {}

std::int32_t PetInfo::GetStarLevel() const {
    PetSystem* pets = Pets();
    return pets != nullptr ? pets->GetPetStarLevel(typeId) : 0;
}

std::int32_t PetInfo::GetAttackPower() const {
    PetSystem* pets = Pets();
    return pets != nullptr ? pets->GetPetAttackPower(petId) : 0;
}

std::int32_t PetInfo::GetAttackGrow() const {
    PetSystem* pets = Pets();
    return pets != nullptr ? pets->GetPetAttackGrow(typeId) : 0;
}

std::int32_t PetInfo::GetMoneyAddtion() const {
    PetSystem* pets = Pets();
    return pets != nullptr ? pets->GetPetMoneyAdd(petId) : 0;
}

std::int32_t PetInfo::GetScoreAddtion() const {
    PetSystem* pets = Pets();
    return pets != nullptr ? pets->GetPetScoreAdd(petId) : 0;
}

}  // namespace VeyGame
