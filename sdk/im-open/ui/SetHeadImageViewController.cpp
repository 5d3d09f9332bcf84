#include "SetHeadImageViewController.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "APIResponse.h"
#include "AppConfiguration.h"
#include "CwDataReport.h"
#include "CwOpenSettings.h"
#include "CwWindowMove.h"
#include "Picture.h"
#include "Reachability.h"
#include "UIRenderer.h"

namespace {

const ui::Color kDimmed = ui::Color::Rgba(0, 0, 0, 0.6f);
constexpr const char* kRetryTitle = "重试";
constexpr const char* kNetworkText = "网络有问题，检查一下网络再重试:)";

double Now() { return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count(); }

// A picture of the SDK's resource bundle ("png"); null when it is missing.
std::shared_ptr<const Picture> BundlePicture(const std::string& name) {
    const std::string bundle = AppConfiguration::Get()->pathForResource("CorvaneOpenApi_IOS_Bundle", "bundle");
    auto picture = std::make_shared<Picture>();
    if (bundle.empty() || !Picture::Load(bundle + "/" + name + ".png", picture.get())) return nullptr;
    return picture;
}

// The next character of UTF-8 text at *at (moved past it); a broken byte counts as one character.
uint32_t NextCodePoint(const std::string& text, size_t* at) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(*at);
    size_t extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    if (*at + extra >= text.size() + (extra ? 0 : 1)) extra = 0;
    uint32_t code = extra == 0 ? lead : extra == 1 ? (lead & 0x1Fu) : extra == 2 ? (lead & 0x0Fu) : (lead & 0x07u);
    for (size_t i = 1; i <= extra; ++i) code = (code << 6) | (byte(*at + i) & 0x3Fu);
    *at += extra + 1;
    return code;
}

}  // namespace

SetHeadImageViewController::SetHeadImageViewController() = default;

SetHeadImageViewController::~SetHeadImageViewController() {
    *mAlive = false;
    MainQueue::Get()->cancelTimer(mTimer);
    if (mActiveObserver) NamedNotificationCenter::defaultCenter()->removeObserver(mActiveObserver);
}

std::shared_ptr<ui::View> SetHeadImageViewController::loadView() {
    return std::make_shared<ui::View>(CwWindowMove::ScreenBounds());
}

float SetHeadImageViewController::bandHeight() const {
    const ui::Rect b = const_cast<SetHeadImageViewController*>(this)->view()->bounds();
    return (b.height - b.width) / 2.0f;
}

void SetHeadImageViewController::viewDidLoad() {
    ui::View* root = view().get();
    const float w = root->bounds().width;
    const float h = root->bounds().height;
    const float band = (h - w) / 2.0f;
    mSeq = -1;

    mScrollView = std::make_shared<ui::ScrollView>(ui::Rect{0, 0, w, h});
    mScrollView->backgroundColor = ui::Color::Rgba(0, 0, 0, 1);
    mScrollView->showsHorizontalScrollIndicator = false;
    mScrollView->showsVerticalScrollIndicator = false;
    std::weak_ptr<bool> alive = mAlive;
    mScrollView->viewForZooming = [this, alive]() -> ui::View* { return alive.expired() ? nullptr : mHeadImage.get(); };
    mScrollView->willBeginDragging = [this, alive]() {
        if (!alive.expired()) scrollViewWillBeginDragging();
    };
    root->addSubview(mScrollView);
    mHeadImage = std::make_shared<ui::ImageView>(ui::Rect{0, 0, w, h});
    mScrollView->addSubview(mHeadImage);
    resetImage();

    mTopView = std::make_shared<ui::View>(ui::Rect{0, 0, w, band});
    mTopView->backgroundColor = kDimmed;
    root->addSubview(mTopView);
    mBottomView = std::make_shared<ui::View>(ui::Rect{0, w + band, w, band});
    mBottomView->backgroundColor = kDimmed;
    root->addSubview(mBottomView);
    mDestRectView = std::make_shared<DestRectView>(ui::Rect{0, band, w, w});
    mDestRectView->userInteractionEnabled = false;
    root->addSubview(mDestRectView);

    mToolbar = std::make_shared<ui::Toolbar>(ui::Rect{0, band - 55.0f, w, 55.0f});
    mToolbar->barStyle = ui::Toolbar::kBarStyleBlackTranslucent;
    mBottomView->addSubview(mToolbar);

    mNickLabel = std::make_shared<ui::Label>(ui::Rect{0, 25, w, band / 2.0f});
    mNickLabel->fontSize = 18.0f;
    mNickLabel->textColor = ui::Color::Rgba(1, 1, 1, 1);
    mNickLabel->textAlignment = ui::kAlignCenter;
    mNickLabel->setCenter(ui::Point{w / 2.0f, band / 2.0f});
    mNickLabel->text = mNick;
    mTopView->addSubview(mNickLabel);
    mKoImage = std::make_shared<ui::ImageView>(ui::Rect{30, 20, 18, 20});
    mKoImage->image = BundlePicture("koicon");
    mKoImage->setCenter(ui::Point{w / 2.0f, band / 2.0f});
    mTopView->addSubview(mKoImage);

    mCancelBtn =
        std::make_shared<ui::BarButtonItem>("取消", ui::BarButtonItem::kStyleDone, [this, alive](ui::BarButtonItem*) {
            if (!alive.expired()) cancelBtnClick();
        });
    mCancelBtn->width = 60.0f;
    mCancelBtn->tintColor = ui::Color::Rgba(0, 0, 0, 1);
    mSelectBtn =
        std::make_shared<ui::BarButtonItem>("选取", ui::BarButtonItem::kStyleDone, [this, alive](ui::BarButtonItem*) {
            if (!alive.expired()) selectBtnClick();
        });
    mSelectBtn->width = 60.0f;
    mToolbar->items = {mCancelBtn, ui::BarButtonItem::FlexibleSpace(), mSelectBtn};

    const ui::Rect bar = mToolbar->bounds();
    mLable = std::make_shared<ui::Label>(ui::Rect{(bar.width - 90.0f) / 2.0f, (bar.height - 30.0f) / 2.0f, 90, 30});
    mLable->text = "移动和缩放";
    mLable->fontSize = 14.0f;
    mLable->textColor = ui::Color::Rgba(1, 1, 1, 1);
    mLable->textAlignment = ui::kAlignCenter;
    mToolbar->addSubview(mLable);

    mIsSetUserPic = false;
    mActiveObserver = NamedNotificationCenter::defaultCenter()->addObserver(NamedNotificationCenter::kDidBecomeActive,
                                                                            [this, alive](const NamedNotification&) {
                                                                                if (!alive.expired()) onClickApp();
                                                                            });
    mEnterTime = Now();
    ShowSpinner();
}

