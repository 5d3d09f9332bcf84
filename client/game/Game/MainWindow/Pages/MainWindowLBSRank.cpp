// The nearby players' rank page: its list, filter, menu and message button.

#include "MainWindowLBSRank.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "AchievementImpl.h"
#include "AchievementImplLBS.h"
#include "ControlLookup.h"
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
#include "Services/MailService.h"
#include "SignedInPlayer.h"
#include "StringHelpers.h"
#include "TextId.h"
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

// Shows nearby players as list rows and passes the page's filter, message and profile clicks to
// the controller. AddRankList stores the player's own position and asks the list for rows; the
// list then raises an event for a row, and OnEventListBoxItemShow fills it from the LBS system's
// player at that index. Leaving the page goes through the hide of pan_ChallengeList, whose event
// reads the top of the controller's status stack to decide what opens next, so the stack must be
// changed before that hide starts. mCanTouch blocks the buttons while a request is under way.
constexpr std::int32_t kSoundConfirm = 296;
constexpr std::int32_t kSoundBack = 297;
constexpr std::int32_t kSoundButton = 298;
constexpr std::size_t kMaxFormatted = 255;
constexpr int kMaxBadge = 50;
constexpr unsigned kMessageMailType = 5;
constexpr unsigned kMessageMailCount = 50;

// Converts by handing the UTF-8 text to a temporary label and reading back the wide text it holds.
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
    // The cap keeps the value inside the range of a 64-bit integer, where the conversion is
    // defined.
    const std::int64_t whole = static_cast<std::int64_t>(std::min(d, 9.0e15));
    // Goes up to the next hundred, so a distance of 0 is never shown. 0 and 99 give 100, 100 gives
    // 200, and offsets of 300 and 400 make 500, shown as 600.
    return whole / 100 * 100 + 100;
}

// ---- Orders of the controller ----

void MainWindowLBSRank::ShowAnim() {
    // The page must be shown along with its list panel, because OnEventHide hides the whole page
    // once that panel has gone.
    Show(false);
    ShowControlIf(mUi.pan_ChallengeList, true, true);
}

// Starts the panel's hide and nothing more; OnEventHide finishes the job by opening the next page
// and hiding this one.
void MainWindowLBSRank::CloseLBSRankList() { ShowControlIf(mUi.pan_ChallengeList, false, true); }

void MainWindowLBSRank::ClearRankList() { mUi.ChallengeList->DelItemAll(); }

// Takes the range from start up to but not including end. Asking for 0 to 30 with 12 players adds
// 12 rows.
void MainWindowLBSRank::AddRankList(unsigned start, unsigned end) {
    Player* player = SignedInPlayer();
    if (player == nullptr) return;
    // The own position is stored before the rows are added, since the rows measure their distance
    // from it. If the player is not found, the position from an earlier call remains.
    if (const LocalPlayerInfo* own = player->GetLBSSystem().FindPlayer(player->GetOpenId())) {
        const auto* nearby = static_cast<const LocalPlayerInfoLBS*>(own);
        // Read as signed 32-bit values, as the rows do for the other players, so that negative
        // coordinates keep their meaning in the subtraction.
        mOwnPosition[0] = static_cast<std::int32_t>(nearby->lbs.value1);
        mOwnPosition[1] = static_cast<std::int32_t>(nearby->lbs.value2);
    }
    mUi.ChallengeList->DelItemAll();
    // An end not above the start adds nothing (the count would wrap around), and never more rows
    // than there are players.
    const std::size_t players = player->GetLBSSystem().GetLBSRankList().size();
    if (end > start && start < players) mUi.ChallengeList->AddItem(start, std::min<std::size_t>(end, players) - start);
    // The tail row depends on the requested end, not on how many players were found; mTailShown
    // must always follow the same test.
    ShowControlIf(mUi.ChallengeList->mTailItem, end < kShortList);
    mUi.ChallengeList->mTailShown = end < kShortList;
}

