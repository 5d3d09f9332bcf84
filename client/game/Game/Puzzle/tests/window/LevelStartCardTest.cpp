// The level-start card in the whole game: stage 6 of the sample world (the player's next stage)
// opened from the scroll map; its number, stars, pass conditions with the sample's pass texts, the
// boss, the friends' ranking from the server (685) and the way back.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ConfigCenter.h"
#include "IconId.h"
#include "LevelbeginBinder.h"
#include "PageTouch.h"
#include "PanelCenter.h"
#include "StartPagesTestSupport.h"
#include "VeyGameConfig.h"
#include "ZoGUIListBox.h"
#include "ZoGUIPicture.h"
#include "ZoGUIRemotePicture.h"

namespace LevelModeTest {
namespace {

using VeyGame::PuzzleWindowComp;

class StartCard : public StartPages {
protected:
    // The card's controls as its description names them; OpenCard asserts that they bind, so that a
    // missing control stops a test by its name.
    VeyGame::LevelbeginBinder CardUi() const {
        VeyGame::LevelbeginBinder ui;
        EXPECT_TRUE(PageTest::Binds(ui, Card()));
        return ui;
    }
    // The pass labels in the card's order: group after group, pairs of a lead and a text label.
    std::vector<ZoGUILabel*> PassLabels() const {
        const VeyGame::LevelbeginBinder ui = CardUi();
        std::vector<ZoGUILabel*> labels;
        auto add = [&labels](const auto& leads, const auto& texts) {
            for (std::size_t i = 0; i < leads.size(); ++i) {
                labels.push_back(leads[i]);
                labels.push_back(texts[i]);
            }
        };
        add(ui.pan_pass_pan_passrow_lab_passtips, ui.pan_pass_pan_passrow_lab_pass);
        add(ui.pan_pass2_pan_passrow_lab_passtips, ui.pan_pass2_pan_passrow_lab_pass);
        add(ui.pan_pass3_pan_passrow_lab_passtips, ui.pan_pass3_pan_passrow_lab_pass);
        return labels;
    }
    // The groups' headings.
    std::vector<ZoGUILabel*> PassTips() const {
        const VeyGame::LevelbeginBinder ui = CardUi();
        return {ui.pan_pass_lab_passtips, ui.pan_pass2_lab_passtips, ui.pan_pass3_lab_passtips};
    }
    // The shown pass texts, in label order, "lead|text" for each shown pair.
    std::vector<std::string> ShownPasses() const {
        std::vector<std::string> shown;
        const auto labels = PassLabels();
        for (std::size_t k = 0; k + 1 < labels.size(); k += 2) {
            if (labels[k + 1] != nullptr && labels[k + 1]->mVisible) shown.push_back(TextOfLabel(labels[k + 1]));
        }
        return shown;
    }
    int ShownHeading() const {
        int shown = -1;
        const auto tips = PassTips();
        for (std::size_t i = 0; i < tips.size(); ++i) {
            if (tips[i] != nullptr && tips[i]->mVisible) shown = static_cast<int>(i);
        }
        return shown;
    }
    // The first pass label pair shown, as its entry in the list.
    int FirstShownEntry() const {
        const auto labels = PassLabels();
        for (std::size_t k = 0; k < labels.size(); ++k) {
            if (labels[k] != nullptr && labels[k]->mVisible) return static_cast<int>(k);
        }
        return -1;
    }
    int LitStars() const {
        int lit = 0;
        for (ZoGUIPictureCondition* star : CardUi().picc_levelstar) lit += star != nullptr && star->mIndex == 1 ? 1 : 0;
        return lit;
    }
};

TEST_F(StartCard, StageSixOpensFromTheMapWithItsNumberRankingAndWayBack) {
    ASSERT_TRUE(EnterLevelMode());
    ClearEvents();
    ASSERT_TRUE(OpenCard(6));
    EXPECT_TRUE(On(CardUi().pan_Ani));
    EXPECT_EQ("6", Label("lab_titlenum"));
    EXPECT_EQ(0, LitStars()) << "stage 6 has no record yet";
    // The ranking of stage 6 was asked of the server and fills the strip: the player among friends.
    const auto asked = Sent(PkgCS::kCmdStageGetStageRankReq);
    ASSERT_EQ(1u, asked.size());
    EXPECT_EQ(6u, asked[0]->body.CSStageGetStageRankReq.stageId);
    EXPECT_TRUE(Heard(610));
    ASSERT_NE(nullptr, CardUi().listB_levelfriend);
    EXPECT_GT(CardUi().listB_levelfriend->GetItemCount(), 0u);
    EXPECT_FALSE(Shown("lab_nofriend"));
    // An avatar that arrives late goes into its own row, found by the open id the row keeps.
    ZoGUIListBoxAdvItem* ada = Card()->mRankHelper.GetItemByUin("FRIEND0001");
    ASSERT_NE(nullptr, ada);
    EXPECT_EQ("Ada", TextOfLabel(VeyGame::FindControl<ZoGUILabel>(ada, "lab_name")));
    // Her rank's figure stands on a friend's drawn rank badge, the player's own on the own one.
    EXPECT_TRUE(PageTest::ShowsListedIcon(VeyGame::FindControl<ZoGUIPictureCondition>(ada, "picc_paimingBG"),
                                          VeyGame::kIconRankBadge));
    ZoGUIListBoxAdvItem* own = Card()->mRankHelper.GetItemByUin(VeyGame::SignedInPlayer()->GetOpenId());
    ASSERT_NE(nullptr, own);
    EXPECT_TRUE(PageTest::ShowsListedIcon(VeyGame::FindControl<ZoGUIPictureCondition>(own, "picc_paimingBG"),
                                          VeyGame::kIconRankBadgeOwn));
    auto* user = VeyGame::FindControl<ZoGUIRemotePicture>(ada, "pic_User");
    auto* placeholder = VeyGame::FindControl<ZoGUIPicture>(ada, "pic_Defaule");
    VeyGame::HideControl(user);
    VeyGame::HideControl(placeholder);
    VeyGame::PuzzleDetailImpl::UserImageCallBack("FRIEND0001", 0);
    EXPECT_NE(On(user), On(placeholder)) << "the avatar or its placeholder";
    // The picture once the card's opening animation is over.
    Frames(12);
    EXPECT_TRUE(Snapshot("level-start-card"));

    ASSERT_TRUE(Press(VeyGame::PanelType_PuzzleDetail, "btn_Back"));
    EXPECT_TRUE(Heard(297));
    EXPECT_EQ(PuzzleWindowComp::kWndScrollMap, mComp->mCurWndType);
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(On(CardUi().pan_Ani)) << "the body played its hide animation";
}

TEST_F(StartCard, ThePassConditionsChooseTheirGroupAndTexts) {
    ASSERT_TRUE(EnterLevelMode());
    struct Row {
        const char* name;
        std::vector<StartCondition> conditions;
        std::uint8_t board;
        int heading;
        int firstEntry;
        std::vector<std::string> texts;
    } kRows[] = {
        {"5, 30, 31 and 10 show 5 and 30",
         {{5, 1200, 0}, {30, 7, 0}, {31, 8, 0}, {10, 3, 0}},
         0,
         0,
         0,
         {"Score 1200 points", "Collect 7 flowers"}},
        {"four in the second group",
         {{5, 100, 0}, {6, 3, 0}, {7, 4, 0}, {99, 5, 0}},
         0,
         1,
         6,
         {"Score 100 points", "Clear 3 jelly", "Collect 4 fruits", "Unknown"}},
        {"five in the third group",
         {{5, 1, 0}, {6, 2, 0}, {7, 3, 0}, {36, 4, 0}, {37, 5, 0}, {38, 6, 0}, {9, 9, 0}},
         0,
         2,
         14,
         {"Score 1 points", "Clear 2 jelly", "Collect 3 fruits", "Drop 4 nuts", "Defeat the boss in 9 moves"}},
        // Type 12 has pass id 8, which the sample gives no text: an empty label.
        {"six run on without a heading",
         {{5, 1, 0}, {6, 2, 0}, {7, 3, 0}, {8, 0, 11}, {8, 1, 12}, {12, 6, 0}},
         0,
         -1,
         0,
         {"Score 1 points", "Clear 2 jelly", "Collect 3 fruits", "Bring down 11 ingredients", "Break 12 blocks", ""}},
        {"none shows the first heading only", {}, 0, 0, -1, {}},
        {"a score in a time-limit stage", {{5, 900, 0}}, 2, 0, 0, {"Score 900 points before the time runs out"}},
    };
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.name);
        SetSummary(6, row.conditions, row.board);
        mComp->EnterPuzzleDetail(6, 0, true);
        EXPECT_EQ(row.heading, ShownHeading());
        EXPECT_EQ(row.firstEntry, FirstShownEntry());
        EXPECT_EQ(row.texts, ShownPasses());
        mComp->RollBack();
    }
}

