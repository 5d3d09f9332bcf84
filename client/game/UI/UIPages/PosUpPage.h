#pragma once

#include <string>
#include <vector>

#include "Entity/Entity.h"
#include "Event/Event.h"
#include "GameEvent.h"
#include "PageDesign.h"
#include "PanelCenter.h"
#include "PosInfo.h"
#include "PosUpUIController.h"
#include "ZoGUIButton.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"

namespace VeyGame {

// The page both overtaking pages are (the timed round's, page 17, and the level mode's, page 171)
// on the binder class written from its own description (Design; its controls' struct is
// Design::Binding, and the page class derives from Design through this): for every friend the result
// passed, the player's card and the friend's play the surpass animation, the new ranks show and the
// overtaking may be shared with that friend; after the last friend the page hands back to its owner.
// The controls both descriptions name alike are bound here; a page supplies its cards to mSteps
// (BindSteps), its owner's entity, what leaving and sharing do, and whether its own card shows rank
// -1 blank. Clicks are ignored while the page has no owner. Main thread only.
template <class Design, PanelType kType>
class PosUpPage : public Design {
    using Base = Design;
    using Controls = typename Design::Binding;

public:
    void Update(float seconds) override {
        Base::Update(seconds);
        mSteps.UpdateParticles(seconds);
    }
    // The button sound to the owner's entity, then the registered handler.
    void OnEventButtonClick(ZoGUIEventArgs& args) override {
        if (!HasOwner()) return;
        if (Talum::Entity* owner = OwnerEntity()) {
            Talum::Event sound(Talum::kEventTypeEntity, GameEvent_UiClickSound, nullptr);
            owner->OnEvent(&sound);
        }
        Base::OnEventButtonClick(args);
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
    // Hands mSteps the cards and the controls both descriptions name alike, makes the particles
    // and registers the page's control handlers; called by the page's OnBound.
    void BindSteps(const PosUpUIController::CardUIModel& up, const PosUpUIController::CardUIModel& down) {
        const Controls& ui = this->mUi;
        PosUpUIController& s = mSteps;
        s.mUp = up;
        s.mDown = down;
        s.m_btn_Confirm = ui.btn_Confirm;
        s.m_btn_CpShare = ui.btn_CpShare;
        s.m_btn_KoShare = ui.btn_KoShare;
        s.m_pic_AniShare = ui.pic_AniShare;
        s.m_pic_Anilevelup = ui.pic_Anilevelup;
        s.m_pan_Change = ui.pan_Change;
        CreateParticles();
        using Handler = ZoGUIEventHandlerMem<PosUpPage>;
        this->RegisterCtrlHandler(ZoGUIEvent_RenderBack, ui.pic_Anilevelup,
                                  new Handler(this, &PosUpPage::CbDoDrawParticles));
        for (ZoGUIButton* share : {ui.btn_CpShare, ui.btn_KoShare}) {
            this->RegisterCtrlHandler(ZoGUIEvent_Show, share, new Handler(this, &PosUpPage::CbOnShareBtnShown));
            this->RegisterCtrlHandler(ZoGUIEvent_ButtonClick, share, new Handler(this, &PosUpPage::CbDoSendShareMsg));
        }
        this->RegisterCtrlHandler(ZoGUIEvent_ButtonClick, ui.btn_Confirm,
                                  new Handler(this, &PosUpPage::CbDoSkipCurrSuprass));
        this->RegisterCtrlHandler(ZoGUIEvent_AnimStop, ui.pan_DownRank,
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
