// The server's overrides from the player-info reply.
#include "ConfigText.h"
#include "VeyGameConfig.h"

namespace VeyGame {

namespace {

// Overwrites achievement row j with condition c: the id and targets 0 to 4. Targets 5 to 9 keep
// their loaded values (the condition carries five).
void TakeCondition(VeyGameConfig::AchievementData& row, const PkgCS::UnlockCondition& c) {
    row.achievementId = static_cast<std::int32_t>(c.value2);
    for (int k = 0; k < 5; ++k) {
        row.targets[k] = static_cast<std::int32_t>(c.values[k]);
    }
}

}  // namespace

void VeyGameConfig::RefreshNetConfig(const PkgCS::CSGetPlayerInfoRes* reply) {
    if (reply == nullptr) {
        return;
    }
    // Kernel constants: the first list, then the second list, by position.
    std::size_t i = 0;
    for (std::int32_t e = 0; e < reply->configCount && e < 30 && i < kernel.size(); ++e, ++i) {
        kernel[i] = ConfigData{static_cast<std::int32_t>(reply->configs[e].configKey),
                               static_cast<std::int32_t>(reply->configs[e].configValue)};
    }
    for (std::int32_t e = 0; e < reply->configCount2 && e < 30 && i < kernel.size(); ++e, ++i) {
        kernel[i] = ConfigData{static_cast<std::int32_t>(reply->configs2[e].configKey),
                               static_cast<std::int32_t>(reply->configs2[e].configValue)};
    }

    // Combo times: the first three columns of existing rows.
    for (std::int32_t k = 0; k < reply->comboCount && k < 50 && static_cast<std::size_t>(k) < comboTimes.size(); ++k) {
        ComboTimeConfig& row = comboTimes[static_cast<std::size_t>(k)];
        row.stepCombo = static_cast<std::int32_t>(reply->combos[k].value1);
        row.time0 = static_cast<std::int32_t>(reply->combos[k].value2);
        row.time1 = static_cast<std::int32_t>(reply->combos[k].value3);
    }

    // Generation rules: replaced whole.
    generateRules.clear();
    for (std::int32_t g = 0; g < reply->generateCount && g < 20; ++g) {
        const PkgCS::ClientGenerateData& data = reply->generates[g];
        generateRules.push_back(MakeGenerateRule(static_cast<std::int32_t>(data.generateId),
                                                 static_cast<std::int32_t>(data.generateType),
                                                 FixedText(data.generateList).c_str()));
    }

    // Achievements: the first block, then the second block from where the first stopped.
    std::size_t j = 0;
    const PkgCS::AchievementUnlockCondition& first = reply->unlockConditions;
    for (std::uint32_t c = 0; c < first.conditionsCount && c < 50 && j < achievements.size(); ++c, ++j) {
        TakeCondition(achievements[j], first.conditions[c]);
    }
    const PkgCS::AchievementUnlockCondition& second = reply->unlockConditions2;
    for (; j < second.conditionsCount && j < 50 && j < achievements.size(); ++j) {
        TakeCondition(achievements[j], second.conditions[j]);
    }

    koVipMoneyRate = static_cast<std::int32_t>(reply->vipConfig.value2);
    cpCardMoneyRate = static_cast<std::int32_t>(reply->vipConfig.value4);
    superKoVipMoneyRate = static_cast<std::int32_t>(reply->vipConfig.value5);
}

}  // namespace VeyGame
