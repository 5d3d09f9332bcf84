// The hub's pet calls, kept for their callers: the pet service does the work.
#include "GameNetHandlerPet.h"

#include "PetSkillSystem.h"
#include "PetSystem.h"
#include "Player.h"

namespace VeyGame {

// Takes the four pet callback pointers from the current player, or sets all four to null when
// there is none. The hub only borrows them: the objects belong to the player, so this has to run
// again whenever mPlayer changes. CopySystemPointers calls it for that reason, both after a log-in
// and after the player is deleted.
void GameNetHandler::CopyPetCallBacks() {
    mPetCallBack = mPlayer ? mPlayer->GetPetSystem() : nullptr;
    mPetSkillCallBack = mPlayer ? mPlayer->GetPetSkillSystem() : nullptr;
    mFruitCallBack = mPlayer ? &mPlayer->GetFruitBulletSystem() : nullptr;
    mShieldCallBack = mPlayer ? mPlayer->GetPetShieldSystem() : nullptr;
}

std::uint32_t GameNetHandler::ReqSummonPet(std::uint8_t summonType, std::uint32_t serial) {
    return mPets->ReqSummonPet(summonType, serial);
}

std::uint32_t GameNetHandler::ReqSummonBatchPet(std::uint8_t summonType, std::uint32_t serial) {
    return mPets->ReqSummonBatchPet(summonType, serial);
}

// Three pets go in one call, each as an id, a slot and a state. The ids and slots are all plain
// ints, so a swapped pair still compiles.
std::uint32_t GameNetHandler::ReqPetColumnSet(int petId1, int slot1, PET_COLUMN_STATE state1, int petId2, int slot2,
                                              PET_COLUMN_STATE state2, int petId3, int slot3, PET_COLUMN_STATE state3) {
    return mPets->ReqPetColumnSet(petId1, slot1, state1, petId2, slot2, state2, petId3, slot3, state3);
}

// The list is taken by non-const reference and handed on the same way, so the service is able to
// change the caller's own vector.
std::uint32_t GameNetHandler::ReqPetSynthesis(int mainPetId, std::vector<int>& materials) {
    return mPets->ReqPetSynthesis(mainPetId, materials);
}

std::uint32_t GameNetHandler::ReqLearnPetSkill(int learnType) { return mPets->ReqLearnPetSkill(learnType); }

std::uint32_t GameNetHandler::ReqExPetSkillList(std::vector<int> grids, std::vector<int> skills) {
    return mPets->ReqExPetSkillList(grids, skills);
}

std::uint32_t GameNetHandler::ReqUpgradePetSkill(int petSkillId, int value) {
    return mPets->ReqUpgradePetSkill(petSkillId, value);
}

std::uint32_t GameNetHandler::ReqFruitLevelUp(unsigned fruitId) { return mPets->ReqFruitLevelUp(fruitId); }

std::uint32_t GameNetHandler::ReqShieldUpgrade(int level) { return mPets->ReqShieldUpgrade(level); }

}  // namespace VeyGame
