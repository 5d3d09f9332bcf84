#pragma once

#include <string>
#include <vector>

#include "Entity/Entity.h"
#include "Event/Event.h"
#include "GameEvent.h"
#include "PanelCenter.h"
#include "PosInfo.h"
#include "PosUpUIController.h"
#include "ZoGUIButton.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"

namespace VeyGame {

// The page both overtaking pages are (the timed round's, page 17, and the level mode's, page 171)
// on their own binder: for every friend the result passed, the player's card and the friend's play
// the surpass animation, the new ranks show and the overtaking may be shared with that friend;
// after the last friend the page hands back to its owner. A page supplies its binder's controls to
// mSteps (BindSteps), its owner's entity, what leaving and sharing do, and whether its own card
// shows rank -1 blank. Clicks are ignored while the page has no owner. Main thread only.
template <class Binder, PanelType kType>
class PosUpPage : public Binder {
public:
    void Update(float seconds) override {
        Binder::Update(seconds);
        mSteps.UpdateParticles(seconds);
    }
    // The button sound to the owner's entity, then the registered handler.
    void OnEventButtonClick(ZoGUIEventArgs& args) override {
        if (!HasOwner()) return;
        if (Talum::Entity* owner = OwnerEntity()) {
            Talum::Event sound(Talum::kEventTypeEntity, GameEvent_UiClickSound, nullptr);
            owner->OnEvent(&sound);
        }
        Binder::OnEventButtonClick(args);
    }
    // 1: the share went out; 2: it failed.
    void Notify(KestrelCtrlMsg msg, void*) override {
        if (msg == KestrelCtrlMsg_ShareSucceeded) {
            OnShareSuccessful();
        } else if (msg == KestrelCtrlMsg_ShareFailed) {
            OnShareFailed();
        }
    }

    // Shows the page in front and plays the first passed friend; mSelfPos and mPosList are filled.
    void ShowPosUpProcess() {
        this->Show(true);
        this->BringToFront();
        ShowSurpassAnim();
    }
    // The surpass animation of the first row of mPosList; nothing without one.
    void ShowSurpassAnim() {
        if (mPosList.empty()) return;
        SetUpRankInfo(mSelfPos);
        SetDownRankInfo(mPosList.front());
        mSteps.PlaySurpass(mPosList.front().mIsNpc, OwnerEntity());
    }
    void SetUpRankInfo(const PosInfo& info) {
        mSteps.SetCardInfo(mSteps.mUp, CardOf(info), true, &ReqUserImageCallBack, OwnRankMayBeBlank());
    }
    void SetDownRankInfo(const PosInfo& info) {
        mSteps.SetCardInfo(mSteps.mDown, CardOf(info), false, &ReqUserImageCallBack, false);
    }
    void SetUpRankPosition(int rank) { PosUpUIController::SetRankPosition(mSteps.mUp, rank, OwnRankMayBeBlank()); }
    void SetDownRankPosition(int rank) { PosUpUIController::SetRankPosition(mSteps.mDown, rank, false); }
    void RefreshSharePanel(bool show) { mSteps.RefreshSharePanel(show); }
    // A late head picture: the player's card, or the card of the friend still being shown.
    void RefreshPic(const std::string& openId) {
        if (openId == mSelfPos.mOpenId) {
            PosUpUIController::ApplyPicture(mSteps.mUp, openId);
        } else if (!mPosList.empty() && openId == mPosList.front().mOpenId) {
            PosUpUIController::ApplyPicture(mSteps.mDown, openId);
        }
    }
    void CreateParticles() { mSteps.CreateParticles(); }
    void OnShareSuccessful() { mSteps.OnShareSuccessful(); }
    void OnShareFailed() { mSteps.OnShareFailed(); }
    // The avatar manager's callback: the page when it exists; a picture arriving after the result
    // scene never builds one.
    static void ReqUserImageCallBack(const char* openId, int) {
        if (PanelCenter::self == nullptr || openId == nullptr) return;
        auto* page = dynamic_cast<PosUpPage*>(PanelCenter::self->GetPanel(kType, false));
        if (page != nullptr) page->RefreshPic(openId);
    }

