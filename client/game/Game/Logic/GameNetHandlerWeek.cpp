// The hub's weekly-contest calls, kept for their callers (the weekly-contest service does the
// work), and the level recorder's check part of a report.
#include <algorithm>
#include <iterator>
#include <memory>

#include "ConfigCenter.h"
#include "EnvelopeRecords.h"
#include "GameEvent.h"
#include "GameNetHandler.h"
#include "GameNetHandlerUtil.h"
#include "Prompts.h"
#include "RemoveLogic/GameData/PuzzleGameData.h"
#include "RemoveLogic/GameData/RecordOperate.h"
#include "VeyGameConfig.h"
#include "WeekGameSystem.h"
#include "ubxDebug.h"

namespace VeyGame {

namespace {

// Caps both the count and the copy loop in FillStrongCheck, so it must not exceed the number of
// entries in the record's ops array.
constexpr std::size_t kMaxRecordedMoves = 200;

}  // namespace

// Copies the level recorder's totals and moves into the check part of a report. It reads the
// recorder as it stands, so call it before the recorder is reset for another level. Entries of
// out.ops past opsCount are left untouched, and a reader must go by the count.
void GameNetHandler::FillStrongCheck(PkgCS::StrongCheckStruct& out) {
    const RecordOperate& record = *RecordOperate::GetInstance();
    // The recorder's values are signed and the record's are unsigned. A negative value keeps its
    // bits: -1 goes out as 4294967295.
    auto u32 = [](std::int32_t value) { return static_cast<std::uint32_t>(value); };
    out.initializeTime = u32(record.GetInitializeTime());
    out.additionScore = u32(record.mAdditionScore);
    out.winFlag = u32(record.GetWinFlag());
    out.bossLife = u32(record.mBossLife);
    out.bulletAttackPower = u32(record.mBulletAttackPower);
    out.bulletAttackCnt = u32(record.mBulletAttackCnt);
    out.petAttackPower = u32(record.mPetAttackPower);
    out.petAttackCnt = u32(record.mPetAttackCnt);
    // The earliest moves are kept. With 230 recorded, 200 are sent and the last 30 are left out,
    // which the log line reports; with 50, all are sent.
    const std::size_t moves = std::min(record.mOperates.size(), kMaxRecordedMoves);
    // A count past the record's bound would make the record unpackable: the last moves go.
    if (record.mOperates.size() > kMaxRecordedMoves) {
        ubxDebug("GameNetHandler: %u of %u recorded moves sent; %u left out", static_cast<unsigned>(moves),
                 static_cast<unsigned>(record.mOperates.size()),
                 static_cast<unsigned>(record.mOperates.size() - moves));
    }
    out.opsCount = static_cast<std::uint16_t>(moves);
    for (std::size_t i = 0; i < moves; ++i) {
        const OperateStruct& op = record.mOperates[i];
        PkgCS::MoveStruct& move = out.ops[i];
        // Each field of a move is one byte, so only the low 8 bits survive: a coordinate of -1
        // would be sent as 255, and 256 as 0.
        move.moveType = static_cast<std::uint8_t>(op.mType);
        move.fromRow = static_cast<std::uint8_t>(op.mFromRow);
        move.fromCol = static_cast<std::uint8_t>(op.mFromCol);
        move.toRow = static_cast<std::uint8_t>(op.mToRow);
        move.toCol = static_cast<std::uint8_t>(op.mToCol);
    }
    out.randomItem.itemType = u32(record.mRandomItemType);
    out.randomItem.itemValue = u32(record.mRandomItemValue);
    // Written as 0 for every report and not taken from the recorder, so the field does not keep
    // what the caller's record held before.
    out.buyFiveStepExtraPowerCount = 0;
}

// Gives out the pointer that CopySystemPointers took from the player, seen as its callback
// interface. It is null while nobody is signed in, so test it at each use and do not keep it
// across a log-out.
WeekGameNetWorkCallBack* GameNetHandler::WeekCallBack() const { return mWeekGameSystem; }

std::uint32_t GameNetHandler::ReqStartWeekGame(int stageId) { return mWeek->ReqStartWeekGame(stageId); }

// Five ints in a row, with the contest before the stage and the score before the two key counts.
// Keep the order, since the compiler cannot tell them apart.
std::uint32_t GameNetHandler::ReqWeekGameLevelComplete(int weekGameId, int stageId, int score, int scoreBonusKeyCount,
                                                       int bossAddKeyCount) {
    return mWeek->ReqWeekGameLevelComplete(weekGameId, stageId, score, scoreBonusKeyCount, bossAddKeyCount);
}

std::uint32_t GameNetHandler::ReqWeekGameReport(int weekGameId) { return mWeek->ReqWeekGameReport(weekGameId); }

// Calls a service method separate from the one behind ReqWeekGameReport, with the same argument. A
// change to one report path does not reach the other by itself.
std::uint32_t GameNetHandler::ReqWeekGameReportWithoutHandle(int weekGameId) {
    return mWeek->ReqWeekGameReportWithoutHandle(weekGameId);
}

std::uint32_t GameNetHandler::ReqWeekGameDiamondBuyTicket(unsigned buyStamp) {
    return mWeek->ReqWeekGameDiamondBuyTicket(buyStamp);
}

std::uint32_t GameNetHandler::ReqWeekGameOpenWeeklyRewardGift(int boxId) {
    return mWeek->ReqWeekGameOpenWeeklyRewardGift(boxId);
}

// Takes no argument and returns the service's result unchanged, like the other weekly-contest
// calls above.
std::uint32_t GameNetHandler::ReqGetWeekRankReward() { return mWeek->ReqGetWeekRankReward(); }

}  // namespace VeyGame
