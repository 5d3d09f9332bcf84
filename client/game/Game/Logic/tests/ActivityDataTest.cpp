/*
 * Checks how ActivityData decides whether an activity is valid and how it takes in server
 * notifications. Validity combines a time window, a level range and a use limit against the marks
 * received. The helpers build base records, announcement entries and mark notifications, which the
 * tests feed in before querying by time and level. Later tests follow announcements through
 * replacement, gift retention and clearing, and the choice among several shop entries of one key.
 */
#include <vector>

#include <gtest/gtest.h>

#include "AccountRecords.h"
#include "ActivityData.h"
#include "GameEvent.h"
#include "LogicTestSupport.h"
#include "TalumTestSupport.h"

namespace {

using VeyGame::ActivityBaseInfo;
using VeyGame::ActivityData;

// The defaults let level 5, which most tests use, pass the level range, so a test varies only the
// condition it is about.
ActivityBaseInfo Base(std::uint64_t start, std::uint64_t end, std::uint64_t id, int minLevel = 1, int maxLevel = 99,
                      int useLimit = 3) {
    ActivityBaseInfo base;
    base.startTime = start;
    base.endTime = end;
    base.activityId = id;
    base.minLevel = minLevel;
    base.maxLevel = maxLevel;
    base.useLimit = useLimit;
    return base;
}

// Writes the base values into the entry's generic fields, from which ActivityData must rebuild
// them. Call it before filling the kind's own fields, so that construct(kind) has already run when
// they are written.
void SetEntry(PkgCS::CSActivityData& entry, std::uint32_t kind, const ActivityBaseInfo& base) {
    entry.elem.activityType = kind;
    entry.elem.activity.construct(kind);
    entry.longValue1 = base.startTime;
    entry.longValue2 = base.endTime;
    entry.longValue3 = base.activityId;
    entry.value1 = std::uint32_t(base.minLevel);
    entry.value2 = std::uint32_t(base.maxLevel);
    entry.value3 = std::uint32_t(base.useLimit);
}

// As the session hands a notification over: the decoded record (the length is the packed one's).
void Feed(ActivityData& data, const PkgCS::CSActivityCenterAddOldActNtf& ntf) { data.NotifyAddOldActivity(ntf); }

// Sends all marks in one notification; the list must fit the record's fixed marks array, as
// nothing here checks its size.
void FeedMarks(ActivityData& data, const std::vector<PkgCS::activitymark>& marks) {
    auto ntf = LogicTest::Make<PkgCS::CSActivityMarkNtf>();
    ntf->markCount = std::int32_t(marks.size());
    for (std::size_t i = 0; i < marks.size(); ++i) ntf->marks[i] = marks[i];
    data.NotifyActivityMark(*ntf);
}

class ActivityDataTest : public TalumTest::FrameworkTest {};

TEST_F(ActivityDataTest, WindowsAreStrictAndAWindowEndingBeforeItsStartWraps) {
    ActivityData data;
    struct Row {
        std::uint64_t start, end, now;
        bool valid;
    };
    // Both bounds are exclusive: for 100 to 200, time 101 is valid but 100 and 200 are not. When
    // the end precedes the start, the gap between them is the invalid part, so 200 to 100 refuses
    // 150 yet accepts 250 and 50.
    const Row rows[] = {
        {100, 200, 100, false},
        {100, 200, 101, true},
        {100, 200, 199, true},
        {100, 200, 200, false},
        {100, 100, 100, false},
        // Wrapped: valid after the start or before the end.
        {200, 100, 250, true},
        {200, 100, 50, true},
        {200, 100, 150, false},
        {200, 100, 200, false},
        {200, 100, 100, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.start << ".." << row.end << " at " << row.now);
        // Activity 1 has no marks and level 5 is within range, so the window alone decides each
        // row.
        EXPECT_EQ(row.valid, data.CheckVaild(row.now, 5, Base(row.start, row.end, 1)));
    }
    // Outside the level range, even inside the window.
    EXPECT_FALSE(data.CheckVaild(150, 4, Base(100, 200, 1, 5, 9)));
    // The level bounds, unlike the time bounds, are inclusive: with 5 to 9, level 9 passes while 4
    // and 10 fail.
    EXPECT_FALSE(data.CheckVaild(150, 10, Base(100, 200, 1, 5, 9)));
    EXPECT_TRUE(data.CheckVaild(150, 9, Base(100, 200, 1, 5, 9)));
}

TEST_F(ActivityDataTest, MarksBlockOnlyWhileTheirPeriodLasts) {
    ActivityData data;
    // Activity 7 used 3 times in a period ending at 150; activity 8 used 5 times in a period past.
    FeedMarks(data, {{7, 3, 150}, {8, 5, 90}, {9, 1, 500}});
    // Three uses against a limit of 3 block the activity, because the mark's period runs to 150
    // and the time is 120. A limit of 4 leaves one use.
    EXPECT_FALSE(data.CheckVaild(120, 5, Base(100, 200, 7, 1, 99, 3)));
    EXPECT_TRUE(data.CheckVaild(120, 5, Base(100, 200, 7, 1, 99, 4)));
    // Five uses exceed the limit of 3, but that period ended at 90, before time 120, so they no
    // longer count.
    EXPECT_TRUE(data.CheckVaild(120, 5, Base(100, 200, 8, 1, 99, 3)));
    // A use limit of 0 with a current mark blocks.
    EXPECT_FALSE(data.CheckVaild(120, 5, Base(100, 200, 9, 1, 99, 0)));
    // A later mark overwrites the count and period.
    FeedMarks(data, {{7, 1, 150}});
    // The count becomes 1 rather than 3 + 1 = 4, so activity 7 is valid again under its limit of
    // 3.
    EXPECT_EQ(1, data.GetMarks().at(7).useCount);
    EXPECT_TRUE(data.CheckVaild(120, 5, Base(100, 200, 7, 1, 99, 3)));
}

TEST_F(ActivityDataTest, AnnouncementsReplaceEachKindAndKeepGifts) {
    int posted = 0;
    // The probe captures posted by reference and filters on the event id, so other events leave
    // the count alone.
    TalumTest::EventProbe::AddProbedEntity(3, [&posted](Talum::Event* event) {
        if (event->mID == VeyGame::GameEvent_ActivitiesAdded) ++posted;
    });
    ActivityData data;
    int value = 0;
    std::uint64_t id = 0;
    EXPECT_FALSE(data.GetItemActivity(150, 5, value, id));

    // One notification carries five kinds, each with its own activity id from 11 to 15, so an
    // answer taken from the wrong entry shows up in the id.
    auto ntf = LogicTest::Make<PkgCS::CSActivityCenterAddOldActNtf>();
    ntf->activityCount = 5;
    SetEntry(ntf->activities[0], 0, Base(100, 200, 11));
    ntf->activities[0].elem.activity.VeyPurchaseDiscount.value1 = 0;
    ntf->activities[0].elem.activity.VeyPurchaseDiscount.value2 = 80;
    SetEntry(ntf->activities[1], 1, Base(100, 200, 12));
    // For a shop discount, value1 is the key the query must name and value2 the discount returned.
    ntf->activities[1].elem.activity.VeyPurchaseDiscount.value1 = 4;
    ntf->activities[1].elem.activity.VeyPurchaseDiscount.value2 = 70;
    SetEntry(ntf->activities[2], 2, Base(100, 200, 13));
    SetEntry(ntf->activities[3], 4, Base(100, 200, 14));
    // The middle two values are percentages: 150 and 25 come back as the rates 1.5 and 0.25, while
    // 1 and 4 stay whole numbers.
    ntf->activities[3].elem.activity.VeyGameReward = {1, 150, 25, 4};
    SetEntry(ntf->activities[4], 6, Base(100, 200, 15));
    LogicTest::Copy(ntf->activities[4].elem.text1, "long");
    LogicTest::Copy(ntf->activities[4].elem.text2, "short");
    // Any non-zero value should read as true; 2 shows that the flag is not compared with 1.
    ntf->activities[4].elem.value1 = 2;
    LogicTest::Copy(ntf->activities[4].text, "entry");
    Feed(data, *ntf);
    // The event is posted once per notification, not once for each of its five entries.
    EXPECT_EQ(1, posted);

    EXPECT_TRUE(data.GetItemActivity(150, 5, value, id));
    EXPECT_EQ(80, value);
    EXPECT_EQ(11u, id);
    int discount = 0;
    EXPECT_TRUE(data.GetShopActivity(150, 4, 5, discount, id));
    EXPECT_EQ(70, discount);
    EXPECT_EQ(12u, id);
    // The arguments are time, key and level; key 5 has no entry, although time and level would
    // both pass.
    EXPECT_FALSE(data.GetShopActivity(150, 5, 5, discount, id));
    EXPECT_TRUE(data.GetHeartActivity(150, 5, id));
    EXPECT_EQ(13u, id);
    VeyGame::ActivityAccoutInfo bonus;
    EXPECT_TRUE(data.GetAccoutActivity(150, 5, bonus));
    EXPECT_EQ(14u, bonus.base.activityId);
    EXPECT_EQ(1, bonus.value1);
    EXPECT_FLOAT_EQ(1.5f, bonus.rate1);
    EXPECT_FLOAT_EQ(0.25f, bonus.rate2);
    EXPECT_EQ(4, bonus.value4);
    ASSERT_EQ(1u, data.GetGifts().count(15));
    const VeyGame::ActivityGiftData& gift = data.GetGifts().at(15);
    EXPECT_EQ("long", gift.longText);
    EXPECT_EQ("short", gift.shortText);
    EXPECT_TRUE(gift.flag);
    EXPECT_EQ("entry", gift.entryText);

    // An announcement without an item activity: none any more, and the other kinds are replaced;
    // the gift stays.
    auto next = LogicTest::Make<PkgCS::CSActivityCenterAddOldActNtf>();
    next->activityCount = 1;
    // This window also contains time 150, so the refusals below come from the replaced kinds and
    // not from an expired period.
    SetEntry(next->activities[0], 3, Base(100, 200, 16));
    Feed(data, *next);
    EXPECT_FALSE(data.GetItemActivity(150, 5, value, id));
    EXPECT_FALSE(data.GetShopActivity(150, 4, 5, discount, id));
    EXPECT_FALSE(data.GetHeartActivity(150, 5, id));
    EXPECT_FALSE(data.GetAccoutActivity(150, 5, bonus));
    EXPECT_EQ(1u, data.GetGifts().count(15));
    EXPECT_EQ(2, posted);

    // The first announcement again brings its item activity back.
    Feed(data, *ntf);
    EXPECT_TRUE(data.GetItemActivity(150, 5, value, id));
    EXPECT_EQ(3, posted);

    // Unlike a new announcement, clearing drops the gifts too.
    data.ClearData();
    EXPECT_FALSE(data.GetItemActivity(150, 5, value, id));
    EXPECT_TRUE(data.GetGifts().empty());
}

TEST_F(ActivityDataTest, TheFirstValidShopEntryOfAKeyAnswers) {
    ActivityData data;
    // All three entries share key 9 and are inserted in this order, which decides the answer when
    // several are valid at once.
    VeyGame::ActivityDiscountInfo over{Base(100, 200, 1), 50};
    VeyGame::ActivityDiscountInfo later{Base(300, 400, 2), 60};
    VeyGame::ActivityDiscountInfo wrapped{Base(500, 150, 3), 70};
    data.InsertShopActivity(9, over);
    data.InsertShopActivity(9, later);
    data.InsertShopActivity(9, wrapped);
    int discount = 0;
    std::uint64_t id = 0;
    // At 350 the first window is over and the wrapped one, valid after 500 or before 150, is in
    // its gap, so only the second entry answers.
    ASSERT_TRUE(data.GetShopActivity(350, 9, 5, discount, id));
    EXPECT_EQ(60, discount);
    // At 120 both the first and the wrapped entry are valid; the one inserted first wins with 50,
    // not 70.
    ASSERT_TRUE(data.GetShopActivity(120, 9, 5, discount, id));
    EXPECT_EQ(50, discount);
    // At 600 only the wrapped entry is valid, by lying after its start of 500.
    ASSERT_TRUE(data.GetShopActivity(600, 9, 5, discount, id));
    EXPECT_EQ(3u, id);
}

}  // namespace
