/*
 * Checks the way from a touch to a board cell: the swipe and tap rules, the geometry that turns
 * points into rows and columns, the tables behind it, and the component that posts the touched
 * cell. The gesture tests call plain functions and most geometry tests use a LevelPassConfig of
 * their own. The touch tests put the input component, the controller and the tool states on
 * entities and let a listener collect the posted cells. Tests that create ConfigCenter::self
 * delete it and XpkBinLoader::self again, because both are process-wide.
 */
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "ConfigCenter.h"
#include "DeviceAdaptor.h"
#include "Entity/Component/AI/AIComponent.h"
#include "Entity/Component/InterAction/IAData.h"
#include "LevelPassConfig.h"
#include "PuzzleGameIA.h"
#include "PuzzleGameManager.h"
#include "PuzzleGesture.h"
#include "RemoveLogic/GameData/PuzzleGameData.h"
#include "State/StateManage.h"
#include "TalumTestSupport.h"
#include "TempHome.h"
#include "XpkBinLoader.h"

namespace VeyGame {
namespace {

// A drag has to go beyond 30: 30 gives nothing, 31 swaps. Horizontal movement changes the column
// and vertical movement the row, growing downwards. When both are equally long the row wins, so
// (40, -40) leads from (4, 4) to (3, 4).
TEST(PuzzleGestureTest, SwipeDistanceGivesDirectionOrNothing) {
    struct Case {
        int dx, dy;
        bool swaps;
        int row, col;  // second cell from (4, 4)
    };
    const Case cases[] = {
        {30, 30, false, 0, 0}, {-30, -30, false, 0, 0}, {30, 0, false, 0, 0},  {0, -30, false, 0, 0},
        {31, 0, true, 4, 5},   {-31, 0, true, 4, 3},    {0, 31, true, 5, 4},   {0, -31, true, 3, 4},
        {31, 31, true, 5, 4},  {-31, 31, true, 5, 4},   {40, -40, true, 3, 4}, {31, 30, true, 4, 5},
        {-31, 5, true, 4, 3},  {5, -31, true, 3, 4},    {0, 0, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dx) + "," + std::to_string(c.dy));
        // No case expects (-9, -9), so finding it afterwards shows that a refused swipe left the
        // output alone.
        GridPosition second(-9, -9);
        EXPECT_EQ(c.swaps, SwipeNeighbour(GridPosition(4, 4), c.dx, c.dy, &second));
        if (c.swaps) {
            EXPECT_EQ(GridPosition(c.row, c.col), second);
        } else {
            EXPECT_EQ(GridPosition(-9, -9), second);
        }
    }
}

// The second cell must be exactly one step away along one axis: (3, 4) and (2, 3) qualify, while
// (3, 5) is two columns off.
TEST(PuzzleGestureTest, SecondTapSwapsNeighboursAndReselectsElsewhere) {
    const GridPosition selected(3, 3);
    EXPECT_TRUE(IsTwoTapNeighbour(selected, GridPosition(3, 4)));
    EXPECT_TRUE(IsTwoTapNeighbour(selected, GridPosition(2, 3)));
    EXPECT_FALSE(IsTwoTapNeighbour(selected, GridPosition(4, 4)));  // diagonal: re-select
    EXPECT_FALSE(IsTwoTapNeighbour(selected, GridPosition(3, 3)));  // the same cell
    EXPECT_FALSE(IsTwoTapNeighbour(selected, GridPosition(3, 5)));
}

// The geometry is used as constructed, with origin (11, 228) and cell size 74. The release is
// needed because the scissor test writes page sizes into the shared board data.
class LevelPassConfigTest : public ::testing::Test {
protected:
    void TearDown() override { PuzzleGameData::Release(); }
    LevelPassConfig mGeometry;
};

TEST_F(LevelPassConfigTest, Trans2GridAtTheOriginAndCellEdges) {
    struct Case {
        int x, y, row, col;
    };
    // Cell edges lie 0.2 of a cell beyond the origin grid. Column 1 starts at 11 + 74 + 14.8 =
    // 99.8, so x = 99 is still column 0 and x = 100 is column 1; row 1 starts at 316.8 in the same
    // way. The strip between the origin and the first edge counts as cell 0. A point before the
    // origin on one axis gives -1 for both.
    const Case cases[] = {
        {10, 300, -1, -1},
        {11, 300, 0, 0},
        {99, 300, 0, 0},
        {100, 300, 0, 1},
        {50, 227, -1, -1},
        {50, 228, 0, 0},
        {50, 316, 0, 0},
        {50, 317, 1, 0},
        {11 + 74 * 20, 228 + 74 * 20, 19, 19},  // no upper bound: callers check the board
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        const auto cell = mGeometry.Trans2Grid(c.x, c.y);
        EXPECT_EQ(c.row, cell.first);
        EXPECT_EQ(c.col, cell.second);
    }
    // The arguments are row then column, but x comes from the column. The centre is the 0.2 inset
    // plus half a cell, hence 0.7: row 1, column 2 gives (210.8, 353.8).
    const Talum::Vec2D<float> centre = mGeometry.Grid2Trans(1, 2);
    EXPECT_FLOAT_EQ(11 + 2 * 74 + 0.7f * 74, centre.x);
    EXPECT_FLOAT_EQ(228 + 74 + 0.7f * 74, centre.y);
    const Talum::Vec2D<float> corner = mGeometry.BoardGrid2Trans(1, 2);
    EXPECT_FLOAT_EQ(11 + 2 * 74 + 0.2f * 74, corner.x);
    EXPECT_FLOAT_EQ(228 + 74 + 0.2f * 74, corner.y);
}

TEST_F(LevelPassConfigTest, CellScaleAndScissorRectangleOfThePage) {
    // Scaling changes the cell width and height, 74 * 8 / 9 = 65.78, but not the base cell size.
    mGeometry.SetCellScale(8.0f / 9.0f);
    EXPECT_NEAR(65.78f, mGeometry.GetCellWidth(), 0.01f);
    EXPECT_FLOAT_EQ(mGeometry.GetCellWidth(), mGeometry.GetCellHeight());
    EXPECT_FLOAT_EQ(74.0f, mGeometry.GetBaseCellSize());

    mGeometry.SetCellScale(1.0f);
    // The rectangle takes its extent from the page size in the shared data, so that has to be set
    // before the call. Unequal rows and columns would reveal a mix-up of the two.
    PuzzleBoardData& board = PuzzleGameData::GetInstance()->mBoardData;
    board.mPageRows = 9;
    board.mPageCols = 7;
    Talum::Vec2D<float> topLeft;
    Talum::Vec2D<float> bottomRight;
    mGeometry.GetBoardScissorRect(topLeft, bottomRight);
    EXPECT_FLOAT_EQ(static_cast<float>(11 + 0.7 * 74 - 0.65 * 74), topLeft.x);               // 14.7
    EXPECT_FLOAT_EQ(static_cast<float>(228 + 0.7 * 74 - 0.7 * 74), topLeft.y);               // 228
    EXPECT_FLOAT_EQ(static_cast<float>(11 + 7 * 74 + 0.7 * 74), bottomRight.x);              // 580.8
    EXPECT_FLOAT_EQ(static_cast<float>(228 + 9 * 74 + 0.7 * 74 - 0.3 * 74), bottomRight.y);  // 923.6
}

TEST_F(LevelPassConfigTest, CsvTablesKeepRowsByKeyAndStopAtABadPair) {
    TempHome home;
    const std::string grids = home.Documents() + "/GridsConfig.csv";
    const std::string levels = home.Documents() + "/LevelsConfig.csv";
    // The first column is the key and the rest are read in pairs: the first line holds (2, 3) and
    // (4, 5) until the last line for key 1 replaces them with (6, 6). The temporary stream closes
    // at the end of the statement, so the file is complete before it is loaded.
    std::ofstream(grids) << "1,2,3,4,5\n2,7,8,x,9,10,11\n3,1,2,3\n1,6,6\n4,\n";
    std::ofstream(levels) << "5,stage_a,back_a\n6,stage_b\n5,stage_c,back_c\n";

    ASSERT_TRUE(mGeometry.LoadGridConfig(grids));
    const auto& layers = mGeometry.GetGridLayers();
    ASSERT_EQ(4u, layers.size());
    ASSERT_EQ(1u, layers.at(1).size());  // the later line of key 1 replaced the earlier
    EXPECT_EQ(6, layers.at(1)[0].mFirst);
    ASSERT_EQ(1u, layers.at(2).size());  // stops at (x, 9): nothing after it is read
    EXPECT_EQ(7, layers.at(2)[0].mFirst);
    EXPECT_EQ(8, layers.at(2)[0].mSecond);
    ASSERT_EQ(1u, layers.at(3).size());  // an unpaired last column is dropped
    // at() throws for an absent key, so this also shows that key 4 is kept without pairs.
    EXPECT_TRUE(layers.at(4).empty());

    ASSERT_TRUE(mGeometry.LoadLevelFileConfig(levels));
    const auto& files = mGeometry.GetLevelFiles();
    ASSERT_EQ(2u, files.size());
    EXPECT_EQ("stage_c", files.at(5).mFirst);
    EXPECT_EQ("back_c", files.at(5).mSecond);
    EXPECT_EQ("stage_b", files.at(6).mFirst);
    EXPECT_EQ("", files.at(6).mSecond);

    EXPECT_FALSE(mGeometry.LoadGridConfig(home.Documents() + "/missing.csv"));
    EXPECT_FALSE(mGeometry.LoadLevelFileConfig(home.Documents() + "/missing.csv"));
    // A failed load leaves the rows read before in place.
    EXPECT_EQ(4u, mGeometry.GetGridLayers().size());
}

TEST(LevelPassConfigSampleTest, SampleTablesAndTheDeviceAdaptorShapeTheBoard) {
    char cwd[4096];
    ASSERT_NE(nullptr, getcwd(cwd, sizeof cwd));
    // The tables are looked up relative to the working directory, so it must be the resource
    // folder before LoadConfig runs.
    ASSERT_EQ(0, chdir(VEYGAME_RESOURCES_DIR));
    ConfigCenter::Create();
    ConfigCenter::self->LoadConfig(0x4 | 0x40000);
    const LevelPassConfig* geometry = ConfigCenter::self->GetLevelPassConfig();
    const DeviceAdaptor* adaptor = ConfigCenter::self->GetDeviceAdaptor();
    ASSERT_NE(nullptr, geometry);
    EXPECT_EQ(2u, geometry->GetLevelFiles().size());
    EXPECT_EQ(2u, geometry->GetGridLayers().size());
    // The adaptor's scale goes into the base cell size as well, unlike a scale set through
    // SetCellScale.
    EXPECT_FLOAT_EQ(74.0f * adaptor->GetScale(), geometry->GetCellWidth());
    EXPECT_FLOAT_EQ(74.0f * adaptor->GetScale(), geometry->GetBaseCellSize());
    const AdaptorPoint origin = adaptor->GetAdaptorPos(11, 228);
    // The adapted origin is cut to whole numbers, not rounded.
    EXPECT_EQ(static_cast<int>(origin.x), geometry->GetOriginX());
    EXPECT_EQ(static_cast<int>(origin.y), geometry->GetOriginY());
    EXPECT_TRUE(ConfigCenter::self->IsUsable());
    delete ConfigCenter::self;
    ConfigCenter::self = nullptr;
    delete XpkBinLoader::self;
    XpkBinLoader::self = nullptr;
    // Later tests share this process, and the touch fixture expects not to find the adaptor's
    // table.
    EXPECT_EQ(0, chdir(cwd));
}

// An AI component that keeps the cells of EVENT_PUZZLE_CELL_TOUCHED it hears.
class CellListener : public Talum::AIComponent {
public:
    // The vector is borrowed and must outlive the component; a clone writes to the same one.
    explicit CellListener(std::vector<GridPosition>* cells) : mCells(cells) {}
    Talum::Component* Clone() const override { return new CellListener(mCells); }
    void OnEvent(Talum::Event* event) override {
        Talum::AIComponent::OnEvent(event);
        // mData has no type of its own, so both the event type and the id must match before the
        // cast. The cell is copied, so nothing refers to the event's data afterwards.
        if (event->mType == Talum::kEventTypeEntity && event->mID == PuzzleGameIA::EVENT_PUZZLE_CELL_TOUCHED) {
            mCells->push_back(*static_cast<const GridPosition*>(event->mData));
        }
    }

private:
    std::vector<GridPosition>* mCells;
};

class PuzzleGameIATest : public TalumTest::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        ConfigCenter::Create();
        // The device adaptor without its table keeps the 640 x 960 design at scale 1.
        ConfigCenter::self->LoadConfig(0x4 | 0x40000);
        // The components are handed to entities; the fixture keeps plain pointers to reach them
        // and never deletes them.
        mTouch = new PuzzleGameIA();
        mController = new PuzzleGameManager();
        Talum::Entity* level = new Talum::Entity(100, "PuzzleGame", nullptr);
        level->AddComponent(mTouch);
        level->AddComponent(mController);
        ASSERT_TRUE(Entities().AddEntity(level));
        Talum::Entity* listener = new Talum::Entity(101, "Listener", nullptr);
        listener->AddComponent(new CellListener(&mCells));
        ASSERT_TRUE(Entities().AddEntity(listener));
        Talum::Entity* tools = new Talum::Entity(102, "Static", nullptr);
        mStates = new StateManage();
        tools->AddComponent(mStates);
        ASSERT_TRUE(Entities().AddEntity(tools));
        EndFrame();
    }
    void TearDown() override {
        delete ConfigCenter::self;
        ConfigCenter::self = nullptr;
        delete XpkBinLoader::self;
        XpkBinLoader::self = nullptr;
        FrameworkTest::TearDown();
    }

    // Calls the component directly, without input dispatch. Input and event live on the stack and
    // are valid just for this call.
    void Touch(int id, int x, int y) {
        Talum::InputData input(Talum::Vec2D<int32_t>(x, y), Talum::Vec2D<int32_t>(x, y), 1);
        Talum::Event event(Talum::kEventTypeInput, id, &input);
        mTouch->OnEvent(&event);
    }

    PuzzleGameIA* mTouch = nullptr;
    PuzzleGameManager* mController = nullptr;
    StateManage* mStates = nullptr;
    std::vector<GridPosition> mCells;
};

