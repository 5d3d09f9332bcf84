/*
 * Gathers lapsed friends from the player's rank list, sends recall requests and turns the answers
 * into GUI events. CallBackFriend stores the recall tally before the request goes out, and
 * OnCallBackFriendSuccess compares the current tally with it to decide whether a reward step was
 * reached. Candidates are held as open ids and looked up in the rank list again each time one is
 * needed.
 */
#include "CallBackSystem.h"

#include <algorithm>

#include "CommonEvent.h"
#include "Entity/Component/GUI/GUIManager.h"
#include "GameEvent.h"
#include "LocalPlayerInfo.h"
#include "Player.h"
#include "Services/ActivityService.h"
#include "SignedInPlayer.h"

namespace VeyGame {

namespace {

// A game event to the GUI manager; data is not owned and need only live during the call.
void PostToPages(std::int32_t id, void* data) {
    // Without a GUI manager the event is dropped, not queued.
    if (Talum::GUIManager::self == nullptr) return;
    CommonEvent event(Talum::kEventTypeEntity, id, data, false);
    Talum::GUIManager::self->OnEvent(&event);
}

// strnlen stops at the first zero or at size, so text that fills its whole array without a
// terminator is still read within bounds.
std::string TextOf(const char* text, std::size_t size) { return std::string(text, strnlen(text, size)); }

}  // namespace

bool CallBackSystem::SearchCallBackCandidates() {
    Player* player = SignedInPlayer();
    if (player == nullptr) return true;
    std::vector<std::string> lapsed;
    for (std::size_t i = 0; i < player->GetRankCount(); ++i) {
        const LocalPlayerInfo& entry = player->GetPlayerBaseInfoByIndex(static_cast<unsigned>(i));
        if (entry.lostPlayer.value1 != 0) lapsed.push_back(entry.openId);
    }
    // Sorts just this call's finds; ids already held stay in front of them.
    std::sort(lapsed.begin(), lapsed.end());
    mCandidates.insert(mCandidates.end(), lapsed.begin(), lapsed.end());
    return true;
}

LocalPlayerInfo* CallBackSystem::GetTodayCandidate(const std::string& openId) const {
    if (std::find(mCandidates.begin(), mCandidates.end(), openId) == mCandidates.end()) return nullptr;
    Player* player = SignedInPlayer();
    return player != nullptr ? player->GetPlayerBaseInfoByUin(openId) : nullptr;
}

void CallBackSystem::CallBackFriend(const std::string& openId, const std::string& name) {
    // Has to be read before the request goes out, as it is the base that growth is measured from.
    mTallyBeforeCall = GetCalledBackTotalCnt();
    HubActivities().ReqCallBackFriend(openId, name);
}

int CallBackSystem::GetCalledBackTotalCnt() const {
    Player* player = SignedInPlayer();
    return player != nullptr ? static_cast<int>(player->GetAchValue(kRecallTally)) : 0;
}

void CallBackSystem::OnRewardConfRefresh(PkgCS::CSInviteLostPlayerConfigNtf* ntf) {
    // Cleared ahead of the null check, so a null record leaves no steps rather than the old ones.
    mRewards.clear();
    if (ntf == nullptr) return;
    // The count is held to the record's array: -1 becomes 0, and a count above the array's size
    // becomes that size.
    const std::int32_t count =
        std::clamp<std::int32_t>(ntf->configCount, 0, static_cast<std::int32_t>(std::size(ntf->configs)));
    for (std::int32_t i = 0; i < count; ++i) {
        const PkgCS::CSInviteLostPlayerConfig& config = ntf->configs[i];
        CallBackRewardInfo step;
        step.step = static_cast<std::int32_t>(config.configId);
        step.text = TextOf(config.title, sizeof config.title);
        step.rewardKind = static_cast<std::int32_t>(config.value1);
        step.rewardId = static_cast<std::int32_t>(config.value2);
        step.value4 = static_cast<std::int32_t>(config.value3);
        step.value5 = static_cast<std::int32_t>(config.value4);
        mRewards.push_back(step);
    }
    // Steps with equal numbers keep the order they were sent in, so the search in
    // OnCallBackFriendSuccess finds the first of them.
    std::stable_sort(mRewards.begin(), mRewards.end(), CallBackRewardComp());
}

void CallBackSystem::OnCallBackFriendSuccess(std::string openId) {
    if (LocalPlayerInfo* candidate = GetTodayCandidate(openId)) candidate->lostPlayer.value2 = 1;
    const int tally = GetCalledBackTotalCnt();
    // A tally going from 4 to 5 announces step 5 if one is configured; going from 4 to 6 looks for
    // step 6 alone. The pointer posted leads into mRewards, which the next reward list rebuilds.
    if (tally > mTallyBeforeCall) {
        auto reached = std::find_if(mRewards.begin(), mRewards.end(),
                                    [tally](const CallBackRewardInfo& step) { return step.step == tally; });
        if (reached != mRewards.end()) PostToPages(GameEvent_RecallBonus, &*reached);
    }
    PostToPages(GameEvent_Recalled, &openId);
}

void CallBackSystem::OnCallBackFriendFailure() {
    mTallyBeforeCall = 0;
    PostToPages(GameEvent_RecallFailed, nullptr);
}

}  // namespace VeyGame
