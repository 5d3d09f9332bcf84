#pragma once

// The level-mode stage service of the request hub.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace PkgCS {
struct CSActStageDiamondBuyTicketRes;
struct CSActStageGetActStageListRes;
struct CSStageDiamondBuyStepRes;
struct CSStageGetSimpleInfoRes;
struct CSStageGetSmallMapRankRes;
struct CSStageGetStageListRes;
struct CSStageGetStageRankRes;
struct CSStageItemBuyRes;
struct CSStageItemUseRes;
struct CSStageRandomItemRes;
struct CSStageSmallMapActGiftBagGetRes;
struct CSStageSmallMapGiftBagGetRes;
struct CSStageSmallMapUnlockRes;
struct CSStageStartReq;
struct CSStageStartRes;
}  // namespace PkgCS

namespace VeyGame {

class GameNetHandler;

// Level-mode stages: the stage list (kCmdStageGetStageListReq) and a stage's friend ranks (kCmdStageGetStageRankReq),
// the friends' progress of a small map by rank areas of 30 stages (1205), the star-reward boxes (1203, 1264), unlocking
// a small map (701), the stage start and its retry (698), items and extra moves inside a stage (696, 694, 683), short
// stage information (1216), the activity-stage list and tickets (1250, 1256), the stage's random item (739), and the
// notifications that keep the level world and the level tables up to date. Replies change the signed-in player's level
// world and tell the pages and the components. Owned by the hub, main thread only.
class StageService {
public:
    // The hub owns the service and outlives it.
    explicit StageService(GameNetHandler& hub);
    // Cancels the rank areas' unlock timer, which calls into the service.
    ~StageService();
    StageService(const StageService&) = delete;
    StageService& operator=(const StageService&) = delete;

    // Registers the level-world and level-table notifications with the session, and the level
    // world's rank-clearing hook, which unlocks every rank area.
    void AddNotifications();

    // The stage list; GameEvent_StageListArrived when it arrived. The request id.
    std::uint32_t ReqStageGetStageList(int listKey);
    // The friends' ranking of one stage; the answer raises GameEvent_StageRanksArrived. The request id.
    std::uint32_t ReqStageGetStageRank(std::uint32_t actId, std::uint16_t stageId);
    // The friends' progress of a small map, one rank area per request, the next area asked for
    // when the last one answered or failed; an area fetched stays locked for 600 s of game time.
    void ReqStageBestRank(unsigned mapFirst, unsigned smallMap);
    // The unlock timer of the newest fetched areas ran out (timerId): those areas unlock.
    void LockStagePageReqTimeout(unsigned timerId);
    const std::vector<int>& GetPendingRankAreas() const { return mPendingRankAreas; }
    bool IsRankAreaLocked(int area) const { return mLockedRankAreas.count(area) != 0; }
    // Every rank area may be fetched again (the level world forgot its rankings).
    void UnlockRankAreas() { mLockedRankAreas.clear(); }
    // Star-reward boxes of a small map and of an activity map.
    void ReqOpenStarRewardGift(unsigned smallMapId);
    void ReqOpenActStarRewardGift(unsigned smallMapId);
    // Unlocks the next small map; the request carries the level world's unlock stamp.
    std::uint32_t ReqUnlockSmallMap(int stamp);
    // Starts a stage; -1 while offline, answered at once with the stage id as battle id. The
    // request is kept for the retry of its failure's message.
    std::int32_t ReqStartPuzzleGame(int actId, int stageId, const std::vector<int>& items, bool flag,
                                    int randomItemType);
    // Button of a failed start's message: 0 sends the kept start again, 1 gives up.
    void ReReqStartPuzzleGame(int button, void* userData);
    // Items and extra moves inside a stage; a purchase keeps its stamp until the server answered.
    void ReqUsePuzzleItem(int actId, int weekContestId, int propId, int useTime);
    void ReqBuyPuzzleItem(int actId, int weekContestId, int propId, int itemCount);
    std::uint64_t GetItemBuyStamp() const { return mItemBuyStamp; }
    void ReqBuyPuzzleStep(int actId, int weekContestId, int extra);
    // Short information of stages of the world (actId 0) and of an activity. The request id.
    std::uint32_t ReqStageSimpleInfo(int firstStageId, int lastStageId);
    std::uint32_t ReqActivityStageSimpleInfo(int firstStageId, int lastStageId, int actId);
    // The activity-stage list, with and without the event on success. The request id.
    std::uint32_t ReqActivityInfo();
    std::uint32_t RefreshActivityInfo();
    // Activity tickets for diamonds; nothing without a player.
    void BuyActivityTicketsReq(int actId, int ticketCount);
    // The stage's random item; 0 without a player.
    std::uint32_t ReqGetStageRandomItem();

