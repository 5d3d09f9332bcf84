#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "AnnouncementViewConfig.h"
#include "CustomizeLoadingView.h"
#include "UIControls.h"
#include "WebView.h"
#include "WebViewHost.h"

class CustomizeLoadingView;

// Text attributes of a label: what is absent leaves the label's own.
struct TextAttributes {
    std::optional<float> font;  // a system font of this size
    std::optional<ui::Color> textColor;
    std::optional<ui::Color> textShadowColor;
    std::optional<ui::Size> textShadowOffset;
};

// A section of a notice pop-up (title bar, content area, bottom bar): a three-slice stretchable
// background, an optional icon and message label, and, when it hosts a web view, that web view's
// loading and retry overlay. Store links are handed to the system instead of loading. Main thread.
class CustomizeView : public ui::View, public WebViewDelegate, public CustomizeLoadingViewDelegate {
public:
    // A layout section; the frame is the record's landscape or portrait frame by the status bar.
    explicit CustomizeView(const std::shared_ptr<AnnouncementViewConfig>& config);
    // A section with the fixed slices "left", "mid", "right" + the position's suffix of the style's
    // folder; position 0 top, 1 middle, 2 bottom.
    CustomizeView(const ui::Rect& frame, int32_t position, int32_t style);
    ~CustomizeView() override;

    // Puts text into the message label and lays it out (centred when it fits, else at the top of
    // a scroll view); returns the label.
    ui::Label* addLabelAsSubview(const std::string& text, const TextAttributes* attributes = nullptr);
    void resizeView(const TextAttributes* attributes);
    // One stretchable picture (caps truncated to whole points); null when the file is missing.
    std::shared_ptr<ui::ImageView> addImageViewAsSubview(const std::string& path, const ui::Rect& frame,
                                                         const ui::Size& strenchSize);
    // "_top.png", "_mid.png", "_bottom.png" for 0 to 2; empty otherwise.
    static std::string getSubfixPathByPos(int32_t position);

    bool shouldStartLoadWithRequest(WebView* webView, const std::string& url) override;
    void webViewDidStartLoad(WebView* webView) override;
    void webViewDidFinishLoad(WebView* webView) override;
    void didFailLoadWithError(WebView* webView, int32_t code) override;
    void needRefresh() override;
    // Hands url to the system; an empty one does nothing.
    void openApp(const std::string& url);
    void resizeSubviews();
    void resizeByRect(const ui::Rect&) {}
    bool textViewShouldBeginEditing() const { return false; }

    // Whether url goes to the store instead: it begins with the store's web address, plain or
    // secure (the store host setting of the URL opener).
    static bool IsStoreLink(const std::string& url);

    std::shared_ptr<AnnouncementViewConfig> viewConfig;
    std::shared_ptr<WebViewHost> contentWebView;
    int32_t contentType = 0;  // 0 text, 1 picture, 2 web page
    ui::EdgeInsets contentInsets;

    std::shared_ptr<ui::ImageView> leftBgView, strechBgView, rightBgView, iconView;
    std::shared_ptr<ui::Label> messageLbl;
    std::shared_ptr<CustomizeLoadingView> loadingView;
    int32_t style = 0;
    std::string currentReq;
    bool openAppFlag = false;

private:
    void AddSlices(const std::string& left, const std::string& mid, const std::string& right);
    void LayoutLabel(const TextAttributes* attributes);
    std::shared_ptr<ui::ScrollView> mLabelScroll;
};

// Applies the attributes that are present; a missing shadow offset sets a zero offset.
void ApplyTextAttributes(const TextAttributes* attributes, ui::Label* label);
