// The nearby players' rank page: its list, filter, menu and message button.

#include "MainWindowLBSRank.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "AchievementImpl.h"
#include "AchievementImplLBS.h"
#include "ControlLookup.h"
#include "GameNetHandlerMail.h"
#include "GameNetHandlerSession.h"
#include "LBSSystem.h"
#include "LabelText.h"
#include "MainWindowComp.h"
#include "PanelCenter.h"
#include "PetAttackQueue.h"
#include "PetEvents.h"
#include "PetInfo.h"
#include "PetSystem.h"
#include "Player.h"
#include "PlayerUrlUtil.h"
#include "PuzzleSystem.h"
#include "RankRows.h"
#include "SafeFormat.h"
#include "SignedInPlayer.h"
#include "StringHelpers.h"
#include "UIText.h"
#include "UserImageMgr.h"
#include "ZoGUIActorKeyCtrl.h"
#include "ZoGUIButton.h"
#include "ZoGUIEvent.h"
#include "ZoGUILabel.h"
#include "ZoGUILabelCondition.h"
#include "ZoGUIListBox.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIRemotePicture.h"
#include "ZoGUIRichText.h"
#include "ZoGUIToggle.h"

namespace VeyGame {

namespace {

constexpr std::int32_t kSoundConfirm = 296;
constexpr std::int32_t kSoundBack = 297;
constexpr std::int32_t kSoundButton = 298;
constexpr std::int32_t kTextAll = 100064;
constexpr std::int32_t kTextMen = 100065;
constexpr std::int32_t kTextWomen = 100066;
constexpr std::int32_t kTextNotHere = 100062;
constexpr std::int32_t kTextDistance = 100072;
constexpr std::size_t kMaxFormatted = 255;
constexpr int kMaxBadge = 50;
constexpr unsigned kMessageMailType = 5;
constexpr unsigned kMessageMailCount = 50;

// Converts by way of a temporary label, so the result is the same wide text that a label on the
// page would hold.
std::wstring Wide(const std::string& utf8) {
    ZoGUILabel scratch;
    scratch.SetTextA(utf8);
    return scratch.mText;
}

}  // namespace

std::int64_t MainWindowLBSRank::DistanceShown(std::int64_t dx, std::int64_t dy) {
    // In floating point: positions far apart cannot overflow.
    const double d = std::sqrt(static_cast<double>(dx) * static_cast<double>(dx) +
                               static_cast<double>(dy) * static_cast<double>(dy));
    // The cap comes before the conversion because a double too large for the 64-bit integer has no
    // defined result.
    const std::int64_t whole = static_cast<std::int64_t>(std::min(d, 9.0e15));
    // Rounds down to a hundred and adds one hundred, so the figure is never 0 and an exact hundred
    // moves up too: 0 gives 100, 250 gives 300 and 500 gives 600.
    return whole / 100 * 100 + 100;
}

// Looks up the page's controls by name once the base class has loaded them. The other methods work
// through these pointers, so none of them has a control to act on before this has run.
void MainWindowLBSRank::OnLoadChildren(ZoGUIEventArgs& args) {
    MainWindowLBSRankUI::OnLoadChildren(args);
    m_pan_ChallengeList = FindControl<ZoGUIPanel>(this, "pan_ChallengeList");
    m_ChallengeList = FindControl<ZoGUIListBoxCol>(this, "ChallengeList");
    m_btn_Back = FindControl<ZoGUIButton>(this, "btn_Back");
    m_pic_UpArrow = FindControl<ZoGUIPicture>(this, "pic_UpArrow");
    m_pic_DownArrow = FindControl<ZoGUIPicture>(this, "pic_DownArrow");
    m_lab_AccTitle = FindControl<ZoGUILabel>(this, "lab_AccTitle");
    m_Piccon_UPDownL = FindControl<ZoGUIPictureCondition>(this, "Piccon_UPDownL");
    m_Piccon_UPDownS = FindControl<ZoGUIPictureCondition>(this, "Piccon_UPDownS");
    m_pan_SexChoose = FindControl<ZoGUIPanel>(this, "pan_SexChoose");
    m_tog_All = FindControl<ZoGUIToggle>(this, "tog_All");
    m_tog_Man = FindControl<ZoGUIToggle>(this, "tog_Man");
    m_tog_Woman = FindControl<ZoGUIToggle>(this, "tog_Woman");
    m_pic_PauseBG = FindControl<ZoGUIPicture>(this, "pic_PauseBG");
    m_btn_more = FindControl<ZoGUIButton>(this, "btn_more");
    m_panel_Pause = FindControl<ZoGUIPanel>(this, "panel_Pause");
    m_btn_clearquit = FindControl<ZoGUIButton>(this, "btn_clearquit");
    m_btn_check = FindControl<ZoGUIButton>(this, "btn_check");
    m_btn_cancel = FindControl<ZoGUIButton>(this, "btn_cancel");
    m_lab_messageTipsbtn = FindControl<ZoGUILabel>(this, "lab_messageTipsbtn");
    m_lab_messageTips = FindControl<ZoGUILabel>(this, "lab_messageTips");
    m_pic_Loading = FindControl<ZoGUIPicture>(this, "pic_Loading");
    m_lab_Loadingtip = FindControl<ZoGUILabel>(this, "lab_Loadingtip");
    // Has to follow the lookups, since it works on the toggles and arrows found above.
    SetSexPanVisible(false);
    for (ZoGUIControl* c :
         {static_cast<ZoGUIControl*>(m_pic_PauseBG), static_cast<ZoGUIControl*>(m_panel_Pause),
          static_cast<ZoGUIControl*>(m_lab_messageTipsbtn), static_cast<ZoGUIControl*>(m_lab_messageTips),
          static_cast<ZoGUIControl*>(m_pic_Loading), static_cast<ZoGUIControl*>(m_lab_Loadingtip)})
        HideControl(c);
}

// ---- Orders of the controller ----

void MainWindowLBSRank::ShowAnim() {
    Show(false);
    ShowControlIf(m_pan_ChallengeList, true, true);
}

// Starts the closing only. The page stays up until the panel's hide event reaches OnEventHide.
void MainWindowLBSRank::CloseLBSRankList() { ShowControlIf(m_pan_ChallengeList, false, true); }

void MainWindowLBSRank::ClearRankList() {
    if (m_ChallengeList != nullptr) m_ChallengeList->DelItemAll();
}

void MainWindowLBSRank::AddRankList(unsigned start, unsigned end) {
    Player* player = SignedInPlayer();
    if (player == nullptr || m_ChallengeList == nullptr) return;
    // The player's own entry gives the position that distances are measured from, so it is read
    // before any row is added. Without an entry the previous position stays in use.
    if (const LocalPlayerInfo* own = player->GetLBSSystem().FindPlayer(player->GetOpenId())) {
        const auto* nearby = static_cast<const LocalPlayerInfoLBS*>(own);
        mOwnPosition[0] = static_cast<std::int32_t>(nearby->lbs.value1);
        mOwnPosition[1] = static_cast<std::int32_t>(nearby->lbs.value2);
    }
    // The old rows are always dropped, so this replaces the list and does not extend it.
    m_ChallengeList->DelItemAll();
    // An end not above the start adds nothing (the count would wrap around), and never more rows
    // than there are players.
    const std::size_t players = player->GetLBSSystem().GetLBSRankList().size();
    // With 30 players, a start of 0 and an end of 50 give 30 rows. A start of 30 gives none.
    if (end > start && start < players) m_ChallengeList->AddItem(start, std::min<std::size_t>(end, players) - start);
    // The tail row belongs to a short list. Its visibility and the list's own flag are set from
    // the same test so that they agree.
    ShowControlIf(m_ChallengeList->mTailItem, end < kShortList);
    m_ChallengeList->mTailShown = end < kShortList;
}

void MainWindowLBSRank::ShowLoading() {
    ShowControlIf(m_pic_Loading, true);
    ShowControlIf(m_lab_Loadingtip, true);
    // The list is made inactive while the loading picture is up, and HideLoading makes it active
    // again.
    SetControlActive(m_ChallengeList, false);
}

void MainWindowLBSRank::HideLoading() {
    HideControl(m_pic_Loading);
    HideControl(m_lab_Loadingtip);
    SetControlActive(m_ChallengeList, true);
}

// Gives the buttons back after clearing the position or asking for messages, both of which switch
// them off when pressed.
void MainWindowLBSRank::SetCanTouch() { mCanTouch = true; }

void MainWindowLBSRank::SetMailSenderCount(int count) {
    const bool shown = count != 0;
    // The badge stops at 50, so 73 senders are shown as 50. A count of 0 hides both badges and
    // leaves their text alone.
    const std::string text = std::to_string(std::min(count, kMaxBadge));
    for (ZoGUILabel* badge : {m_lab_messageTips, m_lab_messageTipsbtn}) {
        ShowControlIf(badge, shown);
        if (shown) RankRows::SetText(badge, text);
    }
}

// Opens or closes the filter choice. The arrows change frame with it, and both are set because
// either may be the one on show.
void MainWindowLBSRank::SetSexPanVisible(bool open) {
    for (ZoGUIControl* c : {static_cast<ZoGUIControl*>(m_pan_SexChoose), static_cast<ZoGUIControl*>(m_tog_All),
                            static_cast<ZoGUIControl*>(m_tog_Man), static_cast<ZoGUIControl*>(m_tog_Woman)})
        ShowControlIf(c, open);
    RankRows::SetFrame(m_Piccon_UPDownS, open ? 1 : 0);
    RankRows::SetFrame(m_Piccon_UPDownL, open ? 1 : 0);
}

// Brings the toggles, the arrow and the title in line with one filter. It starts no search, so it
// can also be used to restore the look when the page is shown.
void MainWindowLBSRank::PushToggle(ZoGUIToggle* chosen, bool longArrow, std::int32_t title) {
    for (ZoGUIToggle* toggle : {m_tog_All, m_tog_Man, m_tog_Woman}) {
        if (toggle != nullptr) toggle->SetPushed(toggle == chosen, true);
    }
    // Exactly one of the two arrows is shown, and the other is hidden.
    ShowControlIf(m_Piccon_UPDownS, !longArrow);
    ShowControlIf(m_Piccon_UPDownL, longArrow);
    RankRows::SetText(m_lab_AccTitle, UIText(title));
}

void MainWindowLBSRank::PushAllToggle() { PushToggle(m_tog_All, false, kTextAll); }
void MainWindowLBSRank::PushMaleToggle() { PushToggle(m_tog_Man, true, kTextMen); }
void MainWindowLBSRank::PushFemaleToggle() { PushToggle(m_tog_Woman, true, kTextWomen); }

// ---- Handlers ----

bool MainWindowLBSRank::Animating() const {
    return RankRows::Animating(m_panel_Pause) || RankRows::Animating(m_pan_ChallengeList);
}

void MainWindowLBSRank::PostSound(std::int32_t id) const { PostPetEntityEvent(id); }

void MainWindowLBSRank::OnEventShow(ZoGUIEventArgs& args) {
    MainWindowLBSRankUI::OnEventShow(args);
    // Show events of child controls arrive here too. Only the page's own resets its state.
    if (args.mSender != this) return;
    // Without a controller the value is -1, which matches no filter, so the toggles and title stay
    // as they are.
    const std::int32_t filter = mComponent != nullptr ? mComponent->mLBSRankType : -1;
    if (filter == 0) PushAllToggle();
    if (filter == 1) PushMaleToggle();
    if (filter == 2) PushFemaleToggle();
    HideControl(m_panel_Pause);
    HideControl(m_pic_PauseBG);
    // Clears a block left over from a request that was still open when the page was last hidden.
    mCanTouch = true;
}

void MainWindowLBSRank::OnEventHide(ZoGUIEventArgs& args) {
    MainWindowLBSRankUI::OnEventHide(args);
    // The end of the list panel's hide is what closes the page. Hide events from other controls
    // are ignored.
    if (args.mSender != m_pan_ChallengeList || m_pan_ChallengeList == nullptr) return;
    if (mComponent != nullptr) {
        // The controller's top status decides what comes up in place of this page, so whoever
        // hides the panel must push or pop the status before doing so.
        switch (mComponent->TopUIStatus()) {
            case kUIStatusMain:
                mComponent->SetPanelAnimPlay(true);
                break;
            case kUIStatusFriendRank:
                mComponent->ShowAchievement(0);
                break;
            case kUIStatusNearby:
                mComponent->ShowAchievement(1);
                break;
            case kUIStatusMatch:
                // The match status is taken off the stack before the lobby's animation resumes, so
                // it does not stay on top after the page has closed.
                mComponent->PopUIStatus();
                mComponent->SetPanelAnimPlay(true);
                break;
            default:
                break;
        }
    }
    // The next page has been asked for by now, and this one goes without an animation because its
    // panel has already played one.
    Hide(false);
}

// Handles the title arrows and the filter toggles. Clicks are ignored until the list has loaded.
void MainWindowLBSRank::OnEventMouseClick(ZoGUIEventArgs& args) {
    MainWindowLBSRankUI::OnEventMouseClick(args);
    if (Animating() || !mListLoaded || mComponent == nullptr) return;
    ZoGUIControl* sender = args.mSender;
    // Read before anything changes, because a click on an arrow turns this state over and a click
    // elsewhere closes an open choice.
    const bool open = m_pan_SexChoose != nullptr && m_pan_SexChoose->mVisible;
    if (sender != nullptr && (sender == m_Piccon_UPDownL || sender == m_Piccon_UPDownS)) {
        PostSound(kSoundConfirm);
        SetSexPanVisible(!open);
        return;
    }
    // The numbers 0, 1 and 2 are passed on as the search type, and OnEventShow reads the same
    // numbers back from the controller. Both places have to change together.
    const int filter = sender == nullptr       ? -1
                       : sender == m_tog_All   ? 0
                       : sender == m_tog_Man   ? 1
                       : sender == m_tog_Woman ? 2
                                               : -1;
    if (filter >= 0) {
        PostSound(kSoundConfirm);
        mComponent->LBSSearch(static_cast<PkgCS::LBSRANKTYPE>(filter));
        SetSexPanVisible(false);
        if (filter == 0) PushAllToggle();
        if (filter == 1) PushMaleToggle();
        if (filter == 2) PushFemaleToggle();
        return;
    }
    // A click on anything else closes the filter choice and leaves the filter as it was.
    if (open) SetSexPanVisible(false);
}

void MainWindowLBSRank::OnEventButtonClick(ZoGUIEventArgs& args) {
    MainWindowLBSRankUI::OnEventButtonClick(args);
    ZoGUIControl* sender = args.mSender;
    // Buttons also need mCanTouch, which is off between a request and its answer, so a second
    // press cannot send the request twice.
    if (sender == nullptr || Animating() || !mVisible || !mCanTouch || mComponent == nullptr) return;
    if (sender == m_btn_Back) {
        PostSound(kSoundBack);
        ClearRankList();
        // The stack is popped first: when the list panel's hide ends at once (as after the messages
        // page, which hid this page while the panel stayed up), the close goes to what lies below.
        mComponent->PopUIStatus();
        ShowControlIf(m_pan_ChallengeList, false, true);
        // The avatar textures are dropped last, after the rows have been deleted.
        if (UserImageMgr::self != nullptr) UserImageMgr::self->ClearUserImageTexture();
        return;
    }
    // Going back works even while the list is still loading. The buttons below need a loaded list.
    if (!mListLoaded) return;
    if (sender == m_btn_clearquit) {
        PostSound(kSoundConfirm);
        // Blocks further presses until SetCanTouch is called or the page is shown again.
        mCanTouch = false;
        mComponent->ClearLBS();
    } else if (sender == m_btn_more) {
        PostSound(kSoundButton);
        ShowControlIf(m_panel_Pause, true, true);
        ShowControlIf(m_pic_PauseBG, true);
    } else if (sender == m_btn_cancel) {
        PostSound(kSoundBack);
        ShowControlIf(m_panel_Pause, false, true);
        HideControl(m_pic_PauseBG);
    } else if (sender == m_btn_check) {
        PostSound(kSoundConfirm);
        mCanTouch = false;
        // The flag is raised before the mail list is asked for, so it is already set when the
        // answer comes.
        mComponent->mOpenMessagesOnMail = true;
        if (GameNetHandler* hub = GameNetHandler::GetInstance())
            hub->GetMailList(0, kMessageMailCount, kMessageMailType);
    } else if (RankAchievementButton(m_ChallengeList, args)) {
        PostSound(kSoundButton);
    }
}

// Opens the profile of the player whose row button was pressed. False means that the press was not
// for a row here or could not be resolved to a player, and then nothing has changed.
bool MainWindowLBSRank::RankAchievementButton(ZoGUIListBoxCol* list, ZoGUIEventArgs& args) {
    ZoGUIControl* sender = args.mSender;
    // The button is recognised by its name inside the list, as the rows have no member pointers to
    // their controls.
    if (list == nullptr || sender == nullptr || !list->WasDescendant(sender) || sender->mName != "btn_Achievement1")
        return false;
    ZoGUIListBoxAdvItem* row = list->GetItem(sender);
    Player* player = SignedInPlayer();
    if (row == nullptr || player == nullptr || mComponent == nullptr || PanelCenter::self == nullptr) return false;
    const auto& players = player->GetLBSSystem().GetLBSRankList();
    const int index = row->GetIndex();
    // The player list can have become shorter since the row was made, so the index is checked
    // again before it is used.
    if (index < 0 || static_cast<std::size_t>(index) >= players.size()) return false;
    const LocalPlayerInfoLBS& entry = players[static_cast<std::size_t>(index)];
    const UIStatus top = mComponent->TopUIStatus();
    if (entry.openId == player->GetOpenId() && top != kUIStatusFriendRank) {
        if (auto* profile = ZoDynamicCast<AchievementImpl>(PanelCenter::self->GetPanel(PanelType_Achievement, true)))
            profile->RefreshData(entry);
        // The profile gets its data first, then the status is pushed, and the panel is hidden
        // last. OnEventHide reads that status to choose which profile to show.
        mComponent->PushUIStatus(kUIStatusFriendRank);
        ShowControlIf(m_pan_ChallengeList, false, true);
    } else if (top != kUIStatusNearby) {
        if (auto* profile =
                ZoDynamicCast<AchievementImplLBS>(PanelCenter::self->GetPanel(PanelType_AchievementLBS, true)))
            profile->RefreshData(entry);
        mComponent->PushUIStatus(kUIStatusNearby);
        ShowControlIf(m_pan_ChallengeList, false, true);
    }
    return true;
}

// Fills a row at the moment the list shows it. The row takes its data from the player list by
// index, so a changed player list reaches a row only when it is shown again.
void MainWindowLBSRank::OnEventListBoxItemShow(ZoGUIEventArgs& args) {
    MainWindowLBSRankUI::OnEventListBoxItemShow(args);
    ZoGUIListBoxCol* list = m_ChallengeList;
    if (list == nullptr || args.mSender != list) return;
    RankRows::ShowScrollHints(list, m_pic_UpArrow, m_pic_DownArrow);
    Player* player = SignedInPlayer();
    auto* row = ZoDynamicCast<ZoGUIListBoxAdvItem>(reinterpret_cast<ZoGUIControl*>(args.mParam2));
    const auto index = static_cast<std::size_t>(args.mParam1);
    if (player == nullptr || row == nullptr) return;
    const auto& players = player->GetLBSSystem().GetLBSRankList();
    // A row whose player is no longer in the list is left as it is.
    if (index >= players.size()) return;
    const LocalPlayerInfoLBS& e = players[index];
    const bool own = e.openId == player->GetOpenId();

    ZoGUIControl* sex = FindControl<ZoGUIControl>(row, "PicCon_Sex");
    // Only the values 1 and 2 have a picture, on frames 0 and 1. For other values the mark is
    // hidden.
    ShowControlIf(sex, e.detail == 1 || e.detail == 2);
    if (e.detail == 1 || e.detail == 2) RankRows::SetFrame(sex, e.detail == 1 ? 0 : 1);
    ZoGUIControl* rank = FindControl<ZoGUIControl>(row, "lab_Rank");
    ShowControlIf(rank, true);
    // Ranks count from 0, so rank 0 reads 1. Widening before the addition keeps the largest 32-bit
    // rank from overflowing.
    RankRows::SetText(rank, std::to_string(static_cast<std::int64_t>(e.rankNum) + 1));
    row->mUserText = e.openId;
    ZoGUIControl* top = FindControl<ZoGUIControl>(row, "picc_past5");
    // The unsigned comparison also rules out negative ranks: -1 becomes 4294967295 and gets no
    // medal frame. Below kShortList players nobody gets one.
    const bool topThree = players.size() >= kShortList && static_cast<std::uint32_t>(e.rankNum) <= 2;
    ShowControlIf(top, topThree);
    if (topThree) RankRows::SetFrame(top, static_cast<unsigned long>(e.rankNum));

    // The callback is static and gets only a key, so it finds the page again by itself when the
    // picture arrives.
    RankRows::AskAvatar(row, &MainWindowLBSRank::UserImage_CallBack, e.openId, e.headUrl, e.isNpc);

    // Name and suffix, drawn as text; the sex mark follows them.
    if (auto* name = FindControl<ZoGUIRichText>(row, "lab_name"); name != nullptr && name->mRichElemList.size() >= 2) {
        ZoGUIRichText::RichElem suffix = name->mRichElemList[1];
        // The player's own row never carries the suffix, whatever its flag says.
        const std::string suffixText = e.lbs.flag == 0 && !own ? UIText(kTextNotHere) : std::string();
        suffix.mText = Wide(suffixText);
        suffix.mTextKey.clear();
        name->SetRichElem(1, suffix);
        const float width = name->mRenderSZ.ToReal(name->mAcceptSZLS).x;
        const unsigned used = GetStringWidth(name, 1, suffixText);
        // The suffix keeps its full width and the name gets what is left: 200 wide with a suffix
        // of 60 leaves 140. A suffix wider than the label leaves 0, where a plain unsigned
        // subtraction would wrap round.
        const unsigned left = width > used ? static_cast<unsigned>(width) - used : 0;
        ZoGUIRichText::RichElem first = name->mRichElemList[0];
        first.mText = AddDotStringSet(name, 0, e.name, left, 3);
        first.mTextKey.clear();
        name->SetRichElem(0, first);
        name->SplitElem();
        // A panel still part way through its scaling animation is put back to full size and laid
        // out again before the sex mark is placed behind the text.
        if (m_pan_ChallengeList != nullptr &&
            (m_pan_ChallengeList->mScale.x != 1.0f || m_pan_ChallengeList->mScale.y != 1.0f)) {
            m_pan_ChallengeList->mScale = ZoVector2(1.0f, 1.0f);
            m_pan_ChallengeList->RecalcRecur();
        }
        SetToLabelEnd(name, first.mText + suffix.mText, sex);
    }

    RankRows::FillScore(row, e, own, *player);

    // Distance, in 64 bits from the page's own position.
    const std::int64_t dx = static_cast<std::int64_t>(static_cast<std::int32_t>(e.lbs.value1)) - mOwnPosition[0];
    const std::int64_t dy = static_cast<std::int64_t>(static_cast<std::int32_t>(e.lbs.value2)) - mOwnPosition[1];
    std::string miles = SafeFormat(UIText(kTextDistance), {FormatArg::Text(std::to_string(DistanceShown(dx, dy)))});
    if (miles.size() > kMaxFormatted) miles.resize(kMaxFormatted);
    RankRows::SetText(FindControl<ZoGUIControl>(row, "lab_miles"), miles);
    // Frame 1 sets the player's own row apart from the others.
    RankRows::SetFrame(FindControl<ZoGUIControl>(row, "PicCon_BG"), own ? 1 : 0);

    RankRows::FillProgress(row, e, *player);
    RankRows::FillPet(row, e, own, *player);
}

// ---- Avatars ----

void MainWindowLBSRank::UserImage_CallBack(const char* key, int) {
    // The page may have gone by the time a picture arrives, so it is looked up on each call, and
    // the key is dropped if there is no such page.
    if (key == nullptr || PanelCenter::self == nullptr) return;
    if (auto* page = ZoDynamicCast<MainWindowLBSRank>(PanelCenter::self->GetPanel(kPanelType, false)))
        page->SetRankImageContent(key);
}

void MainWindowLBSRank::SetRankImageContent(const std::string& key) { RankRows::PutAvatar(m_ChallengeList, key); }

}  // namespace VeyGame
