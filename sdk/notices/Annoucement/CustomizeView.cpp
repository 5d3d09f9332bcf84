/*
 * Builds a pop-up section from sliced background pictures and fills it with either a laid-out
 * message label or a hosted web view. For web content the delegate callbacks drive the section: an
 * accepted request is remembered, a started load covers the page with the overlay, and the end of
 * the load reveals the page or offers a retry. Store links are refused there and opened through
 * UrlOpener, with openAppFlag telling the resulting failure from a real one. The retry path comes
 * back through needRefresh, which loads the remembered address again.
 */
#include "CustomizeView.h"

#include <algorithm>
#include <cstdio>

#include "AnnouncementManager.h"
#include "Picture.h"
#include "UIScreen.h"
#include "UrlOpener.h"

namespace {

bool BeginsWith(const std::string& text, const std::string& prefix) {
    return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

// With no attributes only the shadow offset is reset; font size and colours from an earlier call
// stay on the label.
void ApplyTextAttributes(const TextAttributes* attributes, ui::Label* label) {
    if (!label) return;
    if (!attributes) {
        label->shadowOffset = ui::Size{0, 0};
        return;
    }
    if (attributes->font) label->fontSize = *attributes->font;
    if (attributes->textColor) label->textColor = *attributes->textColor;
    if (attributes->textShadowColor) label->shadowColor = *attributes->textShadowColor;
    label->shadowOffset = attributes->textShadowOffset ? *attributes->textShadowOffset : ui::Size{0, 0};
}

CustomizeView::CustomizeView(const std::shared_ptr<AnnouncementViewConfig>& config)
    : ui::View(config ? (ui::IsLandscape(ui::Orientation::statusBarOrientation()) ? config->horizontalViewFrame
                                                                                  : config->verticalViewFrame)
                      : ui::Rect()),
      viewConfig(config) {
    if (!config) return;
    AddSlices(config->backgroundLeftImgPath, config->backgroundMidImgPath, config->backgroundRightImgPath);
    if (const auto& icon = config->iconConfig) {
        iconView = std::make_shared<ui::ImageView>(icon->viewFrame);
        iconView->image = LoadNoticePicture(icon->backgroundImgPath);
        if (icon->backgroundColor) {
            ui::Color color = *icon->backgroundColor;
            // The record's separate alpha replaces the one inside the colour; when it is absent
            // the icon background is fully transparent.
            color.a = icon->backgroundColorAlpha ? float(*icon->backgroundColorAlpha) : 0.0f;
            iconView->backgroundColor = color;
        }
        addSubview(iconView);
    }
    backgroundColor = config->backgroundColor ? *config->backgroundColor : ui::Color::Clear();
    style = config->style;
}

CustomizeView::CustomizeView(const ui::Rect& frame, int32_t position, int32_t sectionStyle) : ui::View(frame) {
    const std::string suffix = getSubfixPathByPos(position);
    // Set before the suffix check, so a section with an unknown position has no slices but can
    // still find its style's overlay pictures.
    style = sectionStyle;
    if (suffix.empty()) return;
    AddSlices(AnnouncementManager::getPathByStyle(style, "left" + suffix),
              AnnouncementManager::getPathByStyle(style, "mid" + suffix),
              AnnouncementManager::getPathByStyle(style, "right" + suffix));
}

// The web view host is shared and may outlive this section, so the raw delegate pointer is
// cleared. The comparison leaves a delegate that has since been replaced alone.
CustomizeView::~CustomizeView() {
    if (contentWebView && contentWebView->webView()->delegate() == this)
        contentWebView->webView()->setDelegate(nullptr);
}

// The side slices are made first because the middle one fills what they leave. At width 300 with
// both sides present it starts at 50 and is 200 wide; if the left picture is missing it starts at
// 0 and is 250 wide.
void CustomizeView::AddSlices(const std::string& left, const std::string& mid, const std::string& right) {
    const float w = bounds().width, h = bounds().height;
    leftBgView = addImageViewAsSubview(left, ui::Rect{0, 0, 50, h}, ui::Size{50, h});
    rightBgView = addImageViewAsSubview(right, ui::Rect{w - 50, 0, 50, h}, ui::Size{50, h});
    const float l = leftBgView ? leftBgView->bounds().width : 0.0f;
    const float r = rightBgView ? rightBgView->bounds().width : 0.0f;
    strechBgView = addImageViewAsSubview(mid, ui::Rect{l, 0, w - l - r, h}, ui::Size{15, 15});
}

std::string CustomizeView::getSubfixPathByPos(int32_t position) {
    switch (position) {
        case 0:
            return "_top.png";
        case 1:
            return "_mid.png";
        case 2:
            return "_bottom.png";
        default:
            return std::string();
    }
}

std::shared_ptr<ui::ImageView> CustomizeView::addImageViewAsSubview(const std::string& path, const ui::Rect& frame,
                                                                    const ui::Size& strenchSize) {
    std::shared_ptr<const Picture> picture = LoadNoticePicture(path);
    if (!picture) return nullptr;
    auto view = std::make_shared<ui::ImageView>(frame);
    view->backgroundColor = ui::Color::Clear();
    view->contentMode = ui::kContentModeScaleToFill;
    // Caps in whole points.
    view->image =
        std::make_shared<Picture>(picture->stretchableImage(int32_t(strenchSize.width), int32_t(strenchSize.height)));
    addSubview(view);
    return view;
}

ui::Label* CustomizeView::addLabelAsSubview(const std::string& text, const TextAttributes* attributes) {
    // The label is created once and reused, so a later call replaces the text and keeps attributes
    // that the new call does not set.
    if (!messageLbl) messageLbl = std::make_shared<ui::Label>();
    messageLbl->backgroundColor = ui::Color::Clear();
    messageLbl->textAlignment = ui::kAlignCenter;
    messageLbl->numberOfLines = 0;
    messageLbl->text = text;
    LayoutLabel(attributes);
    return messageLbl.get();
}

// Does nothing until addLabelAsSubview has created the label; call it after the bounds or insets
// change.
void CustomizeView::resizeView(const TextAttributes* attributes) {
    if (messageLbl) LayoutLabel(attributes);
}

// Lays the label out afresh inside the insets. With a height of 200 and insets of 10 at top and
// bottom, 180 points are available: text 150 high goes straight into the section, text 240 high
// goes into a scroll view with a content height of 240.
void CustomizeView::LayoutLabel(const TextAttributes* attributes) {
    const ui::Rect b = bounds();
    const ui::Rect available{contentInsets.left, contentInsets.top, b.width - contentInsets.left - contentInsets.right,
                             b.height - contentInsets.top - contentInsets.bottom};
    // The attributes come before measuring, since the font size decides the height.
    ApplyTextAttributes(attributes, messageLbl.get());
    // The label may sit in the section or in an old scroll view, so it is detached from either
    // before being placed again.
    messageLbl->removeFromSuperview();
    if (mLabelScroll) {
        mLabelScroll->removeFromSuperview();
        mLabelScroll.reset();
    }
    const float height = ui::MeasureText(messageLbl->text, messageLbl->fontSize, available.width).height;
    if (height <= available.height) {
        addSubview(messageLbl);
        messageLbl->setFrame(ui::Rect{available.x, available.y, available.width, height});
        messageLbl->setCenter(ui::Point{available.width / 2, available.height / 2});
        return;
    }
    // Too tall: it scrolls from its top instead of being cut.
    mLabelScroll = std::make_shared<ui::ScrollView>(available);
    mLabelScroll->backgroundColor = ui::Color::Clear();
    mLabelScroll->userInteractionEnabled = true;
    messageLbl->setFrame(ui::Rect{0, 0, available.width, height});
    mLabelScroll->addSubview(messageLbl);
    mLabelScroll->contentSize = ui::Size{available.width, height};
    addSubview(mLabelScroll);
}

// The slash after the host makes the whole host name match, so a longer name that merely begins
// with the store's does not count. The comparison is case-sensitive.
bool CustomizeView::IsStoreLink(const std::string& url) {
    const std::string host = UrlOpener::StoreHost();
    return BeginsWith(url, "http://" + host + "/") || BeginsWith(url, "https://" + host + "/");
}

bool CustomizeView::shouldStartLoadWithRequest(WebView*, const std::string& url) {
    if (IsStoreLink(url)) {
        openApp(url);
        return false;
    }
    // Only a request that loads is remembered: a retry reloads the page, not the store link.
    currentReq = url;
    return true;
}

void CustomizeView::openApp(const std::string& url) {
    if (url.empty()) return;
    // Raised before the hand-over so that a failure reported for the refused load finds it set.
    // The empty check above comes first, or the flag would rise with nothing opened.
    openAppFlag = true;
    UrlOpener::Get()->openURL(url, std::string());
}

void CustomizeView::webViewDidStartLoad(WebView*) {
    // A load that starts ends the refused store link: a later failure is a real one.
    openAppFlag = false;
    // The old page is hidden while the overlay shows; webViewDidFinishLoad or didFailLoadWithError
    // must follow to settle what is visible.
    if (contentWebView) contentWebView->setWebHidden(true);
    if (!loadingView) {
        loadingView = std::make_shared<CustomizeLoadingView>(ui::Rect{0, 0, bounds().width, bounds().height}, style);
        loadingView->delegate = this;
        addSubview(loadingView);
    }
    // The overlay is kept between loads, so it is attached again if it was removed and raised
    // above views added since.
    if (loadingView->superview() != this) addSubview(loadingView);
    bringSubviewToFront(loadingView.get());
    loadingView->setHidden(false);
    loadingView->showLoadingTips();
}

void CustomizeView::webViewDidFinishLoad(WebView* webView) {
    if (contentWebView) {
        contentWebView->setWebFrame(ui::Rect{0, 0, bounds().width, bounds().height});
        contentWebView->contentMode = ui::kContentModeScaleAspectFit;
        contentWebView->setWebHidden(false);
    }
    if (loadingView) loadingView->setHidden(true);
    ui::ScrollView* scroll = webView ? webView->scrollView() : nullptr;
    if (!scroll) return;
    const float width = webView->frame().width, height = webView->frame().height;
    // Outside portrait the page is shown at its natural scale and its content width is set to the
    // view's width; the fitting below is for portrait.
    if (!ui::IsPortrait(ui::Orientation::statusBarOrientation())) {
        scroll->contentSize.width = width;
        scroll->setZoomScale(1.0f);
        return;
    }
    // A page that reports no content size keeps its zoom rather than dividing by zero.
    if (scroll->contentSize.width <= 0.0f || scroll->contentSize.height <= 0.0f) return;
    const float widthRatio = width / scroll->contentSize.width;
    const float heightRatio = height / scroll->contentSize.height;
    // For a picture page the body itself is zoomed by the height ratio and centred, before the
    // scroll view's own scale is applied.
    if (contentType == 1) {
        char zoom[64];
        std::snprintf(zoom, sizeof zoom, "document.body.style.zoom = %.2f;", double(heightRatio));
        webView->stringByEvaluatingJavaScriptFromString(zoom);
        webView->stringByEvaluatingJavaScriptFromString(
            "document.getElementsByTagName('body')[0].style.textAlign = 'center';");
        webView->stringByEvaluatingJavaScriptFromString("document.getElementById('mapid').style.margin = 'auto';");
    }
    // The smaller ratio makes both dimensions fit. A 300 by 400 view with 600 by 1000 content has
    // ratios 0.5 and 0.4, so the scale is 0.4.
    const float scale = std::min(widthRatio, heightRatio);
    // The lower limit is reduced first so that the new scale lies within the permitted range; it
    // is never raised here.
    scroll->minimumZoomScale = std::min(scroll->minimumZoomScale, scale);
    scroll->setZoomScale(scale);
}

// The flag is consumed by the first failure after a store link, so the next failure shows the
// retry prompt.
void CustomizeView::didFailLoadWithError(WebView*, int32_t) {
    if (openAppFlag) {
        // The refused store link: the content stays as it was.
        if (contentWebView) contentWebView->setWebHidden(false);
        if (loadingView) loadingView->setHidden(true);
        openAppFlag = false;
        return;
    }
    if (contentWebView) contentWebView->setWebHidden(true);
    // The overlay is created when a load starts; a failure before that has no prompt to show.
    if (!loadingView) return;
    bringSubviewToFront(loadingView.get());
    loadingView->setHidden(false);
    loadingView->showRefresh();
}

void CustomizeView::needRefresh() {
    // Empty until a first request has been accepted. The overlay returns to its loading look
    // through webViewDidStartLoad, not here.
    if (!currentReq.empty() && contentWebView) contentWebView->webView()->LoadRequest(currentReq);
}

// Resizes just the web hosts directly inside this section, keeping their origins; other subviews
// keep their frames.
void CustomizeView::resizeSubviews() {
    for (const auto& subview : subviews()) {
        if (auto* web = dynamic_cast<WebViewHost*>(subview.get())) {
            web->setWebFrame(ui::Rect{web->frame().x, web->frame().y, bounds().width, bounds().height});
        }
    }
}
