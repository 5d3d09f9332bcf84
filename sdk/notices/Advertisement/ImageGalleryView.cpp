#include "ImageGalleryView.h"

#include <cmath>

#include "ImageURLView.h"
#include "JqCommonMethods.h"
#include "JqPlatform.h"
#include "NexoLogger.h"
#include "UIScreen.h"
#include "YrAlertView.h"

namespace {

// A page's picture view: ads of any shape cover the page, cut at its edges, drawn at the screen's
// resolution.
std::shared_ptr<ImageURLView> MakePictureView(const ui::Rect& frame) {
    auto picture = std::make_shared<ImageURLView>(frame);
    picture->contentMode = ui::kContentModeScaleAspectFill;
    picture->clipsToBounds = true;
    picture->contentScaleFactor = ui::Screen::scale();
    return picture;
}

}  // namespace

std::shared_ptr<ImageGalleryView> ImageGalleryView::initWithFrame(const ui::Rect& frame) {
    std::shared_ptr<ImageGalleryView> gallery(new ImageGalleryView(frame));
    gallery->Build();
    return gallery;
}

void ImageGalleryView::Build() {
    const ui::Rect b = bounds();
    mPageControl = std::make_shared<ui::PageControl>(ui::Rect{(b.width - 30) / 2, b.height - 10 - 10, 30, 10});
    mPageControl->hidesForSinglePage = true;
    mScrollView = std::make_shared<ui::ScrollView>(ui::Rect{0, 0, b.width, b.height});
    mScrollView->pagingEnabled = true;
    mScrollView->showsHorizontalScrollIndicator = false;
    std::weak_ptr<ui::View> weak = weak_from_this();
    auto self = [weak]() { return std::static_pointer_cast<ImageGalleryView>(weak.lock()); };
    mScrollView->didScroll = [self]() {
        if (auto gallery = self()) gallery->scrollViewDidScroll();
    };
    mScrollView->didEndDragging = [self](bool decelerate) {
        if (auto gallery = self()) gallery->scrollViewDidEndDragging(decelerate);
    };
    mScrollView->didEndDecelerating = [self]() {
        if (auto gallery = self()) gallery->scrollViewDidEndDecelerating();
    };
    mScrollView->willBeginDragging = []() {
        NexoLogger::LogLine("ImageGalleryView::scrollViewWillBeginDragging:", "scrollViewWillBeginDragging");
    };
    addSubview(mScrollView);
    for (int i = 0; i < 3; ++i) {
        auto picture = MakePictureView(ui::Rect{b.width * i, 0, b.width, b.width / 2});
        mImageViews.push_back(picture);
        mScrollView->addSubview(picture);
    }
    addSubview(mPageControl);
    bringSubviewToFront(mPageControl.get());
    addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>([self](ui::TapGestureRecognizer*) {
        if (auto gallery = self()) gallery->didTap();
    }));
    clipsToBounds = true;
    startTimer();
}

ImageGalleryView::~ImageGalleryView() {
    stopTimer();
    if (mScrollView) {
        mScrollView->didScroll = nullptr;
        mScrollView->didEndDragging = nullptr;
        mScrollView->didEndDecelerating = nullptr;
    }
}

std::string ImageGalleryView::PictureOf(const AdvertisementInfo& ad) {
    const std::string local = ad.getPicLocalPath();
    return local.empty() ? ad.adPicUrl : local;
}

uint32_t ImageGalleryView::PageOfOffset() const {
    const float width = bounds().width;
    if (width <= 0.0f) return 0;
    const float page = std::floor(mScrollView->contentOffset().x / width);
    return page < 0.0f ? 0u : uint32_t(page);
}

void ImageGalleryView::setImgList(const std::vector<AdvertisementInfo>& ads) {
    const auto same = [](const AdvertisementInfo& a, const AdvertisementInfo& b) {
        return a.adID == b.adID && a.adPicUrl == b.adPicUrl && a.adJumpUrl == b.adJumpUrl;
    };
    if (ads.size() == mImgList.size() && std::equal(ads.begin(), ads.end(), mImgList.begin(), same)) return;
    mImgList = ads;
    const float width = bounds().width;
    mScrollView->contentSize = ui::Size{width * ads.size(), mScrollView->bounds().height};
    for (size_t i = 0; i < ads.size() && i < 3; ++i) {
        if (i >= mImageViews.size()) mImageViews.push_back(MakePictureView(ui::Rect{0, 0, width, width / 2}));
        ImageURLView* picture = mImageViews[i].get();
        picture->setUrlPath(PictureOf(ads[i]));
        const ui::Rect frame = picture->frame();
        picture->setFrame(ui::Rect{i * width, frame.y, width, frame.height});
        if (!picture->superview()) mScrollView->addSubview(mImageViews[i]);
    }
    mPageControl->setNumberOfPages(int32_t(ads.size()));
    // The first page is shown from the start, as the next drawing would.
    mScrollView->setContentOffset(ui::Point{0, 0}, false);
    mPageControl->setCurrentPage(0);
}

