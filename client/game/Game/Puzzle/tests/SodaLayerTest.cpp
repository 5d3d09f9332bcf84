// Soda water and the cover veil: still water, rising rows at their pace, the held batch, bubbles.

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "App/App.h"
#include "BoardBlankTiles.h"
#include "ConfigCenter.h"
#include "CoverMovingLayerVisual.h"
#include "Entity/Component/AI/AIComponent.h"
#include "Entity/Component/Transform/TransformComponent.h"
#include "Entity/Entity.h"
#include "Entity/EntityManager.h"
#include "Event/Event.h"
#include "LevelBoardFixture.h"
#include "LevelPassConfig.h"
#include "PuzzleChessRes.h"
#include "PuzzleGameManager.h"
#include "PuzzleSampleArt.h"
#include "RecordingLayerMaker.h"
#include "SodaLayerAnimationController.h"
#include "XpkBinLoader.h"
#include "Zo2DSActor.h"
#include "Zo2DSActorFile.h"
#include "Zo2DSActorFileMgr.h"
#include "Zo2DSActorRef.h"

using namespace VeyGame;

namespace {

// An AI component that keeps the batch ids of EVENT_PUZZLE_BATCH_ANIM_OVER it hears.
class BatchOverListener : public Talum::AIComponent {
public:
    // The vector belongs to the fixture and is held by pointer, so it must outlive every entity
    // that carries this component.
    explicit BatchOverListener(std::vector<int>* ids) : mIds(ids) {}
    // A clone writes to the same vector, so ids heard by a copy land in the same list.
    Talum::Component* Clone() const override { return new BatchOverListener(mIds); }
    void OnEvent(Talum::Event* event) override {
        Talum::AIComponent::OnEvent(event);
        if (event->mType == Talum::kEventTypeEntity && event->mID == EVENT_PUZZLE_BATCH_ANIM_OVER) {
            // The event data is read as a 32-bit batch id and copied at once. The cast is
            // unchecked, so it relies on the type and id tests above.
            mIds->push_back(*static_cast<const std::int32_t*>(event->mData));
        }
    }

private:
    std::vector<int>* mIds;
};

// A board picture of rows x cols empty cells.
std::vector<std::string> Board(int rows, int cols) {
    // The first cell is written without a leading space: 4 columns give ". . . .". A column count
    // below 1 would still give one cell.
    std::string line = ".";
    for (int c = 1; c < cols; ++c) {
        line += " .";
    }
    return std::vector<std::string>(std::size_t(rows), line);
}

// Runs the soda controller against a recording maker, so tests can read which actor was asked for
// on which cell. The layer is not made in SetUp, because the board picture and level differ by
// test: each test calls Start first.
class SodaLayerTest : public test::LevelBoardTest {
protected:
    void SetUp() override {
        LevelBoardTest::SetUp();
        // The managers must exist before the listener entity is handed to EntityManager::self
        // below.
        mApp.CreateManagers();
        mApp.RegisterComponentPrototypes();
        Talum::Entity* listener = new Talum::Entity(301, "Listener", nullptr);
        listener->AddComponent(new BatchOverListener(&mReleased));
        ASSERT_TRUE(Talum::EntityManager::self->AddEntity(listener));
        Talum::EntityManager::self->Update(0.0f);
        PuzzleChessRes::Create();
        // A made-up file id that is not negative, which is enough for the layer to ask for items.
        // The recording maker opens no file, and the looks are later checked to carry this 9.
        PuzzleChessRes::self->mSodaFile = 9;
        // A fixed seed makes draws from std::rand repeat from run to run.
        std::srand(7);
    }
    void TearDown() override {
        // The layer goes first, while the maker and PuzzleChessRes still exist. It has to give its
        // items back to the maker, whose destructor reports those still alive.
        mSoda.reset();
        delete PuzzleChessRes::self;
        PuzzleChessRes::self = nullptr;
        LevelBoardTest::TearDown();
    }

