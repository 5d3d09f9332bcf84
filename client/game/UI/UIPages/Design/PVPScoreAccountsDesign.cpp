/*
 * Binds the controls of the PvP match and result page, then hides some of them and fits others to
 * the screen. OnLoadChildren works panel by panel, because the panels reuse control names, and
 * hands the win and lose panels to BindResult, which fills the same structure for both. The
 * file-local helpers place controls against the real screen edges by subtracting the parent's
 * absolute position. They run last, as they need the bound panels.
 */
#include "PVPScoreAccountsDesign.h"

#include "ConfigCenter.h"
#include "ControlAdaptor.h"
#include "ControlLookup.h"
#include "DeviceAdaptor.h"
#include "ZoGUIButton.h"
#include "ZoGUIEditBox.h"
#include "ZoGUILabel.h"
#include "ZoGUIListBox.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIProgressBar.h"
#include "ZoGUIRichText.h"

using VeyGame::FindControl;

namespace {

// The size is read again on each call and never cached. Without a ConfigCenter or a device adaptor
// it falls back to 640 by 960, so the placement helpers have a usable size in either case.
ZoVector2 PvpScreenSize() {
    const VeyGame::DeviceAdaptor* device =
        VeyGame::ConfigCenter::self != nullptr ? VeyGame::ConfigCenter::self->GetDeviceAdaptor() : nullptr;
    if (device == nullptr) return ZoVector2(640.0f, 960.0f);
    return ZoVector2(float(device->GetScreenWidth()), float(device->GetScreenHeight()));
}

// Absolute y of the parent, or 0 when there is none, in which case relative and absolute positions
// agree. The control itself must not be null; the callers check that first.
float PvpParentTop(const ZoGUIControl* control) {
    return control->mParent != nullptr ? control->mParent->GetRenderRealPTAbs().y : 0.0f;
}

// Moves a control vertically so that its lower edge meets the bottom of the screen, keeping its x.
// A null control is ignored, so a lookup result can be passed in directly.
void PvpPinToBottom(ZoGUIControl* control) {
    if (control == nullptr) return;
    ZoVector2 at = control->mRenderPT.ToReal(control->mAcceptPTLS);
    const ZoVector2 size = control->mRenderSZ.ToReal(control->mAcceptSZLS);
    // The position is relative to the parent, hence the last term. With a screen height of 960, a
    // control height of 100 and a parent at 50, y becomes 810, which is 860 on screen and puts the
    // lower edge at 960.
    at.y = PvpScreenSize().y - size.y - PvpParentTop(control);
    VeyGame::ControlAdaptor::SetRenderPosition(control, at);
}

// Stretches a control over the whole screen, wherever its parent sits. A null control is ignored.
void PvpCoverScreen(ZoGUIControl* control) {
    if (control == nullptr) return;
    const ZoVector2 screen = PvpScreenSize();
    VeyGame::ControlAdaptor::SetRenderSize(control, screen);
    const ZoVector2 parent =
        control->mParent != nullptr ? control->mParent->GetRenderRealPTAbs() : ZoVector2(0.0f, 0.0f);
    // Negating the parent's offset lands the control on the screen origin: under a parent at (20,
    // 50) it is placed at (-20, -50).
    VeyGame::ControlAdaptor::SetRenderPosition(control, ZoVector2(-parent.x, -parent.y));
}

}  // namespace

// Counterpart of PvpPinToBottom for the upper edge: x is kept, and the height plays no part
// because the position is that of the top edge. A null control is ignored.
void PVPScoreAccountsDesign::PinToScreenTop(ZoGUIControl* control) {
    if (control == nullptr) return;
    ZoVector2 at = control->mRenderPT.ToReal(control->mAcceptPTLS);
    // For a parent at y 50 this gives -50, which is 0 on screen.
    at.y = -PvpParentTop(control);
    VeyGame::ControlAdaptor::SetRenderPosition(control, at);
}

