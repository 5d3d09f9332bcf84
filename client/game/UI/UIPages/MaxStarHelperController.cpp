/*
 * Collects the stages a player has not yet passed with full stars and shows them as rows of four
 * cells in a list control. A refresh rebuilds the stage vector and then resets the list to the
 * matching number of blank rows. Cells are filled later, when the list reports that a row is being
 * shown, and each filled button gets a pointer into the vector. A click reads that pointer back
 * and posts the picked stage to the entity manager, so the vector must stay unchanged while rows
 * are on display.
 */
#include "MaxStarHelperController.h"

#include <string>

#include "ControlAdaptor.h"
#include "ControlLookup.h"
#include "Entity/EntityManager.h"
#include "Event/Event.h"
#include "GameEvent.h"
#include "Player.h"
#include "PuzzleSystem.h"
#include "SignedInPlayer.h"
#include "ZoGUIActorKeyCtrlScroll.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIListBox.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"

namespace VeyGame {

namespace {

// The event lives on the stack and carries data as a bare pointer, so a receiver that needs the
// payload after OnEvent returns has to copy it. Without an entity manager the event is dropped.
void PostEntityEvent(std::int32_t id, void* data) {
    if (Talum::EntityManager::self == nullptr) return;
    Talum::Event event(Talum::kEventTypeEntity, id, data);
    Talum::EntityManager::self->OnEvent(&event);
}

}  // namespace

MaxStarHelperController::MaxStarHelperController(ZoGUIPanel* panel, ZoGUIButton*)
    : mPanel(panel), mList(FindControl<ZoGUIListBoxCol>(panel, "List_Star")) {}

int MaxStarHelperController::RefreshMaxStarHelper(int activityId, int smallMapId) {
    if (activityId < 0 || smallMapId < 0) return 0;
    mActivityId = activityId;
    mSmallMapId = smallMapId;
    mStages.clear();
    Player* player = SignedInPlayer();
    if (player != nullptr) {
        const PuzzleSystem& puzzle = player->GetPuzzleSystem();
        // Small map 0 stands for all ordinary maps only together with activity 0. With a positive
        // activity it queries nothing, and the list ends up empty.
        if (smallMapId != 0) {
            puzzle.GetUnMaxStarStage(mStages, smallMapId, activityId, kMaxPerMap);
        } else if (activityId == 0) {
            for (int map = 1; map <= kOrdinaryMaps; ++map) puzzle.GetUnMaxStarStage(mStages, map, 0, kMaxPerMap);
        }
    }
    const int count = static_cast<int>(mStages.size());
    InitPackListItem(count);
    return count;
}

void MaxStarHelperController::InitPackListItem(int n) {
    if (mList == nullptr || mList->mItemTemplateCtrl == nullptr) return;
    // Rounds up to whole rows and keeps one row for an empty result: 5 stages give 1 + 1 = 2 rows,
    // 8 give 2, and 0 gives 1, whose four cells are then hidden.
    const int rows = n / kCellsPerRow + (n % kCellsPerRow != 0 ? 1 : 0) + (n == 0 ? 1 : 0);
    ControlAdaptor::FitListClientToRow(mList);
    mList->DelItemAll();
    mList->AddItem(0, static_cast<unsigned long>(rows));
    if (mList->mVScrollCtrl != nullptr) mList->mVScrollCtrl->Clear();
    mList->SetVScrollValue(0);
}

void MaxStarHelperController::OnEventListBoxItemShow(ZoGUIEventArgs& args) {
    if (mList == nullptr || args.mSender != mList) return;
    const long row = static_cast<long>(args.mParam1);
    auto* item = reinterpret_cast<ZoGUIControl*>(args.mParam2);
    if (item == nullptr || row < 0) return;
    for (int i = 0; i < kCellsPerRow; ++i) {
        ZoGUIPanel* cell = FindControl<ZoGUIPanel>(item, "pan_star" + std::to_string(i + 1));
        if (cell == nullptr) continue;
        // Row and cell map to a flat index: row 2, cell 1 is stage 2 * 4 + 1 = 9. With 9 stages
        // that index is past the end, so the cell is hidden.
        const std::size_t k = std::size_t(row) * kCellsPerRow + std::size_t(i);
        if (k >= mStages.size()) {
            SetVisibleAtOnce(cell, false);
            continue;
        }
        // A cell hidden earlier has to be shown again here, since the same cell may now hold a
        // stage.
        SetVisibleAtOnce(cell, true);
        PkgCS::StageData& stage = mStages[k];
        if (auto* number = FindControl<ZoGUILabel>(cell, "label_passnum"))
            number->SetTextA(std::to_string(stage.stageId));
        if (auto* stars = FindControl<ZoGUIPictureCondition>(cell, "picc_passstar")) stars->SetIndex(stage.stars);
        if (auto* button = FindControl<ZoGUIButton>(cell, "btn_puzzleft")) button->mUserPointer = &stage;
    }
}

bool MaxStarHelperController::CheckMouseClick(ZoGUIControl* control) {
    if (control == nullptr || mList == nullptr || !mList->WasDescendant(control)) return false;
    PostEntityEvent(GameEvent_UiClickSound, nullptr);
    // The sound has already been posted here, so a click on a list control that is no button is
    // heard but answers false.
    if (ZoDynamicCast<ZoGUIButton>(control) == nullptr) return false;
    const auto* stage = static_cast<const PkgCS::StageData*>(control->mUserPointer);
    Player* player = SignedInPlayer();
    if (stage == nullptr || player == nullptr) return true;
    StageIDStruct key;
    // The activity comes from the player's current map, not from the ids of the last refresh; a
    // negative one is sent as 0.
    key.activityId = player->GetPuzzleSystem().mCurMapID.activityId;
    if (key.activityId < 0) key.activityId = 0;
    key.stageId = stage->stageId;
    PostEntityEvent(GameEvent_PickStage, &key);
    return true;
}

}  // namespace VeyGame
