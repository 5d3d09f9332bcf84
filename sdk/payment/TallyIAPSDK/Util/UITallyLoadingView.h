#pragma once

#include <cstdint>
#include <memory>

#include "MainQueue.h"
#include "UIControls.h"

namespace Corvane {
namespace Tally {
namespace IAP {

// The pulsing icon of the waiting overlay: "vendpay_load" whose alpha climbs from 0.5 to 1.0 in
// five steps of 0.2 s and falls back in five, for as long as the view lives. Main thread.
class UITallyLoadingView : public ui::View {
public:
    static constexpr double kStepSeconds = 0.2;

    static std::shared_ptr<UITallyLoadingView> tallyLoadingView();
    // Keeps frame's origin and takes the icon's size (zero without the picture).
    explicit UITallyLoadingView(const ui::Rect& frame);
    ~UITallyLoadingView() override;

    void layoutSubviews();
    // One step of the pulse; the next is scheduled while the view runs.
    void onTimer();
    uint32_t cnt() const { return mCnt; }
    bool running() const { return mRunning; }
    ui::ImageView* icon() const { return mIcon.get(); }

private:
    std::shared_ptr<ui::ImageView> mIcon;
    uint32_t mCnt = 0;
    bool mRunning = true;
    MainQueue::TimerId mTimer = 0;
    std::shared_ptr<bool> mAlive;
};

}  // namespace IAP
}  // namespace Tally
}  // namespace Corvane
