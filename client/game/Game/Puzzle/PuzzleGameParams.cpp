// The stage parameters the level controller gathers from the player before the rules start: the
// battle pets' bonuses, the boss life, the attack values, the random pre-stage item, the pre-stage
// props, the score table and the help items. A missing source leaves its value at 0.
#include <algorithm>
#include <cstring>

#include "PetSystem.h"
#include "PlayerData.h"
#include "PuzzleGameManager.h"
#include "PuzzleGameSources.h"
#include "RemoveLogic/GameData/PuzzleGameData.h"
#include "SignedInPlayer.h"
#include "VeyGameConfig.h"
#include "VeyGameRecords.h"

namespace VeyGame {

using PuzzleSources::Tables;

namespace {

// Where each of ints 1 to 20 of the score row goes in the block's score table.
struct ScoreSource {
    // Index into the block's score table that receives the value; the column beside it counts from
    // 1, since int 0 of a row is its id.
    ScoreTableIndex field;
    std::int32_t column;
};

// Columns 1 to 20 each appear, not in order: the second balloon score takes 17. Column 1 feeds
// three fields, so changing it moves the normal clear, time bonus and step bonus scores together.
constexpr ScoreSource kScoreSources[] = {
    {SCORE_NORMAL_CLEAR, 1},
    {SCORE_COLLECT_BALLOON, 2},
    {SCORE_COLLECT_BALLOON_2, 17},
    {SCORE_SHOCK_WAVE, 3},
    {SCORE_BOMB, 4},
    {SCORE_GHOST, 5},
    {SCORE_LAST_BLIK_NORMAL, 6},
    {SCORE_AUTO_1, 7},
    {SCORE_AUTO_2, 8},
    {SCORE_AUTO_3, 9},
    {SCORE_AUTO_4, 10},
    {SCORE_SHOCK_WAVE_2_SWAP, 11},
    {SCORE_BOMB_SHOCK_WAVE_SWAP, 12},
    {SCORE_BOMB_2_SWAP, 13},
    {SCORE_GHOST_SHOCK_WAVE_SWAP, 14},
    {SCORE_GHOST_BOMB_SWAP, 15},
    {SCORE_GHOST_2_SWAP, 16},
    {SCORE_MUSH_ROOM, 18},
    {SCORE_SWEET_RING, 19},
    {SCORE_TICK_BOMB, 20},
    {SCORE_TIME_BONUS, 1},
    {SCORE_STEP_BONUS, 1},
};

// Int i of a score row: 0 is the row id, 1 to 20 its values.
std::int32_t ScoreInt(const StageScoreData& row, std::int32_t i) { return i == 0 ? row.rowId : row.params[i - 1]; }

}  // namespace

// Rebuilds the pet block from the attack queue. It is cleared first, so repeated calls don't pile
// up pet ids, and a missing pet system leaves it empty. Without a signed-in player or player data,
// the earlier contents stay.
void PuzzleGameManager::InitBattlePet() {
    Player* player = SignedInPlayer();
    if (!player || !PlayerData::self) return;
    BattlePetVO& pets = PlayerData::self->userGameVO.myPets;
    pets.moneyAddition = 0;
    pets.scoreAddition = 0;
    pets.petIds.clear();
    pets.attackedPetIds.clear();
    PetSystem* petSystem = player->GetPetSystem();
    if (!petSystem) return;
    const PetAttackQueue queue = petSystem->GetAttackQueue();
    for (std::int32_t slot = 0; slot < queue.GetSlotCount(); ++slot) {
        const std::int32_t petId = queue.GetEquiptPet(slot);
        if (queue.GetSlotInfo(slot).state == 2 && petId > 0) pets.petIds.push_back(petId);
        // The money and score bonuses come from slot 0 alone; later slots only add their pet ids.
        if (slot != 0) continue;
        if (const PetInfo* pet = petSystem->FindPetInfo(petId)) {
            pets.moneyAddition = pet->GetMoneyAddtion();
            pets.scoreAddition = pet->GetScoreAddtion();
        }
    }
}

// The first slot in state 2 with a positive pet id decides. With slot 0 in state 1 and slots 1 and
// 2 in state 2 holding pets, slot 1's power is returned and slot 2 is not looked at.
std::int32_t PuzzleGameManager::GetPetAttackPower() {
    Player* player = SignedInPlayer();
    PetSystem* petSystem = player ? player->GetPetSystem() : nullptr;
    if (!petSystem) return 0;
    const PetAttackQueue& queue = petSystem->GetAttackQueue();
    for (std::int32_t slot = 0; slot < queue.GetSlotCount(); ++slot) {
        const std::int32_t petId = queue.GetEquiptPet(slot);
        if (queue.GetSlotInfo(slot).state != 2 || petId <= 0) continue;
        const PetInfo* pet = petSystem->FindPetInfo(petId);
        // A pet without info ends the search with 0 instead of passing on to the next slot.
        return pet ? pet->GetAttackPower() : 0;
    }
    return 0;
}

// Follows the current stage to its boss id and that id to the boss row, whose value3 is the life.
// A break anywhere in this chain gives 0.
std::int32_t PuzzleGameManager::GetBossLife() {
    Player* player = SignedInPlayer();
    if (!player) return 0;
    const PuzzleSystem& puzzle = player->GetPuzzleSystem();
    const CSStageSimpleInfo* info = puzzle.GetStageSimpleInfo(puzzle.mCurStageID);
    if (!info) return 0;
    const PkgCS::StageBossCfg* boss = puzzle.GetPuzzleBossCfgByBossID(info->bossId);
    return boss ? static_cast<std::int32_t>(boss->value3) : 0;
}

// Without a player, or on a new-guide stage, both outputs keep what the caller put in them, so
// they need values before the call.
void PuzzleGameManager::GetGameRandomPropValue(std::int32_t& type, std::int32_t& value) {
    Player* player = SignedInPlayer();
    if (!player) return;
    const PuzzleSystem& puzzle = player->GetPuzzleSystem();
    if (puzzle.IsInNewGuideStage(puzzle.mCurStageID)) return;
    type = puzzle.mStageRandomItem;
    // Types 12 and 13 carry no amount, so the table is not asked for them.
    if (type == 12 || type == 13) {
        value = 0;
    } else {
        VeyGameConfig* config = Tables();
        value = config ? config->GetStageRandomItemValue(type) : 0;
    }
}

// The pet block must be refreshed first, because the score addition below is read back from it.
void PuzzleGameManager::GetPlayerRemoveParam(UserStageParamStruct& params) {
    InitBattlePet();

    VeyGameConfig* config = Tables();
    // The emptiness check guards front(); without a row the score table keeps its earlier
    // contents.
    if (config && !config->GetPuzzleStageScoreConfig().empty()) {
        const StageScoreData& row = config->GetPuzzleStageScoreConfig().front();
        // Column 17, for example, reads params[16] of the first row.
        for (const ScoreSource& source : kScoreSources) params.mScoreTable[source.field] = ScoreInt(row, source.column);
    }

    Player* player = SignedInPlayer();
    params.mBossLife = GetBossLife();
    params.mAdditionScore = PlayerData::self ? PlayerData::self->userGameVO.myPets.scoreAddition : 0;
    params.mPetAttackPower = GetPetAttackPower();
    if (player) {
        const PuzzleSystem& puzzle = player->GetPuzzleSystem();
        const FruitBulletSystem& bullet = player->GetFruitBulletSystem();
        params.mPetAttackCnt = puzzle.mPetAttackCnt;
        params.mBulletAttackCnt = puzzle.mBulletAttackCnt;
        params.mBulletAttackPower = bullet.GetFruitAttackPower();
    }

    // Both bonuses start at 0 because at most one is set below: type 5 with value 20 gives attack
    // 20 and score 0, type 8 the reverse, and type 12 leaves both at 0.
    params.mRandomScoreBonus = 0;
    params.mRandomAttackBonus = 0;
    GetGameRandomPropValue(params.mRandomItemType, params.mRandomItemValue);
    const std::int32_t type = params.mRandomItemType;
    if (type >= 4 && type <= 6) {
        params.mRandomAttackBonus = params.mRandomItemValue;
        if (player) player->GetFruitBulletSystem().mExtraAttack = params.mRandomItemValue;
    } else if (type >= 7 && type <= 9) {
        params.mRandomScoreBonus = params.mRandomItemValue;
    }

    if (player) params.mStartProps = player->GetPuzzleSystem().mChooseItems;

    // The help items are a base part of params, so the reset through this reference clears them
    // and leaves the fields filled above alone.
    HelpItemBlock& help = params;
    help = HelpItemBlock();
    const LogicStageStartRes& start = PuzzleGameData::GetInstance()->mStageStartRes;
    help.mHelpItemCount = start.mHelpItemCount;
    // The full kHelpItemMax entries are copied whatever the count says, so the source lists must
    // be at least that long.
    std::copy_n(start.mHelpItemIdList, HelpItemBlock::kHelpItemMax, help.mHelpItemIdList);
    std::copy_n(start.mHelpItemNumList, HelpItemBlock::kHelpItemMax, help.mHelpItemNumList);
    std::copy_n(start.mHelpItemStepList, HelpItemBlock::kHelpItemMax, help.mHelpItemStepList);
}

// Fills the operation record, not params: three purchase entries, each with its score cleared and
// its extra amount taken from the table, or 0 where no row exists.
void PuzzleGameManager::GetPlayerRemoveParamStepTwo() {
    RecordOperate* record = RecordOperate::GetInstance();
    // The board type picks the row group: 3 for a time-limit board, 0 for the rest.
    const std::int32_t key = IsTimeLimitBoard() ? 3 : 0;
    for (std::int32_t k = 0; k < 3; ++k) {
        record->mBuyStepScore[k] = 0;
        const VeyGameConfig::PuzzleBuyStepData* row = PuzzleSources::BuyStepRow(key, k);
        record->mBuyFiveStepExtraPower[k] = row ? row->amount : 0;
    }
}

}  // namespace VeyGame
