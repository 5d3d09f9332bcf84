#include "LoginGUIImpl.h"

#include <string>

#include "ConfigCenter.h"
#include "ControlLookup.h"
#include "CvPlatformUtil.h"
#include "Entity/EntityManager.h"
#include "Event/Event.h"
#include "GameEvent.h"
#include "LoginUIComp.h"
#include "PopupGUI.h"
#include "SmallConfigTables.h"
#include "SystemUtil.h"
#include "UIText.h"
#include "ZoConfig.h"
#include "ZoGUIButton.h"
#include "ZoGUIEditBox.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIProgressBar.h"
#include "ZoGUIRichText.h"

namespace VeyGame {

namespace {

// The bar's animation step per update.
constexpr float kProgressStep = 0.02f;

// Sets a control's enabled flag and lets it run its enable or disable handler on a change.
void SetEnabled(ZoGUIControl* control, bool enable) {
    if (control == nullptr || control->mEnable == enable) return;
    control->mEnable = enable;
    ZoGUIEventArgs args(control, 0, 0);
    if (enable) {
        control->OnActivate(args);
    } else {
        control->OnDeactive(args);
    }
}

std::string PercentText(float progress) { return std::to_string(static_cast<int>(progress * 100.0f)) + "%"; }

}  // namespace

const ZoRTTI LoginGUIImpl::sRTTI("LoginGUIImpl", &LoginGUIDesign::sRTTI);

LoginGUIImpl::LoginGUIImpl()
    : m_gouxiong(nullptr),
      m_huli(nullptr),
      m_laoshu(nullptr),
      m_mao(nullptr),
      m_tuzi(nullptr),
      m_xiaonvhai(nullptr),
      m_xiongmao(nullptr),
      m_pan_PBUpdate(nullptr),
      m_PB_Update(nullptr),
      mOwner(nullptr),
      mLumeoX(0) {}

LoginGUIImpl::~LoginGUIImpl() {}

void LoginGUIImpl::OnLoadChildren(ZoGUIEventArgs& args) {
    LoginGUIDesign::OnLoadChildren(args);
    if (m_btn_Lumeo != nullptr) {
        mLumeoX = static_cast<std::int32_t>(m_btn_Lumeo->mRenderPT.ToReal(m_btn_Lumeo->mAcceptPTLS).x);
    }
    if (m_PasswordEditBox != nullptr) m_PasswordEditBox->mPassword = true;
    ShowQPlatforms(true);
    HideControl(m_pan_Press);
    m_gouxiong = FindControl<ZoGUIPanel>(this, "gouxiong");
    m_huli = FindControl<ZoGUIPanel>(this, "huli");
    m_laoshu = FindControl<ZoGUIPanel>(this, "laoshu");
    m_mao = FindControl<ZoGUIPanel>(this, "mao");
    m_tuzi = FindControl<ZoGUIPanel>(this, "tuzi");
    m_xiaonvhai = FindControl<ZoGUIPanel>(this, "xiaonvhai");
    m_xiongmao = FindControl<ZoGUIPanel>(this, "xiongmao");
    m_pan_PBUpdate = FindControl<ZoGUIPanel>(this, "pan_PBUpdate");
    m_PB_Update = FindControl<ZoGUIProgressBar>(this, "PB_Update");
    UpdateBgFrame();
    HideControl(m_RichT_waiting);
    HideControl(m_pan_OrvoLogo);
    HideControl(m_pan_platforms);
}

void LoginGUIImpl::PlaceLumeo(float x) {
    ZoGUIButton* button = m_btn_Lumeo;
    if (button == nullptr) return;
    // The position is relative to the parent: take its offset off so the button sits at x on the
    // desktop.
    float parentX = 0.0f;
    if (button->mParent != nullptr) parentX = button->mParent->GetRenderRealPTAbs().x;
    ZoGUIUnitVec2 moved;
    moved.ToUnit(button->mAcceptPTLS, ZoVector2(x - parentX, 0.0f));
    if (button->mRenderPT.x == moved.x) return;
    button->mRenderPT.x = moved.x;
    ZoGUIEventArgs changed(button, 0, 0);
    button->OnRenderPTChanged(changed);
}

void LoginGUIImpl::ShowQPlatforms(bool show) {
    const bool chat = show && CvPlatformUtil::GetIns()->HasInstalled(kPlatformChat);
    if (chat) {
        if (m_btn_Chirpy != nullptr) m_btn_Chirpy->Show(false);
        float parentX = 0.0f;
        if (m_btn_Lumeo != nullptr && m_btn_Lumeo->mParent != nullptr)
            parentX = m_btn_Lumeo->mParent->GetRenderRealPTAbs().x;
        PlaceLumeo(static_cast<float>(mLumeoX) + parentX);
    } else {
        HideControl(m_btn_Chirpy);
        if (m_btn_Lumeo != nullptr) {
            const float width = m_btn_Lumeo->mRenderSZ.ToReal(m_btn_Lumeo->mAcceptSZLS).x;
            PlaceLumeo(ZoConfig::mGUIDesktop.x * 0.5f - width * 0.5f);
        }
    }
    if (m_pan_Guest != nullptr) m_pan_Guest->Show(false);
    EnablePlatformBtn(true);
    HideControl(m_pan_Loading);
    ShowControlIf(m_pan_platforms, show);
}

void LoginGUIImpl::EnablePlatformBtn(bool enable) {
    SetEnabled(m_btn_Lumeo, enable);
    SetEnabled(m_btn_Chirpy, enable);
    SetEnabled(m_btn_Guest, enable);
}

void LoginGUIImpl::ShowStartPanel(bool show) { ShowControlIf(m_pan_Press, show); }

void LoginGUIImpl::ShowWaitingTime(bool show) { ShowControlIf(m_RichT_waiting, show); }

void LoginGUIImpl::SetWaitingTime(std::int32_t seconds) {
    ZoGUIRichText* text = m_RichT_waiting;
    if (text == nullptr || text->mRichElemList.size() < 2) return;
    ZoGUIRichText::RichElem elem = text->mRichElemList[1];
    const std::string digits = std::to_string(seconds);
    elem.mText.assign(digits.begin(), digits.end());
    text->SetRichElem(1, elem);
}

void LoginGUIImpl::ShowUpdateProgress(bool show) {
    if (!show) {
        HideControl(m_pan_PBUpdate);
        return;
    }
    if (m_pan_PBUpdate != nullptr) m_pan_PBUpdate->Show(false);
    if (m_PB_Update == nullptr) return;
    if (m_PB_Update->mProgress != 0.0f) m_PB_Update->SetProgress(0.0f);
    m_PB_Update->mSpeed = kProgressStep;
    m_PB_Update->SetTextA("0%");
}

void LoginGUIImpl::SetUpdateProgress(float progress) {
    if (m_PB_Update == nullptr) return;
    m_PB_Update->SetProgress(progress);
    m_PB_Update->SetTextA(PercentText(progress));
}

void LoginGUIImpl::ShowTips() {
    if (m_lab_LoginTips == nullptr) return;
    m_lab_LoginTips->Show(false);
    LoginTipDataConfig* tips = ConfigCenter::self ? ConfigCenter::self->GetLoginTipDataConfig() : nullptr;
    if (tips != nullptr) m_lab_LoginTips->SetTextA(tips->GetRandomTips());
    if (!SystemUtil::IsSystemFontReady()) m_lab_LoginTips->Hide(false);
}

void LoginGUIImpl::ShowLoading() { HideControl(m_pan_Login); }

void LoginGUIImpl::HideBlack() { HideControl(m_pic_BlackBG); }

void LoginGUIImpl::UpdateBgFrame() {
    const bool holiday = ConfigCenter::self != nullptr && ConfigCenter::self->GetHoliday();
    ShowControlIf(m_panel_Animal, !holiday);
    ShowControlIf(m_panel_AnimalChris, holiday);
    Redraw();
    ZoGUIEventArgs args(this, 0, 0);
    RenderSelfBg(args);
}

void LoginGUIImpl::OnEventButtonClick(ZoGUIEventArgs& args) {
    LoginGUIDesign::OnEventButtonClick(args);
    ZoGUIControl* sender = args.mSender;
    if (sender == nullptr) return;
    if (Talum::EntityManager::self != nullptr) {
        Talum::Event click(Talum::kEventTypeEntity, GameEvent_UiClickSound);
        Talum::EntityManager::self->OnEvent(&click);
    }
    std::int32_t kind = 0;
    if (sender == m_btn_Lumeo) {
        kind = kPlatformIm;
    } else if (sender == m_btn_Chirpy) {
        kind = kPlatformChat;
    } else if (sender == m_btn_Guest) {
        if (PopupGUI::self != nullptr) PopupGUI::self->ShowMessage(0, {UIText(kTextGuestNotice)}, 0);
        kind = kPlatformGuest;
    } else {
        return;
    }
    EnablePlatformBtn(false);
    if (kind == kPlatformGuest && m_pan_Loading != nullptr) m_pan_Loading->Show(false);
    if (mOwner != nullptr) mOwner->TryLoginPlatform(kind);
}

void LoginGUIImpl::OnEventMouseClick(ZoGUIEventArgs& args) {
    LoginGUIDesign::OnEventMouseClick(args);
    ZoGUIControl* sender = args.mSender;
    if (sender == nullptr) return;
    if (sender == m_LoginButton) {
        if (m_AccountEditBox == nullptr || m_PasswordEditBox == nullptr) return;
        const std::string account = m_AccountEditBox->GetTextA();
        const std::string password = m_PasswordEditBox->GetTextA();
        if (!account.empty() && !password.empty() && mOwner != nullptr) mOwner->Login(account, password);
    } else if (sender == m_pan_Press && m_pan_Press->mVisible) {
        m_pan_Press->Hide(false);
        if (mOwner != nullptr) mOwner->EnterFinished();
    }
}

void LoginGUIImpl::OnEventMouseDown(ZoGUIEventArgs& args) { LoginGUIDesign::OnEventMouseDown(args); }

void LoginGUIImpl::OnEventMouseRise(ZoGUIEventArgs& args) { LoginGUIDesign::OnEventMouseRise(args); }

void LoginGUIImpl::Update(float seconds) { LoginGUIDesign::Update(seconds); }

}  // namespace VeyGame
