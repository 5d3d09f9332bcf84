/*
 * Copies the server's activity-point and gift-box records into local lists and looks entries up in
 * them. Current state is overwritten by each RefreshCurActive, while quests, boxes and rewards are
 * appended, so a configuration may arrive in several records. State, boxes and rewards meet
 * through ids: mDrawBox names a box, and that box's rewardIds name rewards.
 */
#include "ActivitySystem.h"

#include <algorithm>
#include <cstdlib>

namespace VeyGame {

// These three are returned by reference when a lookup fails; their default id of -1 marks them as
// empty.
const LocalActiveQuestInfo LocalActiveQuestInfo::NullInfo;
const LocalActiveBoxConfig LocalActiveBoxConfig::NullInfo;
const LocalActiveBoxReward LocalActiveBoxReward::NullInfo;

namespace {

constexpr int kMaxEntries = 10;

// The records' 16-bit words count as signed numbers.
std::int32_t Signed16(std::uint16_t word) { return static_cast<std::int16_t>(word); }

// Limits a count before it drives a loop: -1 gives 0 and 12 gives 10.
int Bounded(int count) { return std::max(0, std::min(count, kMaxEntries)); }

}  // namespace

void ActivitySystem::RefreshActiveQuestInfo(const PkgCS::CSActiveQuestConfigNtf* ntf) {
    if (ntf == nullptr) {
        return;
    }
    // The header takes totalCount as sent, while questCount says how many entries to read from
    // this record, so the two may differ.
    mQuestHeader = Signed16(ntf->totalCount);
    const int count = Bounded(Signed16(ntf->questCount));
    for (int i = 0; i < count; ++i) {
        LocalActiveQuestInfo quest;
        quest.questNo = ntf->quests[i].value0;
        quest.desc = ntf->quests[i].text;
        quest.value = static_cast<std::int32_t>(ntf->quests[i].value1);
        mQuests.push_back(quest);
    }
}

void ActivitySystem::RefreshCurActive(const PkgCS::CSCurActiveBoxNtf* ntf) {
    if (ntf == nullptr) {
        return;
    }
    mReadyBoxes = Signed16(ntf->value1);
    mDrawBox = Signed16(ntf->boxId);
    mCurBox = Signed16(ntf->value2);
    mCurPoints = Signed16(ntf->value3);
    mBoxFlag = ntf->flag != 0;
    mGrantedReward = Signed16(ntf->value4);
}

void ActivitySystem::RefreshActiveBoxConfig(const PkgCS::CSActiveBoxConfigNtf* ntf) {
    if (ntf == nullptr) {
        return;
    }
    mBoxHeader = Signed16(ntf->totalCount);
    mBoxPage = ntf->pageIndex;
    const int count = Bounded(Signed16(ntf->boxCount));
    for (int i = 0; i < count; ++i) {
        const PkgCS::ActiveBoxInfo& entry = ntf->boxes[i];
        LocalActiveBoxConfig box;
        box.boxId = Signed16(entry.boxId);
        box.needPoints = Signed16(entry.value1);
        box.kind = Signed16(entry.value2);
        box.name = entry.name;
        // The count is stored already limited, so the copy below and the draw in GetRandomRewardId
        // stay inside rewardIds.
        box.rewardCount = Bounded(entry.rewardIdCount);
        for (int r = 0; r < box.rewardCount; ++r) {
            box.rewardIds[r] = entry.rewardIds[r];
        }
        mBoxes.push_back(box);
    }
}

void ActivitySystem::RefreshActiveBoxReward(const PkgCS::CSActiveBoxRewardConfigNtf* ntf) {
    if (ntf == nullptr) {
        return;
    }
    mRewardHeader = Signed16(ntf->totalCount);
    mRewardPage = ntf->pageIndex;
    const int count = Bounded(Signed16(ntf->rewardCount));
    for (int i = 0; i < count; ++i) {
        const PkgCS::ActiveBoxRewardInfo& entry = ntf->rewards[i];
        LocalActiveBoxReward reward;
        reward.rewardId = entry.value0;
        reward.value1 = static_cast<std::int32_t>(entry.value1);
        reward.value2 = static_cast<std::int32_t>(entry.value2);
        // Signed, so that a word of 65535 arrives as -1, the value extra[2] has by default.
        reward.extra[0] = Signed16(entry.value3);
        reward.extra[1] = Signed16(entry.value4);
        reward.extra[2] = Signed16(entry.value5);
        reward.extra[3] = Signed16(entry.value6);
        reward.name = entry.text1;
        reward.value7 = static_cast<std::int32_t>(entry.value7);
        reward.value8 = static_cast<std::int32_t>(entry.value8);
        reward.text2 = entry.text2;
        mRewards.push_back(reward);
    }
}

const LocalActiveQuestInfo& ActivitySystem::GetActiveQuestInfoByIndex(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= mQuests.size()) {
        return LocalActiveQuestInfo::NullInfo;
    }
    // The reference lasts only until the next RefreshActiveQuestInfo, whose push_back may move the
    // vector's elements.
    return mQuests[static_cast<std::size_t>(index)];
}

const LocalActiveBoxConfig& ActivitySystem::GetActiveBoxConfigById(int id) const {
    // The first match wins, so of a box sent twice the earlier copy is the one found.
    for (const LocalActiveBoxConfig& box : mBoxes) {
        if (box.boxId == id) {
            return box;
        }
    }
    return LocalActiveBoxConfig::NullInfo;
}

const LocalActiveBoxReward& ActivitySystem::GetActiveBoxRewardById(int id) const {
    for (const LocalActiveBoxReward& reward : mRewards) {
        if (reward.rewardId == id) {
            return reward;
        }
    }
    return LocalActiveBoxReward::NullInfo;
}

int ActivitySystem::GetRandomRewardId() const {
    // An unknown draw box yields NullInfo, whose rewardCount of 0 returns before the modulo below
    // could divide by zero.
    const LocalActiveBoxConfig& box = GetActiveBoxConfigById(mDrawBox);
    if (box.rewardCount <= 0) {
        return 0;
    }
    // With 3 rewards r is 0, 1 or 2.
    const int r = std::rand() % box.rewardCount;
    return r > 9 ? 0 : box.rewardIds[r];
}

}  // namespace VeyGame