void SetHeadImageViewController::ShowSpinner() {
    StopSpinner();
    mActivityView = std::make_shared<ui::ActivityIndicatorView>(ui::ActivityIndicatorView::kStyleWhiteLarge);
    mActivityView->setCenter(ui::Point{view()->center().x, 240.0f});
    view()->addSubview(mActivityView);
    mActivityView->startAnimating();
}

void SetHeadImageViewController::StopSpinner() {
    if (!mActivityView) return;
    mActivityView->stopAnimating();
    mActivityView->removeFromSuperview();
    mActivityView.reset();
}

std::shared_ptr<Picture> SetHeadImageViewController::imageWithImage(const Picture& picture, ui::Size size) {
    return std::make_shared<Picture>(
        picture.Scaled(int32_t(std::lround(size.width)), int32_t(std::lround(size.height))));
}

std::shared_ptr<Picture> SetHeadImageViewController::getSubImage(const Picture& picture, const ui::Rect& rect) {
    const int32_t x = int32_t(std::floor(rect.x));
    const int32_t y = int32_t(std::floor(rect.y));
    return std::make_shared<Picture>(
        picture.Cropped(x, y, int32_t(std::lround(rect.width)), int32_t(std::lround(rect.height))));
}

void SetHeadImageViewController::setImage(std::shared_ptr<const Picture> picture) {
    if (picture && !picture->empty()) {
        ui::Size size{float(picture->width()), float(picture->height())};
        if (double(size.width) * double(size.height) > kMaxShownArea) {
            const ui::Size scaled = size.width >= size.height
                                        ? ui::Size{kLongSideShown, kLongSideShown * size.height / size.width}
                                        : ui::Size{kLongSideShown * size.width / size.height, kLongSideShown};
            picture = imageWithImage(*picture, scaled);
            size = scaled;
        }
        mImage = std::move(picture);
        mImageSize = size;
    } else {
        mImage.reset();
        mImageSize = ui::Size();
    }
    resetImage();
    StopSpinner();
}

ui::Size SetHeadImageViewController::ajustDisplaySize(ui::Size size) const {
    if (size.width > size.height) return ui::Size{size.width * 320.0f / size.height, 320.0f};
    return ui::Size{320.0f, size.height * 320.0f / size.width};
}

