// The pet home grid in the whole game: the sample player's pets (649 with the pack's capacity,
// the species table 651 with star levels, an experience pet and one at its maximum level), opened
// as the level result's pet button opens it, tapped by open state and left by its buttons.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GameEvent.h"
#include "PetDetailInfoImpl.h"
#include "PetHomeWindowComp.h"
#include "PetPagesTestSupport.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUILabelCondition.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoStringUtil.h"

namespace PetPagesTest {
namespace {

using VeyGame::PanelType_PetDetailInfo;
using VeyGame::PanelType_PetHome;
using VeyGame::PanelType_PetOverview;
using VeyGame::PanelType_PetSpeciesHandbook;
using VeyGame::PanelType_PetSummon;
using VeyGame::PetDetailInfoImpl;

std::string Condition(const ZoGUILabelCondition* label, std::size_t entry) {
    if (label == nullptr || entry >= label->mRenderTextList.size()) return "<none>";
    return ZoStringUtil::UnicodeToUTF8(label->mRenderTextList[entry].mText);
}

// ---- Rows by pack size ----

struct PackCase {
    int pets;
    unsigned long rows;
    // Expected up to and including four pets, the number that fits in one row; the fifth pet adds
    // a row and takes the panel away.
    bool fewPetsPanel;
};
// Must stay in the namespace of PackCase, where GoogleTest looks it up to print the parameter in
// failure messages.
void PrintTo(const PackCase& c, std::ostream* out) { *out << c.pets << " pets"; }

class PetHomePack : public PetPages, public ::testing::WithParamInterface<PackCase> {};

TEST_P(PetHomePack, TheGridHasOneRowPerFourPetsAndTheFewPetsPanelShowsUpToFour) {
    const PackCase c = GetParam();
    Sample().pets.clear();
    for (int i = 0; i < c.pets; ++i) {
        // Ids start at 10 and differ by pet, while species and level are the same for all, so the
        // number of pets is what separates the cases.
        Sample().pets.push_back(MakePet(static_cast<std::uint32_t>(10 + i), 101, 5, "P" + std::to_string(i), i == 0));
    }
    ASSERT_TRUE(InLobby());
    ASSERT_TRUE(OpenHomeFromResult());
    ASSERT_TRUE(PageTest::Binds<VeyGame::PetBinder>(Home()));
    EXPECT_EQ(c.rows, ShownOn<VeyGame::PetBinder>(Home()).ListC_Pet->GetItemCount());
    // Eight cells are the two rows of the largest case, so the smaller cases also ask about cells
    // whose row does not exist.
    for (int index = 0; index < 8; ++index) {
        // The grid is asked for a cell only when its row is expected. With 4 pets in 1 row, index
        // 5 gives 5 / 4 = 1, which is not below 1, so the cell counts as hidden.
        const bool live = static_cast<unsigned long>(index / 4) < c.rows;
        EXPECT_EQ(index < c.pets, live && On(HomeCell(index))) << "cell " << index;
    }
    EXPECT_EQ(c.fewPetsPanel, On(ShownOn<VeyGame::PetBinder>(Home()).pan_less4));
    EXPECT_TRUE(On(ShownOn<VeyGame::PetBinder>(Home()).btn_tujian));
}

INSTANTIATE_TEST_SUITE_P(Sizes, PetHomePack,
                         ::testing::Values(PackCase{0, 1, true}, PackCase{4, 1, true}, PackCase{5, 2, false}),
                         [](const ::testing::TestParamInfo<PackCase>& info) {
                             return "Pets" + std::to_string(info.param.pets);
                         });

// ---- What a cell shows ----

TEST_F(PetPages, EachCellShowsNameLevelStarsMaximumMarkAndTheQueueLook) {
    // Pet 4 is at its species' maximum level and named with a format and mark-up; pet 5 is an
    // experience pet at its maximum level.
    Sample().pets[1].name = "%s<b>Clo</b>";
    ASSERT_TRUE(InLobby());
    ASSERT_TRUE(OpenHomeFromResult());
    ASSERT_TRUE(PageTest::Binds<VeyGame::PetBinder>(Home()));
    EXPECT_TRUE(On(ShownOn<VeyGame::PetBinder>(Home()).pan_less4)) << "three pets";

    // What a cell must show; star is the picture's index, one below the number of stars, so
    // Sparky's two stars are 1.
    struct CellRow {
        int index;
        std::string name;
        std::string level;
        unsigned long star;
        bool maxMark;
        bool queued;
    };
    // The maximum belongs to the species, so Clover is marked at level 10 while Sparky at 12 is
    // not. Honey is at its maximum too but gets no mark, being an experience pet.
    const CellRow rows[] = {
        {0, "Sparky", "Lv12", 1, false, true},
        {1, "%s<b>Clo</b>", "Lv10", 0, true, false},
        {2, "Honey", "Lv1", 0, false, false},
    };
    for (const CellRow& row : rows) {
        SCOPED_TRACE(row.index);
        ASSERT_TRUE(On(HomeCell(row.index)));
        auto* name = InCell<ZoGUILabelCondition>(row.index, "labc_PetName");
        auto* level = InCell<ZoGUILabelCondition>(row.index, "labc_Petlv");
        auto* stars = InCell<ZoGUIPictureCondition>(row.index, "picc_Star");
        // The checks below read through these pointers, so a missing part has to end the test
        // here.
        ASSERT_TRUE(name != nullptr && level != nullptr && stars != nullptr) << "a cell's name, level and stars";
        EXPECT_EQ(row.name, Condition(name, 0));
        // The label holds the text once for each look and mIndex picks the one drawn. Both entries
        // must be filled, or the name would vanish when the pet enters or leaves the queue.
        EXPECT_EQ(row.name, Condition(name, 1));
        EXPECT_EQ(row.level, Condition(level, 0));
        EXPECT_EQ(row.level, Condition(level, 1));
        EXPECT_EQ(row.queued ? 1u : 0u, name->mIndex);
        EXPECT_EQ(row.queued ? 1u : 0u, level->mIndex);
        EXPECT_EQ(row.star, stars->mIndex);
        EXPECT_EQ(row.maxMark, On(InCell<ZoGUILabel>(row.index, "lab_Maxlv")));
        EXPECT_EQ(row.queued, On(InCell<ZoGUILabel>(row.index, "lab_bringtag")));
        EXPECT_EQ(row.queued, On(InCell<ZoGUIPicture>(row.index, "pic_selecedBG")));
        // The two backgrounds exclude each other: a cell shows one of them, by whether its pet is
        // queued.
        EXPECT_EQ(!row.queued, On(InCell<ZoGUIPicture>(row.index, "pic_unselcedBG")));
        EXPECT_TRUE(On(InCell<ZoGUILabel>(row.index, "lab_pethead")));
        EXPECT_FALSE(On(InCell<ZoGUIPanel>(row.index, "pan_seleced")));
        EXPECT_FALSE(On(InCell<ZoGUILabel>(row.index, "lab_locked")));
    }
    // The row is live, since three pets need it, so this cell exists and has to be hidden by
    // itself.
    EXPECT_FALSE(On(HomeCell(3))) << "beyond the owned pets";
    Frames(2);
    EXPECT_TRUE(Snapshot("pet-home"));
}

// ---- Taps by open state ----

TEST_F(PetPages, ATapOpensTheDetailPopUpByOpenStateOrPutsThePetIntoTheQueue) {
    ASSERT_TRUE(InLobby());
    ASSERT_TRUE(OpenHomeFromResult());
    VeyGame::PetHomeWindowComp* pets = Home()->mController;
    ASSERT_NE(nullptr, pets);

    // Open states 0 and 2: the detail pop-up in mode 2 (queued) or 3, or in mode 1; unpushed.
    struct TapRow {
        int state;
        const char* cell;
        int mode;
    };
    // State 0 gives a queued pet and an unqueued one different modes. State 2 gives mode 1 to
    // both, so Pet1, which is queued, appears under each state.
    const TapRow taps[] = {{0, "pan_Pet1", 2}, {0, "pan_Pet2", 3}, {2, "pan_Pet1", 1}, {2, "pan_Pet3", 1}};
    for (const TapRow& tap : taps) {
        SCOPED_TRACE(std::to_string(tap.state) + " " + tap.cell);
        pets->EnterPetMainHome(tap.state, false);
        ASSERT_TRUE(Settle());
        // Taken after the grid has been entered again and before the tap, so that any difference
        // could come only from the pop-up.
        const std::size_t depth = pets->GetWndStack().size();
        ClearEvents();
        ASSERT_TRUE(Press(PanelType_PetHome, tap.cell));
        EXPECT_TRUE(Heard(VeyGame::GameEvent_UiClickSound));
        auto* detail = PageOf<PetDetailInfoImpl>(PanelType_PetDetailInfo);
        ASSERT_TRUE(PageShown(PanelType_PetDetailInfo));
        EXPECT_EQ(tap.mode, detail->mButtonMode);
        EXPECT_EQ(depth, pets->GetWndStack().size()) << "the pop-up is not pushed";
        // The pop-up lies over the grid and would take the next press, so it is hidden before the
        // next row.
        detail->Hide(false);
    }
    // None of the four taps may have asked for a queue change; this also makes the count of one
    // further down belong to the tap in state 1.
    EXPECT_TRUE(Sent(PkgCS::kCmdPetColumnSetReq).empty());

    // Open state 1: no handbook, no few-pets panel; a queued pet does nothing, another goes into
    // slot 0, and the accepted change goes back to the overview.
    pets->EnterPetMainHome(1, true);
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(PageTest::Binds<VeyGame::PetBinder>(Home()));
    EXPECT_FALSE(On(ShownOn<VeyGame::PetBinder>(Home()).btn_tujian));
    // Three pets would normally show this panel, so here it is the open state that keeps it away.
    EXPECT_FALSE(On(ShownOn<VeyGame::PetBinder>(Home()).pan_less4));
    ASSERT_TRUE(Press(PanelType_PetHome, "pan_Pet1"));
    // A request needs some frames to reach the fake server; checking at once would find nothing
    // even if one were on its way.
    Frames(2);
    EXPECT_TRUE(Sent(PkgCS::kCmdPetColumnSetReq).empty()) << "already in the queue";
    EXPECT_FALSE(PageShown(PanelType_PetDetailInfo));
    ASSERT_TRUE(Press(PanelType_PetHome, "pan_Pet2"));
    Frames(3);
    const auto sent = Sent(PkgCS::kCmdPetColumnSetReq);
    ASSERT_EQ(1u, sent.size());
    const PkgCS::CSPetColumnSetReq& asked = sent[0]->body.CSPetColumnSetReq;
    ASSERT_EQ(1u, asked.columnCount);
    // The second cell holds pet 4: the request carries the pet's id, not its place in the grid.
    EXPECT_EQ(4u, asked.columns[0].petId);
    EXPECT_EQ(0u, asked.columns[0].slotIndex);
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(PageShown(PanelType_PetHome));
    EXPECT_TRUE(PageShown(PanelType_PetOverview));

    // The grid shows the new queue when it opens again.
    pets->EnterPetMainHome(0, true);
    ASSERT_TRUE(Settle());
    // Pet 4 is still in the second cell: the queue change moves the mark from cell 0 to cell 1 and
    // leaves the order of the pets alone.
    EXPECT_TRUE(On(InCell<ZoGUILabel>(1, "lab_bringtag")));
    EXPECT_FALSE(On(InCell<ZoGUILabel>(0, "lab_bringtag")));
}

TEST_F(PetPages, ARefusedQueueChangeLeavesTheGridOpen) {
    // Makes the fake server turn the queue change down; set before the sign-in, like the other
    // changes to the sample.
    Sample().petEquip = "refuse";
    ASSERT_TRUE(InLobby());
    ASSERT_TRUE(OpenHomeFromResult());
    Home()->mController->EnterPetMainHome(1, true);
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(Press(PanelType_PetHome, "pan_Pet3"));
    Frames(3);
    // Proves that the tap did send its request. Without this the test would also pass if the tap
    // did nothing.
    ASSERT_EQ(1u, Sent(PkgCS::kCmdPetColumnSetReq).size());
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(PageShown(PanelType_PetHome));
    EXPECT_TRUE(On(InCell<ZoGUILabel>(0, "lab_bringtag"))) << "the queue is unchanged";
    EXPECT_FALSE(On(InCell<ZoGUILabel>(2, "lab_bringtag")));
}

// ---- Buttons ----

TEST_F(PetPages, TheButtonsGoBackToTheHandbookAndToTheSummonPage) {
    ASSERT_TRUE(InLobby());
    ASSERT_TRUE(OpenHomeFromResult());
    // Kept for the whole test, because the controller goes on opening pages after the grid itself
    // has closed.
    VeyGame::PetHomeWindowComp* pets = Home()->mController;

    ClearEvents();
    ASSERT_TRUE(Press(PanelType_PetHome, "btn_Back"));
    const long back = HeardAt(VeyGame::GameEvent_UiCloseSound);
    // A sound that was not heard gives -1, which would pass the order check below, so it is ruled
    // out first.
    ASSERT_NE(-1, back);
    EXPECT_LT(back, HeardAt(VeyGame::GameEvent_PetBack)) << "297 before 450";
    ASSERT_TRUE(Settle());
    // Opened over the overview by the result, the grid goes back past it and out.
    EXPECT_FALSE(PageShown(PanelType_PetHome));
    EXPECT_FALSE(PageShown(PanelType_PetOverview));
    EXPECT_TRUE(Heard(VeyGame::GameEvent_PetPagesClosed));

    // As the overview's pets button opens it.
    VeyGame::PostPetEntityEvent(420);
    // Pushed onto the stack above the overview, which gives the back button a page to return to.
    pets->EnterPetMainHome(0, true);
    ASSERT_TRUE(Settle());
    // The first part ended with PetPagesClosed; that event has to be forgotten for the check that
    // it is not posted this time.
    ClearEvents();
    ASSERT_TRUE(Press(PanelType_PetHome, "btn_Back"));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(PageShown(PanelType_PetHome));
    EXPECT_TRUE(PageShown(PanelType_PetOverview)) << "one step down the stack";
    EXPECT_FALSE(Heard(VeyGame::GameEvent_PetPagesClosed));

    pets->EnterPetMainHome(0, true);
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(Press(PanelType_PetHome, "btn_tujian"));
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(PageShown(PanelType_PetSpeciesHandbook));
    EXPECT_FALSE(PageShown(PanelType_PetHome));
    // Compares the window's type alone, leaving its state open; the summon page below is checked
    // for both.
    EXPECT_EQ(VeyGame::kWndHandBook, pets->GetCurrentWnd().type);

    // Posts the event that the handbook's back button ends in, so this step does not depend on
    // that page's controls.
    VeyGame::PostPetEntityEvent(VeyGame::GameEvent_PetBack);
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(PageShown(PanelType_PetHome));
    // Despite its name this button leads to the summon page, not to an upgrade.
    ASSERT_TRUE(Press(PanelType_PetHome, "btn_LevelUP"));
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(PageShown(PanelType_PetSummon));
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ((VeyGame::PetWndInfo{VeyGame::kWndSummon, 0}), pets->GetCurrentWnd());
}

}  // namespace
}  // namespace PetPagesTest
