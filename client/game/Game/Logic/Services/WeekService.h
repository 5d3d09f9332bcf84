#pragma once

// The weekly-contest service of the request hub.

#include <cstdint>

namespace PkgCS {
struct CSWeekGetStarBoxRes;
struct CSWeekMatchDiamondBuyTicketRes;
struct CSWeekMatchReportRes;
struct CSWeekMatchStageUpdateRes;
struct CSWeekMatchStartRes;
struct CSWeekMatchTicketInfoNtf;
struct CSWeekMatchTimeNtf;
struct CSWeekStarBoxInfoNtf;
}  // namespace PkgCS

namespace VeyGame {

class GameNetHandler;

// The weekly contest: stage start and completion, the run's report, tickets, star boxes and the
// rank reward, and the contest's notifications. Each request returns its id; replies and failures
// go to the contest model's callback (GameNetHandler::WeekCallBack). Owned by the hub, main thread
// only.
class WeekService {
public:
    // The hub owns the service and outlives it.
    explicit WeekService(GameNetHandler& hub) : mHub(hub) {}

    std::uint32_t ReqStartWeekGame(int stageId);
    std::uint32_t ReqWeekGameLevelComplete(int weekGameId, int stageId, int score, int scoreBonusKeyCount,
                                           int bossAddKeyCount);
    std::uint32_t ReqWeekGameReport(int weekGameId);
    // The same report when the player quits or restarts; nothing is done with the answer.
    std::uint32_t ReqWeekGameReportWithoutHandle(int weekGameId);
    // A ticket bought with diamonds; the stamp stays the same when the purchase is sent again.
    std::uint32_t ReqWeekGameDiamondBuyTicket(unsigned buyStamp);
    std::uint32_t ReqWeekGameOpenWeeklyRewardGift(int boxId);
    // The weekly rank reward; nothing is done with the answer.
    std::uint32_t ReqGetWeekRankReward();
    // Registers the contest's notifications with the session.
    void AddNotifications();

    // The readers of the replies, the failures and the notifications.
    void StartWeekGameSuccess(const PkgCS::CSWeekMatchStartRes& reply, unsigned requestId);
    void StartWeekGameFailure(int error, unsigned requestId);
    void CompleteWeekGameSuccess(const PkgCS::CSWeekMatchStageUpdateRes& reply, unsigned requestId);
    void CompleteWeekGameFailure(int error, unsigned requestId);
    void WeekGameReportSuccess(const PkgCS::CSWeekMatchReportRes& reply, unsigned requestId);
    void WeekGameReportFailure(int error, unsigned requestId);
    void WeekGameDiamondBuyTicketeSuccess(const PkgCS::CSWeekMatchDiamondBuyTicketRes& reply, unsigned requestId);
    void WeekGameDiamondBuyTicketeFailure(int error, unsigned requestId);
    void WeekGameOpenWeeklyRewardGiftSuccess(const PkgCS::CSWeekGetStarBoxRes& reply, unsigned requestId);
    void WeekGameOpenWeeklyRewardGiftFailure(int error, unsigned requestId);
    void NotifyWeekMatchTime(const PkgCS::CSWeekMatchTimeNtf& ntf);
    void NotifyLastWeekStarBoxInfo(const PkgCS::CSWeekStarBoxInfoNtf& ntf);
    void NotifyWeekGameDiamondBuyTicket(const PkgCS::CSWeekMatchTicketInfoNtf& ntf);

private:
    GameNetHandler& mHub;
};

// The request hub's weekly contest service, for callers that need the contest only. The hub is made
// when there is none. Main thread only.
WeekService& HubWeek();

}  // namespace VeyGame
