#include "AnnouncementAlertView.h"

#include "AnnouncementManager.h"
#include "JqCommonMethods.h"
#include "PushMessageDataModel.h"

void AnnouncementAlertView::showWithStyle(int32_t presentation) {
    const bool shown = !alreadyPopover();
    YrAlertView::showWithStyle(presentation);
    // Only a pop-up that really came on screen counts as shown.
    if (shown && getPopedView() == this) JqCommonMethods::reportNoticeEvent(1, model ? model->msgID : std::string());
}

void AnnouncementAlertView::resizeAlertView() {
    AnnouncementManager::resizeAlertView(this, ui::Orientation::statusBarOrientation(), style);
}
