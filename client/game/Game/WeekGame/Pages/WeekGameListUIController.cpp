/*
 * Shows one page of the weekly ranking and asks the server for the page before or after it.
 * InitRankList sizes the list and sets the paging rows from the contest system; each row is then
 * filled when the list reports it shown, through OnEventListBoxItemShow and FillRow.
 * CheckMouseClick only sends the request, so the shown page changes when InitRankList runs again.
 * Avatars arrive separately and are put into their rows by open id through SetRankUserPic.
 */
#include "WeekGameListUIController.h"

#include <algorithm>
#include <string>

#include "ControlAdaptor.h"
#include "ControlLookup.h"
#include "CvPlatformUtil.h"
#include "GameEvent.h"
#include "GameNetHandlerSession.h"
#include "GameNetHandlerUtil.h"
#include "LabelText.h"
#include "PanelType.h"
#include "PetEvents.h"
#include "Player.h"
#include "RankRows.h"
#include "SafeFormat.h"
#include "SignedInPlayer.h"
#include "StringHelpers.h"
#include "TextId.h"
#include "UserImageMgr.h"
#include "WeekGameMainWindowImpl.h"
#include "WeekGameSystem.h"
#include "ZoGUIActorKeyCtrlScroll.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUILabelCondition.h"
#include "ZoGUIListBox.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIRemotePicture.h"
#include "ZoStringUtil.h"

