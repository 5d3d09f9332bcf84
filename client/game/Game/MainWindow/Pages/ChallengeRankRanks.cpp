// The PvP page's rank list: one rank page of at most 30 players from the challenge system, paged
// through the head and tail buttons, the own row scrolled into view, and the row buttons that
// challenge, answer, poke, switch the player's own PvP and open a player's PvP stage panel.

#include <algorithm>
#include <cstdint>
#include <string>

#include "ChallengeRankImpl.h"
#include "ChallengeSystem.h"
#include "ControlLookup.h"
#include "GameNetHandlerChallenge.h"
#include "LabelText.h"
#include "MainWindowComp.h"
#include "MessageInfo.h"
#include "PVPPlayerInfoImpl.h"
#include "PanelCenter.h"
#include "PanelType.h"
#include "Player.h"
#include "PopupGUI.h"
#include "RankRows.h"
#include "SignedInPlayer.h"
#include "StringHelpers.h"
#include "TextId.h"
#include "UIText.h"
#include "UserImageMgr.h"
#include "ZoGUIActorKeyCtrl.h"
#include "ZoGUIActorKeyCtrlScroll.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIListBox.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoMemberSlot.h"

namespace VeyGame {

namespace {

// The same number rounds up the page count, limits the rows of a page and turns a place into a row
// in PositionMyItem, so the three stay in step.
constexpr int kPvpRankRows = 30;
// The rank kind of the PvP cup count and the rank request's kind for the PvP page.
constexpr int kRankKindPvpCups = 2;
constexpr unsigned kPvpRankRequestKind = 7;
// The switch-off confirmation: its message type and button kinds.
constexpr std::uint32_t kRankSwitchOffBox = 1;
constexpr std::int32_t kRankSwitchOffYes = 2;
constexpr std::int32_t kRankSwitchOffNo = 3;
// Pending challenge kinds: a new challenge, an answer to the rival's.
constexpr std::int32_t kPendingChallenge = 0;
constexpr std::int32_t kPendingAnswer = 1;
// Switch statuses the lobby hands on: the player's own switch changed, a challenge went out.
constexpr int kRankSwitchChanged = 1;
constexpr int kRankChallengeSent = 2;
// Places from this index on are written in the long-number label.
constexpr std::int32_t kRankLongPlace = 99;

// The answer slot of the switch-off confirmation. It holds no page pointer: the page may be
// deleted by a scene switch while the box is up, so the answer looks the page up and does
// nothing when it no longer exists.
class RankSwitchAnswerSlot : public MessageSlot {
public:
    void Invoke(int button, void* data) override {
        if (PanelCenter::self == nullptr) return;
        auto* page = ZoDynamicCast<ChallengeRankImpl>(PanelCenter::self->GetPanel(PanelType_ChallengeRank, false));
        if (page != nullptr) page->UnAcceptPVPConform(button, data);
    }
    void* GetThis() override { return nullptr; }
};

// Null without a signed-in player, so the methods below test only the returned system: when it is
// there, the player is there too and may be used without a test of its own.
ChallengeSystem* RankChallenges(Player* player) { return player != nullptr ? player->GetChallengeSystem() : nullptr; }

// A 32-bit cup count as the pages write it: grouped by three, a minus sign outside the groups.
std::string RankCupText(std::int32_t cups) { return addSplit(cups, 3); }

// The label's text cut with three dots to its width; replaced only when it differs.
void SetRankName(ZoGUILabel* label, const std::string& name) {
    // A width below zero is raised to 0 before the cast, because turning a negative float into an
    // unsigned number is undefined.
    const unsigned width = static_cast<unsigned>(std::max(0.0f, label->mRenderSZ.ToReal(label->mAcceptSZLS).x));
    const std::wstring cut = AddDotStringSet(label, name, width, 3);
    // The cut text is compared, not the full name, since the label holds the cut form; a row shown
    // again with the same name then skips the new layout.
    if (cut == label->mText) return;
    label->mText = cut;
    label->mTextKey.clear();
    label->Retext();
}

// The row's cup picture and the backing beside it, shown or hidden together.
void ShowRankCup(const tpl_PvpRankRowBinder& cells, bool show) {
    ShowControlIf(cells.picc_wincup, show);
    ShowControlIf(cells.pic_BG, show);
}

}  // namespace

// ---- Rebuilding ----

void ChallengeRankImpl::RefreshRankInfo() {
    ZoGUIListBoxCol* list = mUi.pan_PVPRankList_ChallengeList;
    list->DelItemAll();
    list->SetVScrollValue(0);
    if (list->mVScrollCtrl != nullptr) list->mVScrollCtrl->mPlay = false;
    Player* player = SignedInPlayer();
    ChallengeSystem* pvp = RankChallenges(player);
    // The old rows are already gone and the list stands at its top, so without a signed-in player
    // the list stays empty instead of keeping outdated ranks.
    if (pvp == nullptr) return;
    // The list's mUserText carries its row count as text. "-1" stands until rows are added below,
    // and it remains when the page's first player is not among the held ranks.
    list->mUserText = "-1";

    // Both paging items are switched on first, because an earlier page may have hidden them; the
    // tests below then take away the one that leads nowhere.
    ShowControlIf(list->mHeadItem, true, true);
    ShowControlIf(list->mTailItem, true, true);
    list->mHeadShown = true;
    list->mTailShown = true;
    const std::int64_t page = pvp->GetFirstPage();
    const std::int64_t total = pvp->mPvpRankTotal;
    // Rounds up to whole pages and counts from 0: 60 players give (60 + 29) / 30 - 1 = 1, and 61
    // give 2. With no players it is -1, which page 0 does not equal, hence the separate test of
    // total for the tail item.
    const std::int64_t lastPage = (total + kPvpRankRows - 1) / kPvpRankRows - 1;
    if (page == 0) {
        list->mHeadShown = false;
        HideControl(list->mHeadItem);
    }
    if (page == lastPage || total <= 0) {
        list->mTailShown = false;
        HideControl(list->mTailItem);
    }

    // The rows start where the page's first player sits in the held ranks, not at page times 30,
    // so the held list need not begin with the first rank page.
    const int first = pvp->GetIndexByOpenId(pvp->GetFirstOpenId());
    if (first < 0) return;
    const std::size_t held = pvp->GetRankCount();
    const std::size_t start = static_cast<std::size_t>(first);
    // The last page may be short: with 45 players held and a start of 30, 45 is below 60 and 15
    // rows remain; with 75 held the page gets its full 30.
    const std::size_t rows = held < start + kPvpRankRows ? held - start : kPvpRankRows;
    list->mUserText = std::to_string(rows);
    // The rows are added without content. ShowPVPRankList fills each when it comes into view,
    // finding its player again from the first index plus the row index.
    list->AddItem(0, static_cast<unsigned long>(rows));
}

void ChallengeRankImpl::ClearRankList() { mUi.pan_PVPRankList_ChallengeList->DelItemAll(); }

bool ChallengeRankImpl::RankPageButtonClick(const ZoGUIControl* sender) {
    // The null test has to come first: the paging buttons are null until they are bound, and a
    // null sender would otherwise match them.
    if (sender == nullptr || (sender != mBtnUp && sender != mBtnDown)) return false;
    Player* player = SignedInPlayer();
    ChallengeSystem* pvp = RankChallenges(player);
    GameNetHandler* hub = GameNetHandler::GetInstance();
    // The click was on a paging button, so it counts as handled even when nothing can be asked
    // for.
    if (pvp == nullptr || hub == nullptr) return true;
    if (UserImageMgr::self != nullptr) UserImageMgr::self->ClearUserImageTexture();
    // The server answers a page before the first or past the last as it sees fit.
    const int page = pvp->GetFirstPage() + (sender == mBtnUp ? -1 : 1);
    // A named object, so that it lives until the method returns and spans the request; an unnamed
    // temporary would be gone before the next line.
    const PageAsking asking(PanelType_ChallengeRank);
    hub->ReqPVPRank(kPvpRankRequestKind, static_cast<unsigned>(page));
    return true;
}

// ---- Row content ----

void ChallengeRankImpl::ShowPVPRankList(ZoGUIEventArgs& args) {
    ZoGUIListBoxCol* list = mUi.pan_PVPRankList_ChallengeList;
    RankRows::ShowScrollHints(list, mUi.pan_PVPRankList_pic_UpArrow, mUi.pan_PVPRankList_pic_DownArrow);
    auto* row = ZoDynamicCast<ZoGUIListBoxAdvItem>(reinterpret_cast<ZoGUIControl*>(args.mParam2));
    Player* player = SignedInPlayer();
    ChallengeSystem* pvp = RankChallenges(player);
    tpl_PvpRankRowBinder cells;
    if (pvp == nullptr || row == nullptr || !cells.Bind(row)) return;
    // Looked up anew for each row, the same way as in RefreshRankInfo, so that row 4 of a page
    // starting at index 30 reads entry 34. When the page's first player is no longer held, the row
    // is left as it is.
    const int first = pvp->GetIndexByOpenId(pvp->GetFirstOpenId());
    if (first < 0) return;
    LocalPlayerInfo* entry =
        pvp->GetRankEntry(static_cast<std::size_t>(first) + static_cast<std::size_t>(args.mParam1));
    if (entry == nullptr) return;
    const bool own = entry->openId == player->GetOpenId();

    ShowControlIf(cells.NormalItem, true);
    // rankNum counts from 0 while the label counts from 1: 98 is written as "99" in the short
    // label, 99 as "100" in the long one.
    const bool longPlace = entry->rankNum >= kRankLongPlace;
    ZoGUILabel* place = cells.lab_Rank;
    ZoGUILabel* placeLong = cells.lab_RankL;
    ShowControlIf(place, !longPlace);
    ShowControlIf(placeLong, longPlace);
    RankRows::SetText(longPlace ? placeLong : place, std::to_string(static_cast<std::int64_t>(entry->rankNum) + 1));

    // The player's own count comes from his own PvP data, not from the rank entry, so his row
    // follows that record even where the entry holds another number.
    const std::int32_t cups = own ? static_cast<std::int32_t>(player->GetPvpData().pvpScore)
                                  : static_cast<std::int32_t>(Player::GetScoreByType(*entry, kRankKindPvpCups));
    ZoGUILabel* cupCount = cells.lab_Numwin;
    ShowControlIf(cupCount, true);
    RankRows::SetText(cupCount, RankCupText(cups));

    ZoGUIPictureCondition* border = cells.picc_bordercover;
    ZoGUIPicture* richIcon = cells.pic_RichIcon;
    ShowControlIf(border, true);
    // The plain border and the hidden icon are set first because list rows are reused; without
    // this a row could keep the marks of the player it showed before.
    RankRows::SetFrame(border, 0);
    HideControl(richIcon);
    const PkgCS::pvpdata& record = own ? player->GetPvpData() : player->GetOtherPvpData(*entry);
    if (player->IsLandLord(record) != 0) {
        ShowControlIf(richIcon, true);
        RankRows::SetFrame(border, 1);
    }

    const int stage = PvpStageOf(cups);
    ShowRankCup(cells, stage >= 0);
    // Runs only for a stage of 0 or more, since -1 would become a huge frame number in the
    // unsigned cast.
    if (stage >= 0) RankRows::SetFrame(cells.picc_wincup, static_cast<unsigned long>(stage));

    // The row remembers its player by this id; RankListButtonClick and UpdatePVPRankStatus read it
    // back to learn whom the row stands for.
    row->mUserText = entry->openId;

    ZoGUIPanel* versus = cells.Panel_VSbtn;
    ShowControlIf(versus, true);
    // The order decides: the own row gets 6 before any switch is looked at, a player whose PvP is
    // off gets 2, and only then do challenges count.
    if (own) {
        ControlVSButton(versus, 6);
    } else if (!pvp->GetPvpControl(entry->openId)) {
        ControlVSButton(versus, 2);
    } else {
        // State 1 looks at the challenge from the player to this rival, state 0 at the one from
        // the rival to the player. A status of 1 there gives 0 for the sent one and 3 for the
        // received one; any other status gives 1, the same as state -1.
        switch (pvp->GetChallengeState(entry->openId)) {
            case 1: {
                const LocalChallengeInfo* sent = pvp->GetChallInfoByTwoOpenID(player->GetOpenId(), entry->openId);
                ControlVSButton(versus, sent != nullptr && sent->status == 1 ? 0 : 1);
                break;
            }
            case 0:
                ControlVSButton(versus, pvp->GetChallStatus(entry->openId, player->GetOpenId()) == 1 ? 3 : 1);
                break;
            case -1:
                ControlVSButton(versus, 1);
                break;
            default:
                break;
        }
    }

    // A recycled row must not keep another player's cup: the cup shows only for a stage reached.
    const bool history = !IsPVP(*entry);
    // Exactly one of the two panels is asked to show. Cup and count were set further up from the
    // cups alone, so they are set again here and go away together with Panel_rank.
    ShowControlIf(cells.pan_NOPVP, !history);
    ShowControlIf(cells.Panel_rank, history);
    ShowRankCup(cells, history && stage >= 0);
    ShowControlIf(cupCount, history);

    // The answer brings only the openId, not the row, because the row may show someone else by
    // then; UserImage_CallBack finds page and rows again from the id.
    RankRows::AskAvatar(row, &ChallengeRankImpl::UserImage_CallBack, entry->openId, entry->headUrl, entry->isNpc);
    SetRankName(cells.lab_name, entry->name);
    ShowControlIf(cells.Panel_LoadingHeart, entry->sending);
    RankRows::SetFrame(cells.PicCon_BG, own ? 1 : 0);
}

// ---- Row buttons ----

bool ChallengeRankImpl::RankListButtonClick(ZoGUIEventArgs& args) {
    ZoGUIControl* sender = args.mSender;
    ZoGUIListBoxCol* list = mUi.pan_PVPRankList_ChallengeList;
    Player* player = SignedInPlayer();
    ChallengeSystem* pvp = RankChallenges(player);
    if (pvp == nullptr || sender == nullptr || !list->WasDescendant(sender)) return false;
    ZoGUIListBoxAdvItem* row = list->GetItem(sender);
    tpl_PvpRankRowBinder cells;
    if (row == nullptr || !cells.Bind(row)) return false;
    // A copy, not a reference, so the id stays valid whatever the branches below do to the row or
    // the page.
    const std::string openId = row->mUserText;
    const std::string& ownId = player->GetOpenId();

    if (sender == cells.btn_VS) {
        if (player->GetPlayerBaseInfoByUin(openId) == nullptr) return true;
        if (openId != ownId) {
            const bool animating = RankRows::Animating(mUi.pan_PVPRankList);
            // A click that cannot lead to a challenge ends here without a message: an NPC, a rank
            // panel still moving, or a rival who has his PvP switched off.
            if (LocalPlayerInfo::IsNpc(openId) || animating || !pvp->GetPvpControl(openId)) return true;
            // Both directions are checked, since either player may have challenged the other; a
            // new challenge needs status 0 in both.
            if (pvp->GetChallInfoByUin(ownId, openId).status != 0 ||
                pvp->GetChallInfoByUin(openId, ownId).status != 0) {
                PostChallengeError();
            } else {
                LeaveRankForItemPage(kPendingChallenge, openId);
            }
        } else if (pvp->GetPvpControl(ownId)) {
            MessageInfo info;
            info.type = kRankSwitchOffBox;
            info.texts = {UIText(kTextTurnOffQuestion), "", UIText(kTextTurnOnAgainTip)};
            info.kind1 = kRankSwitchOffYes;
            info.kind2 = kRankSwitchOffNo;
            info.imageName = ownId;
            info.buttonCallback = new RankSwitchAnswerSlot();
            if (PopupGUI::self != nullptr) {
                PopupGUI::self->ShowMessage(info);
            } else {
                // No pop-up manager is there to take the message, so the answer slot created above
                // has to be released here.
                info.DeleteCallbacks();
            }
        }
        return true;
    }
    if (sender == cells.btn_VSunvail) {
        const PageAsking asking(PanelType_ChallengeRank);
        // Switching on is asked for at once; only switching off goes through the confirmation.
        if (GameNetHandler* hub = GameNetHandler::GetInstance()) hub->ReqControlPvpOp(true);
        return true;
    }
    if (sender == cells.btn_Fight) {
        LeaveRankForItemPage(kPendingAnswer, openId);
        return true;
    }
    if (sender == cells.btn_Push) {
        if (GameNetHandler* hub = GameNetHandler::GetInstance()) hub->PokeChallenge(openId);
        return true;
    }
    if (sender == cells.btn_Achievement1) {
        LocalPlayerInfo* entry = pvp->GetPlayerBaseInfoPtrByUin(openId);
        if (entry == nullptr || PanelCenter::self == nullptr) return true;
        // Here true lets the panel be created, unlike the callbacks' lookup with false. It is
        // filled before it is shown, so it does not open with the previous player's stages.
        auto* stages = ZoDynamicCast<PVPPlayerInfoImpl>(PanelCenter::self->GetPanel(PanelType_PVPPlayerInfo, true));
        if (stages != nullptr) {
            stages->RefreshInfo(*entry);
            stages->BringToFront();
            stages->Show(true);
        }
        return true;
    }
    // A click inside a row but on none of these buttons is not taken, and the caller may go on
    // with it.
    return false;
}

void ChallengeRankImpl::LeaveRankForItemPage(std::int32_t kind, const std::string& openId) {
    Player* player = SignedInPlayer();
    // Stored before the switch below, so the pending challenge is in place when the item page is
    // entered. The page closes last, and does so even without a controller.
    if (ChallengeSystem* pvp = RankChallenges(player)) pvp->GetPendingAction() = LocalRecord{0, kind, openId};
    PostToEntities(kSoundConfirm);
    if (mMainWindowComp != nullptr) mMainWindowComp->ChallToItemPage();
    CloseAnim();
}

void ChallengeRankImpl::UnAcceptPVPConform(int button, void*) {
    if (button != 0) return;
    const PageAsking asking(PanelType_ChallengeRank);
    // Only the request goes out; the rows are left alone until UpdatePVPRankStatus is called with
    // the changed switch.
    if (GameNetHandler* hub = GameNetHandler::GetInstance()) hub->ReqControlPvpOp(false);
}

// ---- Status changes, the own row's position and head pictures ----

void ChallengeRankImpl::UpdatePVPRankStatus(const std::string& openId, int status) {
    Player* player = SignedInPlayer();
    ChallengeSystem* pvp = RankChallenges(player);
    if (pvp == nullptr) return;
    if (status != kRankChallengeSent && status != kRankSwitchChanged) return;
    for (unsigned long i = 0; i < mUi.pan_PVPRankList_ChallengeList->GetItemCount(); ++i) {
        ZoGUIListBoxAdvItem* row = mUi.pan_PVPRankList_ChallengeList->GetItem(i);
        // Rows are matched by the id ShowPVPRankList stored in them, so a row that was never
        // filled does not match and gets its status when it is first shown.
        if (row == nullptr || row->mUserText != openId || player->GetPlayerBaseInfoByUin(openId) == nullptr) continue;
        tpl_PvpRankRowBinder cells;
        if (!cells.Bind(row)) continue;
        ZoGUIPanel* versus = cells.Panel_VSbtn;
        if (status == kRankChallengeSent) {
            ControlVSButton(versus, 0);
        } else if (openId == player->GetOpenId()) {
            ControlVSButton(versus, pvp->GetPvpControl(openId) ? 1 : 2);
        }
    }
}

void ChallengeRankImpl::PositionMyItem() {
    Player* player = SignedInPlayer();
    ChallengeSystem* pvp = RankChallenges(player);
    ZoGUIListBoxCol* list = mUi.pan_PVPRankList_ChallengeList;
    if (pvp == nullptr || list->mItemTemplateCtrl == nullptr) return;
    const LocalPlayerInfo* own = pvp->GetPlayerBaseInfoPtrByUin(player->GetOpenId());
    const unsigned long items = list->GetItemCount();
    if (own == nullptr || items == 0) return;
    const long listHeight = static_cast<long>(list->mRenderSZ.ToReal(list->mAcceptSZLS).y);
    const long rowHeight =
        static_cast<long>(list->mItemTemplateCtrl->mRenderSZ.ToReal(list->mItemTemplateCtrl->mAcceptSZLS).y);
    // Guards the divisions below against a template without height.
    if (rowHeight <= 0) return;
    // The place within its rank page: rankNum 64 gives row 4, and the list then starts at row 3,
    // leaving one row visible above the player's. Row 0 needs no scrolling.
    const std::int32_t d = own->rankNum % kPvpRankRows;
    unsigned long firstShown = 0;
    if (d >= 1) {
        // The lowest first row that still fills the list; compared unsigned, so a short list
        // (a bound below zero) does not lower the row.
        const long fit = (listHeight + rowHeight - 1) / rowHeight;
        // With 30 items, a list 500 high and rows of 80, fit is 579 / 80 = 7 and the bound 30 - 7
        // + 2 = 25, so row 28 scrolls to 25 instead of 27.
        const auto bound = static_cast<unsigned long>(static_cast<long>(items) - fit + 2);
        firstShown = std::min(static_cast<unsigned long>(d - 1), bound);
    }
    // A scroll animation still playing is stopped first, or it could move the list away from the
    // value set next.
    if (list->mVScrollCtrl != nullptr) list->mVScrollCtrl->mPlay = false;
    list->SetVScrollValue(rowHeight * static_cast<long>(firstShown));
}

// The result is not looked at; the rows take whatever picture is cached for the id.
void ChallengeRankImpl::UserImage_CallBack(const char* openId, int) {
    if (openId == nullptr || PanelCenter::self == nullptr) return;
    auto* page = ZoDynamicCast<ChallengeRankImpl>(PanelCenter::self->GetPanel(PanelType_ChallengeRank, false));
    if (page != nullptr) page->SetRankImageContent(openId);
}

void ChallengeRankImpl::SetRankImageContent(const std::string& openId) {
    RankRows::PutAvatar(mUi.pan_PVPRankList_ChallengeList, openId, true);
}

}  // namespace VeyGame
