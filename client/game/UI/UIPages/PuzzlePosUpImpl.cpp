#include "PuzzlePosUpImpl.h"

#include "ControlLookup.h"
#include "Entity/Entity.h"
#include "Event/Event.h"
#include "Game.h"
#include "PanelCenter.h"
#include "PuzzleAccountsComp.h"
#include "WorldLoader.h"
#include "ZoGUIButton.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"

namespace VeyGame {

void PuzzlePosUpImpl::OnLoadChildren(ZoGUIEventArgs& args) {
    PuzzlePosUpDesign::OnLoadChildren(args);
    PosUpUIController& s = mSteps;
    s.mUp = {m_pan_UpRank, m_lab_UPName, m_lab_UPScore, m_lab_UPRank, m_lab_UPRankL,
             m_pic_UpUser, m_pic_UpDefaule, m_pic_UpRichIcon, m_picc_Upbordercover, nullptr};
    s.mDown = {m_pan_DownRank, m_lab_DownName, m_lab_DownScore, m_lab_DownRank, m_lab_DownRankL,
               m_pic_DownUser, m_pic_DownDefaule, m_pic_DownRichIcon, m_picc_Downbordercover, nullptr};
    s.m_btn_Confirm = m_btn_Confirm;
    s.m_btn_CpShare = m_btn_CpShare;
    s.m_btn_KoShare = m_btn_KoShare;
    s.m_pic_AniShare = m_pic_AniShare;
    s.m_pic_Anilevelup = m_pic_Anilevelup;
    s.m_pan_Change = m_pan_Change;
    CreateParticles();
    using Handler = ZoGUIEventHandlerMem<PuzzlePosUpImpl>;
    if (m_pic_Anilevelup != nullptr)
        RegisterCtrlHandler(ZoGUIEvent_RenderBack, m_pic_Anilevelup, new Handler(this, &PuzzlePosUpImpl::CbDoDrawParticles));
    for (ZoGUIButton* share : {m_btn_CpShare, m_btn_KoShare}) {
        if (share == nullptr) continue;
        RegisterCtrlHandler(ZoGUIEvent_Show, share, new Handler(this, &PuzzlePosUpImpl::CbOnShareBtnShown));
        RegisterCtrlHandler(ZoGUIEvent_ButtonClick, share, new Handler(this, &PuzzlePosUpImpl::CbDoSendShareMsg));
    }
    if (m_btn_Confirm != nullptr)
        RegisterCtrlHandler(ZoGUIEvent_ButtonClick, m_btn_Confirm, new Handler(this, &PuzzlePosUpImpl::CbDoSkipCurrSuprass));
    if (m_pan_DownRank != nullptr)
        RegisterCtrlHandler(ZoGUIEvent_AnimStop, m_pan_DownRank, new Handler(this, &PuzzlePosUpImpl::CbOnSurpassAnimStop));
}

void PuzzlePosUpImpl::Update(float seconds) {
    PuzzlePosUpDesign::Update(seconds);
    mSteps.UpdateParticles(seconds);
}

void PuzzlePosUpImpl::OnEventButtonClick(ZoGUIEventArgs& args) {
    if (mPuzzleAccountsComp == nullptr) return;
    if (Talum::Entity* owner = mPuzzleAccountsComp->GetEntity()) {
        Talum::Event sound(Talum::kEventTypeEntity, kEventButtonSound, nullptr);
        owner->OnEvent(&sound);
    }
    PuzzlePosUpDesign::OnEventButtonClick(args);
}

void PuzzlePosUpImpl::Notify(KestrelCtrlMsg msg, void*) {
    if (msg == KestrelCtrlMsg_ShareSucceeded) {
        OnShareSuccessful();
    } else if (msg == KestrelCtrlMsg_ShareFailed) {
        OnShareFailed();
    }
}

void PuzzlePosUpImpl::ShowPosUpProcess() {
    RecordCall("ShowPosUpProcess");
    Show(true);
    BringToFront();
    ShowSurpassAnim();
}

PosUpUIController::CardUIModelData PuzzlePosUpImpl::CardOf(const PuzzlePosInfo& info) {
    PosUpUIController::CardUIModelData card;
    card.openId = info.mOpenId;
    card.headUrl = info.mHeadUrl;
    card.name = info.mName;
    card.score = info.mScore;
    card.rank = info.mRank;
    card.isNpc = info.mIsNpc;
    card.isLandLord = info.mIsLandLord;
    return card;
}

void PuzzlePosUpImpl::ShowSurpassAnim() {
    if (mPosList.empty()) return;
    SetUpRankInfo(mSelfPos);
    SetDownRankInfo(mPosList.front());
    mSteps.PlaySurpass(mPosList.front().mIsNpc,
                       mPuzzleAccountsComp != nullptr ? mPuzzleAccountsComp->GetEntity() : nullptr);
}

void PuzzlePosUpImpl::SetUpRankInfo(const PuzzlePosInfo& info) {
    mSteps.SetCardInfo(mSteps.mUp, CardOf(info), true, &PuzzlePosUpImpl::ReqUserImageCallBack, true);
}

void PuzzlePosUpImpl::SetDownRankInfo(const PuzzlePosInfo& info) {
    mSteps.SetCardInfo(mSteps.mDown, CardOf(info), false, &PuzzlePosUpImpl::ReqUserImageCallBack, false);
}

void PuzzlePosUpImpl::SetUpRankPosition(int rank) { PosUpUIController::SetRankPosition(mSteps.mUp, rank, true); }

void PuzzlePosUpImpl::SetDownRankPosition(int rank) { PosUpUIController::SetRankPosition(mSteps.mDown, rank, false); }

void PuzzlePosUpImpl::RefreshSharePanel(bool show) { mSteps.RefreshSharePanel(show); }

void PuzzlePosUpImpl::RefreshPic(const std::string& openId) {
    if (openId == mSelfPos.mOpenId) {
        PosUpUIController::ApplyPicture(mSteps.mUp, openId);
    } else if (!mPosList.empty() && openId == mPosList.front().mOpenId) {
        PosUpUIController::ApplyPicture(mSteps.mDown, openId);
    }
}

void PuzzlePosUpImpl::CreateParticles() { mSteps.CreateParticles(); }

void PuzzlePosUpImpl::OnShareSuccessful() {
    RecordCall("OnShareSuccessful");
    mSteps.OnShareSuccessful();
}

void PuzzlePosUpImpl::OnShareFailed() {
    RecordCall("OnShareFailed");
    mSteps.OnShareFailed();
}

void PuzzlePosUpImpl::ReqUserImageCallBack(const char* openId, int) {
    if (PanelCenter::self == nullptr || openId == nullptr) return;
    auto* page = ZoDynamicCast<PuzzlePosUpImpl>(PanelCenter::self->GetPanel(PanelType_PuzzlePosUp, false));
    if (page != nullptr) page->RefreshPic(openId);
}

void PuzzlePosUpImpl::CbDoDrawParticles(ZoGUIEventArgs&) { mSteps.DrawParticles(); }

void PuzzlePosUpImpl::CbOnShareBtnShown(ZoGUIEventArgs& args) { mSteps.OnShareBtnShown(args.mSender); }

void PuzzlePosUpImpl::CbDoSendShareMsg(ZoGUIEventArgs&) {
    if (mPuzzleAccountsComp != nullptr) mPuzzleAccountsComp->BringSurpassDialog(mShareOpenId, mShareName);
}

void PuzzlePosUpImpl::CbDoSkipCurrSuprass(ZoGUIEventArgs&) {
    if (!mPosList.empty()) {
        ShowSurpassAnim();
        return;
    }
    if (mPuzzleAccountsComp == nullptr) return;
    const bool weekly = mPuzzleAccountsComp->IsWeekGame();
    mPuzzleAccountsComp->OutPuzzlePosUpPage();
    WorldLoader* loader = Game::self != nullptr ? Game::self->GetWorldLoader() : nullptr;
    if (loader == nullptr) return;
    if (weekly) {
        loader->EnterWeekGame();
    } else {
        loader->EnterPuzzle();
    }
}

void PuzzlePosUpImpl::CbOnSurpassAnimStop(ZoGUIEventArgs&) {
    if (mPosList.empty()) return;
    const PuzzlePosInfo passed = mPosList.front();
    mSelfPos.mRank = passed.mRank;
    SetUpRankPosition(passed.mRank);
    SetDownRankPosition(passed.mRank + 1);
    mShareOpenId = passed.mOpenId;
    mShareName = passed.mName;
    mPosList.erase(mPosList.begin());
    RefreshSharePanel(true);
}

}  // namespace VeyGame
