#pragma once

// The timed-battle service of the request hub.

#include <cstdint>
#include <vector>

namespace PkgCS {
struct CSBattleStartReq;
struct CSBattleStartRes;
struct CSBonusStageStartRes;
struct CSBuyTimeInBattleRes;
struct CSChangeFaceInBattleRes;
struct CSGetRandomItemRes;
struct CSTryRechargeInBattleRes;
}  // namespace PkgCS

namespace VeyGame {

class GameNetHandler;
struct ActivityAccoutInfo;

// The timed round: its start (kCmdBattleStartReq, only while signed in; the props and same-as-last value
// are kept for the retry button), the bonus stage's start (1269, whose failure offers a retry of
// the pending one), the in-round offers (a keep-life check 604, time 606 and a face change 608),
// the battle tips (610, no answer read), the random pre-game item (425) and the running discounts
// the round and the shops look up. Owned by the hub, main thread only; each request returns its id.
class BattleService {
public:
    // The hub owns the service and outlives it.
    explicit BattleService(GameNetHandler& hub) : mHub(hub) {}

    std::uint32_t ReqStartBattle(std::vector<std::uint32_t> props, int sameAsLastRound, bool retry);
    std::uint32_t ReqClassicBonusStage(std::uint64_t bonusStageId);
    std::uint32_t ReqTryRechargeReq(int battleId);
    std::uint32_t ReqBuyTimeInBattleReq(int battleId, int buyIndex, bool flag);
    std::uint32_t ReqBuySmileInBattleReq(int battleId, bool flag);
    std::uint32_t ReqBattleTips();
    std::uint32_t ReqGetRandomItem();

    // The running discounts; false while nobody is signed in or none runs.
    bool GetItemActivity(int& discount, std::uint64_t& endTime);
    bool GetShopActivity(int goodsId, int& discount, std::uint64_t& endTime);
    bool GetAccoutActivity(ActivityAccoutInfo& info);
    // A level-mode item discount running strictly between its start and end.
    bool GetPuzzleItemActivity(int type, int key1, int key2, int& discount);

    // The readers of the replies, the failures and the retry buttons.
    void HandleStartBattleSuccess(const PkgCS::CSBattleStartRes& reply, unsigned requestId);
    void HandleStartBattleFailure(int error, unsigned requestId);
    void ReReqStartBattle(int button, void* userData);
    void HandleBonusStartStageSuccess(const PkgCS::CSBonusStageStartRes& reply, unsigned requestId);
    void HandleBonusStartStageFailure(int error, unsigned requestId);
    void ReReqClassicBonusStage(int button, void* userData);
    void HandleTryRechargeSuccess(const PkgCS::CSTryRechargeInBattleRes& reply, unsigned requestId);
    void HandleBuyTimeInBattleSuccess(const PkgCS::CSBuyTimeInBattleRes& reply, unsigned requestId);
    void HandleBuyTimeInBattleFailure(int error, unsigned requestId);
    void HandleBuySmileInBattleSuccess(const PkgCS::CSChangeFaceInBattleRes& reply, unsigned requestId);
    void HandleBuySmileInBattleFailure(int error, unsigned requestId);
    void GetRandomItemSuccess(const PkgCS::CSGetRandomItemRes& reply, unsigned requestId);
    void GetRandomItemFailure(int error, unsigned requestId);

private:
    // The pet skills carried into the round (open grids in order, the weekly free one included).
    void FillRoundPetSkills(PkgCS::CSBattleStartReq& req);
    // The round's battle bosses: the configured list, the reply's replacements and insertions in
    // order, then the current drops.
    static void ApplyBattleBosses(const PkgCS::CSBattleStartRes& reply);

    GameNetHandler& mHub;
    // The last round start's props and same-as-last value, for its retry.
    std::vector<std::uint32_t> mRetryProps;
    int mRetrySameAsLast = 0;
};

}  // namespace VeyGame
