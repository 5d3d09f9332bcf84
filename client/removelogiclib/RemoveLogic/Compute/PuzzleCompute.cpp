/*
 * Keeps the running score, steps, clock and goal counters of a stage and decides from them whether
 * the stage is passed. Clear resets the record and allows Init to read the limits and target from
 * the stage configuration. As play goes on, AdditionScore turns the moving layer's resolve packs
 * into points, session counts, statistics and UI events, while other methods spend or add steps
 * and time. IsGamePass, the star and the boss computations then read that state. A snapshot of the
 * score, steps and counters can be taken and put back.
 */
#include "RemoveLogic/Compute/PuzzleCompute.h"

#include <algorithm>
#include <limits>
#include <map>
#include <memory>

#include "AnimationBatch/AnimationBatchManager.h"
#include "PuzzleBoardData.h"
#include "RemoveLogic/Common/Any.h"
#include "RemoveLogic/GameData/PuzzleGameData.h"
#include "RemoveLogic/GameData/RecordOperate.h"
#include "RemoveLogic/GameData/SecurityFlowUtil.h"
#include "RemoveLogic/LayerData/PuzzleMovingLayer.h"
#include "RemoveLogic/LogicCommon/PuzzleRulesLinks.h"
#include "RemoveLogic/PuzzleBoard/PuzzleBoard.h"

