#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "AdvertisementInfo.h"
#include "MainQueue.h"
#include "UIControls.h"
#include "UIPageControl.h"

class ImageURLView;

// The ad card's strip of pictures: one page per ad, turned by the user or by a timer every
// loopTime seconds, on at most three recycled picture views. Each scroll reports the visible ad as
// shown; a tap on an ad with a link closes the card and opens the link in the in-game browser.
// Main thread.
class ImageGalleryView : public ui::View {
public:
    static constexpr double kDefaultLoopSeconds = 3.0;

    // Builds the page dots, the strip and its three picture views; the timer starts at once.
    static std::shared_ptr<ImageGalleryView> initWithFrame(const ui::Rect& frame);
    ~ImageGalleryView() override;

    // Shows ads from the first page (nothing when the list is the same).
    void setImgList(const std::vector<AdvertisementInfo>& ads);
    const std::vector<AdvertisementInfo>& imgList() const { return mImgList; }
    // Stores the interval and restarts the timer.
    void setLoopTime(double seconds);
    double loopTime() const { return mLoopTime; }
    void startTimer();
    void stopTimer();
    bool timerRunning() const { return mTimer != 0; }

    // Scroll and tap callbacks.
    void scrollViewDidScroll();
    void scrollViewDidEndDragging(bool decelerate);
    void scrollViewDidEndDecelerating();
    void didTap();
    void TimerFired();

    ui::ScrollView* scrollView() const { return mScrollView.get(); }
    ui::PageControl* pageControl() const { return mPageControl.get(); }
    const std::vector<std::shared_ptr<ImageURLView>>& imageViews() const { return mImageViews; }
    uint32_t currentScrollPage() const { return mCurrentScrollPage; }

private:
    explicit ImageGalleryView(const ui::Rect& frame) : ui::View(frame) {}
    void Build();
    // The view for page index, reusing the one farthest behind (forward) or ahead (backward).
    ImageURLView* resortImgView(uint32_t index, bool backward);
    void sort(uint32_t page);
    void setPos();
    uint32_t PageOfOffset() const;
    static std::string PictureOf(const AdvertisementInfo& ad);

    std::shared_ptr<ui::PageControl> mPageControl;
    std::shared_ptr<ui::ScrollView> mScrollView;
    std::vector<std::shared_ptr<ImageURLView>> mImageViews;
    MainQueue::TimerId mTimer = 0;
    uint32_t mCurrentScrollPage = 0;
    bool mAutoScrolling = false;
    std::vector<AdvertisementInfo> mImgList;
    double mLoopTime = 0.0;
};
