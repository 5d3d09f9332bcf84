// The activity set's sample (activity.json): the shipped one reads whole; a wrong type, an unknown
// key or a list past its bound is refused with its key; a folder without the file gives an empty sample.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "ActivityReplies.h"
#include "SampleData.h"

namespace {

// Loads from the folder SampleData names as the default, so this test is tied to the contents of
// the shipped activity.json: changing its counts or the order of its entries means changing the
// numbers here.
TEST(ActivitySample, TheShippedSampleReadsWhole) {
    FakeReplies::SampleActivity activity;
    std::string error;
    ASSERT_TRUE(FakeReplies::LoadSampleActivity(SampleData::DefaultFolder(), &activity, &error)) << error;
    ASSERT_EQ(4u, activity.activities.size());
    // One activity of each panel kind.
    for (std::uint16_t kind = 0; kind < 4; ++kind) {
        // With the size fixed at four above, one match for each of kinds 0 to 3 also proves that
        // no entry has another kind and none is doubled.
        EXPECT_EQ(1, std::count_if(activity.activities.begin(), activity.activities.end(),
                                   [kind](const FakeReplies::SampleActivityEntry& e) { return e.kind == kind; }))
            << kind;
    }
    // Picked by position, not by kind, so the entry with the three tasks has to stay second in the
    // sample.
    const FakeReplies::SampleActivityEntry& tasks = activity.activities[1];
    ASSERT_EQ(3u, tasks.tasks.size());
    EXPECT_EQ(2u, tasks.tasks[0].rewards.size());
    EXPECT_EQ(2u, activity.dailyQuests.size());
    EXPECT_EQ(3u, activity.boxes.configs.size());
    EXPECT_EQ(1u, activity.boxes.ready);
    EXPECT_EQ(2, activity.boxes.rewards[1].itemId);
}

TEST(ActivitySample, AFaultIsRefusedWithItsKeyAndNoFileIsEmpty) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "veygame-activity-sample";
    std::filesystem::create_directories(folder);
    // A run that stopped at a failed ASSERT never reaches the clean-up at the end, and its
    // leftover file would spoil the no-file case below.
    std::filesystem::remove(folder / "activity.json");
    FakeReplies::SampleActivity activity;
    std::string error;
    ASSERT_TRUE(FakeReplies::LoadSampleActivity(folder.string(), &activity, &error));
    EXPECT_TRUE(activity.activities.empty());

    std::string tooMany = R"({"activities": [)";
    // Ids 1 to 33 make a list one entry past the bound of 32; each entry is valid, so the length
    // alone is at fault.
    for (int i = 0; i < 33; ++i) tooMany += std::string(i == 0 ? "" : ",") + "{\"id\": " + std::to_string(i + 1) + "}";
    tooMany += "]}";
    const struct {
        std::string text;
        const char* fault;
    } kActivityFaults[] = {
        {R"({"activities": [{"id": 1, "name": 7}]})", "activity.activities[0].name must be a text"},
        {R"({"activities": [{"id": 1, "nmae": "x"}]})", "activity.activities[0].nmae is not a known key"},
        {R"({"boxes": {"ready": 1, "colour": 2}})", "activity.boxes.colour is not a known key"},
        {tooMany, "activity.activities must be a list of at most 32 entries"},
        {R"({"activities": [{"id": 1, "tasks": [{"state": -1}]}]})",
         "activity.activities[0].tasks[0].state must be a whole number from 0"},
        {R"({"boxes": {"rewards": [{"id": 5, "amounts": [1, 2, 3, 4, 5]}]}})",
         "activity.boxes.rewards[0].amounts must be a list of at most 4"},
        {R"({"boxes": {"rewards": [{"id": 5, "itemId": 40000}]}})",
         "activity.boxes.rewards[0].itemId must be a whole number from -32768"},
        {R"({"activities": [], })", "does not parse"},
    };
    for (const auto& row : kActivityFaults) {
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before the loader opens it.
        std::ofstream(folder / "activity.json", std::ios::trunc) << row.text;
        error.clear();
        EXPECT_FALSE(FakeReplies::LoadSampleActivity(folder.string(), &activity, &error)) << row.text;
        // A substring match, so a row may give part of the message: the itemId row stops at the
        // lower bound, although 40000 breaks the upper one.
        EXPECT_NE(std::string::npos, error.find(row.fault)) << error;
        // The same object serves every row, so entries read before a fault, such as id 1 ahead of
        // its bad task state, must not remain in it.
        EXPECT_TRUE(activity.activities.empty()) << row.text;
    }

    // Negative start times, task progress and claim results read whole.
    std::ofstream(folder / "activity.json", std::ios::trunc)
        << R"({"checkResult": 1, "activities": [{"id": 9, "startIn": -3600, "kind": 2,
               "tasks": [{"current": -1, "target": 0, "claim": -2}]}]})";
    ASSERT_TRUE(FakeReplies::LoadSampleActivity(folder.string(), &activity, &error)) << error;
    ASSERT_EQ(1u, activity.activities.size());
    EXPECT_EQ(-3600, activity.activities[0].startIn);
    EXPECT_EQ(-1, activity.activities[0].tasks[0].current);
    // The task's "claim" is kept with the activity, in claimResults, and not in the task itself.
    EXPECT_EQ(-2, activity.activities[0].claimResults.at(0));
    EXPECT_EQ(1, activity.checkResult);
    std::filesystem::remove_all(folder);
}

}  // namespace
