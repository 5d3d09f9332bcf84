/*
 * Keeps exactly one of two option panels visible, picked by the record type, and lets either back
 * button exchange this page for the archive page.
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

void DebugRecordUIImpl::SetRecordType(std::int32_t type) {
    mRecordType = type;
    // Decided by exclusion: types 0 and 2 are boards and get the picture options, while 1 and any
    // unknown type count as video.
    const bool video = type != DebugArchivesUIImpl::kKindSavedBoards && type != DebugArchivesUIImpl::kKindPredetermined;
    SetVisibleAtOnce(mUi.pan_VideoOptions, video);
    SetVisibleAtOnce(mUi.pan_PicOptions, !video);
}

void DebugRecordUIImpl::OnEventButtonClick(ZoGUIEventArgs& args) {
    VeyRound::PostToEntityManager(GameEvent_UiClickSound);
    VeyWindow::OnEventButtonClick(args);
    ZoGUIControl* sender = args.mSender;
    if (sender == nullptr || (sender != mUi.btn_VideoBack && sender != mUi.btn_PicBack)) return;
    // The replay buttons themselves play nothing yet: replays have no player in the round.
    ZoGUIControl* archive =
        PanelCenter::self != nullptr ? PanelCenter::self->GetPanel(PanelType_DebugArchives, true) : nullptr;
    // The archive page is shown before this one hides. If it cannot be had, this page hides all
    // the same.
    if (archive != nullptr) archive->Show(true);
    Hide(true);
}

}  // namespace VeyGame
