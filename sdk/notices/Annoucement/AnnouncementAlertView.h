#pragma once

#include <memory>

#include "YrAlertView.h"

class PushMessageDataModel;

// A notice pop-up: a pop-up built from its style's layout that carries its notice and reports
// every showing of it.
class AnnouncementAlertView : public YrAlertView {
public:
    AnnouncementAlertView(const ui::Rect& frame, int32_t layoutStyle) : YrAlertView(frame), style(layoutStyle) {}

    // The base's showing, then the notice's "shown" event.
    void showWithStyle(int32_t presentation) override;
    // Rebuilds from the layout of the style it was made with.
    void resizeAlertView() override;
    bool becomeFirstResponder() { return true; }

    std::shared_ptr<PushMessageDataModel> model;
    // The style whose layout the pop-up was built with (after the White fall-back).
    int32_t style = 0;
};
