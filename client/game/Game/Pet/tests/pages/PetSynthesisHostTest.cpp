// The synthesis page's host panel in the whole game: opened as the level result's pet button
// opens it for a pet that must grow (GameEvent_PetEvolutionFromLevelMode, the attack queue's lead pet as host), filled
// from the controller's preview, and refilled as materials are chosen.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PetGrids.h"
#include "PetHomeWindowComp.h"
#include "PetPagesTestSupport.h"
#include "PetSynthesisImpl.h"
#include "ReplySets.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIProgressBar.h"

namespace PetPagesTest {
namespace {

using VeyGame::PanelType_PetSynthesis;
using VeyGame::PetSynthesisImpl;

class SynthesisHost : public PetPages {
protected:
    PetSynthesisImpl* Open() {
        PetSynthesisImpl* page = OpenSynthesisFromResult();
        mPets = page != nullptr ? page->mController : nullptr;
        return page;
    }
    // Chooses the pet as a material, as a tap on its cell does.
    void Choose(int petId) {
        VeyGame::PetPackGrid* cell = mPets->GetPetPackGridByPetIndentity(petId);
        ASSERT_NE(nullptr, cell);
        mPets->VicePetPackClickByID(cell->mGridId, false);
    }
    VeyGame::PetHomeWindowComp* mPets = nullptr;
};

TEST_F(SynthesisHost, TheHostShowsUnchangedUntilAMaterialIsChosen) {
    PetSynthesisImpl* page = Open();
    ASSERT_NE(nullptr, page);
    ASSERT_TRUE(PageTest::Binds<VeyGame::Pet_ComBinder>(page));
    const VeyGame::Pet_ComBinder ui = ShownOn<VeyGame::Pet_ComBinder>(page);
    // Sparky: level 12 of 30 with 40 of the 1200 its level needs; score 60 and gold 36 per mille
    // from the level table, whose top level the sample lacks: no best bonus to measure against.
    EXPECT_EQ("Sparky", ui.lab_PetName->GetTextA());
    EXPECT_EQ("12", ui.lab_PetLv->GetTextA());
    EXPECT_EQ("40/1200", ui.ProgressBar_level->GetTextA());
    EXPECT_FLOAT_EQ(40.0f / 1200.0f, ui.ProgressBar_level->mProgress);
    EXPECT_FLOAT_EQ(40.0f / 1200.0f, ui.PB_NextProgressBar->mProgress);
    EXPECT_FLOAT_EQ(0.0f, ui.PB_ThirdProgressBar->mProgress);
    EXPECT_EQ(Text(530177) + "6", ui.lab_ScoreUP->GetTextA());
    EXPECT_EQ(Text(530175) + "3.6", ui.lab_MoneyUP->GetTextA());
    EXPECT_FLOAT_EQ(0.0f, ui.PB_ScorePro->mProgress);
    EXPECT_FALSE(On(ui.PB_NextScorePro)) << "a best bonus of 0";
    EXPECT_FALSE(On(ui.PB_NextMoneyPro));
    EXPECT_EQ("42", ui.lab_Attack->GetTextA()) << "20 and 2 a level above 1";
    EXPECT_EQ("+0", ui.lab_AttackNext->GetTextA());
    EXPECT_TRUE(On(ShownOn<VeyGame::Pet_ComBinder>(page).pan_LevelUPBtn));
    EXPECT_FALSE(On(ui.lab_LevelMAXTips));
    EXPECT_FALSE(On(ui.pic_AniCombine));
    EXPECT_FALSE(On(ui.pic_AniSuck));

    // The experience pet gives 300 and its level 10 more.
    Choose(5);
    EXPECT_EQ("350/1200", ui.ProgressBar_level->GetTextA());
    EXPECT_FLOAT_EQ(40.0f / 1200.0f, ui.ProgressBar_level->mProgress);
    EXPECT_FLOAT_EQ(350.0f / 1200.0f, ui.PB_NextProgressBar->mProgress);
    EXPECT_EQ("12", ui.lab_PetLv->GetTextA());
}

TEST_F(SynthesisHost, AGainedLevelFillsTheNextBarAndShowsASliverOfTheNewLevel) {
    Sample().pets[0].exp = 890;  // 890 + 310 is exactly the 1200 of level 12
    for (SamplePetLevel& row : Sample().petLevels) {
        if (row.level == 12) row.scoreAdd = 60;
    }
    SamplePetLevel next;
    next.level = 13;
    next.exp = 1300;
    next.scoreAdd = 65;
    next.moneyAdd = 39;
    Sample().petLevels.push_back(next);
    SamplePetLevel top;
    top.level = 30;
    top.scoreAdd = 150;
    top.moneyAdd = 90;
    Sample().petLevels.push_back(top);
    PetSynthesisImpl* page = Open();
    ASSERT_NE(nullptr, page);
    ASSERT_TRUE(PageTest::Binds<VeyGame::Pet_ComBinder>(page));
    const VeyGame::Pet_ComBinder ui = ShownOn<VeyGame::Pet_ComBinder>(page);
    EXPECT_FLOAT_EQ(60.0f / 150.0f, ui.PB_ScorePro->mProgress);
    EXPECT_FALSE(On(ui.PB_NextScorePro)) << "nothing chosen: no growth";
    Choose(5);
    EXPECT_EQ("13", ui.lab_PetLv->GetTextA());
    EXPECT_FLOAT_EQ(0.0f, ui.ProgressBar_level->mProgress);
    EXPECT_FLOAT_EQ(1.0f, ui.PB_NextProgressBar->mProgress);
    EXPECT_FLOAT_EQ(0.03f, ui.PB_ThirdProgressBar->mProgress);
    EXPECT_EQ("0/1300", ui.ProgressBar_level->GetTextA());
    EXPECT_EQ("+2", ui.lab_AttackNext->GetTextA());
    EXPECT_TRUE(On(ui.PB_NextScorePro));
    EXPECT_FLOAT_EQ(65.0f / 150.0f, ui.PB_NextScorePro->mProgress);
    EXPECT_FLOAT_EQ(39.0f / 90.0f, ui.PB_NextMoneyPro->mProgress);
}

TEST_F(SynthesisHost, AHostReachingItsTopLevelShowsMaxAndAHostAtItHidesTheLevelUpButton) {
    // Clover is at level 10 of 10; lead it into the queue so that it is the host.
    Sample().pets[0].attacking = false;
    Sample().pets[1].attacking = true;
    PetSynthesisImpl* page = Open();
    ASSERT_NE(nullptr, page);
    ASSERT_TRUE(PageTest::Binds<VeyGame::Pet_ComBinder>(page));
    const VeyGame::Pet_ComBinder ui = ShownOn<VeyGame::Pet_ComBinder>(page);
    EXPECT_EQ("Clover", ui.lab_PetName->GetTextA());
    EXPECT_EQ("Max", ui.ProgressBar_level->GetTextA());
    EXPECT_FLOAT_EQ(1.0f, ui.ProgressBar_level->mProgress);
    EXPECT_FALSE(On(ui.PB_NextProgressBar));
    EXPECT_FALSE(On(ui.PB_ThirdProgressBar));
    EXPECT_TRUE(On(ui.lab_LevelMAXTips));
    EXPECT_FALSE(On(ShownOn<VeyGame::Pet_ComBinder>(page).pan_LevelUPBtn));
    Frames(2);
    EXPECT_TRUE(Snapshot("pet-synthesis-host"));
}

}  // namespace
}  // namespace PetPagesTest

