// The hub's pet, pet-skill, fruit and shield requests and the pet notifications.
#include <algorithm>

#include "BossConfig.h"
#include "ConfigCenter.h"
#include "EnvelopeRecords.h"
#include "GameNetHandler.h"
#include "GameNetHandlerUtil.h"
#include "PetShieldSystem.h"
#include "PetSkillSystem.h"
#include "PetSystem.h"
#include "Prompts.h"
#include "ubxDebug.h"

namespace VeyGame {

namespace {

constexpr int kTextTooManySkills = 530235;
constexpr std::size_t kMaxMaterials = 20;
constexpr std::size_t kMaxSkillGrids = 5;
constexpr std::size_t kMaxBossDrops = 10;

// A 32-bit value widened to the 64-bit wire word with its sign.
std::uint64_t Widened(int value) { return static_cast<std::uint64_t>(static_cast<std::int64_t>(value)); }

// The result word that starts every pet reply.
std::int32_t ReplyResult(const unsigned char* data) { return *reinterpret_cast<const std::int32_t*>(data); }

}  // namespace

void GameNetHandler::CopyPetCallBacks() {
    mPetCallBack = mPlayer ? mPlayer->GetPetSystem() : nullptr;
    mPetSkillCallBack = mPlayer ? mPlayer->GetPetSkillSystem() : nullptr;
    mFruitCallBack = mPlayer ? &mPlayer->GetFruitBulletSystem() : nullptr;
    mShieldCallBack = mPlayer ? mPlayer->GetPetShieldSystem() : nullptr;
}

// ---- Requests ----

std::uint32_t GameNetHandler::ReqSummonPet(std::uint8_t summonType, std::uint32_t serial) {
    PkgCS::CSPetSummonReq req;
    req.construct();
    req.summonType = summonType;
    req.serial = serial;
    return Send(PkgCS::kCmdPetSummonReq, &req, sizeof req, &GameNetHandler::SummonPetSuccess,
                &GameNetHandler::SummonPetFailure);
}

std::uint32_t GameNetHandler::ReqSummonBatchPet(std::uint8_t summonType, std::uint32_t serial) {
    PkgCS::CSPetBatchSummonReq req;
    req.construct();
    req.summonType = summonType;
    req.serial = serial;
    return Send(PkgCS::kCmdPetBatchSummonReq, &req, sizeof req, &GameNetHandler::SummonBatchPetSuccess,
                &GameNetHandler::SummonBatchPetFailure);
}

std::uint32_t GameNetHandler::ReqPetColumnSet(int petId1, int slot1, PET_COLUMN_STATE state1, int petId2, int slot2,
                                              PET_COLUMN_STATE state2, int petId3, int slot3, PET_COLUMN_STATE state3) {
    PkgCS::CSPetColumnSetReq req;
    req.construct();
    const int triples[3][3] = {{petId1, slot1, state1}, {petId2, slot2, state2}, {petId3, slot3, state3}};
    // Only triples with a slot index go out, packed in order, so that the count covers exactly the
    // entries filled.
    for (const auto& triple : triples) {
        if (triple[1] < 0) continue;
        PkgCS::PetColumn& column = req.columns[req.columnCount++];
        column.petId = static_cast<std::uint32_t>(triple[0]);
        column.slotIndex = static_cast<std::uint16_t>(triple[1]);
        column.state = static_cast<std::uint8_t>(triple[2]);
    }
    return Send(PkgCS::kCmdPetColumnSetReq, &req, sizeof req, &GameNetHandler::PetColumnSetSuccess,
                &GameNetHandler::PetColumnSetFailure);
}

std::uint32_t GameNetHandler::ReqPetSynthesis(int mainPetId, std::vector<int>& materials) {
    PkgCS::CSPetSynthesisReq req;
    req.construct();
    req.mainPetId = static_cast<std::uint32_t>(mainPetId);
    const std::size_t count = std::min(materials.size(), kMaxMaterials);
    if (count < materials.size())
        ubxDebug("GameNetHandler: a synthesis carries %u of %u materials", unsigned(count), unsigned(materials.size()));
    for (std::size_t i = 0; i < count; ++i) req.materialPetIds[i] = static_cast<std::uint32_t>(materials[i]);
    req.materialCount = static_cast<std::uint8_t>(count);
    return Send(PkgCS::kCmdPetSynthesisReq, &req, sizeof req, &GameNetHandler::PetSynthesisSuccess,
                &GameNetHandler::PetSynthesisFailure);
}

std::uint32_t GameNetHandler::ReqLearnPetSkill(int learnType) {
    PkgCS::CSLearnPetSkillReq req;
    req.construct();
    req.learnType = Widened(learnType);
    return Send(PkgCS::kCmdLearnPetSkillReq, &req, sizeof req, &GameNetHandler::LearnPetSkillSuccess,
                &GameNetHandler::LearnPetSkillFailure);
}

std::uint32_t GameNetHandler::ReqExPetSkillList(std::vector<int> grids, std::vector<int> skills) {
    if (skills.size() > grids.size()) {
        if (Prompts* prompts = Prompts::Get())
            prompts->ShowMessage(0, {GameNetHandlerUtil::Text(kTextTooManySkills)}, 0);
        return 0;
    }
    PkgCS::CSPetSkillGridChangeReq req;
    req.construct();
    const std::size_t count = std::min(skills.size(), kMaxSkillGrids);
    if (count < skills.size())
        ubxDebug("GameNetHandler: a skill-grid change carries %u of %u skills", unsigned(count),
                 unsigned(skills.size()));
    for (std::size_t i = 0; i < count; ++i) {
        req.grids[i].gridId = static_cast<std::uint32_t>(grids[i]);
        req.grids[i].skillId = static_cast<std::uint32_t>(skills[i]);
    }
    req.gridCount = static_cast<std::uint16_t>(count);
    return Send(PkgCS::kCmdPetSkillGridChangeReq, &req, sizeof req, &GameNetHandler::ExPetSkillListSuccess,
                &GameNetHandler::ExPetSkillListFailure);
}

std::uint32_t GameNetHandler::ReqUpgradePetSkill(int petSkillId, int value) {
    PkgCS::CSAssignPetSkillUpReq req;
    req.construct();
    req.longValue = Widened(petSkillId);
    req.value = static_cast<std::uint32_t>(value);
    return Send(PkgCS::kCmdAssignPetSkillUpReq, &req, sizeof req, &GameNetHandler::UpgradePetSkillSuccess,
                &GameNetHandler::UpgradePetSkillFailure);
}

std::uint32_t GameNetHandler::ReqFruitLevelUp(unsigned fruitId) {
    PkgCS::CSFruitLevelUpReq req = fruitId;
    return Send(PkgCS::kCmdFruitLevelUpReq, &req, sizeof req, &GameNetHandler::FruitLevelUpSuccess,
                &GameNetHandler::FruitLevelUpFailure);
}

std::uint32_t GameNetHandler::ReqShieldUpgrade(int level) {
    PkgCS::CSShieldUpgradeReq req = Widened(level);
    return Send(PkgCS::kCmdShieldUpgradeReq, &req, sizeof req, &GameNetHandler::ShieldUpgradeSuccess,
                &GameNetHandler::ShieldUpgradeFailure);
}

// ---- Replies and failures ----

void GameNetHandler::SummonPetSuccess(unsigned char* data, unsigned, unsigned requestId) {
    if (mPetCallBack == nullptr) return;
    const auto* reply = reinterpret_cast<const PkgCS::CSPetSummonRes*>(data);
    if (reply->result == 0) {
        mPetCallBack->OnSummonPetSuccess(static_cast<int>(reply->petId));
    } else {
        mPetCallBack->OnSummonPetFailure(reply->result, requestId);
    }
}

void GameNetHandler::SummonPetFailure(int error, unsigned requestId) {
    if (mPetCallBack != nullptr) mPetCallBack->OnSummonPetFailure(error, requestId);
}

void GameNetHandler::SummonBatchPetSuccess(unsigned char* data, unsigned, unsigned requestId) {
    if (mPetCallBack == nullptr) return;
    auto* reply = reinterpret_cast<PkgCS::CSPetBatchSummonRes*>(data);
    if (reply->result == 0) {
        mPetCallBack->OnSummonBatchPetSuccess(reply);
    } else {
        mPetCallBack->OnSummonBatchPetFailure(reply->result, requestId);
    }
}

void GameNetHandler::SummonBatchPetFailure(int error, unsigned requestId) {
    if (mPetCallBack != nullptr) mPetCallBack->OnSummonBatchPetFailure(error, requestId);
}

void GameNetHandler::PetColumnSetSuccess(unsigned char* data, unsigned, unsigned requestId) {
    if (mPetCallBack == nullptr) return;
    const std::int32_t result = ReplyResult(data);
    if (result == 0) {
        mPetCallBack->OnAttackQueueSetSuccess();
    } else {
        mPetCallBack->OnAttackQueueSetFailure(result, requestId);
    }
}

void GameNetHandler::PetColumnSetFailure(int error, unsigned requestId) {
    if (mPetCallBack != nullptr) mPetCallBack->OnAttackQueueSetFailure(error, requestId);
}

void GameNetHandler::PetSynthesisSuccess(unsigned char* data, unsigned, unsigned requestId) {
    if (mPetCallBack == nullptr) return;
    const std::int32_t result = ReplyResult(data);
    if (result == 0) {
        mPetCallBack->OnPetSynthesisSucess(requestId);
    } else {
        mPetCallBack->OnPetSynthesisFailure(result, requestId);
    }
}

void GameNetHandler::PetSynthesisFailure(int error, unsigned requestId) {
    if (mPetCallBack != nullptr) mPetCallBack->OnPetSynthesisFailure(error, requestId);
}

void GameNetHandler::LearnPetSkillSuccess(unsigned char* data, unsigned, unsigned requestId) {
    if (mPetSkillCallBack == nullptr) return;
    const auto* reply = reinterpret_cast<const PkgCS::CSLearnPetSkillRes*>(data);
    if (reply->result == 0) {
        mPetSkillCallBack->OnLearnPetSkillSuccess(static_cast<int>(reply->skillId));
    } else {
        mPetSkillCallBack->OnLearnPetSkillFailure(reply->result, requestId);
    }
}

void GameNetHandler::LearnPetSkillFailure(int error, unsigned requestId) {
    if (mPetSkillCallBack != nullptr) mPetSkillCallBack->OnLearnPetSkillFailure(error, requestId);
}

void GameNetHandler::ExPetSkillListSuccess(unsigned char* data, unsigned, unsigned requestId) {
    if (mPetSkillCallBack == nullptr) return;
    const std::int32_t result = ReplyResult(data);
    if (result == 0) {
        mPetSkillCallBack->OnExPetSkillListSuccess();
    } else {
        mPetSkillCallBack->OnExPetSkillListFailure(result, requestId);
    }
}

void GameNetHandler::ExPetSkillListFailure(int error, unsigned requestId) {
    if (mPetSkillCallBack != nullptr) mPetSkillCallBack->OnExPetSkillListFailure(error, requestId);
}

void GameNetHandler::UpgradePetSkillSuccess(unsigned char* data, unsigned, unsigned requestId) {
    if (!mPlayer || mPlayer->GetPetSkillSystem() == nullptr) return;
    const auto* reply = reinterpret_cast<const PkgCS::CSAssignPetSkillUpRes*>(data);
    if (reply->result == 0) {
        mPlayer->GetPetSkillSystem()->OnUpgradePetSkillSuccess(static_cast<int>(reply->value1),
                                                               static_cast<int>(reply->value2));
    } else {
        mPlayer->GetPetSkillSystem()->OnUpgradePetSkillFailed(static_cast<int>(reply->result), requestId);
    }
}

void GameNetHandler::UpgradePetSkillFailure(int error, unsigned requestId) {
    if (mPlayer && mPlayer->GetPetSkillSystem() != nullptr)
        mPlayer->GetPetSkillSystem()->OnUpgradePetSkillFailed(error, requestId);
}

void GameNetHandler::FruitLevelUpSuccess(unsigned char* data, unsigned, unsigned requestId) {
    if (mFruitCallBack == nullptr) return;
    const auto result = static_cast<int>(*reinterpret_cast<const PkgCS::CSFruitLevelUpRes*>(data));
    if (result == 0) {
        mFruitCallBack->OnFruitLevelUpSuccess();
    } else {
        mFruitCallBack->OnFruitLevelUpFailure(result, requestId);
    }
}

void GameNetHandler::FruitLevelUpFailure(int error, unsigned requestId) {
    if (mFruitCallBack != nullptr) mFruitCallBack->OnFruitLevelUpFailure(error, requestId);
}

void GameNetHandler::ShieldUpgradeSuccess(unsigned char* data, unsigned, unsigned requestId) {
    if (mShieldCallBack == nullptr) return;
    const auto result = static_cast<int>(*reinterpret_cast<const PkgCS::CSShieldUpgradeRes*>(data));
    if (result == 0) {
        mShieldCallBack->OnShieldUpgradeSuccess();
    } else {
        mShieldCallBack->OnShieldUpgradeFailure(result, requestId);
    }
}

void GameNetHandler::ShieldUpgradeFailure(int error, unsigned requestId) {
    if (mShieldCallBack != nullptr) mShieldCallBack->OnShieldUpgradeFailure(error, requestId);
}

// ---- Notifications ----

void GameNetHandler::NotifyPetConfigList(unsigned, unsigned char* data, unsigned) {
    if (mPetCallBack != nullptr) mPetCallBack->OnPetTypeListNtf(reinterpret_cast<PkgCS::CSPetConfigListNtf*>(data));
}

void GameNetHandler::NotifyPetList(unsigned, unsigned char* data, unsigned) {
    if (mPetCallBack != nullptr) mPetCallBack->OnPetListNtf(reinterpret_cast<PkgCS::CSPetListNtf*>(data));
}

void GameNetHandler::NotifyPetLevelConfigList(unsigned, unsigned char* data, unsigned) {
    if (mPetCallBack != nullptr)
        mPetCallBack->OnPetTypeLevelConfigNtf(reinterpret_cast<PkgCS::CSPetLevelConfigListNtf*>(data));
}

void GameNetHandler::NotifyPetChange(unsigned, unsigned char* data, unsigned) {
    if (mPetCallBack != nullptr) mPetCallBack->OnPetChangeNotify(reinterpret_cast<PkgCS::CSPetChangeNtf*>(data));
}

void GameNetHandler::NotifyPetColumn(unsigned, unsigned char* data, unsigned) {
    if (mPetCallBack != nullptr) mPetCallBack->OnPetColumnNtf(reinterpret_cast<PkgCS::CSPetColumnNtf*>(data));
}

void GameNetHandler::NotifyPetColumnConf(unsigned, unsigned char* data, unsigned) {
    if (mPetCallBack != nullptr) mPetCallBack->OnPetColumnConfNtf(reinterpret_cast<PkgCS::CSPetColConfigNtf*>(data));
}

void GameNetHandler::NotifyPetSkillChange(unsigned, unsigned char* data, unsigned) {
    if (mPetSkillCallBack != nullptr)
        mPetSkillCallBack->OnPetSkillChangeNtf(reinterpret_cast<PkgCS::CSPetSkillChangeNtf*>(data));
}

void GameNetHandler::NotifyPetSkillList(unsigned, unsigned char* data, unsigned) {
    if (mPetSkillCallBack != nullptr)
        mPetSkillCallBack->OnPetSkillListNtf(reinterpret_cast<PkgCS::CSPetSkillListNtf*>(data));
}

void GameNetHandler::NotifyPetSkillGridList(unsigned, unsigned char* data, unsigned) {
    if (mPetSkillCallBack != nullptr)
        mPetSkillCallBack->OnPetSkillGridListNtf(reinterpret_cast<PkgCS::CSPetSkillGridListNtf*>(data));
}

void GameNetHandler::NotifyPetSkillCfg(unsigned, unsigned char* data, unsigned) {
    if (mPetSkillCallBack != nullptr)
        mPetSkillCallBack->OnPetSkillCfgNtf(reinterpret_cast<PkgCS::CSPetSkillCfgNtf*>(data));
}

void GameNetHandler::NotifyPetSkillLevelCfg(unsigned, unsigned char* data, unsigned) {
    if (mPetSkillCallBack != nullptr)
        mPetSkillCallBack->OnPetSkillLevelCfgNtf(reinterpret_cast<PkgCS::CSPetSkillLevelCfgNtf*>(data));
}

void GameNetHandler::NotifyPetSkillGridCfg(unsigned, unsigned char* data, unsigned) {
    if (mPetSkillCallBack != nullptr)
        mPetSkillCallBack->OnPetSkillGridCfgNtf(reinterpret_cast<PkgCS::CSPetSkillGridCfgNtf*>(data));
}

void GameNetHandler::NotifyFruitInfo(unsigned, unsigned char* data, unsigned) {
    if (mFruitCallBack == nullptr) return;
    const auto* ntf = reinterpret_cast<const PkgCS::CSFruitInfoNtf*>(data);
    mFruitCallBack->OnFruitInfoNtf(static_cast<int>(ntf->value1), static_cast<int>(ntf->value2),
                                   static_cast<int>(ntf->value3), static_cast<int>(ntf->value4));
}

void GameNetHandler::NotifyShieldInfoChange(unsigned, unsigned char* data, unsigned) {
    if (mShieldCallBack == nullptr) return;
    const auto* ntf = reinterpret_cast<const PkgCS::CSShieldDataNtf*>(data);
    mShieldCallBack->OnShieldUpgradeNtf(static_cast<int>(ntf->value1), static_cast<int>(ntf->value2),
                                        static_cast<int>(ntf->value3), static_cast<int>(ntf->value4));
}

void GameNetHandler::NotifyBossConf(unsigned, unsigned char* data, unsigned) {
    BossConfig* bosses = ConfigCenter::self != nullptr ? ConfigCenter::self->GetBossConfig() : nullptr;
    if (bosses == nullptr) return;
    const auto* ntf = reinterpret_cast<const PkgCS::CSPveBossCfgNtf*>(data);
    const std::int32_t count = std::max(0, std::min<std::int32_t>(ntf->bossCount, 64));
    for (std::int32_t i = 0; i < count; ++i) {
        const PkgCS::CSPveBossCfgData& entry = ntf->bosses[i];
        BossInfo* boss = bosses->AddPrimitiveBoss(entry.bossCfg.bossId, entry.bossCfg.bossSubId,
                                                  static_cast<std::int32_t>(entry.bossCfg.bossLevel));
        if (boss == nullptr) continue;
        const PkgCS::GSPveBossCfgDropData& drop = entry.dropData;
        boss->values[0] = static_cast<std::int32_t>(drop.dropId);
        boss->values[1] = static_cast<std::int32_t>(drop.value1);
        boss->values[2] = static_cast<std::int32_t>(drop.value2);
        boss->values[3] = static_cast<std::int32_t>(drop.dropCount);
        const std::size_t drops = std::min<std::size_t>(drop.dropCount, kMaxBossDrops);
        for (std::size_t d = 0; d < drops; ++d) {
            boss->arrayA[d] = static_cast<std::int32_t>(drop.dropList1[d]);
            boss->arrayB[d] = static_cast<std::int32_t>(drop.dropList2[d]);
            boss->arrayC[d] = static_cast<std::int32_t>(drop.dropList3[d]);
        }
        boss->extraValue = static_cast<std::int32_t>(drop.value3);
        boss->name = entry.bossCfg.bossName;
    }
}

}  // namespace VeyGame
