#pragma once

#include <string>

#include "UIControls.h"

// A button of the ad card carrying the tag of its configuration entry.
class AdvertisementBtn : public ui::Button {
public:
    explicit AdvertisementBtn(const ui::Rect& frame = ui::Rect()) : ui::Button(frame) {}
    std::string btnTag;
};
