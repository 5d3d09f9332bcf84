#include "MaxStarHelperController.h"

#include "Entity/EntityManager.h"
#include "Event/Event.h"
#include "ZoGUIButton.h"
#include "ZoGUIPanel.h"

namespace VeyGame {

MaxStarHelperController::MaxStarHelperController(ZoGUIPanel* panel, ZoGUIButton* closeButton)
    : mPanel(panel), mCloseButton(closeButton) {}

int MaxStarHelperController::CheckMouseClick(ZoGUIControl* control) {
    if (control == nullptr || mPanel == nullptr || !mPanel->WasDescendant(control)) {
        return 0;
    }
    if (Talum::EntityManager::self != nullptr) {
        Talum::Event event(Talum::kEventTypeEntity, kButtonSoundEvent);
        Talum::EntityManager::self->OnEvent(&event);
    }
    return ZoDynamicCast<ZoGUIButton>(control) != nullptr ? 1 : 0;
}

void MaxStarHelperController::OnEventListBoxItemShow(ZoGUIEventArgs&) { ++mRowsShown; }

int MaxStarHelperController::RefreshMaxStarHelper(int activityId, int smallMapId) {
    mRefreshCalls.push_back({activityId, smallMapId});
    if (activityId < 0 || smallMapId < 0) {
        return 0;
    }
    return mStageCount;
}

}  // namespace VeyGame
