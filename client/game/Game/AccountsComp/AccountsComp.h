#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Entity/Component/GUI/GUIComponent.h"
#include "NumberScroll.h"
#include "PosInfo.h"
#include "RoundResultPageHost.h"

class TiXmlNode;
class ZoGUIControl;

namespace Json {
class Value;
}  // namespace Json

namespace VeyGame {

class PVPScoreAccountsImpl;
class ScoreAccountsImpl;
struct LocalPlayerInfo;

// The GUI component of the timed round's result scene ("Accounts"). When its entity is finalised
// it picks the round's flow: a normal round waits on the monster map and commits its battle report
// when the player leaves the map; a bonus stage reports its coins (1271) and counts up at once; a
// challenge or match commits on the first frame. It computes the round's score, experience and
// gold, counts them up on the score page (page 16) frame by frame, and leads the player back to
// the lobby through the level-up, rank-up and medal pages. The pages belong to the registry; the
// component points them at itself and clears those pointers when it goes. Main thread only.
class AccountsComp : public Talum::GUIComponent, public RoundResultPageHost {
public:
    static const Talum::RTTI sRTTI;
    // Result states: which flow OnUpdate runs.
    static constexpr std::int32_t kCommitPending = 0;
    static constexpr std::int32_t kCountUp = 1;
    static constexpr std::int32_t kChallengeResult = 2;
    static constexpr std::int32_t kMatchResult = 3;
    static constexpr std::int32_t kOnMonsterMap = 6;
    // Commit states.
    static constexpr std::int32_t kNoAnswer = 0;
    static constexpr std::int32_t kCommitted = 1;
    static constexpr std::int32_t kDone = 2;
    static constexpr std::int32_t kRefused = 3;
    // Count-up steps with a meaning of their own.
    static constexpr std::int32_t kStepWaitToLeave = 10;
    static constexpr std::int32_t kStepFinished = 11;
    // Frames a roll takes, the gold reveal's pause and the comment line's life, in seconds.
    static constexpr std::int32_t kRollSteps = 60;
    static constexpr float kRevealSeconds = 0.4f;
    static constexpr float kCommentSeconds = 3.0f;
    // Kernel constant of the score cap.
    static constexpr int kKernelScoreCap = 25;
    // The lobby's panels the result leads to.
    static constexpr std::int32_t kLobbyRankPanel = 1;
    static constexpr std::int32_t kLobbyItemPanel = 2;
    // The new-player flag of the first result seen.
    static constexpr int kFirstResultFlag = 23;

    AccountsComp() = default;
    ~AccountsComp() override = default;
    AccountsComp(const AccountsComp&) = delete;
    AccountsComp& operator=(const AccountsComp&) = delete;

    const Talum::RTTI* GetRTTI() const override { return &sRTTI; }
    Talum::Component* Clone() const override { return new AccountsComp(); }
    void OnCreate(Json::Value* settings) override { GUIComponent::OnCreate(settings); }
    void OnCreate(TiXmlNode*) override {}
    void OnFinalize() override;
    void OnUpdate(float dt) override;
    void OnEvent(Talum::Event* event) override;
    // The result scene's entity, for the pages it opens.
    Talum::Entity* HostEntity() override { return GetEntity(); }
    // Releases the score page's pictures and clears itself from the pages and the retry box.
    void OnDestroy() override;

    void ComputeAllData();
    // The retry box's answer: 0 sends the same report again.
    void ReCommitScore(int button, void*);
    // The bonus stage's refusal box: back to the lobby.
    void OnBonusRefusedBox(int button, void*);
    void OutPetAccountsPage(bool) override;
    void SwitchToScoreAccounts();
    void SwitchToMonsterMap();
    void OutAccountsPage(bool fromButton);
    void OutLevelUpPage();
    void OutPosUpPage();
    void OutGetMedalPage() override;
    void GetPetAdds(int& scoreAdd, int& moneyAdd) const;

    // The count-up.
    void UpdateAccounts(float dt);
    void ForceScoreEnd();
    void SetScoreButtonState();
    void CheckDailyQuest();
    void ComputeScoreShow();
    bool ComputeNotBelieveScore();
    void ComputeSayToPlayer();
    static bool GetHaveComboPrompt() { return false; }
    // The comment line's text id for a final score, or 0 for none.
    static std::int32_t CommentFor(std::int32_t finalScore, std::int32_t allTimeBest, std::int32_t weekBest);

    // The rank-up and the shares (AccountsCompShare.cpp).
    // Share kinds: the round's result (3 above the all-time best, else 2) and a passed friend (4).
    static constexpr int kShareFriendPassed = 4;
    // Friends looked at below the new place at most.
    static constexpr std::int32_t kMostPassed = 3;
    // Works out from the server's ranking which friends the round passed and whether a medal follows.
    void ResertPosChange(int = 0);
    void RefreshPosChangeUI(const LocalPlayerInfo& me, const std::vector<const LocalPlayerInfo*>& passed);
    void SetPosUpState();
    void BringSurpassDialog(const std::string& openId, const std::string& nickname);
    void Share2Ko(int kind, bool flag);
    void Share2Chirpy(int kind, bool flag);
    void Send2Server(int kind);
    // A platform share's failure (its result record's second word is the code).
    void OnShareFailed(void* result);
    // The share text of a kind: "$score$" and "$name$" filled in as they stand.
    std::string ShareText(int kind) const;
    // The message text for a platform share failure code, 0 for none.
    static std::int32_t ShareFailureText(std::int32_t code);

