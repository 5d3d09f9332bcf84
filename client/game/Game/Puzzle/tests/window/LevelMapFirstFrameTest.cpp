// The level map's first shown frame: its scroll map and bars, shown by the world-loaded event once
// the loading cover has gone, find the sheets they draw loaded behind the cover, whether the map is
// entered from the lobby or from a stage's result.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LevelResultTestSupport.h"
#include "PuzzleScrollMapImpl.h"
#include "Zo2DSTextureCache.h"

namespace LevelModeTest {
namespace {

using VeyGame::PuzzleWindowComp;

std::set<std::string> LoadedTextures() {
    std::set<std::string> names;
    ZoTexturePaletteEx* cache = Zo2DSTextureCache::sInstance;
    for (const auto& name : cache->mNameMap) {
        const ZoTexturePalette::TextureWrap* entry = cache->GetEntry(name.second);
        if (entry != nullptr && entry->mTexture != nullptr) names.insert(name.first);
    }
    return names;
}

class LevelMapFirstFrame : public LevelResultScene {
protected:
    // Frames until the level map's scroll map shows (at most 400): the textures the frame that
    // first shows it loaded, in name order.
    ::testing::AssertionResult MapShows(std::vector<std::string>& decoded) {
        for (int i = 0; i < 400; ++i) {
            const std::set<std::string> before = LoadedTextures();
            Frames(1);
            PuzzleWindowComp* comp = ComponentOf<PuzzleWindowComp>("PuzzleWindow");
            if (comp == nullptr || comp->mScrollMap == nullptr || !comp->mScrollMap->mVisible) continue;
            decoded.clear();
            for (const std::string& name : LoadedTextures()) {
                if (before.count(name) == 0) decoded.push_back(name);
            }
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << "the scroll map did not show";
    }
};

TEST_F(LevelMapFirstFrame, TheFrameThatShowsTheMapAfterTheLobbyDecodesNothing) {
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
}

TEST_F(LevelMapFirstFrame, TheFrameThatShowsTheMapAfterALostStagesResultDecodesNothing) {
    ASSERT_TRUE(FinishStage(false));
    LetTheAnswerIn();
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(Press(VeyGame::PanelType_PuzzleAccount, "btn_Confirm"));
    std::vector<std::string> decoded;
    ASSERT_TRUE(MapShows(decoded));
    EXPECT_EQ(std::vector<std::string>{}, decoded) << "decoded by the frame that shows the level map";
}

}  // namespace
}  // namespace LevelModeTest
