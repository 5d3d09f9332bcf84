#pragma once

#include <cstdint>

#include "NamedNotificationCenter.h"
#include "UIView.h"

// A view that follows the interface orientation by turning itself with a rotation transform.
class JqRotationView : public ui::View {
public:
    explicit JqRotationView(const ui::Rect& frame);
    ~JqRotationView() override;

    // Stores the status bar orientation now.
    virtual void deviceOrientationChanged();
    void transformToCurrentOrientation();
    virtual void beginAnimation() { stopAnimation(); }
    virtual void stopAnimation();
    virtual void setFrames() {}

    int32_t curOrientation = 0;

private:
    NamedNotificationCenter::ObserverId mObserver = 0;
};
