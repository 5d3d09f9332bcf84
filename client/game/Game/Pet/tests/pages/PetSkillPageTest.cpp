// The pet skill page in the whole game: opened by the overview's skills button with the skill table
// (670), the learnt skills (664) and the grids (665); its list, slots, choice, learn button and Back.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GameEvent.h"
#include "IconPicture.h"
#include "PetHomeWindowComp.h"
#include "PetSkillTestSupport.h"

namespace PetPagesTest {
namespace {

using VeyGame::PanelType_PetOverview;
using VeyGame::PanelType_PetSkillWindow;
using VeyGame::PetSkillWindowImpl;

// ---- Rows and cells by skill count ----

struct SkillCountCase {
    int skills;
    unsigned long rows;
    // After the first show and after a refresh: which cells of the rows show, as the empty cell.
    std::vector<int> emptyOnShow;
    std::vector<int> emptyAfterRefresh;
    std::vector<int> hiddenAfterRefresh;
};
void PrintTo(const SkillCountCase& c, std::ostream* out) { *out << c.skills << " skills"; }

class PetSkillCount : public PetSkillPages, public ::testing::WithParamInterface<SkillCountCase> {};

TEST_P(PetSkillCount, RowsHoldFourSkillsAndEmptyCellsFollowTheLastOne) {
    const SkillCountCase c = GetParam();
    Sample().petSkills.clear();
    for (int i = 0; i < c.skills; ++i) {
        Sample().petSkills.push_back(
            MakeSkill(static_cast<std::uint32_t>(20 + i), static_cast<std::uint32_t>(1 + i % 8), 1));
    }
    Sample().skillGrids = {0, 0, 0};
    ASSERT_TRUE(OpenSkills());
    EXPECT_EQ(c.rows, SkillUi().ListC_Petskill->GetItemCount());
    const auto empty = static_cast<unsigned long>(3 * c.skills);
    auto isEmptyCell = [&](int index) {
        return On(SkillCell(index)) && CellPicture(index) == empty &&
               !On(InSkillCell<ZoGUILabel>(index, "lab_learnbg"));
    };
    for (int index = 0; index < c.skills; ++index) {
        SCOPED_TRACE(index);
        EXPECT_TRUE(On(SkillCell(index)));
        EXPECT_EQ("Lv.1", CellLevel(index, 0));
        EXPECT_EQ(static_cast<unsigned long>(3 * (1 + index % 8) - 3), CellPicture(index));
    }
    // The rows as the list first shows them, with no refresh after.
    SkillPage()->InitPetSkillList();
    Frames(2);
    for (int index : c.emptyOnShow) EXPECT_TRUE(isEmptyCell(index)) << "on show " << index;

    SkillPage()->RefreshPetSkill(false);
    for (int index : c.emptyAfterRefresh) EXPECT_TRUE(isEmptyCell(index)) << "after a refresh " << index;
    for (int index : c.hiddenAfterRefresh) EXPECT_FALSE(On(SkillCell(index))) << "after a refresh " << index;
}

INSTANTIATE_TEST_SUITE_P(Sizes, PetSkillCount,
                         ::testing::Values(SkillCountCase{0, 1, {0, 1, 2, 3}, {0, 1, 2, 3}, {}},
                                           SkillCountCase{4, 1, {}, {}, {}},
                                           SkillCountCase{5, 2, {5, 6, 7}, {5}, {6, 7}}),
                         [](const ::testing::TestParamInfo<SkillCountCase>& info) {
                             return "Skills" + std::to_string(info.param.skills);
                         });

// ---- What cells and slots show ----

TEST_F(PetSkillPages, CellsShowLevelChoiceAndNotLearntAndTheSlotsFollowTheLeadPet) {
    // The sample: skill 1 (picture 1, level 4) carried in grid 1, skill 2 (picture 2, level 2),
    // skill 8 (picture 3) not learnt; the lead pet Sparky at level 12 of 30 opens grids 1 and 2
    // of the opening levels 1, 10 and 20.
    ASSERT_TRUE(OpenSkills());
    EXPECT_EQ(1ul, CellPicture(0)) << "chosen: 3 x 1 - 2";
    EXPECT_EQ("Lv.4", CellLevel(0, 0));
    EXPECT_EQ("Lv.4", CellLevel(0, 1));
    EXPECT_EQ(3ul, CellPicture(1)) << "not chosen: 3 x 2 - 3";
    EXPECT_EQ(8ul, CellPicture(2)) << "not learnt: 3 x 3 - 1";
    EXPECT_TRUE(On(InSkillCell<ZoGUILabel>(2, "lab_notlearn")));
    EXPECT_FALSE(On(InSkillCell<ZoGUILabelCondition>(2, "labc_Skilllv")));
    EXPECT_TRUE(On(SkillCell(3))) << "the rest of a shown row draws the empty cell";
    EXPECT_EQ(9ul, CellPicture(3)) << "the empty cell: 3 x 3";

    // Each skill drawn as what it is, by its picture number: Second Wind, Gold Rush, and Slow Time
    // greyed while not learnt; the chosen cell's own picture rings its icon, the empty cell has none.
    const struct {
        VeyGame::IconId icon;
        bool greyed;
    } cells[] = {{VeyGame::kIconSkillCellSecondWind, false},
                 {VeyGame::kIconSkillCellGoldRush, false},
                 {VeyGame::kIconSkillCellSlowTime, true}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const auto* picture = InSkillCell<ZoGUIPictureCondition>(i, "picc_Skill");
        ASSERT_TRUE(PageTest::ShowsIcon(picture, cells[i].icon));
        EXPECT_EQ(cells[i].greyed ? VeyGame::kIconGreyed : ZoColor::White, picture->mBackFrames[0].mColor);
        EXPECT_FALSE(picture->mRenderDataList.empty()) << "the cell keeps its ring and empty pictures";
    }
    EXPECT_TRUE(InSkillCell<ZoGUIPictureCondition>(3, "picc_Skill")->mBackFrames.empty());
    // The cells' own pictures are drawn at the cells' size, over their icons: the chosen cell's ring
    // (frame 1) and the empty cell (its list's entry 9 draws frame 24).
    EXPECT_TRUE(PageTest::ShowsListedIcon(InSkillCell<ZoGUIPictureCondition>(0, "picc_Skill"), 1));
    EXPECT_TRUE(PageTest::ShowsListedIcon(InSkillCell<ZoGUIPictureCondition>(3, "picc_Skill"), 24));

    const VeyGame::PetSkillBinder& ui = SkillUi();
    EXPECT_TRUE(On(ui.pan_Skill_picc_Skill[0]));
    EXPECT_EQ(0u, ui.pan_Skill_picc_Skill[0]->mIndex);
    EXPECT_TRUE(PageTest::ShowsIcon(ui.pan_Skill_picc_Skill[0], VeyGame::kIconSkillSlotSecondWind));
    EXPECT_TRUE(On(ui.lab_nolearn[1]));
    EXPECT_FALSE(On(ui.pan_Skill_picc_Skill[1]));
    EXPECT_TRUE(On(ui.lab_lock[2]));
    EXPECT_EQ("20", ui.lab_lockLv[2]->GetTextA());
    // The empty slot is a drawn socket, the locked one the socket with a padlock, at the slots' size.
    for (int slot = 0; slot < 3; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_TRUE(PageTest::ShowsIcon(ui.lab_nolearn[slot], VeyGame::kIconSkillSlotEmpty));
        EXPECT_TRUE(PageTest::ShowsIcon(ui.lab_lock[slot], VeyGame::kIconSkillSlotLocked));
    }
    EXPECT_FALSE(On(ui.lab_lock[0]));
    EXPECT_EQ(1, SkillPage()->mFreeSlotCount);
    EXPECT_TRUE(OnSkillPage("pan_skilllock"));
    EXPECT_FALSE(OnSkillPage("pan_skillunlock"));
    EXPECT_EQ("20", SkillLabel("lab_petlv"));
    EXPECT_EQ("3", SkillLabel("lab_Choosen"));
    EXPECT_EQ("50", SkillLabel("lab_CostNum"));
    // The price stands beside its currency, the diamond, drawn at the size it is shown.
    EXPECT_TRUE(PageTest::ShowsIcon(ui.picc_CostType, VeyGame::kIconPriceDiamond));
    Frames(2);
    EXPECT_TRUE(Snapshot("pet-skill"));
}

TEST_F(PetSkillPages, ALeadPetThatCannotOpenMoreSlotsShowsHowManyItOpens) {
    // Clover (species top level 10) leads: slots of levels 1 and 10 are all it can open.
    for (SamplePet& pet : Sample().pets) pet.attacking = pet.name == "Clover";
    ASSERT_TRUE(OpenSkills());
    EXPECT_TRUE(OnSkillPage("pan_skillunlock"));
    EXPECT_FALSE(OnSkillPage("pan_skilllock"));
    EXPECT_EQ("2", SkillLabel("lab_petlvunlock"));
}

TEST_F(PetSkillPages, AtMostThreeChosenSkillsAreDrawnInAscendingId) {
    Sample().pets[0].level = 25;  // every slot open
    Sample().skillGrids = {8, 2, 1};
    ASSERT_TRUE(OpenSkills());
    const VeyGame::PetSkillBinder& ui = SkillUi();
    const unsigned long pictures[] = {0, 1, 2};  // skills 1, 2, 8: pictures 1, 2, 3
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(On(ui.pan_Skill_picc_Skill[i])) << i;
        EXPECT_EQ(pictures[i], ui.pan_Skill_picc_Skill[i]->mIndex) << i;
    }
    EXPECT_EQ(0, SkillPage()->mFreeSlotCount);
    // A fourth mark in the choice is not drawn.
    SkillPage()->mChoice[50] = true;
    SkillPage()->ReFreshPetSkillViceTitle();
    EXPECT_EQ(3, SkillPage()->mPlacedCount);
}

// ---- Choosing ----

struct ChooseCase {
    const char* what;
    std::uint32_t leadLevel;
    bool choose;  // the detail offers to carry the skill
};
void PrintTo(const ChooseCase& c, std::ostream* out) { *out << c.what; }

class PetSkillChoose : public PetSkillPages, public ::testing::WithParamInterface<ChooseCase> {};

TEST_P(PetSkillChoose, ALearntSkillIsCarriedOnlyWhileASlotIsFree) {
    const ChooseCase c = GetParam();
    Sample().pets[0].level = c.leadLevel;
    ASSERT_TRUE(OpenSkills());
    ASSERT_TRUE(TapCell(1));  // skill 2, learnt, not carried
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(OnSkillPage("pan_Skillinfo"));
    EXPECT_EQ(c.choose, OnSkillPage("btn_Choose"));
    EXPECT_EQ(!c.choose, OnSkillPage("btn_UnableChoose"));
    EXPECT_EQ(!c.choose, OnSkillPage("lab_SkillFulltips"));
    if (!c.choose) {
        EXPECT_FALSE(SkillUi().btn_UnableChoose->mEnable);
        // The model's own call with no free slot leaves the skill unchosen.
        SkillPage()->ClickPetSkill(ModelSkill(2));
        EXPECT_FALSE(SkillPage()->mChoice[2]);
        return;
    }
    ASSERT_TRUE(Press(PanelType_PetSkillWindow, "btn_Choose"));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(OnSkillPage("pan_Skillinfo"));
    EXPECT_TRUE(SkillPage()->mChoice[2]);
    EXPECT_EQ(4ul, CellPicture(1)) << "chosen: 3 x 2 - 2";
    EXPECT_TRUE(On(SkillUi().pan_Skill_picc_Skill[1]));
    EXPECT_EQ(1u, SkillUi().pan_Skill_picc_Skill[1]->mIndex);
    EXPECT_EQ(0, SkillPage()->mFreeSlotCount);

    // Removing always works: the detail of a chosen skill offers to put it away.
    ASSERT_TRUE(TapCell(1));
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(OnSkillPage("btn_Unequip"));
    EXPECT_FALSE(OnSkillPage("btn_Choose"));
    ASSERT_TRUE(Press(PanelType_PetSkillWindow, "btn_Unequip"));
    EXPECT_FALSE(SkillPage()->mChoice[2]);
    EXPECT_EQ(3ul, CellPicture(1));
}

INSTANTIATE_TEST_SUITE_P(Slots, PetSkillChoose,
                         ::testing::Values(ChooseCase{"a free slot", 12, true}, ChooseCase{"no free slot", 5, false}),
                         [](const ::testing::TestParamInfo<ChooseCase>& info) { return CaseName(info.param.what); });

// ---- Back ----

struct BackCase {
    const char* what;
    bool change;
    std::string exchange;
    bool closes;
};
void PrintTo(const BackCase& c, std::ostream* out) { *out << c.what; }

class PetSkillBack : public PetSkillPages, public ::testing::WithParamInterface<BackCase> {};

TEST_P(PetSkillBack, BackStoresAChangedChoiceAndClosesOnlyWhenItIsStored) {
    const BackCase c = GetParam();
    Sample().skillExchange = c.exchange;
    ASSERT_TRUE(OpenSkills());
    if (c.change) {
        ASSERT_TRUE(TapCell(1));
        ASSERT_TRUE(Settle());
        ASSERT_TRUE(Press(PanelType_PetSkillWindow, "btn_Choose"));
        ASSERT_TRUE(Settle());
    }
    ClearEvents();
    ASSERT_TRUE(Press(PanelType_PetSkillWindow, "btn_Back"));
    ASSERT_NE(-1, HeardAt(VeyGame::GameEvent_UiCloseSound));
    Frames(5);
    ASSERT_TRUE(Settle());
    const auto sent = Sent(kExchangeCmd);
    ASSERT_EQ(c.change ? 1u : 0u, sent.size());
    if (c.change) {
        const PkgCS::CSPetSkillGridChangeReq& asked = sent[0]->body.CSPetSkillGridChangeReq;
        ASSERT_EQ(2u, asked.gridCount);
        EXPECT_EQ(1u, asked.grids[0].skillId);
        EXPECT_EQ(2u, asked.grids[1].skillId);
    } else {
        EXPECT_LT(HeardAt(VeyGame::GameEvent_UiCloseSound), HeardAt(VeyGame::GameEvent_PetBack));
    }
    EXPECT_EQ(!c.closes, PageShown(PanelType_PetSkillWindow));
    EXPECT_EQ(c.closes, PageShown(PanelType_PetOverview));
    if (c.change && !c.closes) {
        EXPECT_TRUE(SkillPage()->mChoice[2]) << "the edited choice stays";
    }
}

INSTANTIATE_TEST_SUITE_P(Choices, PetSkillBack,
                         ::testing::Values(BackCase{"unchanged", false, "accept", true},
                                           BackCase{"changed and stored", true, "accept", true},
                                           BackCase{"changed and refused", true, "refuse", false}),
                         [](const ::testing::TestParamInfo<BackCase>& info) { return CaseName(info.param.what); });

// ---- Reset choice ----

struct ResetCase {
    bool reset;
    bool chosen;  // skill 2 after the page shows again
};
void PrintTo(const ResetCase& c, std::ostream* out) { *out << (c.reset ? "reset" : "kept"); }

class PetSkillReset : public PetSkillPages, public ::testing::WithParamInterface<ResetCase> {};

TEST_P(PetSkillReset, ShowingAgainKeepsTheEditedChoiceUnlessTheChoiceIsReset) {
    const ResetCase c = GetParam();
    ASSERT_TRUE(OpenSkills());
    ASSERT_TRUE(TapCell(1));
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(Press(PanelType_PetSkillWindow, "btn_Choose"));
    ASSERT_TRUE(SkillPage()->mChoice[2]);
    // As when a page opened above it closes (reset false), or the overview opens it (true).
    SkillPage()->Hide(false);
    ASSERT_NE(nullptr, SkillPage()->mController);
    SkillPage()->mController->EnterPetSkillView(false, c.reset);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(c.reset, SkillPage()->mReloadSelection);
    EXPECT_EQ(c.chosen, SkillPage()->mChoice[2]);
    EXPECT_EQ(c.chosen, On(SkillUi().pan_Skill_picc_Skill[1]));
}

INSTANTIATE_TEST_SUITE_P(Flags, PetSkillReset, ::testing::Values(ResetCase{true, false}, ResetCase{false, true}),
                         [](const ::testing::TestParamInfo<ResetCase>& info) {
                             return std::string(info.param.reset ? "Reset" : "Kept");
                         });

// ---- The learn button ----

struct FreeLearnCase {
    std::uint32_t free;
    bool tag, number;
};
void PrintTo(const FreeLearnCase& c, std::ostream* out) { *out << c.free << " free learns"; }

class PetSkillFreeLearns : public PetSkillPages, public ::testing::WithParamInterface<FreeLearnCase> {};

TEST_P(PetSkillFreeLearns, TheLearnGroupShowsThePriceAndTheFreeLearns) {
    const FreeLearnCase c = GetParam();
    Sample().petFreeSkillLearns = c.free;
    ASSERT_TRUE(OpenSkills());
    EXPECT_TRUE(OnSkillPage("pan_HaveSkillBtn"));
    EXPECT_FALSE(OnSkillPage("pan_SkillFulltips"));
    EXPECT_EQ("50", SkillLabel("lab_CostNum"));
    EXPECT_EQ(c.tag, OnSkillPage("lab_HaveFreeSkilltag"));
    EXPECT_EQ(c.tag, OnSkillPage("lab_HaveFreeSkillheng"));
    EXPECT_EQ(c.number, OnSkillPage("lab_HaveFreeSkillNum"));
    if (c.number) {
        EXPECT_EQ(std::to_string(c.free), SkillLabel("lab_HaveFreeSkillNum"));
    }
}

INSTANTIATE_TEST_SUITE_P(Counts, PetSkillFreeLearns,
                         ::testing::Values(FreeLearnCase{0, false, false}, FreeLearnCase{1, true, false},
                                           FreeLearnCase{2, true, true}),
                         [](const ::testing::TestParamInfo<FreeLearnCase>& info) {
                             return "FreeLearns" + std::to_string(info.param.free);
                         });

TEST_F(PetSkillPages, EverySkillAtItsTopLevelHidesTheLearnGroup) {
    for (SamplePetSkill& skill : Sample().petSkills) skill.level = skill.maxLevel;
    ASSERT_TRUE(OpenSkills());
    EXPECT_FALSE(OnSkillPage("pan_HaveSkillBtn"));
    EXPECT_TRUE(OnSkillPage("pan_SkillFulltips"));
}

struct LearnRefusedCase {
    const char* what;
    std::uint32_t free;
    std::string learn;
    std::uint32_t sent;
};
void PrintTo(const LearnRefusedCase& c, std::ostream* out) { *out << c.what; }

class PetSkillLearnRefused : public PetSkillPages, public ::testing::WithParamInterface<LearnRefusedCase> {};

TEST_P(PetSkillLearnRefused, ARefusedLearnMakesTheButtonActiveAgain) {
    const LearnRefusedCase c = GetParam();
    Sample().petFreeSkillLearns = c.free;
    Sample().diamonds = 10;  // a learn costs 50
    Sample().skillLearn = c.learn;
    ASSERT_TRUE(OpenSkills());
    ASSERT_TRUE(Press(PanelType_PetSkillWindow, "btn_HaveSkill"));
    Frames(5);
    EXPECT_EQ(c.sent, Sent(kLearnCmd).size());
    EXPECT_TRUE(SkillUi().btn_HaveSkill->mEnable);
    EXPECT_EQ(0, SkillPage()->mLearnPhase);
}

INSTANTIATE_TEST_SUITE_P(Refusals, PetSkillLearnRefused,
                         ::testing::Values(LearnRefusedCase{"too few diamonds (-105)", 0, "accept", 0},
                                           LearnRefusedCase{"a free learn the server refuses", 1, "refuse", 1}),
                         [](const ::testing::TestParamInfo<LearnRefusedCase>& info) {
                             return CaseName(info.param.what);
                         });

}  // namespace
}  // namespace PetPagesTest