// The list is switched off while the loading picture and text are up, and HideLoading reverses all
// three. Neither of them touches mCanTouch.
void MainWindowLBSRank::ShowLoading() {
    ShowControlIf(mUi.pic_Loading, true);
    ShowControlIf(mUi.lab_Loadingtip, true);
    SetControlActive(mUi.ChallengeList, false);
}

void MainWindowLBSRank::HideLoading() {
    HideControl(mUi.pic_Loading);
    HideControl(mUi.lab_Loadingtip);
    SetControlActive(mUi.ChallengeList, true);
}

// Ends the lock that the clear and message buttons set before their requests. Until this call or
// the page's next show, OnEventButtonClick ignores its buttons, including Back.
void MainWindowLBSRank::SetCanTouch() { mCanTouch = true; }

// Puts the same number on both badges: 75 waiting messages read as 50, and 0 hides the badges
// without rewriting their text.
void MainWindowLBSRank::SetMailSenderCount(int count) {
    const bool shown = count != 0;
    const std::string text = std::to_string(std::min(count, kMaxBadge));
    for (ZoGUILabel* badge : {mUi.lab_messageTips, mUi.lab_messageTipsbtn}) {
        ShowControlIf(badge, shown);
        if (shown) RankRows::SetText(badge, text);
    }
}

void MainWindowLBSRank::SetSexPanVisible(bool open) {
    for (ZoGUIControl* c : {static_cast<ZoGUIControl*>(mUi.pan_SexChoose), static_cast<ZoGUIControl*>(mUi.tog_All),
                            static_cast<ZoGUIControl*>(mUi.tog_Man), static_cast<ZoGUIControl*>(mUi.tog_Woman)})
        ShowControlIf(c, open);
    // Both arrows are turned although one of them is hidden, so that PushToggle can exchange them
    // without the newly shown one pointing the wrong way.
    RankRows::SetFrame(mUi.Piccon_UPDownS, open ? 1 : 0);
    RankRows::SetFrame(mUi.Piccon_UPDownL, open ? 1 : 0);
}

// Changes the look alone: one toggle pressed, one arrow visible and the matching title. The search
// itself is started by OnEventMouseClick.
void MainWindowLBSRank::PushToggle(ZoGUIToggle* chosen, bool longArrow, std::int32_t title) {
    for (ZoGUIToggle* toggle : {mUi.tog_All, mUi.tog_Man, mUi.tog_Woman}) {
        toggle->SetPushed(toggle == chosen, true);
    }
    ShowControlIf(mUi.Piccon_UPDownS, !longArrow);
    ShowControlIf(mUi.Piccon_UPDownL, longArrow);
    RankRows::SetText(mUi.lab_AccTitle, UIText(title));
}

// The three choices answer to filter numbers 0, 1 and 2 in the handlers. The first uses the short
// arrow and the other two the long one.
void MainWindowLBSRank::PushAllToggle() { PushToggle(mUi.tog_All, false, kTextAll); }
void MainWindowLBSRank::PushMaleToggle() { PushToggle(mUi.tog_Man, true, kTextMen); }
void MainWindowLBSRank::PushFemaleToggle() { PushToggle(mUi.tog_Woman, true, kTextWomen); }

// ---- Handlers ----

bool MainWindowLBSRank::Animating() const {
    // Covers both the pause panel and the list panel; the click handlers drop input while either
    // one is moving.
    return RankRows::Animating(mUi.panel_Pause) || RankRows::Animating(mUi.pan_ChallengeList);
}

void MainWindowLBSRank::PostSound(std::int32_t id) const { PostPetEntityEvent(id); }

void MainWindowLBSRank::OnBound() { SetSexPanVisible(false); }

void MainWindowLBSRank::OnEventShow(ZoGUIEventArgs& args) {
    BoundPage::OnEventShow(args);
    // Show events of child controls also arrive here; just the page's own show may reset its
    // state.
    if (args.mSender != this) return;
    // Without a controller the value matches no filter, and the toggles stay as they were.
    const std::int32_t filter = mComponent != nullptr ? mComponent->mLBSRankType : -1;
    if (filter == 0) PushAllToggle();
    if (filter == 1) PushMaleToggle();
    if (filter == 2) PushFemaleToggle();
    HideControl(mUi.panel_Pause);
    HideControl(mUi.pic_PauseBG);
    // A lock left over from a request made before the page was hidden must not survive into the
    // next visit.
    mCanTouch = true;
}

