/*
 * Runs the medal pop-up from its opener's attach call to the confirm click that returns control to
 * that opener. An attach call sets mOpener and the matching buttons, and SetMedalInfo must follow
 * it because text and share choice depend on mOpener. A share click opens the share panel, whose
 * buttons take a photo where one is used and call ShareToHelper. The outcome comes back later
 * through Notify, with mFeedSharing remembering in between that the share went to the feed.
 */
#include "GetMedalImpl.h"

#include "ConfigCenter.h"
#include "ControlLookup.h"
#include "CvPlatformUtil.h"
#include "Entity/Entity.h"
#include "Event/Event.h"
#include "GameEvent.h"
#include "LabelText.h"
#include "LobbyPageHost.h"
#include "ParticleAnchor.h"
#include "PetEvents.h"
#include "PhotoCreator.h"
#include "Player.h"
#include "ResultShareSteps.h"
#include "RoundResultPageHost.h"
#include "ShareConfig.h"
#include "ShareToHelper.h"
#include "SignedInPlayer.h"
#include "TextId.h"
#include "UIText.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoParticleSFX.h"
#include "ubxDebug.h"

namespace VeyGame {

namespace {

// Null when the configuration centre, its share configuration or the message itself is missing;
// callers have to check.
const ShareMsg* MedalShareMessage() {
    const ShareConfig* shares = ConfigCenter::self != nullptr ? ConfigCenter::self->GetShareConfig() : nullptr;
    return shares != nullptr ? shares->GetMsg(GetMedalImpl::kShareMedal) : nullptr;
}

}  // namespace

GetMedalImpl::~GetMedalImpl() {
    delete mGlow;
    delete mBurst;
}

void GetMedalImpl::OnBound() { CreateParticle(); }

void GetMedalImpl::CreateParticle() {
    // The null checks make a repeated call harmless: an existing effect is kept, and one that
    // could not be made is tried again.
    if (mGlow == nullptr) mGlow = MakeParticleAt(kGlowParticle, mUi.pan_EffectBack);
    if (mBurst == nullptr) mBurst = MakeParticleAt(kBurstParticle, mUi.pan_SunShineMyEyes);
}

void GetMedalImpl::Update(float seconds) {
    BoundPage::Update(seconds);
    if (mGlow != nullptr) mGlow->Update(seconds);
    if (mBurst != nullptr) mBurst->Update(seconds);
}

void GetMedalImpl::OnShow(ZoGUIEventArgs& args) {
    BoundPage::OnShow(args);
    if (mGlow != nullptr) mGlow->Active();
    if (mBurst != nullptr) mBurst->Active();
    PostPetEntityEvent(GameEvent_MedalShown);
}

// Show events of child controls arrive here as well as the page's own. The page's own event resets
// the share state left from the last opening; that of a platform share button may bring up
// pic_AniShare.
void GetMedalImpl::OnEventShow(ZoGUIEventArgs& args) {
    BoundPage::OnEventShow(args);
    ZoGUIControl* sender = args.mSender;
    if (sender == this) {
        HideControl(mUi.pan_Shareto);
        const bool sdkStarted = CvPlatformUtil::GetIns()->mShareEnabled;
        SetControlActive(mUi.btn_KoShare, sdkStarted);
        SetControlActive(mUi.btn_CpShare, sdkStarted);
        SetControlActive(mUi.btn_LumeoShare, true);
        SetControlActive(mUi.btn_CpZoneShare, true);
        mFeedSharing = false;
        HideControl(mUi.pan_mark);
        return;
    }
    if (sender != nullptr && (sender == mUi.btn_CpShare || sender == mUi.btn_KoShare) && sender->mEnable &&
        ResultShareSteps::LoginPlatform() == ResultShareSteps::kGuestPlatform) {
        ShowControlIf(mUi.pic_AniShare, true, true);
    }
}

void GetMedalImpl::OnEventHide(ZoGUIEventArgs& args) {
    BoundPage::OnEventHide(args);
    // Child controls report their hiding here too, so the sender check keeps mAlwaysTop until the
    // page itself hides.
    if (args.mSender == this) mAlwaysTop = false;
}

void GetMedalImpl::OnEventRenderBack(ZoGUIEventArgs& args) {
    BoundPage::OnEventRenderBack(args);
    if (args.mSender == nullptr) return;
    // The glow draws in the layer behind the medal, the burst in the one in front of it.
    if (args.mSender == mUi.pan_SunShineMyEyes) {
        DrawParticleIn(mGlow, mUi.pan_SunShineMyEyes);
    } else if (args.mSender == mUi.pan_EffectBack) {
        DrawParticleIn(mBurst, mUi.pan_EffectBack);
    }
}

void GetMedalImpl::OnEventMouseClick(ZoGUIEventArgs& args) {
    BoundPage::OnEventMouseClick(args);
    if (args.mSender != nullptr && args.mSender == mUi.pan_pop) HideShareToPanel();
}

void GetMedalImpl::OnEventAnimStop(ZoGUIEventArgs& args) {
    BoundPage::OnEventAnimStop(args);
    // Other animations end here too. Without the check for the show event, the end of the share
    // panel's hide animation would bring back the backdrop that HideShareToPanel has just hidden.
    const auto* anim = dynamic_cast<const ZoGUIAnimEventArgs*>(&args);
    if (anim == nullptr || args.mSender == nullptr || args.mSender != mUi.pan_Shareto ||
        anim->mEventID != ZoGUIEvent_Show)
        return;
    ShowControlIf(mUi.pan_pop, true, true);
    ShowControlIf(mUi.pan_mark, true, true);
}

void GetMedalImpl::OnEventButtonClick(ZoGUIEventArgs& args) {
    PostPetEntityEvent(GameEvent_UiClickSound);
    BoundPage::OnEventButtonClick(args);
    ZoGUIControl* sender = args.mSender;
    if (sender == nullptr) return;
    if (sender == mUi.btn_Confirm || sender == mUi.btn_ConfirmConti || sender == mUi.btn_Confirmalone) {
        // mOpener decides here, not the pointers: a lobby pop-up whose controller has detached
        // still hides, just without the callback. For the result screen this method does not hide
        // the page; it leaves the next step to OutGetMedalPage.
        if (mOpener == kOpenerLobby) {
            Hide(true);
            if (mMainWindowComp != nullptr) mMainWindowComp->CheckWeekRankInfo();
        } else if (mAccountsComp != nullptr) {
            mAccountsComp->OutGetMedalPage();
        }
    } else if (sender == mUi.btn_CpShare || sender == mUi.btn_KoShare) {
        // A refused guest stops here, and the share panel stays closed.
        if (!ResultShareSteps::RefuseGuest()) ShowShareToPanel();
    } else if (sender == mUi.btn_CpFriendShare || sender == mUi.btn_CpZoneShare || sender == mUi.btn_KoFriendShare ||
               sender == mUi.btn_LumeoShare) {
        OnShareButton(sender);
    } else if (sender == mUi.btn_Closed) {
        HideShareToPanel();
    }
}

void GetMedalImpl::OnShareButton(ZoGUIControl* sender) {
    // Without its share message there is neither a picture area nor a text: nothing goes out.
    if (MedalShareMessage() == nullptr) {
        ubxLog("GetMedalImpl: share message %d is missing; nothing shared\n", kShareMedal);
        return;
    }
    if (sender == mUi.btn_CpFriendShare) {
        CreatePhoto();
        ShareToHelper::Share2Chirpy(kShareMedal, true);
    } else if (sender == mUi.btn_CpZoneShare) {
        // Set before the share starts, so that the outcome finds it whenever Notify is called. The
        // friend share leaves it alone, which is how OnShareSuccessful tells the two apart.
        mFeedSharing = true;
        CreatePhoto();
        ShareToHelper::Share2Chirpy(kShareMedal, false);
    } else {
        // The photo depends on platform support, but the text from the share message is passed
        // either way.
        if (CvPlatformUtil::GetIns()->SupportPhotoMsg()) CreatePhoto();
        ShareToHelper::Share2Ko(kShareMedal, sender == mUi.btn_KoFriendShare, GetRealMedalGotDesc());
    }
}

void GetMedalImpl::Notify(KestrelCtrlMsg msg, void* data) {
    BoundPage::Notify(msg, data);
    if (msg == KestrelCtrlMsg_ShareSucceeded) {
        OnShareSuccessful();
    } else if (msg == KestrelCtrlMsg_ShareFailed) {
        OnShareFailed();
    }
}

// A null owner clears the pointer alone and leaves mOpener and the buttons as they were. A real
// owner also clears the lobby pointer, so after attaching just one controller is set.
void GetMedalImpl::AttachUIAccounts(RoundResultPageHost* owner) {
    if (owner == nullptr) {
        mAccountsComp = nullptr;
        return;
    }
    HideControl(mUi.btn_Confirmalone);
    ShowControlIf(mUi.pic_EnterTop, true, true);
    HideControl(mUi.pic_Congr);
    HideControl(mUi.pan_Share);
    ShowControlIf(mUi.btn_ConfirmConti, true, true);
    mAccountsComp = owner;
    mMainWindowComp = nullptr;
    mOpener = kOpenerResult;
}

void GetMedalImpl::AttachMainWindow(LobbyPageHost* owner) {
    if (owner == nullptr) {
        mMainWindowComp = nullptr;
        return;
    }
    HideControl(mUi.pic_EnterTop);
    ShowControlIf(mUi.pic_Congr, true, true);
    // Hidden before the share button is shown, because that button's show event can bring this
    // picture up again in OnEventShow; hiding it afterwards could undo that.
    HideControl(mUi.pic_AniShare);
    ShowControlIf(mUi.pan_Share, true, true);
    // Just one of the two platform buttons stays visible: btn_CpShare for the chat platform,
    // btn_KoShare for any other log-in.
    const bool chat = ResultShareSteps::LoginPlatform() == ResultShareSteps::kChatPlatform;
    ZoGUIButton* shown = chat ? mUi.btn_CpShare : mUi.btn_KoShare;
    HideControl(chat ? mUi.btn_KoShare : mUi.btn_CpShare);
    if (shown != nullptr) {
        shown->Show(true);
        shown->SetShowAnimPlay();
    }
    HideControl(mUi.btn_ConfirmConti);
    mAccountsComp = nullptr;
    mMainWindowComp = owner;
    mOpener = kOpenerLobby;
}

// Grade 1 in the lobby sets picture 1 and text kTextLobbyMedal + 1, then shows btn_Confirmalone
// and hides pan_Share. Grade 3 still sets picture 3 but empties the text and returns before the
// buttons; a negative grade also keeps the old picture.
void GetMedalImpl::SetMedalInfo(int grade) {
    if (grade >= 0) mUi.pic_medal->SetIndex(static_cast<unsigned long>(grade));
    if (grade < 0 || grade > 2) {
        SetLabelText(mUi.lab_Description, std::string());
        return;
    }
    // The medal texts of grades 0 to 2 follow each other: the result screen's, then the lobby's.
    const std::int32_t first = mOpener == kOpenerLobby ? kTextLobbyMedal : kTextResultMedal;
    SetLabelText(mUi.lab_Description, UIText(first + grade));
    if (mOpener != kOpenerLobby) return;
    Player* me = SignedInPlayer();
    // Sharing is offered for the first place only, and only while the server's switch 8 allows it.
    const bool share = grade == 0 && me != nullptr && me->mLoginSwitch8;
    ShowControlIf(mUi.btn_Confirmalone, !share, true);
    ShowControlIf(mUi.pan_Share, share, true);
}

void GetMedalImpl::ShowShareToPanel() {
    // A second click while the panel is open would otherwise replay its animation and the shutter
    // sound.
    if (mUi.pan_Shareto->mVisible) return;
    if (ResultShareSteps::LoginPlatform() == ResultShareSteps::kChatPlatform) {
        ShowCpSharePanel();
    } else {
        ShowKoSharePanel();
    }
    // The sound event goes to the entity of the opener's controller, so there is no sound once
    // that controller has detached.
    if (Talum::Entity* owner = OwnerEntity()) {
        Talum::Event sound(Talum::kEventTypeEntity, GameEvent_ShareShutterSound, nullptr);
        owner->OnEvent(&sound);
    }
}

void GetMedalImpl::OpenSharePanel(ZoGUIButton* toFriend, ZoGUIButton* toAll) {
    // All four buttons are hidden first, since the panel may still show the other platform's pair
    // from an earlier opening.
    for (ZoGUIButton* button : {mUi.btn_KoFriendShare, mUi.btn_LumeoShare, mUi.btn_CpFriendShare, mUi.btn_CpZoneShare})
        HideControl(button);
    ReplayControl(mUi.pan_Shareto);
    // The backdrop stays hidden while the panel animates in; OnEventAnimStop shows it at the end,
    // and from then on a tap on it closes the panel.
    HideControl(mUi.pan_pop);
    ShowControlIf(toFriend, true, true);
    ShowControlIf(toAll, true, true);
}

void GetMedalImpl::ShowCpSharePanel() {
    OpenSharePanel(mUi.btn_CpFriendShare, mUi.btn_CpZoneShare);
    if (Player* me = SignedInPlayer()) SetDottedText(mUi.lab_playername, me->GetMyRankInfo().name);
}

void GetMedalImpl::ShowKoSharePanel() {
    OpenSharePanel(mUi.btn_KoFriendShare, mUi.btn_LumeoShare);
    // Made active first, because an earlier opening may have switched it off. A share state of 1
    // then switches it off again, while 0 or no signed-in player leaves it active.
    SetControlActive(mUi.btn_LumeoShare, true);
    Player* me = SignedInPlayer();
    // One show-off to the social space a day, as the server counts it.
    if (me != nullptr && me->mLumeoShareState > 0) SetControlActive(mUi.btn_LumeoShare, false);
    if (me != nullptr) SetDottedText(mUi.lab_playername, me->GetMyRankInfo().name);
}

void GetMedalImpl::HideShareToPanel() {
    ShowControlIf(mUi.pan_Shareto, false, true);
    HideControl(mUi.pan_pop);
    HideControl(mUi.pan_mark);
}

bool GetMedalImpl::CreatePhoto() {
    const ShareMsg* message = MedalShareMessage();
    if (message == nullptr) {
        ubxLog("GetMedalImpl: share message %d is missing; no photo taken\n", kShareMedal);
        return false;
    }
    PhotoCreator* photo = PhotoCreator::sInstance;
    if (photo == nullptr) return false;
    // Render has to run between Begin and End for the page to be in the picture. End takes the
    // capture area from the share message, which is why a missing message is refused before
    // anything starts.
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
    // After a feed share the zone button stays inactive until the page's next own show event makes
    // it active again; a friend share does not touch it.
    if (mFeedSharing) {
        SetControlActive(mUi.btn_CpZoneShare, false);
        mFeedSharing = false;
    }
    HideControl(mUi.pan_Shareto);
    ShowControlIf(mUi.pan_Share, true, true);
}

void GetMedalImpl::OnShareFailed() {
    // Cleared on failure too, or a later successful friend share would be taken for a feed share
    // and switch off the zone button.
    mFeedSharing = false;
    SetControlActive(mUi.btn_KoShare, true);
    SetControlActive(mUi.btn_CpShare, true);
}

// Follows mOpener and not whichever pointer is set, and returns null when that opener's controller
// has detached.
Talum::Entity* GetMedalImpl::OwnerEntity() const {
    if (mOpener == kOpenerLobby) return mMainWindowComp != nullptr ? mMainWindowComp->HostEntity() : nullptr;
    return mAccountsComp != nullptr ? mAccountsComp->HostEntity() : nullptr;
}

}  // namespace VeyGame