// Fills one result screen from the panel called name. The win flag selects which names are looked
// up and which fields are set at all: the cup progress fields only for a win, pan_Lose and the
// improvement hints only for a loss. Fields of the other kind are not touched, so code using a
// ResultScreen must know which kind it holds.
void PVPScoreAccountsDesign::BindResult(ResultScreen& screen, const char* name, bool win) {
    ZoGUIPanel* pan = screen.pan = FindControl<ZoGUIPanel>(this, name);
    screen.pan_SelfRank = FindControl<ZoGUIPanel>(pan, "pan_SelfRank");
    screen.pan_OtherRank = FindControl<ZoGUIPanel>(pan, "pan_OtherRank");
    if (win) {
        // Each lookup starts from the panel found just before it, so pan_SelfRank and then
        // pan_Prowincup must be bound in this order.
        screen.pan_Prowincup = FindControl<ZoGUIPanel>(screen.pan_SelfRank, "pan_Prowincup");
        screen.picc_wincup = FindControl<ZoGUIPictureCondition>(screen.pan_Prowincup, "picc_wincup");
        screen.RicT_Num = FindControl<ZoGUIRichText>(screen.pan_Prowincup, "RicT_Num");
        screen.pro_wincup = FindControl<ZoGUIProgressBar>(screen.pan_Prowincup, "pro_wincup");
    } else {
        screen.pan_Lose = FindControl<ZoGUIPanel>(pan, "pan_Lose");
    }
    // Both rank panels name this picture "pic_TalkTips", so only the panel searched tells the
    // player's own from the opponent's.
    screen.pic_SelfTalkTips = FindControl<ZoGUIPicture>(screen.pan_SelfRank, "pic_TalkTips");
    screen.pic_OtherTalkTips = FindControl<ZoGUIPicture>(screen.pan_OtherRank, "pic_TalkTips");
    screen.pan_AniResult = FindControl<ZoGUIPanel>(pan, "pan_AniResult");
    screen.pic_BlackCov = FindControl<ZoGUIPicture>(pan, "pic_BlackCov");
    screen.pic_contendmore = FindControl<ZoGUIPicture>(pan, "pic_contendmore");
    screen.pan_Contendmore = FindControl<ZoGUIPanel>(pan, "pan_Contendmore");
    screen.pan_more = FindControl<ZoGUIPanel>(pan, "pan_more");
    // One field serves both results, though the label's name differs between the two panels.
    screen.lab_SelfTips = FindControl<ZoGUILabel>(pan, win ? "lab_SelfWintips" : "lab_SelfLosetips");
    screen.lab_OtherWintips = FindControl<ZoGUILabel>(pan, "lab_OtherWintips");
    if (win) {
        // The win panel is searched as a whole for the two icons, while the lose panel's icons are
        // sought inside the matching rank panel.
        screen.pic_RichSelfIcon = FindControl<ZoGUIPicture>(pan, "pic_RichSelfIcon");
        screen.pic_RichOtherIcon = FindControl<ZoGUIPicture>(pan, "pic_RichOtherIcon");
    } else {
        screen.pic_RichSelfIcon = FindControl<ZoGUIPicture>(screen.pan_SelfRank, "pic_RichSelfIcon");
        screen.pic_RichOtherIcon = FindControl<ZoGUIPicture>(screen.pan_OtherRank, "pic_RichOtherIcon");
    }
    screen.picc_Selfstatus = FindControl<ZoGUIPictureCondition>(pan, "picc_Selfstatus");
    screen.picc_Otherstatus = FindControl<ZoGUIPictureCondition>(pan, "picc_Otherstatus");
    screen.btn_report = FindControl<ZoGUIButton>(pan, "btn_report");
    // The two panels spell their chat buttons differently.
    screen.btn_Chat = FindControl<ZoGUIButton>(pan, win ? "btn_PVPSlefChat" : "btn_PVPSelfChat");
    screen.lab_Nobodytips = FindControl<ZoGUILabel>(pan, "lab_Nobodytips");
    if (!win) {
        screen.lab_AnigotoUP = FindControl<ZoGUILabel>(pan, "lab_AnigotoUP");
        screen.btn_Mypet = FindControl<ZoGUIButton>(pan, "btn_Mypet");
        screen.lab_BeBetter = FindControl<ZoGUILabel>(pan, "lab_BeBetter");
    }
    // The result pictures differ only in this word: for a win the names are "pic_Win",
    // "pic_RichWin", "pic_WinNoLetter" and "pic_RichWinNoLetter", for a loss the same with "Lose".
    const std::string kind = win ? "Win" : "Lose";
    screen.pic_Result = VeyGame::FindChildControl<ZoGUIPicture>(pan, "pic_" + kind);
    screen.pic_RichResult = VeyGame::FindChildControl<ZoGUIPicture>(pan, "pic_Rich" + kind);
    screen.pic_ResultNoLetter = VeyGame::FindChildControl<ZoGUIPicture>(pan, "pic_" + kind + "NoLetter");
    screen.pic_RichResultNoLetter = VeyGame::FindChildControl<ZoGUIPicture>(pan, "pic_Rich" + kind + "NoLetter");
}

