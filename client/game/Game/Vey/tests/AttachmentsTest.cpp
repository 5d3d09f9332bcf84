// Time icons, wind, attachments and the answers to pet-skill events in a scripted round.
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BaseSkill.h"
#include "BoardController.h"
#include "CarriedSkills.h"
#include "CommonEvent.h"
#include "ConfigCenter.h"
#include "Entity/Component/AI/AIManager.h"
#include "Entity/Entity.h"
#include "Entity/EntityManager.h"
#include "GameGenerator.h"
#include "PetConfigTables.h"
#include "PetRecords.h"
#include "PetSkillSystem.h"
#include "Player.h"
#include "ReplySets.h"
#include "SampleData.h"
#include "ScriptedRound.h"
#include "SignedInPlayer.h"
#include "SuperModeController.h"
#include "TimerManager.h"
#include "VeyBoardFixture.h"
#include "VeyEvents.h"
#include "VeyGameAI.h"
#include "VeyGameAngle.h"
#include "VeyGameIA.h"
#include "VeyRoundServices.h"

namespace VeyGame {
namespace {

using Status = VeyGameAI::GameStatus;

class AttachmentsTest : public VeyBoardTest {
protected:
    void SetUp() override {
        VeyBoardTest::SetUp();
        LogInPlayer();
        SignedInPlayer()->SetAchValue(4, 5);
        const int kernels[][2] = {{8, 3000}, {9, 1000}, {10, 1500}, {11, 2000}, {12, 6000}, {13, 5000}, {15, 2000},
                                  {16, 3},   {19, 6},   {21, 100},  {22, 10},   {23, 2},    {24, 7},    {36, 5}};
        for (const auto& k : kernels) ScriptedRound::SetKernel(k[0], k[1]);
        round = std::make_unique<ScriptedRound>();
        ai = round->ai;
    }
    void TearDown() override {
        round.reset();
        if (VeyGameAngle::self != nullptr) VeyGameAngle::self->Destroy();
        VeyBoardTest::TearDown();
    }
    void StartAndSettle() {
        round->Start();
        round->Steps(3);
        ASSERT_EQ(Status::Playing, ai->status);
        ASSERT_TRUE(round->Settle());
    }
    std::vector<Board::GPosition> CellsWith(BoardItem::ItemAttachProperty attach) const {
        std::vector<Board::GPosition> cells;
        for (int r = 0; r < ai->board->rows; ++r) {
            for (int c = 0; c < ai->board->cols; ++c) {
                if (ai->board->GetItem(r, c)->attach == attach) cells.emplace_back(r, c);
            }
        }
        return cells;
    }
    int Count(BoardItem::ItemSpecialType special) const {
        int n = 0;
        for (int r = 0; r < ai->board->rows; ++r) {
            for (int c = 0; c < ai->board->cols; ++c) n += ai->board->GetItem(r, c)->special == special ? 1 : 0;
        }
        return n;
    }
    static bool Running(int timer) { return !TimerManager::self->IsTimerPause(timer); }
    // The sample's skill tables; the fixture's grids, all open to a player without pets.
    static void LoadSampleSkillTables() {
        ConfigCenter::self->LoadConfig(0x10000);
        const std::string folder = VEYGAME_RESOURCES_DIR "/GenedBin/client/";
        ConfigCenter::self->GetPetSkillConfig()->LoadCfg(
            (folder + "SkillCfg_C.bin").c_str(), "GenedBin/client/PetSkillGridCfg_C.bin",
            (folder + "PetSkillCondition_C.bin").c_str(), (folder + "PetSkillEffect_C.bin").c_str(),
            (folder + "PetSkillLevelCfg_C.bin").c_str(), (folder + "SnakeEffectData_C.bin").c_str());
    }

