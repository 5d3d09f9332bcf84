/*
 * Checks how the controller gathers a stage's parameters from the player's pets, bullets, chosen
 * items and random item, and how InitPuzzleData passes them on to the operation record. SetUp
 * signs a player in and feeds the pet system through its notification handlers; each case then
 * changes that player and reads the parameters anew, through Params or a fresh InitPuzzleData.
 * Values that feed the same result differ from each other, so a check also tells which source was
 * used.
 */
#include <cstdint>

#include "LevelTestSupport.h"
#include "LevelWorldFill.h"
#include "PetRecords.h"
#include "PetSystem.h"
#include "PlayerData.h"

namespace {

using LevelTest::LevelRun;
using VeyGame::UserStageParamStruct;

// The stage parameters from a signed-in player on stage (0, 5).
class LevelParams : public LevelRun {
protected:
    void SetUp() override {
        LevelRun::SetUp();
        MakeLevel();
        mPlayer = new VeyGame::Player();
        VeyGame::GameNetHandler::GetInstance()->SetPlayer(mPlayer);
        mPlayer->GetPuzzleSystem().mCurStageID = {0, 5};
        mPets = mPlayer->GetPetSystem();
        // Pet 11 of species 5 (attack 40), pet 12 of species 6 (attack 90), both at level 1 with
        // gold bonus 3 and score bonus 4; attack-queue slots 0 and 1 configured.
        PkgCS::CSPetConfigListNtf species{};
        species.totalCount = species.typeCount = 2;
        // The two species share their bonuses and differ in attack, so the attack power alone
        // shows which pet was picked.
        species.types[0].petType = 5;
        species.types[0].attackPower = 40;
        species.types[0].moneyAdd = 3;
        species.types[0].scoreAdd = 4;
        species.types[1].petType = 6;
        species.types[1].attackPower = 90;
        species.types[1].moneyAdd = 3;
        species.types[1].scoreAdd = 4;
        mPets->OnPetTypeListNtf(&species);
        for (int id : {11, 12}) {
            PkgCS::CSPetChangeNtf pet{};
            pet.pet.petId = std::uint32_t(id);
            pet.pet.petType = std::uint16_t(id == 11 ? 5 : 6);
            pet.pet.level = 1;
            mPets->OnPetChangeNotify(&pet);
        }
        PkgCS::CSPetColConfigNtf slots{};
        slots.slotCount = 2;
        // Only the second entry needs its index, since the braces above zero the whole struct and
        // leave the first at slot 0.
        slots.slots[1].slotIndex = 1;
        mPets->OnPetColumnConfNtf(&slots);
        // Each prop's value is 30 plus its type, so type 5 gives 35 and type 8 gives 38. Type 13
        // gets no row, which lets a case ask for a missing one.
        for (int type : {5, 8, 12}) {
            VeyGame::VeyGameConfig::StageRandomPropData prop{};
            prop.id = type;
            prop.value = 30 + type;
            Tables()->stageRandomProps.push_back(prop);
        }
    }
    // Puts the pet into the slot, as the server's column notification does.
    void Equip(int slot, int petId) {
        // Sends just the one column; slots filled by earlier calls keep their pets, as the list
        // {12, 11} shows after two calls.
        PkgCS::CSPetColumnNtf columns{};
        columns.columnCount = 1;
        columns.columns[0].petId = std::uint32_t(petId);
        columns.columns[0].slotIndex = std::uint16_t(slot);
        columns.columns[0].state = 2;
        mPets->OnPetColumnNtf(&columns);
    }
    UserStageParamStruct Params() {
        UserStageParamStruct params;
        // Preset to -1 to show whether the call wrote the field: it becomes 0 for a player without
        // a random item, and stays -1 on a guide stage or without a player.
        params.mRandomItemType = -1;
        mController->GetPlayerRemoveParam(params);
        return params;
    }
    VeyGame::Player* mPlayer = nullptr;
    VeyGame::PetSystem* mPets = nullptr;
};

TEST_F(LevelParams, PetsBossScoreTableAndProps) {
    Equip(1, 11);
    VeyGame::PuzzleSystem& puzzle = mPlayer->GetPuzzleSystem();
    LevelWorldFill::Summary(puzzle, {0, 5}, 7, 0);
    // The boss row's first two numbers repeat the 7 and 0 given to the summary above, and its 900
    // comes back as the boss life.
    LevelWorldFill::Bosses(puzzle, {{7, 0, 900}});
    puzzle.mPetAttackCnt = 3;
    puzzle.mBulletAttackCnt = 4;
    puzzle.mChooseItems = {2, 3};
    // The attack power and the extra attack are added together: 20 + 2 gives the 22 expected
    // below.
    mPlayer->GetFruitBulletSystem().mAttackPower = 20;
    mPlayer->GetFruitBulletSystem().mExtraAttack = 2;
    VeyGame::LogicStageStartRes& start = VeyGame::PuzzleGameData::GetInstance()->mStageStartRes;
    start.mHelpItemCount = 2;
    // Single entries well inside and far along the arrays show that the lists are copied by
    // position and not just up to the item count of 2.
    start.mHelpItemIdList[1] = 6;
    start.mHelpItemStepList[31] = 9;

    UserStageParamStruct p = Params();
    EXPECT_EQ(40, p.mPetAttackPower) << "a pet only in the second slot still attacks";
    EXPECT_EQ(0, p.mAdditionScore) << "but gives no bonus";
    EXPECT_EQ(std::vector<std::int32_t>{11}, VeyGame::PlayerData::self->userGameVO.myPets.petIds);
    EXPECT_EQ(900, p.mBossLife);
    EXPECT_EQ(3, p.mPetAttackCnt);
    EXPECT_EQ(4, p.mBulletAttackCnt);
    EXPECT_EQ(22, p.mBulletAttackPower);
    EXPECT_EQ((std::vector<std::int32_t>{2, 3}), p.mStartProps);
    EXPECT_EQ(2, p.mHelpItemCount);
    EXPECT_EQ(6, p.mHelpItemIdList[1]);
    EXPECT_EQ(9, p.mHelpItemStepList[31]);
    // The first score row: int i is params[i - 1].
    EXPECT_EQ(10, p.mScoreTable[VeyGame::SCORE_NORMAL_CLEAR]);
    EXPECT_EQ(26, p.mScoreTable[VeyGame::SCORE_COLLECT_BALLOON_2]);
    EXPECT_EQ(12, p.mScoreTable[VeyGame::SCORE_SHOCK_WAVE]);
    EXPECT_EQ(29, p.mScoreTable[VeyGame::SCORE_TICK_BOMB]);
    EXPECT_EQ(10, p.mScoreTable[VeyGame::SCORE_STEP_BONUS]);
    EXPECT_EQ(0, p.mRandomItemType) << "no random item";

    // With both slots filled the power is 90 and not 130, so attack powers are not summed. The pet
    // ids follow the slots and not the order of equipping.
    Equip(0, 12);
    p = Params();
    EXPECT_EQ(90, p.mPetAttackPower) << "the first equipped slot";
    EXPECT_EQ(4, p.mAdditionScore);
    EXPECT_EQ(3, VeyGame::PlayerData::self->userGameVO.myPets.moneyAddition);
    EXPECT_EQ((std::vector<std::int32_t>{12, 11}), VeyGame::PlayerData::self->userGameVO.myPets.petIds);
}

TEST_F(LevelParams, RandomPreStageItems) {
    VeyGame::PuzzleSystem& puzzle = mPlayer->GetPuzzleSystem();
    // One random item and what it must give: type 5 turns its value into attack, type 8 into
    // score, and types 12 and 13 end with no value and no bonus, though 12 has a row in the table.
    struct Case {
        std::int32_t type;
        std::int32_t value;
        std::int32_t attackBonus;
        std::int32_t scoreBonus;
    };
    for (const Case& c : {Case{5, 35, 35, 0}, Case{8, 38, 0, 38}, Case{12, 0, 0, 0}, Case{13, 0, 0, 0}}) {
        SCOPED_TRACE(c.type);
        puzzle.mStageRandomItem = c.type;
        // Reading the parameters also writes the attack bonus into the player's bullet system.
        // Without this reset the 35 from type 5 would still be there for type 8, which expects 0.
        mPlayer->GetFruitBulletSystem().mExtraAttack = 0;
        const UserStageParamStruct p = Params();
        EXPECT_EQ(c.type, p.mRandomItemType);
        EXPECT_EQ(c.value, p.mRandomItemValue);
        EXPECT_EQ(c.attackBonus, p.mRandomAttackBonus);
        EXPECT_EQ(c.scoreBonus, p.mRandomScoreBonus);
        EXPECT_EQ(c.attackBonus, mPlayer->GetFruitBulletSystem().mExtraAttack);
    }
    // The random item of the last case, 13, is still set on the player, so the -1 below comes from
    // the guide stage.
    LevelWorldFill::GuideStage(puzzle, {0, 5});
    const UserStageParamStruct guide = Params();
    EXPECT_EQ(-1, guide.mRandomItemType) << "a guide stage never gets a random item";
    EXPECT_EQ(0, guide.mRandomItemValue);
}

TEST_F(LevelParams, WithoutAPlayerEverythingComesFromTheTablesAndTheSession) {
    // Takes the player from SetUp out of the hub, so the controller finds nobody signed in; the
    // score table must still be filled.
    VeyGame::GameNetHandler::GetInstance()->SetPlayer(nullptr);
    const UserStageParamStruct p = Params();
    EXPECT_EQ(0, p.mBossLife);
    EXPECT_EQ(0, p.mPetAttackPower);
    EXPECT_EQ(0, p.mBulletAttackPower);
    EXPECT_EQ(-1, p.mRandomItemType);
    EXPECT_EQ(10, p.mScoreTable[VeyGame::SCORE_NORMAL_CLEAR]);
}

TEST_F(LevelParams, AWeeklyStageClearsTheAttackPowers) {
    Equip(0, 12);
    mPlayer->GetFruitBulletSystem().mAttackPower = 20;
    LoadStage("step_stage.txt");
    // The ordinary stage comes first as the measure: the same pet and bullets give 90 and 20 here
    // and 0 in the weekly stage.
    mController->InitPuzzleData(1, 5, 99);
    ASSERT_TRUE(AI()->IsReady());
    EXPECT_EQ(90, VeyGame::RecordOperate::GetInstance()->mPetAttackPower);
    EXPECT_EQ(20, VeyGame::RecordOperate::GetInstance()->mBulletAttackPower);

    LoadStage("step_stage.txt");
    // Set after the stage is loaded and before InitPuzzleData, which reads it to clear the powers
    // and to post the weekly events.
    VeyGame::PuzzleGameData::GetInstance()->mIsWeekGame = true;
    mController->InitPuzzleData(100000, 5, 99);
    ASSERT_TRUE(AI()->IsReady());
    EXPECT_EQ(0, VeyGame::RecordOperate::GetInstance()->mPetAttackPower);
    EXPECT_EQ(0, VeyGame::RecordOperate::GetInstance()->mBulletAttackPower);
    EXPECT_EQ(1, mEvents->Count(VeyGame::EVENT_PUZZLE_WEEK_GAME_INIT));
    const LevelTest::Seen* info = mEvents->Last(VeyGame::EVENT_WEEK_GAME_DEBUG_INFO);
    ASSERT_NE(nullptr, info);
    ASSERT_EQ(3u, info->args.size());
    // No completed levels were set on this player, so the next level is 0 + 1.
    EXPECT_EQ(1, info->args[2].get<int>()) << "the next weekly level";
    VeyGame::PuzzleGameData::GetInstance()->mIsWeekGame = false;
}

}  // namespace

namespace {

TEST_F(LevelParams, PreStagePropsAreRecordedAsTheFirstOperations) {
    // Props 1 and 3 become operations in that order, while 7 lies outside the range and adds none,
    // which leaves two records.
    mPlayer->GetPuzzleSystem().mChooseItems = {1, 3, 7};
    LoadStage("step_stage.txt");
    mController->InitPuzzleData(1, 5, 99);
    ASSERT_TRUE(AI()->IsReady());
    const std::vector<VeyGame::OperateStruct>& ops = VeyGame::RecordOperate::GetInstance()->mOperates;
    ASSERT_EQ(2u, ops.size()) << "only props 1 to 3 are operations";
    EXPECT_EQ(VeyGame::OPERATE_PROP_ADD_THREE_STEPS, ops[0].mType);
    EXPECT_EQ(VeyGame::OPERATE_PROP_WAVE, ops[1].mType);
    // A prop used before the stage has no cell, so its four coordinates are all 0; one sum covers
    // them.
    EXPECT_EQ(0, ops[1].mFromRow + ops[1].mFromCol + ops[1].mToRow + ops[1].mToCol);
}

}  // namespace