TEST_F(PuzzleGameIATest, TouchDownPostsItsCellAndStartsADrag) {
    const LevelPassConfig* geometry = ConfigCenter::self->GetLevelPassConfig();
    ASSERT_NE(nullptr, geometry);
    // The extra 20 goes past the 14.8 inset, so the point falls in column 2 and not column 1; the
    // same holds for row 3 below.
    const int x = geometry->GetOriginX() + 2 * 74 + 20;
    const int y = geometry->GetOriginY() + 3 * 74 + 20;
    // Set by hand so that the release below can be seen to clear it.
    mController->mPressed = true;
    Touch(Talum::kInputEventDown, x, y);
    ASSERT_EQ(1u, mCells.size());
    EXPECT_EQ(GridPosition(3, 2), mCells[0]);
    EXPECT_TRUE(mTouch->IsDragging());

    Touch(Talum::kInputEventUp, x, y);
    EXPECT_FALSE(mTouch->IsDragging());
    EXPECT_FALSE(mController->mPressed);

    // A touch outside the board is still posted, as (-1, -1), so receivers have to check the cell.
    Touch(Talum::kInputEventDown, geometry->GetOriginX() - 1, y);  // left of the board
    ASSERT_EQ(2u, mCells.size());
    EXPECT_EQ(GridPosition(-1, -1), mCells[1]);
}

TEST_F(PuzzleGameIATest, ToolBeingAimedGetsTheCellButNoDrag) {
    // The controller finds the tool states through this entity id; 102 is the entity that SetUp
    // gave the StateManage.
    mController->mStateEntityId = 102;
    ASSERT_EQ(mStates, mController->GetStateManage());
    struct Case {
        int name;
        bool drags;
    };
    const Case cases[] = {{BaseToolState::kNameActive, false},
                          {BaseToolState::kNameUsing, false},
                          {BaseToolState::kNameEnded, true},
                          {BaseToolState::kNameCancelled, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BaseToolState* state = new BaseToolState();
        state->SetStateName(c.name);
        mStates->SetCurState(state);
        mCells.clear();
        // The release ends a drag left by the case before, so IsDragging reflects this touch
        // alone. It posts no cell, which is why exactly one is expected.
        Touch(Talum::kInputEventUp, 0, 0);
        Touch(Talum::kInputEventDown, 200, 500);
        EXPECT_EQ(c.drags, mTouch->IsDragging());
        EXPECT_EQ(1u, mCells.size());
    }
}

}  // namespace
}  // namespace VeyGame
