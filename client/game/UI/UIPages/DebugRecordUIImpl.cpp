/*
 * Binds the debug replay page, shows either its video or its picture options, and returns to the
 * archive page from either back button. CreateInstance loads the layout with Create as factory,
 * OnLoadChildren looks up the controls, and SetRecordType then picks the panel.
 */
#include "DebugRecordUIImpl.h"

#include "ControlLookup.h"
#include "DebugArchivesUIImpl.h"
#include "GameEvent.h"
#include "PanelCenter.h"
#include "VeyRound.h"
#include "ZoGUIButton.h"
#include "ZoGUIPanel.h"

namespace VeyGame {

const ZoRTTI DebugRecordUIImpl::sRTTI("DebugRecordUIImpl", &VeyWindow::sRTTI);

DebugRecordUIImpl::DebugRecordUIImpl() = default;

DebugRecordUIImpl::~DebugRecordUIImpl() = default;

ZoGUIWindow* DebugRecordUIImpl::CreateInstance() { return LoadTopWindow(kLayout, &DebugRecordUIImpl::Create); }

ZoGUIWindow* DebugRecordUIImpl::Create() { return new DebugRecordUIImpl(); }

void DebugRecordUIImpl::OnLoadChildren(ZoGUIEventArgs& args) {
    VeyWindow::OnLoadChildren(args);
    pan_VideoOptions = FindControl<ZoGUIPanel>(this, "pan_VideoOptions");
    btn_VideoStart = FindControl<ZoGUIButton>(this, "btn_VideoStart");
    btn_VideoPause = FindControl<ZoGUIButton>(this, "btn_VideoPause");
    btn_VideoPreFrame = FindControl<ZoGUIButton>(this, "btn_VideoPreFrame");
    btn_VideoNexFrame = FindControl<ZoGUIButton>(this, "btn_VideoNexFrame");
    btn_VideoBack = FindControl<ZoGUIButton>(this, "btn_VideoBack");
    pan_PicOptions = FindControl<ZoGUIPanel>(this, "pan_PicOptions");
    btn_PicBack = FindControl<ZoGUIButton>(this, "btn_PicBack");
}

// Any kind other than the two board kinds counts as video, so an unknown value shows the video
// options. The two calls use opposite flags, leaving one panel visible.
void DebugRecordUIImpl::SetRecordType(std::int32_t type) {
    mRecordType = type;
    const bool video = type != DebugArchivesUIImpl::kKindSavedBoards && type != DebugArchivesUIImpl::kKindPredetermined;
    SetVisibleAtOnce(pan_VideoOptions, video);
    SetVisibleAtOnce(pan_PicOptions, !video);
}

void DebugRecordUIImpl::OnEventButtonClick(ZoGUIEventArgs& args) {
    // The sound is posted before the sender is examined, so buttons without further action are
    // heard too.
    VeyRound::PostToEntityManager(GameEvent_UiClickSound);
    VeyWindow::OnEventButtonClick(args);
    ZoGUIControl* sender = args.mSender;
    if (sender == nullptr || (sender != btn_VideoBack && sender != btn_PicBack)) return;
    // The replay buttons themselves play nothing yet: replays have no player in the round.
    ZoGUIControl* archive =
        PanelCenter::self != nullptr ? PanelCenter::self->GetPanel(PanelType_DebugArchives, true) : nullptr;
    // The archive page is shown before this one hides. If it cannot be obtained, this page still
    // closes.
    if (archive != nullptr) archive->Show(true);
    Hide(true);
}

}  // namespace VeyGame
