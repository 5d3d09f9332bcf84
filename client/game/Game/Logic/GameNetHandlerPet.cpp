// The hub's pet, pet-skill, fruit and shield requests.
#include <algorithm>

#include "ConfigCenter.h"
#include "GameNetHandler.h"
#include "GameNetHandlerUtil.h"
#include "PetShieldSystem.h"
#include "PetSkillSystem.h"
#include "PetSystem.h"
#include "PopupGUI.h"

namespace VeyGame {

namespace {

constexpr int kTextTooManySkills = 530235;
constexpr std::size_t kMaxColumns = 5;
constexpr std::size_t kMaxMaterials = 20;
constexpr std::size_t kMaxSkillGrids = 5;

// A 32-bit serial widened to the 64-bit wire word with its sign.
std::uint64_t Widened(int serial) { return static_cast<std::uint64_t>(static_cast<std::int64_t>(serial)); }


}  // namespace

void GameNetHandler::CopyPetCallBacks() {
    mPetCallBack = mPlayer ? mPlayer->GetPetSystem() : nullptr;
    mPetSkillCallBack = mPlayer ? mPlayer->GetPetSkillSystem() : nullptr;
    mFruitCallBack = mPlayer ? &mPlayer->GetFruitBulletSystem() : nullptr;
    mShieldCallBack = mPlayer ? mPlayer->GetPetShieldSystem() : nullptr;
}

std::uint32_t GameNetHandler::ReqSummonPet(std::uint8_t type, std::uint32_t serial) {
    PkgCS::CSPetSummonReq req{};
    req.summonType = type;
    req.serial = serial;
    mSummonRequests.push_back(req);
    return NextRequestId();
}

std::uint32_t GameNetHandler::ReqSummonBatchPet(std::uint8_t type, std::uint32_t serial) {
    PkgCS::CSPetBatchSummonReq req{};
    req.summonType = type;
    req.serial = serial;
    mBatchSummonRequests.push_back(req);
    return NextRequestId();
}

std::uint32_t GameNetHandler::ReqPetColumnSet(int pet1, int slot1, PET_COLUMN_STATE state1, int pet2,
                                              int slot2, PET_COLUMN_STATE state2, int pet3, int slot3,
                                              PET_COLUMN_STATE state3) {
    PkgCS::CSPetColumnSetReq req{};
    const int entries[3][3] = {{pet1, slot1, state1}, {pet2, slot2, state2}, {pet3, slot3, state3}};
    for (const auto& entry : entries) {
        if (entry[1] < 0 || req.columnCount >= kMaxColumns) continue;
        PkgCS::PetColumn& column = req.columns[req.columnCount++];
        column.petId = static_cast<std::uint32_t>(entry[0]);
        column.slotIndex = static_cast<std::uint16_t>(entry[1]);
        column.state = static_cast<std::uint8_t>(entry[2]);
    }
    mColumnSetRequests.push_back(req);
    return NextRequestId();
}

std::uint32_t GameNetHandler::ReqPetSynthesis(int hostPetId, std::vector<int>& materials) {
    PkgCS::CSPetSynthesisReq req{};
    req.mainPetId = static_cast<std::uint32_t>(hostPetId);
    req.materialCount = static_cast<std::uint8_t>(std::min(materials.size(), kMaxMaterials));
    for (std::size_t i = 0; i < req.materialCount; ++i)
        req.materialPetIds[i] = static_cast<std::uint32_t>(materials[i]);
    mSynthesisRequests.push_back(req);
    return NextRequestId();
}

std::uint32_t GameNetHandler::ReqLearnPetSkill(int serial) {
    PkgCS::CSLearnPetSkillReq req{};
    req.learnType = Widened(serial);
    mLearnSkillRequests.push_back(req);
    return NextRequestId();
}

std::uint32_t GameNetHandler::ReqExPetSkillList(std::vector<int> gridIds, std::vector<int> skillIds) {
    if (gridIds.size() < skillIds.size()) {
        if (PopupGUI::self != nullptr) PopupGUI::self->ShowMessage(0, {GameNetHandlerUtil::Text(kTextTooManySkills)});
        return 0;
    }
    PkgCS::CSPetSkillGridChangeReq req{};
    const std::size_t count = std::min(skillIds.size(), kMaxSkillGrids);
    req.gridCount = static_cast<std::uint16_t>(count);
    for (std::size_t i = 0; i < count; ++i) {
        req.grids[i].gridId = static_cast<std::uint32_t>(gridIds[i]);
        req.grids[i].skillId = static_cast<std::uint32_t>(skillIds[i]);
    }
    mSkillGridRequests.push_back(req);
    return NextRequestId();
}

std::uint32_t GameNetHandler::ReqUpgradePetSkill(int serial, int skillId) {
    PkgCS::CSAssignPetSkillUpReq req{};
    req.longValue = Widened(serial);
    req.value = static_cast<std::uint32_t>(skillId);
    mUpgradeSkillRequests.push_back(req);
    return NextRequestId();
}

std::uint32_t GameNetHandler::ReqFruitLevelUp(unsigned serial) {
    mFruitLevelUpRequests.push_back(serial);
    return NextRequestId();
}

std::uint32_t GameNetHandler::ReqShieldUpgrade(int serial) {
    mShieldUpgradeRequests.push_back(Widened(serial));
    return NextRequestId();
}

}  // namespace VeyGame
