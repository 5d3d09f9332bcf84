#pragma once

#include <cstdint>
#include <memory>

#include "UIBars.h"
#include "UIControls.h"

// Hears the retry prompt of a loading overlay.
class CustomizeLoadingViewDelegate {
public:
    virtual ~CustomizeLoadingViewDelegate() {}
    virtual void needRefresh() = 0;
};

// The loading and retry overlay of a web content area: a prompt with a spinner while loading, a
// prompt with the retry picture of its style that reloads on a tap after a failure. Main thread.
class CustomizeLoadingView : public ui::View {
public:
    CustomizeLoadingView(const ui::Rect& frame, int32_t style);

    void showLoadingTips();
    void showRefresh();
    // A tap on the retry prompt: asks the delegate to reload.
    void didTap();

    // Not owned; may be null.
    CustomizeLoadingViewDelegate* delegate = nullptr;
    std::shared_ptr<ui::Label> wLbl;
    std::shared_ptr<ui::ActivityIndicatorView> aView;
    std::shared_ptr<ui::ImageView> refreshView;
    // Enabled only while the retry prompt shows.
    std::shared_ptr<ui::TapGestureRecognizer> tapGest;
};

// A picture file loaded for a view; null when the file is missing or unreadable.
std::shared_ptr<const Picture> LoadNoticePicture(const std::string& path);
// Geometry helpers of the notice views: moves view so that its right edge or vertical centre
// lies at the value, keeping its size.
void SetRight(ui::View& view, float right);
void SetCenterY(ui::View& view, float centerY);
