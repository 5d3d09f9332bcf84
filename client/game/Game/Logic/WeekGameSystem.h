#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "AttributeRecords.h"
#include "LocalPlayerInfo.h"
#include "RankRecords.h"
#include "WeekGameNetWorkCallBack.h"
#include "WeekMatchRecords.h"

namespace VeyGame {

// The contest's opening period, seconds since 1970.
struct WeekGameOpenDuration {
    std::int64_t start = 0;
    std::int64_t end = 0;
};

// The weekly contest of the signed-in player: tickets and their sources, the contest's id, period
// and stages, this week's stars and six star boxes, last week's boxes and rank reward, and the
// friends' weekly ranking. It sends the contest's requests through the hub, hears their results as
// the hub's weekly listener and tells pages and components by game events.
class WeekGameSystem : public WeekGameNetWorkCallBack {
public:
    // Diamond price the purchase checks against, whatever the server announced.
    static constexpr std::int32_t kTicketDiamonds = 100;
    static constexpr std::size_t kStarBoxes = 6;
    static constexpr int kRanksPerPage = 30;
    // Fewer ranked players than this bring in the two filler rivals.
    static constexpr std::size_t kFewRanks = 6;
    // Activity id of the contest's stages in the level world.
    static constexpr std::int32_t kActivityId = 100000;

    WeekGameSystem() = default;
    WeekGameSystem(const WeekGameSystem&) = delete;
    // The signed-in player's contest; null without one.
    static WeekGameSystem* OfSignedInPlayer();
    WeekGameSystem& operator=(const WeekGameSystem&) = delete;

    // ---- Requests ----
    // One ticket for 100 diamonds (1301), or the diamond shop when the player has fewer. True.
    bool BuyTicketWithDiamond();
    std::int32_t GetCurrentDiamondPriceForTicket() const { return kTicketDiamonds; }
    // Starts a run (1292). True.
    bool StartOneGame();
    // Commits the finished run (1297); its answer posts 146, or 147 with the error code. Answers 0.
    int CommintBattleResult();
    // Reports the contest stage just played (1295); false when the level was not a contest level.
    bool CompleteLevel();
    // Opens the first openable star box (1307); nothing when none is.
    void ReqOpenWeeklyReward();
    // Invites friends to the contest through the log-in platform's app.
    void ShareActionUsingNexo();
    // Ends the run: settles it in the level data and tells the level scene (689).
    void FinishWeekGame();

    // ---- What the server tells the contest ----
    void OnTicketsCountNtf(int count) override;
    void OnBuyTicketWithDiamondSuccess() override;
    void OnBuyTicketWithDiamondFailure(int error, unsigned requestId) override;
    void OnStartOneGameSuccess() override;
    void OnStartOneGameFailure(int error, unsigned requestId) override;
    void OnCommitBattleResultSuccess(int weekGameId) override;
    void OnCommitBattleResultFailure(int error, unsigned requestId) override;
    void OnCompleteWeekGameLevelSuccess(int stageId) override;
    void OnCompleteWeekGameLevelFailure(int error, unsigned requestId) override;

    // The hub's last answer: its kind, its value (contest or stage id) or error, and its request id.
    enum class Answer {
        kNone,
        kTicketBought,
        kTicketFailed,
        kStarted,
        kStartFailed,
        kReported,
        kReportFailed,
        kLevelDone,
        kLevelFailed
    };
    Answer mLastAnswer = Answer::kNone;
    std::int32_t mLastAnswerValue = 0;
    unsigned mLastAnswerRequest = 0;

    // ---- Set by the hub and the configuration ----
    void SetOpenDuration(WeekGameOpenDuration duration) { mOpenDuration = duration; }
    const WeekGameOpenDuration& GetOpenDuration() const { return mOpenDuration; }
    std::uint64_t GetOpenStart() const { return static_cast<std::uint64_t>(mOpenDuration.start); }
    std::uint64_t GetOpenEnd() const { return static_cast<std::uint64_t>(mOpenDuration.end); }
    void SetWeekGameId(std::uint32_t id) { mWeekGameId = id; }
    std::uint32_t GetWeekGameId() const { return mWeekGameId; }
    void SetMaxStageId(std::uint32_t id) { mMaxStageId = id; }
    std::uint32_t GetMaxStageId() const { return mMaxStageId; }
    // The signed-in player's open id.
    void SetUin(const std::string& openId) { mUin = openId; }
    const std::string& GetUin() const { return mUin; }
    // The weekly record (attribute 42); tickets go through OnTicketsCountNtf. The star boxes are the
    // record's first six; the contest's skills and finished stages are taken apart for the level.
    void SetWeeklyMatchData(const PkgCS::weeklymatchdata& data);
    const PkgCS::weeklymatchdata& GetWeeklyMatchData() const { return mMatchData; }
    // The configuration of the box just opened, stored whole.
    void SetCurWeeklyRewardStarBoxDetail(const PkgCS::CollectStarBoxConfig& box) { mCurStarBox = box; }
    const PkgCS::CollectStarBoxConfig& GetCurWeeklyRewardStarBoxDetail() const { return mCurStarBox; }
    // Last week's box configurations: the count may say up to 10, six are held, so at most six are
    // copied, listed and looked up.
    void SetLastWeekRewardStarBoxDetail(const PkgCS::CollectStarBoxConfig* boxes, std::size_t count);
    int GetLastWeekBoxCount() const { return mLastWeekBoxCount; }
    const std::vector<PkgCS::CollectStarBoxConfig>& GetLastWeekRewardStarBoxes() const { return mLastWeekBoxes; }
    // Last week's rank reward (attribute 44); its first word non-zero means a reward is waiting.
    void SetWeeklyRankRewardInfo(const PkgCS::weeklymatchweekreward& reward) { mRankReward = reward; }
    const PkgCS::weeklymatchweekreward* GetWeeklyRankRewardInfo() const { return &mRankReward; }

