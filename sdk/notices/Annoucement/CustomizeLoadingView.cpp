/*
 * Builds the overlay that covers a web area, and holds the picture and geometry helpers that other
 * notice views share. The overlay starts in its loading look with taps disabled; showLoadingTips
 * and showRefresh then switch it back and forth by changing the same label, spinner, picture and
 * recognizer. A tap goes through didTap to the delegate, and the look stays as it is until one of
 * the two show methods is called.
 */
#include "CustomizeLoadingView.h"

#include "AnnouncementManager.h"
#include "Picture.h"

std::shared_ptr<const Picture> LoadNoticePicture(const std::string& path) {
    if (path.empty()) return nullptr;
    auto picture = std::make_shared<Picture>();
    // A picture that fails to load is dropped whole, so callers need to test for null alone.
    if (!Picture::Load(path, picture.get())) return nullptr;
    return picture;
}

void SetRight(ui::View& view, float right) {
    ui::Rect frame = view.frame();
    frame.x = right - frame.width;
    view.setFrame(frame);
}

void SetCenterY(ui::View& view, float centerY) { view.setCenter(ui::Point{view.center().x, centerY}); }

CustomizeLoadingView::CustomizeLoadingView(const ui::Rect& frame, int32_t style) : ui::View(frame) {
    wLbl = std::make_shared<ui::Label>(ui::Rect{0, 0, 80, 30});
    wLbl->text = "加载中...";
    wLbl->textColor = ui::Color::Rgba(0, 0, 0, 1);
    aView = std::make_shared<ui::ActivityIndicatorView>(ui::ActivityIndicatorView::kStyleGray);
    aView->startAnimating();
    wLbl->setCenter(ui::Point{bounds().width / 2, bounds().height / 2});
    // The label must be centred before this, because the spinner is placed against its left edge.
    SetRight(*aView, wLbl->frame().x);
    SetCenterY(*aView, wLbl->center().y);
    addSubview(wLbl);
    addSubview(aView);
    refreshView = std::make_shared<ui::ImageView>();
    refreshView->image = LoadNoticePicture(AnnouncementManager::getPathByStyle(style, "refresh.png"));
    // Without the picture the view keeps its default frame and the retry prompt is text alone.
    if (refreshView->image) {
        refreshView->setFrame(ui::Rect{0, 0, float(refreshView->image->width()), float(refreshView->image->height())});
    }
    tapGest = std::make_shared<ui::TapGestureRecognizer>([this](ui::TapGestureRecognizer*) { didTap(); });
    tapGest->enabled = false;
    addGestureRecognizer(tapGest);
    backgroundColor = ui::Color::Clear();
}

void CustomizeLoadingView::showLoadingTips() {
    aView->startAnimating();
    tapGest->enabled = false;
    wLbl->text = "加载中...";
    ui::Rect frame = wLbl->frame();
    // Changing the width keeps the label's left edge, which the spinner is aligned to next.
    frame.width = 70;
    wLbl->setFrame(frame);
    wLbl->textColor = ui::Color::Rgba(0.5f, 0.5f, 0.5f, 1);
    SetRight(*aView, wLbl->frame().x);
    SetCenterY(*wLbl, bounds().height / 2);
    SetCenterY(*aView, wLbl->center().y);
    refreshView->removeFromSuperview();
}

void CustomizeLoadingView::showRefresh() {
    aView->stopAnimating();
    tapGest->enabled = true;
    wLbl->text = "加载失败，点击重试";
    ui::Rect frame = wLbl->frame();
    frame.width = 220;
    wLbl->setFrame(frame);
    wLbl->textColor = ui::Color::Rgba(50 / 255.0f, 143 / 255.0f, 1.0f, 1);
    // Repeated failures must not add the picture again.
    if (refreshView->superview() != this) addSubview(refreshView);
    SetRight(*refreshView, wLbl->frame().x);
    SetCenterY(*refreshView, bounds().height / 2);
    SetCenterY(*wLbl, refreshView->center().y);
}

void CustomizeLoadingView::didTap() {
    if (delegate) delegate->needRefresh();
}
