/*
 * Hosts the star list helper on a page and forwards the page's refresh, mouse click and row-show
 * events to it. The helper exists from the loading of the children until the page is destroyed,
 * and before that the forwarded calls do nothing. The confirm button is handled by the page
 * itself, which rolls the puzzle window's controller back.
 */
#include "MaxStarWindowImpl.h"

#include "ControlLookup.h"
#include "GameEvent.h"
#include "MaxStarHelperController.h"
#include "PetEvents.h"
#include "PuzzleWindowComp.h"
#include "ZoGUIButton.h"

namespace VeyGame {

// The page owns the helper. Deleting it needs the complete type, hence the include of its header.
MaxStarWindowImpl::~MaxStarWindowImpl() { delete mHelper; }

void MaxStarWindowImpl::OnLoadChildren(ZoGUIEventArgs& args) {
    MaxStarWindowDesign::OnLoadChildren(args);
    m_btn_Confirm = FindControl<ZoGUIButton>(this, "btn_Confirm");
    // The helper looks its list up while it is constructed, so it is built after the base class
    // has handled the loading. A repeated load replaces the old helper instead of leaking it.
    delete mHelper;
    mHelper = new MaxStarHelperController(this, nullptr);
}

void MaxStarWindowImpl::RefreshMaxStarWindow(int activityId, int smallMapId) {
    if (mHelper != nullptr) mHelper->RefreshMaxStarHelper(activityId, smallMapId);
}

void MaxStarWindowImpl::OnEventMouseClick(ZoGUIEventArgs& args) {
    MaxStarWindowDesign::OnEventMouseClick(args);
    if (mHelper != nullptr) mHelper->CheckMouseClick(args.mSender);
}

void MaxStarWindowImpl::OnEventListBoxItemShow(ZoGUIEventArgs& args) {
    MaxStarWindowDesign::OnEventListBoxItemShow(args);
    if (mHelper != nullptr) mHelper->OnEventListBoxItemShow(args);
}

void MaxStarWindowImpl::OnEventButtonClick(ZoGUIEventArgs& args) {
    MaxStarWindowDesign::OnEventButtonClick(args);
    if (args.mSender == nullptr || args.mSender != m_btn_Confirm) return;
    PostPetEntityEvent(GameEvent_UiClickSound);
    if (mPuzzleWindowComp != nullptr) mPuzzleWindowComp->RollBack();
}

}  // namespace VeyGame
