#pragma once

namespace VeyGame {

// What the request hub tells the weekly contest about its requests; the contest model implements
// it and the hub holds the signed-in player's model as this interface. Main thread only.
class WeekGameNetWorkCallBack {
public:
    virtual ~WeekGameNetWorkCallBack() = default;

    virtual void OnTicketsCountNtf(int count) = 0;
    virtual void OnBuyTicketWithDiamondSuccess() = 0;
    virtual void OnBuyTicketWithDiamondFailure(int error, unsigned requestId) = 0;
    virtual void OnStartOneGameSuccess() = 0;
    virtual void OnStartOneGameFailure(int error, unsigned requestId) = 0;
    virtual void OnCommitBattleResultSuccess(int weekGameId) = 0;
    virtual void OnCommitBattleResultFailure(int error, unsigned requestId) = 0;
    virtual void OnCompleteWeekGameLevelSuccess(int stageId) = 0;
    virtual void OnCompleteWeekGameLevelFailure(int error, unsigned requestId) = 0;
};

}  // namespace VeyGame