void SetHeadImageViewController::resetImage() {
    if (!mImage || !mScrollView) return;
    const float band = bandHeight();
    const float side = view()->bounds().width;
    const ui::Size shown = ajustDisplaySize(mImageSize);
    mHeadImage->setTransform(ui::Transform::Identity());
    mHeadImage->setFrame(ui::Rect{0, 0, mImageSize.width, mImageSize.height});
    mHeadImage->image = mImage;
    mScrollView->contentSize = shown;
    mScrollView->contentInset = ui::EdgeInsets{band, 0, band + 1.0f, 1.0f};
    const float minimum = shown.width / mImageSize.width;
    mScrollView->minimumZoomScale = minimum;
    mScrollView->maximumZoomScale = minimum > 0.5f ? minimum * 2.0f : 1.0f;
    mScrollView->setZoomScale(minimum);
    mScrollView->setContentOffset(ui::Point{(shown.width - side) / 2.0f, (shown.height - side) / 2.0f - band}, false);
}

std::string SetHeadImageViewController::stringByCwOSDKTruncateWithDotAtLimit(int32_t limit, const std::string& text) {
    int32_t left = limit;
    size_t previous = 0;  // where the character before the current one starts
    size_t at = 0;
    while (at < text.size()) {
        const size_t start = at;
        const int32_t cost = NextCodePoint(text, &at) < 256 ? 1 : 2;
        if (cost > left) return text.substr(0, start == 0 ? 0 : previous) + "…";
        left -= cost;
        previous = start;
    }
    return text;
}

void SetHeadImageViewController::setNick(const std::string& nick) {
    mNick = nick.empty() ? std::string() : stringByCwOSDKTruncateWithDotAtLimit(24, nick);
    if (!mNickLabel) return;
    mNickLabel->text = mNick;
    if (mNick.empty()) return;
    const ui::Size text = ui::MeasureText(mNick, mNickLabel->fontSize, 0.0f);
    const float w = view()->bounds().width;
    const ui::Rect logo = mKoImage->frame();
    mKoImage->setFrame(ui::Rect{(w - text.width - logo.width) / 2.0f, 25.0f, logo.width, logo.height});
    mNickLabel->setFrame(ui::Rect{mKoImage->frame().x + logo.width + 3.5f, 25.0f, text.width, text.height});
}

void SetHeadImageViewController::ReplaceTimer(double seconds, void (SetHeadImageViewController::*fire)()) {
    MainQueue::Get()->cancelTimer(mTimer);
    std::weak_ptr<bool> alive = mAlive;
    mTimer = MainQueue::Get()->addTimer(int64_t(seconds * 1e6), 0, [this, alive, fire]() {
        if (!alive.expired()) (this->*fire)();
    });
}

void SetHeadImageViewController::selectBtnClick() {
    if (!mSelectBtn) return;
    mSelectBtn->enabled = false;
    mClickTime = Now();
    if (mSelectBtn->title == kRetryTitle) {
        Report("10657", false);
    } else {
        Report("10655", true);
    }
    ReplaceTimer(0.01, &SetHeadImageViewController::onTimer);
}

void SetHeadImageViewController::cancelBtnClick() {
    mClickTime = Now();
    Report("10656", true);
    if (mDelegate) mDelegate->didCancelled(mSeq);
}

int32_t SetHeadImageViewController::HandOverSquare(double x, double y, double side) {
    // Points of the shown picture to pixels of the picture held.
    const double toPixels = mImageSize.width > 0.0f ? double(mImage->width()) / double(mImageSize.width) : 1.0;
    std::shared_ptr<Picture> crop = getSubImage(
        *mImage, ui::Rect{float(x * toPixels), float(y * toPixels), float(side * toPixels), float(side * toPixels)});
    if (side > double(kMaxUploadSide)) crop = imageWithImage(*crop, ui::Size{kMaxUploadSide, kMaxUploadSide});
    if (mFileName.empty()) mFileName = "koPic";
    return mDelegate->didFinishedSetUserLocalPic(this, crop, mFileName);
}

void SetHeadImageViewController::onTimer() {
    MainQueue::Get()->cancelTimer(mTimer);
    mTimer = 0;
    mIsSetUserPic = true;
    Reachability host(CwOpenSettings::WebHost());
    if (host.currentReachabilityStatus() == DeviceSettings::kNotReachable) {
        mSelectBtn->enabled = true;
        mIsCancelled = false;
        mIsSetUserPic = false;
        mSelectBtn->title = kRetryTitle;
        if (mNotify && mNotify->isAnimating()) {
            mNotify->removeAllAnimations();
            mNotify->removeFromSuperview();
        }
        showNotify("error", kNetworkText);
        return;
    }
    if (!mImage || !mDelegate) return;
    const double zoom = mScrollView->zoomScale();
    const ui::Point offset = mScrollView->contentOffset();
    const double band = bandHeight();
    // A 1-point margin inside the frame's side.
    const double frameSide = view()->bounds().width - 2.0;
    mSeq = HandOverSquare((offset.x + 1.0) / zoom, (offset.y + band + 1.0) / zoom, frameSide / zoom);
    if (mSeq == -1) {
        const double shorter = std::min(mImageSize.width, mImageSize.height);
        const double side = std::floor(shorter / 2.0);
        mSeq = HandOverSquare(mImageSize.width / 4.0, mImageSize.height / 4.0, side);
        if (mSeq == -1) {
            mSelectBtn->enabled = true;
            return;
        }
    }
    ShowSpinner();
}