    // The order matters: the board must be built before the controller works on it, and the maker
    // must be set before InitSodaLayer, which already asks for items when the level is above 0.
    void Start(const std::vector<std::string>& picture, int level) {
        Build(picture);
        mSoda.reset(new SodaLayerAnimationController(&mAI));
        mSoda->SetItemMaker(&mMaker);
        mSoda->InitSodaLayer(level);
    }
    // The water cells alive now, as "row,col" -> actor name.
    std::map<std::string, std::string> Water() const {
        // Keyed by cell, so two items on one cell would show as one entry, the later one in the
        // controller's list.
        std::map<std::string, std::string> cells;
        for (const auto& item : mSoda->GetSodaItems()) {
            const LayerItemLook& look = mMaker.LookOf(item.first);
            cells[std::to_string(look.mRow) + "," + std::to_string(look.mCol)] = look.mName;
        }
        return cells;
    }
    // Frames of 1/30 second until the rise has settled; the time of each level change.
    std::vector<float> RunRise(std::vector<float>* releaseTimes = nullptr) {
        // The starting level is read before the first frame, so a change made by an earlier
        // OnUpdate is not counted. Several changes within one frame would give a single entry.
        std::vector<float> changes;
        float t = 0.0f;
        int level = mSoda->GetLevel();
        std::size_t released = mReleased.size();
        // Frame 0 always runs, with no time passing, so a rise asked for but not yet begun starts
        // at t = 0. The cap of 300 frames, about 10 seconds, ends the loop if a rise never
        // settles.
        for (int frame = 0; frame < 300 && (frame == 0 || mSoda->IsRaising() || mSoda->GetPendingRaises() > 0);
             ++frame) {
            mSoda->OnUpdate(frame == 0 ? 0.0f : 1.0f / 30.0f);
            t += frame == 0 ? 0.0f : 1.0f / 30.0f;
            if (mSoda->GetLevel() != level) {
                level = mSoda->GetLevel();
                changes.push_back(t);
            }
            // Noted by a change in the list's size, so the time is that of the frame in which the
            // release was heard.
            if (releaseTimes && mReleased.size() != released) {
                released = mReleased.size();
                releaseTimes->push_back(t);
            }
        }
        return changes;
    }