void MainWindowLBSRank::OnEventHide(ZoGUIEventArgs& args) {
    BoundPage::OnEventHide(args);
    // Hiding the pause panel or a filter part raises this event too, and must not close the page.
    if (args.mSender != mUi.pan_ChallengeList) return;
    if (mComponent != nullptr) {
        // The status on top names where to go: back to the main page, or on to one of the two
        // profiles. RankAchievementButton pushes its status and Back pops one before the hide, so
        // the right entry is read here.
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
                // This status is used up by the return to the main page, unlike the others, which
                // stay on the stack.
                mComponent->PopUIStatus();
                mComponent->SetPanelAnimPlay(true);
                break;
            default:
                break;
        }
    }
    // Reached for every status, including those that open nothing, and also without a controller.
    Hide(false);
}

void MainWindowLBSRank::OnEventMouseClick(ZoGUIEventArgs& args) {
    BoundPage::OnEventMouseClick(args);
    // Until the list has loaded the filter does not react, so no second search starts on top of
    // the first.
    if (Animating() || !mListLoaded || mComponent == nullptr) return;
    ZoGUIControl* sender = args.mSender;
    // Read before anything changes, because both the arrow click and the click elsewhere depend on
    // the earlier state.
    const bool open = mUi.pan_SexChoose->mVisible;
    if (sender != nullptr && (sender == mUi.Piccon_UPDownL || sender == mUi.Piccon_UPDownS)) {
        PostSound(kSoundConfirm);
        SetSexPanVisible(!open);
        return;
    }
    // The number doubles as the search type passed to the controller and as the value OnEventShow
    // compares with mLBSRankType; -1 means the click hit no toggle.
    const int filter = sender == nullptr         ? -1
                       : sender == mUi.tog_All   ? 0
                       : sender == mUi.tog_Man   ? 1
                       : sender == mUi.tog_Woman ? 2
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
    // A click anywhere else closes an open filter without changing the choice.
    if (open) SetSexPanVisible(false);
}

void MainWindowLBSRank::OnEventButtonClick(ZoGUIEventArgs& args) {
    BoundPage::OnEventButtonClick(args);
    ZoGUIControl* sender = args.mSender;
    if (sender == nullptr || Animating() || !mVisible || !mCanTouch || mComponent == nullptr) return;
    // Handled before the check on mListLoaded, so the player can leave while the list is still
    // loading.
    if (sender == mUi.btn_Back) {
        PostSound(kSoundBack);
        ClearRankList();
        // The stack is popped first: when the list panel's hide ends at once (as after the messages
        // page, which hid this page while the panel stayed up), the close goes to what lies below.
        mComponent->PopUIStatus();
        ShowControlIf(mUi.pan_ChallengeList, false, true);
        // Comes after ClearRankList, when the rows that showed these avatars have been removed.
        if (UserImageMgr::self != nullptr) UserImageMgr::self->ClearUserImageTexture();
        return;
    }
    if (!mListLoaded) return;
    if (sender == mUi.btn_clearquit) {
        PostSound(kSoundConfirm);
        // Set before the request goes out, so a second click is ignored until SetCanTouch is
        // called.
        mCanTouch = false;
        mComponent->ClearLBS();
    } else if (sender == mUi.btn_more) {
        PostSound(kSoundButton);
        ShowControlIf(mUi.panel_Pause, true, true);
        ShowControlIf(mUi.pic_PauseBG, true);
    } else if (sender == mUi.btn_cancel) {
        PostSound(kSoundBack);
        ShowControlIf(mUi.panel_Pause, false, true);
        HideControl(mUi.pic_PauseBG);
    } else if (sender == mUi.btn_check) {
        PostSound(kSoundConfirm);
        mCanTouch = false;
        // Set before the mail request, so the controller already knows to open the messages when
        // the list arrives.
        mComponent->mOpenMessagesOnMail = true;
        HubMail(PanelType_LBSRank)->GetMailList(0, kMessageMailCount, kMessageMailType);
    } else if (RankAchievementButton(mUi.ChallengeList, args)) {
        PostSound(kSoundButton);
    }
}

