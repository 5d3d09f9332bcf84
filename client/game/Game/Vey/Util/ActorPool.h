#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <type_traits>
#include <utility>

namespace VeyGame {

// The idle sprite actors of one effect layer: filled up front, one more made whenever a caller
// finds it empty, never shrunk. The pool owns its idle actors; an actor taken out belongs to the
// node it is hung below until it is given back. Main thread only.
template <class Actor>
class ActorPool {
public:
    using Maker = std::function<Actor*()>;

    // maker makes each new actor (a plain new Actor when empty).
    explicit ActorPool(Maker maker = nullptr) : mMake(std::move(maker)) {}
    ~ActorPool() { Release(); }
    ActorPool(const ActorPool&) = delete;
    ActorPool& operator=(const ActorPool&) = delete;

    // Makes n more idle actors.
    void Expand(int n) {
        for (int i = 0; i < n; ++i) mIdle.push_back(Make());
        mMade += n;
    }
    // The oldest idle actor, made first when there is none.
    Actor* Take() {
        if (mIdle.empty()) Expand(1);
        Actor* actor = mIdle.front();
        mIdle.pop_front();
        return actor;
    }
    // An actor back among the idle ones, last in line; nothing for null.
    void Give(Actor* actor) {
        if (actor != nullptr) mIdle.push_back(actor);
    }
    // Destroys the idle actors; the actors still out are the takers' to destroy.
    void Release() {
        for (Actor* actor : mIdle) actor->DeleteThis();
        mIdle.clear();
    }
    // Destroys the idle actors and makes n new ones, counting from 0 again.
    void Refill(int n) {
        Release();
        mMade = 0;
        Expand(n);
    }

    // Actors made since the last refill, idle or out.
    int Made() const { return mMade; }
    std::size_t IdleCount() const { return mIdle.size(); }
    const std::list<Actor*>& Idle() const { return mIdle; }

private:
    Actor* Make() {
        if (mMake) return mMake();
        if constexpr (std::is_default_constructible_v<Actor>) {
            return new Actor();
        } else {
            return nullptr;  // a pool of such actors is always given a maker
        }
    }

    Maker mMake;
    std::list<Actor*> mIdle;  // owned
    int mMade = 0;
};

}  // namespace VeyGame
