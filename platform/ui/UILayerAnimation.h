#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace ui {

class View;

// A layer animation of one key path ("opacity", "transform.scale", ...): basic (from the first
// value to the second) or key-frame (through all values evenly spaced). It changes no model value:
// a finished one is removed (unless it repeats for ever), and the view keeps what it had.
struct LayerAnimation {
    enum Kind { kBasic = 0, kKeyframe = 1 };
    enum Timing { kLinear = 0, kEaseIn = 1, kEaseOut = 2, kEaseInEaseOut = 3 };
    static constexpr float kRepeatForever = HUGE_VALF;

    Kind kind = kBasic;
    std::string keyPath;
    std::vector<float> values;
    double duration = 0.25;
    float repeatCount = 0.0f;
    Timing timing = kLinear;

    static LayerAnimation Basic(const std::string& keyPath, float from, float to, double duration);
    static LayerAnimation Keyframe(const std::string& keyPath, const std::vector<float>& values, double duration);
    // The value at seconds after the start (repeats wrap around; linear between values).
    float valueAt(double seconds) const;
};

// The animations attached to views' layers, by key. A view's entries go when it dies. The end of
// an animation is timed on the main queue's clock. Main thread.
class LayerAnimations {
public:
    // Replaces the animation under key. view must be owned by a shared pointer.
    static void add(View* view, const LayerAnimation& animation, const std::string& key);
    static void removeAll(View* view);
    // The animations still attached to view, in the order added.
    static std::vector<LayerAnimation> of(const View* view);
};

}  // namespace ui