    // The score page, through the registry (made when missing unless make is false).
    static ScoreAccountsImpl* ScorePage(bool make = true);
    static PVPScoreAccountsImpl* PvpPage(bool make = true);

    // The challenge and match results (AccountsCompPvp.cpp).
    // A win or loss by more than this many points is a big one.
    static constexpr std::int32_t kBigMargin = 100000;
    void UpdatePVPAccounts(float dt);
    void UpdateMatchAccounts(float dt);
    // After the commit (or a refused or failed follow-up): accept or start the challenge, or the
    // failure message.
    void OnChallenge(bool ok);
    void ChallengeFailePopUp(int button, void*);
    // After the commit: report the match score, or give the stake back with the failure message.
    void OnMatch(bool ok, bool networkFailure);
    void MatchFailePopUp(int button, void*);
    // The match's outcome stage from the two live scores.
    void ShowMatchResult();
    void OnUpdateRivalLeaveStatus();
    void OnUpdateRivalReadyStatus();
    void OnUpdateMyReadyStatus();
    void OnUpdateRivalChat();
    void OutPVPAccountsPage(bool fromButton) override;
    // Plays again against the same rival: a new challenge, or the same match type staked again.
    void OutPVPAccountsPageRestart(const std::string& rivalId, bool challenge) override;
    // The challenge's stage for the pending kind (1 answered, 0 started) and the outcome (-2 to 2),
    // -1 for no change.
    static int ChallengeStage(int kind, int outcome);
    // The match's outcome stage for own score minus the rival's.
    static int MatchStage(std::int32_t diff);
    // Lets the challenge's waiting stage show once until the challenge flow ends.
    static bool sAccountEndShown;

    // The pet home over the result (AccountsCompPetHome.cpp). Entering makes this component the buy
    // shop's owner, so the shop's gold and diamond pages close the pet home and its closing hands the
    // pet pages back (GameEvent_BackToPets); GameEvent_PetHomeFromResult and
    // GameEvent_PetSkillMatchMarkSet open the pet home.
    void EnterPetHome() override;
    void HidePetHome() override;

    std::string mFriendOpenId;
    std::string mFriendNickname;
    std::int32_t mResultState = kCommitPending;
    std::int32_t mStep = 0;
    bool mLevelUpDue = false;
    bool mNewBest = false;
    bool mNewRecord = false;
    bool mRankUp = false;
    bool mMedalDue = false;
    std::int32_t mOldPos = -1;
    std::int32_t mMedalPos = -1;
    std::int32_t mCommitStatus = kNoAnswer;
    NumberScroll mScoreRoll;
    NumberScroll mExpRoll;
    NumberScroll mGoldRoll;
    NumberScroll mComboRoll;
    std::int32_t mRoundScore = 0;
    std::int32_t mFinalScore = 0;
    std::int32_t mPvpAttackScore = 0;
    std::int32_t mLevelBonusPercent = 0;
    std::int32_t mLevel = 0;
    std::int32_t mAllTimeBest = 0;
    std::int32_t mLevelExp = 0;
    std::int32_t mExpGained = 0;
    std::int32_t mGoldGained = 0;
    std::int32_t mWeekBest = 0;
    std::int32_t mHighestCombo = 0;
    std::int32_t mNewLevel = 0;
    float mNewExpPercent = 0.0f;
    std::int32_t mPictureIndex = 0;
    std::uint64_t mActivityId = 0;
    bool mCommentRunning = false;
    float mCommentTimer = kCommentSeconds;
    float mRevealTimer = 0.0f;
    bool mPosUpPageDue = false;
    bool mMatchShown = false;
    bool mChallengeShown = false;
    // Set by the score page when its combo entry has played.
    bool mComboShown = false;
    // The comment line chosen for this round (its text id), 0 for none.
    std::int32_t mCommentText = 0;
    // Experience already counted in the levels the roll completed.
    static std::int32_t sExpShown;

private:
    void UpdateExpRoll();
    void Commit();
    // The PvP events of the event table; false for any other.
    bool OnPvpEvent(std::int32_t id);
    // With the commit done: the common head and the result page go, then the level-up, rank-up
    // and medal pages when due, else the lobby.
    void LeaveAfterCommit(ZoGUIControl* resultPage);
    void OpenRetryBox(int error);
    // A message box of one text whose button calls onButton; false without the pop-up manager.
    bool QueueBox(const std::string& text, void (AccountsComp::*onButton)(int, void*));
    // Leaving a result page by the commit's state: wait for the answer, or go on through the pages;
    // refused or not yet done, nothing.
    void LeaveByCommit(ZoGUIControl* resultPage);
    void ShowBestScoreLine(ScoreAccountsImpl& page) const;
    static void PostEvent(std::int32_t id, void* data = nullptr);
    static void EnterMain();
};

}  // namespace VeyGame
