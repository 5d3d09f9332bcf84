#include "PosUpImpl.h"

#include "AccountsComp.h"
#include "Entity/Entity.h"
#include "Event/Event.h"
#include "PanelCenter.h"
#include "ZoGUIButton.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"

namespace VeyGame {

void PosUpImpl::OnLoadChildren(ZoGUIEventArgs& args) {
    PosUpDesign::OnLoadChildren(args);
    PosUpUIController& s = mSteps;
    s.mUp = {m_pan_UpRank, m_lab_UPName, m_lab_UPScore, m_lab_UPRank, m_lab_UPRankL,
             m_pic_User, m_pic_Defaule, m_pic_UpRichIcon, m_picc_Upbordercover, m_picc_UpKoVIPIcon};
    s.mDown = {m_pan_DownRank, m_lab_DownName, m_lab_DownScore, m_lab_DownRank, m_lab_DownRankL,
               m_pic_OtherUser, m_pic_OtherDefaule, m_pic_DownRichIcon, m_picc_Downbordercover, m_picc_DownKoVIPIcon};
    s.m_btn_Confirm = m_btn_Confirm;
    s.m_btn_CpShare = m_btn_CpShare;
    s.m_btn_KoShare = m_btn_KoShare;
    s.m_pic_AniShare = m_pic_AniShare;
    s.m_pic_Anilevelup = m_pic_Anilevelup;
    s.m_pan_Change = m_pan_Change;
    CreateParticles();
    using Handler = ZoGUIEventHandlerMem<PosUpImpl>;
    if (m_pic_Anilevelup != nullptr)
        RegisterCtrlHandler(ZoGUIEvent_RenderBack, m_pic_Anilevelup, new Handler(this, &PosUpImpl::CbDoDrawParticles));
    for (ZoGUIButton* share : {m_btn_CpShare, m_btn_KoShare}) {
        if (share == nullptr) continue;
        RegisterCtrlHandler(ZoGUIEvent_Show, share, new Handler(this, &PosUpImpl::CbOnShareBtnShown));
        RegisterCtrlHandler(ZoGUIEvent_ButtonClick, share, new Handler(this, &PosUpImpl::CbDoSendShareMsg));
    }
    if (m_btn_Confirm != nullptr)
        RegisterCtrlHandler(ZoGUIEvent_ButtonClick, m_btn_Confirm, new Handler(this, &PosUpImpl::CbDoSkipCurrSuprass));
    if (m_pan_DownRank != nullptr)
        RegisterCtrlHandler(ZoGUIEvent_AnimStop, m_pan_DownRank, new Handler(this, &PosUpImpl::CbOnSurpassAnimStop));
}

void PosUpImpl::Update(float seconds) {
    PosUpDesign::Update(seconds);
    mSteps.UpdateParticles(seconds);
}

void PosUpImpl::OnEventButtonClick(ZoGUIEventArgs& args) {
    if (mAccountsComp == nullptr) return;
    if (Talum::Entity* owner = mAccountsComp->GetEntity()) {
        Talum::Event sound(Talum::kEventTypeEntity, kEventButtonSound, nullptr);
        owner->OnEvent(&sound);
    }
    PosUpDesign::OnEventButtonClick(args);
}

void PosUpImpl::Notify(KestrelCtrlMsg msg, void*) {
    if (msg == KestrelCtrlMsg_ShareSucceeded) {
        OnShareSuccessful();
    } else if (msg == KestrelCtrlMsg_ShareFailed) {
        OnShareFailed();
    }
}

void PosUpImpl::ShowPosUpProcess() {
    RecordCall("ShowPosUpProcess");
    Show(true);
    BringToFront();
    ShowSurpassAnim();
}

PosUpUIController::CardUIModelData PosUpImpl::CardOf(const PosInfo& info) {
    PosUpUIController::CardUIModelData card;
    card.openId = info.mOpenId;
    card.headUrl = info.mHeadUrl;
    card.name = info.mName;
    card.score = info.mScore;
    card.rank = info.mRank;
    card.isNpc = info.mIsNpc;
    card.isLandLord = info.mIsLandLord;
    card.vipLevel = info.mVipLevel;
    return card;
}

void PosUpImpl::ShowSurpassAnim() {
    if (mPosList.empty()) return;
    SetUpRankInfo(mSelfPos);
    SetDownRankInfo(mPosList.front());
    mSteps.PlaySurpass(mPosList.front().mIsNpc, mAccountsComp != nullptr ? mAccountsComp->GetEntity() : nullptr);
}

void PosUpImpl::SetUpRankInfo(const PosInfo& info) {
    mSteps.SetCardInfo(mSteps.mUp, CardOf(info), true, &PosUpImpl::ReqUserImageCallBack, false);
}

void PosUpImpl::SetDownRankInfo(const PosInfo& info) {
    mSteps.SetCardInfo(mSteps.mDown, CardOf(info), false, &PosUpImpl::ReqUserImageCallBack, false);
}

void PosUpImpl::SetUpRankPosition(int rank) { PosUpUIController::SetRankPosition(mSteps.mUp, rank, false); }

void PosUpImpl::SetDownRankPosition(int rank) { PosUpUIController::SetRankPosition(mSteps.mDown, rank, false); }

void PosUpImpl::RefreshSharePanel(bool show) { mSteps.RefreshSharePanel(show); }

void PosUpImpl::RefreshPic(const std::string& openId) {
    if (openId == mSelfPos.mOpenId) {
        PosUpUIController::ApplyPicture(mSteps.mUp, openId);
    } else if (!mPosList.empty() && openId == mPosList.front().mOpenId) {
        PosUpUIController::ApplyPicture(mSteps.mDown, openId);
    }
}

void PosUpImpl::CreateParticles() { mSteps.CreateParticles(); }

void PosUpImpl::OnShareSuccessful() {
    RecordCall("OnShareSuccessful");
    mSteps.OnShareSuccessful();
}

void PosUpImpl::OnShareFailed() {
    RecordCall("OnShareFailed");
    mSteps.OnShareFailed();
}

void PosUpImpl::ReqUserImageCallBack(const char* openId, int) {
    // A picture arriving after the result scene must not build the page in the lobby.
    if (PanelCenter::self == nullptr || openId == nullptr) return;
    auto* page = ZoDynamicCast<PosUpImpl>(PanelCenter::self->GetPanel(PanelType_PosUp, false));
    if (page != nullptr) page->RefreshPic(openId);
}

void PosUpImpl::CbDoDrawParticles(ZoGUIEventArgs&) { mSteps.DrawParticles(); }

void PosUpImpl::CbOnShareBtnShown(ZoGUIEventArgs& args) { mSteps.OnShareBtnShown(args.mSender); }

void PosUpImpl::CbDoSendShareMsg(ZoGUIEventArgs&) {
    if (mAccountsComp != nullptr) mAccountsComp->BringSurpassDialog(mShareOpenId, mShareName);
}

void PosUpImpl::CbDoSkipCurrSuprass(ZoGUIEventArgs&) {
    if (!mPosList.empty()) {
        ShowSurpassAnim();
    } else if (mAccountsComp != nullptr) {
        mAccountsComp->OutPosUpPage();
    }
}

void PosUpImpl::CbOnSurpassAnimStop(ZoGUIEventArgs&) {
    if (mPosList.empty()) return;
    const PosInfo passed = mPosList.front();
    mSelfPos.mRank = passed.mRank;
    SetUpRankPosition(passed.mRank);
    SetDownRankPosition(passed.mRank + 1);
    mShareOpenId = passed.mOpenId;
    mShareName = passed.mName;
    mPosList.erase(mPosList.begin());
    RefreshSharePanel(true);
}

}  // namespace VeyGame
