#include "NetworkLoadGUIImpl.h"

#include "ConfigCenter.h"
#include "SmallConfigTables.h"
#include "ZoGUILabel.h"
#include "ZoGUIPicture.h"

namespace VeyGame {

const ZoRTTI NetworkLoadGUIImpl::sRTTI("NetworkLoadGUIImpl", &NetworkLoadGUIDesign::sRTTI);

NetworkLoadGUIImpl::NetworkLoadGUIImpl() : mBgAlpha(0.0f) {}

NetworkLoadGUIImpl::~NetworkLoadGUIImpl() {}

void NetworkLoadGUIImpl::OnLoadChildren(ZoGUIEventArgs& args) {
    NetworkLoadGUIDesign::OnLoadChildren(args);
    if (m_pic_LoadingBG != nullptr) {
        mBgAlpha = m_pic_LoadingBG->mAlpha;
    }
}

void NetworkLoadGUIImpl::OnEventShow(ZoGUIEventArgs& args) {
    // Only the page's own showing picks a tip, not that of a control inside it.
    if (args.mSender != this || m_lab_LoginTips == nullptr) {
        return;
    }
    if (!m_lab_LoginTips->mVisible) {
        m_lab_LoginTips->mVisible = true;
        ZoGUIEventArgs shown(m_lab_LoginTips, 0, 0);
        m_lab_LoginTips->OnShow(shown);
    }
    ConfigCenter* config = ConfigCenter::self;
    LoginTipDataConfig* tips = config ? config->GetLoginTipDataConfig() : nullptr;
    m_lab_LoginTips->SetTextA(tips ? tips->GetRandomTips() : std::string());
}

void NetworkLoadGUIImpl::OnEventHide(ZoGUIEventArgs& args) {
    if (args.mSender == this) {
        SetBackgroundAlpha(mBgAlpha);
    }
}

void NetworkLoadGUIImpl::SetLabelText(const std::string& text) {
    if (m_lab_Loadingtip != nullptr) {
        m_lab_Loadingtip->SetTextA(text);
    }
}

void NetworkLoadGUIImpl::SetBackgroundTransparent(bool keep) { SetBackgroundAlpha(keep ? mBgAlpha : 0.0f); }

void NetworkLoadGUIImpl::SetBackgroundAlpha(float alpha) {
    if (m_pic_LoadingBG == nullptr || m_pic_LoadingBG->mAlpha == alpha) {
        return;
    }
    m_pic_LoadingBG->mAlpha = alpha;
    m_pic_LoadingBG->RecalcRecur();
}

}  // namespace VeyGame
