#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CustomizeView.h"
#include "NamedNotificationCenter.h"
#include "UIControls.h"
#include "WebViewHost.h"

class Picture;

// The modal pop-up on which every SDK pop-up is built. It puts itself over a dimming backdrop on
// top of the application's window, animates in and out, runs a block when one of its buttons is
// tapped and follows the interface orientation. At most one is on screen: each carries the tag
// kTag, and the window is searched for it before another is shown. Instances are made with
// std::make_shared (showing needs a shared owner); dismissal does not release one, its owner does.
// Main thread.
class YrAlertView : public ui::View {
public:
    using Block = std::function<void()>;

    static constexpr int32_t kTag = 23456;
    static constexpr int32_t kScrollTextTag = 836913;
    static constexpr const char* kDismissed = "nYrAlertViewDismissed";
    static constexpr const char* kCanShowNext = "nYrAlertViewCanShowNext";
    static constexpr const char* kDoNotShowNext = "nYrAlertViewDoNotShowNext";

    enum PresentationStyle : int32_t { kPresentationNone = 0, kPresentationPop = 1, kPresentationFade = 2 };
    enum DismissalStyle : int32_t {
        kDismissalNone = 0,
        kDismissalZoomDown = 1,
        kDismissalZoomOut = 2,
        kDismissalFade = 3,
        kDismissalTumble = 4,
    };

    explicit YrAlertView(const ui::Rect& frame);
    // A pop-up of 276 by 132 points with the default title, content and bottom sections; style is
    // not used.
    YrAlertView(const std::string& title, const std::string& message, int32_t style);
    ~YrAlertView() override;

    std::shared_ptr<ui::Button> buttonWithTitle(const std::string& title, Block block);
    void setButtonWithTitle(const std::string& title, const std::shared_ptr<ui::Button>& btn, Block block);
    void addButtonWithTitle(const std::string& title, const std::shared_ptr<ui::Button>& btn, Block block);
    void addButtonWithTitle(const std::string& title, Block block);
    void setCancelButtonTitle(const std::string& title, const std::shared_ptr<ui::Button>& btn, Block block);
    void setCancelButtonTitle(const std::string& title, Block block);
    void setDestructiveButtonTitle(const std::string& title, Block block);
    ui::View* textFieldAtIndex(int32_t) const { return nullptr; }
    // Rebuilds the contents (after turns, and at every layout from system version 8.0); the base
    // has none to rebuild.
    virtual void resizeAlertView() {}

    void show() { showWithStyle(presentationStyle); }
    virtual void showWithStyle(int32_t style);
    void dismiss() { dismissWithStyle(dismissalStyle); }
    void dismissWithStyle(int32_t style) { dismissWithStyle(style, false); }
    // Removes backdrop and pop-up after the style's animation, then posts kDismissed when notify.
    void dismissWithStyle(int32_t style, bool notify);
    // Runs the button's block, then dismisses with notification.
    void buttonWasPressed(ui::Button* button);

    // The pop-up tagged kTag in the application's window; null when none.
    static YrAlertView* getPopedView();
    static bool alreadyPopover() { return getPopedView() != nullptr; }

    // Asks for a layout on the main queue (coalesced; none while a rebuild runs).
    void setNeedsLayout();
    virtual void layoutSubviews();
    virtual void reposition();
    virtual ui::Transform transformForCurrentOrientation() const;
    virtual void deviceOrientationChanged();
    virtual void setCenterAlignToPixel(const ui::Point& center);
    // The radial backdrop picture at the screen's scale.
    static std::shared_ptr<Picture> backgroundGradientImageWithSize(const ui::Size& size);
    static void applyTextAttributes(const TextAttributes* attributes, ui::Label* label) {
        ApplyTextAttributes(attributes, label);
    }

    std::string title, message;
    std::vector<std::shared_ptr<ui::Button>> otherButtons;
    std::shared_ptr<ui::Button> cancelButton;
    std::shared_ptr<ui::Button> destructiveButton;
    int32_t presentationStyle = kPresentationPop;
    int32_t dismissalStyle = kDismissalFade;
    std::vector<std::shared_ptr<ui::View>> contentViews;
    std::shared_ptr<WebViewHost> contentWebView;
    ui::Rect verticalViewFrame, horizontalViewFrame;
    std::string cancelTitle;
    Block cancelBlock;
    std::string confirmTitle;
    Block confirmBlock;
    std::shared_ptr<const Picture> backgroundImage;
    int32_t alertViewStyle = 0;
    ui::EdgeInsets contentInsets;

    // The backdrop while shown; null otherwise.
    ui::View* backdrop() const { return mBackdrop.lock().get(); }
    uint32_t layoutCount() const { return mLayouts; }

protected:
    // Runs fn as a rebuild: layout requests made meanwhile are dropped, so layout settles.
    void Rebuild();
    std::shared_ptr<CustomizeView> mTopView, mContentView, mBottomView;
    int32_t mPreviousOrientation = 0;
    bool mIsRotated = false;
    bool mHasLayedOut = false;

private:
    void PresentationAnimation();
    bool mBridgeAttached = false;
    bool mLayoutPending = false;
    bool mRebuilding = false;
    bool mDismissing = false;
    uint32_t mLayouts = 0;
    // The window owns the backdrop and the backdrop the shown pop-up: only pointed to here.
    std::weak_ptr<ui::View> mBackdrop;
    NamedNotificationCenter::ObserverId mObserver = 0;
    std::vector<std::pair<ui::Button*, Block>> mBlocks;
};
