#pragma once

// The request hub's class. Its parameter and member types are only declared here: each domain's
// header (GameNetHandlerShop.h, GameNetHandlerPet.h, ...) brings what that domain's requests take
// and give, and GameNetHandler.h brings every domain at once.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "GameEvent.h"
#include "PvpMatchStatus.h"
#include "Services/AskedService.h"
#include "ZoMemberSlot.h"

namespace PkgCS {
struct CSActivityCenterAddOldActNtf;
struct CSActivityMarkNtf;
struct CSCompressedNtf;
struct CSGetAttrByKeywordRes;
struct CSGetPlayerInfoRes;
struct CSRankGetRes;
struct CSTicketSendGetShareStatusRes;
struct NoticeTag;
struct PositionInfo;
struct SecurityFlowEnd;
struct ShopDiamondData;
struct StrongCheckStruct;
}  // namespace PkgCS

namespace PkgCS {
template <std::uint32_t Command>
struct CSPKGBodyAt;
// The nearby rank's filter: 0 everybody, 1 men, 2 women.
using LBSRANKTYPE = std::uint32_t;
}  // namespace PkgCS

namespace VeyGame {

struct ActivityAccoutInfo;
class ActivityData;
class ActivityService;
class BaseInfoService;
class BattleReportService;
class BattleService;
class CallBackSystem;
class ChallengeService;
struct ClientActivityHeadKey;
class CommonEvent;
class FriendRankService;
class FriendService;
class FruitBulletCallBack;
class GameConfigService;
class GameCustomException;
class MailService;
class MatchService;
class ShopService;
class StageConfigService;
class StageReportService;
class StageService;
class NearbyService;
class PetProtocolCallBack;
class PetService;
class PetShieldCallBack;
class PetSkillProtocolCallBack;
class SettingsService;
class Player;
class PuzzleSystem;
class WeekGameNetWorkCallBack;
class WeekService;
class WeekGameSystem;
// A pet slot's state in the pet column (the pet attack queue's type).
using PET_COLUMN_STATE = std::int32_t;

// The one hub through which the game talks to its server once the account session exists: it
// fills request records, hands them to the game-server session with a reply and a failure slot,
// keeps the request-specific failure callbacks, turns replies and notifications into changes of
// the player model and game events for the pages, and applies the global rules for failures,
// kick-off, session errors and the log-in wait. Main thread only. The members are spread over
// several source units, one per feature.
class GameNetHandler {
public:
    using FailHandler = void (GameNetHandler::*)(int, unsigned);
    using ButtonHandler = void (GameNetHandler::*)(int, void*);

    // Seconds the log-in waits for the five base-information parts.
    static constexpr double kLoginWaitSeconds = 30.0;
    // Bound of a compressed package and of the package inside it.
    static constexpr unsigned kCompressBufferSize = 40960;
    // Requests of one command that may go out within one second; more are dropped (and logged).
    static constexpr int kMostSendsPerSecond = 5;

    // The hub, made on first use.
    static GameNetHandler* GetInstance();
    // Deletes the hub (and its player); the next GetInstance makes a new one.
    static void Release();
    // Whether the hub exists (GetInstance would make one).
    static bool Exists();
    ~GameNetHandler();

