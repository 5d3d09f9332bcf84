/*
 * Sends activity notifications into a marketing model and checks both the activities it holds and
 * the calls it makes on the activity page. The model finds the page through the global panel
 * registry, so the fixture installs a registry that holds a recording page and takes it away again
 * afterwards. Heads replace the whole set of activities; bodies and progress then fill the entry
 * with the same key, and reward replies look one up by id. The last test runs without any
 * registry.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LogicTestSupport.h"
#include "MarketingCenter.h"
#include "MarketingCenterImpl.h"
#include "PanelCenter.h"
#include "SharedPages.h"

namespace {

using VeyGame::ClientActivityHeadKey;
using VeyGame::MarketingCenter;

// Records what the model asks of the activity-centre page.
class RecordingPage : public VeyGame::MarketingCenterImpl {
public:
    // Each override adds one short text, such as "refresh 10" or "reward 10 4", so a test can
    // compare the kind, the target and the order of calls in one vector.
    void ResetControllerHead(MarketingCenter*) override { calls.push_back("heads"); }
    void RefreshSubPanel(const ClientActivityHeadKey& key, const VeyGame::ClientActivityContent&) override {
        calls.push_back("refresh " + std::to_string(key.activityId));
    }
    void ReceiveReward(const ClientActivityHeadKey& key, unsigned short index) override {
        calls.push_back("reward " + std::to_string(key.activityId) + " " + std::to_string(index));
    }
    std::vector<std::string> calls;
};

// A registry that holds a recording page under the activity centre's type.
class Panels : public VeyGame::PanelCenter {
public:
    // What the logic asks of the pages reaches the page held here, as the app registers it.
    Panels() { VeyGame::RegisterSharedPages(); }
    // The registry receives a plain pointer to a page that is a member of the fixture, so the page
    // must outlive the registry's use of it.
    void Hold(ZoGUIControl* page) { mPanels[VeyGame::MarketingCenterImpl::kPanelType] = page; }
};

// The order value goes to id2 and the id to id64; the model's keys give them back as order and
// activityId. The braces zero whatever is not set here.
PkgCS::ActivityOnlyStruct Key(std::uint16_t order, std::uint64_t id) {
    PkgCS::ActivityOnlyStruct key{};
    key.id1 = 1;
    key.id2 = order;
    key.id64 = id;
    return key;
}

class MarketingCenterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The global must be set before a test sends its first notification, because the model
        // looks for the page while it handles one.
        VeyGame::PanelCenter::self = mPanels = new Panels();
        mPanels->Hold(&mPage);
    }
    void TearDown() override {
        delete VeyGame::PanelCenter::self;
        // Left null so that a test without the fixture finds no registry instead of a deleted one.
        VeyGame::PanelCenter::self = nullptr;
    }

    // Heads (order, id) in the order given.
    void Heads(const std::vector<std::pair<std::uint16_t, std::uint64_t>>& heads, std::uint16_t count = 0) {
        auto ntf = LogicTest::Make<PkgCS::CSActivityHeadArrayNtf>();
        // A count other than 0 overrides the real number of heads, which lets a test announce more
        // entries than the array holds.
        ntf->headCount = count != 0 ? count : std::uint16_t(heads.size());
        for (std::size_t i = 0; i < heads.size() && i < 32; ++i) {
            ntf->heads[i].key = Key(heads[i].first, heads[i].second);
            // The name and value1 carry the position in the notification, which tells apart two
            // heads with the same key.
            LogicTest::Copy(ntf->heads[i].name, ("tab " + std::to_string(i)).c_str());
            ntf->heads[i].value1 = std::uint16_t(i);
        }
        mCenter.SetActivityHead(*ntf);
    }
    void Body(std::uint16_t order, std::uint64_t id) {
        auto ntf = LogicTest::Make<PkgCS::CSActivityBodyNtf>();
        ntf->key = Key(order, id);
        LogicTest::Copy(ntf->body.text1, "body");
        // Item i starts as {i, 100 + i, 7, 8}, so item 2 holds 102 as its second word. Later
        // checks use these numbers to see which items an update touched.
        for (std::uint16_t i = 0; i < 10; ++i) ntf->body.progress.states[i] = {i, std::uint16_t(100 + i), 7, 8};
        ntf->body.progress.stepCount = 10;
        mCenter.SetActivityContent(*ntf);
    }
    // Returns the first activity with this id in key order, whatever its order value. An unknown
    // id gives a shared empty content, so a failed lookup shows as a failed comparison.
    const VeyGame::ClientActivityContent& Content(std::uint64_t id) const {
        for (const auto& entry : mCenter.GetActivities()) {
            if (entry.first.activityId == id) return entry.second;
        }
        static const VeyGame::ClientActivityContent none;
        return none;
    }

    RecordingPage mPage;
    Panels* mPanels = nullptr;
    MarketingCenter mCenter;
};

TEST_F(MarketingCenterTest, HeadsKeepTheFirst32InKeyOrderAndSkipRepeatedKeys) {
    std::vector<std::pair<std::uint16_t, std::uint64_t>> heads;
    // The order values cycle through 0, 1 and 2. Value 2 falls on i = 2, 5 and so on up to 29,
    // which makes (2, 129) the first key although id 131 is the largest.
    for (std::uint64_t i = 0; i < 32; ++i) heads.push_back({std::uint16_t(i % 3), 100 + i});
    Heads(heads, 40);
    EXPECT_EQ(32u, mCenter.GetActivities().size());
    EXPECT_EQ(std::vector<std::string>{"heads"}, mPage.calls);
    // The largest order value first, then the largest id.
    EXPECT_EQ(2, mCenter.GetActivities().begin()->first.order);
    EXPECT_EQ(129u, mCenter.GetActivities().begin()->first.activityId);
    // An activity has state 1 while just its head is known; its body turns that to 0, as the test
    // of bodies shows.
    EXPECT_EQ(1u, Content(100).state);

    // Equal order value and id: the first entry stays; a different order value is another key.
    Heads({{5, 9}, {5, 9}, {6, 9}});
    ASSERT_EQ(2u, mCenter.GetActivities().size());
    // Larger order values come first, so the last entry is the one of order 5. Its name shows that
    // the first of the two equal heads was kept.
    EXPECT_EQ("tab 0", mCenter.GetActivities().rbegin()->second.name);
}

TEST_F(MarketingCenterTest, KeptKeysAreInvalidAfterNewHeads) {
    Heads({{1, 10}, {2, 20}});
    const ClientActivityHeadKey* kept = &mCenter.GetActivities().begin()->first;
    EXPECT_TRUE(mCenter.IsValidKey(kept));
    const ClientActivityHeadKey copy = *kept;
    // A key is valid by its address in the model, not by its value: an equal copy is refused.
    EXPECT_FALSE(mCenter.IsValidKey(&copy));
    EXPECT_FALSE(mCenter.IsValidKey(nullptr));
    // The same heads arrive again, so the new keys equal the old ones in value, yet the pointer
    // kept from before is refused.
    Heads({{1, 10}, {2, 20}});
    EXPECT_FALSE(mCenter.IsValidKey(kept));
}

TEST_F(MarketingCenterTest, BodiesAndProgressReachOnlyHeldActivities) {
    Heads({{1, 10}});
    // Drops the "heads" call, so that an empty list means the unknown body caused no refresh.
    mPage.calls.clear();
    Body(1, 11);  // not held
    EXPECT_TRUE(mPage.calls.empty());
    Body(1, 10);
    EXPECT_EQ(std::vector<std::string>{"refresh 10"}, mPage.calls);
    EXPECT_EQ(0u, Content(10).state);
    EXPECT_STREQ("body", Content(10).body.text1);

    // Indexes 3, 10 and 100: only item 3 changes, its first word kept.
    auto progress = LogicTest::Make<PkgCS::CSActivityProgressNtf>();
    progress->key = Key(1, 10);
    progress->value = 4;
    progress->stateCount = 3;
    progress->states[0] = {3, 55, 66, 77};
    progress->states[1] = {10, 1, 1, 1};
    progress->states[2] = {100, 2, 2, 2};
    // Taken by value, because the update changes the items in place and a reference would compare
    // an item with itself.
    const PkgCS::ProgressStateStruct item9 = Content(10).Item(9);
    mCenter.UpdateActivityProgress(*progress);
    EXPECT_EQ(4, Content(10).status);
    const PkgCS::ProgressStateStruct& item3 = Content(10).Item(3);
    EXPECT_EQ(3, item3.value1);
    EXPECT_EQ(55, item3.value2);
    EXPECT_EQ(66u, item3.value3);
    EXPECT_EQ(77u, item3.value4);
    EXPECT_EQ(102, Content(10).Item(2).value2);
    EXPECT_EQ(item9.value2, Content(10).Item(9).value2);
    EXPECT_STREQ("body", Content(10).body.text1);
    EXPECT_EQ("refresh 10", mPage.calls.back());
}

TEST_F(MarketingCenterTest, RewardsFindTheActivityByIdAndCheckTheirIndex) {
    // Id 10 exists under order values 1 and 2, and just the second gets a body. The reply names
    // order value 9, which no head has, so a match can come from the id alone.
    Heads({{1, 10}, {2, 10}, {3, 30}});
    Body(2, 10);
    mPage.calls.clear();
    auto reply = LogicTest::Make<PkgCS::CSActivityGetOneProgressRewardRes>();
    reply->progress.key = Key(9, 10);  // the order value does not count
    reply->progress.value = 2;
    reply->progress.stateCount = 10;
    for (std::uint16_t i = 0; i < 10; ++i) reply->progress.states[i] = {std::uint16_t(50 + i), 9, 9, 9};
    struct Row {
        std::uint16_t index;
        std::uint16_t carried;
        bool taken;
    };
    // An index is taken if it is below both the ten items and the number of states the reply
    // carries. Index 9 of 10 and 4 of 5 pass; 10 is past the items, and 5 of 5 is one past the
    // last carried state.
    const Row rows[] = {{9, 10, true}, {10, 10, false}, {5, 5, false}, {4, 5, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.index);
        reply->stepIndex = row.index;
        reply->progress.stateCount = row.carried;
        // The value equals the index, so the status shows whether a reply was applied: after the
        // refused 10 and 5 it still holds 9.
        reply->progress.value = std::uint32_t(row.index);
        mPage.calls.clear();
        mCenter.ReceiveReward(*reply);
        // The first activity with id 10 in key order is the one of order value 2.
        const VeyGame::ClientActivityContent& content = Content(10);
        if (row.taken) {
            EXPECT_EQ(row.index, content.status);
            // The item at the step index takes the reply's state at the same index, so index 4
            // gives 54.
            EXPECT_EQ(50 + row.index, content.Item(row.index).value1);
            EXPECT_EQ(std::vector<std::string>{"reward 10 " + std::to_string(row.index)}, mPage.calls);
        } else {
            EXPECT_NE(row.index, content.status);
            EXPECT_TRUE(mPage.calls.empty());
        }
    }
    // No activity with that id.
    reply->progress.key = Key(1, 99);
    // Index 1 lies within the five states still carried from the last row, so the unknown id is
    // the one reason for the reply to be ignored.
    reply->stepIndex = 1;
    mPage.calls.clear();
    mCenter.ReceiveReward(*reply);
    EXPECT_TRUE(mPage.calls.empty());
}

TEST(MarketingCenterWithoutPage, CallsFindNoPage) {
    MarketingCenter center;
    auto ntf = LogicTest::Make<PkgCS::CSActivityHeadArrayNtf>();
    ntf->headCount = 1;
    center.SetActivityHead(*ntf);
    // Both the notification and this direct call look for a page and must do nothing when there is
    // none. The activity is stored all the same.
    center.DisplayDefaultPage();
    EXPECT_EQ(1u, center.GetActivities().size());
}

}  // namespace
