// The first frames that show a level-mode page find the sheets it draws loaded: the level map's
// scroll map and bars, shown by the world-loaded event once the loading cover has gone, whether the
// map is entered from the lobby or from a stage's result, and the level's offer of more moves.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LevelHintMoves.h"
#include "LevelResultTestSupport.h"
#include "LoadedTextures.h"
#include "PuzzleGameManager.h"
#include "PuzzleScrollMapImpl.h"

namespace LevelModeTest {
namespace {

using VeyGame::PuzzleWindowComp;

class FirstShownFrames : public LevelResultScene {
protected:
    // Frames until shows() holds (at most most): the textures the frame that first made it hold
    // loaded, in name order.
    template <class Shows>
    ::testing::AssertionResult FirstShown(Shows shows, std::vector<std::string>& decoded, int most = 400) {
        for (int i = 0; i < most; ++i) {
            const std::set<std::string> before = PageTest::LoadedTextureNames();
            Frames(1);
            if (!shows()) continue;
            decoded = PageTest::TexturesLoadedSince(before);
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << "it did not show";
    }
    ::testing::AssertionResult MapShows(std::vector<std::string>& decoded) {
        return FirstShown(
            [] {
                PuzzleWindowComp* comp = ComponentOf<PuzzleWindowComp>("PuzzleWindow");
                return comp != nullptr && comp->mScrollMap != nullptr && comp->mScrollMap->mVisible;
            },
            decoded);
    }
};

TEST_F(FirstShownFrames, TheFrameThatShowsTheMapAfterTheLobbyDecodesNothing) {
    ASSERT_TRUE(SignIn());
    ASSERT_TRUE(EnterWorld(VeyGame::LOAD_MAINWINDOW));
    ASSERT_TRUE(Settle());
    auto* lobby = ComponentOf<VeyGame::MainWindowComp>("MainWindow");
    ASSERT_NE(nullptr, lobby);
    lobby->EnterPuzzle(0);
    std::vector<std::string> decoded;
    ASSERT_TRUE(MapShows(decoded));
    EXPECT_EQ(std::vector<std::string>{}, decoded) << "decoded by the frame that shows the level map";
    EXPECT_TRUE(Shown("LevelCommon_Heart") && Shown("LevelCommon_Down")) << "with its bars";
    // Its stages, bars and road draw from the map's and the lobby's small sheets: neither the lobby nor the
    // map holds the third theme sheet.
    const std::set<std::string> loaded = PageTest::LoadedTextureNames();
    EXPECT_EQ(1u, loaded.count("UI/Image/Menu/theme_map"));
    EXPECT_EQ(1u, loaded.count("UI/Image/Menu/theme_lobby"));
    EXPECT_EQ(0u, loaded.count("UI/Image/Menu/theme_art3"));
}

TEST_F(FirstShownFrames, TheFrameThatShowsTheMapAfterALostStagesResultDecodesNothing) {
    ASSERT_TRUE(FinishStage(false));
    LetTheAnswerIn();
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(Press(VeyGame::PanelType_PuzzleAccount, "btn_Confirm"));
    std::vector<std::string> decoded;
    ASSERT_TRUE(MapShows(decoded));
    EXPECT_EQ(std::vector<std::string>{}, decoded) << "decoded by the frame that shows the level map";
}

// Stage 6 played from a three-step board out of reach of its target: the offer of more moves.
TEST_F(FirstShownFrames, TheFrameThatShowsTheOfferOfMovesDecodesNothing) {
    Sample().levelWorld.stageFiles[kResultStage - 1] = "three_step_lost_stage.txt";
    ASSERT_TRUE(EnterLevelMode());
    ASSERT_TRUE(OpenItems(kResultStage));
    ASSERT_TRUE(Press(VeyGame::PanelType_PuzzleProp, "btn_start"));
    ASSERT_TRUE(WorldUp(VeyGame::LOAD_PUZZLEGAME));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(3, PageTest::PlayLevelHints([this](int n) { Frames(n); }));
    std::vector<std::string> decoded;
    ASSERT_TRUE(FirstShown([this] { return Shown("pan_Morestep") && Shown("btn_cancel"); }, decoded, 90));
    EXPECT_EQ(std::vector<std::string>{}, decoded) << "decoded by the frame that shows the offer";
}

}  // namespace
}  // namespace LevelModeTest
