/*
 * Runs a one-line notice from right to left across a strip placed for the current orientation, in
 * a window of its own above the status bar level. Setting a text measures it, derives the duration
 * from its width and parks the label past the right edge; beginAnimation then moves it out past
 * the left edge, repeating. show and deviceOrientationChanged both rebuild the layout in the same
 * order: transform cleared, frame, subviews, text, rotation. Going to the background stops the
 * movement, and returning restarts it if the strip is still attached to a view.
 */
#include "HxGameScrollTextView.h"

#include <cmath>
#include <cstdio>

#include "CustomizeLoadingView.h"
#include "NexoLogger.h"
#include "UILayerAnimation.h"
#include "UIScreen.h"

namespace {

std::string RectText(const ui::Rect& r) {
    char text[96];
    std::snprintf(text, sizeof text, "{{%g, %g}, {%g, %g}}", double(r.x), double(r.y), double(r.width),
                  double(r.height));
    return text;
}

float LabelFontSize(const AnnouncementViewConfig* config) {
    return config && config->fontConfig ? config->fontConfig->fontSize : 0.0f;
}

}  // namespace

HxGameScrollTextView::HxGameScrollTextView(const std::shared_ptr<AnnouncementViewConfig>& config)
    : JqRotationView(ui::Rect()), viewConfig(config) {
    const float portraitHeight = config ? config->verticalViewFrame.height : 0.0f;
    // A record with no portrait height, or no record, gives a strip 30 points high; the same
    // height serves in landscape.
    viewHeight = portraitHeight != 0.0f ? portraitHeight : 30.0f;
    setFrame(getCurrentFrameWithViewHeight(viewHeight, ui::Orientation::statusBarOrientation()));
    clipsToBounds = true;
    userInteractionEnabled = false;
    backgroundColor = config && config->backgroundColor ? *config->backgroundColor : ui::Color::Clear();
    // The duration used until a text with a measurable width sets its own.
    animationInternal = 8.5f;
    NamedNotificationCenter* center = NamedNotificationCenter::defaultCenter();
    // Both callbacks hold a plain pointer to this object, which is why the destructor has to
    // remove them.
    mForeground = center->addObserver(NamedNotificationCenter::kWillEnterForeground,
                                      [this](const NamedNotification&) { restart(); });
    mBackground = center->addObserver(NamedNotificationCenter::kDidEnterBackground,
                                      [this](const NamedNotification&) { stopAnimation(); });
    // Comes after setFrame because the subviews are sized from the bounds.
    loadSubViews();
}

HxGameScrollTextView::~HxGameScrollTextView() {
    NamedNotificationCenter::defaultCenter()->removeObserver(mForeground);
    NamedNotificationCenter::defaultCenter()->removeObserver(mBackground);
}

void HxGameScrollTextView::loadSubViews() {
    const AnnouncementFontConfig* font = viewConfig ? viewConfig->fontConfig.get() : nullptr;
    if (!textLbl) {
        textLbl = std::make_shared<ui::Label>(bounds());
        textLbl->backgroundColor = ui::Color::Clear();
        textLbl->fontSize = LabelFontSize(viewConfig.get());
        if (font && font->fontColor) textLbl->textColor = *font->fontColor;
        if (font && font->fontShadowColor) textLbl->shadowColor = *font->fontShadowColor;
        addSubview(textLbl);
    }
    // Without an icon the label keeps the full bounds given above.
    const AnnouncementIconConfig* icon = viewConfig ? viewConfig->iconConfig.get() : nullptr;
    if (!icon) return;
    if (!iconView) {
        iconView = std::make_shared<ui::View>(icon->viewFrame);
        if (icon->backgroundColor) {
            ui::Color color = *icon->backgroundColor;
            color.a = icon->backgroundColorAlpha ? float(*icon->backgroundColorAlpha) : 0.0f;
            iconView->backgroundColor = color;
        }
        ui::Rect area = iconView->frame();
        // The icon's backing spans the full strip height, whatever the record says, so passing
        // text is covered from top to bottom.
        area.height = bounds().height;
        area.y = 0;
        iconView->setFrame(area);
    }
    if (!sub_iconView) {
        sub_iconView = std::make_shared<ui::ImageView>(icon->viewFrame);
        sub_iconView->image = LoadNoticePicture(icon->backgroundImgPath);
        sub_iconView->backgroundColor = ui::Color::Clear();
        sub_iconView->setCenter(iconView->center());
    }
    // Added after the label so that it lies above it and the text slides underneath.
    addSubview(iconView);
    iconView->addSubview(sub_iconView);
    const float labelTop = font ? font->viewFrame.y : 0.0f;
    // The label starts where the icon ends. With an icon 40 wide at x 0, a 320 by 30 strip and a
    // label top of 5, the label is 280 by 20 at x 40.
    const float start = icon->viewFrame.x + icon->viewFrame.width;
    textLbl->setFrame(ui::Rect{start, labelTop, bounds().width - start, bounds().height - 2 * labelTop});
}

