/*
 * Runs a pop-up's life on the window: sections and buttons are built first, showing puts a shaded
 * backdrop on the window with the pop-up inside it, a tap runs the button's block, and dismissal
 * animates the pop-up away before both views are removed. Blocks are kept by button address, apart
 * from the buttons. Layout goes through the main queue: setNeedsLayout queues layoutSubviews,
 * which has reposition turn or rebuild the pop-up and centre it. A turn of the interface enters at
 * deviceOrientationChanged and ends in the same path. The flags mDismissing, mRebuilding and
 * mLayoutPending keep these steps from running into themselves.
 */
#include "YrAlertView.h"

#include <algorithm>
#include <cmath>

#include "MainQueue.h"
#include "NexoLogger.h"
#include "Picture.h"
#include "UILayerAnimation.h"
#include "UIScreen.h"
#include "UIWindow.h"

YrAlertView::YrAlertView(const ui::Rect& frame) : ui::View(frame) {
    backgroundColor = ui::Color::Clear();
    tag = kTag;
    mPreviousOrientation = ui::Orientation::statusBarOrientation();
    // Paired with the end call in the destructor.
    ui::Orientation::beginGeneratingDeviceOrientationNotifications();
    // The observer holds a bare this, so the destructor has to remove it.
    mObserver = NamedNotificationCenter::defaultCenter()->addObserver(
        ui::Orientation::kDeviceOrientationDidChange, [this](const NamedNotification&) { deviceOrientationChanged(); });
}

YrAlertView::YrAlertView(const std::string& alertTitle, const std::string& alertMessage, int32_t)
    : YrAlertView(ui::Rect{0, 0, 276, 132}) {
    title = alertTitle;
    message = alertMessage;
    const float width = bounds().width;
    // The sections stack without gaps: title from 0 to 40, content from 40 to 190, buttons from
    // 190 to 230.
    mContentView = std::make_shared<CustomizeView>(ui::Rect{0, 40, width, 150}, 1, 0);
    mContentView->addLabelAsSubview(message);
    mTopView = std::make_shared<CustomizeView>(ui::Rect{0, 0, width, 40}, 0, 0);
    mTopView->addLabelAsSubview(title);
    const ui::Rect content = mContentView->frame();
    mBottomView = std::make_shared<CustomizeView>(ui::Rect{0, content.y + content.height, width, 40}, 2, 0);
    for (const auto& section : {mContentView, mTopView, mBottomView}) {
        section->backgroundColor = ui::Color::Clear();
        section->userInteractionEnabled = true;
        if (section->superview() != this) addSubview(section);
    }
}

YrAlertView::~YrAlertView() {
    NamedNotificationCenter::defaultCenter()->removeObserver(mObserver);
    ui::Orientation::endGeneratingDeviceOrientationNotifications();
    if (contentWebView) {
        // The delegate goes first, so that stopping the load has no delegate left to report to.
        contentWebView->webView()->setDelegate(nullptr);
        contentWebView->webView()->stopLoading();
    }
}

// The caller must store the result in cancelButton, destructiveButton or otherButtons before the
// next button is set up; otherwise that call counts its block as stale and drops it.
std::shared_ptr<ui::Button> YrAlertView::buttonWithTitle(const std::string& buttonTitle, Block block) {
    auto button = std::make_shared<ui::Button>();
    setButtonWithTitle(buttonTitle, button, std::move(block));
    return button;
}

void YrAlertView::setButtonWithTitle(const std::string& buttonTitle, const std::shared_ptr<ui::Button>& btn,
                                     Block block) {
    if (!btn) return;
    btn->setTitle(buttonTitle, ui::kStateNormal);
    ui::Button* raw = btn.get();
    btn->addTarget(ui::kTouchUpInside, [this](ui::Button* pressed) { buttonWasPressed(pressed); });
    // Blocks of buttons a rebuild dropped go too, so rebuilds do not pile them up.
    auto stale = [this, raw](const std::pair<ui::Button*, Block>& entry) {
        // Setting a button again replaces its block. This also covers a new button that got the
        // address of a freed one. Stored addresses are compared but never followed.
        if (entry.first == raw) return true;
        if (cancelButton.get() == entry.first || destructiveButton.get() == entry.first) return false;
        for (const auto& other : otherButtons) {
            if (other.get() == entry.first) return false;
        }
        return true;
    };
    // Erasing comes before adding: the new button may not be in any member yet, so its own entry
    // would look stale.
    mBlocks.erase(std::remove_if(mBlocks.begin(), mBlocks.end(), stale), mBlocks.end());
    mBlocks.emplace_back(raw, std::move(block));
}

