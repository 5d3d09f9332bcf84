/*
 * Plays the tips panel's show animation when the window itself is the sender of the show event,
 * and posts a pet event when its close button is clicked.
 */
#include "WeekGameRankTipsWindowImpl.h"

#include "ControlLookup.h"
#include "GameEvent.h"
#include "PetEvents.h"
#include "ZoGUIButton.h"
#include "ZoGUIPanel.h"

namespace VeyGame {

void WeekGameRankTipsWindowImpl::OnEventShow(ZoGUIEventArgs& args) {
    WeekGameRankTipsWindowDesign::OnEventShow(args);
    if (args.mSender == this) PlayShowKeys(m_pan_WeeklyRanktips);
}

void WeekGameRankTipsWindowImpl::OnEventButtonClick(ZoGUIEventArgs& args) {
    WeekGameRankTipsWindowDesign::OnEventButtonClick(args);
    if (args.mSender != nullptr && args.mSender == m_btn_Closed) PostPetEntityEvent(GameEvent_WeekCloseTips);
}

}  // namespace VeyGame
