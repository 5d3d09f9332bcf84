/*
 * Fills one list box with the recorder's file names of the chosen kind and turns a selected row
 * into an event for the AI manager. LoadList sets the kind and copies the names; drawing rows
 * reads that copy, while choosing and deleting go by the kind to the recorder itself. After a
 * choice the page hides and the round is resumed through its head-up display.
 */
#include "DebugArchivesUIImpl.h"

#include <string>

#include "ControlLookup.h"
#include "DebugRecordUIImpl.h"
#include "GameEvent.h"
#include "PanelCenter.h"
#include "Recorder.h"
#include "VeyGameUIImp.h"
#include "VeyRound.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIListBox.h"
#include "ZoGUIListBoxBase.h"

namespace VeyGame {

const ZoRTTI DebugArchivesUIImpl::sRTTI("DebugArchivesUIImpl", &VeyWindow::sRTTI);

DebugArchivesUIImpl::DebugArchivesUIImpl() = default;

DebugArchivesUIImpl::~DebugArchivesUIImpl() = default;

// The result points into the recorder, which keeps ownership, so it is fetched again for each use
// instead of being stored.
const std::vector<std::string>* DebugArchivesUIImpl::RecorderList(std::int32_t kind) {
    const Recorder* recorder = Recorder::self;
    if (recorder == nullptr) return nullptr;
    switch (kind) {
        case kKindSavedBoards:
            return &recorder->remainList;
        case kKindReplays:
            return &recorder->GetReplayFileList();
        case kKindPredetermined:
            return &recorder->predetermineList;
        default:
            return nullptr;
    }
}

void DebugArchivesUIImpl::LoadList(std::int32_t kind) {
    mListKind = kind;
    mUi.ListBoxAdv_SelectFile->DelItemAll();
    const std::vector<std::string>* files = RecorderList(kind);
    // The names must be in place before rows are added, because OnEventListBoxItemShow reads them
    // from here by row index.
    mFiles = files != nullptr ? *files : std::vector<std::string>();
    if (!mFiles.empty()) mUi.ListBoxAdv_SelectFile->AddItem(0, mFiles.size());
}

void DebugArchivesUIImpl::LoadSavedPics() { LoadList(kKindSavedBoards); }

void DebugArchivesUIImpl::LoadSavedVideos() { LoadList(kKindReplays); }

void DebugArchivesUIImpl::LoadPredetermine() { LoadList(kKindPredetermined); }

void DebugArchivesUIImpl::SetDebugVisible(bool on) {
    PanelCenter* pages = PanelCenter::self;
    // Without a panel centre or a head-up display there is nothing to pause, and the call does
    // nothing.
    auto* hud = pages != nullptr ? ZoDynamicCast<VeyGameUIImp>(pages->GetPanel(PanelType_VeyGameUI, false)) : nullptr;
    if (hud != nullptr) hud->SetDebugIsPause(on);
}

void DebugArchivesUIImpl::OnEventListBoxItemShow(ZoGUIEventArgs& args) {
    VeyWindow::OnEventListBoxItemShow(args);
    if (args.mSender != mUi.ListBoxAdv_SelectFile) return;
    auto* row = ZoDynamicCast<ZoGUIListBoxAdvItem>(reinterpret_cast<ZoGUIControl*>(args.mParam2));
    // The event carries the row index in mParam1 and the row control in mParam2. The index is
    // checked as signed first, so a negative one cannot turn into a huge unsigned index.
    const auto index = static_cast<long>(args.mParam1);
    if (row == nullptr || index < 0 || static_cast<std::size_t>(index) >= mFiles.size()) return;
    DebugFileRowBinder shown;
    if (!shown.Bind(row)) return;
    SetLabelText(shown.Lab_SaveDate, mFiles[static_cast<std::size_t>(index)]);
}

void DebugArchivesUIImpl::OnEventListBoxSelection(ZoGUIEventArgs& args) {
    VeyWindow::OnEventListBoxSelection(args);
    ZoGUIListBoxCol* list = mUi.ListBoxAdv_SelectFile;
    if (list == nullptr || args.mSender != list) return;
    // The row count stands for "nothing selected": with 4 rows, 4 is one past the last valid
    // index. The first selected row wins.
    std::size_t chosen = list->mItemInfos.size();
    for (std::size_t i = 0; i < list->mItemInfos.size(); ++i) {
        if (list->mItemInfos[i].mSelected) {
            chosen = i;
            break;
        }
    }
    if (chosen >= list->mItemInfos.size()) return;
    PanelCenter* pages = PanelCenter::self;
    auto* replay =
        pages != nullptr ? ZoDynamicCast<DebugRecordUIImpl>(pages->GetPanel(PanelType_DebugRecord, true)) : nullptr;
    // Both branches below use the replay page, so without it the choice is dropped before anything
    // is posted or hidden.
    if (replay == nullptr) return;
    // The name at that row in the recorder's list now, which may have changed since the list was
    // loaded: a row past its end chooses nothing.
    const std::vector<std::string>* files = RecorderList(mListKind);
    if (files == nullptr || chosen >= files->size()) return;
    // The events take a writable character pointer, which the recorder's const list cannot give.
    // This copy lives only until the handler returns.
    std::string name = (*files)[chosen];
    switch (mListKind) {
        case kKindSavedBoards:
        case kKindPredetermined:
            VeyRound::PostToAIManager(
                mListKind == kKindSavedBoards ? GameEvent_LoadSavedBoard : GameEvent_LoadPredeterminedBoard, &name[0]);
            replay->Hide(true);
            Hide(true);
            SetDebugVisible(false);
            break;
        case kKindReplays:
            // The replay page is shown and switched to its video options before the load event is
            // posted, and this page hides last.
            replay->Show(true);
            replay->BringToFront();
            replay->SetRecordType(kKindReplays);
            VeyRound::PostToAIManager(GameEvent_LoadReplay, &name[0]);
            Hide(true);
            SetDebugVisible(false);
            break;
        default:
            break;
    }
}

void DebugArchivesUIImpl::OnEventButtonClick(ZoGUIEventArgs& args) {
    VeyRound::PostToEntityManager(GameEvent_UiClickSound);
    VeyWindow::OnEventButtonClick(args);
    ZoGUIControl* sender = args.mSender;
    if (sender == nullptr) return;
    if (sender == mUi.Btn_Close) {
        Hide(true);
    } else if (sender == mUi.Btn_AllClear) {
        mUi.ListBoxAdv_SelectFile->DelItemAll();
        // Predetermined boards come with the resources: they are never deleted here.
        if (Recorder::self != nullptr) {
            if (mListKind == kKindReplays) Recorder::self->RemoveAllReplayFile();
            if (mListKind == kKindSavedBoards) Recorder::self->RemoveAllRemainFile();
        }
    }
}

}  // namespace VeyGame
