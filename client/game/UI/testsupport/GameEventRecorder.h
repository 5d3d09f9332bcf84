#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include "CommonEvent.h"
#include "Entity/Component/Component.h"
#include "Event/Event.h"
#include "RemoveLogic/Common/Any.h"

namespace PageTest {

// One game event as a recorder saw it: id, the int its data pointed to (for the ids the recorder
// reads as int data), the data word, and the values of a common event.
struct Seen {
    std::int32_t id = 0;
    std::int32_t value = 0;
    void* data = nullptr;
    std::vector<VeyGame::Any> args;
};

// Records every game event (kind 10) that reaches its entity. It is a family of its own (15, or
// another the test gives it where the entity holds one already), so it sits beside the entity's
// other components. Header only: the test supports of other modules include it without linking the
// page harness.
class EventRecorder : public Talum::Component {
public:
    inline static const Talum::RTTI sRTTI{"EventRecorder", &Talum::Component::sRTTI};
    static constexpr std::uint32_t kFamily = 15;

    // intData: the ids whose data points to an int32 (read into Seen::value).
    explicit EventRecorder(std::set<std::int32_t> intData = {}, std::uint32_t family = kFamily)
        : mIntData(std::move(intData)), mFamily(family) {}
    const Talum::RTTI* GetRTTI() const override { return &sRTTI; }
    Talum::Component* Clone() const override { return new EventRecorder(mIntData, mFamily); }
    std::uint32_t GetFamily() const override { return mFamily; }
    void OnEvent(Talum::Event* event) override {
        if (!event || event->mType != Talum::kEventTypeEntity) return;
        Seen seen;
        seen.id = event->mID;
        seen.data = event->mData;
        if (mIntData.count(event->mID) && event->mData) seen.value = *static_cast<std::int32_t*>(event->mData);
        if (const VeyGame::CommonEvent* common = VeyGame::CommonEvent::From(event)) seen.args = common->mArgs;
        mSeen.push_back(seen);
    }

    std::vector<std::int32_t> Ids() const {
        std::vector<std::int32_t> ids;
        for (const Seen& s : mSeen) ids.push_back(s.id);
        return ids;
    }
    // The last event of that id, null when none.
    const Seen* Last(std::int32_t id) const {
        for (auto it = mSeen.rbegin(); it != mSeen.rend(); ++it) {
            if (it->id == id) return &*it;
        }
        return nullptr;
    }
    int Count(std::int32_t id) const {
        int n = 0;
        for (const Seen& s : mSeen) n += s.id == id ? 1 : 0;
        return n;
    }

    std::vector<Seen> mSeen;

private:
    std::set<std::int32_t> mIntData;
    std::uint32_t mFamily;
};

}  // namespace PageTest
