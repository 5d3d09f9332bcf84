#include "UITallyLoadingView.h"

#include "CommonUtility.h"
#include "Picture.h"
#include "VqTallyImageHelper.h"

namespace Corvane {
namespace Tally {
namespace IAP {

std::shared_ptr<UITallyLoadingView> UITallyLoadingView::tallyLoadingView() {
    return std::make_shared<UITallyLoadingView>(ui::Rect());
}

UITallyLoadingView::UITallyLoadingView(const ui::Rect& frame)
    : ui::View(frame), mIcon(std::make_shared<ui::ImageView>()), mAlive(std::make_shared<bool>(true)) {
    mIcon->image = CommonUtility::imageNamed("vendpay_load");
    const ui::Size size = VqTallyImageHelper::pointSize(mIcon->image);
    setFrame(ui::Rect{frame.x, frame.y, size.width, size.height});
    mIcon->tag = 1;
    mIcon->setAlpha(0.5f);
    addSubview(mIcon);
    layoutSubviews();
    std::weak_ptr<bool> alive = mAlive;
    mTimer = MainQueue::Get()->addTimer(int64_t(kStepSeconds * 1e6), 0, [this, alive]() {
        if (alive.lock()) onTimer();
    });
}

UITallyLoadingView::~UITallyLoadingView() {
    mRunning = false;
    MainQueue::Get()->cancelTimer(mTimer);
}

void UITallyLoadingView::layoutSubviews() { mIcon->setFrame(ui::Rect{0, 0, bounds().width, bounds().height}); }

void UITallyLoadingView::onTimer() {
    ++mCnt;
    if (mCnt <= 5) {
        mIcon->setAlpha(mIcon->alpha() + 0.1f);
    } else if (mCnt <= 10) {
        mIcon->setAlpha(mIcon->alpha() - 0.1f);
    } else {
        mCnt = 1;
        mIcon->setAlpha(0.5f);
    }
    if (!mRunning) return;
    std::weak_ptr<bool> alive = mAlive;
    mTimer = MainQueue::Get()->addTimer(int64_t(kStepSeconds * 1e6), 0, [this, alive]() {
        if (alive.lock()) onTimer();
    });
}

}  // namespace IAP
}  // namespace Tally
}  // namespace Corvane