    std::unique_ptr<ScriptedRound> round;
    VeyGameAI* ai = nullptr;
};

TEST_F(AttachmentsTest, ATimeIconGoesToAPossibleMoveAndMovesWhenItsCellStopsBeingOne) {
    StartAndSettle();
    // A new icon is due every 30 s and lives 10 s.
    TimerManager::self->InitTimerMax(7, 30.0f);
    TimerManager::self->InitTimerMax(8, 10.0f);
    ai->timeIconEnabled = true;
    ai->timeIconPending = true;
    round->Step();
    std::vector<Board::GPosition> icons = CellsWith(BoardItem::TimeIcon);
    ASSERT_EQ(1u, icons.size());
    EXPECT_TRUE(ai->generator->IsAliveCell(icons[0]));
    EXPECT_FALSE(ai->timeIconPending);
    EXPECT_TRUE(Running(8));
    // Put the icon where no move is: the next frame at rest moves it back onto a move.
    ai->board->GetItem(icons[0])->attach = BoardItem::None;
    Board::GPosition stuck(-1, -1);
    for (int r = 0; r < ai->board->rows && stuck.row < 0; ++r) {
        for (int c = 0; c < ai->board->cols; ++c) {
            const BoardItem* item = ai->board->GetItem(r, c);
            if (!ai->generator->IsAliveCell({r, c}) && ai->CanTakeAttach(item)) {
                stuck = {r, c};
                break;
            }
        }
    }
    ASSERT_NE(-1, stuck.row);
    ai->board->GetItem(stuck)->attach = BoardItem::TimeIcon;
    round->Step();
    icons = CellsWith(BoardItem::TimeIcon);
    ASSERT_EQ(1u, icons.size());
    EXPECT_NE(stuck, icons[0]);
    EXPECT_TRUE(ai->generator->IsAliveCell(icons[0]));
}

TEST_F(AttachmentsTest, TakenTimeIconsAddTimeUntilTheRoundsShareIsTaken) {
    StartAndSettle();
    ai->timeIconEnabled = true;
    ai->roundValues->remainTime = 10.0f;
    for (int i = 0; i < 3; ++i) {
        ai->board->GetItem(0, i)->attach = BoardItem::TimeIcon;
        round->Post(kEvtTimeIconErased);
    }
    EXPECT_NEAR(16.0f, ai->roundValues->remainTime, 0.001f);
    EXPECT_EQ(3, ai->Counters().timeIconsTaken);
    EXPECT_EQ(600, ai->Counters().timeAddedTotal);
    EXPECT_EQ(200, ai->Counters().timeAddedLargest);
    EXPECT_TRUE(CellsWith(BoardItem::TimeIcon).empty());
    // Kernel 16 icons a round: no new one comes.
    EXPECT_FALSE(ai->timeIconEnabled);
    TimerManager::self->SetTimerOver(7);
    round->Step();
    EXPECT_FALSE(ai->timeIconPending);
}

TEST_F(AttachmentsTest, RandomPropTenBringsAWindAtOnceAndOneMoreAtMost) {
    ai->roundValues->randomPropID = 10;
    StartAndSettle();
    ASSERT_TRUE(ai->windEnabled);
    ASSERT_TRUE(round->StepUntil([&] { return !CellsWith(BoardItem::Wind).empty(); }, 5));
    EXPECT_TRUE(Running(12));
    // The wind's life (kernel 22, 10 s) ends: with kernel 21 at 100 another wind is due.
    TimerManager::self->SetTimerOver(12);
    round->Step();
    EXPECT_TRUE(CellsWith(BoardItem::Wind).empty());
    EXPECT_EQ(-1, ai->roundValues->randomPropID);
    EXPECT_TRUE(Running(11));
    const float wait = TimerManager::self->GetRemainTime(11);
    EXPECT_GE(wait, 1.0f);
    EXPECT_LE(wait, 46.0f);
    TimerManager::self->SetTimerOver(11);
    round->Settle();
    ASSERT_TRUE(round->StepUntil([&] { return !CellsWith(BoardItem::Wind).empty(); }, 5));
    TimerManager::self->SetTimerOver(12);
    round->Step();
    EXPECT_TRUE(CellsWith(BoardItem::Wind).empty());
    EXPECT_FALSE(Running(11));
}

TEST_F(AttachmentsTest, DroppedAttachmentsAreCountedButNotPlacedInTheBonusPhase) {
    StartAndSettle();
    Board::GPosition cell(3, 3);
    ai->board->GetItem(cell)->attach = BoardItem::None;
    round->Post(kEvtCoinAttached, &cell);
    EXPECT_EQ(BoardItem::Coin, ai->board->GetItem(cell)->attach);
    EXPECT_EQ(1, ai->Counters().attachmentsDropped);
    round->Post(kEvtCoinErased, &cell);
    EXPECT_EQ(BoardItem::None, ai->board->GetItem(cell)->attach);
    EXPECT_EQ(1, ai->roundValues->currErasedCoinCount);
    ai->status = Status::LastBlik;
    for (std::int32_t id : {kEvtCoinAttached, kEvtDyeAttached, kEvtLockAttached}) round->Post(id, &cell);
    EXPECT_EQ(BoardItem::None, ai->board->GetItem(cell)->attach);
    EXPECT_EQ(1, ai->Counters().attachmentsDropped);
}

TEST_F(AttachmentsTest, HackRescueTimeIsScaledAndBounded) {
    StartAndSettle();
    struct Case {
        int percent;
        int tenths;
        float added;
    };
    const Case cases[] = {{25, 40, 3.0f},  {0, 600, 60.0f}, {150, 40, 4.0f}, {-5, 40, 4.0f},
                          {100, 40, 4.0f}, {25, 0, 0.0f},   {25, 601, 0.0f}};
    for (const Case& c : cases) {
        ai->clock.InitGameTime(200.0f);
        ai->roundValues->remainTime = 1.0f;
        CommonEvent hack(10, kEvtHackSkillTriggered, nullptr, false);
        hack.Add(c.percent);
        hack.Add(c.tenths);
        Talum::AIManager::self->OnEvent(&hack);
        EXPECT_NEAR(1.0f + c.added, ai->roundValues->remainTime, 0.001f) << c.percent << " " << c.tenths;
    }
}

TEST_F(AttachmentsTest, SkillEventsReachTheBoard) {
    StartAndSettle();
    // A smile ray turns a piece into a smile and restarts timer 14.
    const int smiles = Count(BoardItem::Smile);
    round->Post(kEvtPetSmileRay);
    EXPECT_EQ(smiles + 1, Count(BoardItem::Smile));
    EXPECT_TRUE(Running(14));
    // The slipper skill puts a slipper on a possible move and restarts timer 15.
    round->Post(kEvtSlippersAttack);
    ASSERT_EQ(1u, CellsWith(BoardItem::Slippers).size());
    EXPECT_TRUE(Running(15));
    // Chess: the show freezes the round; the presenter's answer starts the effect and unfreezes it.
    int chess = 2;
    round->Post(kEvtChessBoardGenerate, &chess);
    EXPECT_EQ(2u, ai->chessValue);
    round->Post(kEvtChessSkillTriggered, &chess);
    EXPECT_TRUE(ai->timeFrozen);
    EXPECT_TRUE(round->ia->blocked);
    round->Step();
    round->Step();
    EXPECT_FALSE(ai->timeFrozen);
    EXPECT_FALSE(round->ia->blocked);
    // Fruit power and the gold increase.
    const int power = ai->roundValues->myPets.attackPower;
    int boom = 4;
    round->Post(kEvtFruitBoomPower, &boom);
    EXPECT_EQ(power + 4, ai->roundValues->myPets.attackPower);
    SkillGlabolData::Create();
    SkillGlabolData::self->goldIncreaseOn = true;
    SkillGlabolData::self->mGoldIncrease = 7;
    round->Post(kEvtGoldIncreaseSkill);
    round->Post(kEvtGoldIncreaseSkill);
    EXPECT_EQ(14, ai->roundValues->currGoldIncreaseSkillIsCoin);
    delete SkillGlabolData::self;
    SkillGlabolData::self = nullptr;
    // Super time in tenths of a second.
    float tenths = 25.0f;
    round->Post(kEvtSuperTimeAdd, &tenths);
    EXPECT_FLOAT_EQ(2.5f, ai->superMode->extraSeconds);
}

// The sample's skills learnt and carried do what their texts say in a round: Slow Time lengthens
// super mode by 2.5 s, Gold Rush pays 200 gold for a beaten boss, Second Wind adds 5 s once when
// the clock runs out.
TEST_F(AttachmentsTest, TheSamplesLearntSkillsActInTheRound) {
    LoadSampleSkillTables();
    CarrySkills(*SignedInPlayer()->GetPetSkillSystem(), {1, 2, 8}, {1, 2, 8});
    SkillGlabolData::Create();
    StartAndSettle();
    ASSERT_NE(nullptr, ai->skills);
    ASSERT_EQ(3u, ai->skills->skills.size());

    EXPECT_FLOAT_EQ(2.5f, ai->superMode->extraSeconds);

    const int gold = ai->roundValues->currGoldIncreaseSkillIsCoin;
    round->Post(kEvtGoldIncreaseSkill);
    EXPECT_EQ(gold + 200, ai->roundValues->currGoldIncreaseSkillIsCoin);

    ai->clock.InitGameTime(200.0f);
    ai->roundValues->remainTime = 0.4f;
    round->Step();
    EXPECT_NEAR(5.4f, ai->roundValues->remainTime, 0.1f);
    ai->roundValues->remainTime = 0.4f;
    round->Step();
    EXPECT_GT(0.45f, ai->roundValues->remainTime) << "once a round";

    delete SkillGlabolData::self;
    SkillGlabolData::self = nullptr;
}

// A level of the sample's skills, carried by a player logged in to the fake server, whose skill level
// table (671) then stands over the sample's tables, and what each does at it in a round, as its text
// says: Second Wind's seconds added once as the clock runs out, Gold Rush's gold for a beaten boss,
// Slow Time's seconds more of super mode. Level 5, past the server's table, is the sample's own.
struct ServedSkillCase {
    std::uint32_t level;
    float secondWind;
    int goldRush;
    float slowTime;
};
void PrintTo(const ServedSkillCase& c, std::ostream* out) { *out << "level " << c.level; }

class ServedSkills : public AttachmentsTest, public ::testing::WithParamInterface<ServedSkillCase> {};

TEST_P(ServedSkills, EachSkillDoesWhatItsTextSaysAtItsLevel) {
    const ServedSkillCase& c = GetParam();
    LoadSampleSkillTables();
    SampleData served;
    std::string error;
    ASSERT_TRUE(served.Load(SampleData::DefaultFolder(), &error)) << error;
    auto levels = std::make_unique<PkgCS::CSPetSkillLevelCfgNtf>();
    FillSkillLevelTable(served, *levels);
    PetSkillSystem& owned = *SignedInPlayer()->GetPetSkillSystem();
    CarrySkills(owned, {1, 2, 8}, {1, 2, 8}, c.level);
    owned.OnPetSkillLevelCfgNtf(levels.get());
    const PetSkillConfig& tables = *ConfigCenter::self->GetPetSkillConfig();
    EXPECT_NE(std::string::npos, tables.GetSkillDetail(1, int(c.level)).find(std::to_string(int(c.secondWind))));
    EXPECT_NE(std::string::npos, tables.GetSkillDetail(2, int(c.level)).find(std::to_string(c.goldRush)));
    SkillGlabolData::Create();
    StartAndSettle();
    ASSERT_NE(nullptr, ai->skills);
    ASSERT_EQ(3u, ai->skills->skills.size());

    EXPECT_FLOAT_EQ(c.slowTime, ai->superMode->extraSeconds);

    const int gold = ai->roundValues->currGoldIncreaseSkillIsCoin;
    round->Post(kEvtGoldIncreaseSkill);
    EXPECT_EQ(gold + c.goldRush, ai->roundValues->currGoldIncreaseSkillIsCoin);

    ai->clock.InitGameTime(200.0f);
    ai->roundValues->remainTime = 0.4f;
    round->Step();
    EXPECT_NEAR(0.4f + c.secondWind, ai->roundValues->remainTime, 0.1f);

    delete SkillGlabolData::self;
    SkillGlabolData::self = nullptr;
}

INSTANTIATE_TEST_SUITE_P(Levels, ServedSkills,
                         ::testing::Values(ServedSkillCase{1, 5.0f, 200, 2.5f}, ServedSkillCase{2, 6.0f, 300, 3.0f},
                                           ServedSkillCase{3, 7.0f, 400, 3.5f}, ServedSkillCase{4, 8.0f, 500, 4.0f},
                                           ServedSkillCase{5, 10.0f, 600, 5.0f}),
                         [](const ::testing::TestParamInfo<ServedSkillCase>& info) {
                             return "Level" + std::to_string(info.param.level);
                         });

// The skill ids of the round's skills when the player's grids hold skills 4 (a class no factory
// makes), 5, 9, 5 and 9: the fifth grid is past what a round carries.
std::vector<int> CarriedSkillIds(VeyGameAI*& ai, ScriptedRound& round, bool pvp) {
    ConfigCenter::self->LoadConfig(0x10000);
    VeyGame::Player* player = SignedInPlayer();
    player->SetPVP(pvp);
    CarrySkills(*player->GetPetSkillSystem(), {4, 5, 9, 5, 9});
    round.Start();
    std::vector<int> made;
    if (ai->skills == nullptr) return made;
    for (const BaseSkill* skill : ai->skills->skills) {
        EXPECT_EQ(3, skill->skillLevel);
        made.push_back(skill->skillId);
    }
    return made;
}

TEST_F(AttachmentsTest, TheRoundCarriesTheSkillOfEveryGridUpToFour) {
    EXPECT_EQ((std::vector<int>{5, 9, 5}), CarriedSkillIds(ai, *round, false));
}

TEST_F(AttachmentsTest, APvpRoundLeavesSkillNineOut) {
    EXPECT_EQ((std::vector<int>{5, 5}), CarriedSkillIds(ai, *round, true));
}

}  // namespace
}  // namespace VeyGame
