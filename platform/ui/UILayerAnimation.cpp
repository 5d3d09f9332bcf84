/*
 * Keeps the animations of each view in a table keyed by the view's address, and computes an
 * animation's value at a given time. A weak pointer beside each key tells a living view from a
 * dead one, so lookups go through Find, which drops stale entries. Each finite animation gets a
 * main queue timer that removes it when its passes are over.
 */
#include "UILayerAnimation.h"

#include <algorithm>
#include <map>
#include <memory>

#include "MainQueue.h"
#include "UIView.h"

namespace ui {

namespace {

struct Attached {
    std::string key;
    LayerAnimation animation;
    uint64_t id;
};

struct Entry {
    std::weak_ptr<View> owner;
    std::vector<Attached> animations;
};

std::map<const View*, Entry>& Entries() {
    static std::map<const View*, Entry> entries;
    return entries;
}

uint64_t gNextId = 1;

// The entry of view when it belongs to the living view (an address may be reused).
Entry* Find(const View* view) {
    auto found = Entries().find(view);
    if (found == Entries().end()) return nullptr;
    if (found->second.owner.expired()) {
        Entries().erase(found);
        return nullptr;
    }
    return &found->second;
}

}  // namespace

LayerAnimation LayerAnimation::Basic(const std::string& keyPath, float from, float to, double duration) {
    LayerAnimation animation;
    animation.kind = kBasic;
    animation.keyPath = keyPath;
    animation.values = {from, to};
    animation.duration = duration;
    return animation;
}

LayerAnimation LayerAnimation::Keyframe(const std::string& keyPath, const std::vector<float>& values, double duration) {
    LayerAnimation animation;
    animation.kind = kKeyframe;
    animation.keyPath = keyPath;
    animation.values = values;
    animation.duration = duration;
    return animation;
}

float LayerAnimation::valueAt(double seconds) const {
    if (values.empty()) return 0.0f;
    // One value has nothing to blend with, and the index arithmetic below needs at least two.
    if (values.size() == 1 || duration <= 0.0) return values.back();
    double t = seconds / duration;
    const double passes = repeatCount > 0.0f ? double(repeatCount) : 1.0;
    // For values 0 and 10, duration 2 and repeatCount 3, second 3 is t = 1.5, which wraps to 0.5
    // and gives 5. From second 6 on the value stays 10.
    if (t >= passes)
        t = 1.0;
    else if (t > 1.0)
        t = std::fmod(t, 1.0);
    if (t < 0.0) t = 0.0;
    const double position = t * double(values.size() - 1);
    // At t = 1 the position is the last index; capping i keeps i + 1 in range, and f becomes 1.
    const size_t i = std::min(size_t(position), values.size() - 2);
    const double f = position - double(i);
    return float(values[i] + (values[i + 1] - values[i]) * f);
}

void LayerAnimations::add(View* view, const LayerAnimation& animation, const std::string& key) {
    if (!view) return;
    Entry* entry = Find(view);
    if (!entry) {
        entry = &Entries()[view];
        entry->owner = view->weak_from_this();
    }
    auto& list = entry->animations;
    list.erase(std::remove_if(list.begin(), list.end(), [&key](const Attached& a) { return a.key == key; }),
               list.end());
    // Keys can be reused, ids are not: the timer of a replaced animation finds no match and leaves
    // its successor alone.
    const uint64_t id = gNextId++;
    list.push_back(Attached{key, animation, id});
    // Endless animations get no timer, and infinity must not reach the integer conversion below.
    if (std::isinf(animation.repeatCount)) return;
    const double passes = animation.repeatCount > 0.0f ? double(animation.repeatCount) : 1.0;
    const int64_t micros = int64_t(animation.duration * passes * 1e6);
    // The raw pointer serves only as a lookup key, so the timer may outlive the view.
    MainQueue::Get()->addTimer(micros > 0 ? micros : 0, 0, [view, id]() {
        Entry* current = Find(view);
        if (!current) return;
        auto& attached = current->animations;
        attached.erase(std::remove_if(attached.begin(), attached.end(), [id](const Attached& a) { return a.id == id; }),
                       attached.end());
    });
}

void LayerAnimations::removeAll(View* view) {
    // Timers still pending for the removed animations later find nothing to erase.
    if (Find(view)) Entries().erase(view);
}

std::vector<LayerAnimation> LayerAnimations::of(const View* view) {
    std::vector<LayerAnimation> result;
    if (Entry* entry = Find(view)) {
        for (const Attached& a : entry->animations) result.push_back(a.animation);
    }
    return result;
}

}  // namespace ui