void ImageGalleryView::setLoopTime(double seconds) {
    mLoopTime = seconds;
    startTimer();
}

void ImageGalleryView::startTimer() {
    stopTimer();
    const double seconds = mLoopTime > 0.0 ? mLoopTime : kDefaultLoopSeconds;
    const int64_t micros = int64_t(seconds * 1e6);
    std::weak_ptr<ui::View> weak = weak_from_this();
    mTimer = MainQueue::Get()->addTimer(micros, micros, [weak]() {
        if (auto gallery = std::static_pointer_cast<ImageGalleryView>(weak.lock())) gallery->TimerFired();
    });
}

void ImageGalleryView::stopTimer() {
    if (mTimer != 0) MainQueue::Get()->cancelTimer(mTimer);
    mTimer = 0;
}

void ImageGalleryView::TimerFired() {
    const float width = bounds().width;
    uint32_t next = PageOfOffset() + 1;
    if (next == mImgList.size()) next = 0;
    mScrollView->setContentOffset(ui::Point{next * width, 0}, true);
    mPageControl->setCurrentPage(int32_t(next));
    mAutoScrolling = true;
}

ImageURLView* ImageGalleryView::resortImgView(uint32_t index, bool backward) {
    const float width = bounds().width;
    ImageURLView* chosen = nullptr;
    int64_t chosenPage = 0;
    for (const auto& picture : mImageViews) {
        const int64_t page = width > 0.0f ? int64_t(std::floor(picture->frame().x / width)) : 0;
        if (page == int64_t(index)) return picture.get();
        if (!chosen || (backward ? page > chosenPage : page < chosenPage)) {
            chosen = picture.get();
            chosenPage = page;
        }
    }
    if (chosen) {
        const ui::Rect frame = chosen->frame();
        chosen->setFrame(ui::Rect{index * width, frame.y, frame.width, frame.height});
    }
    return chosen;
}

void ImageGalleryView::sort(uint32_t page) {
    const uint32_t old = mCurrentScrollPage;
    if (page == old) return;
    const uint32_t count = uint32_t(mImgList.size());
    std::vector<uint32_t> pages;
    if (page > old) {
        if (page - 1 < count) {
            for (uint32_t p = page - 1; p <= page + 1 && p < count; ++p) pages.push_back(p);
        }
        for (uint32_t p : pages) {
            if (ImageURLView* picture = resortImgView(p, false)) picture->setUrlPath(PictureOf(mImgList[p]));
        }
    } else {
        for (int64_t p = int64_t(page) + 1; p >= 0 && p >= int64_t(page) - 1 && pages.size() < 3; --p) {
            if (p < int64_t(count)) pages.push_back(uint32_t(p));
        }
        for (uint32_t p : pages) {
            if (ImageURLView* picture = resortImgView(p, true)) picture->setUrlPath(PictureOf(mImgList[p]));
        }
    }
    if (mAutoScrolling) {
        mCurrentScrollPage = page;
        mAutoScrolling = false;
    }
}

void ImageGalleryView::scrollViewDidScroll() {
    const uint32_t page = PageOfOffset();
    sort(page);
    if (page < mImgList.size()) JqCommonMethods::reportAdEvent(1, mImgList[page].adID);
}

void ImageGalleryView::setPos() {
    const uint32_t page = PageOfOffset();
    mPageControl->setCurrentPage(int32_t(page));
    mCurrentScrollPage = page;
}

void ImageGalleryView::scrollViewDidEndDragging(bool decelerate) {
    if (decelerate) return;
    startTimer();
    setPos();
}

void ImageGalleryView::scrollViewDidEndDecelerating() {
    startTimer();
    setPos();
}

void ImageGalleryView::didTap() {
    const uint32_t page = PageOfOffset();
    if (page >= mImgList.size() || mImgList[page].adJumpUrl.empty()) return;
    const AdvertisementInfo ad = mImgList[page];  // the card and this gallery may go with the dismissal
    if (YrAlertView* shown = YrAlertView::getPopedView()) shown->dismiss();
    JqPlatform::GetInstance()->JqOpenUrl(ad.adJumpUrl);
    JqCommonMethods::reportAdEvent(2, ad.adID);
}