    // ---- Core ----
    // Start-up: the sequence floor and the base-information flags go to 0, the traffic log
    // starts and every notification handler is registered with the session. Returns 1.
    int Init();
    // Once a frame, after the socket pump: the player, the traffic log, then the log-in wait.
    void Update(float seconds);
    // Takes ownership of the slot, the request's own failure callback. A request that never went
    // out (id 0) has no failure: its slot is deleted.
    void InsertFailMap(std::uint32_t requestId, ZoSlotBase2<int, unsigned>* slot);
    // Deletes the request's failure callback when there is one.
    void DeleteFromFailMap(std::uint32_t requestId);
    bool HasFailSlot(std::uint32_t requestId) const { return mFailMap.count(requestId) != 0; }
    // The session forgets the pending request: neither of its callbacks runs.
    void UnRegisterCallBack(std::uint32_t requestId);
    // The shared failure callbacks: a message (a failed authentication also closes the session
    // and its button logs out), then the request's own failure callback from the fail map. The
    // message of a request sent for a page belongs to that page (see SetAskingPage).
    void HandleCommonFailure(int error, unsigned requestId);
    // The page (its registry type; -1 or 0 none) that the requests sent from now on are asked for: a
    // failure's message shows only while that page is shown and closes with it, so that a late
    // time-out does not open over another page. A page sends under a PageAsking guard, which sets
    // it and gives the previous asker back; requests of the session itself name no page.
    void SetAskingPage(std::int32_t pageType) { mAskingPage = pageType; }
    std::int32_t AskingPage() const { return mAskingPage; }
    // The page a request was asked for, or otherwise when none is known (a request of the session,
    // or one whose failure the common path has already taken): its answer and failure handlers run
    // as asked for it, so that what they send and the messages they show belong to that page.
    std::int32_t PageOfRequest(std::uint32_t requestId, std::int32_t otherwise = -1) const;
    void HandleKeyFailure(int error, unsigned requestId);
    // Button of the key-failure message; does nothing.
    void ReSendQuest(int button, void* userData);
    // Button that returns to the log-in page: the session closes, the platform and the player log out.
    void KickBack(int button, void* userData);
    // Command 2: the server ends the session for a reason.
    void KickOff(std::uint32_t reason);
    // Session error listener: errors of 0 or below end in a message that returns to log-in.
    void ErrorNotification(int error, const char* text);
    // Command 161: the package inside is handled as if it had arrived from the network.
    void NotifyCompress(const PkgCS::CSCompressedNtf& ntf);
    // Packs the request of command (its in-memory record) into a compressed package. False, with
    // out's length 0, when the package does not pack or compress within 40960 bytes.
    bool CompressReq(unsigned command, const void* record, int recordSize, PkgCS::CSCompressedNtf& out);
    // True unless error is one of the session's own transport errors (10001 to 10007).
    static bool IsConnectServerSuccess(int error);

    // ---- Typed requests of the domain services ----
    // What reads a reply: the record the session decoded, and the request id.
    template <class Res>
    using ReplyReader = std::function<void(const Res&, unsigned)>;
    // What a failure runs: the error and the request id.
    using FailReader = std::function<void(int, unsigned)>;
    // InsertFailMap for a failure of a domain service, run as asked for the request's page.
    void InsertFailReader(std::uint32_t requestId, FailReader failure);
    // Sends a request whose reply is read as the record Res (defined in Services/TypedReply.h).
    // The reader and the failure run as asked for the request's page; failure is the session's
    // failure slot (null: none, and no message). The request id, 0 for a dropped repeat.
    template <class Res>
    std::uint32_t SendTyped(unsigned command, void* record, int recordSize, ReplyReader<Res> reader,
                            FailReader failure);
    // The same with the common failure (its message) as the session's failure slot, and own, when
    // set, in the fail map: the common failure runs it after its message, and a reader that got
    // its reply deletes it (DeleteFromFailMap).
    template <class Res>
    std::uint32_t SendTypedCommon(unsigned command, void* record, int recordSize, ReplyReader<Res> reader,
                                  FailReader own = nullptr);
    // The same two for a reply found by its command (PkgCS::kCmd...Res), for the replies that are a
    // plain number and share their C++ type.
    template <std::uint32_t ReplyCommand>
    std::uint32_t SendTyped(unsigned command, void* record, int recordSize,
                            ReplyReader<typename PkgCS::CSPKGBodyAt<ReplyCommand>::Record> reader, FailReader failure);
    template <std::uint32_t ReplyCommand>
    std::uint32_t SendTypedCommon(unsigned command, void* record, int recordSize,
                                  ReplyReader<typename PkgCS::CSPKGBodyAt<ReplyCommand>::Record> reader,
                                  FailReader own = nullptr);
    // Sends the request record req, under the command that carries Req, compressed inside command
    // 161, and reads its reply as the record Res like any other (defined in Services/TypedReply.h);
    // failure is the session's failure slot. A request that does not compress is never sent: its
    // failure hears 10004 at the session's next update. The request id.
    template <class Res, class Req>
    std::uint32_t SendTypedCompressed(const Req& req, ReplyReader<Res> reader, FailReader failure);
    // The gate of every typed reply: true when a reply of length bytes at data may be read as the
    // record that command carries, at most maxLength bytes long; a reply under another command
    // than the request's, a missing one or a longer one is refused (logged) and the request fails
    // with 10004 through its failure slot, as the session fails a reply of the wrong command.
    bool AdmitReply(unsigned requestId, unsigned command, unsigned length, std::size_t maxLength,
                    const unsigned char* data);
    // What reads a notification: the record the session decoded.
    template <class Ntf>
    using NotifyReader = std::function<void(const Ntf&)>;
    // Registers reader for the command that carries the record Ntf (defined in
    // Services/TypedReply.h); a notification without a body is dropped.
    template <class Ntf>
    void AddTypedNotification(NotifyReader<Ntf> reader);
    // The same for one of the commands that share the record Ntf; false, with nothing registered,
    // for a command that does not carry it.
    template <class Ntf>
    bool AddTypedNotification(unsigned command, NotifyReader<Ntf> reader);
    // The same for a notification that is a plain number, found by its command (PkgCS::kCmd...Ntf).
    template <std::uint32_t Command>
    void AddTypedNotification(NotifyReader<typename PkgCS::CSPKGBodyAt<Command>::Record> reader);
    // Sends a report that waits for no answer and has no failure; the request id, 0 for a dropped
    // repeat.
    std::uint32_t SendReport(unsigned command, void* record, int recordSize);
    // Registers reader for a notification whose body carries nothing to read.
    void AddBareNotification(unsigned command, std::function<void()> reader);
    // Queues a message box of kind 0 with one text, button kind 0 and an optional button handler.
    void ShowKindZeroMessage(const std::string& text, int buttonKind, ButtonHandler button, void* userData,
                             std::int32_t ownerPage = -1);
    // Game events to the pages (the GUI manager) or to the components (the entity manager); the
    // event lives only for the call.
    void PostGuiEvent(std::int32_t id, void* data = nullptr, bool flag = false);
    void PostGuiEvent(CommonEvent& event);
    void PostEntityEvent(std::int32_t id, void* data = nullptr);
    void PostEntityEvent(CommonEvent& event);
    // A plain framework event (both flag bytes set) to the entity manager.
    void PostFrameworkEntityEvent(std::int32_t id);

