/*
 * Runs the medal page: it shows a medal with two particle effects and lets the player share a
 * picture of it. AttachMainWindow or AttachUIAccounts ties the page to the lobby or to the result
 * screen and records which in mOpener. That choice later decides the description, what the confirm
 * buttons do and which entity gets the share sound, so attaching comes before SetMedalInfo. A
 * share click opens the share panel, a button there takes the photo and sends it, and the outcome
 * comes back through Notify.
 */
#include "GetMedalImpl.h"

#include "AccountsComp.h"
#include "ConfigCenter.h"
#include "CvPlatformUtil.h"
#include "Entity/Entity.h"
#include "Event/Event.h"
#include "GameEvent.h"
#include "GameNetHandlerSession.h"
#include "LabelText.h"
#include "MainWindowComp.h"
#include "ParticleAnchor.h"
#include "PetEvents.h"
#include "PhotoCreator.h"
#include "Player.h"
#include "ResultShareSteps.h"
#include "ShareConfig.h"
#include "ShareToHelper.h"
#include "SignedInPlayer.h"
#include "UIText.h"
#include "ZoParticleSFX.h"
#include "ubxDebug.h"

namespace VeyGame {

namespace {

// Null when the config centre, the share config or the message itself is absent, so callers test
// the result.
const ShareMsg* MedalShareMessage() {
    const ShareConfig* shares = ConfigCenter::self != nullptr ? ConfigCenter::self->GetShareConfig() : nullptr;
    return shares != nullptr ? shares->GetMsg(GetMedalImpl::kShareMedal) : nullptr;
}

}  // namespace

// The page owns both particles; deleting one that was not created is harmless, as its pointer is
// null.
GetMedalImpl::~GetMedalImpl() {
    delete mGlow;
    delete mBurst;
}

void GetMedalImpl::OnLoadChildren(ZoGUIEventArgs& args) {
    GetMedalDesign::OnLoadChildren(args);
    CreateParticle();
}

// The null tests keep particles that already exist, so loading the children again does not leak
// the first pair.
void GetMedalImpl::CreateParticle() {
    if (mGlow == nullptr) mGlow = MakeParticleAt(kGlowParticle, m_pan_EffectBack);
    if (mBurst == nullptr) mBurst = MakeParticleAt(kBurstParticle, m_pan_SunShineMyEyes);
}

void GetMedalImpl::Update(float seconds) {
    GetMedalDesign::Update(seconds);
    if (mGlow != nullptr) mGlow->Update(seconds);
    if (mBurst != nullptr) mBurst->Update(seconds);
}

void GetMedalImpl::OnShow(ZoGUIEventArgs& args) {
    GetMedalDesign::OnShow(args);
    if (mGlow != nullptr) mGlow->Active();
    if (mBurst != nullptr) mBurst->Active();
    PostPetEntityEvent(GameEvent_MedalShown);
}

void GetMedalImpl::OnEventShow(ZoGUIEventArgs& args) {
    GetMedalDesign::OnEventShow(args);
    ZoGUIControl* sender = args.mSender;
    // Show events of child controls arrive here too; the page's state is reset only when the page
    // itself is shown.
    if (sender == this) {
        HideControl(m_pan_Shareto);
        const bool sdkStarted = CvPlatformUtil::GetIns()->mShareEnabled;
        SetControlActive(m_btn_KoShare, sdkStarted);
        SetControlActive(m_btn_CpShare, sdkStarted);
        // Active again at each show, since ShowKoSharePanel can switch off the first and
        // OnShareSuccessful the second.
        SetControlActive(m_btn_LumeoShare, true);
        SetControlActive(m_btn_CpZoneShare, true);
        mFeedSharing = false;
        HideControl(m_pan_mark);
        return;
    }
    // For a guest, showing an enabled share button brings up the share animation picture as well.
    if (sender != nullptr && (sender == m_btn_CpShare || sender == m_btn_KoShare) && sender->mEnable &&
        ResultShareSteps::LoginPlatform() == ResultShareSteps::kGuestPlatform) {
        ShowControlIf(m_pic_AniShare, true, true);
    }
}

void GetMedalImpl::OnEventHide(ZoGUIEventArgs& args) {
    GetMedalDesign::OnEventHide(args);
    if (args.mSender == this) mAlwaysTop = false;
}

void GetMedalImpl::OnEventRenderBack(ZoGUIEventArgs& args) {
    GetMedalDesign::OnEventRenderBack(args);
    if (args.mSender == nullptr) return;
    // The glow draws in the layer behind the medal, the burst in the one in front of it.
    if (args.mSender == m_pan_SunShineMyEyes) {
        DrawParticleIn(mGlow, m_pan_SunShineMyEyes);
    } else if (args.mSender == m_pan_EffectBack) {
        DrawParticleIn(mBurst, m_pan_EffectBack);
    }
}

void GetMedalImpl::OnEventMouseClick(ZoGUIEventArgs& args) {
    GetMedalDesign::OnEventMouseClick(args);
    if (args.mSender != nullptr && args.mSender == m_pan_pop) HideShareToPanel();
}

void GetMedalImpl::OnEventAnimStop(ZoGUIEventArgs& args) {
    GetMedalDesign::OnEventAnimStop(args);
    const auto* anim = dynamic_cast<const ZoGUIAnimEventArgs*>(&args);
    // Only the end of the share panel's show animation counts. Without the event test, the end of
    // its hide animation would bring both panels back.
    if (anim == nullptr || args.mSender == nullptr || args.mSender != m_pan_Shareto ||
        anim->mEventID != ZoGUIEvent_Show)
        return;
    ShowControlIf(m_pan_pop, true, true);
    ShowControlIf(m_pan_mark, true, true);
}

void GetMedalImpl::OnEventButtonClick(ZoGUIEventArgs& args) {
    PostPetEntityEvent(GameEvent_UiClickSound);
    GetMedalDesign::OnEventButtonClick(args);
    ZoGUIControl* sender = args.mSender;
    if (sender == nullptr) return;
    if (sender == m_btn_Confirm || sender == m_btn_ConfirmConti || sender == m_btn_Confirmalone) {
        // In the lobby the page hides itself and the main window goes on to its week rank check;
        // on the result screen the accounts component takes the page away.
        if (mOpener == kOpenerLobby) {
            Hide(true);
            if (mMainWindowComp != nullptr) mMainWindowComp->CheckWeekRankInfo();
        } else if (mAccountsComp != nullptr) {
            mAccountsComp->OutGetMedalPage();
        }
    } else if (sender == m_btn_CpShare || sender == m_btn_KoShare) {
        if (!ResultShareSteps::RefuseGuest()) ShowShareToPanel();
    } else if (sender == m_btn_CpFriendShare || sender == m_btn_CpZoneShare || sender == m_btn_KoFriendShare ||
               sender == m_btn_LumeoShare) {
        OnShareButton(sender);
    } else if (sender == m_btn_Closed) {
        HideShareToPanel();
    }
}

void GetMedalImpl::OnShareButton(ZoGUIControl* sender) {
    // Without its share message there is neither a picture area nor a text: nothing goes out.
    if (MedalShareMessage() == nullptr) {
        ubxLog("GetMedalImpl: share message %d is missing; nothing shared\n", kShareMedal);
        return;
    }
    if (sender == m_btn_CpFriendShare) {
        CreatePhoto();
        ShareToHelper::Share2Chirpy(kShareMedal, true);
    } else if (sender == m_btn_CpZoneShare) {
        // Remembered until the outcome arrives, so that OnShareSuccessful knows it must switch off
        // the zone button.
        mFeedSharing = true;
        CreatePhoto();
        ShareToHelper::Share2Chirpy(kShareMedal, false);
    } else {
        // The picture depends on the platform's support for photo messages, but the text is sent
        // either way. The second argument is true for a friend and false for the Lumeo button.
        if (CvPlatformUtil::GetIns()->SupportPhotoMsg()) CreatePhoto();
        ShareToHelper::Share2Ko(kShareMedal, sender == m_btn_KoFriendShare, GetRealMedalGotDesc());
    }
}

void GetMedalImpl::Notify(KestrelCtrlMsg msg, void* data) {
    GetMedalDesign::Notify(msg, data);
    if (msg == KestrelCtrlMsg_ShareSucceeded) {
        OnShareSuccessful();
    } else if (msg == KestrelCtrlMsg_ShareFailed) {
        OnShareFailed();
    }
}

// Null only drops the pointer; the controls and mOpener stay as they were. A real owner replaces
// the main window, so one owner at most is set.
void GetMedalImpl::AttachUIAccounts(AccountsComp* owner) {
    if (owner == nullptr) {
        mAccountsComp = nullptr;
        return;
    }
    HideControl(m_btn_Confirmalone);
    ShowControlIf(m_pic_EnterTop, true, true);
    HideControl(m_pic_Congr);
    HideControl(m_pan_Share);
    ShowControlIf(m_btn_ConfirmConti, true, true);
    mAccountsComp = owner;
    mMainWindowComp = nullptr;
    mOpener = kOpenerResult;
}

void GetMedalImpl::AttachMainWindow(MainWindowComp* owner) {
    if (owner == nullptr) {
        mMainWindowComp = nullptr;
        return;
    }
    HideControl(m_pic_EnterTop);
    ShowControlIf(m_pic_Congr, true, true);
    HideControl(m_pic_AniShare);
    ShowControlIf(m_pan_Share, true, true);
    // The chat platform gets the Cp button; every other platform, guests included, gets the Ko
    // button.
    const bool chat = ResultShareSteps::LoginPlatform() == ResultShareSteps::kChatPlatform;
    ZoGUIButton* shown = chat ? m_btn_CpShare : m_btn_KoShare;
    HideControl(chat ? m_btn_KoShare : m_btn_CpShare);
    if (shown != nullptr) {
        shown->Show(true);
        shown->SetShowAnimPlay();
    }
    HideControl(m_btn_ConfirmConti);
    mAccountsComp = nullptr;
    mMainWindowComp = owner;
    mOpener = kOpenerLobby;
}

// Grades count from 0. A negative grade leaves the picture alone, and one above 2 still sets the
// picture but empties the description. Grade 1 opened from the lobby reads text kTextLobbyMedal +
// 1.
void GetMedalImpl::SetMedalInfo(int grade) {
    if (m_pic_medal != nullptr && grade >= 0) m_pic_medal->SetIndex(static_cast<unsigned long>(grade));
    if (grade < 0 || grade > 2) {
        SetLabelText(m_lab_Description, std::string());
        return;
    }
    const std::int32_t first = mOpener == kOpenerLobby ? kTextLobbyMedal : kTextResultMedal;
    SetLabelText(m_lab_Description, UIText(first + grade));
    if (mOpener != kOpenerLobby) return;
    Player* me = SignedInPlayer();
    // Sharing is offered for the first place only, and only while the server's switch 8 allows it.
    const bool share = grade == 0 && me != nullptr && me->mLoginSwitch8;
    // The lone confirm button and the share panel replace each other, so exactly one of them is
    // asked to show.
    ShowControlIf(m_btn_Confirmalone, !share, true);
    ShowControlIf(m_pan_Share, share, true);
}

void GetMedalImpl::ShowShareToPanel() {
    // A panel already open is neither replayed nor given a second sound.
    if (m_pan_Shareto != nullptr && m_pan_Shareto->mVisible) return;
    if (ResultShareSteps::LoginPlatform() == ResultShareSteps::kChatPlatform) {
        ShowCpSharePanel();
    } else {
        ShowKoSharePanel();
    }
    if (Talum::Entity* owner = OwnerEntity()) {
        Talum::Event sound(Talum::kEventTypeEntity, GameEvent_ShareShutterSound, nullptr);
        owner->OnEvent(&sound);
    }
}

// Hides all four target buttons before showing the chosen pair, so none remains from an earlier
// opening. The pop panel stays hidden until OnEventAnimStop sees the show animation end.
void GetMedalImpl::OpenSharePanel(ZoGUIButton* toFriend, ZoGUIButton* toAll) {
    for (ZoGUIButton* button : {m_btn_KoFriendShare, m_btn_LumeoShare, m_btn_CpFriendShare, m_btn_CpZoneShare})
        HideControl(button);
    ReplayControl(m_pan_Shareto);
    HideControl(m_pan_pop);
    ShowControlIf(toFriend, true, true);
    ShowControlIf(toAll, true, true);
}

void GetMedalImpl::ShowCpSharePanel() {
    OpenSharePanel(m_btn_CpFriendShare, m_btn_CpZoneShare);
    if (Player* me = SignedInPlayer()) SetDottedText(m_lab_playername, me->GetMyRankInfo().name);
}

void GetMedalImpl::ShowKoSharePanel() {
    OpenSharePanel(m_btn_KoFriendShare, m_btn_LumeoShare);
    SetControlActive(m_btn_LumeoShare, true);
    Player* me = SignedInPlayer();
    // One show-off to the social space a day, as the server counts it.
    if (me != nullptr && me->mLumeoShareState > 0) SetControlActive(m_btn_LumeoShare, false);
    if (me != nullptr) SetDottedText(m_lab_playername, me->GetMyRankInfo().name);
}

void GetMedalImpl::HideShareToPanel() {
    ShowControlIf(m_pan_Shareto, false, true);
    HideControl(m_pan_pop);
    HideControl(m_pan_mark);
}

bool GetMedalImpl::CreatePhoto() {
    const ShareMsg* message = MedalShareMessage();
    if (message == nullptr) {
        ubxLog("GetMedalImpl: share message %d is missing; no photo taken\n", kShareMedal);
        return false;
    }
    PhotoCreator* photo = PhotoCreator::sInstance;
    if (photo == nullptr) return false;
    // The page is rendered between Begin and End so that it lands in the photo; End then receives
    // the message's capture area.
    photo->Begin();
    Render();
    photo->End(message->captureRect);
    photo->ReleaseProcessor();
    return true;
}

std::string GetMedalImpl::GetRealMedalGotDesc() {
    const ShareMsg* message = MedalShareMessage();
    return message != nullptr ? message->Content() : std::string();
}

void GetMedalImpl::OnShareSuccessful() {
    if (mFeedSharing) {
        // Stays off until the page is next shown, when OnEventShow makes it active again.
        SetControlActive(m_btn_CpZoneShare, false);
        mFeedSharing = false;
    }
    HideControl(m_pan_Shareto);
    ShowControlIf(m_pan_Share, true, true);
}

void GetMedalImpl::OnShareFailed() {
    // Cleared on failure too, or a later successful share to a friend would switch off the zone
    // button.
    mFeedSharing = false;
    SetControlActive(m_btn_KoShare, true);
    SetControlActive(m_btn_CpShare, true);
}

// Follows mOpener and may return null, in which case ShowShareToPanel sends no sound.
Talum::Entity* GetMedalImpl::OwnerEntity() const {
    if (mOpener == kOpenerLobby) return mMainWindowComp != nullptr ? mMainWindowComp->GetEntity() : nullptr;
    return mAccountsComp != nullptr ? mAccountsComp->GetEntity() : nullptr;
}

}  // namespace VeyGame
