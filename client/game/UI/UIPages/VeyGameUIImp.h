#pragma once

#include <vector>

#include "VeyWindow.h"

namespace VeyGame {

// The timed round's page (page type 2). So far it has no layout and draws nothing: it keeps the
// time-bar refreshes and the super-mode light calls the round's timers make, in order.
class VeyGameUIImp : public VeyWindow {
public:
    static const ZoRTTI sRTTI;

    enum class Refresh { ComboTime, SuperTime, PromptTime, SuperModeLight };
    struct RefreshCall {
        Refresh what;
        float remaining;
        float fraction;
    };

    VeyGameUIImp() = default;
    ~VeyGameUIImp() override = default;

    const ZoRTTI* GetRTTI() const override { return &sRTTI; }

    // remaining in seconds, fraction of the full time left (0 to 1).
    void RefreshComboTime(float remaining, float fraction) {
        mRefreshCalls.push_back({Refresh::ComboTime, remaining, fraction});
    }
    void RefreshSuperTime(float remaining, float fraction) {
        mRefreshCalls.push_back({Refresh::SuperTime, remaining, fraction});
    }
    void RefreshPromptTime(float remaining, float fraction) {
        mRefreshCalls.push_back({Refresh::PromptTime, remaining, fraction});
    }
    // The combo time ran out.
    void InitSuperModeLight() { mRefreshCalls.push_back({Refresh::SuperModeLight, 0.0f, 0.0f}); }

    std::vector<RefreshCall> mRefreshCalls;
};

}  // namespace VeyGame
