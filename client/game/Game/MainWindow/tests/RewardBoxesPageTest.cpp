// The message boxes that show rewards by their kind, over the lobby of the page harness's sample player: a
// boss map's reward, the boss stages' results and the bonus tip, each drawn as what it is at its size.

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BossConfig.h"
#include "BossMapSystem.h"
#include "ConfigCenter.h"
#include "ControlLookup.h"
#include "IconId.h"
#include "MessageBoxGUIImpl.h"
#include "MessageInfo.h"
#include "PageHarness.h"
#include "PageTouch.h"
#include "Player.h"
#include "PopupGUI.h"
#include "SignedInPlayer.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"

namespace {

using namespace VeyGame;
using PageTest::PageHarness;

class RewardBoxesTest : public PageHarness {
protected:
    ::testing::AssertionResult InLobby() {
        if (auto r = SignIn(); !r) return r;
        if (auto r = EnterWorld(6); !r) return r;
        return Settle();
    }
    static BossConfig* Bosses() { return ConfigCenter::self->GetBossConfig(); }
    static MessageBoxGUIImpl* Box() { return PopupGUI::self->GetMessageBox(); }
    static ZoGUIPictureCondition* Picture(std::uint32_t type, const std::string& name) {
        return PageTest::ControlOrFail<ZoGUIPictureCondition>(Box()->GetMessagePanel(type), name);
    }
    // A boss of the sample's list and after them, which gives the kind and count as the reward of its map
    // ahead: its map's id.
    static std::intptr_t AddMapBoss(std::int32_t kind, std::int32_t count) {
        BossInfo* boss = Bosses()->AddPrimitiveBoss(99, 0, 1000);
        boss->values[0] = kind;
        boss->values[1] = count;
        boss->name = "Boss";
        return std::intptr_t(Bosses()->GetPrimitiveBosses().size());
    }
    // The first battle bosses drop the kinds and counts of drops, in their order.
    static void SetBattleDrops(const std::vector<std::pair<std::int32_t, std::int32_t>>& drops) {
        Bosses()->ResetBattleBosses();
        while (Bosses()->GetBattleBosses().size() < drops.size())
            Bosses()->InsertBattleBoss(std::int32_t(Bosses()->GetBattleBosses().size()), 99, 0, 1000);
        for (std::size_t i = 0; i < drops.size(); ++i)
            Bosses()->RefreshBossCurDrop(std::int32_t(i), drops[i].first, drops[i].second);
    }
    void Show(std::uint32_t type, std::vector<std::string> texts, void* data = nullptr) {
        MessageInfo info;
        info.type = type;
        info.texts = std::move(texts);
        info.kind1 = 0;
        info.userData = data;
        PopupGUI::self->ShowMessage(info);
        Frames(3);
    }
};

TEST_F(RewardBoxesTest, ABossMapAheadShowsItsRewardAsWhatItIs) {
    ASSERT_TRUE(InLobby());
    ASSERT_NE(nullptr, Bosses());
    Player* player = SignedInPlayer();
    if (player->GetBossMapSystem() == nullptr) player->SetBossMapSystem(new BossMapSystem());
    const std::intptr_t map = AddMapBoss(2, 1);
    player->SetBossProgress(0);
    Show(14, {}, reinterpret_cast<void*>(map));
    ZoGUIPictureCondition* reward = Picture(14, "pic_GoldOrDiamond");
    ASSERT_TRUE(reward->mVisible) << "a map ahead shows its reward";
    EXPECT_TRUE(PageTest::ShowsListedIcon(reward, kIconDropPet)) << "the boss gives a pet";
    ZoGUIPictureCondition* prize = Picture(14, "pic_Prize");
    ASSERT_TRUE(prize->mVisible) << "the reward ahead is headed by its gift";
    EXPECT_TRUE(PageTest::ShowsListedIcon(prize, kIconQuestGift));
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Snapshot("message-boss-map-reward"));
}

TEST_F(RewardBoxesTest, TheBossStagesResultsShowEachSlotAsWhatItHolds) {
    ASSERT_TRUE(InLobby());
    ASSERT_NE(nullptr, Bosses());
    // Diamonds, gold, a pet and the timed round's item 3 (the line pieces).
    SetBattleDrops({{1, 20}, {0, 300}, {3, 1}, {4, 3}});
    Show(20, {"4"});
    const IconId kShown[] = {kIconRewardDiamonds, kIconGold, kIconPetEgg60, kIconRewardLineStart, kIconRewardEmpty};
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE(k);
        ZoGUIControl* slot =
            VeyGame::FindControl<ZoGUIControl>(Box()->GetMessagePanel(20), "pan_Res" + std::to_string(k));
        ASSERT_NE(nullptr, slot);
        EXPECT_TRUE(
            PageTest::ShowsListedIcon(PageTest::ControlOrFail<ZoGUIPictureCondition>(slot, "picc_Res"), kShown[k - 1]));
        EXPECT_EQ(k <= 4, PageTest::ControlOrFail<ZoGUILabel>(slot, "lab_ResNumber")->mVisible)
            << "each reward's count under it, none under an empty slot";
    }
    // The stages passed say what they count, once.
    ZoGUIPanel* panel = Box()->GetMessagePanel(20);
    EXPECT_EQ("4", PageTest::ControlOrFail<ZoGUILabel>(panel, "lab_StageNumber")->GetTextA());
    EXPECT_TRUE(PageTest::ControlOrFail<ZoGUILabel>(panel, "lab_StageNumberTip")->mVisible);
    EXPECT_FALSE(PageTest::ControlOrFail<ZoGUILabel>(panel, "lab_PopQu")->mVisible);
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Snapshot("message-boss-stage-results"));
}

TEST_F(RewardBoxesTest, TheBonusTipShowsItsRewardSquareAtItsSize) {
    ASSERT_TRUE(InLobby());
    Show(19, {"You got a bonus: 100 shop points", "5", "0"});
    EXPECT_TRUE(PageTest::ShowsListedIcon(Picture(19, "picc_ReBonus"), kIconBonusShopPoints));
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Snapshot("message-bonus-tip"));
}

}  // namespace