    // ---- Session start, heartbeat and log-out ----
    // The account log-in was accepted: makes the player and sends the session's first requests.
    void LoginSuccess();
    // Deletes the player and forgets its systems.
    void DeletePlayer();
    // The player information request (kCmdGetPlayerInfoReq).
    std::uint32_t ReqLogin();
    // The same request as a message-box button; its failure takes the common path.
    void ReqPlayer(int button, void* userData);
    // Offers to fetch the player information again (message 100058).
    void ReGetBaseInfofacade();
    void GetPlayerSuccess(const PkgCS::CSGetPlayerInfoRes& reply, unsigned requestId);
    void GetPlayerFailure(int error, unsigned requestId);
    // Heartbeat (kCmdHeartBeat): with the common failure message, or without it.
    std::uint32_t ReqHeartBeat();
    std::uint32_t ReqSpecialHeartBeat();
    // The server's clock (s) the heartbeat answered with.
    void HandleHeartBeatSuccess(std::uint64_t serverTime, unsigned requestId);
    void HandleHeartBeatFailure(int error, unsigned requestId);
    // Registers the device's push token (kCmdPushInfoReq); nothing without a token.
    void ReSendPushInfo();
    // The server's answer (kCmdPushInfoRes): 0 accepted the registration.
    void SendPushInfoSuccess(std::uint32_t result, unsigned requestId);
    void SendPushInfoFailure(int error, unsigned requestId);
    // Asks whether the diamond balance changed (kCmdGetAttrByKeywordReq, keyword 8).
    std::uint32_t ReqWhetherDiamondChanged();
    void OnDiamondChangedReqSuccess(const PkgCS::CSGetAttrByKeywordRes& reply, unsigned requestId);
    void OnDiamondChangedReqFailure(int error, unsigned requestId);
    // Parts of the log-in data: 1 base information, 2 heartbeat, 3 rank, 4 notice, 5 activity.
    bool GetBaseInfoFlag(int part) const;
    void SetGetInfoMapValue(int part, int value);
    // The friends' rank page (kCmdRankGetReq).
    std::uint32_t ReqRank(std::uint32_t infoMask, std::int32_t pageIndex);
    void RankSuccess(const PkgCS::CSRankGetRes& reply, unsigned requestId);
    void RankFailure(int error, unsigned requestId);
    // The heart-share status (kCmdTicketSendGetShareStatusReq).
    std::uint32_t ReqGetHeartShare();
    void GetHeartShareSuccess(const PkgCS::CSTicketSendGetShareStatusRes& reply, unsigned requestId);
    // Ends the logged-in state and returns to the log-in world; the session stays open.
    void Logout();