// A recorded stage lights exactly as many stars as its record holds: stage 5 with one, two and
// three stars.
class StartCardStars : public StartCard, public ::testing::WithParamInterface<std::uint32_t> {};

TEST_P(StartCardStars, ARecordedStageLightsExactlyItsStars) {
    Sample().levelWorld.stages[4].stars = GetParam();
    ASSERT_TRUE(EnterLevelMode());
    ASSERT_TRUE(OpenCard(5));
    EXPECT_EQ(static_cast<int>(GetParam()), LitStars());
}

INSTANTIATE_TEST_SUITE_P(Records, StartCardStars, ::testing::Values(1u, 2u, 3u));

// The card opened again for another stage lights that stage's stars only: the stars of the stage
// before are cleared first.
TEST_F(StartCard, OpenedAgainForAnotherStageItLightsOnlyThatStagesStars) {
    Sample().levelWorld.stages[4].stars = 3;
    Sample().levelWorld.stages[3].stars = 1;
    ASSERT_TRUE(EnterLevelMode());
    const struct {
        int stage;
        int lit;
    } kOpens[] = {{5, 3}, {4, 1}, {6, 0}, {5, 3}};
    for (const auto& open : kOpens) {
        SCOPED_TRACE(open.stage);
        mComp->EnterPuzzleDetail(open.stage, 0, true);
        ASSERT_TRUE(Settle());
        EXPECT_EQ(std::to_string(open.stage), Label("lab_titlenum"));
        EXPECT_EQ(open.lit, LitStars());
        ASSERT_TRUE(Press(VeyGame::PanelType_PuzzleDetail, "btn_Back"));
        ASSERT_TRUE(Settle());
    }
}

