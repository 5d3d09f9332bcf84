/*
 * Plays the tips panel's show animation when the window itself is shown, and posts
 * GameEvent_WeekCloseTips when the close button is clicked, leaving the hiding to that event's
 * receiver.
 */
#include "WeekGameRankTipsWindowImpl.h"

#include "ControlLookup.h"
#include "GameEvent.h"
#include "PetEvents.h"
#include "ZoGUIButton.h"
#include "ZoGUIPanel.h"

namespace VeyGame {

void WeekGameRankTipsWindowImpl::OnEventShow(ZoGUIEventArgs& args) {
    BoundPage::OnEventShow(args);
    if (args.mSender == this) PlayShowKeys(mUi.pan_WeeklyRanktips);
}

void WeekGameRankTipsWindowImpl::OnEventButtonClick(ZoGUIEventArgs& args) {
    BoundPage::OnEventButtonClick(args);
    if (args.mSender == mUi.btn_Closed) PostPetEntityEvent(GameEvent_WeekCloseTips);
}

}  // namespace VeyGame
