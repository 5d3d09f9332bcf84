// The level's backdrop and the gold of a finished stage, in the game running headless.
#include "Entity/Component/Transform/TransformComponent.h"
#include "LevelTestSupport.h"
#include "Player.h"
#include "PuzzleGameVisual.h"
#include "PuzzleGoldComputer.h"
#include "Random.h"
#include "Zo2DSActor.h"
#include "Zo2DSActorRef.h"
#include "Zo2DSFrameFile.h"
#include "Zo2DSFrameFileMgr.h"
#include "Zo2DSFrameRef.h"

namespace {

using LevelTest::LevelRun;

class LevelBackdrop : public LevelRun {
protected:
    // Looks the component up by family and checks its run-time type before the cast. The result is
    // null without a level, without a component of that family or with one of another class, so
    // callers test it first.
    VeyGame::PuzzleGameVisual* Visual() const {
        Talum::Component* c = mLevel ? mLevel->GetComponent(VeyGame::kFamilyJqVisual) : nullptr;
        return c && c->GetRTTI()->IsKindOf(&VeyGame::PuzzleGameVisual::sRTTI)
                   ? static_cast<VeyGame::PuzzleGameVisual*>(c)
                   : nullptr;
    }
};

TEST_F(LevelBackdrop, CloudsByStageAndThePictureFromTheSharedGenerator) {
    Start("step_stage.txt", 4242, 30);
    VeyGame::PuzzleGameVisual* visual = Visual();
    ASSERT_NE(nullptr, visual) << "the level entity's visual is the level scene's";
    ASSERT_NE(nullptr, visual->mCloudActor);
    // The names fit (stage - 1) / 30 + 1 in whole numbers: 30 gives 1, 31 gives 2, 90 gives 3 and
    // 120 gives 4. Stage 121 below gives 5.
    const struct {
        int stage;
        const char* cloud;
    } kClouds[] = {{30, "yun1"}, {31, "yun2"}, {90, "yun3"}, {120, "yun4"}};
    for (const auto& c : kClouds) {
        SCOPED_TRACE(c.stage);
        visual->InitPuzzleScene(1, c.stage);
        ASSERT_NE(nullptr, visual->mCloudActor->GetActor());
        EXPECT_EQ(c.cloud, visual->mCloudActor->GetActor()->mName);
        EXPECT_TRUE(visual->mCloudActor->mPlay);
        EXPECT_TRUE(visual->mCloudActor->IsVisible());
    }
    visual->InitPuzzleScene(1, 121);
    EXPECT_FALSE(visual->mCloudActor->IsVisible()) << "no yun5 in the file: no cloud";

    // The picture's digit is the shared generator's next number, modulo 3, plus 1.
    auto* frame = static_cast<Zo2DSFrameRef*>(visual->GetSprite());
    // The expected names are looked up in the same frame file the sprite uses, so that the ids can
    // be compared.
    Zo2DSFrameFile* file = Zo2DSFrameFileMgr::sInstance->GetFile(frame->mFrameFile);
    ASSERT_NE(nullptr, file);
    for (std::int32_t seed : {1, 2, 3, 77}) {
        VeyGame::Srand(seed);
        const int digit = VeyGame::Rand() % 3 + 1;
        // Seeding again puts the generator back to where the prediction began. InitPuzzleScene
        // then draws the same number, provided it takes nothing from the generator before the
        // picture's digit. A draw of 7, for example, gives 7 % 3 + 1 = 2 and so map_bg2.
        VeyGame::Srand(seed);
        visual->InitPuzzleScene(1, 5);
        EXPECT_EQ(file->GetAssetID("map_bg" + std::to_string(digit)), static_cast<std::int32_t>(frame->mFrameID));
    }
    // At the screen's centre.
    auto* transform = static_cast<Talum::TransformComponent*>(mLevel->GetComponent(Talum::kFamilyTransform));
    ASSERT_NE(nullptr, transform);
    EXPECT_FLOAT_EQ(320.0f, transform->GetTransform().mPosition.x);
    EXPECT_FLOAT_EQ(480.0f, transform->GetTransform().mPosition.y);
}

// Checks the gold sums against bonus tables that hold just the rows a test puts in.
class StageGold : public LevelRun {
protected:
    void SetUp() override {
        LevelRun::SetUp();
        // The base SetUp runs first; clearing afterwards keeps rows it may have left out of the
        // sums.
        Tables()->puzzleBonuses.clear();
        Tables()->puzzleStageBonuses.clear();
        Tables()->UpdateStageActivityAdd(0);
        // Stage 7 is worth 100 gold and 33 experience before bonuses. Stage 8 gets no record,
        // which the second test relies on.
        Tables()->puzzleStageBonuses[7] = {7, 100, 33};
        // The stage data is a singleton, so stars and resolve counts from an earlier test would
        // otherwise carry over.
        VeyGame::PuzzleGameData::GetInstance()->Reset();
    }
    // Factors are in thousandths: 200 adds 0.2. A second call with the same row replaces the
    // first.
    static void Bonus(std::int32_t row, std::int32_t value) {
        VeyGame::VeyGameConfig::PuzzleBonusData data{};
        data.bonusId = row;
        data.factor = value;
        Tables()->puzzleBonuses[row] = data;
    }
    // Makes a new player current on each call, so the flags of the last call count.
    static void Member(bool vip, bool super) {
        auto* player = new VeyGame::Player();
        player->SetKoVipFlags(vip, super);
        VeyGame::GameNetHandler::GetInstance()->SetPlayer(player);
    }
    static void Stars(std::int32_t stars) { VeyGame::PuzzleGameData::GetInstance()->SetStar(stars); }
    VeyGame::PuzzleGoldComputer mGold;
};

TEST_F(StageGold, TheWorkedExampleAndTheMembershipRows) {
    Bonus(1, 100);
    Bonus(3, 200);
    Bonus(6, 300);
    Member(true, false);
    Stars(2);
    // Two stars read row 3 (0.2) and the plain member row 1 (about 0.1). The bonuses are added
    // before multiplying: 100 x (1 + 0.2 + 0.10001) = 130.001, cut to 130. Multiplying them one
    // after the other would give 132.
    EXPECT_EQ(130, mGold.GetGold(7));
    EXPECT_EQ(33, mGold.GetExpAdd(7));
    EXPECT_EQ(0, mGold.GetPetAddGold(7));
    // A super member reads row 6, a member without row 1 still gets 0.01 / 1000.
    Member(true, true);
    EXPECT_FLOAT_EQ(static_cast<float>((300 + 0.01) / 1000.0), mGold.GetKoVIPBones());
    Tables()->puzzleBonuses.erase(1);
    Member(true, false);
    EXPECT_FLOAT_EQ(static_cast<float>(0.01 / 1000.0), mGold.GetKoVIPBones());
    VeyGame::GameNetHandler::GetInstance()->SetPlayer(nullptr);
    // Without a player even the 0.01 is left out, unlike for a member whose row is missing.
    EXPECT_FLOAT_EQ(0.0f, mGold.GetKoVIPBones());
    EXPECT_FLOAT_EQ(0.2f, mGold.GetBaseMultiplyingPower()) << "only the star row";
}

TEST_F(StageGold, MissingRecordsCountAsZeroAndResultsTruncateTowardZero) {
    Bonus(1, 40);
    Bonus(5, 7);
    Stars(0);
    // Each call counts one resolve worth row 5's value, so three of them give the 3 x 7 = 21
    // expected from GetBaseAddValue.
    for (int i = 0; i < 3; ++i) VeyGame::PuzzleGameData::GetInstance()->AdditionThridAboveResolve();
    Tables()->UpdateStageActivityAdd(500);
    EXPECT_FLOAT_EQ(0.04f, mGold.GetBaseMultiplyingPower()) << "a star count of 0 reads row 1";
    EXPECT_EQ(21, mGold.GetBaseAddValue());
    // No stage record: only the resolve gold, scaled by the activity bonus.
    EXPECT_EQ(31, mGold.GetGold(8));
    EXPECT_EQ(0, mGold.GetExpAdd(8));
    EXPECT_FLOAT_EQ(0.5f, mGold.GetActivityBones());
    // A negative activity bonus: 21 x (1 - 1.9) = -18.9 becomes -18.
    Tables()->UpdateStageActivityAdd(-1900);
    // Rounding down would give -19 here, so this case tells truncation from floor.
    EXPECT_EQ(-18, mGold.GetGold(8));
}

}  // namespace
