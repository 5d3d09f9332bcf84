#include "JqRotationView.h"

#include "UILayerAnimation.h"
#include "UIScreen.h"

JqRotationView::JqRotationView(const ui::Rect& frame) : ui::View(frame) {
    curOrientation = ui::Orientation::statusBarOrientation();
    ui::Orientation::beginGeneratingDeviceOrientationNotifications();
    mObserver = NamedNotificationCenter::defaultCenter()->addObserver(
        ui::Orientation::kDeviceOrientationDidChange, [this](const NamedNotification&) { deviceOrientationChanged(); });
}

JqRotationView::~JqRotationView() {
    NamedNotificationCenter::defaultCenter()->removeObserver(mObserver);
    ui::Orientation::endGeneratingDeviceOrientationNotifications();
}

void JqRotationView::deviceOrientationChanged() { curOrientation = ui::Orientation::statusBarOrientation(); }

void JqRotationView::transformToCurrentOrientation() {
    setTransform(ui::Transform::Rotation(ui::UIInterfaceOrientationAngleOfOrientation(curOrientation)));
}

void JqRotationView::stopAnimation() {
    removeAllAnimations();
    ui::LayerAnimations::removeAll(this);
}
