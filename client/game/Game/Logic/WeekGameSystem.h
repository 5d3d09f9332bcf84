#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "AttributeRecords.h"
#include "LocalPlayerInfo.h"
#include "RankRecords.h"
#include "WeekGameNetWorkCallBack.h"
#include "WeekMatchRecords.h"

namespace VeyGame {

// The player's weekly contest: the opening window, the contest ids and the contest's ranking.
class WeekGameSystem : public WeekGameNetWorkCallBack {
public:
    // The opening window, seconds since 1970.
    void SetOpenDuration(std::uint64_t start, std::uint64_t end) {
        mOpenStart = start;
        mOpenEnd = end;
    }
    // Whether the weekly contest may be entered now: 1 open; the contest's times do not decide it
    // yet, so it answers 0 for every kind.
    int CheckIsWeekGameOpenTime(int) const { return 0; }
    std::uint64_t GetOpenStart() const { return mOpenStart; }
    std::uint64_t GetOpenEnd() const { return mOpenEnd; }

    // The signed-in player's open id.
    void SetUin(const std::string& openId) { mUin = openId; }
    const std::string& GetUin() const { return mUin; }

    void SetWeekGameId(std::uint32_t id) { mWeekGameId = id; }
    std::uint32_t GetWeekGameId() const { return mWeekGameId; }
    void SetMaxStageId(std::uint32_t id) { mMaxStageId = id; }
    std::uint32_t GetMaxStageId() const { return mMaxStageId; }

    // Rows the ranking shows.
    int GetRankCountToBeShown() const { return int(mRanks.size()); }
    // Null out of range.
    LocalPlayerInfo* GetRankByIndex(int index);
    // Null when absent.
    LocalPlayerInfo* GetRankByOpenID(const std::string& openId);
    // Sorts by weekly score, highest first (equal scores keep their order), and renumbers from 1.
    void SortRankInfo();
    void AddRank(const LocalPlayerInfo& info) { mRanks.push_back(info); }
    void ClearRanks() { mRanks.clear(); }
    // Merges a rank page: rows of known players replace them, new ones are appended; then sorted.
    void RefreshWeekGameRank(const PkgCS::RankPage& page);
    // Empties the ranking.
    void ClearRankInfo() { mRanks.clear(); }

    // ---- What the server tells the contest ----
    // The player's ticket count.
    void OnTicketsCountNtf(int count) override { mTicketCount = count; }
    std::int32_t mTicketCount = 0;
    // The hub's answers to the contest's requests. So far each keeps what it was told: the last
    // answer's kind, its value (contest or stage id) or error, and its request id.
    enum class Answer { kNone, kTicketBought, kTicketFailed, kStarted, kStartFailed, kReported, kReportFailed,
                        kLevelDone, kLevelFailed };
    void OnBuyTicketWithDiamondSuccess() override { Note(Answer::kTicketBought, 0, 0); }
    void OnBuyTicketWithDiamondFailure(int error, unsigned requestId) override {
        Note(Answer::kTicketFailed, error, requestId);
    }
    void OnStartOneGameSuccess() override { Note(Answer::kStarted, 0, 0); }
    void OnStartOneGameFailure(int error, unsigned requestId) override { Note(Answer::kStartFailed, error, requestId); }
    // Commits the finished run (1297 through the hub); its answer posts game event 146, or 147 with
    // the error code. Answers 0.
    int CommintBattleResult();
    void OnCommitBattleResultSuccess(int weekGameId) override;
    void OnCommitBattleResultFailure(int error, unsigned requestId) override;
    void OnCompleteWeekGameLevelSuccess(int stageId) override { Note(Answer::kLevelDone, stageId, 0); }
    void OnCompleteWeekGameLevelFailure(int error, unsigned requestId) override {
        Note(Answer::kLevelFailed, error, requestId);
    }
    Answer mLastAnswer = Answer::kNone;
    std::int32_t mLastAnswerValue = 0;
    unsigned mLastAnswerRequest = 0;
    // The price of a ticket in diamonds and the ticket notification's other value.
    std::int32_t mTicketPrice = 0;
    std::int32_t mTicketValue = 0;
    // The star box just opened, and last week's boxes (as many as the model holds).
    void SetCurWeeklyRewardStarBoxDetail(const PkgCS::CollectStarBoxConfig& box) { mOpenedStarBox = box; }
    void SetLastWeekRewardStarBoxDetail(const PkgCS::CollectStarBoxConfig* boxes, std::size_t count);
    PkgCS::CollectStarBoxConfig mOpenedStarBox{};
    std::vector<PkgCS::CollectStarBoxConfig> mLastWeekStarBoxes = std::vector<PkgCS::CollectStarBoxConfig>(kStarBoxes);
    // The contest record of the base information (attribute 42): kept whole, and taken apart
    // into the contest's skills, its finished stages with their pass values (the list is
    // replaced; the next level is their count + 1) and the first six star-box triples.
    void SetWeeklyMatchData(const PkgCS::weeklymatchdata& data);
    static constexpr std::size_t kStarBoxes = 6;
    std::uint32_t mFinishedStageId = 0;
    std::vector<std::uint32_t> mStagePassValues;
    std::vector<PkgCS::weeklymatchcollectstardata> mStarBoxes;
    const PkgCS::weeklymatchdata& GetWeeklyMatchData() const { return mMatchData; }
    // The weekly rank reward (attribute 44).
    void SetWeeklyRankRewardInfo(const PkgCS::weeklymatchweekreward& reward) { mRankReward = reward; }
    const PkgCS::weeklymatchweekreward& GetWeeklyRankRewardInfo() const { return mRankReward; }
    // The contest setting of the log-in configuration (type 17).
    std::int32_t mLoginSetting = 0;
    // The stage value of the all-friends rank reply.
    std::int32_t mRankStageValue = 0;

    // Levels of the current run completed so far; the next level is this count + 1.
    std::int32_t mCompletedLevels = 0;
    // The contest's skill ids, in order.
    std::vector<std::int32_t> mSkillIds;
    // A value the level shows as debug text.
    std::int32_t mInfoValue = 0;
    // The skill ids joined into one number, one base-1000 digit each, the first most significant;
    // 0 without skills.
    std::int32_t GetSkillIndex() const;
    // Reports the current level as complete; so far counted.
    void CompleteLevel() { ++mCompleteLevelCalls; }
    std::int32_t mCompleteLevelCalls = 0;

private:
    void Note(Answer answer, std::int32_t value, unsigned requestId) {
        mLastAnswer = answer;
        mLastAnswerValue = value;
        mLastAnswerRequest = requestId;
    }

    std::vector<LocalPlayerInfo> mRanks;
    std::uint64_t mOpenStart = 0;
    std::uint64_t mOpenEnd = 0;
    std::uint32_t mWeekGameId = 0;
    std::uint32_t mMaxStageId = 0;
    std::string mUin;
    PkgCS::weeklymatchdata mMatchData{};
    PkgCS::weeklymatchweekreward mRankReward{};
};

}  // namespace VeyGame
