/*
 * Applies the server's activity records to a map of activities and tells the page hooks, when
 * there are any, about each applied change. A head record comes first and defines which activities
 * exist; body, progress and reward records then fill in entries already held and are dropped for
 * others. Each entry starts in state 1 and goes to 0 when its body arrives.
 */
#include "MarketingCenter.h"

#include <algorithm>
#include <cstring>

#include "PageHooks.h"
#include "ubxDebug.h"

namespace VeyGame {

ClientActivityHeadKey ClientActivityHeadKey::From(const PkgCS::ActivityOnlyStruct& key) {
    ClientActivityHeadKey out;
    out.word = key.id1;
    out.order = key.id2;
    out.value1 = key.id3;
    out.value2 = key.id4;
    out.activityId = key.id64;
    return out;
}

void MarketingCenter::SetActivityHead(const PkgCS::CSActivityHeadArrayNtf& ntf) {
    // The order matters: clearing first frees the generation before last and leaves an empty map
    // to swap in. The swap moves no entries, so the keys just replaced keep their addresses.
    mRetired.clear();
    mRetired.swap(mActivities);
    const std::size_t count = std::min<std::size_t>(ntf.headCount, kMaxHeads);
    for (std::size_t i = 0; i < count; ++i) {
        const PkgCS::ActivityHeadStruct& head = ntf.heads[i];
        ClientActivityContent content;
        content.state = 1;
        // The length is bounded by the field, since a name that fills it has no terminating zero.
        content.name = std::string(head.name, strnlen(head.name, sizeof(head.name)));
        content.status = static_cast<std::int16_t>(head.value1);
        content.word = head.value2;
        mActivities.emplace(ClientActivityHeadKey::From(head.key), std::move(content));
    }
    if (PageHooks* pages = PageHooks::Get()) pages->ActivityHeadsChanged(this);
}

void MarketingCenter::SetActivityContent(const PkgCS::CSActivityBodyNtf& ntf) {
    // The map compares only order value and activity id, so a record whose other key fields differ
    // still finds the entry, and the held key keeps its old fields.
    const auto found = mActivities.find(ClientActivityHeadKey::From(ntf.key));
    if (found == mActivities.end()) {
        return;
    }
    found->second.state = 0;
    // Replaces the whole body, including progress items that UpdateActivityProgress wrote before
    // it arrived.
    found->second.body = ntf.body;
    if (PageHooks* pages = PageHooks::Get()) pages->ActivityChanged(found->first, found->second);
}

void MarketingCenter::UpdateActivityProgress(const PkgCS::CSActivityProgressNtf& ntf) {
    const auto found = mActivities.find(ClientActivityHeadKey::From(ntf.key));
    if (found == mActivities.end()) {
        return;
    }
    ClientActivityContent& content = found->second;
    content.status = static_cast<std::int16_t>(ntf.value);
    const std::size_t count = std::min<std::size_t>(ntf.stateCount, ClientActivityContent::kItemCount);
    for (std::size_t i = 0; i < count; ++i) {
        const PkgCS::ProgressStateStruct& progress = ntf.states[i];
        if (progress.value1 >= ClientActivityContent::kItemCount) {
            // Only the body's ten states are items; anything further would land on its texts.
            ubxDebug("activity centre: progress for item %u of activity %llu ignored\n", unsigned(progress.value1),
                     static_cast<unsigned long long>(found->first.activityId));
            continue;
        }
        // value1 selects the item and is not copied: a state with value1 4 updates item 4 wherever
        // it stands in the record.
        PkgCS::ProgressStateStruct& item = content.Item(progress.value1);
        item.value2 = progress.value2;
        item.value3 = progress.value3;
        item.value4 = progress.value4;
    }
    if (PageHooks* pages = PageHooks::Get()) pages->ActivityChanged(found->first, content);
}

void MarketingCenter::ReceiveReward(const PkgCS::CSActivityGetOneProgressRewardRes& res) {
    const std::uint64_t id = res.progress.key.id64;
    // If several held activities share the id, the one with the largest order value is found, as
    // the map puts it first.
    const auto found = std::find_if(mActivities.begin(), mActivities.end(),
                                    [id](const Activities::value_type& entry) { return entry.first.activityId == id; });
    if (found == mActivities.end()) {
        return;
    }
    const std::uint16_t index = res.stepIndex;
    // Both limits are needed: with 3 states in the reply, index 2 passes and index 3 does not, and
    // 9 is the last item of a body.
    if (index > 9 || index >= res.progress.stateCount) {
        ubxDebug("activity centre: reward index %u of activity %llu outside the reply's %u states, ignored\n",
                 unsigned(index), static_cast<unsigned long long>(id), unsigned(res.progress.stateCount));
        return;
    }
    found->second.status = static_cast<std::int16_t>(res.progress.value);
    // Here the position in the reply selects the item, and the whole state is copied, value1
    // included.
    found->second.Item(index) = res.progress.states[index];
    if (PageHooks* pages = PageHooks::Get()) pages->ActivityRewardReceived(found->first, index);
}

bool MarketingCenter::IsValidKey(const ClientActivityHeadKey* key) const {
    if (key == nullptr) {
        return false;
    }
    for (const auto& entry : mActivities) {
        // Compares addresses and never reads through key, so a pointer to an entry since replaced
        // can be passed and gives false.
        if (&entry.first == key) {
            return true;
        }
    }
    return false;
}

void MarketingCenter::DisplayDefaultPage() {
    if (PageHooks* pages = PageHooks::Get()) pages->ShowActivityDefaultPage(this);
}

}  // namespace VeyGame