namespace PetPagesTest {
namespace {

// A complete pet list (649) with the pets given as id, species, level.
void PushPetList(FakeGameServer& server, const std::vector<std::array<std::uint32_t, 3>>& pets) {
    server.Send(FakeReplies::Push(649, [pets](PkgCS::CSPKGBody& body) {
        PkgCS::CSPetListNtf& ntf = body.CSPetListNtf;
        ntf.value1 = 20;
        ntf.totalCount = ntf.petCount = static_cast<std::uint16_t>(pets.size());
        for (std::size_t i = 0; i < pets.size(); ++i) {
            ntf.pets[i].petId = pets[i][0];
            ntf.pets[i].petType = static_cast<std::uint16_t>(pets[i][1]);
            ntf.pets[i].level = static_cast<std::uint16_t>(pets[i][2]);
        }
    }));
}

TEST_F(SynthesisHost, ThePreviewFindsItsHostAnewAfterAPetListAndForgetsAHostNoLongerOwned) {
    PetSynthesisImpl* page = Open();
    ASSERT_NE(nullptr, page);
    // The list replaces every pet record; the preview reads the host's new one.
    PushPetList(Server(), {{3, 101, 14}, {4, 102, 10}, {5, 105, 1}});
    Frames(2);
    ASSERT_NE(nullptr, mPets->GetUpgradeInfo().GetHost());
    EXPECT_EQ(14, mPets->GetUpgradeInfo().GetHost()->level);
    page->UpdateHostPetInfo(&mPets->GetUpgradeInfo());
    ASSERT_TRUE(PageTest::Binds<VeyGame::Pet_ComBinder>(page));
    EXPECT_EQ("14", ShownOn<VeyGame::Pet_ComBinder>(page).lab_PetLv->GetTextA());

    // A list without the host: no host, and the panel keeps what it showed.
    PushPetList(Server(), {{4, 102, 10}, {5, 105, 1}});
    Frames(2);
    EXPECT_EQ(nullptr, mPets->GetUpgradeInfo().GetHost());
    page->UpdateHostPetInfo(&mPets->GetUpgradeInfo());
    EXPECT_EQ("14", ShownOn<VeyGame::Pet_ComBinder>(page).lab_PetLv->GetTextA());
}

}  // namespace
}  // namespace PetPagesTest
