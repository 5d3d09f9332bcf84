#include "GiftController.h"

#include "ActivitySystem.h"
#include "GameNetHandler.h"
#include "MessageBoxGUIImpl.h"
#include "Player.h"
#include "PopupGUI.h"
#include "ZoGUIControl.h"

namespace VeyGame {

namespace {
// The button kind of each state.
constexpr int kStateKinds[] = {22, 23, 0};
}  // namespace

bool GiftController::CanContinue(GiftButtonState state) {
    if (state == 0) return true;
    Player* player = GameNetHandler::GetInstance()->GetPlayer();
    ActivitySystem* activity = player != nullptr ? player->GetActivitySystem() : nullptr;
    return activity != nullptr && activity->mReadyBoxes > 0;
}

int GiftController::CheckGiftBoxClicked(const ZoGUIControl* control) const {
    if (mPanel == nullptr || control == nullptr) return 0;
    return control == mPanel || mPanel->WasDescendant(control) ? 1 : 0;
}

int GiftController::UpdateGiftBoxButtonState(GiftButtonState state) {
    if (state < 0 || state > 2) return 0;
    const int kind = kStateKinds[state];
    if (state != 0 && PopupGUI::self != nullptr && PopupGUI::self->GetMessageBox() != nullptr) {
        PopupGUI::self->GetMessageBox()->SetButton(kind, -1);
    }
    return kind;
}

}  // namespace VeyGame
