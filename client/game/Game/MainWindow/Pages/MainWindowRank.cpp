// The lobby page's friends' rank list: a page of 30 friends (and the player) by weekly score with
// the invite row after them, the heart buttons and their countdowns, the weekly reset text, the
// load-more rows, the own row's scroll position, avatars, pets and memberships.

#include <algorithm>
#include <cstdio>
#include <string>

#include "AchievementImpl.h"
#include "ControlLookup.h"
#include "CvPlatformUtil.h"
#include "GameNetHandlerBattle.h"
#include "GameNetHandlerFriend.h"
#include "GameNetHandlerSession.h"
#include "GiftController.h"
#include "LabelText.h"
#include "LobbyAction.h"
#include "MainWindow.h"
#include "MainWindowComp.h"
#include "MessageInfo.h"
#include "PanelCenter.h"
#include "PetSystem.h"
#include "Player.h"
#include "PlayerUrlUtil.h"
#include "PopupGUI.h"
#include "PuzzleSystem.h"
#include "RankRows.h"
#include "SafeFormat.h"
#include "SignedInPlayer.h"
#include "StringHelpers.h"
#include "TextId.h"
#include "UIText.h"
#include "UserImageMgr.h"
#include "VeyTutorial.h"
#include "ZoGUIActorKeyCtrl.h"
#include "ZoGUIActorKeyCtrlScroll.h"
#include "ZoGUIButton.h"
#include "ZoGUIEvent.h"
#include "ZoGUILabel.h"
#include "ZoGUILabelCondition.h"
#include "ZoGUIListBox.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIRemotePicture.h"
#include "ZoMemberSlot.h"
#include "ubxDebug.h"