    // ---- Friends, ranks, hearts, sharing and invitations (see FriendService) ----
    FriendService& Friends() { return *mFriends; }
    std::uint32_t ReqAllFriendRank(int stage);
    std::uint32_t ReqSmallMapFriends(int a, int b);
    std::uint32_t ReqFriendInfo(const std::vector<std::string>& openIds);
    std::uint32_t ReqSendHeart(const std::string& openId, const std::string& nickName);
    std::uint32_t ReqControlHeartOp(bool on);
    std::uint32_t ReqShareFriendExceedMsg(const std::string& openId, const std::string& text1, const std::string& text2,
                                          int flag);
    std::uint32_t ReqShareToLumeoMsg(int type, const std::string& text);
    std::uint32_t ReqGetLumeoShareStatus();
    std::uint32_t ReportShareEvent(int type, bool success);
    std::uint32_t ReqInviteFriend();
    std::uint32_t ReqInviteLimitStatus();
    // The failure slot of requests whose failure needs nothing.
    void IgnoreFailure(int error, unsigned requestId);

    // ---- Player settings, tutorial, achievements, daily quests, rewards, developer commands ----
    // Through the settings service (see SettingsService).
    SettingsService& Settings() { return *mSettings; }
    std::uint32_t ReqAddNewPlayerFlag(int bit, bool set);
    std::uint32_t ReqResetNewPlayerFlag();
    std::uint32_t ReqChangSkin(std::uint32_t skin);
    std::uint32_t ReqHideAchievement(std::uint32_t mask);
    std::uint32_t ReqSetCurrentNameiconId(int id);
    std::uint32_t ReqSetAchievementKeyword(int keyword, int value1, int value2);
    std::uint32_t ReqSkipNewPlayerTutorial();
    std::uint32_t ReqChangeTask(int quest);
    std::uint32_t ReqWeekReward();
    std::uint32_t ReqSetAlreadyOpenNewPlayerRewardWindow();
    std::uint32_t ReqGetNewPlayerReward(int index);
    std::uint32_t ReqGM(const std::string& command);
    // A newly unlocked achievement competes for the best one by priority (see BaseInfoService).
    void OfferBestAchievement(std::uint32_t index, int level);

    // ---- Timed-round start, in-round purchases, random item and discount look-ups, through the
    // battle service (see BattleService) ----
    BattleService& Battle() { return *mBattle; }
    std::uint32_t ReqStartBattle(std::vector<std::uint32_t> props, int sameAsLastRound, bool retry);
    std::uint32_t ReqClassicBonusStage(std::uint64_t bonusStageId);
    std::uint32_t ReqTryRechargeReq(int battleId);
    std::uint32_t ReqBuyTimeInBattleReq(int battleId, int buyIndex, bool flag);
    std::uint32_t ReqBuySmileInBattleReq(int battleId, bool flag);
    std::uint32_t ReqBattleTips();
    std::uint32_t ReqGetRandomItem();
    bool GetItemActivity(int& discount, std::uint64_t& endTime);
    bool GetShopActivity(int goodsId, int& discount, std::uint64_t& endTime);
    bool GetAccoutActivity(ActivityAccoutInfo& info);
    bool GetPuzzleItemActivity(int type, int key1, int key2, int& discount);

    // ---- Base information, friends' ranks and game configuration ----
    // The notifications of the signed-in player's base information and account, of the friends'
    // ranks and of the game configuration, through their services (see BaseInfoService,
    // FriendRankService, GameConfigService).
    BaseInfoService& BaseInfo() { return *mBaseInfo; }
    FriendRankService& FriendRanks() { return *mFriendRanks; }
    GameConfigService& GameConfig() { return *mGameConfig; }
    // Every announcement updates the activities; a burst of them (frame after frame) marks the
    // base information, tells the pages and is logged once.
    void NotifyAddOldActivity(const PkgCS::CSActivityCenterAddOldActNtf& ntf);
    void NotifyActivityMark(const PkgCS::CSActivityMarkNtf& ntf);

