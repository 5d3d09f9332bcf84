// The pet detail pop-up over the pet home grid: its buttons by mode, the maximum-level and
// experience-pet looks, the level bar and bonuses from the sample's species and level tables, and
// its buttons' actions through the controller to the fake server.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GameEvent.h"
#include "PetDetailInfoImpl.h"
#include "PetGrids.h"
#include "PetHomeWindowComp.h"
#include "PetPagesFrame.h"
#include "PetPagesTestSupport.h"
#include "ReplySets.h"
#include "TextId.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIProgressBar.h"

namespace PetPagesTest {
namespace {

using VeyGame::PanelType_PetDetailInfo;
using VeyGame::PanelType_PetHome;
using VeyGame::PanelType_PetSynthesis;
using VeyGame::PetDetailInfoImpl;
using VeyGame::PetInfoBinder;

class PetDetail : public PetPages {
protected:
    // Signs in and opens the grid as the level result does; the controller and the pop-up.
    void Open() {
        ASSERT_TRUE(InLobby());
        ASSERT_TRUE(OpenHomeFromResult());
        mPets = Home()->mController;
        ASSERT_NE(nullptr, mPets);
    }
    // The pop-up for the pet, as the controller opens it.
    PetDetailInfoImpl* Detail(int petId, int mode, bool push = false) {
        mPets->EnterPetDetail(mPets->GetPetPackGridByPetIndentity(petId), mode, push);
        return PageOf<PetDetailInfoImpl>(PanelType_PetDetailInfo);
    }
    VeyGame::PetHomeWindowComp* mPets = nullptr;
};

struct Looks {
    bool levelUp, change, singleLevelUp, singleChange, max, singleMax;
};

Looks LooksOf(const PetInfoBinder& ui) {
    return Looks{On(ui.btn_levelUP),     On(ui.btn_Change), On(ui.btn_SinglelevelUP),
                 On(ui.btn_SingleChang), On(ui.pic_max),    On(ui.pic_Singlemax)};
}

std::string Describe(const Looks& l) {
    std::string s;
    for (bool b : {l.levelUp, l.change, l.singleLevelUp, l.singleChange, l.max, l.singleMax}) s += b ? '1' : '0';
    return s;
}

TEST_F(PetDetail, TheButtonsFollowTheModeAndTheMaximumLevelPutsItsPictureInTheUpgradesPlace) {
    Open();
    // Pet 3 below its maximum level, pet 4 at it, pet 5 an experience pet.
    struct ModeRow {
        int pet;
        int mode;
        const char* looks;  // upgrade, change, single upgrade, single change, max, single max
    };
    const ModeRow rows[] = {
        {3, 0, "110000"}, {3, 1, "000100"}, {3, 2, "001000"}, {3, 3, "100100"}, {3, 5, "010000"},
        {4, 0, "010010"}, {4, 1, "000110"}, {4, 2, "000001"}, {4, 3, "000110"}, {4, 5, "010010"},
        {5, 0, "010010"}, {5, 2, "000010"}, {5, 3, "000110"},
    };
    for (const ModeRow& row : rows) {
        SCOPED_TRACE(std::to_string(row.pet) + " in mode " + std::to_string(row.mode));
        PetDetailInfoImpl* page = Detail(row.pet, row.mode);
        ASSERT_NE(nullptr, page);
        ASSERT_TRUE(PageTest::Binds<PetInfoBinder>(page));
        EXPECT_TRUE(On(ShownOn<PetInfoBinder>(page).pan_PetInfo));
        EXPECT_EQ(row.looks, Describe(LooksOf(ShownOn<PetInfoBinder>(page))));
        EXPECT_EQ(row.pet == 4, On(ShownOn<PetInfoBinder>(page).lab_MaxLV));
        EXPECT_EQ(row.pet != 3, On(ShownOn<PetInfoBinder>(page).lab_LevelMAXTips));
        EXPECT_EQ(row.pet == 5, On(ShownOn<PetInfoBinder>(page).lab_EXPPetTips));
        if (row.pet != 3) {
            EXPECT_EQ("Max", ShownOn<PetInfoBinder>(page).ProgressBar_level->GetTextA());
            EXPECT_FLOAT_EQ(1.0f, ShownOn<PetInfoBinder>(page).ProgressBar_level->mProgress);
        }
        page->HidePetDetailInfo();
    }
    // Another mode keeps the buttons as they are.
    PetDetailInfoImpl* page = Detail(3, 3);
    const std::string before = Describe(LooksOf(ShownOn<PetInfoBinder>(page)));
    page->InitButtons(4);
    EXPECT_EQ(before, Describe(LooksOf(ShownOn<PetInfoBinder>(page))));
    EXPECT_EQ(4, page->mButtonMode);
}

TEST_F(PetDetail, TheLevelBarAndBonusesComeFromTheLevelAndSpeciesTables) {
    // Pet 3 at level 4 with 120 of the 300 its level needs; score bonus 5 + 20 = 25 of 50 at the
    // maximum level, gold 18 + 12 = 30 of 60.
    Sample().pets[0].level = 4;
    Sample().pets[0].exp = 120;
    Sample().pets[0].name = "%s<i>Sparky</i>";
    Sample().petSpeciesInfo[0].scoreAdd = 5;
    Sample().petSpeciesInfo[0].moneyAdd = 18;
    for (SamplePetLevel& row : Sample().petLevels) {
        if (row.level != 4) continue;
        row.exp = 300;
        row.scoreAdd = 20;
        row.moneyAdd = 12;
    }
    SamplePetLevel top;
    top.level = 30;
    top.scoreAdd = 45;
    top.moneyAdd = 42;
    Sample().petLevels.push_back(top);
    Open();
    PetDetailInfoImpl* page = Detail(3, 2);
    ASSERT_TRUE(PageTest::Binds<PetInfoBinder>(page));
    const PetInfoBinder ui = ShownOn<PetInfoBinder>(page);
    EXPECT_EQ("120/300", ui.ProgressBar_level->GetTextA());
    EXPECT_FLOAT_EQ(0.4f, ui.ProgressBar_level->mProgress);
    EXPECT_EQ("%s<i>Sparky</i>", ui.lab_PetName->GetTextA()) << "shown as typed";
    EXPECT_EQ("4", ui.lab_PetLv->GetTextA());
    EXPECT_EQ(1u, ui.picc_Star->mIndex) << "two stars";
    // Drawn at the 120 x 24 the page shows them: the pet pages' ratings of that size are frames 10 to 14.
    EXPECT_TRUE(PageTest::ShowsListedIcon(ui.picc_Star, VeyGame::kPetStars2At120x24));
    EXPECT_EQ(Text(VeyGame::kTextScorePlus) + "2.5", ui.lab_ScoreUP->GetTextA());
    EXPECT_EQ(Text(VeyGame::kTextGoldPlus) + "3", ui.lab_MoneyUP->GetTextA());
    EXPECT_FLOAT_EQ(0.5f, ui.PB_ScorePro->mProgress);
    EXPECT_FLOAT_EQ(0.5f, ui.PB_MoneyPro->mProgress);
    EXPECT_EQ("26", ui.lab_Attack->GetTextA()) << "20 and 2 a level above 1";
    EXPECT_EQ("2", ui.lab_Grow->GetTextA());
    EXPECT_TRUE(On(ui.pic_AniPetIn));
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Snapshot("pet-detail"));
}

TEST_F(PetDetail, ALevelTheTableLacksOrThatNeedsNoExperienceShowsAnEmptyBar) {
    Sample().pets[0].level = 7;  // the sample's level table lacks level 7
    Sample().pets[0].exp = 50;
    Open();
    PetDetailInfoImpl* page = Detail(3, 3);
    ASSERT_TRUE(PageTest::Binds<PetInfoBinder>(page));
    EXPECT_EQ("50/0", ShownOn<PetInfoBinder>(page).ProgressBar_level->GetTextA());
    EXPECT_FLOAT_EQ(0.0f, ShownOn<PetInfoBinder>(page).ProgressBar_level->mProgress);
}

TEST_F(PetDetail, EachButtonActsThroughTheController) {
    Open();
    // Take along: the request for slot 0 goes out and the body hides before the answer (which
    // comes in the next frame).
    PetDetailInfoImpl* page = Detail(4, 3);
    ASSERT_TRUE(Settle());
    ClearEvents();
    ASSERT_TRUE(Press(PanelType_PetDetailInfo, "btn_SingleChang"));
    ASSERT_TRUE(PageTest::Binds<PetInfoBinder>(page));
    EXPECT_FALSE(On(ShownOn<PetInfoBinder>(page).pan_PetInfo)) << "hidden at once";
    EXPECT_TRUE(Heard(VeyGame::GameEvent_UiClickSound));
    Frames(2);
    const auto sent = Sent(PkgCS::kCmdPetColumnSetReq);
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(4u, sent[0]->body.CSPetColumnSetReq.columns[0].petId);
    EXPECT_EQ(0u, sent[0]->body.CSPetColumnSetReq.columns[0].slotIndex);

    // With the body hidden the grid below answers again.
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(Press(PanelType_PetHome, "pan_Pet1"));
    EXPECT_TRUE(On(ShownOn<PetInfoBinder>(page).pan_PetInfo));
    EXPECT_EQ(3, page->mShownPetId);

    // Close: the sound, then 451, and the controller hides the body.
    ASSERT_TRUE(Settle());
    ClearEvents();
    ASSERT_TRUE(Press(PanelType_PetDetailInfo, "btn_Closed"));
    EXPECT_LT(HeardAt(VeyGame::GameEvent_UiClickSound), HeardAt(VeyGame::GameEvent_HideDetail));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(On(ShownOn<PetInfoBinder>(page).pan_PetInfo));

    // Change: the grid in state 1, pushed.
    Detail(3, 0, true);
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(Press(PanelType_PetDetailInfo, "btn_Change"));
    ASSERT_TRUE(Settle());
    EXPECT_EQ((VeyGame::PetWndInfo{VeyGame::kWndPetHome, 1}), mPets->GetCurrentWnd());
    EXPECT_EQ(1, Home()->mMode);
    EXPECT_TRUE(PageShown(PanelType_PetHome));

    // Upgrade: the synthesis page for the shown pet, state 0.
    Detail(3, 3, true);
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(Press(PanelType_PetDetailInfo, "btn_levelUP"));
    ASSERT_TRUE(Settle());
    EXPECT_EQ((VeyGame::PetWndInfo{VeyGame::kWndUpgrade, 0}), mPets->GetCurrentWnd());
    EXPECT_TRUE(PageShown(PanelType_PetSynthesis));
    EXPECT_EQ(3, mPets->GetUpgradeInfo().mHostPetId);

    // Back from synthesis brings the pop-up back with its pet and buttons unchanged.
    VeyGame::PostPetEntityEvent(VeyGame::GameEvent_PetBack);
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(On(ShownOn<PetInfoBinder>(page).pan_PetInfo));
    EXPECT_EQ(3, page->mShownPetId);
    EXPECT_EQ("100100", Describe(LooksOf(ShownOn<PetInfoBinder>(page))));
}

TEST_F(PetDetail, TheCloseTakesThePopUpAwayWholeAndTheGridBelowAnswers) {
    Open();
    ASSERT_TRUE(Press(PanelType_PetHome, "pan_Pet2"));  // Clover, not queued: mode 3
    ASSERT_TRUE(Settle());
    PetDetailInfoImpl* page = PageOf<PetDetailInfoImpl>(PanelType_PetDetailInfo);
    ASSERT_NE(nullptr, page);
    ASSERT_TRUE(PageTest::Binds<PetInfoBinder>(page));
    const PetInfoBinder ui = ShownOn<PetInfoBinder>(page);
    ASSERT_TRUE(On(ui.pan_PetInfo));
    EXPECT_TRUE(On(ui.pic_AniCloud1));
    EXPECT_TRUE(On(ui.pic_AniCloud2));

    ASSERT_TRUE(Press(PanelType_PetDetailInfo, "btn_Closed"));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(PageShown(PanelType_PetDetailInfo)) << "the window goes with its body";
    const std::vector<const ZoGUIControl*> parts = {ui.pan_PetInfo, ui.pic_AniCloud1, ui.pic_AniCloud2};
    for (const ZoGUIControl* part : parts) EXPECT_FALSE(On(part)) << part->mName;
    EXPECT_TRUE(PageShown(PanelType_PetHome));

    // The grid answers: the pop-up comes back whole, for the pet pressed.
    ASSERT_TRUE(Press(PanelType_PetHome, "pan_Pet1"));
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(On(ui.pan_PetInfo));
    EXPECT_TRUE(On(ui.pic_AniCloud1));
    EXPECT_TRUE(On(ui.pic_AniCloud2));
    EXPECT_EQ(3, page->mShownPetId);
    EXPECT_EQ("001000", Describe(LooksOf(ui))) << "mode 2: the queued pet";
}

TEST_F(PetDetail, APetEatenSinceItWasShownIsNotActedOn) {
    Open();
    PetDetailInfoImpl* page = Detail(5, 3);
    ASSERT_TRUE(Settle());
    // A complete pet list without pet 5 lands while the pop-up shows it.
    Server().Send(FakeReplies::Push(649, [](PkgCS::CSPKGBody& body) {
        PkgCS::CSPetListNtf& ntf = body.CSPetListNtf;
        ntf.value1 = 20;
        ntf.totalCount = ntf.petCount = 2;
        ntf.pets[0].petId = 3;
        ntf.pets[0].petType = 101;
        ntf.pets[0].level = 12;
        ntf.pets[1].petId = 4;
        ntf.pets[1].petType = 102;
        ntf.pets[1].level = 10;
    }));
    Frames(2);
    ASSERT_TRUE(Press(PanelType_PetDetailInfo, "btn_SingleChang"));
    Frames(2);
    EXPECT_TRUE(Sent(PkgCS::kCmdPetColumnSetReq).empty());
    ASSERT_TRUE(PageTest::Binds<PetInfoBinder>(page));
    EXPECT_FALSE(On(ShownOn<PetInfoBinder>(page).pan_PetInfo));
}

}  // namespace
}  // namespace PetPagesTest
