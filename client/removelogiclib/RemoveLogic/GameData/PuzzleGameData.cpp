/*
 * Keeps one shared record of a play: the stage start reply, the stock of gift items, the results
 * and counters of the current session, and the totals of a week game. Session values live in a
 * separate heap object that Init replaces, so every accessor to it checks the pointer first. Gifts
 * and the start reply sit outside that object and have their own backup and rollback. Init has to
 * run before session values are written, and a backup has to be taken before a rollback, which
 * copies back whatever the backup holds.
 */
#include "RemoveLogic/GameData/PuzzleGameData.h"

#include "RemoveLogic/LogicCommon/LogicDebug.h"

namespace VeyGame {

namespace {
// Owns the instance; if Release is not called, it is deleted with the other statics at process
// exit.
std::unique_ptr<PuzzleGameData> gInstance;
}

// Borrowed copy of the pointer held by gInstance. CreateInstance and Release change both together,
// so neither may be changed alone.
PuzzleGameData* PuzzleGameData::sCurrent = nullptr;

// Repeated calls return the same object, because a new one is made only while gInstance is empty.
PuzzleGameData* PuzzleGameData::CreateInstance() {
    if (!gInstance) gInstance.reset(new PuzzleGameData());
    sCurrent = gInstance.get();
    return sCurrent;
}

// The borrowed pointer is cleared before the delete, so it does not name a half-destroyed object
// while the destructor runs. Pointers that callers kept from earlier are invalid afterwards.
void PuzzleGameData::Release() {
    sCurrent = nullptr;
    gInstance.reset();
}

// Swapping in a new object drops all session values at once, so a field added to SafeData needs no
// reset line here, only a proper initial value. The old object is deleted, so no pointer into it
// may be kept across this call.
void PuzzleGameData::Init() {
    mSafeData.reset(new SafeData());
    mFailedPassInfo.clear();
}

// Goes further than Init by also dropping the week game's mode, boss and bullets. The gift stock,
// the start reply and both backups stay as they are.
void PuzzleGameData::Reset() {
    Init();
    mIsWeekGame = false;
    mWeekBossSkills.clear();
    mWeekBossHealth = 0;
    mWeekBullets.clear();
}

// Replaces the whole reply, including the step list in which GetHelpItemInfoByStep marks its spent
// entries.
void PuzzleGameData::RefreshServerHelpItemInfo(const LogicStageStartRes& res) { mStageStartRes = res; }

bool PuzzleGameData::LoadFromLocalBin(int32_t, int32_t, int32_t, const std::vector<const NewBoardConfig*>&,
                                      const PuzzleBoardData&) {
    return true;
}

// Gives the list its size as well as zeroing it. AddStageGiftItem checks ids against that size, so
// with an empty list every gift would be ignored.
void PuzzleGameData::ClearStageGiftItemData() { mGiftItems.assign(kGiftItemCount, 0); }

// Hands out at most one entry per call, the first whose step matches. With steps {5, 9, 5}, a call
// for 5 takes entry 0, a second call takes entry 2, and a third finds nothing. Without a match, id
// and num keep the values the caller gave them, so the caller must set them beforehand.
void PuzzleGameData::GetHelpItemInfoByStep(int32_t step, int32_t& id, int32_t& num) {
    // The count comes from a server reply or a record file; never walk past the lists.
    int32_t count = mStageStartRes.mHelpItemCount;
    if (count > LogicStageStartRes::kHelpItemSlots) count = LogicStageStartRes::kHelpItemSlots;
    for (int32_t i = 0; i < count; ++i) {
        if (mStageStartRes.mHelpItemStepList[i] == step) {
            id = mStageStartRes.mHelpItemIdList[i];
            num = mStageStartRes.mHelpItemNumList[i];
            // Marks the entry as spent so the same step does not grant it again. The mark is part
            // of the reply, so RollBackGiftInfo undoes it for entries granted since the backup.
            mStageStartRes.mHelpItemStepList[i] = -1;
            return;
        }
    }
}

// Ids count from 1 and slots from 0: id 8 is slot 7. Id 0, negative ids and ids past the end are
// ignored.
void PuzzleGameData::AddStageGiftItem(int32_t id, int32_t n) {
    if (id <= 0 || id > static_cast<int32_t>(mGiftItems.size())) return;
    mGiftItems[static_cast<std::size_t>(id - 1)] += n;
}

int32_t PuzzleGameData::GetPuzzleGiftItemCountById(int32_t id) const {
    if (id <= 0 || id > static_cast<int32_t>(mGiftItems.size())) return 0;
    return mGiftItems[static_cast<std::size_t>(id - 1)];
}

// The reply and the stock are saved as a pair, since a granted help item leaves its spent mark in
// the one while gifts are counted in the other. There is a single backup, and each call overwrites
// it.
void PuzzleGameData::BackupGiftInfo() {
    mStageStartResBackup = mStageStartRes;
    mGiftItemsBackup = mGiftItems;
}

// Session data is not restored here, so the used-gift counts of AddUsedGiftItem survive a
// rollback.
void PuzzleGameData::RollBackGiftInfo() {
    mStageStartRes = mStageStartResBackup;
    // The restore must come before the deduction below, or it would overwrite it. If the backup
    // held 2 of id 8, the stock ends at 1; at 0 it stays 0, and a list shorter than 8 is left
    // alone.
    mGiftItems = mGiftItemsBackup;
    // The rollback tool itself was spent from the gifts.
    if (mGiftItems.size() >= 8 && mGiftItems[7] > 0) --mGiftItems[7];
}

// The accessors from here on share one rule: without session data a setter does nothing and a
// getter returns 0 or false. A 0 can therefore mean either a stored zero or no session.
void PuzzleGameData::SetActID(int32_t id) {
    if (mSafeData) mSafeData->mActId = id;
}
int32_t PuzzleGameData::GetActID() const { return mSafeData ? mSafeData->mActId : 0; }
void PuzzleGameData::SetStageId(int32_t id) {
    if (mSafeData) mSafeData->mStageId = id;
}
int32_t PuzzleGameData::GetStageId() const { return mSafeData ? mSafeData->mStageId : 0; }
void PuzzleGameData::SetWin(bool win) {
    if (mSafeData) mSafeData->mWin = win;
}
bool PuzzleGameData::IsWin() const { return mSafeData ? mSafeData->mWin : false; }
void PuzzleGameData::SetScore(uint32_t score) {
    if (mSafeData) mSafeData->mScore = score;
}
uint32_t PuzzleGameData::GetScore() const { return mSafeData ? mSafeData->mScore : 0; }
void PuzzleGameData::SetStar(int32_t star) {
    if (mSafeData) mSafeData->mStar = star;
}
int32_t PuzzleGameData::GetStar() const { return mSafeData ? mSafeData->mStar : 0; }
void PuzzleGameData::SetStartTime(uint64_t time) {
    if (mSafeData) mSafeData->mStartTime = time;
}
void PuzzleGameData::SetEndTime(uint64_t time) {
    if (mSafeData) mSafeData->mEndTime = time;
}

// The counter setters store the value as given, so callers pass the new total, not an increment.
void PuzzleGameData::SetNormalClearNum(int32_t n) {
    if (mSafeData) mSafeData->mNormalClearNum = n;
}
int32_t PuzzleGameData::GetNormalClearNum() const { return mSafeData ? mSafeData->mNormalClearNum : 0; }

void PuzzleGameData::SetCollectBalloonNum(int32_t n) {
    if (mSafeData) mSafeData->mCollectBalloonNum = n;
}
int32_t PuzzleGameData::GetCollectBalloonNum() const { return mSafeData ? mSafeData->mCollectBalloonNum : 0; }

void PuzzleGameData::SetShockWaveNum(int32_t n) {
    if (mSafeData) mSafeData->mShockWaveNum = n;
}
int32_t PuzzleGameData::GetShockWaveNum() const { return mSafeData ? mSafeData->mShockWaveNum : 0; }

void PuzzleGameData::SetBombNum(int32_t n) {
    if (mSafeData) mSafeData->mBombNum = n;
}
int32_t PuzzleGameData::GetBombNum() const { return mSafeData ? mSafeData->mBombNum : 0; }

void PuzzleGameData::SetGhostNum(int32_t n) {
    if (mSafeData) mSafeData->mGhostNum = n;
}
int32_t PuzzleGameData::GetGhostNum() const { return mSafeData ? mSafeData->mGhostNum : 0; }

void PuzzleGameData::SetLastBlikNormalNum(int32_t n) {
    if (mSafeData) mSafeData->mLastBlikNormalNum = n;
}
int32_t PuzzleGameData::GetLastBlikNormalNum() const { return mSafeData ? mSafeData->mLastBlikNormalNum : 0; }

void PuzzleGameData::SetAuto1Num(int32_t n) {
    if (mSafeData) mSafeData->mAuto1Num = n;
}
int32_t PuzzleGameData::GetAuto1Num() const { return mSafeData ? mSafeData->mAuto1Num : 0; }

void PuzzleGameData::SetAuto2Num(int32_t n) {
    if (mSafeData) mSafeData->mAuto2Num = n;
}
int32_t PuzzleGameData::GetAuto2Num() const { return mSafeData ? mSafeData->mAuto2Num : 0; }

void PuzzleGameData::SetAuto3Num(int32_t n) {
    if (mSafeData) mSafeData->mAuto3Num = n;
}
int32_t PuzzleGameData::GetAuto3Num() const { return mSafeData ? mSafeData->mAuto3Num : 0; }

void PuzzleGameData::SetAuto4Num(int32_t n) {
    if (mSafeData) mSafeData->mAuto4Num = n;
}
int32_t PuzzleGameData::GetAuto4Num() const { return mSafeData ? mSafeData->mAuto4Num : 0; }

void PuzzleGameData::SetShockWave2SwapNum(int32_t n) {
    if (mSafeData) mSafeData->mShockWave2SwapNum = n;
}
int32_t PuzzleGameData::GetShockWave2SwapNum() const { return mSafeData ? mSafeData->mShockWave2SwapNum : 0; }

void PuzzleGameData::SetBombShockWaveSwapNum(int32_t n) {
    if (mSafeData) mSafeData->mBombShockWaveSwapNum = n;
}
int32_t PuzzleGameData::GetBombShockWaveSwapNum() const { return mSafeData ? mSafeData->mBombShockWaveSwapNum : 0; }

void PuzzleGameData::SetBomb2SwapNum(int32_t n) {
    if (mSafeData) mSafeData->mBomb2SwapNum = n;
}
int32_t PuzzleGameData::GetBomb2SwapNum() const { return mSafeData ? mSafeData->mBomb2SwapNum : 0; }

void PuzzleGameData::SetGhostShockWaveSwapNum(int32_t n) {
    if (mSafeData) mSafeData->mGhostShockWaveSwapNum = n;
}
int32_t PuzzleGameData::GetGhostShockWaveSwapNum() const { return mSafeData ? mSafeData->mGhostShockWaveSwapNum : 0; }

void PuzzleGameData::SetGhostBombSwapNum(int32_t n) {
    if (mSafeData) mSafeData->mGhostBombSwapNum = n;
}
int32_t PuzzleGameData::GetGhostBombSwapNum() const { return mSafeData ? mSafeData->mGhostBombSwapNum : 0; }

void PuzzleGameData::SetGhost2SwapNum(int32_t n) {
    if (mSafeData) mSafeData->mGhost2SwapNum = n;
}
int32_t PuzzleGameData::GetGhost2SwapNum() const { return mSafeData ? mSafeData->mGhost2SwapNum : 0; }

void PuzzleGameData::SetCollect2BalloonNum(int32_t n) {
    if (mSafeData) mSafeData->mCollect2BalloonNum = n;
}
int32_t PuzzleGameData::GetCollect2BalloonNum() const { return mSafeData ? mSafeData->mCollect2BalloonNum : 0; }

void PuzzleGameData::SetMushroomNum(int32_t n) {
    if (mSafeData) mSafeData->mMushroomNum = n;
}
int32_t PuzzleGameData::GetMushroomNum() const { return mSafeData ? mSafeData->mMushroomNum : 0; }

void PuzzleGameData::SetSweetRingNum(int32_t n) {
    if (mSafeData) mSafeData->mSweetRingNum = n;
}
int32_t PuzzleGameData::GetSweetRingNum() const { return mSafeData ? mSafeData->mSweetRingNum : 0; }

void PuzzleGameData::SetTickBombNum(int32_t n) {
    if (mSafeData) mSafeData->mTickBombNum = n;
}
int32_t PuzzleGameData::GetTickBombNum() const { return mSafeData ? mSafeData->mTickBombNum : 0; }

void PuzzleGameData::SetTimeBonusNum(int32_t n) {
    if (mSafeData) mSafeData->mTimeBonusNum = n;
}
int32_t PuzzleGameData::GetTimeBonusNum() const { return mSafeData ? mSafeData->mTimeBonusNum : 0; }

void PuzzleGameData::SetStepBonusNum(int32_t n) {
    if (mSafeData) mSafeData->mStepBonusNum = n;
}
int32_t PuzzleGameData::GetStepBonusNum() const { return mSafeData ? mSafeData->mStepBonusNum : 0; }

// Accumulates, unlike the setters above.
void PuzzleGameData::AddStepItemCount(int32_t n) {
    if (mSafeData) mSafeData->mStepItemCount += n;
}

// Only records the use; the stock in mGiftItems is not reduced. The upper bound is SafeData's own
// constant, not the current size of the stock list.
void PuzzleGameData::AddUsedGiftItem(int32_t id, int32_t n) {
    if (!mSafeData || id <= 0 || id > SafeData::kGiftItemCount) return;
    mSafeData->mUsedGiftItems[static_cast<std::size_t>(id - 1)] += n;
}

// Type and key together identify an entry, and only the first match is updated. For type 8 the
// size of a non-zero value does not matter: a stored 4 becomes 5 whether 1 or 7 is passed, and 0
// sets it to 0. Other types take the value as it is.
void PuzzleGameData::AddPassConditionInfo(int32_t type, int32_t key, int32_t value, bool append) {
    if (!mSafeData) return;
    for (PassConditionInfo& info : mSafeData->mPassConditionInfos) {
        if (info.mType != type || info.mKey != key) continue;
        if (type == 8) {
            // Collectables are reported one at a time; 0 starts the count again.
            info.mValue = value != 0 ? info.mValue + 1 : 0;
        } else {
            info.mValue = value;
        }
        return;
    }
    // Reached only when no entry matched. Without append the report is dropped; with it, the new
    // entry starts at the given value, for type 8 too.
    if (append) {
        PassConditionInfo info;
        info.mType = type;
        info.mKey = key;
        info.mValue = value;
        mSafeData->mPassConditionInfos.push_back(info);
    }
}

void PuzzleGameData::AdditionThridAboveResolve() {
    if (mSafeData) ++mSafeData->mThridAboveResolve;
}

int32_t PuzzleGameData::GetThridAboveResolve() const { return mSafeData ? mSafeData->mThridAboveResolve : 0; }

// Keeps its own copy of the list, replacing the previous one, so the caller may reuse or clear its
// vector.
void PuzzleGameData::SetFailedInfo(const std::vector<PassInfo>& passes, bool randomFail, bool bombFail) {
    mRandomFail = randomFail;
    mBombFail = bombFail;
    mFailedPassInfo = passes;
}

// Sums start from zero on each call, so settling twice gives the same totals instead of doubling
// them, and an empty list gives zeros. The sums are unsigned, which makes an overflow wrap in a
// defined way, and become signed only when stored.
void PuzzleGameData::SettleWeekGameResult(int32_t currentPassStage, int32_t passGameState) {
    uint32_t totalScore = 0;
    uint32_t stars = 0;
    uint32_t bossKeys = 0;
    for (const WeekGameLevelPassInfo& info : mWeekLevelPassInfos) {
        totalScore += info.mScore;
        stars += info.mStar;
        bossKeys += info.mStageId;
    }
    mTotalScore = static_cast<int32_t>(totalScore);
    mScoreBonusKeyNum = static_cast<int32_t>(stars);
    mBossAddKeyNum = static_cast<int32_t>(bossKeys);
    // Needs both parts stored first: 5 and 7 give 12.
    mTotalKeyNum = mBossAddKeyNum + mScoreBonusKeyNum;
    mCurrentPassStage = currentPassStage;
    mPassGameState = passGameState;
    DebugLog(
        "SettleWeekGameResult TotalScore:%d; PassGameState:%d; BossAddKeyNum:%d; ScoreBonusKeyNum:%d; "
        "TotalKeyNum:%d; CurrentPassStage:%d\n",
        mTotalScore, mPassGameState, mBossAddKeyNum, mScoreBonusKeyNum, mTotalKeyNum, mCurrentPassStage);
}

}  // namespace VeyGame
