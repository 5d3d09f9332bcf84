// The level result's passed friends (the overtaking page's rows) and the texts of its shares.
#include <algorithm>
#include <string>
#include <vector>

#include "ConfigCenter.h"
#include "GameNetHandlerFriend.h"
#include "GameNetHandlerSession.h"
#include "PanelCenter.h"
#include "Player.h"
#include "PuzzleAccountsComp.h"
#include "PuzzlePosUpImpl.h"
#include "PuzzleSystem.h"
#include "RemoveLogic/GameData/PuzzleGameData.h"
#include "ShareConfig.h"
#include "ShareToHelper.h"
#include "ShareUIImpl.h"
#include "SignedInPlayer.h"
#include "StringHelpers.h"
#include "WeekGameSystem.h"

namespace VeyGame {

namespace {

// The content of a share message; empty when the table lacks it.
std::string ShareText(int kind) {
    // Each step tolerates a missing table, so a caller then goes on with an empty text. The result
    // is a copy, in which the callers replace the $...$ marks without touching the table.
    ShareConfig* shares = ConfigCenter::self != nullptr ? ConfigCenter::self->GetShareConfig() : nullptr;
    const ShareMsg* message = shares != nullptr ? shares->GetMsg(kind) : nullptr;
    return message != nullptr ? message->Content() : std::string();
}

bool IsLandLordOf(Player& player, const LocalPlayerInfo& entry) {
    return player.IsLandLord(player.GetOtherPvpData(entry)) != 0;
}

// A card of the passed-a-friend page from a player's entry.
PuzzlePosInfo RowOf(const LocalPlayerInfo& entry, std::int32_t score, std::int32_t rank, bool landLord) {
    // Score and rank come in as arguments because a stage's ranking keeps them in its own rows,
    // apart from the friend's entry; the weekly ranking's entry carries both itself.
    PuzzlePosInfo row;
    row.mOpenId = entry.openId;
    row.mHeadUrl = entry.headUrl;
    row.mName = entry.name;
    row.mLevelText = std::to_string(Player::GetBaseInfoLevel(entry));
    row.mScore = score;
    row.mRank = rank;
    row.mIsNpc = entry.IsNpc();
    row.mIsLandLord = landLord;
    return row;
}

}  // namespace

// With 10 entries, a first place at index 7 gives min(10 - 1 - 7, 3) = 2 rows, and one at index 9
// gives 0. A climb from 9 to 2 gives min(7, 3) = 3. The climb's case does not look at count, so
// the caller has to check each index it forms.
std::int32_t PuzzleAccountsComp::RowsToLookAt(std::int32_t count, std::int32_t newPos, std::int32_t oldPos) {
    if (oldPos == -1) return std::max(0, std::min(count - 1 - newPos, kMostPassedRows));
    if (newPos < oldPos) return std::min(oldPos - newPos, kMostPassedRows);
    return 0;
}

// The refresh methods measure the climb against mOldPos. Taken after the new ranking has arrived,
// the old and new places would be equal, say 3 and 3, and RowsToLookAt would give 0.
void PuzzleAccountsComp::SaveOldPosInfo() {
    if (mIsWeekGame) {
        GetSelfWeekGamePosAndRank(&mOldPos);
    } else {
        GetSelfPosAndRank(&mOldPos);
    }
}

void PuzzleAccountsComp::GetSelfPosAndRank(std::int32_t* pos) const {
    Player* player = SignedInPlayer();
    if (pos == nullptr || player == nullptr) return;
    PuzzleSystem& world = player->GetPuzzleSystem();
    const PkgCS::CSStageGetStageRankRes* ranking = world.GetStageRank(world.mCurStageID);
    if (ranking == nullptr) return;
    // Capped at the array's length, so that a larger ranksCount cannot lead the loop past its end.
    const std::size_t count = std::min<std::size_t>(ranking->ranksCount, std::size(ranking->ranks));
    for (std::size_t i = 0; i < count; ++i) {
        if (player->GetOpenId() == ranking->ranks[i].openId) {
            *pos = static_cast<std::int32_t>(i);
            return;
        }
    }
}

// Unlike the stage's version, this writes -1 before it searches, so a player missing from the list
// does not keep an earlier place. Without a signed-in player *pos is left alone.
void PuzzleAccountsComp::GetSelfWeekGamePosAndRank(std::int32_t* pos) const {
    Player* player = SignedInPlayer();
    if (pos == nullptr || player == nullptr) return;
    WeekGameSystem& week = player->GetWeekGameSystem();
    *pos = -1;
    for (int i = 0; i < week.GetRankCount(); ++i) {
        const LocalPlayerInfo* entry = week.GetRankByIndex(i);
        if (entry != nullptr && entry->openId == player->GetOpenId()) {
            *pos = i;
            return;
        }
    }
}

bool PuzzleAccountsComp::RefreshPosUpUI() {
    if (mIsWeekGame) return false;
    // GetSelfPosAndRank writes nothing when it finds no row, so without this reset the place of an
    // earlier call would pass for the new one.
    mNewPos = -1;
    GetSelfPosAndRank(&mNewPos);
    Player* player = SignedInPlayer();
    if (mNewPos == -1 || player == nullptr) return false;
    PuzzleSystem& world = player->GetPuzzleSystem();
    const PkgCS::CSStageGetStageRankRes* ranking = world.GetStageRank(world.mCurStageID);
    if (ranking == nullptr) return false;
    const std::int32_t count =
        static_cast<std::int32_t>(std::min<std::size_t>(ranking->ranksCount, std::size(ranking->ranks)));
    // The index is in range because the search that gave it used the same cap. The score stays in
    // mScore, from which the share texts also take it.
    mScore = static_cast<std::int32_t>(ranking->ranks[mNewPos].score);
    std::vector<PuzzlePosInfo> rows;
    // Runs from the farthest row up to the nearest: a climb from 5 to 3 looks at index 5, then 4.
    // The first row kept is therefore the lowest-placed friend, the one FillPosUpPage remembers
    // for sharing.
    for (std::int32_t i = RowsToLookAt(count, mNewPos, mOldPos); i >= 1; --i) {
        const std::int32_t at = mNewPos + i;
        // A climb's row count ignores the list's length, so an old place may lie beyond the end of
        // a list that is now shorter.
        if (at >= count) continue;
        const PkgCS::StageRank& entry = ranking->ranks[at];
        const std::string openId = entry.openId;
        // An equal score does not count as passed. The comparison is made in 64 bits, so the
        // friend's score is not narrowed for it.
        if (openId.empty() || static_cast<std::int64_t>(entry.score) >= mScore) continue;
        const LocalPlayerInfo* pal = player->GetPuzzleFriendInfoByUin(openId);
        if (pal == nullptr) continue;
        // The card's rank counts from 0: a ranking row with rank 4 goes in as 3.
        PuzzlePosInfo row = RowOf(*pal, static_cast<std::int32_t>(entry.score),
                                  static_cast<std::int32_t>(entry.rank) - 1, IsLandLordOf(*player, *pal));
        // The ranking's id, checked above to be non-empty, replaces the one from the friend's
        // entry, since shares are later addressed with it.
        row.mOpenId = openId;
        rows.push_back(row);
    }
    if (rows.empty()) return false;
    const LocalPlayerInfo* own = player->GetPuzzleFriendInfoByUin(player->GetOpenId());
    return own != nullptr && FillPosUpPage(*own, player->IsLandLord(player->GetPvpData()) != 0, rows);
}

// Rows must not be empty, because front() is read below; both callers return before this when
// nobody was passed.
bool PuzzleAccountsComp::FillPosUpPage(const LocalPlayerInfo& own, bool ownLandLord,
                                       const std::vector<PuzzlePosInfo>& rows) {
    if (mPosUpPage == nullptr) return false;
    mPosUpPage->mSelfPos = RowOf(own, mScore, mOwnRank, ownLandLord);
    // The player's own entry may lack an id; the signed-in one then fills the card.
    if (Player* player = SignedInPlayer(); player != nullptr && own.openId.empty()) {
        mPosUpPage->mSelfPos.mOpenId = player->GetOpenId();
    }
    mPosUpPage->mPosList = rows;
    mFriendOpenId = rows.front().mOpenId;
    mFriendNickname = rows.front().mName;
    return true;
}

bool PuzzleAccountsComp::RefreshPosUpUIForWeekGame() {
    if (!mIsWeekGame) return false;
    mNewPos = -1;
    GetSelfWeekGamePosAndRank(&mNewPos);
    Player* player = SignedInPlayer();
    if (mNewPos == -1 || player == nullptr) return false;
    WeekGameSystem& week = player->GetWeekGameSystem();
    // The player's score is the contest's running total, not the one in his ranking entry, and the
    // friends' weekly scores are compared with it.
    mScore = PuzzleGameData::GetInstance()->mTotalScore;
    std::vector<PuzzlePosInfo> rows;
    for (std::int32_t i = RowsToLookAt(week.GetRankCount(), mNewPos, mOldPos); i >= 1; --i) {
        const LocalPlayerInfo* entry = week.GetRankByIndex(mNewPos + i);
        // A friend without a score this week has not played the contest: there is nobody to pass.
        if (entry == nullptr || entry->openId.empty() || entry->GetWeekScore() <= 0 || entry->GetWeekScore() >= mScore)
            continue;
        // The weekly cards never carry the landlord mark, neither here nor on the player's own
        // card below.
        rows.push_back(RowOf(*entry, static_cast<std::int32_t>(entry->GetWeekScore()), entry->rankNum - 1, false));
    }
    if (rows.empty()) return false;
    const LocalPlayerInfo* own = week.GetRankByOpenID(player->GetOpenId());
    return own != nullptr && FillPosUpPage(*own, false, rows);
}

bool PuzzleAccountsComp::EnterPuzzlePosUpPage() {
    Player* player = SignedInPlayer();
    if (player == nullptr) return false;
    // Activity stages have no friends' ranking to climb.
    if (player->GetPuzzleSystem().mCurStageID.activityId > 0 && !mIsWeekGame) return false;
    // Each refresh returns false at once in the other's mode, so at most one of them does the
    // work, and the page is filled before it is shown.
    if (!RefreshPosUpUI() && !RefreshPosUpUIForWeekGame()) return false;
    if (mPosUpPage == nullptr) return false;
    mPosUpPage->ShowPosUpProcess();
    return true;
}

void PuzzleAccountsComp::OutPuzzlePosUpPage() {
    if (mPosUpPage != nullptr) mPosUpPage->Hide(true);
}

// The friend is remembered before any check, because Send2Server addresses message 26 to these
// fields.
void PuzzleAccountsComp::BringSurpassDialog(const std::string& openId, const std::string& nickname) {
    mFriendOpenId = openId;
    mFriendNickname = nickname;
    std::string text = ShareText(kSharePassedFriend);
    if (SignedInPlayer() == nullptr) return;
    PuzzleGameData* data = PuzzleGameData::GetInstance();
    std::int32_t stage = SignedInPlayer()->GetPuzzleSystem().mCurStageID.stageId;
    // The contest counts its own stages: with mCurrentPassStage at 6 the text says 7 when
    // mPassGameState is 1, otherwise 6.
    if (mIsWeekGame) stage = data->mCurrentPassStage + (data->mPassGameState == 1 ? 1 : 0);
    replace_string(text, "$score$", std::to_string(mScore));
    replace_string(text, "$stage$", std::to_string(stage));
    auto* page = PanelCenter::self != nullptr
                     ? ZoDynamicCast<ShareUIImpl>(PanelCenter::self->GetPanel(PanelType_Share, true))
                     : nullptr;
    if (page == nullptr) return;
    page->Share(kSharePassedFriend, text, true);
    page->Show(true);
    page->BringToFront();
}

void PuzzleAccountsComp::Send2Server(int shareKind) {
    std::string text = ShareText(shareKind);
    Player* player = SignedInPlayer();
    if (player == nullptr) return;
    replace_string(text, "$score$", std::to_string(mScore));
    replace_string(text, "$stage$", std::to_string(player->GetPuzzleSystem().mCurStageID.stageId));
    if (shareKind == kSharePassedFriend) {
        GameNetHandler::GetInstance()->ReqShareFriendExceedMsg(mFriendOpenId, mFriendNickname, text, true);
    } else {
        GameNetHandler::GetInstance()->ReqShareToLumeoMsg(shareKind, text);
    }
}

void PuzzleAccountsComp::Share2Chirpy(int shareKind, bool flag) { ShareToHelper::Share2Chirpy(shareKind, flag); }

void PuzzleAccountsComp::Share2Ko(int shareKind, bool flag) {
    std::string text = ShareText(shareKind);
    // The name goes in as typed: it is put in place, never read as a template.
    replace_string(text, "$score$", std::to_string(PuzzleGameData::GetInstance()->GetScore()));
    // The name goes in last: put in earlier, a nickname containing $score$ would have that part
    // replaced by the number.
    replace_string(text, "$name$", mFriendNickname);
    ShareToHelper::Share2Ko(shareKind, flag, text);
}

}  // namespace VeyGame
