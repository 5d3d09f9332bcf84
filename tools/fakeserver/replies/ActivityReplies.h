#pragma once

// The activity centre's and the activity gift boxes' data of the sample player (activity.json of
// the sample folder) and the replies made from it. Page tests change a copy and install it with
// InstallActivityReplies, then push what they need with the Push helpers.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "FakeGameServer.h"
#include "SampleData.h"

namespace FakeReplies {

// One reward of a progress task: kind, sub-id, count.
struct SampleReward {
    // A PkgCS::ActivityRewardKind's number.
    std::uint32_t kind = 0;
    std::uint32_t id = 0;
    std::uint32_t count = 0;
};

// One progress task: its text, state (0 running, 1 claimed, 2 ready), progress and rewards.
struct SampleTask {
    std::string text;
    std::uint16_t state = 0;
    std::int32_t current = 0;
    std::int32_t target = 1;
    std::vector<SampleReward> rewards;
};

// One activity of the activity centre: its head and its body.
struct SampleActivityEntry {
    std::uint64_t id = 0;
    std::uint16_t order = 0;
    std::string name;
    std::uint16_t icon = 0;
    std::uint16_t dot = 0;
    // Start and end relative to the server time, in seconds.
    std::int64_t startIn = -86400;
    std::int64_t endIn = 7 * 86400;
    // Panel kind 0 web page, 1 text, 2 tasks, 3 titled text.
    std::uint16_t kind = 1;
    std::string web;
    std::string text;
    std::string title;
    std::vector<SampleTask> tasks;
    // Jump kind 0 none, 1 address, 2 page; its target page, address and caption.
    std::uint16_t jump = 0;
    std::uint16_t target = 0;
    std::string address;
    std::string button;
    // The result a reward claim (759) of a task gets, by task index; 0 when not listed.
    std::map<std::uint16_t, std::int32_t> claimResults;
};

// One daily quest line (kind 0 or 1) with its current task.
struct SampleDailyQuest {
    std::uint32_t kind = 0;
    std::uint32_t taskId = 0;
    // The task type the hub reads the progress by (7 for kind 0, 0 for kind 1 count).
    std::uint32_t type = 0;
    std::string text;
    std::uint32_t cost = 0;
    // A PkgCS::ActivityRewardKind's number.
    std::uint32_t rewardKind = 0;
    std::uint32_t reward = 0;
    std::uint32_t progress = 0;
    std::uint32_t target = 1;
    bool none = false;  // no current task
};

struct SampleBoxConfig {
    std::uint16_t id = 0;
    std::uint16_t need = 0;
    std::uint16_t style = 0;
    std::string name;
    std::vector<std::uint8_t> rewards;
};

// A box reward: the four amounts (kinds 0 to 3: diamonds, gold, hearts and shop score, which a claim
// pays to the ledger), the item (kind 4) and kind 5.
struct SampleBoxReward {
    std::uint8_t id = 0;
    std::uint32_t amounts[4] = {0, 0, 0, 0};
    std::int16_t itemId = -1;
    std::uint16_t itemCount = 0;
    std::uint32_t kind5Count = 0;
    std::uint32_t kind5Id = 0;
    std::string name;
};

struct SampleActiveQuest {
    std::uint8_t id = 0;
    std::string text;
    std::uint32_t points = 0;
};

// The activity gift boxes: the state (732) and the three configurations (733 to 735).
struct SampleBoxes {
    std::uint16_t ready = 0;
    std::uint16_t drawBox = 0;
    std::uint16_t progressBox = 0;
    std::uint16_t points = 0;
    bool finished = false;
    std::uint16_t granted = 0;
    std::vector<SampleBoxConfig> configs;
    std::vector<SampleBoxReward> rewards;
    std::vector<SampleActiveQuest> quests;
    // The result of a claim (730).
    std::int32_t claimResult = 0;
};

struct SampleActivity {
    std::vector<SampleActivityEntry> activities;
    // The result of the head check (763): 0 fine, 1 an activity is no longer valid.
    std::int32_t checkResult = 0;
    std::vector<SampleDailyQuest> dailyQuests;
    // The result of a quest change (1260) and the task a granted change gives, by kind.
    std::int32_t changeResult = 0;
    std::vector<SampleDailyQuest> changedQuests;
    SampleBoxes boxes;
};

// Reads folder/activity.json (a missing file gives an empty sample); false with the key at fault.
bool LoadSampleActivity(const std::string& folder, SampleActivity* out, std::string* error);

// Sets the replies of 757, 759, 763, 730 and 1260 from activity (replacing any).
void InstallActivityReplies(FakeGameServer& server, const SampleActivity& activity, std::uint32_t serverTime);

// The pushes the replies and the log-in send.
FakeGameServer::Step ActivityHeadsPush(const SampleActivity& activity, std::uint32_t serverTime);
FakeGameServer::Step ActivityBodyPush(const SampleActivityEntry& entry, std::uint32_t serverTime);
FakeGameServer::Step ActivityProgressPush(const SampleActivityEntry& entry, std::uint32_t serverTime);
FakeGameServer::Step DailyQuestPush(const SampleDailyQuest& quest);
FakeGameServer::Step BoxStatePush(const SampleBoxes& boxes);
std::vector<FakeGameServer::Step> BoxConfigPushes(const SampleBoxes& boxes);

}  // namespace FakeReplies

// The activity centre's and gift boxes' replies and log-in pushes from the sample's activity.json.
void AddActivityReplies(FakeGameServer& server, const SampleData& data);
