#pragma once

#include <memory>
#include <string>

#include "AnnouncementViewConfig.h"
#include "JqRotationView.h"
#include "UIControls.h"
#include "UIWindow.h"

// The scrolling notice line: a strip along the top of the screen, in a window of its own above
// the status bar, through which its text runs from right to left without end, one second per 40
// points of text. Made from a layout's "BannerView" section. Main thread.
class HxGameScrollTextView : public JqRotationView {
public:
    explicit HxGameScrollTextView(const std::shared_ptr<AnnouncementViewConfig>& config);
    ~HxGameScrollTextView() override;

    // Sets the text without line breaks and derives the pass time from its width.
    void setText(const std::string& text);
    // Sets the text, and the pass time when seconds is above 0.
    void setText(const std::string& text, float seconds);
    void show();
    void hide();
    void restart();
    void beginAnimation() override;
    void stopAnimation() override;
    void resetTextSize();
    void loadSubViews();
    void reloadSubViewFrames();
    void deviceOrientationChanged() override;
    // The strip's frame before rotation for the thickness and orientation.
    static ui::Rect getCurrentFrameWithViewHeight(float height, int32_t orientation);

    float viewHeight = 30.0f;
    std::shared_ptr<AnnouncementViewConfig> viewConfig;
    float animationInternal = 8.5f;
    std::shared_ptr<ui::Label> textLbl;
    std::shared_ptr<ui::View> iconView;
    std::shared_ptr<ui::ImageView> sub_iconView;
    std::unique_ptr<ui::Window> splashWindow;

private:
    ui::Size MeasureLine(const std::string& text) const;
    NamedNotificationCenter::ObserverId mForeground = 0;
    NamedNotificationCenter::ObserverId mBackground = 0;
};