namespace VeyGame {

namespace {

// Sole owner of the object; sCurrent is a plain pointer to it and must be cleared whenever this is
// reset.
std::unique_ptr<PuzzleCompute> gInstance;

using Getter = int32_t (PuzzleGameData::*)() const;
using Setter = void (PuzzleGameData::*)(int32_t);

// The stage session data's score-event counters, in the order the rollback saves them.
enum SessionCounter : int {
    // The values index kSession, whose rows are filled by position, so a new counter needs its row
    // at the same place in that table.
    SESSION_NORMAL_CLEAR,
    SESSION_COLLECT_BALLOON,
    SESSION_SHOCK_WAVE,
    SESSION_BOMB,
    SESSION_GHOST,
    SESSION_LAST_BLIK_NORMAL,
    SESSION_AUTO_1,
    SESSION_AUTO_2,
    SESSION_AUTO_3,
    SESSION_AUTO_4,
    SESSION_SHOCK_WAVE_2_SWAP,
    SESSION_BOMB_SHOCK_WAVE_SWAP,
    SESSION_BOMB_2_SWAP,
    SESSION_GHOST_SHOCK_WAVE_SWAP,
    SESSION_GHOST_BOMB_SWAP,
    SESSION_GHOST_2_SWAP,
    SESSION_COLLECT_2_BALLOON,
    SESSION_MUSHROOM,
    SESSION_SWEET_RING,
    SESSION_TICK_BOMB,
    SESSION_TIME_BONUS,
    SESSION_STEP_BONUS,
    // Besides giving the number of counters, this fills the unused row 0 of kComputeRules, where
    // no real counter applies.
    SESSION_COUNTER_COUNT
};
static_assert(SESSION_COUNTER_COUNT == PuzzleCompute::kSessionCounterCount, "one slot per session counter");
static_assert(SESSION_COUNTER_COUNT <= 32, "a round marks its counters in one word");

// Member function pointers let one loop read or write the counters without naming them one by one.
struct SessionAccess {
    Getter mGet;
    Setter mSet;
};

const SessionAccess kSession[SESSION_COUNTER_COUNT] = {
    {&PuzzleGameData::GetNormalClearNum, &PuzzleGameData::SetNormalClearNum},
    {&PuzzleGameData::GetCollectBalloonNum, &PuzzleGameData::SetCollectBalloonNum},
    {&PuzzleGameData::GetShockWaveNum, &PuzzleGameData::SetShockWaveNum},
    {&PuzzleGameData::GetBombNum, &PuzzleGameData::SetBombNum},
    {&PuzzleGameData::GetGhostNum, &PuzzleGameData::SetGhostNum},
    {&PuzzleGameData::GetLastBlikNormalNum, &PuzzleGameData::SetLastBlikNormalNum},
    {&PuzzleGameData::GetAuto1Num, &PuzzleGameData::SetAuto1Num},
    {&PuzzleGameData::GetAuto2Num, &PuzzleGameData::SetAuto2Num},
    {&PuzzleGameData::GetAuto3Num, &PuzzleGameData::SetAuto3Num},
    {&PuzzleGameData::GetAuto4Num, &PuzzleGameData::SetAuto4Num},
    {&PuzzleGameData::GetShockWave2SwapNum, &PuzzleGameData::SetShockWave2SwapNum},
    {&PuzzleGameData::GetBombShockWaveSwapNum, &PuzzleGameData::SetBombShockWaveSwapNum},
    {&PuzzleGameData::GetBomb2SwapNum, &PuzzleGameData::SetBomb2SwapNum},
    {&PuzzleGameData::GetGhostShockWaveSwapNum, &PuzzleGameData::SetGhostShockWaveSwapNum},
    {&PuzzleGameData::GetGhostBombSwapNum, &PuzzleGameData::SetGhostBombSwapNum},
    {&PuzzleGameData::GetGhost2SwapNum, &PuzzleGameData::SetGhost2SwapNum},
    {&PuzzleGameData::GetCollect2BalloonNum, &PuzzleGameData::SetCollect2BalloonNum},
    {&PuzzleGameData::GetMushroomNum, &PuzzleGameData::SetMushroomNum},
    {&PuzzleGameData::GetSweetRingNum, &PuzzleGameData::SetSweetRingNum},
    {&PuzzleGameData::GetTickBombNum, &PuzzleGameData::SetTickBombNum},
    {&PuzzleGameData::GetTimeBonusNum, &PuzzleGameData::SetTimeBonusNum},
    {&PuzzleGameData::GetStepBonusNum, &PuzzleGameData::SetStepBonusNum},
};

// The session data offers no increment here, so the new total is read, raised and written back.
void CountSession(SessionCounter counter, PuzzleGameData* data, int32_t events) {
    const SessionAccess& access = kSession[counter];
    (data->*access.mSet)((data->*access.mGet)() + events);
}

// What one score kind is worth and which session counter it feeds.
struct ComputeRule {
    // Index into the score table of RecordOperate; the -1 of row 0 is never used, because
    // ScoreEvent turns away kinds below 1.
    int mScoreIndex;
    SessionCounter mCounter;
};

// Indexed by ComputeType 1 to 20; kinds outside score nothing.
const ComputeRule kComputeRules[21] = {
    {-1, SESSION_COUNTER_COUNT},
    {SCORE_NORMAL_CLEAR, SESSION_NORMAL_CLEAR},
    {SCORE_SHOCK_WAVE, SESSION_SHOCK_WAVE},
    {SCORE_SHOCK_WAVE, SESSION_SHOCK_WAVE},
    {SCORE_BOMB, SESSION_BOMB},
    {SCORE_GHOST, SESSION_GHOST},
    {SCORE_SHOCK_WAVE_2_SWAP, SESSION_SHOCK_WAVE_2_SWAP},
    {SCORE_BOMB_2_SWAP, SESSION_BOMB_2_SWAP},
    {SCORE_BOMB_SHOCK_WAVE_SWAP, SESSION_BOMB_SHOCK_WAVE_SWAP},
    {SCORE_GHOST_SHOCK_WAVE_SWAP, SESSION_GHOST_SHOCK_WAVE_SWAP},
    {SCORE_GHOST_BOMB_SWAP, SESSION_GHOST_BOMB_SWAP},
    {SCORE_GHOST_2_SWAP, SESSION_GHOST_2_SWAP},
    {SCORE_COLLECT_BALLOON, SESSION_COLLECT_BALLOON},
    {SCORE_COLLECT_BALLOON_2, SESSION_COLLECT_2_BALLOON},
    {SCORE_LAST_BLIK_NORMAL, SESSION_LAST_BLIK_NORMAL},
    {SCORE_MUSH_ROOM, SESSION_MUSHROOM},
    {SCORE_SWEET_RING, SESSION_SWEET_RING},
    {SCORE_TICK_BOMB, SESSION_TICK_BOMB},
    {SCORE_TIME_BONUS, SESSION_TIME_BONUS},
    {SCORE_STEP_BONUS, SESSION_STEP_BONUS},
    {SCORE_NORMAL_CLEAR, SESSION_NORMAL_CLEAR},
};

// Sums are formed in 64 bits and brought back through here, so a huge score stays at the int32_t
// limit instead of wrapping to the other sign.
int32_t ClampToInt32(int64_t value) {
    if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

// Integer division truncating towards zero; a division by zero gives 0.
int64_t SafeDiv(int64_t a, int64_t b) { return b == 0 ? 0 : a / b; }

// Fetched from the session data at each use, so the rules follow the configuration held there at
// that moment.
const PuzzleBoardData& Config() { return PuzzleGameData::GetInstance()->mBoardData; }

}  // namespace

PuzzleCompute* PuzzleCompute::sCurrent = nullptr;

// A repeated call returns the existing object with its state untouched; starting a stage afresh
// takes Clear and then Init.
PuzzleCompute* PuzzleCompute::CreateInstance() {
    if (!gInstance) gInstance.reset(new PuzzleCompute());
    sCurrent = gInstance.get();
    return sCurrent;
}

// The shared pointer is emptied before the object is destroyed, so it does not point at a dead
// object during the destructor.
void PuzzleCompute::Release() {
    sCurrent = nullptr;
    gInstance.reset();
}

// Leaves the main steps, the board and the AI link alone, since Init sets them. Resetting
// mInitialised at the end is what lets the next Init take effect.
void PuzzleCompute::Clear() {
    mScore = 0;
    mRoundScore = 0;
    mTargetScore = 0;
    mCurrentStep = 0;
    mPropSteps = 0;
    mExtraSteps = 0;
    mInitTimeLimit = 0;
    mElapsedTime = 0.0f;
    mRemainTime = 0.0f;
    mCounters = Counters();
    mExplodedBombs = 0;
    const RecordOperate* record = RecordOperate::GetInstance();
    // The cascade bonuses are copied here, so the score table must be filled before Clear; later
    // changes to these four entries do not reach AdditionScore until the next Clear.
    mAutoScore[0] = record->mScoreTable[SCORE_AUTO_1];
    mAutoScore[1] = record->mScoreTable[SCORE_AUTO_2];
    mAutoScore[2] = record->mScoreTable[SCORE_AUTO_3];
    mAutoScore[3] = record->mScoreTable[SCORE_AUTO_4];
    mInitialised = false;
}

// Works once per Clear. A second call returns at once, so it neither refills the steps and clock
// in the middle of a stage nor replaces the board.
void PuzzleCompute::Init(PuzzleBoard* board, PuzzleGameAILink* gameAI) {
    if (mInitialised) return;
    mBoard = board;
    mGameAI = gameAI;
    const PuzzleBoardData& config = Config();
    mMainSteps = config.GetSetpNum();
    mTargetScore = 0;
    // With several score conditions the last one sets the target; with none it stays 0.
    for (const PuzzlePass& pass : config.mPasses) {
        if (pass.mType == PASS_SCORE) mTargetScore = pass.mValue;
    }
    // Without a time limit this is -1, so the clock starts below zero and TimePass does nothing.
    mInitTimeLimit = config.GetTimeLimit();
    mRemainTime = static_cast<float>(mInitTimeLimit);
    mInitialised = true;
}

// Added in 64 bits because the three step pools together may exceed what one int32_t holds.
int32_t PuzzleCompute::GetRemainStep() const {
    return ClampToInt32(static_cast<int64_t>(mMainSteps) + mPropSteps + mExtraSteps);
}

// Spends one step from the first pool that has any: extra, then prop, then main. With 2 extra and
// 20 main steps, three moves leave 0 extra and 19 main. The main pool has no lower bound here.
void PuzzleCompute::AdditionStep() {
    ++mCurrentStep;
    if (mExtraSteps > 0) {
        --mExtraSteps;
    } else if (mPropSteps > 0) {
        --mPropSteps;
    } else {
        --mMainSteps;
    }
}

// Kind 1 fills the extra pool, which AdditionStep spends first; any other kind goes to the main
// pool.
void PuzzleCompute::AdditionSteps(int32_t kind, int32_t n) {
    if (kind == 1) {
        mExtraSteps += n;
    } else {
        mMainSteps += n;
    }
}

void PuzzleCompute::ClearRemainStep() {
    mMainSteps = 0;
    mPropSteps = 0;
    mExtraSteps = 0;
}

// Once the clock has run out, the elapsed time stands still too. The last tick may take the
// remaining time below zero, so tests for the end must use <= 0 rather than == 0.
void PuzzleCompute::TimePass(float dt) {
    if (mRemainTime <= 0.0f) return;
    mElapsedTime += dt;
    mRemainTime -= dt;
}

void PuzzleCompute::AdditionChessTimeBonus() {
    PuzzleMovingLayer* moving = mBoard ? mBoard->GetPuzzleMovingLayer() : nullptr;
    if (!moving || moving->GetBatchTimeBonus() <= 0) return;
    // Both batch values are copied before the batch is cleared, so the clock and the statistics
    // get the same amounts.
    const int32_t seconds = moving->GetBatchTimeBonus();
    const int32_t pieces = moving->GetBatchTimeBonusCount();
    mRemainTime += static_cast<float>(seconds);
    moving->ClearPreBatchTimeBonus();
    SecurityFlowUtil::Instance()->AddUserAddTime(seconds);
    SecurityFlowUtil::Instance()->AddUserAddTimeCount(pieces);
}

void PuzzleCompute::AdditionChessStepBonus() {
    PuzzleMovingLayer* moving = mBoard ? mBoard->GetPuzzleMovingLayer() : nullptr;
    if (!moving || moving->GetBatchStepBonus() < 1) return;
    // Bonus steps join the main pool, so they are spent after any extra or prop steps.
    mMainSteps += moving->GetBatchStepBonus();
    moving->ClearPreBatchStepBonus();
}

// Gives the progress towards a counted goal. Goals judged in other ways, such as score, boss or
// steps left, have no counter and read 0.
int32_t PuzzleCompute::GetPassCounter(int32_t type, int32_t subType) const {
    switch (type) {
        case PASS_ICE:
            return mCounters.mIce;
        case PASS_BOX:
            return mCounters.mBox;
        case PASS_COLLECT:
            if (subType == 0) return mCounters.mCollect1;
            if (subType == 1) return mCounters.mCollect2;
            return 0;
        case PASS_MUSHROOM:
            return mCounters.mMushroom;
        case PASS_BOMB:
            return mExplodedBombs;
        case PASS_BLUEBERRY:
            return mCounters.mBlueberry;
        case PASS_COLLECT_UNDER_ICE:
            return mCounters.mCollectUnderIce;
        case PASS_SODA_BOTTLE:
            return mCounters.mSodaBottle;
        case PASS_MAOQIU:
            return mCounters.mMaoQiu;
        case PASS_WAVE:
            return mCounters.mWave;
        case PASS_HURRICANE:
            return mCounters.mHurricane;
        case PASS_GAS:
            return mCounters.mGas;
        case PASS_CANDY_PAPER:
            return mCounters.mCandyPaper;
        default:
            // Relies on the six animal types being consecutive, as the offset from the first one
            // is the array index.
            if (type >= PASS_ANIMAL_0 && type <= PASS_ANIMAL_5) return mCounters.mAnimals[type - PASS_ANIMAL_0];
            return 0;
    }
}

// The total and the score of the current round grow together; AdditionScore later takes its
// percentage bonus from the round part alone.
void PuzzleCompute::AddScore(int64_t points) {
    mScore = ClampToInt32(mScore + points);
    mRoundScore = ClampToInt32(mRoundScore + points);
}

// Scores a single event outside a resolve round and raises its session counter at once, whereas
// AdditionScore gathers the counts first.
void PuzzleCompute::AddEventPoints(int32_t computeType) {
    const int32_t counter =
        ScoreEvent(computeType, RecordOperate::GetInstance()->mScoreTable, SecurityFlowUtil::Instance());
    if (counter >= 0) CountSession(static_cast<SessionCounter>(counter), PuzzleGameData::GetInstance(), 1);
}

// Adds the points of one event and returns the session counter it feeds, or -1 when the kind
// scores nothing. Raising that counter is left to the caller. The score table and statistics are
// passed in so that a loop fetches them only once.
int32_t PuzzleCompute::ScoreEvent(int32_t computeType, const int32_t* scoreTable, SecurityFlowUtil* stats) {
    // Kinds come from resolve records; anything outside the table scores nothing.
    if (computeType < 1 || computeType > COMPUTE_SODA_BOTTLE) return -1;
    const ComputeRule& rule = kComputeRules[computeType];
    const int32_t points = scoreTable[rule.mScoreIndex];
    AddScore(points);
    if (computeType == COMPUTE_NORMAL || computeType == COMPUTE_SODA_BOTTLE) stats->AddSlidAddScore(points);
    return rule.mCounter;
}

// Scores the packs one after another: base points of the records, then the cascade bonus, then the
// percentage bonus. The order matters, because the percentage is taken from the round score
// including the cascade bonus, and the number and star events must show the finished result.
void PuzzleCompute::AdditionScore() {
    PuzzleMovingLayer* moving = mBoard ? mBoard->GetPuzzleMovingLayer() : nullptr;
    if (!moving) return;
    const RecordOperate* record = RecordOperate::GetInstance();
    // Without recorded batches the score events would be dropped; their arguments are not built.
    AnimationBatchManager* batches = record->GetCloseBatchFlag() ? nullptr : mBoard->GetAnimationBatchManager();
    std::map<int32_t, MovingLayerScore>& attach = moving->GetAttachScore();
    SecurityFlowUtil* stats = SecurityFlowUtil::Instance();
    PuzzleGameData* session = PuzzleGameData::GetInstance();
    // The session counters' events, added once the round is scored: nothing reads them meanwhile.
    // `counted` has the bit of each counter with events.
    int32_t events[SESSION_COUNTER_COUNT] = {};
    uint32_t counted = 0;
    const auto count = [&events, &counted](int32_t counter) {
        ++events[counter];
        counted |= 1u << counter;
    };
    // Stays set for the rest of the call: from the pack that holds a last-blik record onwards, no
    // score number is shown, though points are still added.
    bool bonusRound = false;
    for (const auto& entry : moving->GetResolveDatas()) {
        const std::vector<PuzzleResolveData>& pack = entry.second;
        // Starts a new round, so the bonus and the number shown cover this pack only.
        mRoundScore = 0;
        for (const PuzzleResolveData& data : pack) {
            const int32_t counter = ScoreEvent(data.mComputeType, record->mScoreTable, stats);
            if (counter >= 0) count(counter);
            if (data.mComputeType == COMPUTE_LAST_BLIK) bonusRound = true;
        }
        // Cascade bonus of the pass that made the pack.
        const auto cascade = attach.find(entry.first);
        if (cascade != attach.end()) {
            // The value 2 takes the second auto score, 3 the third and any other value the fourth.
            if (cascade->second.mScore == 2) {
                AddScore(mAutoScore[1]);
                count(SESSION_AUTO_2);
            } else if (cascade->second.mScore == 3) {
                AddScore(mAutoScore[2]);
                count(SESSION_AUTO_3);
            } else {
                AddScore(mAutoScore[3]);
                count(SESSION_AUTO_4);
            }
        }
        // The rate is in thousandths: a round score of 250 with rates of 100 and 20 gives 250 *
        // 120 / 1000 = 30 points. The product is formed in 64 bits and the fraction is dropped.
        const int64_t rate = static_cast<int64_t>(record->mAdditionScore) + record->mRandomScoreBonus;
        const int64_t bonus = static_cast<int64_t>(mRoundScore) * rate / 1000;
        AddScore(bonus);

        const int32_t n = static_cast<int32_t>(pack.size());
        if (!bonusRound && batches) {
            int64_t rows = 0;
            int64_t cols = 0;
            // The number appears at the average cell of the pack, rounded down for non-negative
            // cells: rows 2, 2 and 3 give 7 / 3 = 2.
            for (const PuzzleResolveData& data : pack) {
                rows += data.mRow;
                cols += data.mCol;
            }
            // A pack whose records were all given back has no cell to show its number over.
            const int32_t row = n > 0 ? static_cast<int32_t>(rows / n) : 0;
            const int32_t col = n > 0 ? static_cast<int32_t>(cols / n) : 0;
            // Any gives a value back only for the exact type held, so the argument types are part
            // of the event: writing 1.0 for 1.0f would make a reader asking for float get 0.
            const std::vector<Any> args = {Any(row), Any(col), Any(mRoundScore), Any(1.0f), Any(1.0f), Any(1.0f)};
            batches->GenerateUIEventTranslation(UI_EVENT_SHOW_NUMBER, &args, false);
        }
        // The clear statistics go by the number of records in the pack; packs of one or two are
        // not counted.
        if (n == 3) {
            stats->AddThreeClear(1);
        } else if (n == 4) {
            stats->AddFourClear(1);
        } else if (n == 5) {
            stats->AddFiveClear(1);
        } else if (n >= 6) {
            stats->AddSpecialClear(1);
        }
        // A negative score is stored as 0, since the cast to unsigned would turn -1 into
        // 4294967295.
        session->SetScore(static_cast<uint32_t>(std::max(mScore, 0)));
        if (batches) {
            const std::vector<Any> args = {Any(ComputeStarScore())};
            batches->GenerateUIEventTranslation(UI_EVENT_STAR_SCORE, &args, false);
        }
    }
    // Visits only the marked counters, lowest bit first; left & (left - 1) removes the bit just
    // handled, so 1001 in binary gives counters 0 and 3. The loop test also keeps __builtin_ctz
    // from seeing 0, for which its result is undefined.
    for (uint32_t left = counted; left != 0; left &= left - 1) {
        const int counter = __builtin_ctz(left);
        CountSession(static_cast<SessionCounter>(counter), session, events[counter]);
    }
    // Done last, since the loop above works on references into the layer's packs and cascade
    // scores.
    moving->ClearResolvePacks();
}

int32_t PuzzleCompute::ComputeStarScore() const {
    if (!mBoard) return 0;
    const std::vector<int32_t>& thresholds = Config().mStarThresholds;
    // A star whose threshold the configuration does not give cannot be reached.
    for (int32_t star = 3; star >= 1; --star) {
        const std::size_t index = static_cast<std::size_t>(star - 1);
        if (index < thresholds.size() && mScore >= thresholds[index]) return star;
    }
    return 0;
}

// The argument is not read; the stars come from the running score.
int32_t PuzzleCompute::ComputeStar(int32_t /*score*/) const { return ComputeStarScore(); }

// Appends each unmet goal to the list without emptying it first, so the caller should pass an
// empty list. The result can be false with nothing appended, when only the clock or the main steps
// of a boss stage hold the pass back.
bool PuzzleCompute::IsGamePass(std::vector<PassInfo>& unmet) {
    // In a week game the boss is the only goal and the configured conditions are not looked at;
    // without an AI link the boss counts as still standing.
    if (PuzzleGameData::GetInstance()->mIsWeekGame) {
        if (mGameAI && mGameAI->IsWeekGameBossDown()) return true;
        unmet.push_back(PassInfo{PASS_BOSS, 1});
        return false;
    }
    const PuzzleBoardData& config = Config();
    bool allMet = true;
    for (const PuzzlePass& pass : config.mPasses) {
        bool met = true;
        // Reported with an unmet goal; -1 means the goal has no sub-type to tell apart.
        int32_t subType = -1;
        switch (pass.mType) {
            case PASS_SCORE:
                // Compares with the target Init stored, not with the value of this entry.
                met = mScore >= mTargetScore;
                break;
            case PASS_COLLECT:
                // A collect goal of any other sub-type has no counter; it is skipped and so
                // neither blocks the pass nor is reported.
                if (pass.mSubType != 0 && pass.mSubType != 1) continue;
                met = GetPassCounter(PASS_COLLECT, pass.mSubType) >= pass.mValue;
                subType = pass.mSubType;
                break;
            case PASS_BOSS:
                met = IsBossDown();
                subType = 1;
                break;
            case PASS_STEPS_LEFT:
                // The steps left must equal the value exactly; having more does not meet the goal.
                met = GetRemainStep() == pass.mValue;
                subType = 1;
                break;
            case PASS_ICE:
            case PASS_BOX:
            case PASS_MUSHROOM:
            case PASS_BOMB:
            case PASS_BLUEBERRY:
            case PASS_COLLECT_UNDER_ICE:
            case PASS_SODA_BOTTLE:
            case PASS_MAOQIU:
            case PASS_ANIMAL_0:
            case PASS_ANIMAL_1:
            case PASS_ANIMAL_2:
            case PASS_ANIMAL_3:
            case PASS_ANIMAL_4:
            case PASS_ANIMAL_5:
            case PASS_WAVE:
            case PASS_HURRICANE:
            case PASS_GAS:
            case PASS_CANDY_PAPER:
                met = GetPassCounter(pass.mType, pass.mSubType) >= pass.mValue;
                break;
            default:
                continue;
        }
        if (!met) {
            allMet = false;
            unmet.push_back(PassInfo{pass.mType, subType});
        }
    }
    // A timed stage is not passed before its clock runs out, even when the goals are met earlier.
    if (mBoard && mBoard->IsTimeLimitGame()) return allMet && mRemainTime <= 0.0f;
    if (!allMet) return false;
    // A boss stage without boss life passes only once the main steps are used up.
    return RecordOperate::GetInstance()->mBossLife != 0 || config.mBossStageFlag != 1 || mMainSteps == 0;
}

bool PuzzleCompute::IsBossDown() const {
    const std::vector<int32_t>& thresholds = Config().mStarThresholds;
    // Without a first threshold no damage can be worked out, and the damage of 0 would already
    // match a boss life of 0; the early return keeps such a boss standing.
    if (thresholds.empty() || thresholds[0] == 0) return false;
    return ScoreHitBossLife(mScore) >= RecordOperate::GetInstance()->mBossLife;
}

// Works out the total damage for a score from scratch, bullets plus pet hits, so it can be called
// at any time without changing state. The first star threshold t sets the pace of both.
int32_t PuzzleCompute::ScoreHitBossLife(int32_t score) const {
    const std::vector<int32_t>& thresholds = Config().mStarThresholds;
    const int64_t t = thresholds.empty() ? 0 : thresholds[0];
    if (t == 0) return 0;
    const RecordOperate* record = RecordOperate::GetInstance();
    const int64_t s = score;

    // Every t / N points fire one bullet; each purchase of five steps makes later bullets stronger.
    int64_t power[4] = {0, 0, 0, 0};
    int64_t counts[4] = {0, 0, 0, 0};
    power[0] = static_cast<int64_t>(record->mBulletAttackPower) + record->mRandomAttackBonus;
    // The extra powers add up: a base of 50 with extras 10, 20 and 30 gives 50, 60, 80 and 110.
    for (int k = 0; k < 3; ++k) power[k + 1] = power[k] + record->mBuyFiveStepExtraPower[k];
    const int64_t n = record->mBulletAttackCnt;
    if (n != 0) {
        // Points per bullet: t = 1000 with 10 bullets gives 100. If there are more bullets than
        // points, this is 0 and SafeDiv then yields no bullets at all.
        const int64_t u = SafeDiv(t, n);
        bool stopped = false;
        for (int k = 0; k < 3; ++k) {
            // counts[k] is the running number of bullets fired up to purchase k. The first count
            // of 0 ends the purchases, and its slot takes the bullets of the whole score instead.
            counts[k] = SafeDiv(record->mBuyStepScore[k], u);
            if (counts[k] == 0) {
                counts[k] = SafeDiv(s, u);
                stopped = true;
                break;
            }
        }
        if (!stopped) counts[3] = SafeDiv(s, u);
    }
    int64_t damage = power[0] * counts[0];
    // Each power applies only to the bullets fired since the previous count. With 100 points per
    // bullet, one purchase at 1200 and a score of 2500, the counts are 12, 25, 0, 0: 12 bullets at
    // the base power and 13 at the next. The max with 0 drops the negative difference after the
    // last used slot.
    for (int k = 1; k < 4; ++k) damage += power[k] * std::max<int64_t>(0, counts[k] - counts[k - 1]);

    const int64_t m = record->mPetAttackCnt;
    // Pets hit once per t / m points: t = 1000 and m = 4 give a hit every 250, so a score of 2500
    // makes 10 hits. mPetExtraDamage is added to the score before the division, so it brings hits
    // forward rather than adding damage directly.
    const int64_t hits = m != 0 ? SafeDiv(record->mPetExtraDamage + s, SafeDiv(t, m)) : 0;
    damage += static_cast<int64_t>(record->mPetAttackPower) * hits;
    return ClampToInt32(damage);
}

// There is one snapshot, and a new call overwrites it. The clock is not part of it, so a rollback
// gives no time back.
void PuzzleCompute::BackAllComputeData() {
    mScoreBackup = mScore;
    mMainStepsBackup = mMainSteps;
    mPropStepsBackup = mPropSteps;
    mExtraStepsBackup = mExtraSteps;
    mCountersBackup = mCounters;
    PuzzleGameData* data = PuzzleGameData::GetInstance();
    int32_t* slot = mSessionCounters;
    // Slots are filled in kSession order, which RollBackComputeData must follow when it reads
    // them.
    for (const SessionAccess& access : kSession) *slot++ = (data->*access.mGet)();
}

// Needs an earlier BackAllComputeData. It writes saved totals rather than differences, so
// repeating it gives the same values, and the snapshot remains usable.
void PuzzleCompute::RollBackComputeData() {
    mScore = mScoreBackup;
    mMainSteps = mMainStepsBackup;
    mPropSteps = mPropStepsBackup;
    mExtraSteps = mExtraStepsBackup;
    mCounters = mCountersBackup;
    PuzzleGameData* data = PuzzleGameData::GetInstance();
    const int32_t* slot = mSessionCounters;
    for (const SessionAccess& access : kSession) (data->*access.mSet)(*slot++);
}

}  // namespace VeyGame
