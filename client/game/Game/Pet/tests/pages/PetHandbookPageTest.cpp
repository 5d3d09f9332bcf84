// The pet species handbook in the whole game: the species table (651) with the species the player
// ever owned (attribute 21), opened by the pet home's handbook button, tapped for the information
// panel and left by its back button.
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "GameEvent.h"
#include "PetPagesFrame.h"
#include "PetPagesTestSupport.h"
#include "PetPictureFrames.h"
#include "PetSpeciesHandbookImpl.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUILabelCondition.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoStringUtil.h"

namespace PetPagesTest {
namespace {

using VeyGame::PanelType_PetHome;
using VeyGame::PanelType_PetSpeciesHandbook;
using VeyGame::PetSpeciesHandbookImpl;

// Drives the species handbook through the whole game: signs in, opens the pet home, presses its
// handbook button and checks the page that results. The fixture's helpers read a cell's controls
// and turn frame names into frame references, so the tests can compare what is drawn with what the
// tables hold. The tests that alter the fake player's data do so before OpenHandbook, which runs
// the sign-in. Controls are read after the page is shown and its binder checked. Two suites run by
// parameter, over species counts and over ownership, and the rest use the sample's five species.
class PetHandbook : public PetPages {
protected:
    static PetSpeciesHandbookImpl* Book() { return PageOf<PetSpeciesHandbookImpl>(PanelType_PetSpeciesHandbook); }
    // Signed in, the pet home opened by the level result, and its handbook button pressed.
    ::testing::AssertionResult OpenHandbook() {
        // Each step returns its own failure at once, so a test reports the first step that went
        // wrong instead of a missing handbook later on.
        if (auto r = InLobby(); !r) return r;
        if (auto r = OpenHomeFromResult(); !r) return r;
        if (auto r = Press(PanelType_PetHome, "btn_tujian"); !r) return r;
        if (auto r = Settle(); !r) return r;
        // A press that lands does not prove that the page opened, so this is checked once the page
        // change has settled.
        if (!PageShown(PanelType_PetSpeciesHandbook)) return ::testing::AssertionFailure() << "no handbook";
        return ::testing::AssertionSuccess();
    }
    // The cell panel of handbook index (row times 4 plus column) while its row is live, else null.
    static ZoGUIControl* BookCell(int index) {
        return GridCell(ShownOn<VeyGame::PetHandBookBinder>(Book()).ListC_Pet, index);
    }
    // The search starts at the cell's panel because part names repeat: lab_pethead is found in the
    // cells and again in the information panel.
    template <class Control>
    static Control* InBookCell(int index, const std::string& name) {
        return VeyGame::FindControl<Control>(BookCell(index), name);
    }
    // Turns a frame name of the pet sprite into the reference a label reports. It returns a value,
    // so it can use EXPECT but not ASSERT: an unknown name marks the test failed and the test runs
    // on.
    static ZoGUIFrameRef AvatarFrame(const std::string& name) {
        std::uint32_t file = 0;
        std::int32_t frame = -1;
        EXPECT_TRUE(VeyGame::PetPictureFrames::FindFrame("PET01.zoSprite", name, file, frame)) << name;
        return ZoGUIFrameRef(file, static_cast<std::uint32_t>(frame));
    }
    static std::string NameEntry(const ZoGUILabelCondition* label) {
        if (label == nullptr || label->mRenderTextList.empty()) return "<none>";
        return ZoStringUtil::UnicodeToUTF8(label->mRenderTextList[0].mText);
    }
};

// ---- Rows by species count ----

struct HandbookCountCase {
    int species;
    // The row count the list must report, which is not simply the species divided by four: 0
    // species still expect one row, and 3 expect two although one would hold them.
    unsigned long rows;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// case type; otherwise the parameter is printed as raw bytes.
void PrintTo(const HandbookCountCase& c, std::ostream* out) { *out << c.species << " species"; }

class PetHandbookCount : public PetHandbook, public ::testing::WithParamInterface<HandbookCountCase> {};

TEST_P(PetHandbookCount, TheGridShowsEverySpeciesFourToARow) {
    const HandbookCountCase c = GetParam();
    // Both lists are emptied and refilled together, so every type in the species list has its row
    // of details.
    Sample().petSpecies.clear();
    Sample().petSpeciesInfo.clear();
    for (int i = 0; i < c.species; ++i) {
        SamplePetSpecies row;
        row.type = static_cast<std::uint32_t>(101 + i);
        // Attack rises with i, so the grid's ascending order is the order of insertion and cell 7
        // must show "Species 7".
        row.attack = static_cast<std::uint32_t>(10 + i);
        // Cycles through avatars 1 to 5: the ninth species, i = 8, gets 1 + 3 = 4.
        row.avatar = static_cast<std::uint32_t>(1 + i % 5);
        row.name = "Species " + std::to_string(i);
        Sample().petSpecies.push_back(row.type);
        Sample().petSpeciesInfo.push_back(row);
    }
    ASSERT_TRUE(OpenHandbook());
    ASSERT_TRUE(PageTest::Binds<VeyGame::PetHandBookBinder>(Book()));
    EXPECT_EQ(c.rows, ShownOn<VeyGame::PetHandBookBinder>(Book()).ListC_Pet->GetItemCount());
    // Covers every cell of the expected rows, including those past the last species: 9 species in
    // 3 rows leave cells 9 to 11, which must be hidden.
    for (int index = 0; index < 4 * static_cast<int>(c.rows); ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(index < c.species, On(BookCell(index)));
        if (index < c.species) {
            EXPECT_EQ("Species " + std::to_string(index),
                      NameEntry(InBookCell<ZoGUILabelCondition>(index, "labc_PetName")))
                << "in ascending attack power";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, PetHandbookCount,
                         ::testing::Values(HandbookCountCase{0, 1}, HandbookCountCase{3, 2}, HandbookCountCase{8, 2},
                                           HandbookCountCase{9, 3}),
                         [](const ::testing::TestParamInfo<HandbookCountCase>& info) {
                             return "Species" + std::to_string(info.param.species);
                         });

// ---- What a cell shows ----

TEST_F(PetHandbook, OwnedSpeciesShowTheirPictureAndTheOthersTheirShadow) {
    // The sample's order: Honey Puff (star 1, attack 1), Leaf Sprite (star 1, attack 8), Flame Cub,
    // Tide Turtle (owned once, no pet of it left) and Sun Drake (never owned).
    Sample().petSpeciesInfo[1].name = "%s<b>Leaf</b>";
    ASSERT_TRUE(OpenHandbook());
    struct BookRow {
        int index;
        std::string name;
        // The picture's index, one less than the star rating: a one-star species has 0.
        unsigned long star;
        std::string avatar;
    };
    // The number in a frame name follows the species, not the cell, so cell 0 shows Pet_5. Tide
    // Turtle keeps its normal picture because having owned it once is enough.
    const BookRow rows[] = {
        {0, "Honey Puff", 0, "Pet_5_Normal_Frame"}, {1, "%s<b>Leaf</b>", 0, "Pet_2_Normal_Frame"},
        {2, "Flame Cub", 1, "Pet_1_Normal_Frame"},  {3, "Tide Turtle", 2, "Pet_3_Normal_Frame"},
        {4, "Sun Drake", 3, "Pet_4_Shadow_Frame"},
    };
    for (const BookRow& row : rows) {
        SCOPED_TRACE(row.index);
        ASSERT_TRUE(PageTest::Binds<VeyGame::PetHandBookBinder>(Book()));
        ASSERT_TRUE(On(BookCell(row.index)));
        auto* name = InBookCell<ZoGUILabelCondition>(row.index, "labc_PetName");
        EXPECT_EQ(row.name, NameEntry(name));
        EXPECT_EQ(row.star, InBookCell<ZoGUIPictureCondition>(row.index, "picc_Star")->mIndex);
        // Drawn at the cell's 100 x 20: the pet pages' ratings of that size are their frames 0 to 4.
        EXPECT_TRUE(PageTest::ShowsListedIcon(InBookCell<ZoGUIPictureCondition>(row.index, "picc_Star"),
                                              static_cast<std::uint32_t>(row.star)));
        auto* avatar = InBookCell<ZoGUILabel>(row.index, "lab_pethead");
        EXPECT_TRUE(On(avatar));
        EXPECT_EQ(AvatarFrame(row.avatar), avatar->GetBackFrame());
        // The pet home's cells use parts with these names for level, queue and selection; a
        // species has none of these, so they stay off here.
        for (const char* hidden : {"labc_Petlv", "lab_bringtag", "pan_seleced", "pic_selecedBG", "lab_locked"}) {
            EXPECT_FALSE(On(InBookCell<ZoGUIControl>(row.index, hidden))) << hidden;
        }
    }
    // Five species on two rows of four leave cells 5 to 7 without a species.
    for (int index = 5; index < 8; ++index) EXPECT_FALSE(On(BookCell(index))) << index;
    EXPECT_FALSE(On(ShownOn<VeyGame::PetHandBookBinder>(Book()).pan_PetInfo));
    Frames(2);
    EXPECT_TRUE(Snapshot("pet-handbook"));
}

// ---- The information panel ----

struct HandbookPanelCase {
    bool owned;
    const char* avatar;
};
void PrintTo(const HandbookPanelCase& c, std::ostream* out) { *out << (c.owned ? "owned" : "not owned"); }

class PetHandbookPanel : public PetHandbook, public ::testing::WithParamInterface<HandbookPanelCase> {};

TEST_P(PetHandbookPanel, ATapShowsNameAttackAndGrowthAndTheConfirmButtonClosesIt) {
    const HandbookPanelCase c = GetParam();
    // Honey Puff heads the grid; its name holds a format and mark-up.
    Sample().petSpeciesInfo[4].name = "%s<i>Honey</i>";
    // The case without ownership still lists another species, so the shadow must come from 105
    // being absent and not from an empty list.
    Sample().petEverOwned = c.owned ? std::vector<std::uint32_t>{105} : std::vector<std::uint32_t>{101};
    ASSERT_TRUE(OpenHandbook());
    // Drops the sounds made while opening, so the click heard below belongs to the tap.
    ClearEvents();
    ASSERT_TRUE(Press(PanelType_PetSpeciesHandbook, "pan_Pet1"));
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Heard(VeyGame::GameEvent_UiClickSound));
    ASSERT_TRUE(PageTest::Binds<VeyGame::PetHandBookBinder>(Book()));
    const VeyGame::PetHandBookBinder info = ShownOn<VeyGame::PetHandBookBinder>(Book());
    ASSERT_TRUE(On(info.pan_PetInfo));
    EXPECT_EQ("%s<i>Honey</i>", Label("lab_PetName"));
    EXPECT_EQ("1", Label("lab_Attack"));
    EXPECT_EQ("0", Label("lab_Grow"));
    EXPECT_EQ(0u, info.picc_Star->mIndex);
    // The panel's rating is larger than the cell's, so the same star index has to resolve to a
    // different frame here.
    EXPECT_TRUE(PageTest::ShowsListedIcon(info.picc_Star, VeyGame::kPetStars1At120x24)) << "one star at its 120 x 24";
    EXPECT_TRUE(On(info.lab_pethead));
    EXPECT_EQ(AvatarFrame(c.avatar), info.lab_pethead->GetBackFrame());
    EXPECT_EQ(AvatarFrame(c.avatar), InBookCell<ZoGUILabel>(0, "lab_pethead")->GetBackFrame()) << "as in the cell";
    // A braced list in a range-based for needs a single element type, so each control is cast to
    // the common base class.
    for (ZoGUIControl* hidden :
         {static_cast<ZoGUIControl*>(info.lab_PetLv), static_cast<ZoGUIControl*>(info.lab_PetLvtips),
          static_cast<ZoGUIControl*>(info.pan_PetDetailInfo), static_cast<ZoGUIControl*>(info.pan_petlvprogress),
          static_cast<ZoGUIControl*>(info.btn_PetNameChange)}) {
        // Tells a part that is hidden from one that was never bound.
        ASSERT_NE(nullptr, hidden);
        EXPECT_FALSE(On(hidden)) << hidden->mName;
    }
    // The two cases draw different avatars, so one stored picture cannot serve both.
    if (c.owned) {
        EXPECT_TRUE(Snapshot("pet-handbook-info"));
    }

    // The tap has already posted a click sound; without this the check after the confirm button
    // would pass on that one.
    ClearEvents();
    ASSERT_TRUE(Press(PanelType_PetSpeciesHandbook, "btn_comfirm"));
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Heard(VeyGame::GameEvent_UiClickSound));
    EXPECT_FALSE(On(info.pan_PetInfo));
    EXPECT_TRUE(PageShown(PanelType_PetSpeciesHandbook));
}

INSTANTIATE_TEST_SUITE_P(Ownership, PetHandbookPanel,
                         ::testing::Values(HandbookPanelCase{true, "Pet_5_Normal_Frame"},
                                           HandbookPanelCase{false, "Pet_5_Shadow_Frame"}),
                         [](const ::testing::TestParamInfo<HandbookPanelCase>& info) {
                             // GoogleTest allows letters, digits and underscores in these names,
                             // so the "not owned" of PrintTo, with its space, cannot be reused.
                             return std::string(info.param.owned ? "Owned" : "NotOwned");
                         });

// ---- Back ----

TEST_F(PetHandbook, BackPostsTheBackSoundBeforeGoingOneStepDown) {
    ASSERT_TRUE(OpenHandbook());
    ClearEvents();
    ASSERT_TRUE(Press(PanelType_PetSpeciesHandbook, "btn_Back"));
    const long back = HeardAt(VeyGame::GameEvent_UiCloseSound);
    // HeardAt gives -1 for an event that was not posted, and -1 would pass the order check below
    // against any event heard. A missing PetBack needs no such check, since no position is less
    // than -1.
    ASSERT_NE(-1, back);
    EXPECT_LT(back, HeardAt(VeyGame::GameEvent_PetBack)) << "297 before 450";
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(PageShown(PanelType_PetSpeciesHandbook));
    EXPECT_TRUE(PageShown(PanelType_PetHome));
}

}  // namespace
}  // namespace PetPagesTest
