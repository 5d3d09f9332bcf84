/*
 * Runs the loading indicator's texts and background opacity. Binding stores the opacity the layout
 * gave the background, and this value is the one restored later. A request may set the background
 * to zero while the page is up, and hiding the page undoes that, so the next showing starts from
 * the layout's look.
 */
#include "NetworkLoadGUIImpl.h"

#include "ConfigCenter.h"
#include "SmallConfigTables.h"
#include "ZoGUILabel.h"
#include "ZoGUIPicture.h"

namespace VeyGame {

const ZoRTTI NetworkLoadGUIImpl::sRTTI("NetworkLoadGUIImpl", &VeyWindow::sRTTI);

NetworkLoadGUIImpl::NetworkLoadGUIImpl() : mBgAlpha(0.0f) {}

NetworkLoadGUIImpl::~NetworkLoadGUIImpl() {}

void NetworkLoadGUIImpl::OnBound() { mBgAlpha = mUi.pic_LoadingBG->mAlpha; }

void NetworkLoadGUIImpl::OnEventShow(ZoGUIEventArgs& args) {
    // Only the page's own showing picks a tip, not that of a control inside it.
    if (args.mSender != this) {
        return;
    }
    // A hidden label is made visible by setting its flag, so its show handler is called by hand to
    // go with it.
    if (!mUi.lab_LoginTips->mVisible) {
        mUi.lab_LoginTips->mVisible = true;
        ZoGUIEventArgs shown(mUi.lab_LoginTips, 0, 0);
        mUi.lab_LoginTips->OnShow(shown);
    }
    ConfigCenter* config = ConfigCenter::self;
    LoginTipDataConfig* tips = config ? config->GetLoginTipDataConfig() : nullptr;
    // Without the configuration or its tip table the label is emptied, so no earlier tip stays on
    // screen.
    mUi.lab_LoginTips->SetTextA(tips ? tips->GetRandomTips() : std::string());
}

void NetworkLoadGUIImpl::OnEventHide(ZoGUIEventArgs& args) {
    if (args.mSender == this) {
        SetBackgroundAlpha(mBgAlpha);
    }
}

// Writes the loading text, a different label from the one that holds the random tip.
void NetworkLoadGUIImpl::SetLabelText(const std::string& text) { mUi.lab_Loadingtip->SetTextA(text); }

void NetworkLoadGUIImpl::SetBackgroundTransparent(bool keep) { SetBackgroundAlpha(keep ? mBgAlpha : 0.0f); }

void NetworkLoadGUIImpl::SetBackgroundAlpha(float alpha) {
    // Exact comparison works because the values passed in are the stored opacity or 0, never a
    // computed one. An unchanged value skips the recursive recalculation.
    if (mUi.pic_LoadingBG->mAlpha == alpha) {
        return;
    }
    mUi.pic_LoadingBG->mAlpha = alpha;
    mUi.pic_LoadingBG->RecalcRecur();
}

}  // namespace VeyGame