// Runs the base's handling first, then binds the start, waiting, win, lose and matching panels,
// followed by the share, chat and red bag panels. Names such as "pan_SelfRank", "pan_bonus" and
// "btn_Confirm" occur under several of them, so a control added here should be looked up from its
// own panel, after that panel's pointer is set.
void PVPScoreAccountsDesign::OnLoadChildren(ZoGUIEventArgs& args) {
    VeyWindow::OnLoadChildren(args);
    ZoGUIPanel* begin = mBegin.pan = FindControl<ZoGUIPanel>(this, "pan_Begin");
    mBegin.pan_SelfRank = FindControl<ZoGUIPanel>(begin, "pan_SelfRank");
    mBegin.pan_OtherRank = FindControl<ZoGUIPanel>(begin, "pan_OtherRank");
    mBegin.pan_bonus = FindControl<ZoGUIPanel>(begin, "pan_bonus");
    mBegin.lab_AniBegin = FindControl<ZoGUILabel>(begin, "lab_AniBegin");
    mBegin.lab_TuVDsBegin = FindControl<ZoGUILabel>(begin, "lab_TuVDsBegin");
    mBegin.lab_DsVTuBegin = FindControl<ZoGUILabel>(begin, "lab_DsVTuBegin");
    mBegin.lab_TuVTuBegin = FindControl<ZoGUILabel>(begin, "lab_TuVTuBegin");
    mBegin.pic_RichSelfIcon = FindControl<ZoGUIPicture>(begin, "pic_RichSelfIcon");
    mBegin.pic_RichOtherIcon = FindControl<ZoGUIPicture>(begin, "pic_RichOtherIcon");

    ZoGUIPanel* wait = mWait.pan = FindControl<ZoGUIPanel>(this, "pan_SelfResult");
    mWait.btn_Confirm = FindControl<ZoGUIButton>(wait, "btn_Confirm");
    mWait.pic_VSicon = FindControl<ZoGUIPicture>(wait, "pic_VSicon");
    mWait.pan_SelfRank = FindControl<ZoGUIPanel>(wait, "pan_SelfRank");
    // "pic_WaitingResult" exists on both sides, so each is sought in its own rank panel.
    mWait.pic_SelfWaitingResult = FindControl<ZoGUIPicture>(mWait.pan_SelfRank, "pic_WaitingResult");
    mWait.lab_SelfScore = FindControl<ZoGUILabel>(mWait.pan_SelfRank, "lab_SelfScore");
    mWait.pan_OtherRank = FindControl<ZoGUIPanel>(wait, "pan_OtherRank");
    mWait.pic_OtherWaitingResult = FindControl<ZoGUIPicture>(mWait.pan_OtherRank, "pic_WaitingResult");
    mWait.pic_waiting = FindControl<ZoGUIPicture>(mWait.pan_OtherRank, "pic_waiting");
    mWait.pan_bonus = FindControl<ZoGUIPanel>(wait, "pan_bonus");
    mWait.pan_btn = FindControl<ZoGUIPanel>(wait, "pan_btn");
    mWait.picc_hightitle = FindControl<ZoGUIPictureCondition>(wait, "picc_hightitle");
    mWait.pan_EXP = FindControl<ZoGUIPanel>(wait, "pan_EXP");
    mWait.pan_GotMoney = FindControl<ZoGUIPanel>(wait, "pan_GotMoney");
    mWait.pic_RichSelfIcon = FindControl<ZoGUIPicture>(wait, "pic_RichSelfIcon");
    mWait.pic_RichOtherIcon = FindControl<ZoGUIPicture>(wait, "pic_RichOtherIcon");

    // The flag has to match the panel, since the names BindResult looks for depend on it.
    BindResult(mWin, "pan_SelfWinResult", true);
    BindResult(mLose, "pan_SelfLoseResult", false);
    m_pan_EffectBack = FindControl<ZoGUIPanel>(this, "pan_EffectBack");

    ZoGUIPanel* match = mMatch.pan = FindControl<ZoGUIPanel>(this, "pan_MatchBegin");
    mMatch.pic_Matching = FindControl<ZoGUIPicture>(match, "pic_Matching");
    mMatch.pan_SelfRank = FindControl<ZoGUIPanel>(match, "pan_SelfRank");
    mMatch.pic_RichSelfIcon = FindControl<ZoGUIPicture>(mMatch.pan_SelfRank, "pic_RichSelfIcon");
    mMatch.pan_OtherRank = FindControl<ZoGUIPanel>(match, "pan_OtherRank");
    mMatch.pic_RichOtherIcon = FindControl<ZoGUIPicture>(mMatch.pan_OtherRank, "pic_RichSelfIcon");
    mMatch.pan_bonus = FindControl<ZoGUIPanel>(match, "pan_bonus");
    mMatch.lab_AniBegin = FindControl<ZoGUILabel>(match, "lab_AniBegin");
    mMatch.lab_TuVSDsBegin = FindControl<ZoGUILabel>(match, "lab_TuVSDsBegin");
    mMatch.lab_AniBeginMatch = FindControl<ZoGUILabel>(match, "lab_AniBeginMatch");
    mMatch.lab_DsVSTuinMatch = FindControl<ZoGUILabel>(match, "lab_DsVSTuinMatch");
    mMatch.lab_TuVSDsinMatch = FindControl<ZoGUILabel>(match, "lab_TuVSDsinMatch");
    mMatch.lab_TuVSTuinMatch = FindControl<ZoGUILabel>(match, "lab_TuVSTuinMatch");
    mMatch.pan_Matching = FindControl<ZoGUIPanel>(match, "pan_Matching");

    m_pan_share_btn = FindControl<ZoGUIPanel>(this, "pan_share_btn");
    m_pan_tongbu = FindControl<ZoGUIPanel>(m_pan_share_btn, "pan_tongbu");
    // The "btn_Confirm" of pan_tongbu; pan_yibu has its own under the same name, kept below in
    // m_btn_ChallengeConfirm.
    m_btn_MatchConfirm = FindControl<ZoGUIButton>(m_pan_tongbu, "btn_Confirm");
    m_btn_Restart = FindControl<ZoGUIButton>(m_pan_tongbu, "btn_Restart");
    m_lab_MatchNobodytips = FindControl<ZoGUILabel>(m_pan_tongbu, "lab_Nobodytips");
    m_pan_yibu = FindControl<ZoGUIPanel>(m_pan_share_btn, "pan_yibu");
    m_btn_ChallengeConfirm = FindControl<ZoGUIButton>(m_pan_yibu, "btn_Confirm");
    m_btn_RestartSelfWin = FindControl<ZoGUIButton>(m_pan_yibu, "btn_RestartSelfWin");
    m_btn_RestartSelfLose = FindControl<ZoGUIButton>(m_pan_yibu, "btn_RestartSelfLose");
    m_btn_CpShare = FindControl<ZoGUIButton>(m_pan_share_btn, "btn_CpShare");
    m_btn_KoShare = FindControl<ZoGUIButton>(m_pan_share_btn, "btn_KoShare");
    m_pic_AniShare = FindControl<ZoGUIPicture>(m_pan_share_btn, "pic_AniShare");

    m_pan_shareto = FindControl<ZoGUIPanel>(this, "pan_shareto");
    m_btn_CpFriendShare = m_btn_CpZoneShare = m_btn_KoFriendShare = m_btn_LumeoShare = m_btn_ShareBack = nullptr;
    m_pan_Select = m_pan_DownAni = m_pan_Photo = m_pan_Top = nullptr;
    m_lab_PlayerName = nullptr;
    m_btn_Camera = nullptr;
    m_btn_CpFriendShare = FindControl<ZoGUIButton>(m_pan_shareto, "btn_CpFriendShare");
    m_btn_CpZoneShare = FindControl<ZoGUIButton>(m_pan_shareto, "btn_CpZoneShare");
    m_btn_KoFriendShare = FindControl<ZoGUIButton>(m_pan_shareto, "btn_KoFriendShare");
    m_btn_LumeoShare = FindControl<ZoGUIButton>(m_pan_shareto, "btn_LumeoShare");
    // Kept apart from the chat panel's button, which is also called "btn_Back", by searching the
    // share panel only.
    m_btn_ShareBack = FindControl<ZoGUIButton>(m_pan_shareto, "btn_Back");
    m_pan_Select = FindControl<ZoGUIPanel>(m_pan_shareto, "pan_Select");
    m_pan_DownAni = FindControl<ZoGUIPanel>(m_pan_shareto, "pan_DownAni");
    m_pan_Photo = FindControl<ZoGUIPanel>(m_pan_shareto, "pan_Photo");
    // Searched inside the photo panel, so m_pan_Photo has to be bound first.
    m_lab_PlayerName = FindControl<ZoGUILabel>(m_pan_Photo, "lab_PlayerName");
    m_btn_Camera = FindControl<ZoGUIButton>(m_pan_shareto, "btn_Camera");
    m_pan_Top = FindControl<ZoGUIPanel>(m_pan_shareto, "pan_Top");

    m_pan_chat = FindControl<ZoGUIPanel>(this, "pan_chat");
    m_btn_ChatBack = FindControl<ZoGUIButton>(m_pan_chat, "btn_Back");
    m_pan_Edit = FindControl<ZoGUIPanel>(m_pan_chat, "pan_Edit");
    m_ListC_Chat = FindControl<ZoGUIListBoxCol>(m_pan_chat, "ListC_Chat");
    m_btn_Send = FindControl<ZoGUIButton>(m_pan_chat, "btn_Send");
    m_edit_Text = FindControl<ZoGUIEditBox>(m_pan_chat, "edit_Text");
    m_lab_lefttips = FindControl<ZoGUILabel>(m_pan_chat, "lab_lefttips");

    m_pan_RedBag = FindControl<ZoGUIPanel>(this, "pan_RedBag");
    m_btn_OK = FindControl<ZoGUIButton>(m_pan_RedBag, "btn_OK");
    m_picc_DiamondOrGold = FindControl<ZoGUIPictureCondition>(m_pan_RedBag, "picc_DiamondOrGold");
    // Looked up as a picture in spite of its "lab_" prefix; asking for a label class would not
    // match a picture control.
    m_lab_RedBag_Anim = FindControl<ZoGUIPicture>(m_pan_RedBag, "lab_RedBag_Anim");
    m_lab_Number = FindControl<ZoGUILabel>(m_pan_RedBag, "lab_Number");

    // These controls start hidden whatever the layout says. The casts give the list a single
    // element type, which the loop needs because panels, buttons and pictures are mixed.
    for (ZoGUIControl* control : {static_cast<ZoGUIControl*>(m_pan_tongbu), static_cast<ZoGUIControl*>(m_pan_yibu),
                                  static_cast<ZoGUIControl*>(m_btn_CpShare), static_cast<ZoGUIControl*>(m_btn_KoShare),
                                  static_cast<ZoGUIControl*>(m_pic_AniShare), static_cast<ZoGUIControl*>(m_pan_DownAni),
                                  static_cast<ZoGUIControl*>(m_btn_Camera)}) {
        VeyGame::HideControl(control);
    }
    // Screen fitting comes after all the binding, since it starts from m_pan_Top and m_pan_Select.
    PinToScreenTop(m_pan_Top);
    // The two lower panels are needed only for this placement, so no pointer to them is kept.
    PvpPinToBottom(FindControl<ZoGUIPanel>(this, "pan_Down"));
    PvpPinToBottom(FindControl<ZoGUIPanel>(this, "pan_Down2"));
    // The backdrop belongs to the selection panel, and is sized to the screen rather than to that
    // panel.
    PvpCoverScreen(FindControl<ZoGUIPicture>(m_pan_Select, "pic_BlackBG"));
}
