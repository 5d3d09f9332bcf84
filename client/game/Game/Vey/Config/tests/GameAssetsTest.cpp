/*
 * Checks that frame names come from patterns with numbers put in, and that loading the assets
 * without sprite managers still fills the animation names and patterns while the file and frame
 * ids read -1.
 */
#include <gtest/gtest.h>

#include "GameAssets.h"

namespace VeyGame {
namespace {

TEST(GameAssetsTest, FrameNamesFromPatterns) {
    EXPECT_EQ("Pet_105_Normal_Frame", AssetFrameName("Pet_ID_Normal_Frame", 105));
    EXPECT_EQ("Dun_1_2", PvpAssets::ShieldFrameName(1, 2));
    // The first argument is not copied into the name: 7 and 12 both become 2, while 1 stays 1.
    EXPECT_EQ("Dun_2_0", PvpAssets::ShieldFrameName(7, 0));
    EXPECT_EQ("Dun_2_1", PvpAssets::ShieldFrameName(12, 1));
}

TEST(GameAssetsTest, NamesFilledAndNoFilesWithoutSpriteManagers) {
    GameAssets assets;
    assets.LoadCfg();
    EXPECT_EQ("Pet_Block_Crush_Anim", assets.pet.blockAnims[1]);
    EXPECT_EQ("Boss_Exit_Anim", assets.boss.bossAnims[3]);
    EXPECT_EQ("puzzleBoos_DieMubei", assets.puzzleBoss.bossAnims[3]);
    EXPECT_EQ("Boss_Hurt_Anim", assets.pvp.petAnims[3]);
    EXPECT_EQ("Dun_ID_BD", assets.pvp.shieldFramePattern);
    EXPECT_EQ(-1, assets.pet.petFrameFile);
    EXPECT_EQ(-1, assets.pet.GetPetNormalFrameId(105));
    EXPECT_EQ(-1, assets.boss.GetPropDropFrameId(3));
    EXPECT_EQ(-1, assets.pvp.GetShieldFrameId(1, 2));
}

}  // namespace
}  // namespace VeyGame
