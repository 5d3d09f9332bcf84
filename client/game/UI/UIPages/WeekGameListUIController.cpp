/*
 * Shows the contest's rank list one page at a time and asks the server for the neighbouring pages.
 * InitRankList empties the list and adds blank rows for the held page; a row gets its content in
 * FillRow when the list box reports it shown through OnEventListBoxItemShow. CheckMouseClick sends
 * the request for the previous or next page but does not touch the rows. Avatars are asked for row
 * by row, and SetRankUserPic puts one into the list by its openId. The entries stay in
 * WeekGameSystem, so rows are always filled from its current state.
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
#include "PetEvents.h"
#include "Player.h"
#include "RankRows.h"
#include "SafeFormat.h"
#include "SignedInPlayer.h"
#include "StringHelpers.h"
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
#include "ZoStringUtil.h"

namespace VeyGame {

namespace {

constexpr std::int32_t kGuestPlatform = 5;

// Writes the same text into the label's first two alternatives, so it reads the same whichever one
// SetIndex picks later. Each alternative is copied, changed and set back, which keeps its other
// settings; a label with fewer than two is filled as far as it goes.
void SetBothAlternatives(ZoGUILabelCondition* label, const std::string& text) {
    if (label == nullptr) return;
    const std::wstring wide = ZoStringUtil::UTF8ToUnicode(text);
    for (std::size_t k = 0; k < 2 && k < label->mRenderTextList.size(); ++k) {
        ZoGUILabelCondition::RenderText alternative = label->mRenderTextList[k];
        alternative.mText = wide;
        alternative.mTextKey.clear();
        label->SetRenderText(k, alternative);
    }
}

}  // namespace

WeekGameListUIController::WeekGameListUIController(ZoGUIControl* window, WeekGameUIComp* comp)
    : mList(FindControl<ZoGUIListBoxCol>(window, "WeeklyRankList")), mComp(comp) {
    mModel.btn_Up = FindControl<ZoGUIButton>(mList, "btn_Up");
    mModel.btn_Down = FindControl<ZoGUIButton>(mList, "btn_Down");
    mModel.pan_title = FindControl<ZoGUIPanel>(window, "pan_title");
    mModel.pan_bottom = FindControl<ZoGUIPanel>(window, "pan_bottom");
    mModel.pan_RankTop = FindControl<ZoGUIPanel>(window, "pan_RankTop");
    mModel.lab_lefttime_Weeklyrank = FindControl<ZoGUILabel>(window, "lab_lefttime_Weeklyrank");
    mModel.btn_rule = FindControl<ZoGUIButton>(window, "btn_rule");
}

// Needs the contest system, the list and its row template; if one is missing, the list keeps its
// present rows.
void WeekGameListUIController::InitRankList() {
    WeekGameSystem* week = WeekGameSystem::OfSignedInPlayer();
    if (week == nullptr || mList == nullptr || mList->mItemTemplateCtrl == nullptr) return;
    ControlAdaptor::FitListClientToRow(mList);
    mList->DelItemAll();
    // The clamp matters because a negative count cast to unsigned long would become a huge number
    // of rows.
    mList->AddItem(0, static_cast<unsigned long>(std::max(0, week->GetRankCountToBeShown())));
    if (mList->mVScrollCtrl != nullptr) mList->mVScrollCtrl->Clear();
    mList->SetVScrollValue(0);
    // The page rows: back while past the first page, on while a full page is held.
    const bool back = week->mRankPage > 0;
    // A page of exactly kRowsPerPage entries also turns this on, as the count alone cannot tell
    // whether more follow.
    const bool on = week->GetRankCount() >= kRowsPerPage;
    SetControlActive(mList->mHeadItem, back);
    ShowControlIf(mList->mHeadItem, back);
    SetControlActive(mList->mTailItem, on);
    ShowControlIf(mList->mTailItem, on);
    // Tries again for a button the constructor did not find; CheckMouseClick compares clicks with
    // these pointers.
    if (mModel.btn_Up == nullptr) mModel.btn_Up = FindControl<ZoGUIButton>(mList, "btn_Up");
    if (mModel.btn_Down == nullptr) mModel.btn_Down = FindControl<ZoGUIButton>(mList, "btn_Down");

    int days = 0;
    int hours = 0;
    // With 2 days and 5 hours left the label uses the days text with 2; with 0 days and 5 hours,
    // the hours text with 5. If no time can be calculated, the label keeps its text.
    if (week->CalculateWeekGameLeftTime(days, hours)) {
        const int format = days >= 1 ? kTextDaysLeft : kTextHoursLeft;
        const int number = days >= 1 ? days : hours;
        SetLabelText(mModel.lab_lefttime_Weeklyrank,
                     SafeFormat(GameNetHandlerUtil::Text(format), {FormatArg::Text(std::to_string(number))}));
    }
}

// The event carries the row index in mParam1 and the row control itself, as an integer, in
// mParam2. Events from other senders are ignored.
void WeekGameListUIController::OnEventListBoxItemShow(ZoGUIEventArgs& args) {
    if (mList == nullptr || args.mSender != mList) return;
    auto* row = reinterpret_cast<ZoGUIControl*>(args.mParam2);
    const long index = static_cast<long>(args.mParam1);
    if (row == nullptr || index < 0) return;
    FillRow(row, static_cast<int>(index));
    RankRows::ShowScrollHints(mList, mModel.pan_title, mModel.pan_bottom);
}

// Fills one row from the entry at index. Controls are hidden as well as shown in the branches
// below, so a row used again does not keep the look of its former entry. With no entry for the
// index, the row is left untouched.
void WeekGameListUIController::FillRow(ZoGUIControl* row, int index) {
    WeekGameSystem* week = WeekGameSystem::OfSignedInPlayer();
    Player* player = SignedInPlayer();
    if (week == nullptr || player == nullptr || week->mRankPage < 0) return;
    // The system numbers its entries from the page it was built from; the list holds that page.
    const LocalPlayerInfo* entry = week->GetRankByIndex(index);
    if (entry == nullptr) return;
    // The row carries its player's openId, the same id that the avatar request below is made with.
    row->mUserText = entry->openId;
    const bool own = entry->openId == player->GetOpenId();
    const std::int64_t score = entry->GetWeekScore();
    const auto history = entry->historyScores.find(LocalPlayerInfo::kRankWeekly);
    // A player without a weekly history record counts as having a best score of 0.
    const std::int64_t best = history != entry->historyScores.end() ? history->second.score : 0;

    auto* scoreLabel = FindControl<ZoGUILabel>(row, "lab_Score");
    auto* last = FindControl<ZoGUILabelCondition>(row, "labc_last");
    auto* noResult = FindControl<ZoGUIPicture>(row, "pic_NoResult");
    SetLabelText(scoreLabel, addSplit(static_cast<int>(score), 3));
    // Three cases: score 0 and best 0 show the no-result picture; score 0 and best 500 show the
    // best-score text; score 300 shows the score, whatever the best was.
    if (score <= 0 && best <= 0) {
        HideControl(scoreLabel);
        HideControl(last);
        ShowControlIf(noResult, true);
    } else if (score <= 0) {
        HideControl(scoreLabel);
        ShowControlIf(last, true);
        HideControl(noResult);
        SetBothAlternatives(last, SafeFormat(GameNetHandlerUtil::Text(kTextBestScore),
                                             {FormatArg::Text(addSplit(static_cast<int>(best), 3))}));
    } else {
        ShowControlIf(scoreLabel, true);
        HideControl(last);
        HideControl(noResult);
    }
    // Alternative 0 is for the player's own row, 1 for everybody else's. Both texts of the
    // best-score label were made equal above, so there the index does not change the wording.
    if (auto* caption = FindControl<ZoGUILabelCondition>(row, "labc_Scoretips")) caption->SetIndex(own ? 0 : 1);
    if (last != nullptr) last->SetIndex(own ? 0 : 1);

    ZoGUIControl* npc1 = FindControl<ZoGUIControl>(row, "pic_NPC1");
    ZoGUIControl* npc2 = FindControl<ZoGUIControl>(row, "pic_NPC2");
    ZoGUIControl* npcName1 = FindControl<ZoGUIControl>(row, "lab_namenpc1");
    ZoGUIControl* npcName2 = FindControl<ZoGUIControl>(row, "lab_namenpc2");
    ZoGUIControl* guest = FindControl<ZoGUIControl>(row, "pic_Guest");
    auto* name = FindControl<ZoGUILabel>(row, "lab_name");
    ZoGUIControl* background = FindControl<ZoGUIControl>(row, "PicCon_BG");
    if (entry->IsNpc()) {
        // An NPC entry with openId "1" gets the first picture and name; any other NPC gets the
        // second. Player name, avatar and guest picture are hidden for both.
        const bool first = entry->openId == "1";
        ShowControlIf(npc1, first);
        ShowControlIf(npcName1, first);
        ShowControlIf(npc2, !first);
        ShowControlIf(npcName2, !first);
        HideControl(guest);
        HideControl(FindControl<ZoGUIControl>(row, "pic_User"));
        HideControl(FindControl<ZoGUIControl>(row, "pic_Defaule"));
        HideControl(name);
        RankRows::SetFrame(background, 0);
    } else {
        HideControl(npc1);
        HideControl(npc2);
        // This tests the signed-in player's own log-in, not the entry's: under a guest log-in
        // every row that is not an NPC shows the guest picture and no avatar is requested.
        if (CvPlatformUtil::GetIns()->GetLoginPlatform() == kGuestPlatform) {
            ShowControlIf(guest, true);
            HideControl(FindControl<ZoGUIControl>(row, "pic_User"));
            HideControl(FindControl<ZoGUIControl>(row, "pic_Defaule"));
        } else {
            HideControl(guest);
            RankRows::AskAvatar(row, &WeekGameMainWindowImpl::UserImage_CallBack, entry->openId, entry->headUrl, false);
        }
        if (name != nullptr) {
            // Names from the server are plain text: no format or mark-up is read from them.
            const unsigned width = static_cast<unsigned>(std::max(0.0f, name->mRenderSZ.ToReal(name->mAcceptSZLS).x));
            const std::wstring cut = AddDotStringSet(name, entry->name, width, 3);
            // The text is laid out again only when the shortened name differs from the one already
            // there.
            if (cut != name->mText) {
                name->mText = cut;
                name->mTextKey.clear();
                name->Retext();
            }
        }
        ShowControlIf(name, true);
        HideControl(npcName1);
        HideControl(npcName2);
        RankRows::SetFrame(background, own ? 1 : 0);
    }

    const int rank = entry->rankNum;
    ZoGUIControl* medalText = FindControl<ZoGUIControl>(row, "lab_Medals");
    ZoGUIControl* medal = FindControl<ZoGUIControl>(row, "PicCon_Medals");
    ZoGUIControl* small = FindControl<ZoGUIControl>(row, "lab_Rank");
    ZoGUIControl* large = FindControl<ZoGUIControl>(row, "lab_RankL");
    // Ranks 1 to 3 get the medal, with frames 0 to 2; ranks from 100 up use lab_RankL, and
    // everything else, including 0 or less, uses lab_Rank. So rank 3 gives frame 2, rank 42 the
    // small label and rank 100 the large one.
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

    ZoGUIControl* vip = FindControl<ZoGUIControl>(row, "picc_KoVIPIcon");
    ShowControlIf(vip, entry->vipKind == 1 || entry->vipKind == 2);
    // Kind 1 takes frame 0 and kind 2 frame 1; for other kinds the icon is hidden and its frame is
    // left alone.
    if (entry->vipKind == 1 || entry->vipKind == 2) RankRows::SetFrame(vip, entry->vipKind == 2 ? 1 : 0);
}

// Returns 0 on every path, so the result does not tell the caller whether a page button was hit.
// The null test on control also keeps a null click from matching a button that was not found.
int WeekGameListUIController::CheckMouseClick(ZoGUIControl* control) {
    WeekGameSystem* week = WeekGameSystem::OfSignedInPlayer();
    if (control == nullptr || week == nullptr) return 0;
    const bool up = control == mModel.btn_Up;
    if (!up && control != mModel.btn_Down) return 0;
    PostPetEntityEvent(GameEvent_UiClickSound);
    // The next page brings other players: the avatars held so far are let go.
    if (UserImageMgr::self != nullptr) UserImageMgr::self->ClearUserImageTexture();
    // The object is named so that it lives until the function returns and thus spans the request
    // below.
    const PageAsking asking(PanelType_WeekGameMainWindow);
    // From page 2, up asks for page 1 and down for page 3. mRankPage is only read here, not
    // advanced.
    GameNetHandler::GetInstance()->ReqRank(kRankInfoMask, week->mRankPage + (up ? -1 : 1));
    return 0;
}

void WeekGameListUIController::SetRankUserPic(const char* openId) {
    if (openId != nullptr) RankRows::PutAvatar(mList, openId, true);
}

}  // namespace VeyGame
