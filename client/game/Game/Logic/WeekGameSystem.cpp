/*
 * Runs a player's weekly contest: it sends the requests for tickets, starts, stage results and the
 * run's report, and turns the answers into events for the GUI, the entities or the AI. After an
 * accepted stage result, a passed stage below the last opens the next one, and any other outcome
 * settles the run. The server's match data is copied into members that the star box and skill
 * queries read. Rank entries live in a map while the sorted list holds pointers to them, so the
 * two have to be changed together.
 */
#include "WeekGameSystem.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "Amounts.h"
#include "CommonEvent.h"
#include "CvPlatformUtil.h"
#include "Entity/Component/AI/AIManager.h"
#include "Entity/Component/GUI/GUIManager.h"
#include "Entity/EntityManager.h"
#include "GameNetHandlerSession.h"
#include "GameNetHandlerUtil.h"
#include "GameNetHandlerWeek.h"
#include "JqPlatform.h"
#include "PageHooks.h"
#include "Player.h"
#include "Prompts.h"
#include "RemoveLogic/GameData/PuzzleGameData.h"
#include "SignedInPlayer.h"
#include "TextId.h"
#include "ubxDebug.h"
#include "ubxTimer.h"

namespace VeyGame {

namespace {

enum : std::int32_t {
    kEventTicketBought = 140,
    kEventTicketFailed = 141,
    kEventRunMayStart = 142,
    kEventStartRefused = 143,
    kEventTicketsChanged = 144,
    kEventCommitted = 146,
    kEventCommitFailed = 147,
    kEventStartRefusedFull = 148,
    kEventRunOver = 689,
    kEventLevelReportLost = 831,
    kEventShareSent = 838,
};

// The one start error with an event of its own; OnStartOneGameFailure sends the general refusal
// for the others.
constexpr std::int32_t kErrorStartFull = -113;
constexpr std::int32_t kFillerScoreTime = 1;

bool (*sOpenCheck)(int) = nullptr;

// With plain the GUI gets a bare Talum::Event instead of a CommonEvent; the refusal for
// kErrorStartFull goes out that way. Either event lives on the stack, so a receiver must not keep
// its address.
void ToGui(std::int32_t id, bool plain = false) {
    if (Talum::GUIManager::self == nullptr) return;
    if (plain) {
        Talum::Event event(Talum::kEventTypeEntity, id, nullptr);
        Talum::GUIManager::self->OnEvent(&event);
        return;
    }
    CommonEvent event(Talum::kEventTypeEntity, id, nullptr, false);
    Talum::GUIManager::self->OnEvent(&event);
}

// The code pointer refers to the caller's local variable, so a receiver may read it only while
// OnEvent runs.
void ToEntities(std::int32_t id, std::int32_t* code) {
    CommonEvent event(Talum::kEventTypeEntity, id, code, false);
    if (Talum::EntityManager::self != nullptr) Talum::EntityManager::self->OnEvent(&event);
}

void ToAi(std::int32_t id) {
    CommonEvent event(Talum::kEventTypeEntity, id, nullptr, false);
    if (Talum::AIManager::self != nullptr) Talum::AIManager::self->OnEvent(&event);
}

void ShowText(int text) {
    if (Prompts* prompts = Prompts::Get())
        prompts->ShowMessage(kMessageTypePopUpQu, {GameNetHandlerUtil::Text(text)}, kMessageButtonOk);
}

// The weekly score and best weekly score of an entry; a best score absent counts as 0.
std::int64_t WeekScore(const LocalPlayerInfo& info) {
    return Player::GetScoreByType(info, LocalPlayerInfo::kRankWeekly);
}
std::int64_t BestWeekScore(const LocalPlayerInfo& info) {
    return Player::GetHistoryScoreByType(info, LocalPlayerInfo::kRankWeekly);
}

}  // namespace

WeekGameSystem* WeekGameSystem::OfSignedInPlayer() {
    Player* player = SignedInPlayer();
    return player != nullptr ? &player->GetWeekGameSystem() : nullptr;
}

// ---- Requests ----

bool WeekGameSystem::BuyTicketWithDiamond() {
    Player* player = SignedInPlayer();
    const std::uint32_t diamonds =
        player != nullptr ? player->GetDiamond() : GameNetHandlerUtil::GetEmptyDiamond().values[0];
    if (CoversCost(diamonds, kTicketDiamonds)) {
        // A stamp of 0 means no purchase is open. It is taken once and reused until a success, or
        // a failure that IsConnectServerSuccess accepts, clears it.
        if (mPurchaseStamp == 0) mPurchaseStamp = static_cast<std::uint32_t>(ubxTimerGetUST());
        GameNetHandler::GetInstance()->ReqWeekGameDiamondBuyTicket(mPurchaseStamp);
        return true;
    }
    // The result is true on this path too, so it does not tell the caller whether a purchase was
    // sent.
    if (PageHooks* pages = PageHooks::Get()) pages->OpenShopForDiamonds();
    return true;
}

bool WeekGameSystem::StartOneGame() {
    // Asks for stage 1. The stages after it are opened by OnCompleteWeekGameLevelSuccess without
    // another start request.
    GameNetHandler::GetInstance()->ReqStartWeekGame(1);
    return true;
}

int WeekGameSystem::CommintBattleResult() {
    GameNetHandler::GetInstance()->ReqWeekGameReport(static_cast<int>(mWeekGameId));
    // The 0 says only that the request was handed over; the outcome arrives in one of the
    // OnCommitBattleResult methods.
    return 0;
}

bool WeekGameSystem::CompleteLevel() {
    // Counted before the check below, so calls outside the weekly contest are included.
    ++mCompleteLevelCalls;
    PuzzleGameData* data = PuzzleGameData::GetInstance();
    if (!data->mIsWeekGame) return false;
    // When no pass has been recorded, the fields of this default record are what is reported.
    WeekGameLevelPassInfo last;
    if (!data->mWeekLevelPassInfos.empty()) last = data->mWeekLevelPassInfos.back();
    // The pass record keeps the score-bonus keys in its star field and the boss keys in its stage field.
    GameNetHandler::GetInstance()->ReqWeekGameLevelComplete(static_cast<int>(mWeekGameId), data->GetStageId(),
                                                            static_cast<int>(last.mScore), static_cast<int>(last.mStar),
                                                            static_cast<int>(last.mStageId));
    return true;
}

void WeekGameSystem::ReqOpenWeeklyReward() {
    const int box = GetCurOpenWeeklyRewardBoxID();
    if (box != -1) GameNetHandler::GetInstance()->ReqWeekGameOpenWeeklyRewardGift(box);
}

void WeekGameSystem::ShareActionUsingNexo() {
    const std::vector<std::uint8_t> picture = GameNetHandlerUtil::ReadSharePicture();
    const std::uint8_t* bytes = picture.empty() ? nullptr : picture.data();
    const auto length = static_cast<std::int32_t>(picture.size());
    CvPlatformUtil* bridge = CvPlatformUtil::GetIns();
    // The web page share in WebRequestProcessor sets 1 here, so the value tells the two shares
    // apart.
    bridge->mSharePurpose = 2;
    JqPlatform* platform = JqPlatform::GetInstance();
    const std::int32_t login = bridge->GetLoginPlatform();
    if (login == 1) {
        // Without the app a text is shown, and the return keeps kEventShareSent from being sent.
        if (!platform->JqIsPlatformInstalled(1)) {
            ShowText(kTextAppNotInstalled);
            return;
        }
        platform->JqSendToChirpixWithPhoto(1, "MSG_INVITE", bytes, length, "WebShare", "CHIRPY_SNS_JUMP_APP");
    } else if (login == 2) {
        if (!platform->JqIsPlatformInstalled(2)) {
            ShowText(kTextShareCancelled);
            return;
        }
        platform->JqSendToKoWithPhoto(1, bytes, length);
    }
    ToAi(kEventShareSent);
}

// Settles the run from mFinishedStageId, which SetWeeklyMatchData fills, so the match data has to
// be up to date by then. The result is settled before the AI hears that the run is over.
void WeekGameSystem::FinishWeekGame() {
    const auto finished = static_cast<std::int32_t>(mFinishedStageId);
    // The second argument is 0 when the finished stage is the last one and 1 otherwise.
    PuzzleGameData::GetInstance()->SettleWeekGameResult(finished, mFinishedStageId == mMaxStageId ? 0 : 1);
    ToAi(kEventRunOver);
}

// ---- Answers ----

void WeekGameSystem::OnTicketsCountNtf(int count) {
    mTicketCount = count;
    ToGui(kEventTicketsChanged);
}

void WeekGameSystem::OnBuyTicketWithDiamondSuccess() {
    Note(Answer::kTicketBought, 0, 0);
    // Cleared so that the next purchase takes a new stamp instead of looking like a repeat of this
    // one.
    mPurchaseStamp = 0;
    ToGui(kEventTicketBought);
    // A bought ticket leads straight into a start request, with no further input from the player.
    StartOneGame();
}

void WeekGameSystem::OnBuyTicketWithDiamondFailure(int error, unsigned requestId) {
    Note(Answer::kTicketFailed, error, requestId);
    // A purchase that went unanswered is sent again with its stamp, so the server can tell the repeat.
    if (GameNetHandler::IsConnectServerSuccess(error)) mPurchaseStamp = 0;
    ToGui(kEventTicketFailed);
    ShowText(kTextDidNotWork);
}

void WeekGameSystem::OnStartOneGameSuccess() {
    Note(Answer::kStarted, 0, 0);
    ToGui(kEventRunMayStart);
}

void WeekGameSystem::OnStartOneGameFailure(int error, unsigned requestId) {
    Note(Answer::kStartFailed, error, requestId);
    if (error == kErrorStartFull) {
        ToGui(kEventStartRefusedFull, true);
    } else {
        ToGui(kEventStartRefused);
    }
}

void WeekGameSystem::OnCommitBattleResultSuccess(int weekGameId) {
    Note(Answer::kReported, weekGameId, 0);
    ToEntities(kEventCommitted, nullptr);
}

void WeekGameSystem::OnCommitBattleResultFailure(int error, unsigned requestId) {
    Note(Answer::kReportFailed, error, requestId);
    std::int32_t code = error;
    ToEntities(kEventCommitFailed, &code);
}

void WeekGameSystem::OnCompleteWeekGameLevelSuccess(int stageId) {
    Note(Answer::kLevelDone, stageId, 0);
    const auto& passes = PuzzleGameData::GetInstance()->mWeekLevelPassInfos;
    // Whether the stage was passed comes from the local pass records, while stageId comes with the
    // answer. With mMaxStageId at 10, a passed stage 4 goes on to the next start; a passed stage
    // 10 or a failed stage 4 ends the run.
    const bool passed = !passes.empty() && passes.back().mPassed;
    if (passed && stageId < static_cast<int>(mMaxStageId)) {
        // Reuses the answer to a start request, so the GUI receives the same event as for a run's
        // first stage.
        OnStartOneGameSuccess();
    } else {
        FinishWeekGame();
    }
}

void WeekGameSystem::OnCompleteWeekGameLevelFailure(int error, unsigned requestId) {
    Note(Answer::kLevelFailed, error, requestId);
    // Time-out, connection lost, no network: the level offers to report again.
    ToAi(error >= 10001 && error <= 10003 ? kEventLevelReportLost : kEventRunOver);
}

// ---- The records ----

void WeekGameSystem::SetWeeklyMatchData(const PkgCS::weeklymatchdata& data) {
    mMatchData = data;
    mShareTicketCount = static_cast<std::int32_t>(data.shareTicketCount);
    mFirstStarCount = static_cast<std::int32_t>(data.starCount1);
    mSecondStarCount = static_cast<std::int32_t>(data.starCount2);
    mFinishedStageId = data.finishedStageId;
    mAdventurePlayCount = static_cast<std::int32_t>(data.adventurePlayCount);
    mAdventureTicketCount = static_cast<std::int32_t>(data.adventureTicketCount);
    // Counts come from the server: never read past the arrays that hold the entries.
    const auto bounded = [](std::uint32_t count, std::size_t room) {
        return static_cast<std::size_t>(std::min<std::uint64_t>(count, room));
    };
    // The ids are appended one by one, so the old ones must go first; the two lists below are
    // replaced by assign.
    mSkillIds.clear();
    for (std::size_t i = 0; i < bounded(data.skillIdsCount, std::size(data.skillIds)); ++i)
        mSkillIds.push_back(static_cast<std::int32_t>(data.skillIds[i]));
    const std::size_t stages = bounded(data.stageRecordsCount, std::size(data.stageRecords));
    mStagePassValues.assign(data.stageRecords, data.stageRecords + stages);
    // The number of stage records actually kept, after the bound, and not the count the server
    // stated.
    mCompletedLevels = static_cast<std::int32_t>(stages);
    // Bounded twice: by the array in the message and by the number of boxes the contest uses.
    const std::size_t boxes = std::min(bounded(data.collectStarsCount, std::size(data.collectStars)), kStarBoxes);
    mStarBoxes.assign(data.collectStars, data.collectStars + boxes);
}

void WeekGameSystem::SetLastWeekRewardStarBoxDetail(const PkgCS::CollectStarBoxConfig* boxes, std::size_t count) {
    if (count > kStarBoxes)
        ubxDebug("WeekGameSystem: %u of last week's boxes kept of %u", unsigned(kStarBoxes), unsigned(count));
    const std::size_t copied = boxes != nullptr ? std::min(count, kStarBoxes) : 0;
    // Slots past the copied ones keep their earlier contents, so readers have to stop at
    // mLastWeekBoxCount.
    for (std::size_t i = 0; i < copied; ++i) mLastWeekBoxes[i] = boxes[i];
    mLastWeekBoxCount = static_cast<int>(copied);
}

// ---- Ranking ----

void WeekGameSystem::Insert(const LocalPlayerInfo& info) {
    // Overwriting an entry leaves its address unchanged, so the pointer already in the list stays
    // valid. Only a new entry is added to the list, which keeps one pointer per openId.
    auto placed = mRankEntries.insert_or_assign(info.openId, info);
    if (placed.second) mRankList.push_back(&placed.first->second);
}

void WeekGameSystem::Remove(const std::string& openId) {
    auto found = mRankEntries.find(openId);
    if (found == mRankEntries.end()) return;
    // The pointer has to leave the list before the entry is erased, or the list would hold a
    // dangling pointer.
    mRankList.erase(std::remove(mRankList.begin(), mRankList.end(), &found->second), mRankList.end());
    mRankEntries.erase(found);
}

void WeekGameSystem::AddRank(const LocalPlayerInfo& info) { Insert(info); }

void WeekGameSystem::ClearRankInfo() {
    mRankList.clear();
    mRankEntries.clear();
}

// Merges a page into the entries already held: unknown players are inserted and known ones updated
// in place. Entries absent from the page stay until Remove or ClearRankInfo.
void WeekGameSystem::RefreshWeekGameRank(const PkgCS::RankPage& page) {
    if (SignedInPlayer() == nullptr) return;
    // A negative count reads no rows, and one above kRanksPerPage is cut to it.
    const int rows = page.rowCount < 0 ? 0 : std::min<int>(page.rowCount, kRanksPerPage);
    for (int i = 0; i < rows; ++i) {
        const LocalPlayerInfo row(page.rows[i]);
        if (row.isNpc) continue;
        // Skips players with neither a score this week nor a best weekly score.
        if (WeekScore(row) <= 0 && BestWeekScore(row) < 1) continue;
        auto known = mRankEntries.find(row.openId);
        if (known == mRankEntries.end()) {
            Insert(row);
        } else {
            known->second.Parse(page.rows[i]);
        }
    }
    // Fillers go in before the sort so that they are ranked among the real players.
    if (mRankList.size() < kFewRanks) FakeNPC();
    SortRankInfo();
}

void WeekGameSystem::FakeNPC() {
    const std::pair<const char*, std::uint32_t> fillers[] = {{"1", 88888}, {"2", 66666}};
    for (const auto& [openId, score] : fillers) {
        LocalPlayerInfo filler;
        filler.openId = openId;
        filler.isNpc = true;
        filler.scores[LocalPlayerInfo::kRankWeekly] = PkgCS::scoredata{score, kFillerScoreTime};
        filler.historyScores[LocalPlayerInfo::kRankWeekly].score = score;
        filler.historyScores[LocalPlayerInfo::kRankWeekly].scoreTime = kFillerScoreTime;
        // The old filler is taken out first, so repeated calls leave one entry per filler id. A
        // player with 70000 points then sorts between the two.
        Remove(filler.openId);
        Insert(filler);
    }
}

void WeekGameSystem::SortRankInfo() {
    // Weekly score decides, then the best weekly score, then the openId. The openId is the map's
    // key and so unique, which makes the order the same on every sort.
    std::sort(mRankList.begin(), mRankList.end(), [](const LocalPlayerInfo* a, const LocalPlayerInfo* b) {
        if (WeekScore(*a) != WeekScore(*b)) return WeekScore(*a) > WeekScore(*b);
        if (BestWeekScore(*a) != BestWeekScore(*b)) return BestWeekScore(*a) > BestWeekScore(*b);
        return a->openId < b->openId;  // byte order
    });
    // Ranks start at 1 and continue across pages: page 0 begins at 1 and page 1 at kRanksPerPage +
    // 1.
    for (std::size_t i = 0; i < mRankList.size(); ++i)
        mRankList[i]->rankNum = mRankPage * kRanksPerPage + 1 + static_cast<std::int32_t>(i);
}

// The entry whose openId is mUin counts even without a score. Others need a weekly record with a
// score of at least 1 or a score time other than 0.
int WeekGameSystem::GetRankCountToBeShown() const {
    int shown = 0;
    for (const LocalPlayerInfo* entry : mRankList) {
        if (entry->openId != mUin) {
            const auto score = entry->scores.find(LocalPlayerInfo::kRankWeekly);
            if (score == entry->scores.end()) continue;
            if (score->second.score < 1 && score->second.scoreTime == 0) continue;
        }
        ++shown;
    }
    return shown;
}

LocalPlayerInfo* WeekGameSystem::GetRankByIndex(int index) {
    // The index runs over the whole sorted list, not just the entries GetRankCountToBeShown
    // counts. The pointer is valid until its entry is removed or the ranking is cleared.
    return index >= 0 && index < GetRankCount() ? mRankList[static_cast<std::size_t>(index)] : nullptr;
}

LocalPlayerInfo* WeekGameSystem::GetRankByOpenID(const std::string& openId) {
    for (LocalPlayerInfo* entry : mRankList) {
        if (entry->openId == openId) return entry;
    }
    return nullptr;
}

// ---- Star boxes ----

bool WeekGameSystem::IsBoxReached(std::size_t i) const {
    // A position past the boxes received counts as not reached, so callers may ask about a box the
    // server did not send.
    return i < mStarBoxes.size() && static_cast<std::int64_t>(GetStarTotal()) > mStarBoxes[i].starThreshold;
}

// Goes through the boxes in the order received and returns the id of the first that is reached and
// unopened, or -1 for none; ReqOpenWeeklyReward then sends no request.
int WeekGameSystem::GetCurOpenWeeklyRewardBoxID() const {
    for (std::size_t i = 0; i < mStarBoxes.size(); ++i) {
        if (IsBoxReached(i) && mStarBoxes[i].opened == 0) return static_cast<int>(mStarBoxes[i].boxId);
    }
    return -1;
}

int WeekGameSystem::GetCurrentCanOpenWeeklyRewardBoxTotalNumber() const {
    int count = 0;
    for (std::size_t i = 0; i < mStarBoxes.size(); ++i) count += IsBoxReached(i) && mStarBoxes[i].opened == 0 ? 1 : 0;
    return count;
}

bool WeekGameSystem::IsAllBoxesHavenBeenGet() const {
    // Needs the last of the kStarBoxes boxes to be reached, so a shorter list from the server
    // gives false even when all its boxes are opened.
    return IsBoxReached(kStarBoxes - 1) && GetCurrentCanOpenWeeklyRewardBoxTotalNumber() == 0;
}

// ---- Time ----

bool WeekGameSystem::CalculateWeekGameLeftTime(int& days, int& hours) const {
    Player* player = SignedInPlayer();
    const LocalPlayerInfo* own = player != nullptr ? player->GetOwnEntry() : nullptr;
    // Without a signed-in player or an own entry, days and hours are left as the caller had them;
    // only a true result makes them usable.
    if (own == nullptr) return false;
    // The score time of the player's own weekly record serves as the contest's end here.
    const auto end = static_cast<std::int64_t>(Player::GetScoreTimeByType(*own, LocalPlayerInfo::kRankWeekly));
    const std::int64_t left = end - static_cast<std::int64_t>(player->GetServerMoniTime());
    if (left <= 0) {
        days = 0;
        hours = 0;
        return true;
    }
    // Both values express the whole remaining time, each in its own unit, and count the started
    // unit: 90000 seconds left give 2 days and 26 hours.
    days = static_cast<int>(left / 86400 + 1);
    hours = static_cast<int>(left / 3600 + 1);
    return true;
}

bool WeekGameSystem::CheckIsWeekGameOpenTime(int time) const { return sOpenCheck != nullptr && sOpenCheck(time); }

void WeekGameSystem::SetOpenCheckForTests(bool (*check)(int)) { sOpenCheck = check; }

std::int32_t WeekGameSystem::GetSkillIndex() const {
    std::int32_t index = 0;
    // Each id takes three decimal digits with the first id highest: 1, 2, 3 becomes 1002003. Ids
    // have to stay below 1000 to remain distinct, and the order of mSkillIds changes the result.
    for (std::int32_t id : mSkillIds) index = index * 1000 + id;
    return index;
}

}  // namespace VeyGame