namespace VeyGame {

namespace {

// The formatted texts are cut to this many bytes.
constexpr std::size_t kMaxFormatted = 255;
// Log-in platforms: the chat app, the IM app, a guest.
constexpr std::int32_t kPlatformChat = 1;
// Platforms 1 and 2 choose the picture of the invite row; the guest platform blocks inviting and
// the heart tutorial.
constexpr std::int32_t kPlatformIm = 2;
constexpr std::int32_t kPlatformGuest = 5;
// New-player flags: the heart tutorial and the invite tutorial are behind the player.
constexpr int kFlagHeartTutorial = 13;
// Both flag numbers also serve as the tutorial action passed to VeyTutorial::StartAction.
constexpr int kFlagInviteTutorial = 14;
// Heart-button picture indices.
constexpr unsigned long kHeartReady = 0;
constexpr unsigned long kHeartCooling = 1;
// The own row shows whether the player accepts hearts, not whether one can be sent. The none
// picture is for NPCs and friends whose heart control is off.
constexpr unsigned long kHeartOwnOn = 2;
constexpr unsigned long kHeartOwnOff = 3;
constexpr unsigned long kHeartNone = 5;
// Seconds a tap during the cool-down shows the countdown.
constexpr std::uint64_t kCountdownOnTap = 3;
constexpr int kRankKindWeek = 0;
constexpr std::uint64_t kDay = 86400;
constexpr std::uint64_t kHour = 3600;

bool IsGuest() { return CvPlatformUtil::GetIns()->GetLoginPlatform() == kPlatformGuest; }

// A translation with its one placeholder filled, within the byte limit.
std::string FormatText(std::int32_t id, const std::string& value) {
    // The text is cut after the value is filled in, so the limit covers the finished text.
    std::string text = SafeFormat(UIText(id), {FormatArg::Text(value)});
    if (text.size() > kMaxFormatted) text.resize(kMaxFormatted);
    return text;
}

// Controls bound from a row can be null; this makes setting their picture a no-op instead of a
// crash.
void SetIndex(ZoGUIPictureCondition* picture, unsigned long index) {
    if (picture != nullptr) picture->SetIndex(index);
}

// The list event carries the row's pointer as a number in mParam2. The checked cast gives null for
// a control of another type.
ZoGUIListBoxAdvItem* RowOf(ZoGUIEventArgs& args) {
    return ZoDynamicCast<ZoGUIListBoxAdvItem>(reinterpret_cast<ZoGUIControl*>(args.mParam2));
}

// sendticketcd is the server time at which the cool-down ends, and that moment already counts as
// ready: with 1000 stored, time 999 is too early and 1000 is fine.
bool HeartReady(const LocalPlayerInfo& entry, const Player& player) {
    return entry.sendticketcd <= player.GetServerMoniTime();
}

// The item of the list (a row) that holds control, or null.
ZoGUIListBoxAdvItem* RowHolding(ZoGUIListBoxCol* list, ZoGUIControl* control) {
    return list != nullptr && control != nullptr ? list->GetItem(control) : nullptr;
}

// A player's name icon is valid while the local time since it was set is within its validity.
bool NameIconValid(const Player& player, std::uint32_t icon) {
    // Just the icon currently worn can be valid. The loop reads at most 10 entries even if the
    // data claims more, and the first entry with the id decides.
    const PkgCS::nameicondata& data = player.GetNameIconData();
    if (data.currentIconId != icon) return false;
    const std::uint32_t count = std::min<std::uint32_t>(data.iconsCount, 10);
    for (std::uint32_t i = 0; i < count; ++i) {
        if (data.icons[i].iconId == icon)
            return Player::GetDeviceTime() - player.GetNameIconTime() <=
                   static_cast<std::int64_t>(data.icons[i].iconTime);
    }
    return false;
}

}  // namespace

// Hours are not folded into days: 90061 seconds give 25:01:01.
std::string MainWindow::CountdownText(std::uint64_t seconds) {
    char text[48];
    std::snprintf(text, sizeof text, "%llu:%02u:%02u", static_cast<unsigned long long>(seconds / kHour),
                  static_cast<unsigned>(seconds % kHour / 60), static_cast<unsigned>(seconds % 60));
    return text;
}

// Chooses between days, hours and no text, rounding up by adding one. 172800 seconds left make
// 172800 / 86400 + 1 = 3 days; 86399 seconds make day 1 and so fall through to 86399 / 3600 + 1 =
// 24 hours; 604800 seconds make 8 days and give an empty text.
std::string MainWindow::RankResetText(std::uint64_t scoreTime, std::uint64_t serverTime) {
    // A time already reached reads as one hour. The test also keeps the unsigned subtraction below
    // from wrapping to a huge number.
    if (scoreTime <= serverTime) return FormatText(kTextRanksResetHours, "1");
    const std::uint64_t left = scoreTime - serverTime;
    const std::uint64_t days = left / kDay + 1;
    if (days >= 8) return std::string();
    if (days >= 2) return FormatText(kTextRanksResetDays, std::to_string(days));
    return FormatText(kTextRanksResetHours, std::to_string(left / kHour + 1));
}

// ---- Page layout ----

void MainWindow::ClearRankList() { mUi.ChallengeList->DelItemAll(); }

// Adds rows from start to the end of the entries; the second argument is ignored. With 45 entries
// and a start of 30 it adds 15 rows.
void MainWindow::AddRankList(unsigned start, unsigned) {
    Player* player = SignedInPlayer();
    if (player == nullptr) return;
    // A start at or past the entries adds nothing (the count would wrap around).
    const std::size_t entries = player->GetRankCount();
    if (start >= entries) return;
    mUi.ChallengeList->AddItem(start, entries - start);
}

// Rebuilds the page from nothing: rows deleted, scrolling stopped at the top, load-more rows set
// for the page's place in the whole ranking, then the friends and the invite row added.
// ShowRankList fills the rows.
void MainWindow::RefreshRankList() {
    Player* player = SignedInPlayer();
    if (player == nullptr) return;
    CheckActivityDot();
    ZoGUIListBoxCol* list = mUi.ChallengeList;
    if (list == nullptr) return;
    list->DelItemAll();
    list->SetVScrollValue(0);
    if (list->mVScrollCtrl != nullptr) list->mVScrollCtrl->mPlay = false;
    // The list's user text holds the number of rows. Until the count is known, -1 stands there,
    // which ShowRankList reads as 0 rows and so finds no invite row.
    list->mUserText = "-1";

    const std::int32_t page = player->GetFirstRankPage();
    const std::uint32_t total = player->mFriendRankTotal;
    // Rounds up: 61 friends at 30 a page give 2 + 1 = 3 pages, numbered 0 to 2.
    const std::int64_t pages = total / kRankPageRows + (total % kRankPageRows != 0 ? 1 : 0);
    // Both load-more rows are shown first because an earlier refresh may have hidden them. Then
    // the first page hides the head and the last page hides the tail.
    ShowControlIf(list->mHeadItem, true);
    ShowControlIf(list->mTailItem, true);
    list->mHeadShown = true;
    list->mTailShown = true;
    if (page <= 0) {
        list->mHeadShown = false;
        HideControl(list->mHeadItem);
    }
    const bool lastPage = page == pages - 1;
    if (lastPage) {
        list->mTailShown = false;
        HideControl(list->mTailItem);
    }

    const int first = player->GetIndexByOpenId(player->GetFirstRankOpenId());
    // Without the page's first entry the list stays empty and its user text stays at -1.
    if (first < 0) return;
    const std::size_t count = player->GetRankCount();
    // One row more than the friends on the page, for the invite row. With pages of 30 and the page
    // starting at entry 30, 45 entries give 45 - 30 + 1 = 16 rows, and 70 entries give a full page
    // of 31.
    const std::size_t rows = count < static_cast<std::size_t>(first) + kRankPageRows
                                 ? count - static_cast<std::size_t>(first) + 1
                                 : kRankPageRows + 1;
    // Stored before the rows are added, so the count is in place whenever ShowRankList fills one
    // of them.
    list->mUserText = std::to_string(rows);
    list->AddItem(0, rows);
    list->mTailShown = !lastPage;
}

// ---- Row content ----

void MainWindow::ShowRankList(ZoGUIEventArgs& args) {
    // Fills one row. mParam1 is its index within the page and mParam2 the row itself. A row may
    // have been filled before, so the code sets both the shown and the hidden state of its parts.
    ZoGUIListBoxCol* list = mUi.ChallengeList;
    ZoGUIListBoxAdvItem* row = RowOf(args);
    if (list == nullptr || row == nullptr) return;
    const unsigned long index = static_cast<unsigned long>(args.mParam1);
    // Scroll hints: shown while the first (last) row is off screen.
    RankRows::ShowScrollHints(list, mUi.pan_ChallengeList_pic_UpArrow, mUi.pan_ChallengeList_pic_DownArrow);

    Player* player = SignedInPlayer();
    if (player == nullptr) return;
    const int first = player->GetIndexByOpenId(player->GetFirstRankOpenId());
    if (first < 0) return;
    // Turns the index within the page into one within the player's rank entries: row 4 of a page
    // starting at entry 30 is entry 34.
    const std::size_t entryIndex = static_cast<std::size_t>(first) + index;
    // The maximum turns the -1 of a list without a known count into 0 before the unsigned cast.
    const std::size_t rows = static_cast<std::size_t>(std::max(0L, std::atol(list->mUserText.c_str())));
    RankRowBinder cells;
    if (!cells.Bind(row)) return;
    ZoGUIControl* normal = cells.NormalItem;
    ZoGUIControl* invite = cells.InviteItem;
    ZoGUIControl* profile = cells.btn_Achievement1;

    // The page's last row is the invite row. With a first entry of 30 and 16 rows that is entry
    // 45, index 15. It has to be caught before the entry lookup below, since on the last page
    // there is no such entry.
    if (rows > 0 && entryIndex == static_cast<std::size_t>(first) + rows - 1) {
        HideControl(normal);
        ShowControlIf(invite, true);
        mInviteRowIndex = static_cast<std::int32_t>(index);
        // Friend rows keep their openId here, and the click and refresh methods look entries up by
        // it. The invite row carries 0 in its place.
        row->mUserText = "0";
        HideControl(profile);
        const std::int32_t platform = CvPlatformUtil::GetIns()->GetLoginPlatform();
        auto* kind = cells.picc_Defult;
        if (platform == kPlatformChat) SetIndex(kind, 0);
        if (platform == kPlatformIm) SetIndex(kind, 1);
        // Has to follow the lines that show the invite part, as it hides it again when the login
        // switch is on. The row itself still takes its place in the list.
        if (player->mLoginSwitch8) {
            HideControl(invite);
            HideControl(cells.ZoGUIPicture_);
        }
        return;
    }
    // The next line takes a reference by index, so an index past the entries must not reach it.
    if (entryIndex >= player->GetRankCount()) return;
    LocalPlayerInfo& entry = player->GetPlayerBaseInfoByIndex(static_cast<unsigned>(entryIndex));
    const bool own = entry.openId == player->GetOpenId();

    ShowControlIf(normal, true);
    HideControl(invite);
    ShowControlIf(profile, true);

    // Rank: medals for the first three, the number beside them.
    const std::int32_t rank = entry.rankNum;
    auto* medals = cells.lab_Medals;
    auto* rankLabel = cells.lab_Rank;
    auto* rankLarge = cells.lab_RankL;
    HideControl(cells.lab_Nolist);
    // rankNum counts from 0, the shown number from 1.
    const std::string number = std::to_string(static_cast<std::int64_t>(rank) + 1);
    if (rank < 3) {
        ShowControlIf(medals, true);
        RankRows::SetText(medals, number);
        HideControl(rankLabel);
        HideControl(rankLarge);
    } else {
        // Numbers of three digits and more go to the other label: rank 98 shows 99 in lab_Rank,
        // rank 99 shows 100 in lab_RankL.
        HideControl(medals);
        ShowControlIf(rankLabel, rank < 99);
        ShowControlIf(rankLarge, rank >= 99);
        RankRows::SetText(rank < 99 ? rankLabel : rankLarge, number);
    }
    auto* medal = cells.PicCon_Medals;
    // The rank is also the picture index, so a negative one must be kept from the unsigned cast.
    ShowControlIf(medal, rank >= 0 && rank <= 2);
    if (rank >= 0 && rank <= 2) medal->SetIndex(static_cast<unsigned long>(rank));
    auto* past30 = cells.picc_past30;
    // Marks the top three rows of a later page, picture 0 to 2 by row. On the second page these
    // are ranks 30, 31 and 32.
    ShowControlIf(past30, rank >= 30 && index < 3);
    if (rank >= 30 && index < 3) SetIndex(past30, index);

    // Avatar: the placeholder until the picture arrives.
    row->mUserText = entry.openId;
    RankRows::AskAvatar(normal, &MainWindow::UserImage_CallBack, entry.openId, entry.headUrl, entry.isNpc);

    // The name as plain text, cut with dots to the label.
    if (ZoGUILabel* name = cells.lab_name) {
        // A negative width is raised to 0 first, because converting a negative float to unsigned
        // is undefined.
        const unsigned width = static_cast<unsigned>(std::max(0.0f, name->mRenderSZ.ToReal(name->mAcceptSZLS).x));
        const std::wstring cut = AddDotStringSet(name, entry.name, width, 3);
        // The label is laid out again only if the cut name differs from what it already shows.
        if (cut != name->mText) {
            name->mText = cut;
            name->mTextKey.clear();
            name->Retext();
        }
    }
    RankRows::SetText(cells.lab_level, std::to_string(Player::GetBaseInfoLevel(entry)));
    // The sending mark lives in the entry, not in the row, so a row filled again while a heart is
    // under way still shows the loading sign.
    ShowControlIf(cells.NormalItem_Panel_LoadingHeart, entry.sending);
    auto* vip = cells.picc_KoVIPIcon;
    // Kind 1 uses picture 0 and kind 2 picture 1; other kinds hide the icon.
    // OnPlayerVipInfoChanged repeats this rule and must change with it.
    SetVisibleAtOnce(vip, entry.vipKind == 1 || entry.vipKind == 2);
    if (entry.vipKind == 1 || entry.vipKind == 2) SetIndex(vip, entry.vipKind == 2 ? 1 : 0);

    RankRows::FillScore(normal, entry, own, *player);
    auto* nameIcon = cells.picc_buysocre;
    // The name icon and both animations are cleared first, and then the own row alone may turn one
    // pair on again.
    HideControl(nameIcon);
    auto* iconAnim1 = cells.pic_Anibuyscore1;
    auto* iconAnim2 = cells.pic_Anibuyscore2;
    ShowControlIf(iconAnim1, false, true);
    ShowControlIf(iconAnim2, false, true);
    if (own) {
        // NameIconValid compares with the single icon worn, so at most one of these two tests
        // holds.
        if (NameIconValid(*player, 2)) {
            ShowControlIf(nameIcon, true);
            SetIndex(nameIcon, 0);
            ShowControlIf(iconAnim1, true, true);
        } else if (NameIconValid(*player, 1)) {
            ShowControlIf(nameIcon, true);
            SetIndex(nameIcon, 1);
            ShowControlIf(iconAnim2, true, true);
        }
    }

    // Heart button and its countdown.
    auto* heart = cells.PicCon_giveheart;
    const bool accepts = player->GetHeartControl(entry.openId);
    const std::uint64_t now = player->GetServerMoniTime();
    // The order of the cases matters: an NPC gets no heart whatever its other data say, and the
    // own row is settled before the cool-down is looked at.
    if (entry.isNpc) {
        SetIndex(heart, kHeartNone);
    } else if (own) {
        SetIndex(heart, accepts ? kHeartOwnOn : kHeartOwnOff);
    } else if (accepts) {
        SetIndex(heart, entry.sendticketcd <= now ? kHeartReady : kHeartCooling);
    } else {
        SetIndex(heart, kHeartNone);
    }
    auto* countdown = cells.lab_lefttime;
    if (own || entry.sendticketcd <= now) {
        HideControl(countdown);
    } else {
        // Reached only with sendticketcd above now, so the unsigned difference cannot wrap.
        RankRows::SetText(countdown, std::to_string(entry.sendticketcd - now));
        ShowControlIf(countdown, true);
    }
    auto* background = cells.PicCon_BG;
    SetIndex(background, own ? 1 : 0);

    RankRows::FillProgress(normal, entry, *player);
    RankRows::FillPet(normal, entry, own, *player);
}

// ---- Row clicks ----

bool MainWindow::RankAchievementButton(ZoGUIListBoxCol* list, ZoGUIEventArgs& args) {
    ZoGUIControl* sender = args.mSender;
    if (!mRankListReady || list == nullptr || sender == nullptr || !list->WasDescendant(sender)) return false;
    if (sender->mName == "btn_Achievement1") {
        ZoGUIListBoxAdvItem* row = RowHolding(list, sender);
        if (row == nullptr) return false;
        Player* player = SignedInPlayer();
        LocalPlayerInfo* entry = player != nullptr ? player->GetPlayerBaseInfoByUin(row->mUserText) : nullptr;
        // A click on an NPC or on a row without an entry is used up without opening a profile.
        if (entry != nullptr && !entry->isNpc && PanelCenter::self != nullptr) {
            if (auto* profile =
                    ZoDynamicCast<AchievementImpl>(PanelCenter::self->GetPanel(PanelType_Achievement, true)))
                profile->RefreshData(*entry);
            // The profile panel has its data before the action is noted, so it is filled by the
            // time the lobby acts on it.
            mPendingAction = kLobbyActionProfile;
            SetSwiperChildAnimPlay(false);
        }
        return true;
    }
    if (sender->mName == "btn_invite") {
        // While the loading sign is up, taps on the invite button are swallowed.
        if (mUi.Panel_LoadingHeart->mVisible) return true;
        if (IsGuest()) {
            if (PopupGUI::self != nullptr)
                PopupGUI::self->ShowMessage(kMessageTypePopUpQu, {UIText(kTextGuestRefused)}, kMessageButtonNone);
            return true;
        }
        Player* player = SignedInPlayer();
        // A missing player counts as having finished the tutorial, which leads to the plain
        // invite.
        const bool tutorialDone = player == nullptr || player->GetNewPlayerFlag(kFlagInviteTutorial);
        if (tutorialDone) {
            if (CvPlatformUtil::GetIns()->mShareEnabled && mComponent != nullptr) mComponent->TryInviteFriend();
        } else if (VeyTutorial::self != nullptr) {
            VeyTutorial::self->StartAction(kFlagInviteTutorial);
        }
        return true;
    }
    return false;
}

// Handles the heart button. On the own row it switches accepting hearts on or off, on a friend's
// row it sends a heart or shows the countdown. Once the list is ready and a player signed in, a
// click inside the list returns true even when nothing is done.
bool MainWindow::RankListButtonClick(ZoGUIEventArgs& args) {
    ZoGUIControl* sender = args.mSender;
    ZoGUIListBoxCol* list = mUi.ChallengeList;
    if (!mRankListReady || list == nullptr || sender == nullptr || !list->WasDescendant(sender)) return false;
    Player* player = SignedInPlayer();
    if (player == nullptr) return false;
    if (sender->mName != "btn_giveheart") return true;
    ZoGUIListBoxAdvItem* row = RowHolding(list, sender);
    if (row == nullptr) return true;
    // A copy, so the id stays the same even if the row's text is replaced while the click is
    // handled.
    const std::string openId = row->mUserText;
    LocalPlayerInfo* entry = player->GetPlayerBaseInfoByUin(openId);
    if (entry == nullptr) return true;
    if (openId == player->GetOpenId()) {
        GameNetHandler* hub = GameNetHandler::GetInstance();
        // Turning hearts off asks first and goes on in UnAcceptHeartConform. Turning them on is
        // sent directly.
        if (player->GetHeartControl(openId)) {
            MessageInfo info;
            info.type = kMessageTypePopUpHeart;
            info.texts = {UIText(kTextTurnOffQuestion), "", UIText(kTextTurnOnAgainTip)};
            info.kind1 = kMessageButtonTurnOff;
            info.kind2 = kMessageButtonLater;
            info.imageName = player->GetOpenId();
            // The callback slot is allocated here and goes along with info to the popup. If there
            // is no popup, DeleteCallbacks below has to release it, or it would leak.
            info.buttonCallback = new ZoMemberSlot2<MainWindow, int, void*>(this, &MainWindow::UnAcceptHeartConform);
            if (PopupGUI::self != nullptr) {
                PopupGUI::self->ShowMessage(info);
            } else {
                info.DeleteCallbacks();
            }
        } else if (hub != nullptr) {
            // A named local on purpose: it lives to the end of the block and so covers the
            // request. An unnamed temporary would be destroyed before the request is made.
            const PageAsking asking(PanelType_MainWindow);
            hub->ReqControlHeartOp(true);
        }
        return true;
    }
    // Until the heart tutorial is done, a tap on a friend's heart starts it and sends nothing. A
    // guest's tap is used up without either.
    if (!player->GetNewPlayerFlag(kFlagHeartTutorial)) {
        if (!IsGuest() && VeyTutorial::self != nullptr) VeyTutorial::self->StartAction(kFlagHeartTutorial);
        return true;
    }
    if (entry->isNpc || !player->GetHeartControl(openId)) return true;
    // The loading sign, the sending mark and the inactive button are set together before the
    // request, so a second tap cannot send twice. UpdateRankStatus or UpdateRankStatusError takes
    // all three back.
    if (HeartReady(*entry, *player)) {
        RankRowBinder cells;
        if (cells.Bind(row)) ShowControlIf(cells.NormalItem_Panel_LoadingHeart, true);
        entry->sending = true;
        SetControlActive(sender, false);
        if (GameNetHandler* hub = GameNetHandler::GetInstance()) {
            // This request is made before the PageAsking object exists, so just the heart request
            // below runs within its lifetime.
            hub->ReqHeartBeat();
            const PageAsking asking(PanelType_MainWindow);
            hub->ReqSendHeart(openId, entry->name);
        }
    } else {
        // Opens a short window in which UpdateChallengeList shows the countdown. A tap at server
        // time 1000 stores 1003: the text shows at 1000 to 1002 and hides at 1003.
        entry->displayStamp = player->GetServerMoniTime() + kCountdownOnTap;
    }
    return true;
}

// The answer to the question asked in RankListButtonClick. Button 0 sends the request to stop
// accepting hearts; other buttons change nothing.
void MainWindow::UnAcceptHeartConform(int button, void*) {
    if (button != 0) return;
    if (GameNetHandler* hub = GameNetHandler::GetInstance()) {
        const PageAsking asking(PanelType_MainWindow);
        if (hub->GetPlayer() != nullptr) hub->ReqControlHeartOp(false);
    }
}

// ---- Heart results and the per-frame refresh ----

void MainWindow::UpdateRankStatus(const std::string& openId, int status) {
    Player* player = SignedInPlayer();
    if (player == nullptr || status != 0) return;
    LocalPlayerInfo* entry = player->GetPlayerBaseInfoByUin(openId);
    if (entry == nullptr) return;
    const std::uint64_t now = player->GetServerMoniTime();
    for (unsigned long i = 0; i < mUi.ChallengeList->GetItemCount(); ++i) {
        ZoGUIListBoxAdvItem* row = mUi.ChallengeList->GetItem(i);
        if (row == nullptr || row->mUserText != openId) continue;
        RankRowBinder cells;
        if (!cells.Bind(row)) continue;
        auto* heart = cells.PicCon_giveheart;
        if (openId == player->GetOpenId()) {
            SetIndex(heart, player->GetHeartControl(openId) ? kHeartOwnOn : kHeartOwnOff);
            // The own row has no send under way, so it skips the clean-up at the end of the loop.
            continue;
        }
        if (player->GetHeartControl(openId)) {
            if (entry->sendticketcd <= now) {
                SetIndex(heart, kHeartReady);
            } else {
                SetIndex(heart, kHeartCooling);
                auto* countdown = cells.lab_lefttime;
                // The branch guarantees a positive remainder. UpdateChallengeList later decides
                // whether the countdown stays visible.
                RankRows::SetText(countdown, CountdownText(entry->sendticketcd - now));
                ShowControlIf(countdown, true);
                ShowControlIf(cells.lab_Send, true, true);
            }
        } else {
            SetIndex(heart, kHeartNone);
        }
        // Takes back what the tap in RankListButtonClick set, so the button can be used again.
        HideControl(cells.NormalItem_Panel_LoadingHeart);
        entry->sending = false;
        SetControlActive(cells.btn_giveheart, true);
    }
}

// After a failed send the loading sign, sending mark and inactive button are undone, but the heart
// picture is left as it is, so the player can try again.
void MainWindow::UpdateRankStatusError(const std::string& openId) {
    Player* player = SignedInPlayer();
    if (player == nullptr) return;
    for (unsigned long i = 0; i < mUi.ChallengeList->GetItemCount(); ++i) {
        ZoGUIListBoxAdvItem* row = mUi.ChallengeList->GetItem(i);
        if (row == nullptr || row->mUserText != openId) continue;
        RankRowBinder cells;
        if (!cells.Bind(row)) continue;
        HideControl(cells.NormalItem_Panel_LoadingHeart);
        if (LocalPlayerInfo* entry = player->GetPlayerBaseInfoByUin(openId)) entry->sending = false;
        SetControlActive(cells.btn_giveheart, true);
    }
}

// Keeps the hearts and countdowns of friends' rows up to date. It turns a heart to ready when its
// cool-down ends; the way back to cooling is handled by ShowRankList and UpdateRankStatus.
void MainWindow::UpdateChallengeList() {
    Player* player = SignedInPlayer();
    if (player == nullptr) return;
    const std::uint64_t now = player->GetServerMoniTime();
    for (unsigned long i = 0; i < mUi.ChallengeList->GetItemCount(); ++i) {
        ZoGUIListBoxAdvItem* row = mUi.ChallengeList->GetItem(i);
        if (row == nullptr) continue;
        const LocalPlayerInfo* entry = player->GetPlayerBaseInfoByUin(row->mUserText);
        // A row without an entry ends the whole walk, not just this step. RefreshRankList puts the
        // invite row last, so no friend's row comes after it.
        if (entry == nullptr) return;
        // The own row's heart shows the accept setting and has no cool-down to count.
        if (entry->openId == player->GetOpenId()) continue;
        RankRowBinder cells;
        if (!cells.Bind(row)) continue;
        if (!entry->isNpc && player->GetHeartControl(entry->openId) && entry->sendticketcd <= now)
            SetIndex(cells.PicCon_giveheart, kHeartReady);
        auto* countdown = cells.lab_lefttime;
        // Both must hold: the cool-down still runs, and the window opened by a tap has not passed.
        // Otherwise the label is hidden.
        if (entry->sendticketcd > now && now < entry->displayStamp) {
            RankRows::SetText(countdown, CountdownText(entry->sendticketcd - now));
            ShowControlIf(countdown, true);
        } else {
            HideControl(countdown);
        }
    }
}

void MainWindow::RefreshRankTimeReset() {
    Player* player = SignedInPlayer();
    if (player == nullptr) return;
    const LocalPlayerInfo& own = player->GetMyRankInfo();
    if (&own == &LocalPlayerInfo::NullInfo) return;
    ZoGUILabel* label = mUi.lab_lefttime_rank;
    const std::string text = RankResetText(Player::GetScoreTimeByType(own, kRankKindWeek), player->GetServerClock());
    // The text counts whole days or hours and seldom changes, so the label is written only when it
    // differs.
    if (label->GetTextA() != text) label->SetTextA(text);
}

// ---- Load-more rows and the own row's position ----

void MainWindow::SetRankLoad(int which, bool loading) {
    ZoGUIControl* picture = nullptr;
    ZoGUIControl* tip = nullptr;
    ZoGUIControl* button = nullptr;
    if (RankHeadBinder head; which == 0 && head.Bind(mUi.ChallengeList->mHeadItem)) {
        picture = head.pic_Loading;
        tip = head.lab_Loadingtip;
        button = head.btn_Up;
    } else if (RankTailBinder tail; which == 1 && tail.Bind(mUi.ChallengeList->mTailItem)) {
        picture = tail.pic_Loading;
        tip = tail.lab_Loadingtip;
        button = tail.btn_Down;
    } else {
        return;
    }
    ShowControlIf(picture, loading);
    ShowControlIf(tip, loading);
    ShowControlIf(button, !loading);
}

// Scrolls the page so that the own row is in view, with one row above it where there is one.
void MainWindow::PositionMyItem() {
    Player* player = SignedInPlayer();
    ZoGUIListBoxCol* list = mUi.ChallengeList;
    if (player == nullptr || list == nullptr || list->mItemTemplateCtrl == nullptr) return;
    const LocalPlayerInfo& own = player->GetMyRankInfo();
    const unsigned long rows = list->GetItemCount();
    if (&own == &LocalPlayerInfo::NullInfo || rows == 0) return;
    const long rowHeight =
        static_cast<long>(list->mItemTemplateCtrl->mRenderSZ.ToReal(list->mItemTemplateCtrl->mAcceptSZLS).y);
    const long listHeight = static_cast<long>(list->mRenderSZ.ToReal(list->mAcceptSZLS).y);
    // Both the division below and the scroll value need a positive row height.
    if (rowHeight <= 0) return;
    // Rank within the page, less one for the row above: with pages of 30, rank 47 gives 17 and
    // target row 16. The page's first row stays at 0 instead of going negative.
    const std::int32_t m = own.rankNum % static_cast<std::int32_t>(kRankPageRows);
    unsigned long target = m < 1 ? 0 : static_cast<unsigned long>(m - 1);
    // The lowest row that still fills the list; a negative bound lowers nothing (unsigned).
    const long visible = (listHeight + rowHeight - 1) / rowHeight;
    // With a list height of 500 and rows of 80, 579 / 80 makes 7 visible rows; 31 rows then give a
    // bound of 31 - 7 + 2 = 26. A target of 27 is lowered to 26, which scrolls to 2080.
    const unsigned long bound = static_cast<unsigned long>(static_cast<long>(rows) - visible + 2);
    target = std::min(target, bound);
    // A running scroll is stopped before the new value is set, so it cannot carry the list away
    // from it.
    if (list->mVScrollCtrl != nullptr) list->mVScrollCtrl->mPlay = false;
    list->SetVScrollValue(static_cast<long>(target) * rowHeight);
}

// ---- Avatars, pets, memberships, gift boxes ----

void MainWindow::UserImage_CallBack(const char* key, int) {
    // A static callback with no page at hand: the picture may arrive when the lobby is gone, so
    // the page is looked up again and the result dropped if there is none.
    if (key == nullptr || PanelCenter::self == nullptr) return;
    auto* lobby = ZoDynamicCast<MainWindow>(PanelCenter::self->GetPanel(kPanelType, false));
    if (lobby != nullptr) lobby->SetRankImageContent(key);
}

void MainWindow::SetRankImageContent(const std::string& key) { RankRows::PutAvatar(mUi.ChallengeList, key); }

// Shows the front pet on a row. Without a pet system or a front pet the picture is left as it was,
// not hidden.
void MainWindow::UpdatePetHeadIcon(ZoGUIListBoxAdvItem* row) {
    Player* player = SignedInPlayer();
    if (player == nullptr || row == nullptr) return;
    PetSystem* pets = player->GetPetSystem();
    const int species = pets != nullptr ? pets->GetFrontPetType() : 0;
    RankRowBinder cells;
    if (species == 0 || pets == nullptr || !cells.Bind(row)) return;
    ZoGUIPicture* pet = cells.pic_petselected;
    ShowControlIf(pet, true);
    pets->SetPicWithPetHeadAvatar(pet, species);
}

// Just the own row depends on the player's pet, so the other rows are passed over.
void MainWindow::OnPlayerPetChanged() {
    Player* player = SignedInPlayer();
    if (player == nullptr) return;
    for (unsigned long i = 0; i < mUi.ChallengeList->GetItemCount(); ++i) {
        ZoGUIListBoxAdvItem* row = mUi.ChallengeList->GetItem(i);
        if (row != nullptr && row->mUserText == player->GetOpenId()) UpdatePetHeadIcon(row);
    }
}

void MainWindow::OnPlayerVipInfoChanged() {
    Player* player = SignedInPlayer();
    if (player == nullptr) return;
    for (unsigned long i = 0; i < mUi.ChallengeList->GetItemCount(); ++i) {
        ZoGUIListBoxAdvItem* row = mUi.ChallengeList->GetItem(i);
        if (row == nullptr) continue;
        const LocalPlayerInfo* entry = player->GetPlayerBaseInfoByUin(row->mUserText);
        // A row without an entry, as the invite row may be, is skipped and the walk goes on.
        if (entry == nullptr) continue;
        RankRowBinder cells;
        if (!cells.Bind(row)) continue;
        ZoGUIPictureCondition* vip = cells.picc_KoVIPIcon;
        SetVisibleAtOnce(vip, entry->vipKind == 1 || entry->vipKind == 2);
        if (entry->vipKind == 1 || entry->vipKind == 2) SetIndex(vip, entry->vipKind == 2 ? 1 : 0);
    }
}

void MainWindow::RefreshGiftBoxInMainWindow() {
    // Either gift box may be absent, so each is tested on its own.
    if (mGifts[1] != nullptr) mGifts[1]->RefreshGiftBox();
    if (mGifts[0] != nullptr) mGifts[0]->RefreshGiftBox();
}

}  // namespace VeyGame
