// The hub's timed-round calls, kept for their callers: the battle service does the work.
#include "GameNetHandlerBattle.h"

namespace VeyGame {

// These calls hand a round's arguments to the battle service and return its answer unchanged, with
// no round state kept in the hub. Requests give back a number, while the look-ups give back a bool
// and fill the caller's references. props is the caller's own copy, and the move lets the service
// take its buffer, so it must not be read here afterwards.
std::uint32_t GameNetHandler::ReqStartBattle(std::vector<std::uint32_t> props, int sameAsLastRound, bool retry) {
    return mBattle->ReqStartBattle(std::move(props), sameAsLastRound, retry);
}

std::uint32_t GameNetHandler::ReqClassicBonusStage(std::uint64_t bonusStageId) {
    return mBattle->ReqClassicBonusStage(bonusStageId);
}

std::uint32_t GameNetHandler::ReqTryRechargeReq(int battleId) { return mBattle->ReqTryRechargeReq(battleId); }

std::uint32_t GameNetHandler::ReqBuyTimeInBattleReq(int battleId, int buyIndex, bool flag) {
    return mBattle->ReqBuyTimeInBattleReq(battleId, buyIndex, flag);
}

std::uint32_t GameNetHandler::ReqBuySmileInBattleReq(int battleId, bool flag) {
    return mBattle->ReqBuySmileInBattleReq(battleId, flag);
}

std::uint32_t GameNetHandler::ReqBattleTips() { return mBattle->ReqBattleTips(); }

std::uint32_t GameNetHandler::ReqGetRandomItem() { return mBattle->ReqGetRandomItem(); }

// The hub sets neither output, so a caller that reads them after false sees whatever the service
// left there.
bool GameNetHandler::GetItemActivity(int& discount, std::uint64_t& endTime) {
    return mBattle->GetItemActivity(discount, endTime);
}

bool GameNetHandler::GetShopActivity(int goodsId, int& discount, std::uint64_t& endTime) {
    return mBattle->GetShopActivity(goodsId, discount, endTime);
}

bool GameNetHandler::GetAccoutActivity(ActivityAccoutInfo& info) { return mBattle->GetAccoutActivity(info); }

// The three int keys are told apart only by position, so swapped ones still compile.
bool GameNetHandler::GetPuzzleItemActivity(int type, int key1, int key2, int& discount) {
    return mBattle->GetPuzzleItemActivity(type, key1, key2, discount);
}

}  // namespace VeyGame