TEST_F(StartCard, ABossStageShowsItsBossAndStarsLightUpToThree) {
    // Stage 5 is the sample's boss stage (boss 7, avatar index 2) with one star; its record says 5.
    Sample().levelWorld.stages[4].stars = 3;
    ASSERT_TRUE(EnterLevelMode());
    SetSummary(5, {{9, 20, 0}, {5, 3000, 0}}, 0, 7);
    ASSERT_TRUE(OpenCard(5));
    EXPECT_EQ(3, LitStars());
    EXPECT_TRUE(On(CardUi().lab_tips));
    EXPECT_TRUE(On(CardUi().pic_BOSSAnim));
    // A stage without a boss condition hides them again.
    SetSummary(5, {{5, 3000, 0}});
    Card()->Refresh();
    EXPECT_FALSE(CardUi().lab_tips->mVisible);
    EXPECT_FALSE(CardUi().pic_BOSSAnim->mVisible);
    // A boss condition whose boss has no settings shows the hint but no picture.
    SetSummary(5, {{9, 20, 0}}, 0, 99);
    Card()->Refresh();
    EXPECT_TRUE(CardUi().lab_tips->mVisible);
    EXPECT_FALSE(CardUi().pic_BOSSAnim->mVisible);
}

TEST_F(StartCard, EntryTypesFiveAndFourAndTheStartButton) {
    ASSERT_TRUE(EnterLevelMode());
    ASSERT_TRUE(OpenCard(6));
    mComp->RollBack();
    ASSERT_TRUE(Settle());
    // Type 4 shows nothing; type 5 goes on to the item page at once.
    Card()->ControlShow(4);
    EXPECT_FALSE(On(CardUi().pan_Ani));
    mComp->EnterPuzzleDetail(6, 5, true);
    EXPECT_EQ(PuzzleWindowComp::kWndProp, mComp->mCurWndType);
    mComp->RollBack();
    mComp->RollBack();
    ASSERT_TRUE(OpenCard(6));
    ClearEvents();
    ASSERT_TRUE(Press(VeyGame::PanelType_PuzzleDetail, "btn_start"));
    EXPECT_TRUE(Heard(293));
    EXPECT_EQ(PuzzleWindowComp::kWndProp, mComp->mCurWndType);
    EXPECT_EQ((std::vector<VeyGame::WndType>{PuzzleWindowComp::kWndScrollMap, PuzzleWindowComp::kWndDetail,
                                             PuzzleWindowComp::kWndProp}),
              mComp->mWndStack);
}

