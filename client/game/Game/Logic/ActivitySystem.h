#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ActivityRecords.h"

namespace VeyGame {

// One daily activity quest: its number, description and value.
struct LocalActiveQuestInfo {
    static const LocalActiveQuestInfo NullInfo;
    std::int32_t questNo = -1;
    std::string desc;
    std::int32_t value = 0;
};

// One gift box: the points it needs, its picture kind (0 to 2), name and up to ten reward ids.
struct LocalActiveBoxConfig {
    static const LocalActiveBoxConfig NullInfo;
    std::int32_t boxId = -1;
    std::int32_t needPoints = 0;
    std::int32_t kind = 0;
    std::string name;
    std::int32_t rewardCount = 0;
    std::int32_t rewardIds[10] = {};
};

// One reward a gift box may hold; the values are the gift-box pages' to read.
struct LocalActiveBoxReward {
    static const LocalActiveBoxReward NullInfo;
    std::int32_t rewardId = -1;
    std::int32_t value1 = 0;
    std::int32_t value2 = 0;
    std::int32_t extra[4] = {0, 0, -1, 0};
    std::string name;
    std::int32_t value7 = 0;
    std::int32_t value8 = 0;
    std::string text2;

    // The reward's parts, one entry each in the three lists (emptied first): the four amounts
    // (kinds 0 to 3) that are not zero, the item (kind 4: its id and count) when it has a count,
    // and kind 5 (its count) when both its id and count are positive. Always true. Defined with the
    // gift-box controller, its only reader.
    bool GetRewardDataList(std::vector<int>& kinds, std::vector<int>& ids, std::vector<int>& counts) const;
};

// Activity points and gift boxes of the signed-in player: what the four notifications carry. The
// configuration lists only grow while the player lives (a list sent twice is kept twice).
class ActivitySystem {
public:
    // Each does nothing for a null record.
    void RefreshActiveQuestInfo(const PkgCS::CSActiveQuestConfigNtf* ntf);
    void RefreshCurActive(const PkgCS::CSCurActiveBoxNtf* ntf);
    void RefreshActiveBoxConfig(const PkgCS::CSActiveBoxConfigNtf* ntf);
    void RefreshActiveBoxReward(const PkgCS::CSActiveBoxRewardConfigNtf* ntf);

    // The shared empty records when nothing matches.
    const LocalActiveQuestInfo& GetActiveQuestInfoByIndex(int index) const;
    const LocalActiveBoxConfig& GetActiveBoxConfigById(int id) const;
    const LocalActiveBoxReward& GetActiveBoxRewardById(int id) const;
    // A reward id of the draw box to dress the opening animation; 0 when it lists none.
    int GetRandomRewardId() const;

    std::int32_t mQuestHeader = 0;
    std::vector<LocalActiveQuestInfo> mQuests;
    std::int32_t mReadyBoxes = 0;
    std::int32_t mCurBox = -1;
    std::int32_t mCurPoints = 0;
    std::int32_t mDrawBox = 0;
    std::int32_t mGrantedReward = -1;
    bool mBoxFlag = false;
    std::int32_t mBoxHeader = 0;
    std::int32_t mBoxPage = 0;
    std::vector<LocalActiveBoxConfig> mBoxes;
    std::int32_t mRewardHeader = 0;
    std::int32_t mRewardPage = 0;
    std::vector<LocalActiveBoxReward> mRewards;
};

}  // namespace VeyGame
