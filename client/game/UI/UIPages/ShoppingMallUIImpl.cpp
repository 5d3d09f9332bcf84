// The score shop's page: binding, the per-frame update, the click routing and the first fill.
#include "ShoppingMallUIImpl.h"

#include <string>

#include "BuyShopImpl.h"
#include "ControlLookup.h"
#include "GameNetHandlerCore.h"
#include "UIText.h"
#include "PanelCenter.h"
#include "Player.h"
#include "PopupGUI.h"
#include "ZoGUIButton.h"
#include "ZoGUIPanel.h"

namespace VeyGame {

namespace {

// The not-enough-score message and its two button kinds.
constexpr std::int32_t kTextNoScore = 530336;
constexpr std::int32_t kNoScoreKind1 = 28;
constexpr std::int32_t kNoScoreKind2 = 3;

}  // namespace

void ShoppingMallUIImpl::OnLoadChildren(ZoGUIEventArgs& args) {
    ShoppingMallUIDesign::OnLoadChildren(args);
    BindLotteryPanels();
    BindBuyScorePanel();
}

void ShoppingMallUIImpl::Update(float seconds) {
    ShoppingMallUIDesign::Update(seconds);
    UpdateChou10Ani(seconds);
}

// Routes a click to its action. Some buttons are told by name, others by the pointer bound in
// OnLoadChildren; the confirm button needs the pointer because another panel has a button of the
// same name.
void ShoppingMallUIImpl::OnEventButtonClick(ZoGUIEventArgs& args) {
    ShoppingMallUIDesign::OnEventButtonClick(args);
    ZoGUIControl* sender = args.mSender;
    // Ends here before the pointer comparisons, where a null sender would match any button that
    // was not bound.
    if (sender == nullptr) return;
    const std::string& name = sender->mName;
    if (name == "btn_buyscore") {
        ShowBuyScoreUI();
    } else if (sender == mBuyScore.btn_buy[0]) {
        DoBuyScoreWithDiamond(1);
    } else if (sender == mBuyScore.btn_buy[1]) {
        DoBuyScoreWithDiamond(2);
    } else if (name == "btn_onetimes") {
        DoLottery(1);
    } else if (name == "btn_tentimes") {
        DoLottery(10);
    } else if (sender == m_btn_BuyScoreConfirm) {
        ConfirmNameIcon();
    } else if (sender == mOnce.btn_SingleBack || sender == m_btn_OK) {
        CloseLotteryPanel(sender);
    }
}

void ShoppingMallUIImpl::InitShoppingMall() {
    RecordCall("InitShoppingMall");
    // A repeated call leaves texts and marks alone, so a selection made since the first fill
    // survives reopening the page.
    if (mFilled) return;
    mFilled = true;
    Player* player = GameNetHandler::GetInstance()->GetPlayer();
    if (player == nullptr || player->GetShoppingMallSystem() == nullptr) return;
    FillBuyScoreUI();
    FillLotteryPrices();
}

void ShoppingMallUIImpl::ShowInitAni() {
    RecordCall("ShowInitAni");
    for (const char* name : {"lab_onetimesnum", "btn_onetimes", "lab_tentimesnum", "btn_tentimes"}) {
        // A name the page does not have is skipped and the others still play.
        if (ZoGUIControl* control = RecChildByName(name)) {
            control->Show(true);
            control->SetShowAnimPlay();
        }
    }
    // Undoes the deactivation by OnNoEnoughDiamond, so the button works again when the page is
    // opened anew.
    SetControlActive(m_btn_BuyScoreConfirm, true);
}

void ShoppingMallUIImpl::ShowNoEnoughScoreTips() {
    RecordCall("ShowNoEnoughScoreTips");
    if (PopupGUI::self != nullptr)
        PopupGUI::self->ShowMessage(0, {UIText(kTextNoScore)}, kNoScoreKind1, kNoScoreKind2,
                                    static_cast<MessageSlot*>(nullptr));
}

// Reached from the local price check in DoBuyScoreWithDiamond as well as from the server's refusal
// code -101.
void ShoppingMallUIImpl::OnNoEnoughDiamond() {
    RecordCall("OnNoEnoughDiamond");
    if (PanelCenter::self != nullptr) {
        // The cast yields null for a missing panel or one of another type; the shop is then not
        // opened, but the confirm button below is still deactivated.
        if (auto* shop = ZoDynamicCast<BuyShopImpl>(PanelCenter::self->GetPanel(PanelType_BuyShop, true))) {
            shop->BringToFront();
            shop->OnOpenBuyDiamond();
        }
    }
    SetControlActive(m_btn_BuyScoreConfirm, false);
}

}  // namespace VeyGame
