#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "ScoreRecords.h"

namespace PkgCS {
struct CSActivityCenterAddOldActNtf;
struct CSActivityMarkNtf;
}  // namespace PkgCS

namespace VeyGame {

// The window, level range and use limit of one operating activity. Times are server seconds.
struct ActivityBaseInfo {
    std::uint64_t startTime = 0;
    std::uint64_t endTime = 0;
    std::uint64_t activityId = 0;
    std::int32_t minLevel = 0;
    std::int32_t maxLevel = 0;
    std::int32_t useLimit = 0;
};

// A shop or in-round item discount.
struct ActivityDiscountInfo {
    ActivityBaseInfo base;
    std::int32_t discount = 0;
};

// A result-screen bonus: the server's four words, the middle two in percent turned into factors.
struct ActivityAccoutInfo {
    ActivityBaseInfo base;
    std::int32_t value1 = 0;
    float rate1 = 0.0f;
    float rate2 = 0.0f;
    std::int32_t value4 = 0;
};

// A recharge gift as announced.
struct ActivityGiftData {
    std::string longText;
    std::string shortText;
    std::string thirdText;
    bool flag = false;
    std::string entryText;
    ActivityBaseInfo base;
    PkgCS::FirstRecharge recharge{};
};

// The operating activities the server announced and the player's use marks. A member of the
// request hub for the whole run; the hub empties it at every log-in and asks it with the server's
// time and the player's level.
class ActivityData {
public:
    // The item value that means "no in-round item discount".
    static constexpr std::int32_t kNoItemActivity = 100;

    // Empties everything but the two spare texts; the item activity becomes none.
    void ClearData();
    // How often the data was emptied (read by the hub's log-in tests).
    int mClears = 0;

    // Notification 762: replaces discounts, bonuses, heart activities and the item activity by the
    // announced ones; gifts are replaced per activity id. The record is the one the session
    // decoded, read where it lies (it holds 64 activities, about 250 kB).
    void NotifyAddOldActivity(const PkgCS::CSActivityCenterAddOldActNtf& ntf);
    // Notification 805: each mark is inserted or overwrites the mark of its activity id.
    void NotifyActivityMark(const PkgCS::CSActivityMarkNtf& ntf);

    void InsertShopActivity(int key, const ActivityDiscountInfo& info);
    // Whether info is valid now for a player of level: in its level range, not used up and
    // strictly inside its window (a window whose end is before its start wraps round).
    bool CheckVaild(std::uint64_t now, int level, ActivityBaseInfo info) const;

    bool GetShopActivity(std::uint64_t now, int key, int level, int& discount, std::uint64_t& id) const;
    bool GetItemActivity(std::uint64_t now, int level, int& value, std::uint64_t& id) const;
    bool GetAccoutActivity(std::uint64_t now, int level, ActivityAccoutInfo& out) const;
    bool GetHeartActivity(std::uint64_t now, int level, std::uint64_t& id) const;

    struct Mark {
        std::int32_t useCount = 0;
        std::uint64_t periodEnd = 0;
    };
    const std::map<std::uint64_t, Mark>& GetMarks() const { return mMarks; }
    const std::map<std::uint64_t, ActivityGiftData>& GetGifts() const { return mGifts; }

private:
    std::map<std::int32_t, std::vector<ActivityDiscountInfo>> mShopActivities;
    ActivityBaseInfo mItemActivity;
    std::int32_t mItemValue = kNoItemActivity;
    std::map<std::uint64_t, Mark> mMarks;
    std::vector<ActivityAccoutInfo> mAccoutActivities;
    std::vector<ActivityBaseInfo> mHeartActivities;
    std::map<std::uint64_t, ActivityGiftData> mGifts;
    std::string mText1;
    std::string mText2;
};

}  // namespace VeyGame