void YrAlertView::addButtonWithTitle(const std::string& buttonTitle, const std::shared_ptr<ui::Button>& btn,
                                     Block block) {
    if (!btn) return;
    setButtonWithTitle(buttonTitle, btn, std::move(block));
    otherButtons.push_back(btn);
    addSubview(btn);
}

void YrAlertView::addButtonWithTitle(const std::string& buttonTitle, Block block) {
    addButtonWithTitle(buttonTitle, std::make_shared<ui::Button>(), std::move(block));
}

void YrAlertView::setCancelButtonTitle(const std::string& buttonTitle, const std::shared_ptr<ui::Button>& btn,
                                       Block block) {
    if (!btn) return;
    // Stored before the set-up call, so that the block of a replaced cancel button already counts
    // as stale there.
    cancelButton = btn;
    setButtonWithTitle(buttonTitle, btn, std::move(block));
    addSubview(btn);
}

void YrAlertView::setCancelButtonTitle(const std::string& buttonTitle, Block block) {
    setCancelButtonTitle(buttonTitle, std::make_shared<ui::Button>(), std::move(block));
}

void YrAlertView::setDestructiveButtonTitle(const std::string& buttonTitle, Block block) {
    destructiveButton = buttonWithTitle(buttonTitle, std::move(block));
    addSubview(destructiveButton);
}

YrAlertView* YrAlertView::getPopedView() {
    ui::Window* window = ui::Window::AppWindow();
    if (!window) return nullptr;
    // The cast gives null when the tagged view is not a pop-up of this family.
    return dynamic_cast<YrAlertView*>(window->viewWithTag(kTag));
}

void YrAlertView::showWithStyle(int32_t style) {
    if (alreadyPopover()) return;
    ui::Window* window = ui::Window::AppWindow();
    if (!window) {
        NexoLogger::LogLine("YrAlertView::showWithStyle:", "no application window");
        return;
    }
    // Handlers are registered at the first show that finds a web view, and once per pop-up,
    // however often it is shown again.
    if (!mBridgeAttached && contentWebView) {
        mBridgeAttached = true;
        // Held weakly, because the pop-up owns the web view: a strong reference in its handler
        // would keep the pop-up alive through itself.
        std::weak_ptr<ui::View> weak = weak_from_this();
        WebView* web = contentWebView->webView();
        web->registerHandler("", [](const std::string& data, const WebView::Respond& respond) {
            NexoLogger::LogLine("YrAlertView::showWithStyle:", "Received message from javascript: " + data);
            if (respond) respond("Right back atcha");
        });
        web->registerHandler("closeAlert", [weak](const std::string&, const WebView::Respond&) {
            auto self = std::static_pointer_cast<YrAlertView>(weak.lock());
            // The page's request counts as a tap on cancel. Without a cancel button the null
            // matches no block, and the pop-up is simply dismissed with its notification.
            if (self) self->buttonWasPressed(self->cancelButton.get());
        });
    }
    presentationStyle = style;
    mDismissing = false;
    // Asked for before the pop-up has a superview, which works because the layout is queued and
    // looks for the superview when it runs, after the lines below.
    setNeedsLayout();
    const ui::Rect area = window->bounds();
    auto backdrop = std::make_shared<ui::ImageView>(ui::Rect{0, 0, area.width, area.height});
    backdrop->image = backgroundGradientImageWithSize(ui::Size{area.width, area.height});
    backdrop->userInteractionEnabled = true;
    userInteractionEnabled = true;
    // Just a weak pointer: the local variable keeps the backdrop alive until the window has taken
    // it.
    mBackdrop = backdrop;
    window->addSubview(backdrop);
    backdrop->addSubview(shared_from_this());
    PresentationAnimation();
}

