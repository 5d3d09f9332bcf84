// Achievements, preset messages and PvE rewards.
#include "Random.h"
#include "VeyGameTableRead.h"

namespace VeyGame {

// Rows stay in file order because GetAchievementConfig and RefreshNetConfig both address them by
// position, not by achievementId. Clearing first keeps a reload from appending a second set, and
// it also discards the server's overrides.
void VeyGameConfig::LoadAchievementConfig() {
    achievements.clear();
    ReadTable<AchievementUnit>("AchievementConfig", [this](const AchievementUnit& unit) {
        AchievementData row;
        row.achievementId = unit.achievementId;
        row.switchA = unit.switchA;
        row.switchB = unit.switchB;
        for (int i = 0; i < 10; ++i) {
            row.targets[i] = unit.targets[i];
        }
        row.nameText = FixedText(unit.nameText);
        row.descText1 = FixedText(unit.descText1);
        row.descText3 = FixedText(unit.descText3);
        row.descText2 = FixedText(unit.descText2);
        row.descText4 = FixedText(unit.descText4);
        achievements.push_back(row);
    });
}

VeyGameConfig::AchievementData VeyGameConfig::GetAchievementConfig(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= achievements.size()) {
        return AchievementData();
    }
    return achievements[static_cast<std::size_t>(index)];
}

void VeyGameConfig::LoadSendMessageConfig() { LoadRows("SendMessageConfig", sendMessages); }

void VeyGameConfig::LoadPveConfig() {
    pveRewards.clear();
    ReadTable<PveUnit>("PveConfig", [this](const PveUnit& unit) {
        pveRewards.push_back(PveData{unit.pveId, unit.reward1, unit.reward2, unit.reward3, unit.reward4,
                                     FixedText(unit.pveName), FixedText(unit.pveDesc)});
    });
}

std::string VeyGameConfig::GetSendMessage(int index) const {
    // The unsigned cast covers both ends with one test: -1 becomes a huge number and fails like an
    // index past the end.
    if (static_cast<unsigned>(index) >= sendMessages.size()) {
        return std::string();
    }
    return FixedText(sendMessages[static_cast<std::size_t>(index)].message);
}

int VeyGameConfig::GetRandSendId() const {
    // Guards the modulo below against a zero divisor. The 0 returned here is still harmless to
    // GetSendMessage, which gives an empty text for it.
    if (sendMessages.empty()) {
        return 0;
    }
    // With 8 messages a draw of 21 gives index 5. Casting the draw to unsigned keeps a negative
    // number from producing a negative index.
    return static_cast<int>(static_cast<unsigned>(Rand()) % static_cast<unsigned>(sendMessages.size()));
}

// Replaces just the four rewards of a loaded row; its name and description stay. An id without a
// row is ignored rather than added, so this has an effect only after LoadPveConfig.
void VeyGameConfig::SetPveConfig(const PkgCS::PveRewardConfig& config) {
    const std::int32_t id = static_cast<std::int32_t>(config.value1);
    PveData* row = FindFirst(pveRewards, [id](const PveData& entry) { return entry.pveId == id; });
    if (row == nullptr) {
        return;
    }
    row->reward1 = static_cast<std::int32_t>(config.value2);
    row->reward2 = static_cast<std::int32_t>(config.value3);
    row->reward3 = static_cast<std::int32_t>(config.value4);
    row->reward4 = static_cast<std::int32_t>(config.value5);
}

}  // namespace VeyGame