    // The log-in wait: armed by LoginSuccess, expired by Update.
    bool IsLoginWaitArmed() const { return mLoginWaitArmed; }
    void DisarmLoginWait() { mLoginWaitArmed = false; }
    std::uint32_t GetServerSequenceFloor() const { return mServerSeqFloor; }
    void SetServerSequenceFloor(std::uint32_t floor) { mServerSeqFloor = floor; }
    // The friends' rank data will be sent again (kCmdFriendReloadNtf).
    bool GetRankReloadFlag() const { return mRankReload; }
    void SetRankReloadFlag(bool reload) { mRankReload = reload; }
    // A new day: no share is pending any more (see FriendService).
    void ClearShareQueue();
    // The best newly unlocked achievement: index (-1 none) and its value.
    std::int32_t mBestAchievementIndex = -1;
    std::int32_t mBestAchievementValue = -1;

    // The operating activities the server announced.
    ActivityData& GetActivityData();

    // The id of the last request sent (each request takes the next one).
    std::uint32_t GetLastRequestId() const { return mLastRequestId; }
    // The battle id of the level about to start.
    std::uint64_t GetStageBattleId() const { return mStageBattleId; }
    void SetStageBattleId(std::uint64_t id) { mStageBattleId = id; }

    // Whether the game is connected to its server; false means offline play. Nothing in the hub
    // clears it.
    bool IsNetConnect() const { return mNetConnect; }
    void SetNetConnect(bool connected) { mNetConnect = connected; }
    // The level stage (act, stage) to start while nobody is signed in; with a player its level
    // system's current stage counts.
    void SetCurrentStage(std::int32_t act, std::int32_t stage) {
        mCurrentStage[0] = act;
        mCurrentStage[1] = stage;
    }
    std::int32_t GetCurrentAct() const { return mCurrentStage[0]; }
    std::int32_t GetCurrentStage() const { return mCurrentStage[1]; }

    // The server sold steps or time after a failed stage: the stage's purchase count grows and the
    // level controller continues (GameEvent_LevelStepsBought to the AI components).
    void BuyPuzzleStepSuccess();

    // The signed-in player, null while nobody is signed in.
    Player* GetPlayer() const { return mPlayer.get(); }
    // Takes ownership of the player (null signs out); the previous one is deleted.
    void SetPlayer(Player* player);

    std::int32_t mInitCalls = 0;
    std::int32_t mUpdateCalls = 0;
    std::int32_t mLogoutCalls = 0;
    // The server's board style is still to be taken over by the board-style page: set at start and
    // at every log-out, cleared by the page when it takes the style on record.
    bool mServerSkinPending = true;

    // ---- Level-mode stages: configurations, requests and the stage report ----
    // The stage configurations the server sends, through the stage-configuration service (see
    // StageConfigService).
    StageConfigService& StageConfig() { return *mStageConfig; }
    // Level-mode stage requests, through the stage service (see StageService).
    StageService& Stages() { return *mStage; }
    std::uint32_t ReqStageGetStageList(int listKey);
    std::uint32_t ReqStageGetStageRank(std::uint32_t actId, std::uint16_t stageId);
    void ReqStageBestRank(unsigned mapFirst, unsigned smallMap);
    void ReqOpenStarRewardGift(unsigned smallMapId);
    void ReqOpenActStarRewardGift(unsigned smallMapId);
    std::uint32_t ReqUnlockSmallMap(int stamp);
    std::int32_t ReqStartPuzzleGame(int actId, int stageId, const std::vector<int>& items, bool flag,
                                    int randomItemType);
    void ReqUsePuzzleItem(int actId, int weekContestId, int propId, int useTime);
    void ReqBuyPuzzleItem(int actId, int weekContestId, int propId, int itemCount);
    void ReqBuyPuzzleStep(int actId, int weekContestId, int extra);
    std::uint32_t ReqStageSimpleInfo(int firstStageId, int lastStageId);
    std::uint32_t ReqActivityStageSimpleInfo(int firstStageId, int lastStageId, int actId);
    std::uint32_t ReqActivityInfo();
    std::uint32_t RefreshActivityInfo();
    void BuyActivityTicketsReq(int actId, int ticketCount);
    std::uint32_t ReqGetStageRandomItem();
    // The stage report, through the stage-report service (see StageReportService).
    StageReportService& StageReport() { return *mStageReport; }
    void ReqStageReport();
    void SendStageReportWithoutResHandle();

    // ---- Timed-battle report and bonus stage, through the battle-report service (see
    // BattleReportService) ----
    BattleReportService& BattleReport() { return *mBattleReport; }
    std::uint32_t CommitBattleResult(std::uint64_t activityId);
    std::uint32_t CommitBonusStage();
    static void FillFlowEnd(PkgCS::SecurityFlowEnd& out, std::uint64_t clientTime);
    // The signed-in player's level, 0 without one.
    int GetLevel() const;

