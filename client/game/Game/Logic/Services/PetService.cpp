// The pet, pet-skill, fruit and shield requests and the pet notifications.
#include "PetService.h"

#include <algorithm>

#include "BossConfig.h"
#include "ConfigCenter.h"
#include "EnvelopeRecords.h"
#include "FruitBulletSystem.h"
#include "GameNetHandlerCore.h"
#include "GameNetHandlerUtil.h"
#include "PetProtocolCallBack.h"
#include "PetShieldSystem.h"
#include "PetSkillProtocolCallBack.h"
#include "PetSkillSystem.h"
#include "PetSystem.h"
#include "Player.h"
#include "Prompts.h"
#include "TextId.h"
#include "TypedReply.h"
#include "ubxDebug.h"

namespace VeyGame {

namespace {

constexpr std::size_t kMaxMaterials = 20;
constexpr std::size_t kMaxSkillGrids = 5;
constexpr std::size_t kMaxBossDrops = 10;

// A 32-bit value widened to the 64-bit wire word with its sign.
std::uint64_t Widened(int value) { return static_cast<std::uint64_t>(static_cast<std::int64_t>(value)); }

// The pet systems' callback interfaces take the records by pointer and only read them.
template <class Record>
Record* Held(const Record& record) {
    return const_cast<Record*>(&record);
}

}  // namespace

// ---- Requests ----

std::uint32_t PetService::ReqSummonPet(std::uint8_t summonType, std::uint32_t serial) {
    PkgCS::CSPetSummonReq req;
    req.construct();
    req.summonType = summonType;
    req.serial = serial;
    return mHub.SendTyped<PkgCS::CSPetSummonRes>(
        PkgCS::kCmdPetSummonReq, &req, sizeof req,
        [this](const PkgCS::CSPetSummonRes& reply, unsigned id) { SummonPetSuccess(reply, id); },
        [this](int error, unsigned id) { SummonPetFailure(error, id); });
}

std::uint32_t PetService::ReqSummonBatchPet(std::uint8_t summonType, std::uint32_t serial) {
    PkgCS::CSPetBatchSummonReq req;
    req.construct();
    req.summonType = summonType;
    req.serial = serial;
    return mHub.SendTyped<PkgCS::CSPetBatchSummonRes>(
        PkgCS::kCmdPetBatchSummonReq, &req, sizeof req,
        [this](const PkgCS::CSPetBatchSummonRes& reply, unsigned id) { SummonBatchPetSuccess(reply, id); },
        [this](int error, unsigned id) { SummonBatchPetFailure(error, id); });
}

std::uint32_t PetService::ReqPetColumnSet(int petId1, int slot1, PET_COLUMN_STATE state1, int petId2, int slot2,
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
    return mHub.SendTyped<PkgCS::CSPetColumnSetRes>(
        PkgCS::kCmdPetColumnSetReq, &req, sizeof req,
        [this](const PkgCS::CSPetColumnSetRes& reply, unsigned id) { PetColumnSetSuccess(reply, id); },
        [this](int error, unsigned id) { PetColumnSetFailure(error, id); });
}

std::uint32_t PetService::ReqPetSynthesis(int mainPetId, const std::vector<int>& materials) {
    PkgCS::CSPetSynthesisReq req;
    req.construct();
    req.mainPetId = static_cast<std::uint32_t>(mainPetId);
    const std::size_t count = std::min(materials.size(), kMaxMaterials);
    if (count < materials.size())
        ubxDebug("PetService: a synthesis carries %u of %u materials", unsigned(count), unsigned(materials.size()));
    for (std::size_t i = 0; i < count; ++i) req.materialPetIds[i] = static_cast<std::uint32_t>(materials[i]);
    req.materialCount = static_cast<std::uint8_t>(count);
    return mHub.SendTyped<PkgCS::CSPetSynthesisRes>(
        PkgCS::kCmdPetSynthesisReq, &req, sizeof req,
        [this](const PkgCS::CSPetSynthesisRes& reply, unsigned id) { PetSynthesisSuccess(reply, id); },
        [this](int error, unsigned id) { PetSynthesisFailure(error, id); });
}

std::uint32_t PetService::ReqLearnPetSkill(int learnType) {
    PkgCS::CSLearnPetSkillReq req;
    req.construct();
    req.learnType = Widened(learnType);
    return mHub.SendTyped<PkgCS::CSLearnPetSkillRes>(
        PkgCS::kCmdLearnPetSkillReq, &req, sizeof req,
        [this](const PkgCS::CSLearnPetSkillRes& reply, unsigned id) { LearnPetSkillSuccess(reply, id); },
        [this](int error, unsigned id) { LearnPetSkillFailure(error, id); });
}

std::uint32_t PetService::ReqExPetSkillList(const std::vector<int>& grids, const std::vector<int>& skills) {
    if (skills.size() > grids.size()) {
        if (Prompts* prompts = Prompts::Get())
            prompts->ShowMessage(kMessageTypePopUpQu, {GameNetHandlerUtil::Text(kTextOpenSkillSlots)},
                                 kMessageButtonOk);
        return 0;
    }
    PkgCS::CSPetSkillGridChangeReq req;
    req.construct();
    const std::size_t count = std::min(skills.size(), kMaxSkillGrids);
    if (count < skills.size())
        ubxDebug("PetService: a skill-grid change carries %u of %u skills", unsigned(count), unsigned(skills.size()));
    for (std::size_t i = 0; i < count; ++i) {
        req.grids[i].gridId = static_cast<std::uint32_t>(grids[i]);
        req.grids[i].skillId = static_cast<std::uint32_t>(skills[i]);
    }
    req.gridCount = static_cast<std::uint16_t>(count);
    return mHub.SendTyped<PkgCS::CSPetSkillGridChangeRes>(
        PkgCS::kCmdPetSkillGridChangeReq, &req, sizeof req,
        [this](const PkgCS::CSPetSkillGridChangeRes& reply, unsigned id) { ExPetSkillListSuccess(reply, id); },
        [this](int error, unsigned id) { ExPetSkillListFailure(error, id); });
}

std::uint32_t PetService::ReqUpgradePetSkill(int petSkillId, int value) {
    PkgCS::CSAssignPetSkillUpReq req;
    req.construct();
    req.longValue = Widened(petSkillId);
    req.value = static_cast<std::uint32_t>(value);
    return mHub.SendTyped<PkgCS::CSAssignPetSkillUpRes>(
        PkgCS::kCmdAssignPetSkillUpReq, &req, sizeof req,
        [this](const PkgCS::CSAssignPetSkillUpRes& reply, unsigned id) { UpgradePetSkillSuccess(reply, id); },
        [this](int error, unsigned id) { UpgradePetSkillFailure(error, id); });
}

std::uint32_t PetService::ReqFruitLevelUp(unsigned fruitId) {
    PkgCS::CSFruitLevelUpReq req = fruitId;
    return mHub.SendTyped<PkgCS::kCmdFruitLevelUpRes>(
        PkgCS::kCmdFruitLevelUpReq, &req, sizeof req,
        [this](const PkgCS::CSFruitLevelUpRes& result, unsigned id) { FruitLevelUpSuccess(result, id); },
        [this](int error, unsigned id) { FruitLevelUpFailure(error, id); });
}

std::uint32_t PetService::ReqShieldUpgrade(int level) {
    PkgCS::CSShieldUpgradeReq req = Widened(level);
    return mHub.SendTyped<PkgCS::kCmdShieldUpgradeRes>(
        PkgCS::kCmdShieldUpgradeReq, &req, sizeof req,
        [this](const PkgCS::CSShieldUpgradeRes& result, unsigned id) { ShieldUpgradeSuccess(result, id); },
        [this](int error, unsigned id) { ShieldUpgradeFailure(error, id); });
}

// ---- Replies and failures ----

void PetService::SummonPetSuccess(const PkgCS::CSPetSummonRes& reply, unsigned requestId) {
    PetProtocolCallBack* pets = mHub.mPetCallBack;
    if (pets == nullptr) return;
    if (reply.result == 0) {
        pets->OnSummonPetSuccess(static_cast<int>(reply.petId));
    } else {
        pets->OnSummonPetFailure(reply.result, requestId);
    }
}

void PetService::SummonPetFailure(int error, unsigned requestId) {
    if (mHub.mPetCallBack != nullptr) mHub.mPetCallBack->OnSummonPetFailure(error, requestId);
}

void PetService::SummonBatchPetSuccess(const PkgCS::CSPetBatchSummonRes& reply, unsigned requestId) {
    PetProtocolCallBack* pets = mHub.mPetCallBack;
    if (pets == nullptr) return;
    if (reply.result == 0) {
        pets->OnSummonBatchPetSuccess(Held(reply));
    } else {
        pets->OnSummonBatchPetFailure(reply.result, requestId);
    }
}

void PetService::SummonBatchPetFailure(int error, unsigned requestId) {
    if (mHub.mPetCallBack != nullptr) mHub.mPetCallBack->OnSummonBatchPetFailure(error, requestId);
}

void PetService::PetColumnSetSuccess(const PkgCS::CSPetColumnSetRes& reply, unsigned requestId) {
    PetProtocolCallBack* pets = mHub.mPetCallBack;
    if (pets == nullptr) return;
    if (reply.result == 0) {
        pets->OnAttackQueueSetSuccess();
    } else {
        pets->OnAttackQueueSetFailure(reply.result, requestId);
    }
}

void PetService::PetColumnSetFailure(int error, unsigned requestId) {
    if (mHub.mPetCallBack != nullptr) mHub.mPetCallBack->OnAttackQueueSetFailure(error, requestId);
}

void PetService::PetSynthesisSuccess(const PkgCS::CSPetSynthesisRes& reply, unsigned requestId) {
    PetProtocolCallBack* pets = mHub.mPetCallBack;
    if (pets == nullptr) return;
    if (reply.result == 0) {
        pets->OnPetSynthesisSucess(requestId);
    } else {
        pets->OnPetSynthesisFailure(reply.result, requestId);
    }
}

void PetService::PetSynthesisFailure(int error, unsigned requestId) {
    if (mHub.mPetCallBack != nullptr) mHub.mPetCallBack->OnPetSynthesisFailure(error, requestId);
}

void PetService::LearnPetSkillSuccess(const PkgCS::CSLearnPetSkillRes& reply, unsigned requestId) {
    PetSkillProtocolCallBack* skills = mHub.mPetSkillCallBack;
    if (skills == nullptr) return;
    if (reply.result == 0) {
        skills->OnLearnPetSkillSuccess(static_cast<int>(reply.skillId));
    } else {
        skills->OnLearnPetSkillFailure(reply.result, requestId);
    }
}

void PetService::LearnPetSkillFailure(int error, unsigned requestId) {
    if (mHub.mPetSkillCallBack != nullptr) mHub.mPetSkillCallBack->OnLearnPetSkillFailure(error, requestId);
}

void PetService::ExPetSkillListSuccess(const PkgCS::CSPetSkillGridChangeRes& reply, unsigned requestId) {
    PetSkillProtocolCallBack* skills = mHub.mPetSkillCallBack;
    if (skills == nullptr) return;
    if (reply.result == 0) {
        skills->OnExPetSkillListSuccess();
    } else {
        skills->OnExPetSkillListFailure(reply.result, requestId);
    }
}

void PetService::ExPetSkillListFailure(int error, unsigned requestId) {
    if (mHub.mPetSkillCallBack != nullptr) mHub.mPetSkillCallBack->OnExPetSkillListFailure(error, requestId);
}

void PetService::UpgradePetSkillSuccess(const PkgCS::CSAssignPetSkillUpRes& reply, unsigned requestId) {
    Player* player = mHub.GetPlayer();
    if (!player || player->GetPetSkillSystem() == nullptr) return;
    if (reply.result == 0) {
        player->GetPetSkillSystem()->OnUpgradePetSkillSuccess(static_cast<int>(reply.value1),
                                                              static_cast<int>(reply.value2));
    } else {
        player->GetPetSkillSystem()->OnUpgradePetSkillFailed(static_cast<int>(reply.result), requestId);
    }
}

void PetService::UpgradePetSkillFailure(int error, unsigned requestId) {
    Player* player = mHub.GetPlayer();
    if (player && player->GetPetSkillSystem() != nullptr)
        player->GetPetSkillSystem()->OnUpgradePetSkillFailed(error, requestId);
}

void PetService::FruitLevelUpSuccess(std::uint32_t result, unsigned requestId) {
    FruitBulletCallBack* fruit = mHub.mFruitCallBack;
    if (fruit == nullptr) return;
    if (result == 0) {
        fruit->OnFruitLevelUpSuccess();
    } else {
        fruit->OnFruitLevelUpFailure(static_cast<int>(result), requestId);
    }
}

void PetService::FruitLevelUpFailure(int error, unsigned requestId) {
    if (mHub.mFruitCallBack != nullptr) mHub.mFruitCallBack->OnFruitLevelUpFailure(error, requestId);
}

void PetService::ShieldUpgradeSuccess(std::uint32_t result, unsigned requestId) {
    PetShieldCallBack* shield = mHub.mShieldCallBack;
    if (shield == nullptr) return;
    if (result == 0) {
        shield->OnShieldUpgradeSuccess();
    } else {
        shield->OnShieldUpgradeFailure(static_cast<int>(result), requestId);
    }
}

void PetService::ShieldUpgradeFailure(int error, unsigned requestId) {
    if (mHub.mShieldCallBack != nullptr) mHub.mShieldCallBack->OnShieldUpgradeFailure(error, requestId);
}

// ---- Notifications ----

void PetService::AddNotifications() {
    mHub.AddTypedNotification<PkgCS::CSPetListNtf>([this](const PkgCS::CSPetListNtf& ntf) { NotifyPetList(ntf); });
    mHub.AddTypedNotification<PkgCS::CSPetConfigListNtf>(
        [this](const PkgCS::CSPetConfigListNtf& ntf) { NotifyPetConfigList(ntf); });
    mHub.AddTypedNotification<PkgCS::CSPetChangeNtf>(
        [this](const PkgCS::CSPetChangeNtf& ntf) { NotifyPetChange(ntf); });
    mHub.AddTypedNotification<PkgCS::CSPetLevelConfigListNtf>(
        [this](const PkgCS::CSPetLevelConfigListNtf& ntf) { NotifyPetLevelConfigList(ntf); });
    mHub.AddTypedNotification<PkgCS::CSPetColumnNtf>(
        [this](const PkgCS::CSPetColumnNtf& ntf) { NotifyPetColumn(ntf); });
    mHub.AddTypedNotification<PkgCS::CSFruitInfoNtf>(
        [this](const PkgCS::CSFruitInfoNtf& ntf) { NotifyFruitInfo(ntf); });
    mHub.AddTypedNotification<PkgCS::CSPetColConfigNtf>(
        [this](const PkgCS::CSPetColConfigNtf& ntf) { NotifyPetColumnConf(ntf); });
    mHub.AddTypedNotification<PkgCS::CSPveBossCfgNtf>(
        [this](const PkgCS::CSPveBossCfgNtf& ntf) { NotifyBossConf(ntf); });
    mHub.AddTypedNotification<PkgCS::CSPetSkillChangeNtf>(
        [this](const PkgCS::CSPetSkillChangeNtf& ntf) { NotifyPetSkillChange(ntf); });
    mHub.AddTypedNotification<PkgCS::CSPetSkillListNtf>(
        [this](const PkgCS::CSPetSkillListNtf& ntf) { NotifyPetSkillList(ntf); });
    mHub.AddTypedNotification<PkgCS::CSPetSkillGridListNtf>(
        [this](const PkgCS::CSPetSkillGridListNtf& ntf) { NotifyPetSkillGridList(ntf); });
    mHub.AddTypedNotification<PkgCS::CSPetSkillCfgNtf>(
        [this](const PkgCS::CSPetSkillCfgNtf& ntf) { NotifyPetSkillCfg(ntf); });
    mHub.AddTypedNotification<PkgCS::CSPetSkillLevelCfgNtf>(
        [this](const PkgCS::CSPetSkillLevelCfgNtf& ntf) { NotifyPetSkillLevelCfg(ntf); });
    mHub.AddTypedNotification<PkgCS::CSPetSkillGridCfgNtf>(
        [this](const PkgCS::CSPetSkillGridCfgNtf& ntf) { NotifyPetSkillGridCfg(ntf); });
    mHub.AddTypedNotification<PkgCS::CSShieldDataNtf>(
        [this](const PkgCS::CSShieldDataNtf& ntf) { NotifyShieldInfoChange(ntf); });
}

void PetService::NotifyPetConfigList(const PkgCS::CSPetConfigListNtf& ntf) {
    if (mHub.mPetCallBack != nullptr) mHub.mPetCallBack->OnPetTypeListNtf(Held(ntf));
}

void PetService::NotifyPetList(const PkgCS::CSPetListNtf& ntf) {
    if (mHub.mPetCallBack != nullptr) mHub.mPetCallBack->OnPetListNtf(Held(ntf));
}

void PetService::NotifyPetLevelConfigList(const PkgCS::CSPetLevelConfigListNtf& ntf) {
    if (mHub.mPetCallBack != nullptr) mHub.mPetCallBack->OnPetTypeLevelConfigNtf(Held(ntf));
}

void PetService::NotifyPetChange(const PkgCS::CSPetChangeNtf& ntf) {
    if (mHub.mPetCallBack != nullptr) mHub.mPetCallBack->OnPetChangeNotify(Held(ntf));
}

void PetService::NotifyPetColumn(const PkgCS::CSPetColumnNtf& ntf) {
    if (mHub.mPetCallBack != nullptr) mHub.mPetCallBack->OnPetColumnNtf(Held(ntf));
}

void PetService::NotifyPetColumnConf(const PkgCS::CSPetColConfigNtf& ntf) {
    if (mHub.mPetCallBack != nullptr) mHub.mPetCallBack->OnPetColumnConfNtf(Held(ntf));
}

void PetService::NotifyPetSkillChange(const PkgCS::CSPetSkillChangeNtf& ntf) {
    if (mHub.mPetSkillCallBack != nullptr) mHub.mPetSkillCallBack->OnPetSkillChangeNtf(Held(ntf));
}

void PetService::NotifyPetSkillList(const PkgCS::CSPetSkillListNtf& ntf) {
    if (mHub.mPetSkillCallBack != nullptr) mHub.mPetSkillCallBack->OnPetSkillListNtf(Held(ntf));
}

void PetService::NotifyPetSkillGridList(const PkgCS::CSPetSkillGridListNtf& ntf) {
    if (mHub.mPetSkillCallBack != nullptr) mHub.mPetSkillCallBack->OnPetSkillGridListNtf(Held(ntf));
}

void PetService::NotifyPetSkillCfg(const PkgCS::CSPetSkillCfgNtf& ntf) {
    if (mHub.mPetSkillCallBack != nullptr) mHub.mPetSkillCallBack->OnPetSkillCfgNtf(Held(ntf));
}

void PetService::NotifyPetSkillLevelCfg(const PkgCS::CSPetSkillLevelCfgNtf& ntf) {
    if (mHub.mPetSkillCallBack != nullptr) mHub.mPetSkillCallBack->OnPetSkillLevelCfgNtf(Held(ntf));
}

void PetService::NotifyPetSkillGridCfg(const PkgCS::CSPetSkillGridCfgNtf& ntf) {
    if (mHub.mPetSkillCallBack != nullptr) mHub.mPetSkillCallBack->OnPetSkillGridCfgNtf(Held(ntf));
}

void PetService::NotifyFruitInfo(const PkgCS::CSFruitInfoNtf& ntf) {
    if (mHub.mFruitCallBack == nullptr) return;
    mHub.mFruitCallBack->OnFruitInfoNtf(static_cast<int>(ntf.value1), static_cast<int>(ntf.value2),
                                        static_cast<int>(ntf.value3), static_cast<int>(ntf.value4));
}

void PetService::NotifyShieldInfoChange(const PkgCS::CSShieldDataNtf& ntf) {
    if (mHub.mShieldCallBack == nullptr) return;
    mHub.mShieldCallBack->OnShieldUpgradeNtf(static_cast<int>(ntf.value1), static_cast<int>(ntf.value2),
                                             static_cast<int>(ntf.value3), static_cast<int>(ntf.value4));
}

void PetService::NotifyBossConf(const PkgCS::CSPveBossCfgNtf& ntf) {
    BossConfig* bosses = ConfigCenter::self != nullptr ? ConfigCenter::self->GetBossConfig() : nullptr;
    if (bosses == nullptr) return;
    const std::int32_t count = std::max(0, std::min<std::int32_t>(ntf.bossCount, 64));
    for (std::int32_t i = 0; i < count; ++i) {
        const PkgCS::CSPveBossCfgData& entry = ntf.bosses[i];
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