TEST_F(StartCard, APassTextTakesItsNumberOrSaysUnknown) {
    const std::string text = VeyGame::PuzzleDetailImpl::PassText(VeyGame::CSSuccessCondition{5, 42, 0}, false);
    EXPECT_EQ("Score 42 points", text);
    // "Unknown" for a type without a pass id.
    EXPECT_EQ("Unknown", VeyGame::PuzzleDetailImpl::PassText(VeyGame::CSSuccessCondition{99, 1, 0}, false));
    // A pass text that formats past 255 bytes is cut before the character that would not fit, and a
    // template asking for more than its one number is shown as it stands.
    auto& passes = VeyGame::ConfigCenter::self->GetVeyGameConfig()->puzzlePasses;
    std::string wide;
    for (int i = 0; i < 100; ++i) wide += "\xC3\xA9";  // 200 bytes of two-byte characters
    passes.insert(passes.begin(), {4, wide + " %d " + wide, "", 1});
    const std::string cut = VeyGame::PuzzleDetailImpl::PassText(VeyGame::CSSuccessCondition{7, 1234, 0}, false);
    EXPECT_EQ(254u, cut.size()) << "255 would split a character";
    EXPECT_EQ(wide + " 1234 " + wide.substr(0, 254 - 206), cut);
    passes.front().passText = "%d of %s";
    EXPECT_EQ("%d of %s", VeyGame::PuzzleDetailImpl::PassText(VeyGame::CSSuccessCondition{7, 1, 0}, false));
}

// The card's buttons answer only while the card is shown: a click that reaches it after it was hidden
// neither starts nor closes anything.
TEST_F(StartCard, ItsButtonsDoNothingOnceTheCardIsHidden) {
    ASSERT_TRUE(EnterLevelMode());
    ASSERT_TRUE(OpenCard(6));
    const VeyGame::LevelbeginBinder ui = CardUi();
    ASSERT_NE(nullptr, ui.btn_start);
    ASSERT_NE(nullptr, ui.btn_Back);
    Card()->Hide(false);
    ASSERT_FALSE(Card()->mVisible);
    for (ZoGUIControl* button : {static_cast<ZoGUIControl*>(ui.btn_start), static_cast<ZoGUIControl*>(ui.btn_Back)}) {
        SCOPED_TRACE(button->mName);
        ZoGUIEventArgs click(button, 0, 0);
        Card()->OnEventButtonClick(click);
        EXPECT_EQ(PuzzleWindowComp::kWndDetail, mComp->mCurWndType);
        EXPECT_EQ((std::vector<VeyGame::WndType>{PuzzleWindowComp::kWndScrollMap, PuzzleWindowComp::kWndDetail}),
                  mComp->mWndStack);
    }
    // Shown again, the same start goes on to the item page.
    Card()->Show(false);
    ZoGUIEventArgs start(ui.btn_start, 0, 0);
    Card()->OnEventButtonClick(start);
    EXPECT_EQ(PuzzleWindowComp::kWndProp, mComp->mCurWndType);
}

}  // namespace
}  // namespace LevelModeTest