// Pop swings the scale past its end, 0.01 to 1.1 to 0.9 to 1, while the shade comes up in the same
// 0.3 seconds. Fade works on the backdrop alone, which holds the pop-up. Any other style shows
// both at once.
void YrAlertView::PresentationAnimation() {
    if (presentationStyle == kPresentationPop) {
        ui::LayerAnimation pop = ui::LayerAnimation::Keyframe("transform.scale", {0.01f, 1.1f, 0.9f, 1.0f}, 0.3);
        ui::LayerAnimations::add(this, pop, "transform.scale");
        ui::LayerAnimations::add(backdrop(), ui::LayerAnimation::Basic("opacity", 0.0f, 1.0f, 0.3), "opacity");
    } else if (presentationStyle == kPresentationFade && backdrop()) {
        ui::View* shade = backdrop();
        shade->setAlpha(0.0f);
        ui::View::animate(0.3, [shade] { shade->setAlpha(1.0f); });
    }
}

// Paints black whose alpha grows with the distance from the centre: 0.1 there, 0.4 (102 of 255)
// halfway, and nearly 0.7 at the corners. A size of 320 by 568 points at scale 2 makes 640 by 1136
// pixels.
std::shared_ptr<Picture> YrAlertView::backgroundGradientImageWithSize(const ui::Size& size) {
    const float scale = ui::Screen::scale();
    const int32_t w = int32_t(size.width * scale), h = int32_t(size.height * scale);
    auto picture = std::make_shared<Picture>(w > 0 ? w : 0, h > 0 ? h : 0);
    // Leaves before the division by radius, which would be zero for a picture without a size.
    if (picture->empty()) return picture;
    const float cx = float(w) / 2, cy = float(h) / 2;
    // Half the diagonal, so that t reaches about 1 at the corners and not already at the edges.
    const float radius = std::sqrt(float(w) * float(w) + float(h) * float(h)) / 2;
    std::vector<uint8_t>& pixels = picture->pixels();
    for (int32_t y = 0; y < h; ++y) {
        for (int32_t x = 0; x < w; ++x) {
            const float t = std::min(1.0f, std::hypot(float(x) + 0.5f - cx, float(y) + 0.5f - cy) / radius);
            uint8_t* p = &pixels[(size_t(y) * size_t(w) + size_t(x)) * 4];
            p[0] = p[1] = p[2] = 0;
            p[3] = uint8_t(std::lround((0.1f + 0.6f * t) * 255.0f));
        }
    }
    return picture;
}

void YrAlertView::dismissWithStyle(int32_t style, bool notify) {
    // Stored even when the call then returns early, so a later dismissal without a style of its
    // own uses it.
    dismissalStyle = style;
    if (mDismissing) return;  // one dismissal at a time: a second tap during the fade does nothing
    mDismissing = true;
    // A strong reference inside finish keeps the pop-up alive until the animation ends, even if
    // its owner lets go meanwhile. It needs a shared owner; without one shared_from_this throws.
    auto self = std::static_pointer_cast<YrAlertView>(shared_from_this());
    std::shared_ptr<ui::View> backdrop = mBackdrop.lock();
    // The views leave the window and mDismissing is cleared before the notification goes out, so
    // an observer can already show the next pop-up from its callback.
    auto finish = [self, backdrop, notify](bool) {
        if (backdrop) backdrop->removeFromSuperview();
        self->removeFromSuperview();
        // Cleared only while it still points to the backdrop this dismissal began with.
        if (self->mBackdrop.lock() == backdrop) self->mBackdrop.reset();
        self->mDismissing = false;
        if (notify) NamedNotificationCenter::defaultCenter()->postNotification(kDismissed);
    };
    auto fadeBackdrop = [backdrop] {
        if (backdrop) backdrop->setAlpha(0.0f);
    };
    switch (style) {
        case kDismissalTumble: {
            const float height = backdrop ? backdrop->bounds().height : 0.0f;
            ui::View::animate(
                0.7, 0.0, ui::View::kAnimationCurveEaseIn,
                [this, height, fadeBackdrop] {
                    const ui::Transform before = transform();
                    setTransform(before * ui::Transform::Rotation(float(-M_PI / 4)));
                    // The fall is measured along the pop-up's own axes before the extra turn of 45
                    // degrees, so it drops towards its own lower edge in any orientation. A
                    // backdrop 568 high gives 852 points.
                    const ui::Point shift = before.apply(ui::Point{0, 1.5f * height});
                    setCenter(ui::Point{center().x + shift.x, center().y + shift.y});
                    fadeBackdrop();
                },
                finish);
            break;
        }
        case kDismissalFade:
            // Fading the backdrop is enough, as the pop-up lies inside it.
            ui::View::animate(0.25, 0.0, 0, fadeBackdrop, finish);
            break;
        case kDismissalZoomDown:
            ui::View::animate(
                0.3, 0.0, ui::View::kAnimationCurveEaseIn,
                [this, fadeBackdrop] {
                    setTransform(transform() * ui::Transform::Scale(0.01f, 0.01f));
                    fadeBackdrop();
                },
                finish);
            break;
        case kDismissalZoomOut:
            ui::View::animate(
                0.2, 0.0, ui::View::kAnimationCurveLinear,
                [this, fadeBackdrop] {
                    // This style grows the pop-up tenfold, the opposite of the shrinking one
                    // above.
                    setTransform(transform() * ui::Transform::Scale(10.0f, 10.0f));
                    fadeBackdrop();
                },
                finish);
            break;
        default:
            // kDismissalNone and unknown values end here: everything is removed, and the
            // notification sent, before the call returns.
            fadeBackdrop();
            finish(true);
            break;
    }
}

