// The activity set's sample (activity.json): the shipped one reads whole, a wrong type is refused
// with its key, a folder without the file gives an empty sample.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "ActivityReplies.h"
#include "SampleData.h"

namespace {

TEST(ActivitySample, TheShippedSampleReadsWhole) {
    FakeReplies::SampleActivity activity;
    std::string error;
    ASSERT_TRUE(FakeReplies::LoadSampleActivity(SampleData::DefaultFolder(), &activity, &error)) << error;
    ASSERT_EQ(4u, activity.activities.size());
    // One activity of each panel kind.
    for (std::uint16_t kind = 0; kind < 4; ++kind) {
        EXPECT_EQ(1, std::count_if(activity.activities.begin(), activity.activities.end(),
                                   [kind](const FakeReplies::SampleActivityEntry& e) { return e.kind == kind; }))
            << kind;
    }
    const FakeReplies::SampleActivityEntry& tasks = activity.activities[1];
    ASSERT_EQ(3u, tasks.tasks.size());
    EXPECT_EQ(2u, tasks.tasks[0].rewards.size());
    EXPECT_EQ(2u, activity.dailyQuests.size());
    EXPECT_EQ(3u, activity.boxes.configs.size());
    EXPECT_EQ(1u, activity.boxes.ready);
    EXPECT_EQ(2, activity.boxes.rewards[1].itemId);
}

TEST(ActivitySample, AWrongTypeIsRefusedWithItsKeyAndNoFileIsEmpty) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "veygame-activity-sample";
    std::filesystem::create_directories(folder);
    std::filesystem::remove(folder / "activity.json");
    FakeReplies::SampleActivity activity;
    std::string error;
    ASSERT_TRUE(FakeReplies::LoadSampleActivity(folder.string(), &activity, &error));
    EXPECT_TRUE(activity.activities.empty());
    std::ofstream(folder / "activity.json") << R"({"activities": [{"id": 1, "name": 7}]})";
    EXPECT_FALSE(FakeReplies::LoadSampleActivity(folder.string(), &activity, &error));
    EXPECT_NE(std::string::npos, error.find("activities[0].name")) << error;
    std::ofstream(folder / "activity.json") << "{ not json";
    EXPECT_FALSE(FakeReplies::LoadSampleActivity(folder.string(), &activity, &error));
    std::filesystem::remove_all(folder);
}

}  // namespace