void HxGameScrollTextView::reloadSubViewFrames() {
    // Gives the label a fresh height, which matters because MeasureLine caps the next text at it.
    textLbl->setFrame(ui::Rect{0, 0, bounds().width, bounds().height});
    const AnnouncementIconConfig* icon = viewConfig ? viewConfig->iconConfig.get() : nullptr;
    if (!icon || !iconView) return;
    iconView->setFrame(icon->viewFrame);
    sub_iconView->setFrame(icon->viewFrame);
    const float labelTop = viewConfig->fontConfig ? viewConfig->fontConfig->viewFrame.y : 0.0f;
    const float start = icon->viewFrame.x + icon->viewFrame.width;
    textLbl->setFrame(ui::Rect{start, labelTop, bounds().width - start, bounds().height - 2 * labelTop});
}

ui::Rect HxGameScrollTextView::getCurrentFrameWithViewHeight(float h, int32_t o) {
    const ui::Rect screen = ui::Screen::bounds();
    float longSide = screen.height, shortSide = screen.width;
    // From system version 8 the screen bounds turn with the device, so the sides swap in
    // landscape; before that the height is the long side in either case.
    if (ui::Screen::systemVersion() >= 8.0f && !ui::IsPortrait(o)) {
        longSide = screen.width;
        shortSide = screen.height;
    }
    ui::Rect frame;
    if (o == ui::kOrientationPortrait) {
        frame = ui::Rect{0, 0, shortSide, h};
    } else if (o == ui::kOrientationPortraitUpsideDown) {
        frame = ui::Rect{0, longSide - h, shortSide, h};
    } else if (o == ui::kOrientationLandscapeRight) {
        // Landscape frames are given unrotated and centred on the screen edge they will lie along.
        // For a 320 by 480 screen and h 30 this is x -225, y 225, 480 by 30, centred at (15, 240);
        // a quarter turn about that centre covers x 0 to 30 over the full 480.
        frame = ui::Rect{h / 2 - longSide / 2, longSide / 2 - h / 2, longSide, h};
    } else {
        frame = ui::Rect{shortSide - h / 2 - longSide / 2, longSide / 2 - h / 2, longSide, h};
    }
    NexoLogger::LogLine("HxGameScrollTextView::getCurrentFrameWithViewHeight:andOrientation:",
                        "rect:" + RectText(frame));
    return frame;
}

ui::Size HxGameScrollTextView::MeasureLine(const std::string& text) const {
    ui::Size size = ui::MeasureText(text, textLbl->fontSize, 0.0f);
    size.height = std::fmin(size.height, textLbl->bounds().height);
    return size;
}

// Line breaks are dropped without a space in their place, so the words around one join up. The
// duration grows with the text: 400 points wide gives 10 seconds.
void HxGameScrollTextView::setText(const std::string& text) {
    std::string oneLine;
    oneLine.reserve(text.size());
    for (char c : text) {
        if (c != '\r' && c != '\n') oneLine.push_back(c);
    }
    const float width = MeasureLine(oneLine).width;
    setText(oneLine, width / 40.0f);
}

void HxGameScrollTextView::setText(const std::string& text, float seconds) {
    textLbl->text = text;
    // A zero or negative duration, as an empty text produces, keeps the previous one.
    if (seconds > 0.0f) animationInternal = seconds;
    const ui::Size size = MeasureLine(text);
    NexoLogger::LogLine("HxGameScrollTextView::setText:internal:", "selfbounds:" + RectText(bounds()));
    // Parks the label just outside the right edge, where clipsToBounds hides it. The width is
    // rounded up so that a fraction of a point does not cut the last character.
    textLbl->setFrame(ui::Rect{bounds().width, textLbl->frame().y, std::ceil(size.width), size.height});
}

