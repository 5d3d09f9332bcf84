#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <json/value.h>

#include "AdvertisementInfo.h"
#include "UIControls.h"
#include "YrAlertView.h"

class AdvertisementBtn;
class ImageGalleryView;

// The ad card: the pause ads as a self-turning strip of pictures above a row of buttons from
// "AdvertisementConfig.plist"; a button tells the game's ad observer its tag. It turns with the
// device on its own. Main thread.
class AdvertisementAlertView : public YrAlertView {
public:
    // The card for ads (not empty) in frame; type is the ad style (1).
    static std::shared_ptr<AdvertisementAlertView> initWithFrame(const ui::Rect& frame,
                                                                 const std::vector<AdvertisementInfo>& ads,
                                                                 int32_t type);
    ~AdvertisementAlertView() override;

    // The ad configuration file as a dictionary; null when there is none.
    static Json::Value getConfigData();

    // A button's action: the ad observer hears the button's tag.
    void tapBtn(ui::Button* sender);

    // Follows the device's orientation (the base's pixel alignment and rebuild hook serve as they
    // are: the card has nothing to rebuild).
    void deviceOrientationChanged() override;
    ui::Transform transformForCurrentOrientation() const override;
    void reposition() override;
    void showWithStyle(int32_t style) override { YrAlertView::showWithStyle(style); }

    ui::Size size;
    int32_t previousOrientation = 0;
    std::shared_ptr<ImageGalleryView> contentView;
    std::shared_ptr<ui::ScrollView> bottomView;
    // The buttons in the bottom view, in order.
    std::vector<std::shared_ptr<AdvertisementBtn>> buttons;

protected:
    explicit AdvertisementAlertView(const ui::Rect& frame);
    void drawContent(ui::Renderer& renderer, const ui::Transform& m, float alpha) override;

private:
    void Build(const std::vector<AdvertisementInfo>& ads);
};
