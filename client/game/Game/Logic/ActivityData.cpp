/*
 * Sorts the server's announced activities by kind and answers, for a given time and level, which
 * one applies. NotifyAddOldActivity fills the lists, NotifyActivityMark records the player's use
 * counts, and the four activity getters pass candidates through CheckVaild, which joins an
 * activity to its mark by activity id. Marks are kept apart from the lists and survive a new
 * announcement, so either notification may come first.
 */
#include "ActivityData.h"

#include "AccountRecords.h"
#include "CSPKG.h"
#include "Entity/EntityManager.h"
#include "Event/Event.h"
#include "GameEvent.h"
#include "XpkBuf.h"

namespace VeyGame {

namespace {

ActivityBaseInfo BaseOf(const PkgCS::CSActivityData& entry) {
    ActivityBaseInfo base;
    base.startTime = entry.longValue1;
    base.endTime = entry.longValue2;
    base.activityId = entry.longValue3;
    base.minLevel = static_cast<std::int32_t>(entry.value1);
    base.maxLevel = static_cast<std::int32_t>(entry.value2);
    base.useLimit = static_cast<std::int32_t>(entry.value3);
    return base;
}

}  // namespace

// mItemActivity keeps its old window here; resetting mItemValue is enough, since GetItemActivity
// looks at that value first.
void ActivityData::ClearData() {
    ++mClears;
    mMarks.clear();
    mShopActivities.clear();
    mAccoutActivities.clear();
    mHeartActivities.clear();
    mGifts.clear();
    mItemValue = kNoItemActivity;
}

void ActivityData::NotifyAddOldActivity(const PkgCS::CSActivityCenterAddOldActNtf& ntf) {
    mShopActivities.clear();
    mAccoutActivities.clear();
    mHeartActivities.clear();
    mItemValue = kNoItemActivity;
    for (std::int32_t i = 0; i < ntf.activityCount; ++i) {
        const PkgCS::CSActivityData& entry = ntf.activities[i];
        const PkgCS::ActivityDataElem& elem = entry.elem;
        const ActivityBaseInfo base = BaseOf(entry);
        // The kind was read as a signed word: the arms below are its only meanings.
        switch (static_cast<std::int32_t>(elem.activityType)) {
            case 0:
                // There is one slot, so with two entries of this kind the later one wins. A value
                // of 100 equals kNoItemActivity and reads as no discount.
                mItemActivity = base;
                mItemValue = static_cast<std::int32_t>(elem.activity.VeyPurchaseDiscount.value2);
                break;
            case 1: {
                ActivityDiscountInfo info;
                info.base = base;
                info.discount = static_cast<std::int32_t>(elem.activity.VeyPurchaseDiscount.value2);
                InsertShopActivity(static_cast<int>(elem.activity.VeyPurchaseDiscount.value1), info);
                break;
            }
            case 2:
                mHeartActivities.push_back(base);
                break;
            case 4: {
                const PkgCS::VeyGameReward& reward = elem.activity.VeyGameReward;
                ActivityAccoutInfo info;
                info.base = base;
                info.value1 = static_cast<std::int32_t>(reward.value1);
                // A word of 150 becomes a factor of 1.5; dividing by 100.0 rather than 100 keeps
                // the fraction.
                info.rate1 = static_cast<float>(reward.value2 / 100.0);
                info.rate2 = static_cast<float>(reward.value3 / 100.0);
                info.value4 = static_cast<std::int32_t>(reward.value4);
                mAccoutActivities.push_back(info);
                break;
            }
            case 6: {
                // An id seen before reuses its entry, so each field is written again, thirdText
                // included, and nothing of the earlier gift remains.
                ActivityGiftData& gift = mGifts[base.activityId];
                gift.longText = elem.text1;
                gift.shortText = elem.text2;
                gift.thirdText.clear();
                gift.flag = elem.value1 != 0;
                gift.entryText = entry.text;
                gift.base = base;
                gift.recharge = elem.activity.FirstRecharge;
                break;
            }
            default:
                break;
        }
    }
    // Sent after the loop, so that listeners asking the getters see the whole new set; with no
    // entity manager the lists are still updated.
    Talum::Event added(Talum::kEventTypeEntity, GameEvent_ActivitiesAdded, nullptr);
    if (Talum::EntityManager::self != nullptr) {
        Talum::EntityManager::self->OnEvent(&added);
    }
}

void ActivityData::NotifyActivityMark(const PkgCS::CSActivityMarkNtf& ntf) {
    for (std::int32_t i = 0; i < ntf.markCount; ++i) {
        const PkgCS::activitymark& mark = ntf.marks[i];
        Mark& kept = mMarks[mark.activityId];
        kept.useCount = static_cast<std::int32_t>(mark.value1);
        kept.periodEnd = mark.markTime;
    }
}

void ActivityData::InsertShopActivity(int key, const ActivityDiscountInfo& info) {
    mShopActivities[key].push_back(info);
}

bool ActivityData::CheckVaild(std::uint64_t now, int level, ActivityBaseInfo info) const {
    if (level < info.minLevel || level > info.maxLevel) {
        return false;
    }
    // A mark blocks only while its period runs and its uses reach the limit: with useLimit 3,
    // useCount 3 and periodEnd 500 the activity is refused up to 500 and open again from 501.
    // Without a mark the limit is not consulted.
    const auto mark = mMarks.find(info.activityId);
    if (mark != mMarks.end() && mark->second.periodEnd >= now && mark->second.useCount >= info.useLimit) {
        return false;
    }
    // A window of 100 to 200 admits 101 to 199. Equal times come here too and admit nothing.
    if (info.endTime >= info.startTime) {
        return info.startTime < now && now < info.endTime;
    }
    // A window of 200 to 100 wraps: 201 and above or 99 and below pass, 100 to 200 do not.
    return info.startTime < now || now < info.endTime;
}

bool ActivityData::GetShopActivity(std::uint64_t now, int key, int level, int& discount, std::uint64_t& id) const {
    const auto list = mShopActivities.find(key);
    if (list == mShopActivities.end()) {
        return false;
    }
    // The first valid entry in announced order wins, whatever discount a later one has; on false,
    // discount and id stay untouched.
    for (const ActivityDiscountInfo& info : list->second) {
        if (CheckVaild(now, level, info.base)) {
            discount = info.discount;
            id = info.base.activityId;
            return true;
        }
    }
    return false;
}

bool ActivityData::GetItemActivity(std::uint64_t now, int level, int& value, std::uint64_t& id) const {
    if (mItemValue == kNoItemActivity || !CheckVaild(now, level, mItemActivity)) {
        return false;
    }
    value = mItemValue;
    id = mItemActivity.activityId;
    return true;
}

bool ActivityData::GetAccoutActivity(std::uint64_t now, int level, ActivityAccoutInfo& out) const {
    for (const ActivityAccoutInfo& info : mAccoutActivities) {
        if (CheckVaild(now, level, info.base)) {
            out = info;
            return true;
        }
    }
    return false;
}

bool ActivityData::GetHeartActivity(std::uint64_t now, int level, std::uint64_t& id) const {
    for (const ActivityBaseInfo& info : mHeartActivities) {
        if (CheckVaild(now, level, info)) {
            id = info.activityId;
            return true;
        }
    }
    return false;
}

}  // namespace VeyGame
