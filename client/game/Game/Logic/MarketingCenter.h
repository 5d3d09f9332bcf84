#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "ActivityRecords.h"

namespace VeyGame {

// The key of one activity-centre activity as the server sends it. Two keys are the same activity
// when their order value and activity id agree.
struct ClientActivityHeadKey {
    std::uint16_t word = 0;
    std::uint16_t order = 0;
    std::uint32_t value1 = 0;
    std::uint32_t value2 = 0;
    std::uint64_t activityId = 0;

    static ClientActivityHeadKey From(const PkgCS::ActivityOnlyStruct& key);
    bool operator==(const ClientActivityHeadKey& other) const {
        return order == other.order && activityId == other.activityId;
    }
    // The map's order: the larger order value first, then the larger activity id.
    bool operator>(const ClientActivityHeadKey& other) const {
        return order != other.order ? order > other.order : activityId > other.activityId;
    }
};

// One activity's tab and sub-panel. The body is zero until the server sent it; its progress states
// are the sub-panel's items.
struct ClientActivityContent {
    static constexpr std::size_t kItemCount = 10;

    std::uint32_t state = 1;  // 1: the body has not arrived, 0: it has
    std::string name;
    std::int16_t status = 0;
    std::uint16_t word = 0;
    PkgCS::ActivityBodyStruct body{};

    PkgCS::ProgressStateStruct& Item(std::size_t index) { return body.progress.states[index]; }
    const PkgCS::ProgressStateStruct& Item(std::size_t index) const { return body.progress.states[index]; }
};

// The activity centre's activities of the signed-in player: the heads the server defines and each
// head's sub-panel, kept up to date from the hub's records. The activity-centre page is refreshed
// after every change when it exists.
class MarketingCenter {
public:
    using Activities = std::map<ClientActivityHeadKey, ClientActivityContent, std::greater<ClientActivityHeadKey>>;
    static constexpr std::size_t kMaxHeads = 32;

    MarketingCenter() = default;
    virtual ~MarketingCenter() = default;
    MarketingCenter(const MarketingCenter&) = delete;
    MarketingCenter& operator=(const MarketingCenter&) = delete;

    // Replaces the activities by the first 32 heads (a repeated key is skipped).
    void SetActivityHead(const PkgCS::CSActivityHeadArrayNtf& ntf);
    // The body of a held activity; nothing for an activity not held.
    void SetActivityContent(const PkgCS::CSActivityBodyNtf& ntf);
    // New status and progress of a held activity; a state index past the body's items is logged
    // and skipped.
    void UpdateActivityProgress(const PkgCS::CSActivityProgressNtf& ntf);
    // The reply to a reward request: the activity is found by its activity id alone. An index above
    // 9 or past the states the reply carries changes nothing (logged).
    void ReceiveReward(const PkgCS::CSActivityGetOneProgressRewardRes& res);
    // Whether key points at the key of an activity held now.
    bool IsValidKey(const ClientActivityHeadKey* key) const;
    void DisplayDefaultPage();

    const Activities& GetActivities() const { return mActivities; }
    std::uint32_t mWord = 0;

private:
    Activities mActivities;
    // The activities the last head record replaced, kept one record longer so that no new key can
    // take the place of a key the page still holds from before (IsValidKey compares addresses).
    Activities mRetired;
};

}  // namespace VeyGame
