/*
 * Starts an animated picture when the page is shown and, when an animation stops, saves a played
 * mark for the signed-in player and enters the puzzle.
 */
#include "WorldIntruductionImpl.h"

#include "ControlLookup.h"
#include "Game.h"
#include "GameNetHandlerSession.h"
#include "Player.h"
#include "SignedInPlayer.h"
#include "WorldLoader.h"
#include "ZoGUIPicture.h"

// The picture is found by name and stays null if the layout lacks it, which OnEventShow checks
// for.
void WorldIntruductionDesign::OnLoadChildren(ZoGUIEventArgs& args) {
    VeyGame::VeyWindow::OnLoadChildren(args);
    pic_op_anim = VeyGame::FindControl<ZoGUIPicture>(this, "pic_op_anim");
}

namespace VeyGame {

WorldIntruductionImpl::WorldIntruductionImpl() = default;

WorldIntruductionImpl::~WorldIntruductionImpl() = default;

// Show events with another sender are passed over, so the animation starts with the page itself.
void WorldIntruductionImpl::OnEventShow(ZoGUIEventArgs& args) {
    WorldIntruductionDesign::OnEventShow(args);
    if (args.mSender != this || pic_op_anim == nullptr) return;
    pic_op_anim->Show(true);
    pic_op_anim->SetShowAnimPlay();
}

void WorldIntruductionImpl::OnEventAnimStop(ZoGUIEventArgs& args) {
    WorldIntruductionDesign::OnEventAnimStop(args);
    // Without a signed-in player nothing is marked; the level map follows all the same.
    if (Player* player = SignedInPlayer()) player->SavePlayerPersistentInfo(kPlayedKey, kPlayedValue);
    if (Game::self != nullptr) Game::self->GetWorldLoader()->EnterPuzzle();
}

}  // namespace VeyGame