    // ---- Weekly contest, through the weekly-contest service (see WeekService) ----
    WeekService& Week() { return *mWeek; }
    std::uint32_t ReqStartWeekGame(int stageId);
    std::uint32_t ReqWeekGameLevelComplete(int weekGameId, int stageId, int score, int scoreBonusKeyCount,
                                           int bossAddKeyCount);
    std::uint32_t ReqWeekGameReport(int weekGameId);
    std::uint32_t ReqWeekGameReportWithoutHandle(int weekGameId);
    std::uint32_t ReqWeekGameDiamondBuyTicket(unsigned buyStamp);
    std::uint32_t ReqWeekGameOpenWeeklyRewardGift(int boxId);
    std::uint32_t ReqGetWeekRankReward();
    // The level recorder's check part of a level report; at most 200 moves go.
    static void FillStrongCheck(PkgCS::StrongCheckStruct& out);
    // The signed-in player's contest model as its callback interface; null without a player.
    WeekGameNetWorkCallBack* WeekCallBack() const;
    // The signed-in player's contest model, null without a player.
    WeekGameSystem* WeekSystem() const { return mWeekGameSystem; }

    // ---- Live PvP matches (see MatchService) ----
    MatchService& Match() { return *mMatch; }
    std::uint32_t ReqMatch(int matchKind, const std::vector<unsigned>& propIds, int sameAsLastRound);
    std::uint32_t MatchHeartBeat(PkgCS::PVPMATCH_STATUS status);
    std::uint32_t ReqMatchChat();
    std::uint32_t ReportCheat();

    // ---- Asynchronous PvP challenges, through the challenge service (see ChallengeService) ----
    ChallengeService& Challenges() { return *mChallenges; }
    std::uint32_t ReqPVPRank(unsigned infoMask, unsigned pageIndex);
    std::uint32_t ReqSendChallengeRank(PkgCS::PVPINFO_GET_MACRO kind);
    std::uint32_t ReqRecChallengeRank(PkgCS::PVPINFO_GET_MACRO kind);
    std::uint32_t PreStartChallenge(const std::string& rivalOpenId, int stake);
    std::uint32_t StartChallenge(const std::string& rivalOpenId, int stake);
    std::uint32_t PreAcceptChallenge(const std::string& challengerOpenId);
    std::uint32_t AcceptChallenge(const std::string& challengerOpenId);
    std::uint32_t PokeChallenge(const std::string& openId);
    std::uint32_t ReqChallengeReward(const std::string& rivalOpenId);
    std::uint32_t ReqControlPvpOp(bool on);
    std::int32_t ReqSendAttackInfo();

    // Key/value pairs handed to the crash reporter with a report.
    GameCustomException& GetCustomException();

private:
    GameNetHandler();
    // The repeat guard of SendSlots: false (logged) for a repeat; true notes nothing yet.
    bool PassesRepeatGuard(unsigned command, const void* record, int recordSize);
    // Notes a request that went out, for the repeat guard; answered: whether it waits for a reply.
    void NoteSent(std::uint32_t requestId, unsigned command, const void* record, int recordSize, bool answered);
    // A failure slot of the hub, owned by whoever it is handed to.
    ZoSlotBase2<int, unsigned>* FailSlot(FailHandler failure);
    // A failure slot that runs failure as asked for its request's page (null for none).
    ZoSlotBase2<int, unsigned>* FailReaderSlot(FailReader failure);
    // The typed sends: with the common failure (and failure in the fail map) when common, else
    // with failure as the session's failure slot.
    template <class Reply>
    std::uint32_t SendReply(unsigned command, void* record, int recordSize, ReplyReader<typename Reply::Record> reader,
                            FailReader failure, bool common);
    // Sends one request through the game-server session with a reply and a failure slot (either
    // may be null), which the session owns and a dropped repeat deletes; the request id. A repeat
    // is dropped with a log line and 0: the same command with the same record bytes while that
    // request is still outstanding (it waits for a reply that has neither come nor failed), or a
    // command already sent kMostSendsPerSecond times within the last second. A request sent again
    // after its reply, failure or time-out is no repeat, and a report sent without a reply slot is
    // never outstanding.
    std::uint32_t SendSlots(unsigned command, void* record, int recordSize,
                            ZoSlotBase3<unsigned char*, unsigned, unsigned>* ok, ZoSlotBase2<int, unsigned>* fail);
    // Disarms the log-in wait and sends the player back to log-in when it ran out.
    void CheckLoginWait();
    // Points the cached system pointers at the player's systems (null without a player).
    void CopySystemPointers();
    // Registers a notification slot with the session, which owns it.
    void AddNotificationSlot(unsigned command, ZoSlotBase3<unsigned, unsigned char*, unsigned>* slot);
    // Registers every notification handler, in the table's order.
    void AddAllNotification();
    // Registers the level-mode stage and stage-configuration notifications.
    void AddStageNotifications();