// Each row has its own copy of the button, so it is recognised by its name and by lying inside the
// list. The row's index then selects the player, which works because rows and players share the
// same order. Returns false if the click was something else or the index no longer fits.
bool MainWindowLBSRank::RankAchievementButton(ZoGUIListBoxCol* list, ZoGUIEventArgs& args) {
    ZoGUIControl* sender = args.mSender;
    if (list == nullptr || sender == nullptr || !list->WasDescendant(sender) || sender->mName != "btn_Achievement1")
        return false;
    ZoGUIListBoxAdvItem* row = list->GetItem(sender);
    Player* player = SignedInPlayer();
    if (row == nullptr || player == nullptr || mComponent == nullptr || PanelCenter::self == nullptr) return false;
    const auto& players = player->GetLBSSystem().GetLBSRankList();
    const int index = row->GetIndex();
    if (index < 0 || static_cast<std::size_t>(index) >= players.size()) return false;
    const LocalPlayerInfoLBS& entry = players[static_cast<std::size_t>(index)];
    const UIStatus top = mComponent->TopUIStatus();
    if (entry.openId == player->GetOpenId() && top != kUIStatusFriendRank) {
        if (auto* profile = ZoDynamicCast<AchievementImpl>(PanelCenter::self->GetPanel(PanelType_Achievement, true)))
            profile->RefreshData(entry);
        // Pushed before the hide below, because OnEventHide opens the profile named by the top
        // status. The profile has been given its data by then.
        mComponent->PushUIStatus(kUIStatusFriendRank);
        ShowControlIf(mUi.pan_ChallengeList, false, true);
    } else if (top != kUIStatusNearby) {
        if (auto* profile =
                ZoDynamicCast<AchievementImplLBS>(PanelCenter::self->GetPanel(PanelType_AchievementLBS, true)))
            profile->RefreshData(entry);
        mComponent->PushUIStatus(kUIStatusNearby);
        ShowControlIf(mUi.pan_ChallengeList, false, true);
    }
    return true;
}