    // The readers of the replies and the failures.
    void ReceivStageGetStageListResponse(const PkgCS::CSStageGetStageListRes& reply, unsigned requestId);
    void ReceivStageGetStageRankResponse(const PkgCS::CSStageGetStageRankRes& reply, unsigned requestId);
    void StageGetStageRankFailure(int error, unsigned requestId);
    void ReceivedStageBestRankResponse(const PkgCS::CSStageGetSmallMapRankRes& reply, unsigned requestId);
    void StageBestRankFailure(int error, unsigned requestId);
    void ReqOpenStarRewardGiftSuccess(const PkgCS::CSStageSmallMapGiftBagGetRes& reply, unsigned requestId);
    void ReqOpenStarRewardGiftFail(int error, unsigned requestId);
    void ReqOpenActStarRewardGiftSuccess(const PkgCS::CSStageSmallMapActGiftBagGetRes& reply, unsigned requestId);
    void ReqOpenActStarRewardGiftFail(int error, unsigned requestId);
    void ReqUnlockSmallMapSuccess(const PkgCS::CSStageSmallMapUnlockRes& reply, unsigned requestId);
    void ReqUnlockSmallMapFailure(int error, unsigned requestId);
    // Request id 0 is the offline start's own answer: only the stage id goes to the level.
    void StartPuzzleGameSuccess(const PkgCS::CSStageStartRes& reply, unsigned requestId);
    void StartPuzzleGameFailure(int error, unsigned requestId);
    void UsePuzzleItemSuccess(const PkgCS::CSStageItemUseRes& reply, unsigned requestId);
    void UsePuzzleItemFailure(int error, unsigned requestId);
    void BuyPuzzleItemSuccess(const PkgCS::CSStageItemBuyRes& reply, unsigned requestId);
    void BuyPuzzleItemFailure(int error, unsigned requestId);
    void BuyPuzzleStepSuccess(const PkgCS::CSStageDiamondBuyStepRes& reply, unsigned requestId);
    void BuyPuzzleStepFailure(int error, unsigned requestId);
    void ReqStageSimpleInfoSuccess(const PkgCS::CSStageGetSimpleInfoRes& reply, unsigned requestId);
    void ReqStageSimpleInfoFailure(int error, unsigned requestId);
    void ReqActivityInfoSuccess(const PkgCS::CSActStageGetActStageListRes& reply, unsigned requestId);
    void ReqActivityInfoFailure(int error, unsigned requestId);
    void RefreshActivityInfoSuccess(const PkgCS::CSActStageGetActStageListRes& reply, unsigned requestId);
    void RefreshActivityInfoFailure(int error, unsigned requestId);
    void BuyActivityTicketsSuccess(const PkgCS::CSActStageDiamondBuyTicketRes& reply, unsigned requestId);
    void BuyActivityTicketsFailure(int error, unsigned requestId);
    void GetStageRandomItemSuccess(const PkgCS::CSStageRandomItemRes& reply, unsigned requestId);
    void GetStageRandomItemFailure(int error, unsigned requestId);

private:
    // Queues the rank areas of a small map that are not locked.
    void GetCurReqSmallMapIndexs(unsigned smallMap);
    // Sends a stage start (the first one or the kept one again); the request id.
    std::uint32_t SendStageStart(PkgCS::CSStageStartReq& req);

    GameNetHandler& mHub;
    // Rank areas still to fetch, in order, and those fetched recently with their unlock timers.
    std::vector<int> mPendingRankAreas;
    std::map<int, unsigned> mLockedRankAreas;
    unsigned mRankLockTimer = 0;
    // The last stage start, for its retry.
    std::unique_ptr<PkgCS::CSStageStartReq> mKeptStageStart;
    // The pending item purchase's stamp.
    std::uint64_t mItemBuyStamp = 0;
};

}  // namespace VeyGame