void YrAlertView::buttonWasPressed(ui::Button* button) {
    if (mDismissing) return;
    // A copy: the block may change the buttons.
    Block block;
    for (const auto& entry : mBlocks) {
        // A null button matches no entry, so no block runs for it.
        if (entry.first == button && button) block = entry.second;
    }
    // The block may release the owner's last reference; this one keeps the object valid for the
    // call after it.
    auto keep = shared_from_this();
    if (block) block();
    // If the block has started an animated dismissal itself, this call returns early and the
    // block's choice about the notification stands. The style is read after the block, which may
    // therefore change it.
    dismissWithStyle(dismissalStyle, true);
}

void YrAlertView::setNeedsLayout() {
    // Requests are dropped during a rebuild, because views changed by a rebuild would otherwise
    // ask for a layout that rebuilds again. While one is queued, further ones join it.
    if (mRebuilding || mLayoutPending) return;
    mLayoutPending = true;
    std::weak_ptr<ui::View> weak = weak_from_this();
    // During construction there is no shared owner yet, so the weak pointer is empty.
    if (weak.expired()) {
        mLayoutPending = false;  // not owned yet: the first show asks again
        return;
    }
    DispatchMainAsync([weak] {
        auto self = std::static_pointer_cast<YrAlertView>(weak.lock());
        if (!self) return;
        self->mLayoutPending = false;
        // A pop-up dismissed before its turn in the queue is not laid out.
        if (self->superview()) self->layoutSubviews();
    });
}

void YrAlertView::layoutSubviews() {
    ++mLayouts;
    reposition();
    // Recorded for deviceOrientationChanged, which ignores reports of the orientation already laid
    // out.
    mPreviousOrientation = ui::Orientation::statusBarOrientation();
}

void YrAlertView::Rebuild() {
    // In a nested call the flag stays set until the outermost rebuild is done.
    const bool outer = !mRebuilding;
    mRebuilding = true;
    resizeAlertView();
    if (outer) mRebuilding = false;
}

ui::Transform YrAlertView::transformForCurrentOrientation() const {
    switch (ui::Orientation::statusBarOrientation()) {
        case ui::kOrientationLandscapeRight:
            return ui::Transform::Rotation(float(-M_PI / 2));
        case ui::kOrientationLandscapeLeft:
            return ui::Transform::Rotation(float(M_PI / 2));
        case ui::kOrientationPortraitUpsideDown:
            return ui::Transform::Rotation(float(M_PI));
        default:
            return ui::Transform::Identity();
    }
}