void MainWindowLBSRank::OnEventListBoxItemShow(ZoGUIEventArgs& args) {
    BoundPage::OnEventListBoxItemShow(args);
    ZoGUIListBoxCol* list = mUi.ChallengeList;
    // Item events of other lists are left to the base class.
    if (args.mSender != list) return;
    RankRows::ShowScrollHints(list, mUi.pic_UpArrow, mUi.pic_DownArrow);
    Player* player = SignedInPlayer();
    auto* row = ZoDynamicCast<ZoGUIListBoxAdvItem>(reinterpret_cast<ZoGUIControl*>(args.mParam2));
    const auto index = static_cast<std::size_t>(args.mParam1);
    NearbyRowBinder cells;
    if (player == nullptr || row == nullptr || !cells.Bind(row)) return;
    const auto& players = player->GetLBSSystem().GetLBSRankList();
    // The player list may be shorter by the time the row is drawn; such a row stays unfilled.
    if (index >= players.size()) return;
    const LocalPlayerInfoLBS& e = players[index];
    const bool own = e.openId == player->GetOpenId();

    ZoGUIPictureCondition* sex = cells.PicCon_Sex;
    // A detail of 1 gives frame 0 and 2 gives frame 1; any other value shows no mark.
    ShowControlIf(sex, e.detail == 1 || e.detail == 2);
    if (e.detail == 1 || e.detail == 2) RankRows::SetFrame(sex, e.detail == 1 ? 0 : 1);
    ZoGUILabel* rank = cells.lab_Rank;
    ShowControlIf(rank, true);
    // Ranks count from 0, so rank 0 reads as 1. Widening first keeps the addition from overflowing
    // at the largest value.
    RankRows::SetText(rank, std::to_string(static_cast<std::int64_t>(e.rankNum) + 1));
    row->mUserText = e.openId;
    ZoGUIPictureCondition* top = cells.picc_past5;
    // The unsigned comparison also rejects a negative rank, which becomes a very large number.
    // Ranks 0, 1 and 2 get the mark, and only when the list has at least kShortList players.
    const bool topThree = players.size() >= kShortList && static_cast<std::uint32_t>(e.rankNum) <= 2;
    ShowControlIf(top, topThree);
    if (topThree) RankRows::SetFrame(top, static_cast<unsigned long>(e.rankNum));

    RankRows::AskAvatar(row, &MainWindowLBSRank::UserImage_CallBack, e.openId, e.headUrl, e.isNpc);

    // Name and suffix, drawn as text; the sex mark follows them.
    if (ZoGUIRichText* name = cells.lab_name; name->mRichElemList.size() >= 2) {
        // Element 0 holds the name and element 1 the suffix; the suffix is set first because the
        // name gets the room it leaves.
        ZoGUIRichText::RichElem suffix = name->mRichElemList[1];
        const std::string suffixText = e.lbs.flag == 0 && !own ? UIText(kTextNotHere) : std::string();
        suffix.mText = Wide(suffixText);
        suffix.mTextKey.clear();
        name->SetRichElem(1, suffix);
        const float width = name->mRenderSZ.ToReal(name->mAcceptSZLS).x;
        const unsigned used = GetStringWidth(name, 1, suffixText);
        // With a label 200 wide and a suffix of 60, the name has 140. A suffix wider than the
        // label leaves 0 instead of wrapping around as an unsigned subtraction would.
        const unsigned left = width > used ? static_cast<unsigned>(width) - used : 0;
        ZoGUIRichText::RichElem first = name->mRichElemList[0];
        first.mText = AddDotStringSet(name, 0, e.name, left, 3);
        first.mTextKey.clear();
        name->SetRichElem(0, first);
        name->SplitElem();
        // The panel may still be scaled by its show animation. Its scale is put back to 1 before
        // the sex mark is placed, so that the end of the text is measured at full size.
        if ((mUi.pan_ChallengeList->mScale.x != 1.0f || mUi.pan_ChallengeList->mScale.y != 1.0f)) {
            mUi.pan_ChallengeList->mScale = ZoVector2(1.0f, 1.0f);
            mUi.pan_ChallengeList->RecalcRecur();
        }
        SetToLabelEnd(name, first.mText + suffix.mText, sex);
    }

    RankRows::FillScore(row, e, own, *player);

    // Distance, in 64 bits from the page's own position.
    const std::int64_t dx = static_cast<std::int64_t>(static_cast<std::int32_t>(e.lbs.value1)) - mOwnPosition[0];
    // Two 32-bit positions can differ by more than 32 bits hold, for example 2000000000 and
    // -2000000000, so one side is widened before subtracting.
    const std::int64_t dy = static_cast<std::int64_t>(static_cast<std::int32_t>(e.lbs.value2)) - mOwnPosition[1];
    std::string miles = SafeFormat(UIText(kTextDistance), {FormatArg::Text(std::to_string(DistanceShown(dx, dy)))});
    if (miles.size() > kMaxFormatted) miles.resize(kMaxFormatted);
    RankRows::SetText(cells.lab_miles, miles);
    RankRows::SetFrame(cells.PicCon_BG, own ? 1 : 0);

    RankRows::FillProgress(row, e, *player);
    RankRows::FillPet(row, e, own, *player);
}

// ---- Avatars ----

void MainWindowLBSRank::UserImage_CallBack(const char* key, int) {
    // Static, because the picture may arrive long after the request: the page is looked up again
    // by its panel type, and nothing happens if it is not found.
    if (key == nullptr || PanelCenter::self == nullptr) return;
    if (auto* page = ZoDynamicCast<MainWindowLBSRank>(PanelCenter::self->GetPanel(kPanelType, false)))
        page->SetRankImageContent(key);
}

void MainWindowLBSRank::SetRankImageContent(const std::string& key) { RankRows::PutAvatar(mUi.ChallengeList, key); }

}  // namespace VeyGame
