// The hub's level-mode stage calls, kept for their callers: the stage service does the work.
#include "GameNetHandlerStage.h"

#include "Services/StageConfigService.h"

namespace VeyGame {

// Registers the rows of two services, the stages and their configuration. AddAllNotification calls
// this after the base-information, rank and game-configuration services and before the feature
// units.
void GameNetHandler::AddStageNotifications() {
    mStage->AddNotifications();
    mStageConfig->AddNotifications();
}

std::uint32_t GameNetHandler::ReqStageGetStageList(int listKey) { return mStage->ReqStageGetStageList(listKey); }

// The stage id is 16 bits wide here, while most stage calls take an int. A larger value is
// narrowed at the call: 65537 would arrive as 1.
std::uint32_t GameNetHandler::ReqStageGetStageRank(std::uint32_t actId, std::uint16_t stageId) {
    return mStage->ReqStageGetStageRank(actId, stageId);
}

// Gives nothing back, so a caller cannot get a request number from this call as it can from
// ReqStageGetStageRank.
void GameNetHandler::ReqStageBestRank(unsigned mapFirst, unsigned smallMap) {
    mStage->ReqStageBestRank(mapFirst, smallMap);
}

void GameNetHandler::ReqOpenStarRewardGift(unsigned smallMapId) { mStage->ReqOpenStarRewardGift(smallMapId); }

void GameNetHandler::ReqOpenActStarRewardGift(unsigned smallMapId) { mStage->ReqOpenActStarRewardGift(smallMapId); }

std::uint32_t GameNetHandler::ReqUnlockSmallMap(int stamp) { return mStage->ReqUnlockSmallMap(stamp); }

// The result is signed, unlike the unsigned results of the other stage requests, so keep it in a
// signed variable when testing it.
std::int32_t GameNetHandler::ReqStartPuzzleGame(int actId, int stageId, const std::vector<int>& items, bool flag,
                                                int randomItemType) {
    return mStage->ReqStartPuzzleGame(actId, stageId, items, flag, randomItemType);
}

// The activity id comes first and the contest id second, as in the two purchase calls below.
void GameNetHandler::ReqUsePuzzleItem(int actId, int weekContestId, int propId, int useTime) {
    mStage->ReqUsePuzzleItem(actId, weekContestId, propId, useTime);
}

void GameNetHandler::ReqBuyPuzzleItem(int actId, int weekContestId, int propId, int itemCount) {
    mStage->ReqBuyPuzzleItem(actId, weekContestId, propId, itemCount);
}

void GameNetHandler::ReqBuyPuzzleStep(int actId, int weekContestId, int extra) {
    mStage->ReqBuyPuzzleStep(actId, weekContestId, extra);
}

std::uint32_t GameNetHandler::ReqStageSimpleInfo(int firstStageId, int lastStageId) {
    return mStage->ReqStageSimpleInfo(firstStageId, lastStageId);
}

// Here the activity id comes last, after the stage range, while the puzzle calls take it first.
// All three are ints, so a mix-up compiles.
std::uint32_t GameNetHandler::ReqActivityStageSimpleInfo(int firstStageId, int lastStageId, int actId) {
    return mStage->ReqActivityStageSimpleInfo(firstStageId, lastStageId, actId);
}

std::uint32_t GameNetHandler::ReqActivityInfo() { return mStage->ReqActivityInfo(); }

// Goes to a service method of its own, not to the one behind ReqActivityInfo, so the two are not
// interchangeable.
std::uint32_t GameNetHandler::RefreshActivityInfo() { return mStage->RefreshActivityInfo(); }

void GameNetHandler::BuyActivityTicketsReq(int actId, int ticketCount) {
    mStage->BuyActivityTicketsReq(actId, ticketCount);
}

std::uint32_t GameNetHandler::ReqGetStageRandomItem() { return mStage->ReqGetStageRandomItem(); }

}  // namespace VeyGame