// Works out how far the pop-up has to turn, then places it: at once the first time, animated
// later. From system version 8.0 the target transform is used for the duration alone and is not
// applied.
void YrAlertView::reposition() {
    const ui::Transform target = transformForCurrentOrientation();
    const ui::Transform current = transform();
    // The dot product of the two rotation rows, divided by their lengths, gives the cosine of the
    // turn. From upright (1, 0) to upside down (-1, 0) it is -1, a half turn; to a landscape side
    // it is 0, a quarter turn.
    const float lengths = std::hypot(target.a, target.b) * std::hypot(current.a, current.b);
    const float cosine = lengths > 0 ? (target.a * current.a + target.b * current.b) / lengths : 1.0f;
    // Clamped because rounding can push the cosine slightly past 1, where acos gives no number.
    const float angle = std::acos(std::max(-1.0f, std::min(1.0f, cosine)));
    std::weak_ptr<ui::View> weak = weak_from_this();
    auto placement = [this, target] {
        if (ui::Screen::systemVersion() >= 8.0f) {
            // The backdrop is fitted to its new surroundings first; then the contents are rebuilt
            // and centred, since centring on whole pixels depends on the final size.
            if (ui::View* shade = backdrop(); shade && shade->superview()) {
                const ui::Rect area = shade->superview()->bounds();
                shade->setFrame(ui::Rect{0, 0, area.width, area.height});
            }
            Rebuild();
            const ui::Rect app = ui::Screen::applicationFrame();
            setCenterAlignToPixel(ui::Point{app.width / 2, app.height / 2});
        } else {
            setTransform(target);
            // Portrait means the identity transform, set just above, so the frame can be assigned
            // directly.
            if (ui::Orientation::statusBarOrientation() == ui::kOrientationPortrait) setFrame(verticalViewFrame);
            const ui::Rect area = backdrop() ? backdrop()->bounds() : ui::Rect();
            setCenterAlignToPixel(ui::Point{area.x + area.width / 2, area.y + area.height / 2});
        }
    };
    if (mHasLayedOut) {
        double duration = ui::Orientation::statusBarOrientationAnimationDuration();
        if (angle >= float(M_PI) - 1e-3f) duration *= 2;  // a half turn
        ui::View::animate(duration, placement, [weak](bool) {
            auto self = std::static_pointer_cast<YrAlertView>(weak.lock());
            if (!self) return;
            // Second half of a return to portrait: the contents are rebuilt once the turn has
            // ended. Clearing mHasLayedOut makes the next layout place the pop-up without
            // animation.
            if (self->mIsRotated && ui::Orientation::statusBarOrientation() == ui::kOrientationPortrait) {
                self->mIsRotated = false;
                self->mHasLayedOut = false;
                self->Rebuild();
            }
        });
    } else {
        placement();
    }
    if (!mHasLayedOut) {
        // Shows that a long text can be scrolled, at the first layout and at the first one after a
        // return to portrait.
        if (auto* text = dynamic_cast<ui::ScrollView*>(viewWithTag(kScrollTextTag))) text->flashScrollIndicators();
        mHasLayedOut = true;
    }
}

// Centres first, then moves back by the part of a pixel left in the origin, so edges stay sharp.
// At scale 2 a pixel is 0.5 points: an origin of 22.25 leaves 0.25 over and becomes 22.
void YrAlertView::setCenterAlignToPixel(const ui::Point& point) {
    setCenter(point);
    const float pixel = 1.0f / ui::Screen::scale();
    const ui::Rect f = frame();
    setCenter(ui::Point{center().x - std::fmod(f.x, pixel), center().y - std::fmod(f.y, pixel)});
}

void YrAlertView::deviceOrientationChanged() {
    const int32_t orientation = ui::Orientation::statusBarOrientation();
    if (orientation == mPreviousOrientation) return;
    // Between the two landscape sides the shape of the screen stays the same, so turning is enough
    // and nothing is rebuilt here.
    if (ui::IsLandscape(mPreviousOrientation) && ui::IsLandscape(orientation)) {
        reposition();
    } else {
        if (orientation == ui::kOrientationPortrait) {
            // Postpones the rebuild to the end of the animation in reposition.
            mIsRotated = true;
        } else {
            mIsRotated = false;
            // Rebuilt upright, so that sizes are not worked out under the old rotation; reposition
            // then turns the pop-up from there.
            setTransform(ui::Transform::Identity());
            Rebuild();
        }
        reposition();
    }
    // The turn lays the views out again, as the system does.
    setNeedsLayout();
}
