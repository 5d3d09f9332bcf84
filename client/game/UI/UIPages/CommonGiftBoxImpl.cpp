/*
 * Drives the gift box page by passing clicks to a GiftController, which decides whether the gift
 * box was hit and opens it. The controller is created in OnBound, once the layout's panel is
 * available, and clicks before that are ignored.
 */
#include "CommonGiftBoxImpl.h"

#include "ControlLookup.h"
#include "Entity/EntityManager.h"
#include "Event/Event.h"
#include "GameEvent.h"
#include "GiftController.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"

namespace VeyGame {

// Constructor and destructor are defined here because the unique_ptr member needs the full
// GiftController type, which the header only declares.
CommonGiftBoxImpl::CommonGiftBoxImpl() = default;

CommonGiftBoxImpl::~CommonGiftBoxImpl() = default;

void CommonGiftBoxImpl::OnBound() { mGift = std::make_unique<GiftController>(mUi.pan_gift, 0); }

void CommonGiftBoxImpl::Show() {
    Show(true);
    BringToFront();
}

void CommonGiftBoxImpl::ShowButNotBringToFront() { Show(true); }

void CommonGiftBoxImpl::LockUI(bool lock) { SetVisibleAtOnce(mUi.pic_Passuntouch, lock); }

// The call is static, so it works without mGift.
void CommonGiftBoxImpl::UpdateGiftBoxButtonState(int state) { GiftController::UpdateGiftBoxButtonState(state); }

void CommonGiftBoxImpl::OnEventButtonClick(ZoGUIEventArgs& args) {
    BoundPage::OnEventButtonClick(args);
    if (mGift == nullptr || !mGift->CheckGiftBoxClicked(args.mSender)) return;
    if (Talum::EntityManager::self != nullptr) {
        Talum::Event event(Talum::kEventTypeEntity, GameEvent_UiClickSound);
        event.mPropagate = true;
        event.mFlag = true;
        Talum::EntityManager::self->OnEvent(&event);
    }
    mGift->OpenGiftBox(0);
}

}  // namespace VeyGame
