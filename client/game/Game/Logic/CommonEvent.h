#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "Event/Event.h"
#include "JqPlatformRecords.h"
#include "RemoveLogic/Common/Any.h"

namespace VeyGame {

// A game event (kind 10 for the pages and components) that carries a list of typed values after its
// data pointer. It is made on the stack, handed to a manager's OnEvent and dropped when that
// returns: the values are owned and die with it, the data pointer is not. The poster appends the
// values in order; receivers read them in that order and get 0, false or null for a value of
// another type or one past the end.
class CommonEvent : public Talum::Event {
public:
    static const Talum::RTTI sRTTI;

    CommonEvent(std::uint32_t kind, std::int32_t id, void* data, bool flag) : Talum::Event(kind, id, data) {
        // The framework's own flag stays set; the second flag is the inverse of the poster's.
        mPropagate = true;
        mFlag = !flag;
    }
    const Talum::RTTI* GetRTTI() const override { return &sRTTI; }

    // Appends one value.
    template <typename T>
    CommonEvent& Add(T&& value) {
        mArgs.emplace_back(std::forward<T>(value));
        return *this;
    }
    // Value i read as T (T{} when absent or of another type).
    template <typename T>
    T Get(std::size_t i) const {
        return i < mArgs.size() ? mArgs[i].get<T>() : T{};
    }
    std::size_t Count() const { return mArgs.size(); }

    // The event behind a game event's pointer when it is a common event, else null.
    static const CommonEvent* From(const Talum::Event* event) {
        return event && event->GetRTTI()->IsKindOf(&sRTTI) ? static_cast<const CommonEvent*>(event) : nullptr;
    }

    std::vector<Any> mArgs;
    // A word receivers may use; 0 as made.
    std::int32_t mWord = 0;
};

// Key/value pairs the request hub keeps for the crash reporter.
class GameCustomException {
public:
    GameCustomException() = default;
    ~GameCustomException() {
        mPairs.clear();
        mPairs.shrink_to_fit();
    }

    std::vector<KVPair> mPairs;
};

}  // namespace VeyGame