void SetHeadImageViewController::ApplyUploadAnswer(bool present, int32_t retCode, const Json::Value& json) {
    if (mSelectBtn) mSelectBtn->enabled = true;
    mSeq = -1;
    mIsSetUserPic = false;
    mIsCancelled = true;
    StopSpinner();
    if (!present) return;
    std::string picture;
    std::string text;
    if (retCode != 0 || !json.isObject()) {
        mIsCancelled = false;
        picture = "error";
        if (mSelectBtn) mSelectBtn->title = kRetryTitle;
        text = kNetworkText;
        Report("10660", false);
    } else if (json["ret"].isNumeric() && json["ret"].asDouble() == 0.0) {
        picture = "success";
        text = "设置成功";
        Report("10658", false);
    } else if (json["ret"].isNumeric()) {
        mIsCancelled = false;
        picture = "error";
        if (mSelectBtn) mSelectBtn->title = kRetryTitle;
        text = "设置出错了，请重新登录再尝试下呢:)";
        Report("10660", false);
    }
    if (mNotify && mNotify->isAnimating()) {
        mNotify->removeAllAnimations();
        mNotify->removeFromSuperview();
    }
    showNotify(picture, text);
}

void SetHeadImageViewController::showNotify(const std::string& pictureName, const std::string& text) {
    std::shared_ptr<const Picture> picture = pictureName.empty() ? nullptr : BundlePicture(pictureName);
    if (mNotify) {
        mNotify->setImage(picture);
        mNotify->setText(text);
    } else {
        mNotify = UINotifyView::notifyViewWithImage(picture, text);
        mNotify->setCenter(view()->center());
    }
    if (mNotify->isAnimating()) return;
    view()->addSubview(mNotify);
    mNotify->presentWithDuration(1.0, 0.5, view().get(), nullptr);
    ReplaceTimer(1.1, &SetHeadImageViewController::onTimerNotifyView);
}

void SetHeadImageViewController::onTimerNotifyView() {
    MainQueue::Get()->cancelTimer(mTimer);
    mTimer = 0;
    removeNotifyView();
}

void SetHeadImageViewController::removeNotifyView() {
    if (mNotify) {
        mNotify->removeAllAnimations();
        mNotify->removeFromSuperview();
        mNotify.reset();
    }
    if (mIsCancelled && mDelegate) mDelegate->didCancelled(mSeq);
}

void SetHeadImageViewController::onClickApp() {
    if (mIsSetUserPic) {
        StopSpinner();
        selectBtnClick();
    } else if (mNotify && mNotify->isAnimating()) {
        std::weak_ptr<bool> alive = mAlive;
        mNotify->presentWithDuration(1.0, 0.5, view().get(), [this, alive]() {
            if (!alive.expired()) removeNotifyView();
        });
    }
}

void SetHeadImageViewController::setUserHeadPicResponse(const APIResponse* response) {
    if (!response) {
        ApplyUploadAnswer(false, 0, Json::Value());
        return;
    }
    ApplyUploadAnswer(true, response->retCode, response->jsonResponse);
}

bool SetHeadImageViewController::setViewControllerResponse(const APIResponse* response) {
    if (!response) return false;
    setUserHeadPicResponse(response);
    return true;
}

bool SetHeadImageViewController::setViewControllerData(const Json::Value& data) {
    if (!data.isObject() || !data["nick"].isString() || data["nick"].asString().empty()) return false;
    setNick(data["nick"].asString());
    return true;
}

void SetHeadImageViewController::scrollViewWillBeginDragging() { Report("10654", false); }

void SetHeadImageViewController::viewWillDisappear() {
    // The status bar is the system's: nothing of it is hidden on this platform.
}

void SetHeadImageViewController::viewDidUnload() {
    if (mActiveObserver) NamedNotificationCenter::defaultCenter()->removeObserver(mActiveObserver);
    mActiveObserver = 0;
    mIsSetUserPic = false;
}

void SetHeadImageViewController::Report(const std::string& action, bool timed) {
    if (timed) {
        CwDataReport::reportDataWithTime(false, action, mAppId, mClickTime - mEnterTime, std::string());
    } else {
        CwDataReport::reportData(false, action, mAppId, std::string());
    }
}