namespace VeyGame {

namespace {

// On this platform player rows show the guest picture and no avatar is asked for.
constexpr std::int32_t kGuestPlatform = 5;

// Writes the same text into the label's first two alternatives, so the text is right whichever of
// them FillRow then selects with SetIndex for the own row or another player's.
void SetBothAlternatives(ZoGUILabelCondition* label, const std::string& text) {
    if (label == nullptr) return;
    const std::wstring wide = ZoStringUtil::UTF8ToUnicode(text);
    for (std::size_t k = 0; k < 2 && k < label->mRenderTextList.size(); ++k) {
        // Working on a copy keeps the alternative's other settings; only the text and its key
        // change.
        ZoGUILabelCondition::RenderText alternative = label->mRenderTextList[k];
        alternative.mText = wide;
        alternative.mTextKey.clear();
        label->SetRenderText(k, alternative);
    }
}

}  // namespace

WeekGameListUIController::WeekGameListUIController(const WeeklyRankbeginBinder& ui, WeekGameUIComp* comp)
    : mUi(ui), mComp(comp) {
    BindPageButtons();
}

// Runs from the constructor and again from InitRankList, because the head or tail row may not be
// there the first time. A button once found is kept and not looked up again.
void WeekGameListUIController::BindPageButtons() {
    tpl_WeeklyRankHeadBinder head;
    tpl_WeeklyRankTailBinder tail;
    if (mBtnUp == nullptr && mUi.WeeklyRankList->mHeadItem != nullptr && head.Bind(mUi.WeeklyRankList->mHeadItem)) {
        mBtnUp = head.btn_Up;
    }
    if (mBtnDown == nullptr && mUi.WeeklyRankList->mTailItem != nullptr && tail.Bind(mUi.WeeklyRankList->mTailItem)) {
        mBtnDown = tail.btn_Down;
    }
}

void WeekGameListUIController::InitRankList() {
    WeekGameSystem* week = WeekGameSystem::OfSignedInPlayer();
    ZoGUIListBoxCol* list = mUi.WeeklyRankList;
    // Without a contest system or a row template the list is left as it was.
    if (week == nullptr || list->mItemTemplateCtrl == nullptr) return;
    ControlAdaptor::FitListClientToRow(list);
    list->DelItemAll();
    // A negative count would turn into a huge number as an unsigned long, so it is raised to 0
    // first.
    list->AddItem(0, static_cast<unsigned long>(std::max(0, week->GetRankCountToBeShown())));
    // The scroll position goes back to the top, so a new page starts at its first row.
    if (list->mVScrollCtrl != nullptr) list->mVScrollCtrl->Clear();
    list->SetVScrollValue(0);
    // The page rows: back while past the first page, on while a full page is held.
    const bool back = week->mRankPage > 0;
    // A page with fewer than kRowsPerPage entries is taken as the last one.
    const bool on = week->GetRankCount() >= kRowsPerPage;
    SetControlActive(list->mHeadItem, back);
    ShowControlIf(list->mHeadItem, back);
    SetControlActive(list->mTailItem, on);
    ShowControlIf(list->mTailItem, on);
    BindPageButtons();

    int days = 0;
    int hours = 0;
    // Whole days win over hours: 3 days and 5 hours shows 3 in the days text, 0 days and 5 hours
    // shows 5 in the hours text. When no left time can be calculated the label keeps its old text.
    if (week->CalculateWeekGameLeftTime(days, hours)) {
        const int format = days >= 1 ? kTextRanksResetDays : kTextRanksResetHours;
        const int number = days >= 1 ? days : hours;
        SetLabelText(mUi.lab_lefttime_Weeklyrank,
                     SafeFormat(GameNetHandlerUtil::Text(format), {FormatArg::Text(std::to_string(number))}));
    }
}

void WeekGameListUIController::OnEventListBoxItemShow(ZoGUIEventArgs& args) {
    if (args.mSender != mUi.WeeklyRankList) return;
    // The event carries the row control as a pointer in mParam2 and the row's index in mParam1.
    auto* row = reinterpret_cast<ZoGUIControl*>(args.mParam2);
    const long index = static_cast<long>(args.mParam1);
    if (row == nullptr || index < 0) return;
    FillRow(row, static_cast<int>(index));
    RankRows::ShowScrollHints(mUi.WeeklyRankList, mUi.pan_title, mUi.pan_bottom);
}

// Fills a row from the entry at index. The branches below hide the controls of the other cases as
// well as showing their own, so the result does not hang on what the row showed before.
void WeekGameListUIController::FillRow(ZoGUIControl* row, int index) {
    WeekGameSystem* week = WeekGameSystem::OfSignedInPlayer();
    Player* player = SignedInPlayer();
    tpl_WeeklyRankRowBinder cells;
    if (week == nullptr || player == nullptr || week->mRankPage < 0 || !cells.Bind(row)) return;
    // The system numbers its entries from the page it was built from; the list holds that page.
    const LocalPlayerInfo* entry = week->GetRankByIndex(index);
    if (entry == nullptr) return;
    // The open id is kept on the row as its tag; avatars are delivered by the same id.
    row->mUserText = entry->openId;
    const bool own = entry->openId == player->GetOpenId();
    const std::int64_t score = entry->GetWeekScore();
    const auto history = entry->historyScores.find(LocalPlayerInfo::kRankWeekly);
    // An entry without a weekly history counts as a best score of 0.
    const std::int64_t best = history != entry->historyScores.end() ? history->second.score : 0;

    ZoGUILabel* scoreLabel = cells.lab_Score;
    ZoGUILabelCondition* last = cells.labc_last;
    ZoGUIPicture* noResult = cells.pic_NoResult;
    SetLabelText(scoreLabel, addSplit(static_cast<int>(score), 3));
    // Three cases: neither score above 0 shows the no-result picture; a week score of 0 with a
    // best of 500 shows the best score text; a week score above 0 shows that score alone.
    if (score <= 0 && best <= 0) {
        HideControl(scoreLabel);
        HideControl(last);
        ShowControlIf(noResult, true);
    } else if (score <= 0) {
        HideControl(scoreLabel);
        ShowControlIf(last, true);
        HideControl(noResult);
        SetBothAlternatives(last, SafeFormat(GameNetHandlerUtil::Text(kTextBestScoreFormat),
                                             {FormatArg::Text(addSplit(static_cast<int>(best), 3))}));
    } else {
        ShowControlIf(scoreLabel, true);
        HideControl(last);
        HideControl(noResult);
    }
    // Index 0 is the player's own row and 1 is anybody else's, for both labels. The second is set
    // even while hidden.
    cells.labc_Scoretips->SetIndex(own ? 0 : 1);
    last->SetIndex(own ? 0 : 1);

    ZoGUIPicture* npc1 = cells.pic_NPC1;
    ZoGUIPicture* npc2 = cells.pic_NPC2;
    ZoGUILabel* npcName1 = cells.lab_namenpc1;
    ZoGUILabel* npcName2 = cells.lab_namenpc2;
    ZoGUIPicture* guest = cells.pic_Guest;
    ZoGUILabel* name = cells.lab_name;
    ZoGUIPictureCondition* background = cells.PicCon_BG;
    if (entry->IsNpc()) {
        // The NPC with open id "1" gets the first picture and name; any other NPC gets the second
        // pair.
        const bool first = entry->openId == "1";
        ShowControlIf(npc1, first);
        ShowControlIf(npcName1, first);
        ShowControlIf(npc2, !first);
        ShowControlIf(npcName2, !first);
        HideControl(guest);
        HideControl(cells.pic_User);
        HideControl(cells.pic_Defaule);
        HideControl(name);
        RankRows::SetFrame(background, 0);
    } else {
        HideControl(npc1);
        HideControl(npc2);
        // This is the platform of the player looking at the list, not of the entry, so for a guest
        // all player rows show the guest picture.
        if (CvPlatformUtil::GetIns()->GetLoginPlatform() == kGuestPlatform) {
            ShowControlIf(guest, true);
            HideControl(cells.pic_User);
            HideControl(cells.pic_Defaule);
        } else {
            HideControl(guest);
            RankRows::AskAvatar(row, &WeekGameMainWindowImpl::UserImage_CallBack, entry->openId, entry->headUrl, false);
        }
        // Names from the server are plain text: no format or mark-up is read from them.
        const unsigned width = static_cast<unsigned>(std::max(0.0f, name->mRenderSZ.ToReal(name->mAcceptSZLS).x));
        const std::wstring cut = AddDotStringSet(name, entry->name, width, 3);
        // The label is laid out again only when the cut name differs from what it already holds.
        if (cut != name->mText) {
            name->mText = cut;
            name->mTextKey.clear();
            name->Retext();
        }
        ShowControlIf(name, true);
        HideControl(npcName1);
        HideControl(npcName2);
        RankRows::SetFrame(background, own ? 1 : 0);
    }

    const int rank = entry->rankNum;
    ZoGUILabel* medalText = cells.lab_Medals;
    ZoGUIPictureCondition* medal = cells.PicCon_Medals;
    ZoGUILabel* small = cells.lab_Rank;
    ZoGUILabel* large = cells.lab_RankL;
    // Rank 2 shows the medal at frame 1 with the text "2", rank 57 the small label, and rank 100
    // or more the large one. A rank below 1 also falls to the small label.
    const bool medalled = rank >= 1 && rank <= 3;
    ShowControlIf(medalText, medalled);
    ShowControlIf(medal, medalled);
    ShowControlIf(small, !medalled && rank < 100);
    ShowControlIf(large, rank >= 100);
    const std::string number = std::to_string(rank);
    if (medalled) {
        SetLabelText(medalText, number);
        RankRows::SetFrame(medal, static_cast<unsigned long>(rank - 1));
    } else {
        SetLabelText(rank >= 100 ? large : small, number);
    }

    ZoGUIPictureCondition* vip = cells.picc_KoVIPIcon;
    ShowControlIf(vip, entry->vipKind == 1 || entry->vipKind == 2);
    // Kind 1 uses frame 0 and kind 2 uses frame 1; for other kinds the icon is hidden and its
    // frame left alone.
    if (entry->vipKind == 1 || entry->vipKind == 2) RankRows::SetFrame(vip, entry->vipKind == 2 ? 1 : 0);
}

int WeekGameListUIController::CheckMouseClick(ZoGUIControl* control) {
    WeekGameSystem* week = WeekGameSystem::OfSignedInPlayer();
    // Turning away null here also matters for the comparisons below: a page button not yet bound
    // is null and would otherwise match.
    if (control == nullptr || week == nullptr) return 0;
    const bool up = control == mBtnUp;
    if (!up && control != mBtnDown) return 0;
    PostPetEntityEvent(GameEvent_UiClickSound);
    // The next page brings other players: the avatars held so far are let go.
    if (UserImageMgr::self != nullptr) UserImageMgr::self->ClearUserImageTexture();
    // The asking object is made before the request and lives until the function returns, so the
    // request goes out while it names this window.
    const PageAsking asking(PanelType_WeekGameMainWindow);
    // From page 2, up asks for page 1 and down for page 3. The page is not limited here:
    // InitRankList shows the back row only when the page is above 0.
    GameNetHandler::GetInstance()->ReqRank(kRankInfoMask, week->mRankPage + (up ? -1 : 1));
    return 0;
}

// A null id is ignored; otherwise the avatar goes to the list's row for that open id.
void WeekGameListUIController::SetRankUserPic(const char* openId) {
    if (openId != nullptr) RankRows::PutAvatar(mUi.WeeklyRankList, openId, true);
}

}  // namespace VeyGame