void HxGameScrollTextView::show() {
    // The frame is computed for an unrotated view, so the previous rotation has to be cleared
    // before it is set.
    setTransform(ui::Transform::Identity());
    setFrame(getCurrentFrameWithViewHeight(viewHeight, curOrientation));
    reloadSubViewFrames();
    // Measures the text again for the new layout; its duration is also derived again, replacing
    // one passed with the two-argument form.
    setText(textLbl->text);
    transformToCurrentOrientation();
    if (!splashWindow) {
        ui::Window* app = ui::Window::AppWindow();
        splashWindow.reset(new ui::Window(app ? app->frame() : ui::Screen::bounds()));
        splashWindow->userInteractionEnabled = false;
        // shared_from_this needs the view to be held by a shared_ptr already, so show cannot run
        // from a constructor.
        splashWindow->addSubview(shared_from_this());
    }
    // After hide the window still exists but the view has left it, so it is attached again.
    if (!superview()) splashWindow->addSubview(shared_from_this());
    splashWindow->windowLevel = ui::Window::kLevelStatusBar + 1;
    splashWindow->makeKeyAndVisible();
    beginAnimation();
}

void HxGameScrollTextView::beginAnimation() {
    // Also moves the label back to the right edge, so the frame read below is the true starting
    // point.
    stopAnimation();
    if (!superview()) return;
    if (textLbl->superview() != this) insertSubview(textLbl, 0);
    ui::Label* label = textLbl.get();
    const ui::Rect from = label->frame();
    ui::View::animate(
        animationInternal, 0.0, ui::View::kAnimationRepeat | ui::View::kAnimationCurveLinear,
        [label, from] {
            // Ends with the label's right edge at x 0. A 400-point text in a 320-point strip
            // travels 720 points per pass.
            label->setFrame(ui::Rect{-from.width, from.y, from.width, from.height});
            NexoLogger::LogLine("HxGameScrollTextView::beginAnimation", "animating");
        },
        [this](bool finished) {
            // A cancelled run must not move the label; stopAnimation does its own reset.
            if (!finished) return;
            resetTextSize();
            NexoLogger::LogLine("HxGameScrollTextView::beginAnimation", "Completed");
        });
}

void HxGameScrollTextView::stopAnimation() {
    if (textLbl) {
        // Running animations are removed before the frame is reset, so they cannot go on moving
        // the label from its old place.
        textLbl->removeAllAnimations();
        ui::LayerAnimations::removeAll(textLbl.get());
    }
    JqRotationView::stopAnimation();
    resetTextSize();
}

void HxGameScrollTextView::resetTextSize() {
    // Does nothing once the strip is detached, so hide must stop the animation before it removes
    // the view.
    if (!superview() || !textLbl) return;
    ui::Rect frame = textLbl->frame();
    frame.x = bounds().width;
    textLbl->setFrame(frame);
}

void HxGameScrollTextView::restart() {
    if (superview()) beginAnimation();
}

void HxGameScrollTextView::hide() {
    stopAnimation();
    removeFromSuperview();
    // The window is kept for the next show and lowered below the normal level meanwhile; show
    // raises it again.
    if (splashWindow) splashWindow->windowLevel = ui::Window::kLevelNormal - 1;
}

void HxGameScrollTextView::deviceOrientationChanged() {
    // The base class updates curOrientation, so the old value is saved first. If it has not
    // changed, the running animation is left undisturbed.
    const int32_t previous = curOrientation;
    JqRotationView::deviceOrientationChanged();
    if (curOrientation == previous) return;
    setTransform(ui::Transform::Identity());
    setFrame(getCurrentFrameWithViewHeight(viewHeight, curOrientation));
    reloadSubViewFrames();
    setText(textLbl->text);
    transformToCurrentOrientation();
    // A hidden strip is laid out for the new orientation but not animated, because restart checks
    // for a superview.
    restart();
}
