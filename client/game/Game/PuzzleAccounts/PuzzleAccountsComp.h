#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Entity/Component/GUI/GUIComponent.h"
#include "PuzzlePosInfo.h"

class TiXmlNode;

namespace Json {
class Value;
}  // namespace Json

namespace VeyGame {

class PuzzleAccountImpl;
struct LocalPlayerInfo;
class PuzzlePosUpImpl;
class PuzzleToolTipsImpl;

// The GUI component of the level result scene ("PuzzleAccounts"). When its entity is finalised it
// reports the finished stage (or commits the weekly contest), keeps the stage's failure counter,
// and opens the result page, which the server's answer (GameEvent_StageReportAccepted, GameEvent_StageReportFailed,
// GameEvent_WeekCommitFailed) brings to its final state; a report that got no answer on a won stage offers a resend.
// The pages belong to the registry: the component borrows them, points them at itself, and clears those pointers and
// its queued message-box callbacks when it goes. Main thread only.
class PuzzleAccountsComp : public Talum::GUIComponent {
public:
    static const Talum::RTTI sRTTI;
    // Lost tries without items after which the tool offer comes, and showings of it at most.
    static constexpr std::int32_t kFailuresBeforeOffer = 5;
    static constexpr std::int32_t kMostOffers = 3;
    // The weekly commit's time-out.
    static constexpr std::int32_t kWeekCommitTimeOut = 10001;

    PuzzleAccountsComp() = default;
    ~PuzzleAccountsComp() override = default;
    PuzzleAccountsComp(const PuzzleAccountsComp&) = delete;
    PuzzleAccountsComp& operator=(const PuzzleAccountsComp&) = delete;

    const Talum::RTTI* GetRTTI() const override { return &sRTTI; }
    Talum::Component* Clone() const override { return new PuzzleAccountsComp(); }
    void OnCreate(Json::Value* settings) override { GUIComponent::OnCreate(settings); }
    void OnCreate(TiXmlNode*) override {}
    // Reports the result and opens the result page; nothing without a signed-in player.
    void OnFinalize() override;
    void OnEvent(Talum::Event* event) override;
    // Clears itself from the pages and from the queued retry box.
    void OnDestroy() override;

    // Sends the stage report (687) and counts the try: one more failure when lost without items,
    // else back to 0.
    void ReportPuzzleStage();
    // Brings the result page to the front and shows it.
    void EnterPuzzleAccount(bool);
    // The current stage's failure counter; 0 without a player or for a negative stage id.
    std::int32_t GetFailedCountInfo() const;
    void SaveFailedCountInfo(std::int32_t n);
    void IncreaseFailedCountInfo();
    // Whether the tool offer is due: more than four failures, fewer than kMostOffers showings so
    // far, and a tool the offer can make.
    bool NeedPuzzlePropertyGuid() const;
    // Draws a tool, brings the offer to the front, shows it and counts the showing.
    void ShowPuzzleToolTips();
    // The retry box's answer: 0 resends, 1 leaves for the level map (the contest: any other leaves).
    void OnNetworkReConnect(int button, void*);
    void SetShowCommonHead(bool show);
    // Shows a daily stage quest the stage just completed.
    void CheckStageQuest();
    // The passed friends and the share texts (PuzzleAccountsCompFriends.cpp).
    // Friends looked at below the player's new place at most, and the passed-a-friend share.
    static constexpr std::int32_t kMostPassedRows = 3;
    static constexpr int kSharePassedFriend = 26;
    // How many places below the new one to look at: up to three below a first place (oldPos -1),
    // the places climbed (at most three), else none.
    static std::int32_t RowsToLookAt(std::int32_t count, std::int32_t newPos, std::int32_t oldPos);
    // Remembers the player's place before the result reaches the server.
    void SaveOldPosInfo();
    // The player's index in the current stage's ranking; *pos stays when he has none.
    void GetSelfPosAndRank(std::int32_t* pos) const;
    // The player's index in the weekly ranking, -1 when he has none.
    void GetSelfWeekGamePosAndRank(std::int32_t* pos) const;
    // Fills the passed-a-friend page with the friends the stage passed; false when none.
    bool RefreshPosUpUI();
    bool RefreshPosUpUIForWeekGame();
    // Shows the passed-a-friend page when friends were passed (never after an activity stage).
    bool EnterPuzzlePosUpPage();
    void OutPuzzlePosUpPage();
    // The share page with the passed-a-friend message (26) for that friend.
    void BringSurpassDialog(const std::string& openId, const std::string& nickname);
    // Sends a share message through the game server: 26 to the passed friend (716), others as a
    // show-off (708).
    void Send2Server(int shareKind);
    void Share2Chirpy(int shareKind, bool flag);
    void Share2Ko(int shareKind, bool flag);
    bool IsWeekGame() const { return mIsWeekGame; }
    void EnterPetHome();
    void EnterPetEvolution();
    void EnterPetChange();

    // The pages, borrowed from the registry; null until taken, or when missing.
    PuzzleAccountImpl* mAccountPage = nullptr;
    PuzzlePosUpImpl* mPosUpPage = nullptr;
    PuzzleToolTipsImpl* mToolTips = nullptr;
    std::string mFriendOpenId;
    std::string mFriendNickname;
    std::int32_t mScore = -1;
    std::int32_t mNewPos = -1;
    std::int32_t mOwnRank = -1;
    std::int32_t mOldPos = -1;
    bool mIsWeekGame = false;

private:
    // Puts the player's own row (from his entry) and the passed friends' rows into the page and
    // remembers the first friend; false without the page.
    bool FillPosUpPage(const LocalPlayerInfo& own, bool ownLandLord, const std::vector<PuzzlePosInfo>& rows);
    bool PageShown() const;
    void OpenRetryBox();
    void Resend();
    static void PostEvent(std::int32_t id, void* data);
};

}  // namespace VeyGame
