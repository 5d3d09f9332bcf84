#pragma once

#include <cstdint>
#include <functional>

namespace VeyGame {

// The bridge to the application shell's loading cover. The shell registers its calls at launch;
// a call that is not registered is skipped, as a delegate that does not answer. Status: 0 idle,
// 1 fading in, 2 covered, 3 fading out, 4 uncovered. Main thread only.
class LoadingScene {
public:
    // The shell's four calls; any of them may be empty.
    struct Cover {
        std::function<void()> fadeIn;
        std::function<void()> fadeOut;
        std::function<void()> hide;
        std::function<std::int32_t()> status;
    };

    // Replaces the registered calls (an empty Cover unregisters them).
    static void SetCover(const Cover& cover);

    static void FadeInLoading();
    static void HideLoading();
    static void FadeOutLoading();
    // The cover's status when it answers; otherwise the last stored one.
    static std::int32_t CurrentStatus();

    static bool IsLoadingHandled() { return sLoadingHandled; }

private:
    static bool sLoadingHandled;
    static std::int32_t sLoadingStatus;
};

}  // namespace VeyGame
