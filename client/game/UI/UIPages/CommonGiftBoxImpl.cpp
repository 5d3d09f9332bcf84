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

namespace {}  // namespace

CommonGiftBoxImpl::CommonGiftBoxImpl() = default;

CommonGiftBoxImpl::~CommonGiftBoxImpl() = default;

void CommonGiftBoxImpl::OnLoadChildren(ZoGUIEventArgs& args) {
    CommonGiftBoxDesign::OnLoadChildren(args);
    m_lab_giftboxTips = FindControl<ZoGUILabel>(this, "lab_giftboxTips");
    m_lab_number = FindControl<ZoGUILabel>(this, "lab_number");
    m_lab_overtips = FindControl<ZoGUILabel>(this, "lab_overtips");
    m_btn_gift = FindControl<ZoGUIButton>(this, "btn_gift");
    m_btn_giftLV2 = FindControl<ZoGUIButton>(this, "btn_giftLV2");
    m_btn_giftLV3 = FindControl<ZoGUIButton>(this, "btn_giftLV3");
    m_btn_gift_no = FindControl<ZoGUIButton>(this, "btn_gift_no");
    m_btn_giftLV2_no = FindControl<ZoGUIButton>(this, "btn_giftLV2_no");
    m_btn_giftLV3_no = FindControl<ZoGUIButton>(this, "btn_giftLV3_no");
    m_pic_Passuntouch = FindControl<ZoGUIPicture>(this, "pic_Passuntouch");
    mGift = std::make_unique<GiftController>(FindControl<ZoGUIPanel>(this, "pan_gift"), 0);
}

void CommonGiftBoxImpl::Show() {
    Show(true);
    BringToFront();
}

void CommonGiftBoxImpl::ShowButNotBringToFront() { Show(true); }

void CommonGiftBoxImpl::LockUI(bool lock) { SetVisibleAtOnce(m_pic_Passuntouch, lock); }

void CommonGiftBoxImpl::UpdateGiftBoxButtonState(int state) { GiftController::UpdateGiftBoxButtonState(state); }

void CommonGiftBoxImpl::OnEventButtonClick(ZoGUIEventArgs& args) {
    CommonGiftBoxDesign::OnEventButtonClick(args);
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