    // ---- Ranking ----
    // Merges a friends' rank page: friends with a weekly score, or a best weekly score of 1 or more,
    // enter or are re-read; fewer than six bring the fillers; then sorted and numbered.
    void RefreshWeekGameRank(const PkgCS::RankPage& page);
    void ClearRankInfo();
    // The two filler rivals "1" (88888) and "2" (66666), replacing any former ones.
    void FakeNPC();
    // Best first: weekly score, best weekly score, open id bytes; numbered from rank page × 30 + 1.
    void SortRankInfo();
    // Adds an entry as it stands (or replaces the one of the same open id); unsorted.
    void AddRank(const LocalPlayerInfo& info);
    int GetRankCount() const { return static_cast<int>(mRankList.size()); }
    // The list size less the others without a weekly score, or with none below 1 and no score time.
    int GetRankCountToBeShown() const;
    // Null out of range.
    LocalPlayerInfo* GetRankByIndex(int index);
    // The first entry with that open id, null when absent.
    LocalPlayerInfo* GetRankByOpenID(const std::string& openId);
    // The friends' rank reply's page the list was built from.
    std::int32_t mRankPage = 0;

    // ---- Star boxes ----
    std::int32_t GetStarTotal() const { return mFirstStarCount + mSecondStarCount; }
    // Whether box i (0-5) is reached: the star total above its threshold.
    bool IsBoxReached(std::size_t i) const;
    // The first reached unopened box's id, -1 when none.
    int GetCurOpenWeeklyRewardBoxID() const;
    int GetCurrentCanOpenWeeklyRewardBoxTotalNumber() const;
    // The sixth box is reached and none reached is left unopened.
    bool IsAllBoxesHavenBeenGet() const;

    // ---- Time ----
    // Days and hours left (each counted up by one) from the own weekly score time; 0 and 0 once the
    // contest has ended; false without an own entry.
    bool CalculateWeekGameLeftTime(int& days, int& hours) const;
    // Whether the contest may be entered at time: it answers false for every time, so no entrance
    // shows. Tests make it answer true with SetOpenCheckForTests.
    bool CheckIsWeekGameOpenTime(int time) const;
    static void SetOpenCheckForTests(bool (*check)(int));

    // ---- The week's record ----
    std::int32_t mTicketCount = 0;
    std::int32_t mShareTicketCount = 0;
    std::int32_t mAdventurePlayCount = 0;
    // Level-mode games needed for a ticket: the log-in configuration's kind 17.
    std::int32_t mLoginSetting = 0;
    std::int32_t mAdventureTicketCount = 0;
    std::int32_t mFirstStarCount = 0;
    std::int32_t mSecondStarCount = 0;
    std::uint32_t mFinishedStageId = 0;
    // Diamond price of a ticket and the ticket notification's other value, as the server announced.
    std::int32_t mTicketPrice = 0;
    std::int32_t mTicketValue = 0;
    std::vector<PkgCS::weeklymatchcollectstardata> mStarBoxes;
    // The stamp sent with a purchase: made for a new purchase, kept for the resend after a time-out.
    std::uint32_t GetPurchaseStamp() const { return mPurchaseStamp; }

    // ---- What the level scene reads ----
    // Finished stages' pass values; the level plays their count + 1 next.
    std::vector<std::uint32_t> mStagePassValues;
    std::int32_t mCompletedLevels = 0;
    std::vector<std::int32_t> mSkillIds;
    // A value the level shows as debug text.
    std::int32_t mInfoValue = 0;
    // The skill ids joined into one number, one base-1000 digit each, the first most significant.
    std::int32_t GetSkillIndex() const;
    // Calls of CompleteLevel, contest levels or not.
    std::int32_t mCompleteLevelCalls = 0;

private:
    void Note(Answer answer, std::int32_t value, unsigned requestId) {
        mLastAnswer = answer;
        mLastAnswerValue = value;
        mLastAnswerRequest = requestId;
    }
    // Copies info into the map under its open id and appends it to the list.
    void Insert(const LocalPlayerInfo& info);
    void Remove(const std::string& openId);

    WeekGameOpenDuration mOpenDuration;
    std::uint32_t mWeekGameId = 0;
    std::uint32_t mMaxStageId = 0;
    int mLastWeekBoxCount = 0;
    PkgCS::CollectStarBoxConfig mCurStarBox{};
    std::vector<PkgCS::CollectStarBoxConfig> mLastWeekBoxes = std::vector<PkgCS::CollectStarBoxConfig>(kStarBoxes);
    // The map owns the entries; the list points into it in ranking order.
    std::map<std::string, LocalPlayerInfo> mRankEntries;
    std::vector<LocalPlayerInfo*> mRankList;
    std::uint32_t mPurchaseStamp = 0;
    PkgCS::weeklymatchweekreward mRankReward{};
    PkgCS::weeklymatchdata mMatchData{};
    std::string mUin;
};

}  // namespace VeyGame
