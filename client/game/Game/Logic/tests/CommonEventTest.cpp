#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CommonEvent.h"

namespace VeyGame {
namespace {

TEST(CommonEvent, FlagsFollowThePostersFlag) {
    CommonEvent plain(10, 132, nullptr, false);
    EXPECT_EQ(plain.mType, 10u);
    EXPECT_EQ(plain.mID, 132);
    EXPECT_TRUE(plain.mPropagate);
    EXPECT_TRUE(plain.mFlag);
    EXPECT_EQ(plain.mData, nullptr);
    EXPECT_EQ(plain.Count(), 0u);
    EXPECT_EQ(plain.mWord, 0);

    CommonEvent flagged(10, 132, nullptr, true);
    EXPECT_TRUE(flagged.mPropagate);
    EXPECT_FALSE(flagged.mFlag);
}

TEST(CommonEvent, ExtraValuesDieWithTheEventButTheDataDoesNot) {
    auto data = std::make_shared<int>(7);
    std::weak_ptr<int> values[3];
    {
        CommonEvent event(10, 617, data.get(), false);
        for (std::weak_ptr<int>& watch : values) {
            auto value = std::make_shared<int>(1);
            watch = value;
            event.Add(value);
        }
        EXPECT_EQ(event.Count(), 3u);
        EXPECT_EQ(*event.Get<std::shared_ptr<int>>(2), 1);
        // Another type or a place past the end reads as empty.
        EXPECT_EQ(event.Get<int>(0), 0);
        EXPECT_EQ(event.Get<std::string>(5), "");
        for (const std::weak_ptr<int>& watch : values) EXPECT_FALSE(watch.expired());
    }
    for (const std::weak_ptr<int>& watch : values) EXPECT_TRUE(watch.expired());
    EXPECT_EQ(data.use_count(), 1);
    EXPECT_EQ(*data, 7);
}

TEST(CommonEvent, CustomExceptionStartsEmpty) {
    GameCustomException pairs;
    EXPECT_TRUE(pairs.mPairs.empty());
    pairs.mPairs.push_back({"stage", "12"});
    EXPECT_EQ(pairs.mPairs[0].value, "12");
}

}  // namespace
}  // namespace VeyGame
