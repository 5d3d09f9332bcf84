// The PvP result page: its stages, the screens' show and animation reactions, the result
// animation and the button bar. The players' cards are in PVPScoreAccountsPlayers.cpp.
#include "PVPScoreAccountsImpl.h"

#include <utility>

#include "ChallengeSystem.h"
#include "ConfigCenter.h"
#include "ControlAdaptor.h"
#include "ControlLookup.h"
#include "CvPlatformUtil.h"
#include "DeviceAdaptor.h"
#include "Entity/EntityManager.h"
#include "GameEvent.h"
#include "GameNetHandlerMatch.h"
#include "GameNetHandlerSession.h"
#include "LabelText.h"
#include "LobbyPageHost.h"
#include "MatchSystem.h"
#include "PanelCenter.h"
#include "PetInfoDesignHelper.h"
#include "Player.h"
#include "PuzzleCommonHeadImpl.h"
#include "PuzzleGameSources.h"
#include "PvpMatchStatus.h"
#include "RoundResultPageHost.h"
#include "SignedInPlayer.h"
#include "Zo2DSActor.h"
#include "ZoGUIButton.h"
#include "ZoGUIEditBox.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"

namespace VeyGame {

namespace {

// The size falls back to 640 x 960 when the configuration center or its device adaptor is missing,
// so the layout done in OnBound has a usable screen either way.
ZoVector2 PvpScreenSize() {
    const VeyGame::DeviceAdaptor* device =
        VeyGame::ConfigCenter::self != nullptr ? VeyGame::ConfigCenter::self->GetDeviceAdaptor() : nullptr;
    if (device == nullptr) return ZoVector2(640.0f, 960.0f);
    return ZoVector2(float(device->GetScreenWidth()), float(device->GetScreenHeight()));
}

// A render position counts from the parent's corner, so callers subtract this value to turn a
// screen y into a local one. It is 0 for a control without a parent.
float PvpParentTop(const ZoGUIControl* control) {
    return control->mParent != nullptr ? control->mParent->GetRenderRealPTAbs().y : 0.0f;
}

// Keeps x and sets y so that the control's lower edge meets the screen's. With a screen 960 high,
// a control 100 high and a parent top at 50, y becomes 960 - 100 - 50 = 810, which is 860 on
// screen. The result holds for the parent's place at the time of the call.
void PvpPinToBottom(ZoGUIControl* control) {
    if (control == nullptr) return;
    ZoVector2 at = control->mRenderPT.ToReal(control->mAcceptPTLS);
    const ZoVector2 size = control->mRenderSZ.ToReal(control->mAcceptSZLS);
    at.y = PvpScreenSize().y - size.y - PvpParentTop(control);
    VeyGame::ControlAdaptor::SetRenderPosition(control, at);
}

// Makes the control as large as the screen, then moves it back by its parent's screen position, so
// its corner lands on (0, 0) wherever the parent stands.
void PvpCoverScreen(ZoGUIControl* control) {
    if (control == nullptr) return;
    const ZoVector2 screen = PvpScreenSize();
    VeyGame::ControlAdaptor::SetRenderSize(control, screen);
    const ZoVector2 parent =
        control->mParent != nullptr ? control->mParent->GetRenderRealPTAbs() : ZoVector2(0.0f, 0.0f);
    VeyGame::ControlAdaptor::SetRenderPosition(control, ZoVector2(-parent.x, -parent.y));
}

// The login platform for which ShowShareToBtnByPlatform picks btn_CpShare; any other value picks
// btn_KoShare.
constexpr int kPvpChatPlatform = 1;
constexpr const char* kPvpPetHomeEntity = "PetHomeWindow";

bool PvpLiveMatch(const Player* me) { return me != nullptr && me->IsMatch(); }

// Shown with its bound animations and its key-frame show animation (a control the reset rewound
// stays at its first key until that plays); hidden with its hide animation.
void PvpShow(ZoGUIControl* control, bool show) {
    // A null control is accepted here and in the other Pvp helpers that take one, because the win
    // and lose screens share one struct and each lacks some of its controls.
    if (control == nullptr) return;
    if (!show) {
        control->Hide(true);
        return;
    }
    // A control already on screen is left as it is, so a repeated call does not start its show
    // animation again. Places that want a restart use ReplayControl instead.
    if (control->mVisible) return;
    control->Show(true);
    // The key-frame animation is started only when it has frames; a control without any is simply
    // shown.
    if (!std::as_const(control->mAnimData)[ZoGUIControl::kAnimShow].mFrame.empty()) control->SetShowAnimPlay();
}

// Hidden and put back to the first key of its show animation.
void PvpRewind(ZoGUIControl* control) {
    // Used for controls that enter with a show animation: the next PvpShow then starts from the
    // first key instead of flashing the place where the last showing ended.
    if (control == nullptr) return;
    control->Hide(false);
    ResetControlShowBeginState(control);
}

// The mark travels on the panel itself: ControlModule writes it for the stage, and
// OnResultRankAnimEnd reads it later to choose the big or the normal result animation.
void PvpSetMark(ZoGUIControl* panel, const char* mark) {
    if (panel != nullptr) panel->mUserText = mark;
}

// Stages 4 and 5 are wins and 6 and 7 losses that get the challenge bar even when the player no
// longer counts as in a challenge; see ShowBarOfStage.
bool PvpIsChallengeOutcome(int stage) { return stage >= 4 && stage <= 7; }

}  // namespace

// Without an entity manager the event is dropped. The event lives on the stack, so it is valid
// only while OnEvent runs.
void PVPScoreAccountsImpl::Post(std::int32_t id) {
    if (Talum::EntityManager::self == nullptr) return;
    Talum::Event event(Talum::kEventTypeEntity, id, nullptr);
    Talum::EntityManager::self->OnEvent(&event);
}

bool PVPScoreAccountsImpl::PlayerRich(const Player* me) {
    return me != nullptr && me->IsLandLord(me->GetPvpData()) != 0;
}

// False without a signed-in player or a rival id. The banners therefore treat a rival who is not
// known yet as not rich.
bool PVPScoreAccountsImpl::RivalRich(Player* me, const std::string& rivalOpenId) {
    if (me == nullptr || rivalOpenId.empty()) return false;
    const LocalPlayerInfo& rival = me->GetChallengeSystem()->GetPlayerBaseInfoByUin(rivalOpenId);
    return me->IsLandLord(me->GetOtherPvpData(rival)) != 0;
}

// The comparison includes the threshold itself: with a check value of 3, type 3 is a rich match
// and type 2 is not.
bool PVPScoreAccountsImpl::IsRichMatch(const Player* me) {
    // Without a rich configuration from the server (threshold 0) no match is a rich one.
    return me != nullptr && MatchSystem::s_LandLordCheck > 0 &&
           me->GetMatchSystem()->mChosenType >= MatchSystem::s_LandLordCheck;
}

// The local y is the parent's top negated, so the control's upper edge lies at screen y 0; x stays
// as designed.
void PVPScoreAccountsImpl::PinToScreenTop(ZoGUIControl* control) {
    if (control == nullptr) return;
    ZoVector2 at = control->mRenderPT.ToReal(control->mAcceptPTLS);
    at.y = -PvpParentTop(control);
    VeyGame::ControlAdaptor::SetRenderPosition(control, at);
}

// Sorts the binder's controls into one struct per screen, so that the win and lose screens can run
// through the same methods. The rest of the class works on these structs, so this has to run
// before any stage is shown.
void PVPScoreAccountsImpl::OnBound() {
    const PVPResultBinder& ui = mUi;
    // These lists fill the struct by position, as do those of mWait and mMatch below. A control
    // added or moved here must keep the order of the struct's members, or later controls end up
    // under the wrong names.
    mBegin = {ui.pan_Begin,
              ui.pan_Begin_pan_SelfRank,
              ui.pan_Begin_pan_OtherRank,
              ui.pan_Begin_pan_bonus,
              ui.pan_Begin_lab_AniBegin,
              ui.lab_TuVDsBegin,
              ui.lab_DsVTuBegin,
              ui.lab_TuVTuBegin,
              ui.pan_Begin_pic_RichSelfIcon,
              ui.pan_Begin_pic_RichOtherIcon};
    mWait = {ui.pan_SelfResult,
             ui.pan_btn_btn_Confirm,
             ui.pic_VSicon,
             ui.pan_SelfResult_pan_SelfRank,
             ui.pan_SelfRank_pic_WaitingResult,
             ui.pan_SelfResult_pan_SelfRank_lab_SelfScore,
             ui.pan_SelfResult_pan_OtherRank,
             ui.pan_OtherRank_pic_WaitingResult,
             ui.pic_waiting,
             ui.pan_SelfResult_pan_bonus,
             ui.pan_btn,
             ui.picc_hightitle,
             ui.pan_EXP,
             ui.pan_GotMoney,
             ui.pan_SelfResult_pic_RichSelfIcon,
             ui.pan_SelfResult_pic_RichOtherIcon};
    ResultScreen& win = mWin;
    // Emptied first, because the two result screens do not fill the same fields: the win screen
    // has no pan_Lose or btn_Mypet, the lose screen no pan_Prowincup or pro_wincup. Code shared by
    // both has to cope with the empty ones.
    win = {};
    win.pan = ui.pan_SelfWinResult;
    win.pan_SelfRank = ui.pan_SelfWinResult_pan_SelfRank;
    win.pan_OtherRank = ui.pan_SelfWinResult_pan_OtherRank;
    win.pan_Prowincup = ui.pan_Prowincup;
    win.picc_wincup = ui.picc_wincup;
    win.RicT_Num = ui.RicT_Num;
    win.pro_wincup = ui.pro_wincup;
    win.pic_SelfTalkTips = ui.pan_SelfWinResult_pan_SelfRank_pic_TalkTips;
    win.pic_OtherTalkTips = ui.pan_SelfWinResult_pan_OtherRank_pic_TalkTips;
    win.pan_AniResult = ui.pan_SelfWinResult_pan_AniResult;
    win.pic_BlackCov = ui.pan_SelfWinResult_pan_AniResult_pic_BlackCov;
    win.pic_contendmore = ui.pan_SelfWinResult_pic_contendmore;
    win.pan_Contendmore = ui.pan_SelfWinResult_pan_Contendmore;
    win.pan_more = ui.pan_SelfWinResult_pan_more;
    win.lab_SelfTips = ui.lab_SelfWintips;
    win.lab_OtherWintips = ui.pan_SelfWinResult_lab_OtherWintips;
    win.pic_RichSelfIcon = ui.pan_SelfWinResult_pan_SelfRank_pic_RichSelfIcon;
    win.pic_RichOtherIcon = ui.pan_SelfWinResult_pan_OtherRank_pic_RichOtherIcon;
    win.picc_Selfstatus = ui.pan_SelfWinResult_picc_Selfstatus;
    win.picc_Otherstatus = ui.pan_SelfWinResult_picc_Otherstatus;
    win.btn_report = ui.pan_SelfWinResult_btn_report;
    win.btn_Chat = ui.btn_PVPSlefChat;
    win.lab_Nobodytips = ui.pan_SelfWinResult_lab_Nobodytips;
    win.pic_Result = ui.pic_Win;
    win.pic_RichResult = ui.pic_RichWin;
    win.pic_ResultNoLetter = ui.pic_WinNoLetter;
    win.pic_RichResultNoLetter = ui.pic_RichWinNoLetter;
    win.pic_Ani = ui.pic_AniWin;
    win.pic_AniBig = ui.pic_AnibigWin;
    ResultScreen& lose = mLose;
    lose = {};
    lose.pan = ui.pan_SelfLoseResult;
    lose.pan_SelfRank = ui.pan_SelfLoseResult_pan_SelfRank;
    lose.pan_OtherRank = ui.pan_SelfLoseResult_pan_OtherRank;
    lose.pic_SelfTalkTips = ui.pan_SelfLoseResult_pan_SelfRank_pic_TalkTips;
    lose.pic_OtherTalkTips = ui.pan_SelfLoseResult_pan_OtherRank_pic_TalkTips;
    lose.pan_Lose = ui.pan_Lose;
    lose.pan_AniResult = ui.pan_SelfLoseResult_pan_AniResult;
    lose.pic_BlackCov = ui.pan_SelfLoseResult_pan_AniResult_pic_BlackCov;
    lose.pic_contendmore = ui.pan_SelfLoseResult_pic_contendmore;
    lose.pan_Contendmore = ui.pan_SelfLoseResult_pan_Contendmore;
    lose.pan_more = ui.pan_SelfLoseResult_pan_more;
    lose.lab_SelfTips = ui.lab_SelfLosetips;
    lose.lab_OtherWintips = ui.pan_SelfLoseResult_lab_OtherWintips;
    lose.pic_RichSelfIcon = ui.pan_SelfLoseResult_pan_SelfRank_pic_RichSelfIcon;
    lose.pic_RichOtherIcon = ui.pan_SelfLoseResult_pan_OtherRank_pic_RichOtherIcon;
    lose.picc_Selfstatus = ui.pan_SelfLoseResult_picc_Selfstatus;
    lose.picc_Otherstatus = ui.pan_SelfLoseResult_picc_Otherstatus;
    lose.btn_report = ui.pan_SelfLoseResult_btn_report;
    lose.btn_Chat = ui.btn_PVPSelfChat;
    lose.lab_Nobodytips = ui.pan_SelfLoseResult_lab_Nobodytips;
    lose.lab_AnigotoUP = ui.lab_AnigotoUP;
    lose.btn_Mypet = ui.btn_Mypet;
    lose.lab_BeBetter = ui.lab_BeBetter;
    lose.pic_Result = ui.pic_Lose;
    lose.pic_RichResult = ui.pic_RichLose;
    lose.pic_ResultNoLetter = ui.pic_LoseNoLetter;
    lose.pic_RichResultNoLetter = ui.pic_RichLoseNoLetter;
    lose.pic_Ani = ui.pic_Anilose;
    lose.pic_AniBig = ui.pic_Anibiglose;
    mMatch = {ui.pan_MatchBegin,
              ui.pic_Matching,
              ui.pan_MatchBegin_pan_SelfRank,
              ui.pan_MatchBegin_pan_SelfRank_pic_RichSelfIcon,
              ui.pan_MatchBegin_pan_OtherRank,
              ui.pan_OtherRank_pic_RichSelfIcon,
              ui.pan_MatchBegin_pan_bonus,
              ui.pan_MatchBegin_lab_AniBegin,
              ui.lab_TuVSDsBegin,
              ui.lab_AniBeginMatch,
              ui.lab_DsVSTuinMatch,
              ui.lab_TuVSDsinMatch,
              ui.lab_TuVSTuinMatch,
              ui.pan_Matching};

    BindCards();
    // The top and bottom bars and the black background are fitted to the real screen once, at
    // binding, since the designed positions know nothing of the device's height.
    PinToScreenTop(ui.pan_Top);
    PvpPinToBottom(ui.pan_Down);
    PvpPinToBottom(ui.pan_Down2);
    PvpCoverScreen(ui.pic_BlackBG);
    RefreshLeftTips();
    PinToScreenTop(mLose.pan_Lose);
}

void PVPScoreAccountsImpl::Update(float seconds) {
    BoundPage::Update(seconds);
    if (!mVisible) return;
    // Counts frames before the stage's screen appears. Starting at 0, the first two visible
    // updates only raise the count to 1 and 2, and the third shows the screen; starting at 2, the
    // first update shows it. The value 3 means done. The count stands still while the page is
    // hidden.
    if (mShowDelay <= 1) {
        ++mShowDelay;
        return;
    }
    if (mShowDelay == 2) {
        ShowStageScreen();
        mShowDelay = 3;
    }
}

// The way into the page for a new stage: everything is reset and the page shown, but the stage's
// own screen comes later, from Update, once the delay has run out.
void PVPScoreAccountsImpl::ControlModule(ChallengeUIStage stage) {
    ResetAllControl();
    // A new result is not a trip back from the pet home.
    mInPetHome = false;
    Show(true);
    BringToFront();
    // Stored only after the reset and Show: ResetAllControl, which OnShow runs as well, puts
    // mStage back to kNoStage, and a stage set earlier would be lost. The marks below follow for
    // the same reason, as the reset overwrites them too.
    mStage = stage;
    // Stages 8 to 14 appear on the next update, the others two frames later. Stage 12 is thus up
    // on the first visible update, while stage 4, which shows the same win panel, waits for the
    // third.
    mShowDelay = (stage >= 8 && stage <= 14) ? 2 : 0;
    // Win and loss each have two stages per mark: 4 and 12 a normal win, 5 and 11 a big one, 6 and
    // 13 a normal loss, 7 and 14 a big one. Other stages leave the reset mark in place.
    switch (stage) {
        case 4:
        case 12:
            PvpSetMark(mWin.pan, kMarkNormal);
            break;
        case 5:
        case 11:
            PvpSetMark(mWin.pan, kMarkBig);
            break;
        case 6:
        case 13:
            PvpSetMark(mLose.pan, kMarkNormal);
            break;
        case 7:
        case 14:
            PvpSetMark(mLose.pan, kMarkBig);
            break;
        default:
            break;
    }
}

// Shows little more than the stage's main panel. The panel's show event then arrives in
// OnEventShow, which brings in the cards, banners and animations, so a new stage usually needs
// work in both places.
void PVPScoreAccountsImpl::ShowStageScreen() {
    switch (mStage) {
        case 0:
        case 3:
            PvpShow(mBegin.pan, true);
            break;
        case 1:
        case 2:
        case 10:
            PvpShow(mWait.pan, true);
            break;
        case 4:
        case 5:
        case 11:
        case 12:
            PvpShow(mWin.pan, true);
            ShowShareToBtnByPlatform();
            break;
        case 6:
        case 7:
        case 13:
        case 14:
            PvpShow(mLose.pan, true);
            ShowShareToBtnByPlatform();
            break;
        case 8:
            PvpShow(mMatch.pan, true);
            break;
        // The match panel has to come up before the rival's panel is replayed: its show handler
        // puts up the searching banner, and the rival panel's handler, OnMatchRivalShown, then
        // takes that down and shows the versus banner.
        case 9:
            if (mMatch.pan != nullptr && !mMatch.pan->mVisible) PvpShow(mMatch.pan, true);
            ReplayControl(mMatch.pan_OtherRank);
            break;
        case 15:
            ShowDraw();
            break;
        default:
            break;
    }
}

// Serves both result screens. The rank panels are rewound because they enter with an animation
// whose end is counted; the other controls are hidden until a later step brings them in.
void PVPScoreAccountsImpl::ResetResultScreen(ResultScreen& screen) {
    PvpShow(screen.pan, false);
    PvpSetMark(screen.pan, kMarkReset);
    PvpRewind(screen.pan_SelfRank);
    PvpRewind(screen.pan_OtherRank);
    HideAllResultPanel(screen);
    // The controls have different classes, so each is cast to ZoGUIControl to give the braced list
    // a single element type. The other lists in this file do the same.
    for (ZoGUIControl* control :
         {static_cast<ZoGUIControl*>(screen.pan_AniResult), static_cast<ZoGUIControl*>(screen.pan_Prowincup),
          static_cast<ZoGUIControl*>(screen.pan_Lose), static_cast<ZoGUIControl*>(screen.pan_Contendmore),
          static_cast<ZoGUIControl*>(screen.pic_Result), static_cast<ZoGUIControl*>(screen.pic_RichResult),
          static_cast<ZoGUIControl*>(screen.pic_ResultNoLetter),
          static_cast<ZoGUIControl*>(screen.pic_RichResultNoLetter), static_cast<ZoGUIControl*>(screen.lab_SelfTips),
          static_cast<ZoGUIControl*>(screen.lab_OtherWintips), static_cast<ZoGUIControl*>(screen.pic_SelfTalkTips),
          static_cast<ZoGUIControl*>(screen.pic_OtherTalkTips), static_cast<ZoGUIControl*>(screen.pic_RichSelfIcon),
          static_cast<ZoGUIControl*>(screen.pic_RichOtherIcon), static_cast<ZoGUIControl*>(screen.lab_Nobodytips),
          static_cast<ZoGUIControl*>(screen.btn_report),
          // The rival's marks belong to the match they were shown for.
          static_cast<ZoGUIControl*>(screen.picc_Selfstatus), static_cast<ZoGUIControl*>(screen.picc_Otherstatus)}) {
        HideControl(control);
    }
    // Hiding alone would keep the last picture, so a mark shown for one rival could come back for
    // the next.
    if (screen.picc_Selfstatus != nullptr) screen.picc_Selfstatus->SetIndex(0);
    if (screen.picc_Otherstatus != nullptr) screen.picc_Otherstatus->SetIndex(0);
    SetControlActive(screen.btn_report, true);
}

// Brings all the screens back to their state before a stage. It leaves mInPetHome and the
// settlement data alone: ControlModule clears the first, and hiding the page clears the second.
void PVPScoreAccountsImpl::ResetAllControl() {
    mCupCounting = false;
    mStage = kNoStage;
    for (ZoGUIControl* control :
         {static_cast<ZoGUIControl*>(mBegin.pan), static_cast<ZoGUIControl*>(mBegin.pic_RichSelfIcon),
          static_cast<ZoGUIControl*>(mBegin.pic_RichOtherIcon), static_cast<ZoGUIControl*>(mWait.pan),
          static_cast<ZoGUIControl*>(mWait.pic_SelfWaitingResult),
          static_cast<ZoGUIControl*>(mWait.pic_OtherWaitingResult), static_cast<ZoGUIControl*>(mWait.pic_waiting),
          static_cast<ZoGUIControl*>(mWait.pan_GotMoney), static_cast<ZoGUIControl*>(mMatch.pan),
          static_cast<ZoGUIControl*>(mMatch.pic_Matching), static_cast<ZoGUIControl*>(mMatch.pan_Matching),
          static_cast<ZoGUIControl*>(mUi.pan_chat), static_cast<ZoGUIControl*>(mUi.pan_RedBag)}) {
        HideControl(control);
    }
    // Controls in this list enter with a show animation and are rewound to its first key; those in
    // the list above are just hidden. A control given a key-frame entrance belongs here.
    for (ZoGUIControl* control :
         {static_cast<ZoGUIControl*>(mBegin.lab_AniBegin),      static_cast<ZoGUIControl*>(mBegin.lab_TuVDsBegin),
          static_cast<ZoGUIControl*>(mBegin.lab_DsVTuBegin),    static_cast<ZoGUIControl*>(mBegin.lab_TuVTuBegin),
          static_cast<ZoGUIControl*>(mBegin.pan_SelfRank),      static_cast<ZoGUIControl*>(mBegin.pan_OtherRank),
          static_cast<ZoGUIControl*>(mBegin.pan_bonus),         static_cast<ZoGUIControl*>(mWait.pic_VSicon),
          static_cast<ZoGUIControl*>(mWait.pan_SelfRank),       static_cast<ZoGUIControl*>(mWait.pan_OtherRank),
          static_cast<ZoGUIControl*>(mWait.pan_bonus),          static_cast<ZoGUIControl*>(mWait.pan_btn),
          static_cast<ZoGUIControl*>(mWait.picc_hightitle),     static_cast<ZoGUIControl*>(mMatch.pan_SelfRank),
          static_cast<ZoGUIControl*>(mMatch.pan_OtherRank),     static_cast<ZoGUIControl*>(mMatch.lab_AniBegin),
          static_cast<ZoGUIControl*>(mMatch.lab_TuVSDsBegin),   static_cast<ZoGUIControl*>(mMatch.lab_AniBeginMatch),
          static_cast<ZoGUIControl*>(mMatch.lab_DsVSTuinMatch), static_cast<ZoGUIControl*>(mMatch.lab_TuVSDsinMatch),
          static_cast<ZoGUIControl*>(mMatch.lab_TuVSTuinMatch), static_cast<ZoGUIControl*>(mUi.pan_share_btn),
          static_cast<ZoGUIControl*>(mUi.pan_shareto)}) {
        PvpRewind(control);
    }
    ResetResultScreen(mWin);
    ResetResultScreen(mLose);
    SetControlActive(mUi.btn_Restart, true);
    HideControl(mUi.pan_tongbu_lab_Nobodytips);
    mShownRivalId.clear();
}

void PVPScoreAccountsImpl::SetAccountData(const AccountData& data) {
    // The flag is checked along with the equality because data equal to a default AccountData
    // would otherwise match the cleared state and never be marked as received.
    if (mAccountData == data && mHasAccountData) return;
    mAccountData = data;
    mHasAccountData = true;
}

void PVPScoreAccountsImpl::OnShow(ZoGUIEventArgs& args) {
    BoundPage::OnShow(args);
    // This wipes the stage and the marks, which is why ControlModule sets them after its call to
    // Show.
    ResetAllControl();
}

void PVPScoreAccountsImpl::OnEventHide(ZoGUIEventArgs& args) {
    BoundPage::OnEventHide(args);
    // The settlement belongs to the result on screen: a result opened later from the lobby shows
    // no earlier round's gold.
    if (args.mSender == this) {
        // Hide events of child controls reach this handler with their own sender; only the page's
        // own hide may drop the settlement.
        mAccountData = AccountData{};
        mHasAccountData = false;
    }
}

// Starts the first entry of the list that has an actor and leaves the rest untouched. It is reset
// before it plays, so a repeated call begins at the start. With no usable entry nothing happens.
void PVPScoreAccountsImpl::PlayActionAnim(ZoGUIControl* control, bool loop) {
    if (control == nullptr || control->mFireAnimList.empty()) return;
    for (ZoGUIActorRef* anim : control->mFireAnimList) {
        if (anim == nullptr || anim->GetActor() == nullptr) continue;
        anim->Reset();
        anim->GetActor()->mLoop = loop;
        anim->mPlay = true;
        return;
    }
}

// Show events of the page and of its controls all come here and are told apart by sender. Each
// screen's branch sets up what belongs on it and puts mAnimStopCount back to 0, since the screens
// share that one counter.
void PVPScoreAccountsImpl::OnEventShow(ZoGUIEventArgs& args) {
    BoundPage::OnEventShow(args);
    ZoGUIControl* sender = args.mSender;
    if (sender == nullptr) return;
    Player* me = SignedInPlayer();
    if (sender == this) {
        mSharePending = false;
    } else if (sender == mBegin.pan) {
        Post(GameEvent_PvpResultBegin);
        PvpShow(mBegin.pan_SelfRank, true);
        PvpShow(mBegin.pan_OtherRank, true);
        PvpShow(mBegin.pan_bonus, true);
        // The id is copied, and it is empty without a signed-in player, in which case RivalRich
        // answers false.
        const std::string rival = me != nullptr ? me->GetChallengeSystem()->GetPendingAction().openId : std::string();
        const bool mine = PlayerRich(me);
        const bool theirs = RivalRich(me, rival);
        // Four banners cover the pairings: both rich takes lab_TuVTuBegin, only the player
        // lab_TuVDsBegin, only the rival lab_DsVTuBegin, and neither lab_AniBegin.
        ZoGUILabel* banner = mine ? (theirs ? mBegin.lab_TuVTuBegin : mBegin.lab_TuVDsBegin)
                                  : (theirs ? mBegin.lab_DsVTuBegin : mBegin.lab_AniBegin);
        PvpShow(banner, true);
        // Played once and not looped, because OnEventAnimStop starts the lobby's round when the
        // banner ends.
        PlayActionAnim(banner, false);
        mAnimStopCount = 0;
    } else if (sender == mWait.pan) {
        ReplayControl(mWait.pan_SelfRank);
        ReplayControl(mWait.pan_OtherRank);
        // In stage 10 neither side has a result: both waiting pictures loop and the score with its
        // caption is hidden. Stage 2 marks only the rival as waiting, and stage 1 shows
        // pic_waiting instead.
        if (mStage == 10) {
            PvpShow(mWait.pic_SelfWaitingResult, true);
            PvpShow(mWait.pic_OtherWaitingResult, true);
            PlayActionAnim(mWait.pic_SelfWaitingResult, true);
            PlayActionAnim(mWait.pic_OtherWaitingResult, true);
            HideControl(mWait.lab_SelfScore);
            HideControl(mWaitCards.self.lab_ScoreCaption);
            HideControl(mWait.pic_waiting);
            Post(GameEvent_MatchSearching);
        } else {
            if (mStage == 2) {
                PvpShow(mWait.pic_OtherWaitingResult, true);
            } else {
                PvpShow(mWait.pic_waiting, true);
                Post(GameEvent_ResultPageShown);
            }
            ReplayControl(mWait.pan_OtherRank);
        }
        mAnimStopCount = 0;
    } else if (sender == mWin.pan) {
        OnResultShown(mWin, true);
    } else if (sender == mLose.pan) {
        OnResultShown(mLose, false);
    } else if (sender == mMatch.pan) {
        Post(GameEvent_MatchSearching);
        PvpShow(mMatch.pan_SelfRank, true);
        PvpShow(mMatch.pic_Matching, true);
        // The rival is not known while searching, so only the player's own standing chooses the
        // banner. It loops until OnMatchRivalShown replaces it.
        ZoGUILabel* banner = PlayerRich(me) ? mMatch.lab_TuVSDsBegin : mMatch.lab_AniBegin;
        PvpShow(banner, true);
        PlayActionAnim(banner, true);
        PvpShow(mMatch.pan_Matching, true);
        mAnimStopCount = 0;
    } else if (sender == mMatch.pan_OtherRank) {
        OnMatchRivalShown();
    } else if ((sender == mUi.btn_CpShare || sender == mUi.btn_KoShare) && sender->mEnable) {
        // The picture accompanies a share button only if that button is enabled.
        PvpShow(mUi.pic_AniShare, true);
    }
}

void PVPScoreAccountsImpl::OnResultShown(ResultScreen& screen, bool win) {
    // BackFromPetHome shows the lose panel again, which raises this event a second time. The flag,
    // still set then, keeps the result sound event and the rank animations from running again over
    // the finished screen.
    if (!win && mInPetHome) return;
    Player* me = SignedInPlayer();
    // The panel keeps the mark its stage gave: an ordinary win plays the ordinary animation.
    Post(win ? GameEvent_PvpResultWin : GameEvent_PvpResultLose);
    HideControl(screen.pic_Result);
    ReplayControl(screen.pan_SelfRank);
    ReplayControl(screen.pan_OtherRank);
    // A live match gets its result picture at once, since OnResultRankAnimEnd plays no large
    // animation for it. Otherwise the picture waits until the player closes that animation.
    if (PvpLiveMatch(me)) {
        PvpShow(IsRichMatch(me) ? screen.pic_RichResultNoLetter : screen.pic_ResultNoLetter, true);
    }
    RefreshTip(win);
    // Both rank panels' ends are counted from here, in a live match too.
    mAnimStopCount = 0;
}

void PVPScoreAccountsImpl::OnMatchRivalShown() {
    Player* me = SignedInPlayer();
    Post(GameEvent_MatchRivalFound);
    HideControl(mMatch.pic_Matching);
    HideControl(mMatch.lab_AniBegin);
    HideControl(mMatch.lab_TuVSDsBegin);
    // A live match keeps its rival in the match system, whereas the begin screen takes the
    // challenge rival from the pending action.
    const std::string rival = me != nullptr ? me->GetMatchSystem()->GetRival().openId : std::string();
    RefreshOtherInfo(&mMatchCards, rival, 0, 0);
    const bool mine = PlayerRich(me);
    const bool theirs = RivalRich(me, rival);
    ZoGUILabel* banner = mine ? (theirs ? mMatch.lab_TuVSTuinMatch : mMatch.lab_TuVSDsinMatch)
                              : (theirs ? mMatch.lab_DsVSTuinMatch : mMatch.lab_AniBeginMatch);
    PvpShow(banner, true);
    PlayActionAnim(banner, true);
    HideControl(mMatch.pan_Matching);
    mAnimStopCount = 0;
}

// Animation ends move the page on: the begin banner starts the round, and a screen's two rank
// panels together release its next part. The counter makes each step run once, whichever panel
// finishes first.
void PVPScoreAccountsImpl::OnEventAnimStop(ZoGUIEventArgs& args) {
    BoundPage::OnEventAnimStop(args);
    ZoGUIControl* sender = args.mSender;
    if (sender == nullptr) return;
    // Only one of the four banners is shown, so whichever ends counts as the first. Later ends
    // find the count at 1 or more and do not start the round again.
    if (sender == mBegin.lab_AniBegin || sender == mBegin.lab_TuVDsBegin || sender == mBegin.lab_DsVTuBegin ||
        sender == mBegin.lab_TuVTuBegin) {
        // The banner's first end starts the round the lobby prepared, once.
        if (mAnimStopCount++ == 0 && OwnedByLobby()) mMainWindowComp->RealStartGame();
    } else if (sender == mWait.pan_SelfRank || sender == mWait.pan_OtherRank) {
        // The first rank panel to finish makes the count 1 and does nothing; the second makes it 2
        // and goes on; a third end would make it 3 and be ignored. Only a page owned by the result
        // controller continues here.
        if (++mAnimStopCount == 2 && OwnedByResult()) {
            // Stage 10 is still waiting for both sides, so its waiting pictures stay.
            if (mStage != 10) {
                HideControl(mWait.pic_SelfWaitingResult);
                HideControl(mWait.pic_OtherWaitingResult);
            }
            ReplayControl(mWait.pic_VSicon);
            ReplayControl(mWait.pan_bonus);
            // In stage 2 the rival's result is outstanding and the buttons are held back.
            if (mStage != 2) ReplayControl(mWait.pan_btn);
        }
    } else if (sender == mWait.picc_hightitle) {
        // The high title's end replays the same controls without counting, as it is a single
        // animation.
        ReplayControl(mWait.pic_VSicon);
        ReplayControl(mWait.pan_bonus);
        if (mStage != 2) ReplayControl(mWait.pan_btn);
    } else if (sender == mWin.pan_SelfRank || sender == mWin.pan_OtherRank) {
        OnResultRankAnimEnd(mWin);
    } else if (sender == mLose.pan_SelfRank || sender == mLose.pan_OtherRank) {
        // While the pet home flag is set, the panel's animation ends must not open the result
        // animation, as BackFromPetHome has already put up the closed state.
        if (!mInPetHome) OnResultRankAnimEnd(mLose);
    } else if (sender == mMatch.pan_SelfRank || sender == mMatch.pan_OtherRank || sender == mMatch.pan_bonus) {
        ++mAnimStopCount;
    }
}

// Acts on the second rank panel's end only. A live match goes straight to its button bar; any
// other result opens the large animation, and its bar follows when the player closes that.
void PVPScoreAccountsImpl::OnResultRankAnimEnd(ResultScreen& screen) {
    if (++mAnimStopCount != 2) return;
    if (PvpLiveMatch(SignedInPlayer())) {
        PvpShow(mUi.pan_share_btn, true);
        ShowMatchAgainBtn();
        return;
    }
    PvpShow(screen.pan_AniResult, true);
    const bool big = screen.pan != nullptr && screen.pan->mUserText == kMarkBig;
    ShowResultPanel(screen, big);
}

// The black cover stays up with the animation until it is clicked; OnEventMouseClick then closes
// both through CloseResultAnim.
void PVPScoreAccountsImpl::ShowResultPanel(const ResultScreen& screen, bool big) {
    PvpShow(screen.pic_BlackCov, true);
    PvpShow(big ? screen.pic_AniBig : screen.pic_Ani, true);
}

// Hides both sizes, since callers need not know which one was played. The surrounding
// pan_AniResult is not touched, and callers hide it themselves.
void PVPScoreAccountsImpl::HideAllResultPanel(const ResultScreen& screen) {
    for (ZoGUIControl* picture :
         {static_cast<ZoGUIControl*>(screen.pic_AniBig), static_cast<ZoGUIControl*>(screen.pic_Ani),
          static_cast<ZoGUIControl*>(screen.pic_BlackCov)}) {
        HideControl(picture);
    }
}

void PVPScoreAccountsImpl::OnEventMouseClick(ZoGUIEventArgs& args) {
    BoundPage::OnEventMouseClick(args);
    ZoGUIControl* sender = args.mSender;
    if (sender == nullptr) return;
    if (sender == mWin.pic_BlackCov) {
        CloseResultAnim(mWin, true);
    } else if (sender == mLose.pic_BlackCov) {
        CloseResultAnim(mLose, false);
    } else if (sender == mWin.pic_contendmore) {
        FoldGetMore(mWin);
    } else if (sender == mLose.pic_contendmore) {
        FoldGetMore(mLose);
    }
}

// Each click turns pan_more to the other state, and the bonus lines are refreshed on folding as
// well as on unfolding. A player in neither a challenge nor a match gets no refresh.
void PVPScoreAccountsImpl::FoldGetMore(ResultScreen& screen) {
    if (screen.pan_more == nullptr) return;
    PvpShow(screen.pan_more, !screen.pan_more->mVisible);
    Player* me = SignedInPlayer();
    if (me == nullptr) return;
    if (me->IsChallenge()) {
        RefreshChallengeBonueGetMore(CardsOf(screen).more, 0);
    } else if (me->IsMatch()) {
        RefreshMatchBonueGetMore(CardsOf(screen).more, 0);
    }
}

// The stage is asked besides the player's state, so an outcome of stages 4 to 7 keeps the
// challenge bar after the challenge state has been cleared. With stage 5 and no running challenge
// the challenge bar is shown; with stage 12 it is the match bar.
void PVPScoreAccountsImpl::ShowBarOfStage(bool win) {
    Player* me = SignedInPlayer();
    if (me == nullptr || (!me->IsChallenge() && !PvpIsChallengeOutcome(mStage))) {
        ShowMatchBtn();
    } else {
        ShowChallengeBtn(win);
    }
}

// Takes down the animation and puts up the lasting result: the button bar, the result picture and,
// after a win, the red bag.
void PVPScoreAccountsImpl::CloseResultAnim(ResultScreen& screen, bool win) {
    HideAllResultPanel(screen);
    PvpShow(mUi.pan_share_btn, true);
    ShowBarOfStage(win);
    HideControl(screen.pan_AniResult);
    Player* me = SignedInPlayer();
    PvpShow(IsRichMatch(me) ? screen.pic_RichResult : screen.pic_Result, true);
    // The bag needs a win and an amount of at least 1. The amount stays with the player until
    // btn_OK sets it to 0, so it is not used up by being shown.
    if (win && me != nullptr && me->mPvpRedMoney >= 1) {
        PvpShow(mUi.pan_RedBag, true);
        // The red money is gold: the bag shows the gold picture, the first of its two.
        mUi.picc_DiamondOrGold->SetIndex(0);
        mUi.lab_Number->SetTextA(std::to_string(me->mPvpRedMoney));
        ReplayControl(mUi.lab_RedBag_Anim);
    }
}

void PVPScoreAccountsImpl::ShowChallengeBtn(bool win) {
    bool allowed = true;
    Player* me = SignedInPlayer();
    if (me != nullptr) {
        ChallengeSystem* challenges = me->GetChallengeSystem();
        const LocalRecord& pending = challenges->GetPendingAction();
        // Only a pending action of kind 1 is checked: when a challenge from the player to that
        // rival already exists, the button is shown but disabled, so a second one cannot be sent
        // from here. Direction matters, as the player is looked up as sender and the rival as
        // receiver.
        if (pending.kind == 1) {
            LocalChallengeInfo mine;
            mine.sender = me->GetOpenId();
            mine.receiver = pending.openId;
            allowed = !challenges->IsExistChallenge(mine);
        }
    }
    ShowAgainOrRevengeBtn(win, allowed);
    PvpShow(mUi.pan_yibu, true);
    PvpShow(mUi.pan_tongbu, false);
}

// Shows the button that fits the outcome and hides the other, so only the shown one needs its
// enabled state set.
void PVPScoreAccountsImpl::ShowAgainOrRevengeBtn(bool win, bool enabled) {
    ZoGUIButton* shown = win ? mUi.btn_RestartSelfWin : mUi.btn_RestartSelfLose;
    PvpShow(shown, true);
    PvpShow(win ? mUi.btn_RestartSelfLose : mUi.btn_RestartSelfWin, false);
    SetControlActive(shown, enabled);
}

void PVPScoreAccountsImpl::ShowMatchBtn() {
    HideControl(mUi.btn_RestartSelfWin);
    HideControl(mUi.btn_RestartSelfLose);
    PvpShow(mUi.pan_yibu, false);
    PvpShow(mUi.pan_tongbu, true);
}

// The bar of a live match: pan_tongbu without btn_Restart and the share controls. ShowStageScreen
// may have shown the share buttons already, so this has to run after it to take them away.
void PVPScoreAccountsImpl::ShowMatchAgainBtn() {
    ShowMatchBtn();
    for (ZoGUIControl* control :
         {static_cast<ZoGUIControl*>(mUi.btn_Restart), static_cast<ZoGUIControl*>(mUi.btn_CpShare),
          static_cast<ZoGUIControl*>(mUi.btn_KoShare), static_cast<ZoGUIControl*>(mUi.pic_AniShare)}) {
        HideControl(control);
    }
}

void PVPScoreAccountsImpl::ShowResultBtn(ZoGUIPanel* panel, bool withRestart) {
    // Of the screens only the waiting one has these buttons.
    if (panel == nullptr || panel != mWait.pan) return;
    ZoGUIButton* confirm = mUi.pan_btn_btn_Confirm;
    ZoGUIButton* restart = mUi.btn_Restart1;
    ZoGUIButton* alone = mUi.btn_ConfirmAlone;
    // All three are hidden before either set is shown; otherwise buttons of the other set could
    // remain from an earlier call.
    HideControl(confirm);
    HideControl(restart);
    HideControl(alone);
    if (withRestart) {
        PvpShow(confirm, true);
        PvpShow(restart, true);
    } else {
        PvpShow(alone, true);
    }
}

void PVPScoreAccountsImpl::ShowShareToBtnByPlatform() {
    const Player* me = SignedInPlayer();
    // With this switch set, the share buttons are left as the reset and earlier calls put them.
    if (me != nullptr && me->mLoginSwitch8) return;
    CvPlatformUtil* platform = CvPlatformUtil::GetIns();
    // Without sharing the button is still shown, only inactive. Both are set, although just one of
    // them is visible afterwards.
    SetControlActive(mUi.btn_CpShare, platform->mShareEnabled);
    SetControlActive(mUi.btn_KoShare, platform->mShareEnabled);
    const bool chat = platform->GetLoginPlatform() == kPvpChatPlatform;
    PvpShow(chat ? mUi.btn_CpShare : mUi.btn_KoShare, true);
    HideControl(chat ? mUi.btn_KoShare : mUi.btn_CpShare);
    PvpShow(mUi.pic_AniShare, true);
}

void PVPScoreAccountsImpl::ClearPvpState(Player* me) {
    if (me == nullptr) return;
    ChallengeSystem* challenges = me->GetChallengeSystem();
    LocalRecord& pending = challenges->GetPendingAction();
    // Compared before the pending record is emptied below; afterwards the id would no longer tell
    // whether the two belong together. A pending rival with another id is kept.
    if (challenges->mPendingRival == pending.openId) challenges->mPendingRival.clear();
    pending.value = 0;
    // The record is a reference into the challenge system, so these writes clear the system's own
    // state. Kind -1 cannot match the kind 1 that ShowChallengeBtn tests for.
    pending.kind = -1;
    pending.openId.clear();
    SetMatchIdle(me->GetMatchSystem());
}

// Expects a signed-in player, which OnEventButtonClick has checked. The flag is true for the
// confirm button of pan_tongbu and false for that of pan_yibu.
void PVPScoreAccountsImpl::OnLeave(bool liveMatchBar) {
    Player* me = SignedInPlayer();
    // Owner, lobby and match state are read up front, because the steps below hand the page over
    // and ClearPvpState sets the match idle.
    const bool lobby = OwnedByLobby();
    LobbyPageHost* lobbyComp = mMainWindowComp;
    MatchSystem* match = me->GetMatchSystem();
    const bool wasMatch = me->IsMatch();
    if (OwnedByResult()) {
        mAccountsComp->OutPVPAccountsPage(true);
        me->GetChallengeSystem()->mPendingDropped = true;
    } else if (lobby) {
        Hide(true);
        lobbyComp->CheckRewardChallenge();
    }
    // Tells the server that the player has left and stops the rival's heartbeat on this side. The
    // challenge bar skips this.
    if (liveMatchBar) {
        GameNetHandler::GetInstance()->MatchHeartBeat(PkgCS::PVPMATCH_LEAVE);
        match->GetRival().heartbeatOn = false;
    }
    match->mChatPollOn = false;
    match->mIdlePollOn = false;
    // A match left from the lobby also returns to the match page, with its status pushed first.
    // The common head's heart button comes back for either owner, if that panel exists.
    if (wasMatch) {
        if (lobby) {
            lobbyComp->PushUIStatus(kUIStatusMatch);
            lobbyComp->BackPVPMatch();
        }
        if (PanelCenter::self != nullptr) {
            if (auto* head = ZoDynamicCast<PuzzleCommonHeadImpl>(
                    PanelCenter::self->GetPanel(PanelType_PuzzleCommonHead, false))) {
                head->SetHeartButton(true);
            }
        }
    }
    // Comes last, as it empties the pending record and the match state that the steps above may
    // still need.
    ClearPvpState(me);
}

void PVPScoreAccountsImpl::OnAgainOrRevenge() {
    Player* me = SignedInPlayer();
    if (OwnedByResult()) {
        // A copy and not a reference: ClearPvpState empties the record's id, and the restart below
        // would otherwise be given an empty rival.
        const std::string rival = me->GetChallengeSystem()->GetPendingAction().openId;
        ClearPvpState(me);
        mAccountsComp->OutPVPAccountsPageRestart(rival, true);
    } else if (OwnedByLobby()) {
        Hide(true);
        mMainWindowComp->ChallengeAgain();
    }
}

// Stops and empties the match chat for any owner, but restarts only from the result controller.
// The pending record is not cleared, so its id can be passed directly. The false sets this call
// apart from the challenge restart in OnAgainOrRevenge.
void PVPScoreAccountsImpl::OnRematch() {
    Player* me = SignedInPlayer();
    MatchSystem* match = me->GetMatchSystem();
    match->mChatPollOn = false;
    match->mChatText.clear();
    if (OwnedByResult()) {
        mAccountsComp->OutPVPAccountsPageRestart(me->GetChallengeSystem()->GetPendingAction().openId, false);
    }
}

// The click sound is posted before the checks, so it is heard for every button. OnTipsButtonClick
// gets the click next, and when it returns true nothing below runs.
void PVPScoreAccountsImpl::OnEventButtonClick(ZoGUIEventArgs& args) {
    BoundPage::OnEventButtonClick(args);
    Post(GameEvent_UiClickSound);
    Player* me = SignedInPlayer();
    ZoGUIControl* sender = args.mSender;
    if (me == nullptr || sender == nullptr) return;
    if (OnTipsButtonClick(args)) return;
    if (sender == mUi.pan_tongbu_btn_Confirm) {
        OnLeave(true);
    } else if (sender == mUi.pan_yibu_btn_Confirm) {
        OnLeave(false);
    } else if (sender == mUi.btn_RestartSelfWin || sender == mUi.btn_RestartSelfLose) {
        OnAgainOrRevenge();
    } else if (sender == mUi.btn_Restart) {
        OnRematch();
    } else if (sender == mUi.btn_OK) {
        // Setting the amount to 0 keeps CloseResultAnim from showing the bag again for the same
        // money.
        me->mPvpRedMoney = 0;
        PvpShow(mUi.pan_RedBag, false);
    } else if (sender == mLose.btn_Mypet) {
        EnterPetHome();
    }
}

void PVPScoreAccountsImpl::EnterPetHome() {
    // Set before the lose panel is hidden and left set until the next ControlModule, so that
    // showing the panel again on return counts as coming back and not as a new result.
    mInPetHome = true;
    if (mPetHomeEntity == nullptr && Talum::EntityManager::self != nullptr) {
        // A live window is reused and one is created only when none exists; the same string serves
        // for both of CreateEntity's names. The pointer is kept, so later visits skip the search.
        mPetHomeEntity = Talum::EntityManager::self->GetLiveEntity(kPvpPetHomeEntity);
        if (mPetHomeEntity == nullptr)
            mPetHomeEntity = Talum::EntityManager::self->CreateEntity(kPvpPetHomeEntity, kPvpPetHomeEntity, true);
    }
    Post(GameEvent_UiClickSound);
    if (OwnedByResult()) {
        mAccountsComp->EnterPetHome();
    } else if (OwnedByLobby()) {
        mMainWindowComp->EnterPetHome();
    }
    PvpShow(mLose.pan, false);
    PvpShow(mUi.pan_share_btn, false);
}

// Rebuilds the lose screen as CloseResultAnim leaves it, without playing anything. Showing the
// panel raises its show event, but OnResultShown returns at once because mInPetHome is still set,
// so that flag must not be cleared here.
void PVPScoreAccountsImpl::BackFromPetHome() {
    PvpShow(mUi.pan_share_btn, true);
    PvpShow(mLose.pan, true);
    HideAllResultPanel(mLose);
    ShowBarOfStage(false);
    HideControl(mLose.pan_AniResult);
    PvpShow(IsRichMatch(SignedInPlayer()) ? mLose.pic_RichResult : mLose.pic_Result, true);
}

}  // namespace VeyGame
