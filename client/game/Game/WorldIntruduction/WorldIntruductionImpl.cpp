#include "WorldIntruductionImpl.h"

#include "Player.h"
#include "SignedInPlayer.h"
#include "WorldHooks.h"
#include "ZoGUIPicture.h"

namespace VeyGame {

WorldIntruductionImpl::WorldIntruductionImpl() = default;

WorldIntruductionImpl::~WorldIntruductionImpl() = default;

void WorldIntruductionImpl::OnEventShow(ZoGUIEventArgs& args) {
    VeyWindow::OnEventShow(args);
    if (args.mSender != this) return;
    mUi.pic_op_anim->Show(true);
    mUi.pic_op_anim->SetShowAnimPlay();
}

void WorldIntruductionImpl::OnEventAnimStop(ZoGUIEventArgs& args) {
    VeyWindow::OnEventAnimStop(args);
    // Without a signed-in player nothing is marked; the level map follows all the same.
    if (Player* player = SignedInPlayer()) player->SavePlayerPersistentInfo(kPlayedKey, kPlayedValue);
    if (WorldHooks::Get() != nullptr) WorldHooks::Get()->EnterPuzzle();
}

}  // namespace VeyGame