    std::uint32_t NextRequestId() { return ++mLastRequestId; }

    std::unique_ptr<Player> mPlayer;
    // The domain services, made with the hub and owned by it.
    std::unique_ptr<BaseInfoService> mBaseInfo;
    std::unique_ptr<FriendRankService> mFriendRanks;
    std::unique_ptr<GameConfigService> mGameConfig;
    std::unique_ptr<MailService> mMail;
    std::unique_ptr<ShopService> mShop;
    std::unique_ptr<NearbyService> mNearby;
    std::unique_ptr<PetService> mPets;
    std::unique_ptr<WeekService> mWeek;
    std::unique_ptr<SettingsService> mSettings;
    std::unique_ptr<ActivityService> mActivities;
    std::unique_ptr<ChallengeService> mChallenges;
    std::unique_ptr<StageReportService> mStageReport;
    std::unique_ptr<StageConfigService> mStageConfig;
    std::unique_ptr<StageService> mStage;
    std::unique_ptr<FriendService> mFriends;
    std::unique_ptr<MatchService> mMatch;
    std::unique_ptr<BattleService> mBattle;
    std::unique_ptr<BattleReportService> mBattleReport;
    std::uint64_t mStageBattleId = 0;
    bool mNetConnect = false;
    std::int32_t mCurrentStage[2] = {0, 0};
    std::unique_ptr<ActivityData> mActivityData;
    std::uint32_t mLastRequestId = 0;
    std::unique_ptr<GameCustomException> mCustomException;

    // The player's systems, copied at log-in so that the feature units reach them; null while
    // nobody is logged in.
    PuzzleSystem* mPuzzleSystem = nullptr;
    CallBackSystem* mCallBackSystem = nullptr;
    WeekGameSystem* mWeekGameSystem = nullptr;
    // What the pending push registration sent, saved when the server accepts it.
    std::string mPushOpenId;
    std::string mPushVersion;

    std::uint32_t mServerSeqFloor = 0;
    std::map<int, int> mBaseInfoFlags;
    // Activity announcements of the burst under way, and whether one came since the last Update.
    std::int32_t mActivityBurst = 0;
    bool mActivityThisFrame = false;
    std::map<std::uint32_t, ZoSlotBase2<int, unsigned>*> mFailMap;
    // The asking page of the requests sent while one was set, by request id (the newest kept).
    std::int32_t mAskingPage = -1;
    std::map<std::uint32_t, std::int32_t> mRequestPages;
    // The requests sent and not yet known to be over (the session tells), with their record bytes,
    // and each command's send times (the session clock, seconds) within the last second.
    struct SentRequest {
        std::uint32_t id = 0;
        unsigned command = 0;
        std::vector<unsigned char> bytes;
    };
    std::vector<SentRequest> mOutstanding;
    std::map<unsigned, std::vector<double>> mRecentSends;
    bool mRankReload = false;
    // One unpacked compressed package.
    std::unique_ptr<unsigned char[]> mDecompressBuffer;
    bool mLoginWaitArmed = false;
    double mLoginWaitLimit = 0.0;
    double mLoginWaitStart = 0.0;

    // ---- Shop, mail, pets, nearby players, activities, notices, rating and recall ----
public:
    // The diamond and score shops, through the shop service (see ShopService).
    ShopService& Shop() { return *mShop; }
    std::uint32_t BuyShopReq(const PkgCS::ShopDiamondData& entry, std::uint64_t discountEnd);
    std::uint32_t ReqStoreList();
    std::uint32_t ReqStoreLottery(int drawKind);
    std::uint32_t ReqStoreScoreBuy(int goodsId);
    std::uint32_t ReqStoreDiamonBuy(int goodsId);