    void CbDoDrawParticles(ZoGUIEventArgs&) { mSteps.DrawParticles(); }
    void CbOnShareBtnShown(ZoGUIEventArgs& args) { mSteps.OnShareBtnShown(args.mSender); }
    void CbDoSendShareMsg(ZoGUIEventArgs&) {
        if (HasOwner()) SendShare(mShareOpenId, mShareName);
    }
    void CbDoSkipCurrSuprass(ZoGUIEventArgs&) {
        if (!mPosList.empty()) {
            ShowSurpassAnim();
        } else if (HasOwner()) {
            Leave();
        }
    }
    void CbOnSurpassAnimStop(ZoGUIEventArgs&) {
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

    PosUpUIController mSteps;
    PosInfo mSelfPos;
    // The passed friends still to show, first shown first.
    std::vector<PosInfo> mPosList;
    std::string mShareOpenId;
    std::string mShareName;

protected:
    // Hands mSteps the controls, makes the particles and registers the page's control handlers;
    // called by the page's OnLoadChildren once its binder has run.
    void BindSteps(const PosUpUIController::CardUIModel& up, const PosUpUIController::CardUIModel& down) {
        PosUpUIController& s = mSteps;
        s.mUp = up;
        s.mDown = down;
        s.m_btn_Confirm = this->m_btn_Confirm;
        s.m_btn_CpShare = this->m_btn_CpShare;
        s.m_btn_KoShare = this->m_btn_KoShare;
        s.m_pic_AniShare = this->m_pic_AniShare;
        s.m_pic_Anilevelup = this->m_pic_Anilevelup;
        s.m_pan_Change = this->m_pan_Change;
        CreateParticles();
        using Handler = ZoGUIEventHandlerMem<PosUpPage>;
        if (this->m_pic_Anilevelup != nullptr)
            this->RegisterCtrlHandler(ZoGUIEvent_RenderBack, this->m_pic_Anilevelup,
                                      new Handler(this, &PosUpPage::CbDoDrawParticles));
        for (ZoGUIButton* share : {this->m_btn_CpShare, this->m_btn_KoShare}) {
            if (share == nullptr) continue;
            this->RegisterCtrlHandler(ZoGUIEvent_Show, share, new Handler(this, &PosUpPage::CbOnShareBtnShown));
            this->RegisterCtrlHandler(ZoGUIEvent_ButtonClick, share, new Handler(this, &PosUpPage::CbDoSendShareMsg));
        }
        if (this->m_btn_Confirm != nullptr)
            this->RegisterCtrlHandler(ZoGUIEvent_ButtonClick, this->m_btn_Confirm,
                                      new Handler(this, &PosUpPage::CbDoSkipCurrSuprass));
        if (this->m_pan_DownRank != nullptr)
            this->RegisterCtrlHandler(ZoGUIEvent_AnimStop, this->m_pan_DownRank,
                                      new Handler(this, &PosUpPage::CbOnSurpassAnimStop));
    }

    virtual bool HasOwner() const = 0;
    // The owner's entity, which hears the page's sounds; null when none.
    virtual Talum::Entity* OwnerEntity() const = 0;
    // After the last friend's continue.
    virtual void Leave() = 0;
    // A share button: the owner's share dialog for the friend shown last.
    virtual void SendShare(const std::string& openId, const std::string& name) = 0;
    // Whether rank -1 on the player's own card shows blank (no rank of his own yet).
    virtual bool OwnRankMayBeBlank() const { return false; }

private:
    static PosUpUIController::CardUIModelData CardOf(const PosInfo& info) {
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
};

}  // namespace VeyGame