    // Members are destroyed in reverse order, so this list outlives the app whose listener points
    // at it, and the maker outlives the controller.
    std::vector<int> mReleased;
    Talum::App mApp;
    RecordingLayerMaker mMaker;
    std::unique_ptr<SodaLayerAnimationController> mSoda;
};

TEST_F(SodaLayerTest, TheFirstRowRisesInTheBottomRowThenSettlesAsTheSurface) {
    Start(Board(9, 4), 0);
    EXPECT_TRUE(mSoda->GetSodaItems().empty());
    EXPECT_TRUE(mSoda->RaiseSodaToHeight(1));
    mSoda->OnUpdate(0.0f);
    EXPECT_TRUE(mSoda->IsRaising());
    // Height h stands in row 9 - h, so the first row of water is row 8. The expected names follow
    // parity: an odd column takes actor 2 in place of 1, and an odd row + column adds "_odd". Cell
    // 8,1 has column 1 and sum 9, hence "water_top_up2_odd".
    EXPECT_EQ((std::map<std::string, std::string>{{"8,0", "water_top_up1"},
                                                  {"8,1", "water_top_up2_odd"},
                                                  {"8,2", "water_top_up1"},
                                                  {"8,3", "water_top_up2_odd"}}),
              Water());
    RunRise();
    EXPECT_FALSE(mSoda->IsRaising());
    EXPECT_EQ(1, mSoda->GetLevel());
    // The same cells now carry the resting surface actors, without "_up": the rising items were
    // replaced, not left beside the new ones, since the map must match exactly.
    EXPECT_EQ((std::map<std::string, std::string>{
                  {"8,0", "water_top1"}, {"8,1", "water_top2_odd"}, {"8,2", "water_top1"}, {"8,3", "water_top2_odd"}}),
              Water());
    for (const auto& item : mSoda->GetSodaItems()) {
        const LayerItemLook& look = mMaker.LookOf(item.first);
        EXPECT_EQ(9u, look.mFileId);
        EXPECT_EQ(4.0f, look.mDepth);
        EXPECT_TRUE(look.mLoop) << "the surface loops";
        EXPECT_TRUE(look.mNoWalkNotice && look.mNoAnimNotice);
        EXPECT_FALSE(look.mIsFrame);
    }
}

TEST_F(SodaLayerTest, AHoleAtTheNewSurfaceStopsTheWaterAtTheOldOne) {
    // Column 1 has a hole at row 7 over a cell at row 8.
    std::vector<std::string> picture = Board(9, 4);
    // Row 7 is where height 2 would put the surface, and the hole takes column 1 out of it.
    picture[7] = ". # . .";
    Start(picture, 1);
    EXPECT_TRUE(mSoda->RaiseSodaToHeight(2));
    mSoda->OnUpdate(0.0f);
    const std::map<std::string, std::string> water = Water();
    // Column 1 gets an actor of its own at row 8, while its neighbours show the one for water that
    // goes on rising through the row. The sum 8 + 1 is odd, so "_odd" is added; 8 + 0 and 8 + 2
    // are even. A missing cell makes at() throw, which fails the test.
    EXPECT_EQ("water_top_up6_odd", water.at("8,1"));
    EXPECT_EQ("water_top_up1.2", water.at("8,0"));
    EXPECT_EQ("water_top_up1.2", water.at("8,2"));
    EXPECT_EQ(0u, water.count("7,1"));
}

TEST_F(SodaLayerTest, ThreeRowsRiseAThirdOfASecondApartAndTheHeldBatchWaitsForTheLast) {
    Start(Board(9, 3), 0);
    // The answer false means the batch is not held, so its release stays with the caller. Id 41
    // must therefore be absent from the released list checked below.
    EXPECT_FALSE(mSoda->SetSodaAnimationBatchID(41)) << "no rise is shown";
    ASSERT_TRUE(mSoda->RaiseSodaToHeight(3));
    // All three rows are pending until an update starts the first one.
    EXPECT_EQ(3, mSoda->GetPendingRaises());
    mSoda->OnUpdate(0.0f);
    // The zero-time update has begun the rise, so the same call now takes the batch.
    EXPECT_TRUE(mSoda->SetSodaAnimationBatchID(42));
    std::vector<float> releases;
    const std::vector<float> changes = RunRise(&releases);
    // The first row started at once; the other two each after a third of a second.
    ASSERT_EQ(2u, changes.size());
    // The margin of 0.05 is one and a half frames. Ten frames make 1/3 second give or take
    // rounding and eleven make about 0.367, both under 0.383, so the check does not depend on
    // which side of the limit the tenth frame falls.
    EXPECT_GT(changes[0], 1.0f / 3.0f);
    EXPECT_LT(changes[0], 1.0f / 3.0f + 0.05f);
    EXPECT_GT(changes[1] - changes[0], 1.0f / 3.0f);
    EXPECT_LT(changes[1] - changes[0], 1.0f / 3.0f + 0.05f);
    // One release, of the held batch, when the last row has settled (2/3 second after it began).
    ASSERT_EQ((std::vector<int>{42}), mReleased);
    ASSERT_EQ(1u, releases.size());
    // Counted from the last level change, which is when the last row starts to rise and not when
    // it settles.
    EXPECT_GT(releases[0] - changes[1], 2.0f / 3.0f);
    EXPECT_LT(releases[0] - changes[1], 2.0f / 3.0f + 0.05f);
    EXPECT_EQ(3, mSoda->GetLevel());
    EXPECT_EQ(-1, mSoda->GetHeldBatchId());
    // A further second of frames shows that the release is not repeated once the id is back to -1.
    for (int extra = 0; extra < 30; ++extra) {
        mSoda->OnUpdate(1.0f / 30.0f);
    }
    EXPECT_EQ(1u, mReleased.size());
}

TEST_F(SodaLayerTest, ANewHeldBatchReleasesTheFormerAndACutShortRiseReleasesItsBatch) {
    Start(Board(9, 3), 0);
    ASSERT_TRUE(mSoda->RaiseSodaToHeight(2));
    mSoda->OnUpdate(0.0f);
    EXPECT_TRUE(mSoda->SetSodaAnimationBatchID(5));
    // There is room for one held batch. Taking 6 posts 5 at once, within the call, so batch 5 does
    // not wait for the rise.
    EXPECT_TRUE(mSoda->SetSodaAnimationBatchID(6));
    EXPECT_EQ((std::vector<int>{5}), mReleased);
    // A level point redraws the water during the rise: the held batch must not wait forever.
    mSoda->InitSodaLayer(4);
    EXPECT_FALSE(mSoda->IsRaising());
    EXPECT_EQ((std::vector<int>{5}), mReleased);
    // The redraw itself posts nothing. The next update finds a held batch with no rise shown and
    // releases it, so updates must go on after InitSodaLayer.
    mSoda->OnUpdate(1.0f / 30.0f);
    EXPECT_EQ((std::vector<int>{5, 6}), mReleased);
}

TEST_F(SodaLayerTest, TheLevelIsCappedByTheBoardShapeAndNeverSinks) {
    // The two top rows are holes: the water stands at most 7 rows high.
    std::vector<std::string> picture = Board(9, 3);
    picture[0] = "# # #";
    picture[1] = "# # #";
    Start(picture, 0);
    EXPECT_EQ(7, mSoda->GetMaxTopHeight());
    EXPECT_EQ(1, mSoda->GetMinLowestHeight());
    // The request for 20 is cut to the cap, so 7 rows become pending and not 20.
    EXPECT_TRUE(mSoda->RaiseSodaToHeight(20));
    EXPECT_EQ(7, mSoda->GetPendingRaises());
    // Height 0 is no higher than the present level, so there is nothing to raise.
    EXPECT_FALSE(mSoda->RaiseSodaToHeight(0));
    // Sets the level directly, under the same cap. It also drops the 7 pending rows: the update at
    // the end of the test must start no rise.
    mSoda->InitSodaLayer(20);
    EXPECT_EQ(7, mSoda->GetLevel());
    EXPECT_FALSE(mSoda->RaiseSodaToHeight(3)) << "the water never sinks";
    mSoda->OnUpdate(1.0f / 30.0f);
    EXPECT_FALSE(mSoda->IsRaising());
}

TEST_F(SodaLayerTest, BubbleBudgets) {
    std::size_t total = 0;
    // The number of bubbles is drawn, and one seed may give none. The upper limit is checked for
    // every seed, but that some appear is checked on the sum over all 20.
    for (unsigned seed = 1; seed <= 20; ++seed) {
        std::srand(seed);
        Start(Board(9, 5), 1);
        EXPECT_TRUE(mSoda->GetBubbleItems().empty()) << "budget 0 at level 1";
        mSoda->InitSodaLayer(3);
        EXPECT_LE(mSoda->GetBubbleItems().size(), 6u);
        total += mSoda->GetBubbleItems().size();
        for (const auto& bubble : mSoda->GetBubbleItems()) {
            const LayerItemLook& look = mMaker.LookOf(bubble.first);
            // Level 3 on 9 rows fills rows 6, 7 and 8.
            EXPECT_GE(look.mRow, 6) << "bubbles stay in the water";
            EXPECT_EQ(19.0f, look.mDepth);
            EXPECT_TRUE(look.mLoop);
            // find gives 0 only when the name starts with the prefix, so a match further in does
            // not pass.
            EXPECT_EQ(0u, look.mName.find(bubble.second == BUBBLE_SINGLE ? "pao_1_" : "pao_2_"));
        }
        // Frees this seed's items before the next board is built. The maker's list of looks keeps
        // growing, so handles stay unique across the seeds.
        mSoda.reset();
    }
    EXPECT_GT(total, 0u);
}

TEST_F(SodaLayerTest, TheWaterPartOfATileIsHandedOverClipped) {
    Start(Board(9, 3), 0);
    // Cell 3,2 has the odd sum 5, which gives "_odd" here as well. The column plays no part in the
    // number, as the type names the actor directly.
    AnimationItem* item = mSoda->DelegateCreateSingleSoda(3, 2, SODA_WATER_TOP_1, 8);
    ASSERT_NE(nullptr, item);
    EXPECT_TRUE(mSoda->GetSodaItems().empty()) << "kept by the caller";
    const LayerItemLook& look = mMaker.LookOf(item);
    EXPECT_EQ("water_top1_odd", look.mName);
    EXPECT_TRUE(look.mClip);
    EXPECT_FALSE(look.mNoWalkNotice);
    // A delegated item is not in the controller's lists, so the caller has to give it back, or the
    // maker reports it at the end.
    mMaker.FreeLayerItem(item);

    // A tile's water part: the surface row by column, the rows below plain water, none above.
    std::vector<AnimationItem*> items;
    BackGroundStruct cell;
    cell.mSelf = BG_ITEM_BLANK;
    // The result tells whether an item was added. For the surface, column 1 picks actor 2 and 6 +
    // 1 is odd; one row lower 7 + 1 is even, so the plain "water_mid" has no suffix.
    EXPECT_TRUE(BoardBlankTiles::CreateBlankAnimationItemWaterPart(6, 1, &cell, SODA_POS_SURFACE, *mSoda, items));
    EXPECT_TRUE(BoardBlankTiles::CreateBlankAnimationItemWaterPart(7, 1, &cell, SODA_POS_BELOW, *mSoda, items));
    EXPECT_FALSE(BoardBlankTiles::CreateBlankAnimationItemWaterPart(5, 1, &cell, SODA_POS_ABOVE, *mSoda, items));
    ASSERT_EQ(2u, items.size());
    EXPECT_EQ("water_top2_odd", mMaker.LookOf(items[0]).mName);
    EXPECT_EQ("water_mid", mMaker.LookOf(items[1]).mName);
    mMaker.Forget(items);

    PuzzleChessRes::self->mSodaFile = -1;
    EXPECT_EQ(nullptr, mSoda->DelegateCreateSingleSoda(3, 2, SODA_WATER_TOP_1, 8)) << "no soda file, no item";
}

// The soda actors the layer can ask for are in the sample soda file with their loop flags.
using SodaArtTest = PuzzleSampleArtTest;

TEST_F(SodaArtTest, EveryWaterAndBubbleActorIsInTheSodaFile) {
    Zo2DSActorFile* file = Zo2DSActorFileMgr::sInstance->GetFile(uint32_t(PuzzleChessRes::self->mSodaFile));
    ASSERT_NE(nullptr, file);
    // Walks the enumerators as numbers, so a water type added between these two is checked without
    // a change here.
    for (int type = SODA_WATER_MID; type <= SODA_WATER_TOP_UP_6; ++type) {
        std::string name;
        bool loop = false;
        SodaLayerAnimationController::GetSingleSodaAnimationInfo(static_cast<SodaType>(type), name, loop);
        // The layer picks between the two by the parity of row + column, so a type needs both in
        // the file, with the same loop flag.
        for (const std::string& variant : {name, name + "_odd"}) {
            const int32_t id = file->GetAssetID(variant);
            ASSERT_GE(id, 0) << variant;
            EXPECT_EQ(loop, file->GetActor(uint32_t(id))->mLoop) << variant;
        }
    }
    // Asks repeatedly, since the name given for a bubble type may differ from call to call.
    for (int draw = 0; draw < 40; ++draw) {
        for (BubbleType type : {BUBBLE_SINGLE, BUBBLE_DOUBLE}) {
            std::string name;
            bool loop = false;
            SodaLayerAnimationController::GetBubbleAnimationInfo(type, name, loop);
            const int32_t id = file->GetAssetID(name);
            ASSERT_GE(id, 0) << name;
            EXPECT_TRUE(file->GetActor(uint32_t(id))->mLoop);
        }
    }
}

// The veil over the board while a tool is aimed.
class CoverTest : public PuzzleSampleArtTest {
protected:
    void SetUp() override {
        PuzzleSampleArtTest::SetUp();
        mApp.CreateManagers();
        mApp.RegisterComponentPrototypes();
        ConfigCenter::Create();
        // The device adaptor without its table keeps the 640 x 960 design at scale 1.
        ConfigCenter::self->LoadConfig(0x4 | 0x40000);
    }
    void TearDown() override {
        // Deleting a null pointer does nothing, so this also holds for a loader that was never
        // made. Both pointers are cleared so that the next test does not meet a dead object.
        delete ConfigCenter::self;
        ConfigCenter::self = nullptr;
        delete XpkBinLoader::self;
        XpkBinLoader::self = nullptr;
        PuzzleSampleArtTest::TearDown();
    }
    Talum::App mApp;
};

TEST_F(CoverTest, TheVeilSitsAtDepth5AndScale100AroundTheFirstCell) {
    CoverMovingLayerVisual* cover = new CoverMovingLayerVisual();
    Talum::Entity* entity = new Talum::Entity(401, "CoverMovingLayer", nullptr);
    // The transform is added before the cover, which is placed through it.
    entity->AddComponent(new Talum::TransformComponent());
    entity->AddComponent(cover);
    cover->OnCreate(nullptr);
    ASSERT_TRUE(Talum::EntityManager::self->AddEntity(entity));
    Talum::EntityManager::self->Update(0.0f);
    cover->SetDepth(5);
    cover->Init();
    Talum::TransformComponent* transform = Talum::TransformComponent::FromEntity(entity);
    ASSERT_NE(nullptr, transform);
    EXPECT_EQ(5.0f, transform->GetDepth());
    EXPECT_EQ(100.0f, transform->GetTransform().mScale.x);
    EXPECT_EQ(100.0f, transform->GetTransform().mScale.y);
    // The expected centre comes from the level's own grid mapping and not from fixed numbers, so
    // it follows the screen layout in use.
    const Talum::Vec2D<float> centre = ConfigCenter::self->GetLevelPassConfig()->Grid2Trans(0, 0);
    EXPECT_EQ(centre.x, transform->GetTransform().mPosition.x);
    EXPECT_EQ(centre.y, transform->GetTransform().mPosition.y);
    Zo2DSActorRef* veil = static_cast<Zo2DSActorRef*>(cover->GetSprite());
    ASSERT_NE(nullptr, veil);
    ASSERT_NE(nullptr, veil->GetActor());
    EXPECT_EQ("black", veil->GetActor()->mName);
    EXPECT_TRUE(veil->GetActor()->mLoop);
}

}  // namespace
