/*
 * Passes the collect-stars page's refreshes, mouse clicks and list items to a helper controller
 * that OnBound creates, and handles only the confirm button itself. Until the page is bound, those
 * calls do nothing beyond the base handler.
 */
#include "MaxStarWindowImpl.h"

#include "GameEvent.h"
#include "MaxStarHelperController.h"
#include "PetEvents.h"
#include "PuzzleWindowComp.h"
#include "ZoGUIButton.h"

namespace VeyGame {

MaxStarWindowImpl::~MaxStarWindowImpl() { delete mHelper; }

void MaxStarWindowImpl::OnBound() {
    // A repeated bind replaces the helper, so the old one is freed first; on the first bind this
    // deletes null.
    delete mHelper;
    mHelper = new MaxStarHelperController(this, nullptr);
}

void MaxStarWindowImpl::RefreshMaxStarWindow(int activityId, int smallMapId) {
    if (mHelper != nullptr) mHelper->RefreshMaxStarHelper(activityId, smallMapId);
}

void MaxStarWindowImpl::OnEventMouseClick(ZoGUIEventArgs& args) {
    BoundPage::OnEventMouseClick(args);
    if (mHelper != nullptr) mHelper->CheckMouseClick(args.mSender);
}

void MaxStarWindowImpl::OnEventListBoxItemShow(ZoGUIEventArgs& args) {
    BoundPage::OnEventListBoxItemShow(args);
    if (mHelper != nullptr) mHelper->OnEventListBoxItemShow(args);
}

void MaxStarWindowImpl::OnEventButtonClick(ZoGUIEventArgs& args) {
    BoundPage::OnEventButtonClick(args);
    if (args.mSender != mUi.btn_Confirm) return;
    PostPetEntityEvent(GameEvent_UiClickSound);
    if (mPuzzleWindowComp != nullptr) mPuzzleWindowComp->RollBack();
}

}  // namespace VeyGame
