#pragma once

// The pets service of the request hub.

#include <cstdint>
#include <vector>

namespace PkgCS {
struct CSAssignPetSkillUpRes;
struct CSFruitInfoNtf;
struct CSLearnPetSkillRes;
struct CSPetBatchSummonRes;
struct CSPetChangeNtf;
struct CSPetColConfigNtf;
struct CSPetColumnNtf;
struct CSPetColumnSetRes;
struct CSPetConfigListNtf;
struct CSPetLevelConfigListNtf;
struct CSPetListNtf;
struct CSPetSkillCfgNtf;
struct CSPetSkillChangeNtf;
struct CSPetSkillGridCfgNtf;
struct CSPetSkillGridChangeRes;
struct CSPetSkillGridListNtf;
struct CSPetSkillLevelCfgNtf;
struct CSPetSkillListNtf;
struct CSPetSummonRes;
struct CSPetSynthesisRes;
struct CSPveBossCfgNtf;
struct CSShieldDataNtf;
}  // namespace PkgCS

namespace VeyGame {

class GameNetHandler;
// A pet slot's state in the pet column (the pet attack queue's type).
using PET_COLUMN_STATE = std::int32_t;

// Pets. Each request goes out with its own reply and failure handlers (no message, no overlay)
// and returns the request id; results reach the pet systems through the hub's pet callbacks
// (GameNetHandler::mPetCallBack and its three neighbours). Owned by the hub, main thread only.
class PetService {
public:
    // The hub owns the service and outlives it.
    explicit PetService(GameNetHandler& hub) : mHub(hub) {}

    // Command 642 (and 673 for a batch): the summon type and the pet system's serial (high word 0).
    std::uint32_t ReqSummonPet(std::uint8_t summonType, std::uint32_t serial);
    std::uint32_t ReqSummonBatchPet(std::uint8_t summonType, std::uint32_t serial);
    // Command 640: the (pet, slot, state) triples whose slot index is not negative, in order.
    std::uint32_t ReqPetColumnSet(int petId1, int slot1, PET_COLUMN_STATE state1, int petId2, int slot2,
                                  PET_COLUMN_STATE state2, int petId3, int slot3, PET_COLUMN_STATE state3);
    // Command 646: the main pet and its materials (the first 20 go out).
    std::uint32_t ReqPetSynthesis(int mainPetId, const std::vector<int>& materials);
    // Command 662: the learn type widened to 64 bits with its sign.
    std::uint32_t ReqLearnPetSkill(int learnType);
    // Command 668: grid i takes skill i (at most 5). More skills than grids are refused: message
    // 530235, nothing sent, 0.
    std::uint32_t ReqExPetSkillList(const std::vector<int>& grids, const std::vector<int>& skills);
    // Command 675: the skill widened with its sign, then the value.
    std::uint32_t ReqUpgradePetSkill(int petSkillId, int value);
    // kCmdFruitLevelUpReq: the fruit id; kCmdShieldUpgradeReq: the shield level asked for.
    std::uint32_t ReqFruitLevelUp(unsigned fruitId);
    std::uint32_t ReqShieldUpgrade(int level);
    // Registers the pet, skill, fruit, shield and boss notifications with the session.
    void AddNotifications();

    // The readers of the replies, the failures and the notifications.
    void SummonPetSuccess(const PkgCS::CSPetSummonRes& reply, unsigned requestId);
    void SummonPetFailure(int error, unsigned requestId);
    void SummonBatchPetSuccess(const PkgCS::CSPetBatchSummonRes& reply, unsigned requestId);
    void SummonBatchPetFailure(int error, unsigned requestId);
    void PetColumnSetSuccess(const PkgCS::CSPetColumnSetRes& reply, unsigned requestId);
    void PetColumnSetFailure(int error, unsigned requestId);
    void PetSynthesisSuccess(const PkgCS::CSPetSynthesisRes& reply, unsigned requestId);
    void PetSynthesisFailure(int error, unsigned requestId);
    void LearnPetSkillSuccess(const PkgCS::CSLearnPetSkillRes& reply, unsigned requestId);
    void LearnPetSkillFailure(int error, unsigned requestId);
    void ExPetSkillListSuccess(const PkgCS::CSPetSkillGridChangeRes& reply, unsigned requestId);
    void ExPetSkillListFailure(int error, unsigned requestId);
    void UpgradePetSkillSuccess(const PkgCS::CSAssignPetSkillUpRes& reply, unsigned requestId);
    void UpgradePetSkillFailure(int error, unsigned requestId);
    // The fruit's and the shield's replies are their result words.
    void FruitLevelUpSuccess(std::uint32_t result, unsigned requestId);
    void FruitLevelUpFailure(int error, unsigned requestId);
    void ShieldUpgradeSuccess(std::uint32_t result, unsigned requestId);
    void ShieldUpgradeFailure(int error, unsigned requestId);
    void NotifyPetConfigList(const PkgCS::CSPetConfigListNtf& ntf);
    void NotifyPetList(const PkgCS::CSPetListNtf& ntf);
    void NotifyPetLevelConfigList(const PkgCS::CSPetLevelConfigListNtf& ntf);
    void NotifyPetChange(const PkgCS::CSPetChangeNtf& ntf);
    void NotifyPetColumn(const PkgCS::CSPetColumnNtf& ntf);
    void NotifyPetColumnConf(const PkgCS::CSPetColConfigNtf& ntf);
    void NotifyPetSkillChange(const PkgCS::CSPetSkillChangeNtf& ntf);
    void NotifyPetSkillList(const PkgCS::CSPetSkillListNtf& ntf);
    void NotifyPetSkillGridList(const PkgCS::CSPetSkillGridListNtf& ntf);
    void NotifyPetSkillCfg(const PkgCS::CSPetSkillCfgNtf& ntf);
    void NotifyPetSkillLevelCfg(const PkgCS::CSPetSkillLevelCfgNtf& ntf);
    void NotifyPetSkillGridCfg(const PkgCS::CSPetSkillGridCfgNtf& ntf);
    void NotifyFruitInfo(const PkgCS::CSFruitInfoNtf& ntf);
    void NotifyShieldInfoChange(const PkgCS::CSShieldDataNtf& ntf);
    // Fills the configuration centre's boss table; needs no player.
    void NotifyBossConf(const PkgCS::CSPveBossCfgNtf& ntf);

private:
    GameNetHandler& mHub;
};

// The request hub's pet service, for callers that need the pet requests only. The hub is made when
// there is none. Main thread only.
PetService& HubPets();

}  // namespace VeyGame