    // Mail, through the mail service: the counters per type, lists by kind, status changes,
    // deletes and attachments (see MailService).
    MailService& Mail() { return *mMail; }
    std::uint32_t GetMailCount();
    std::uint32_t GetMailList(unsigned startIndex, unsigned maxCount, unsigned listKind);
    std::uint32_t SetMailStatus(std::uint64_t mailId, unsigned status);
    std::uint32_t SetPatchMailStatus(const std::vector<std::uint64_t>& mailIds, unsigned status);
    void DeleteMail(const std::vector<std::uint64_t>& mailIds);
    std::uint32_t ReqOpenSystemMail(std::uint64_t mailId, std::uint64_t value);
    std::uint32_t ReqOpenMail(const std::vector<std::uint64_t>& mailIds, int opKind);

    // Pets, through the pet service (see PetService).
    PetService& Pets() { return *mPets; }
    std::uint32_t ReqSummonPet(std::uint8_t summonType, std::uint32_t serial);
    std::uint32_t ReqSummonBatchPet(std::uint8_t summonType, std::uint32_t serial);
    std::uint32_t ReqPetColumnSet(int petId1, int slot1, PET_COLUMN_STATE state1, int petId2, int slot2,
                                  PET_COLUMN_STATE state2, int petId3, int slot3, PET_COLUMN_STATE state3);
    std::uint32_t ReqPetSynthesis(int mainPetId, std::vector<int>& materials);
    std::uint32_t ReqLearnPetSkill(int learnType);
    std::uint32_t ReqExPetSkillList(std::vector<int> grids, std::vector<int> skills);
    std::uint32_t ReqUpgradePetSkill(int petSkillId, int value);
    std::uint32_t ReqFruitLevelUp(unsigned fruitId);
    std::uint32_t ReqShieldUpgrade(int level);
    // The signed-in player's pet systems, copied at log-in; replies and notifications go to them.
    // Null while nobody is signed in.
    PetProtocolCallBack* mPetCallBack = nullptr;
    PetSkillProtocolCallBack* mPetSkillCallBack = nullptr;
    FruitBulletCallBack* mFruitCallBack = nullptr;
    PetShieldCallBack* mShieldCallBack = nullptr;

    // Nearby players, through the nearby service (see NearbyService).
    NearbyService& Nearby() { return *mNearby; }
    std::uint32_t SetPlayerPosition(const PkgCS::PositionInfo& position, int value);
    std::uint32_t ReqLBSRank(int infoMask, int rankType);
    std::uint32_t ClearLBSPositon();
    std::uint32_t ReqStrangerInfo(const std::vector<std::string>& openIds);
    std::uint32_t SendMessageReq(std::string receiverOpenId, int value, const std::string& text);
    // The nearby list the lobby asks for: 0 everybody, 1 male players, 2 female players.
    int GetLBSRankType() const { return mLBSRankType; }
    void SetLBSRankType(int rankType) { mLBSRankType = rankType; }
    // Set by the lobby's first rank refresh after a log-in; clear when the hub starts and after
    // every log-out, so that the first lobby entry does not reposition the rank list.
    bool mLobbyMark = false;

    // Activity boxes, the activity centre, notices, rating and recall, through the activity
    // service (see ActivityService).
    ActivityService& Activities() { return *mActivities; }
    std::uint32_t ReqReceiveActiveBox(int boxId);
    std::uint32_t ReqMarketCenterActivityValid(const ClientActivityHeadKey* key, bool flag);
    std::uint32_t ReqMarketCenterGetReward(const ClientActivityHeadKey* key, std::uint16_t stepIndex);
    std::uint32_t ReqMarketCenterCheckAllHead();
    std::uint32_t ReqNotice(int noticeKind);
    std::uint32_t ReqNoticeHaveOpened(const std::vector<PkgCS::NoticeTag>& tags);
    std::uint32_t ReqRate();
    std::uint32_t ReqRateReward();
    std::uint32_t ReqCallBackFriend(const std::string& friendOpenId, const std::string& message);
    // The signed-in player's recall system, copied at log-in; null while nobody is logged in.
    CallBackSystem* RecallSystem() const { return mCallBackSystem; }

private:
    // Registers the notifications of the shop, mail, pet, nearby and activity units.
    void AddFeatureNotifications();
    // Points the pet callbacks at the player's pet systems (null without a player).
    void CopyPetCallBacks();

    int mLBSRankType = 0;
};

}  // namespace VeyGame
