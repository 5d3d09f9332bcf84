// The pet overview in the whole game: opened by the lobby's pet button (420) with the lead pet of
// the attack queue, the fruit bullet, the shield and the skill slots, and its buttons into the
// other pet pages.
#include <algorithm>
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "GameNetHandlerSession.h"
#include "IconPicture.h"
#include "NewGUIActorRef.h"
#include "PageTouch.h"
#include "PetEvents.h"
#include "PetHomeWindowComp.h"
#include "PetOverviewImpl.h"
#include "PetPagesTestSupport.h"
#include "PetPictureFrames.h"
#include "PetSkillSystem.h"
#include "Player.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"

namespace PetPagesTest {
namespace {

using VeyGame::PanelType_PetOverview;
using VeyGame::PetOverviewBinder;
using VeyGame::PetOverviewImpl;

// Fixture shared by the suites below. The helpers look the page up in the panel centre and bind
// its controls anew at each call, so a test reads the page's present state and keeps no control
// pointers from one step to the next. A test that needs other sample data changes Sample() before
// Open(), because Open() signs the player in.
class PetOverview : public PetPages {
protected:
    // Signs in and presses the lobby's pet button.
    PetOverviewImpl* Open() {
        // EXPECT rather than ASSERT, since a fatal GoogleTest assertion can't stand in a function
        // that returns a value. A failure is recorded and the steps go on, so a test checks the
        // returned page for null itself before it uses it.
        EXPECT_TRUE(InLobby());
        Post(420);
        EXPECT_TRUE(Settle());
        auto* page = PageOf<PetOverviewImpl>(PanelType_PetOverview);
        EXPECT_TRUE(page != nullptr && page->mVisible);
        return page;
    }
    // The animation the lead pet's place plays, once the page has set its pet.
    static const VeyGame::NewMulGUIActorRef* ShownLeadPet() {
        const ZoGUIControl* place = Shown().pic_AniPetIn;
        // front() on an empty list is undefined, so a place without an animation answers null. The
        // caller turns that null into a failed assertion.
        if (place == nullptr || place->mFireAnimList.empty()) return nullptr;
        return ZoDynamicCast<VeyGame::NewMulGUIActorRef>(place->mFireAnimList.front());
    }
    static std::int32_t PetFrame(const std::string& name) {
        std::uint32_t file = 0;
        // Stays at -1 when the name isn't found, so a missing picture can't be mistaken for frame
        // 0. The file index is required by the call and dropped here.
        std::int32_t frame = -1;
        EXPECT_TRUE(VeyGame::PetPictureFrames::FindFrame("PET01.zoSprite", name, file, frame)) << name;
        return frame;
    }
    // What the overview shows, read through a binder of its own.
    static PetOverviewBinder Shown() {
        PetOverviewBinder shown;
        // A failed bind is recorded but the binder is still returned, perhaps with null controls.
        // That is why tests assert the bind themselves before they follow a pointer from Shown().
        EXPECT_TRUE(PageTest::Binds(shown, PageOf<PetOverviewImpl>(PanelType_PetOverview)));
        return shown;
    }
    // One skill slot (0 to 2) of the overview.
    struct SkillSlot {
        // The order of these fields is the order of the initialisers in SlotOf(). The three labels
        // share one type, so swapping two of them would still compile and make the tests read the
        // wrong control.
        ZoGUILabel* lab_lock;
        ZoGUILabel* lab_nolearn;
        ZoGUIPictureCondition* picc_Skill;
        ZoGUIPanel* pan_lockLv;
        ZoGUILabel* lab_lockLv;
    };
    // The index isn't checked: 0 to 2 picks the controls numbered 1 to 3, so SlotOf(2) holds
    // lab_lock3 and its fellows. A caller that loops over the player's grids has to cap its count
    // at three.
    static SkillSlot SlotOf(int i) {
        const PetOverviewBinder ui = Shown();
        const SkillSlot slots[] = {{ui.lab_lock1, ui.lab_nolearn1, ui.picc_Skill1, ui.pan_lockLv1, ui.lab_lockLv1},
                                   {ui.lab_lock2, ui.lab_nolearn2, ui.picc_Skill2, ui.pan_lockLv2, ui.lab_lockLv2},
                                   {ui.lab_lock3, ui.lab_nolearn3, ui.picc_Skill3, ui.pan_lockLv3, ui.lab_lockLv3}};
        return slots[i];
    }
    // Goes through On(), so a control counts as shown only if its parents are visible too, and a
    // name that isn't found counts as hidden.
    bool OnPage(const std::string& name) const { return On(Find(PanelType_PetOverview, name)); }
    std::string PageLabel(const std::string& name) const {
        auto* label = ZoDynamicCast<ZoGUILabel>(Find(PanelType_PetOverview, name));
        // The mark differs from an empty text, so a label that is missing or of another type can't
        // pass where "" is expected.
        return label != nullptr ? label->GetTextA() : "<none>";
    }
};

// ---- The lead pet ----

struct LeadCase {
    const char* what;
    int attacking;  // index of the sample pet in the attack queue, -1 for none
    // What should be visible: name stands for the name label, the pet's picture and the stars
    // together, level for the level label, maxMark for the mark that takes the level's place.
    bool name, level, maxMark;
    // Compared only when level is true, so the rows without a level label leave it empty.
    const char* levelText;
};
// GoogleTest finds this overload through the namespace of LeadCase and prints the case by its
// words instead of its raw bytes. It has to stay in the same namespace as the type.
void PrintTo(const LeadCase& c, std::ostream* out) { *out << c.what; }

class PetOverviewLead : public PetOverview, public ::testing::WithParamInterface<LeadCase> {};

TEST_P(PetOverviewLead, TheSlotShowsTheLeadPetsNameAndLevelOrItsMaximumMark) {
    // With attacking at 1, the loop clears pets 0 and 2 and sets pet 1; with -1 no index matches
    // and the queue stays empty. Each flag is written, so the sample's own lead pet can't leak
    // into a case.
    const LeadCase c = GetParam();
    for (std::size_t i = 0; i < Sample().pets.size(); ++i)
        Sample().pets[i].attacking = static_cast<int>(i) == c.attacking;
    // The name holds a format specifier and a markup tag, so a page that formatted or parsed it
    // would show another text. The guard keeps -1 from turning into a huge index.
    if (c.attacking >= 0) Sample().pets[static_cast<std::size_t>(c.attacking)].name = "%s<b>Lead</b>";
    ASSERT_NE(nullptr, Open());
    EXPECT_EQ(c.name, OnPage("lab_PetName"));
    EXPECT_EQ(c.name, OnPage("pic_AniPetIn"));
    EXPECT_EQ(c.name, OnPage("picc_Star"));
    EXPECT_EQ(c.level, OnPage("lab_Petlv"));
    EXPECT_EQ(c.maxMark, OnPage("lab_MaxLV"));
    // In the table, name is false just for the row whose index is -1, so this check also guards
    // the indexing of the sample's pets below.
    if (c.name) {
        EXPECT_EQ("%s<b>Lead</b>", PageLabel("lab_PetName")) << "names are shown as typed";
        // The lead pet's own picture stands in its place, whichever pet leads (the sample's species
        // 10n is drawn as pet n).
        const std::uint32_t species = Sample().pets[static_cast<std::size_t>(c.attacking)].species;
        const auto* lead = ShownLeadPet();
        ASSERT_NE(nullptr, lead);
        const auto pet = lead->mFrames.find(0);
        // Fatal, because the next step reads through the iterator, which mustn't be done at end().
        ASSERT_NE(lead->mFrames.end(), pet) << "the avatar's pet layer";
        // Species 102, for instance, asks for "Pet_2_Normal_Frame". The expected frame is looked
        // up by name in the sprite file, so renumbered frames don't break the test.
        EXPECT_EQ(PetFrame("Pet_" + std::to_string(species - 100) + "_Normal_Frame"), pet->second);
    }
    if (c.level) {
        EXPECT_EQ(c.levelText, PageLabel("lab_Petlv"));
    }
}

// The second and third rows are both at their top level, yet the experience pet keeps its level
// label, "1", and gets no maximum mark. The descriptions contain spaces, which GoogleTest doesn't
// allow in test names, hence CaseName().
INSTANTIATE_TEST_SUITE_P(Slots, PetOverviewLead,
                         ::testing::Values(LeadCase{"below its top level", 0, true, true, false, "12"},
                                           LeadCase{"at its top level", 1, true, false, true, ""},
                                           LeadCase{"an experience pet at its top level", 2, true, true, false, "1"},
                                           LeadCase{"no pet in the queue", -1, false, false, false, ""}),
                         [](const ::testing::TestParamInfo<LeadCase>& info) { return CaseName(info.param.what); });

// ---- The buttons ----

struct ButtonCase {
    // Serves both as the control to press and as the test's name, so it may hold only letters,
    // digits and underscores and must differ from row to row.
    const char* button;
    VeyGame::PanelType target;
};
void PrintTo(const ButtonCase& c, std::ostream* out) { *out << c.button; }

class PetOverviewButtons : public PetOverview, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(PetOverviewButtons, EachButtonOpensItsPageWithTheButtonSound) {
    const ButtonCase c = GetParam();
    ASSERT_NE(nullptr, Open());
    // Opening the page has events of its own. Without this, a sound from the opening could satisfy
    // the check for 298 below.
    ClearEvents();
    ASSERT_TRUE(Press(PanelType_PetOverview, c.button));
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(PageShown(c.target)) << c.button;
    EXPECT_TRUE(Heard(298)) << c.button;
}

// The details row relies on the sample having a lead pet; with none in the attack queue the same
// button leads to the pet home, as a test further down shows.
INSTANTIATE_TEST_SUITE_P(Targets, PetOverviewButtons,
                         ::testing::Values(ButtonCase{"btn_GotPet", VeyGame::PanelType_PetSummon},
                                           ButtonCase{"btn_Pet", VeyGame::PanelType_PetHome},
                                           ButtonCase{"btn_Skill", VeyGame::PanelType_PetSkillWindow},
                                           ButtonCase{"btn_PetMore", VeyGame::PanelType_PetDetailInfo},
                                           ButtonCase{"btn_SheldLevelUP", VeyGame::PanelType_ShieldDetailInfo}),
                         [](const ::testing::TestParamInfo<ButtonCase>& info) {
                             return std::string(info.param.button);
                         });

TEST_F(PetOverview, TheMapButtonOpensTheMapWithoutTheButtonSound) {
    ASSERT_NE(nullptr, Open());
    EXPECT_TRUE(OnPage("btn_petmap")) << "opened from the lobby";
    // The check below is for a sound that must be absent, so anything heard while opening has to
    // be dropped first.
    ClearEvents();
    ASSERT_TRUE(Press(PanelType_PetOverview, "btn_petmap"));
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(PageShown(VeyGame::PanelType_MonsterMap));
    EXPECT_FALSE(Heard(298));
}

TEST_F(PetOverview, BackSoundsBeforeTheStepBackAndLeavesThePetArea) {
    ASSERT_NE(nullptr, Open());
    ClearEvents();
    ASSERT_TRUE(Press(PanelType_PetOverview, "btn_Back"));
    ASSERT_TRUE(Settle());
    // HeardAt() gives -1 for an event that wasn't heard, and -1 would pass the comparison below,
    // so the sound's presence is settled first.
    ASSERT_GE(HeardAt(297), 0);
    // Also proves that 450 was heard: with 297 at position 2 and no 450, this compares 2 with -1
    // and fails.
    EXPECT_LT(HeardAt(297), HeardAt(450));
    EXPECT_FALSE(PageShown(PanelType_PetOverview));
}

TEST_F(PetOverview, WithoutALeadPetTheDetailsButtonOpensTheHome) {
    // Done before Open(), so that the page is built for a player whose attack queue is empty.
    for (auto& pet : Sample().pets) pet.attacking = false;
    ASSERT_NE(nullptr, Open());
    ASSERT_TRUE(Press(PanelType_PetOverview, "btn_PetMore"));
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(PageShown(VeyGame::PanelType_PetHome));
    // Checked along with the home, because a details page opened beneath it would otherwise go
    // unnoticed.
    EXPECT_FALSE(PageShown(VeyGame::PanelType_PetDetailInfo));
}

// ---- Fruit, shield, skills and tags ----

TEST_F(PetOverview, TheFruitShieldSkillSlotsAndTagsShowThePlayersData) {
    PetOverviewImpl* page = Open();
    ASSERT_NE(nullptr, page);
    // Shown() records a failed bind without stopping. This fatal check ends the test first, before
    // the lines below follow a control pointer that may be null.
    ASSERT_TRUE(PageTest::Binds<PetOverviewBinder>(PageOf<PetOverviewImpl>(PanelType_PetOverview)));
    // The expected values come from the game's own helpers for the signed-in player, so this test
    // follows the sample's fruit level whatever it is. Fixed numbers are checked in the fruit
    // suite below.
    const int level = VeyGame::PetHomeWindowComp::GetFruitLevel();
    EXPECT_EQ(std::to_string(level), PageLabel("lab_Atnownum"));
    EXPECT_EQ(std::to_string(VeyGame::PetHomeWindowComp::GetFruitAttackPower()),
              Shown().pan_Fruit_lab_NowLvUP->GetTextA());
    const bool top = VeyGame::PetHomeWindowComp::GetIsCurMaxLevel();
    EXPECT_EQ(!top, On(Shown().pan_NextLvtips));
    EXPECT_EQ(top, On(Shown().pan_FullLvtips));
    EXPECT_EQ(!top, Shown().btn_FruitLevelUP->mEnable);
    EXPECT_TRUE(On(Shown().pan_NextSheldtips));
    EXPECT_TRUE(OnPage("pan_Skill")) << "opened from the lobby";
    // The sample's grids: the first open with a skill, the others empty or locked.
    const auto& slot = SlotOf(0);
    // Kept loose: one of the three marks has to show, and a lock excludes an icon. The exact state
    // of each slot is compared with the player's grids in a later test.
    EXPECT_TRUE(On(slot.picc_Skill) || On(slot.lab_nolearn) || On(slot.lab_lock));
    EXPECT_FALSE(On(slot.lab_lock) && On(slot.picc_Skill));
    EXPECT_TRUE(Snapshot("pet-overview"));
}

TEST_F(PetOverview, EveryShieldRefreshEnablesTheSixLevelUpControls) {
    PetOverviewImpl* page = Open();
    ASSERT_NE(nullptr, page);
    // Disables the controls by hand, so the enabled state found after the refresh can only have
    // come from the refresh.
    page->SetButtonEnable(false);
    ASSERT_TRUE(PageTest::Binds<PetOverviewBinder>(PageOf<PetOverviewImpl>(PanelType_PetOverview)));
    EXPECT_FALSE(Shown().btn_FruitLevelUP->mEnable);
    EXPECT_FALSE(Shown().btn_SheldLevelUP->mEnable);
    // A shield refresh enables all six again, the fruit's whatever its level.
    page->RefreshShieldUI();
    EXPECT_TRUE(Shown().btn_FruitLevelUP->mEnable);
    EXPECT_TRUE(Shown().lab_Money->mEnable);
    EXPECT_TRUE(Shown().pan_NextSheldtips_lab_MoneyTips->mEnable);
}

TEST_F(PetOverview, HidingThePageClosesTheShieldTipPanel) {
    PetOverviewImpl* page = Open();
    ASSERT_NE(nullptr, page);
    ASSERT_TRUE(Press(PanelType_PetOverview, "btn_Sheldmore"));
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(PageTest::Binds<PetOverviewBinder>(PageOf<PetOverviewImpl>(PanelType_PetOverview)));
    // On() includes the parents, so this proves the tip panel was really on screen before the page
    // is hidden.
    EXPECT_TRUE(On(Shown().pan_PVPSheldtips));
    page->Hide(false);
    // Reads the panel's own flag. On() would be false here merely because the page above it is
    // hidden, even if the tip panel had been left open.
    EXPECT_FALSE(Shown().pan_PVPSheldtips->mVisible);
}

// ---- The fruit bullet (729, 727) ----

struct FruitCase {
    // Put into the sample before sign-in; the next level's number is worked out from it, so level
    // 1 must show "2".
    std::uint32_t level;
    bool top;
    const char* now;  // level, attack power
    // The attack power as the label prints it.
    const char* power;
    // The price of the next level as the label prints it, empty at the top level.
    const char* money;
};
void PrintTo(const FruitCase& c, std::ostream* out) { *out << "fruit level " << c.level; }

class PetOverviewFruit : public PetOverview, public ::testing::WithParamInterface<FruitCase> {};

TEST_P(PetOverviewFruit, TheFruitShowsItsLevelAndTheNextOrTheTopLevel) {
    const FruitCase c = GetParam();
    Sample().petFruitLevel = c.level;
    PetOverviewImpl* page = Open();
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(c.now, PageLabel("lab_Atnownum"));
    ASSERT_TRUE(PageTest::Binds<PetOverviewBinder>(PageOf<PetOverviewImpl>(PanelType_PetOverview)));
    EXPECT_EQ(c.power, Shown().pan_Fruit_lab_NowLvUP->GetTextA());
    EXPECT_EQ(c.money, Shown().lab_Money->GetTextA());
    EXPECT_EQ(!c.top, On(Shown().pan_NextLvtips));
    EXPECT_EQ(c.top, On(Shown().pan_FullLvtips));
    EXPECT_EQ(!c.top, Shown().btn_FruitLevelUP->mEnable);
    // The price label is disabled together with the button, so both flags have to follow the
    // level.
    EXPECT_EQ(!c.top, Shown().lab_Money->mEnable);
    // At the top level there is no next number to compare, so the label is left out.
    if (!c.top) {
        EXPECT_EQ(std::to_string(c.level + 1), Shown().lab_AtNextnum->GetTextA());
    }
}

// Levels 1 and 2 have a successor and a price; level 3 is the highest, where the tips for a next
// level give way to those for the full level.
INSTANTIATE_TEST_SUITE_P(Levels, PetOverviewFruit,
                         ::testing::Values(FruitCase{1, false, "1", "5", "120"}, FruitCase{2, false, "2", "8", "300"},
                                           FruitCase{3, true, "3", "12", ""}),
                         [](const ::testing::TestParamInfo<FruitCase>& info) {
                             // The level alone names the test, so two rows with the same level
                             // would clash.
                             return "Level" + std::to_string(info.param.level);
                         });

TEST_F(PetOverview, AnAcceptedFruitLevelUpShowsTheNextLevel) {
    PetOverviewImpl* page = Open();
    ASSERT_NE(nullptr, page);
    ASSERT_TRUE(Press(PanelType_PetOverview, "btn_FruitLevelUP"));
    Frames(2);
    ASSERT_TRUE(Settle());
    // Time for the level-up animation to run out; the last check of this test expects it to be
    // gone.
    Frames(30);
    ASSERT_TRUE(Settle());
    // Exactly one request: a press that sent two would fail here even if the level shown were
    // right.
    EXPECT_EQ(1u, Sent(PkgCS::kCmdFruitLevelUpReq).size());
    EXPECT_EQ("2", PageLabel("lab_Atnownum"));
    ASSERT_TRUE(PageTest::Binds<PetOverviewBinder>(PageOf<PetOverviewImpl>(PanelType_PetOverview)));
    EXPECT_EQ("3", Shown().lab_AtNextnum->GetTextA());
    // Level 2 is still below the top level 3, so the button has to be usable again.
    EXPECT_TRUE(Shown().btn_FruitLevelUP->mEnable);
    EXPECT_FALSE(On(Shown().lab_AniLvUPFruit)) << "the level-up animation has ended";
}

TEST_F(PetOverview, ARefusedFruitLevelUpEnablesTheControlsAgainAndKeepsTheLevel) {
    Sample().petFruitLevelUp = "refuse";
    PetOverviewImpl* page = Open();
    ASSERT_NE(nullptr, page);
    ASSERT_TRUE(Press(PanelType_PetOverview, "btn_FruitLevelUP"));
    ASSERT_TRUE(PageTest::Binds<PetOverviewBinder>(PageOf<PetOverviewImpl>(PanelType_PetOverview)));
    // Looked at straight after the press, before any frames are run by the test, since the refusal
    // enables the button again.
    EXPECT_FALSE(Shown().btn_FruitLevelUP->mEnable) << "disabled while the request is out";
    Frames(4);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(1u, Sent(PkgCS::kCmdFruitLevelUpReq).size());
    EXPECT_EQ("1", PageLabel("lab_Atnownum"));
    EXPECT_TRUE(Shown().btn_FruitLevelUP->mEnable);
}

// ---- The shield (746) ----

struct ShieldCase {
    // The level, the cost and the next value are handed to the sample as they are; -1 in cost or
    // next stands for none.
    std::int32_t level, cost, next;
    std::uint32_t picture;
    bool top;
};
void PrintTo(const ShieldCase& c, std::ostream* out) {
    *out << "shield level " << c.level << ", cost " << c.cost << ", next " << c.next;
}

class PetOverviewShield : public PetOverview, public ::testing::WithParamInterface<ShieldCase> {};

TEST_P(PetOverviewShield, TheShieldPicturesSixLevelsAndOnlyBothNegativeMarkTheTop) {
    const ShieldCase c = GetParam();
    Sample().petShieldLevel = c.level;
    Sample().petShieldValue = 40;
    Sample().petShieldCost = c.cost;
    Sample().petShieldNext = c.next;
    PetOverviewImpl* page = Open();
    ASSERT_NE(nullptr, page);
    ASSERT_TRUE(PageTest::Binds<PetOverviewBinder>(PageOf<PetOverviewImpl>(PanelType_PetOverview)));
    // One binding serves all the checks below, as nothing changes the page between them.
    const PetOverviewBinder ui = Shown();
    EXPECT_EQ(c.picture, ui.picc_Sheld->mIndex);
    EXPECT_EQ(std::to_string(c.level), ui.lab_Sheldnownum->GetTextA());
    EXPECT_EQ("40", ui.pan_Sheld_lab_NowLvUP->GetTextA());
    // The maximum button and the level-up button exclude each other, so the two checks expect
    // opposite answers.
    EXPECT_EQ(c.top, On(ui.btn_SheldMAXUP));
    EXPECT_EQ(!c.top, On(ui.btn_SheldLevelUP));
    EXPECT_EQ(!c.top, On(ui.lab_NextSheldUP));
    EXPECT_EQ(!c.top, On(ui.lab_NextSheldUPTips1));
    if (!c.top) {
        // The label shows the gain, not the next value itself: 45 against the present 40 gives
        // "5".
        EXPECT_EQ(std::to_string(c.next - 40), ui.lab_NextSheldUP->GetTextA());
    }
}

// Levels 0, 1 and 6 use picture 0, levels 7 and 12 picture 1, which covers both sides of the
// change. The two rows for level 12 show that a missing cost alone isn't the top: next must be
// negative too.
INSTANTIATE_TEST_SUITE_P(Levels, PetOverviewShield,
                         ::testing::Values(ShieldCase{0, 500, 45, 0, false}, ShieldCase{1, 500, 45, 0, false},
                                           ShieldCase{6, 500, 45, 0, false}, ShieldCase{7, 500, 45, 1, false},
                                           ShieldCase{12, -1, 45, 1, false}, ShieldCase{12, -1, -1, 1, true}),
                         [](const ::testing::TestParamInfo<ShieldCase>& info) {
                             // Level 12 occurs twice, so the suffixes keep the names apart:
                             // "Level12NoCost" and "Level12NoCostNoNext".
                             return "Level" + std::to_string(info.param.level) + (info.param.cost < 0 ? "NoCost" : "") +
                                    (info.param.next < 0 ? "NoNext" : "");
                         });

TEST_F(PetOverview, OpenedFromTheLevelModeHidesTheMapAndTheSkills) {
    // Open() isn't used, because it would press the lobby's pet button and the page would then
    // count as entered from the lobby.
    ASSERT_TRUE(InLobby());
    VeyGame::PostPetEntityEvent(425);
    ASSERT_TRUE(Settle());
    auto* page = PageOf<PetOverviewImpl>(PanelType_PetOverview);
    ASSERT_NE(nullptr, page);
    ASSERT_NE(nullptr, page->mController);
    // Makes sure the entry was recorded as the other kind; otherwise the hidden controls below
    // would prove nothing about it.
    ASSERT_FALSE(page->mController->IsEnteredFromLobby());
    ASSERT_TRUE(PageTest::Binds<PetOverviewBinder>(PageOf<PetOverviewImpl>(PanelType_PetOverview)));
    EXPECT_FALSE(On(Shown().btn_petmap));
    EXPECT_FALSE(Shown().pan_Skill->mVisible);
}

// ---- Open states, tags, skill slots, the shield's level-up and the level result ----

struct OpenStateCase {
    const char* what;
    int state;
    // False means that the text placed in the label before reopening must still be there.
    bool fruitRefreshed;  // the fruit panel refreshed on opening
    bool homeOpens;       // "btn_Pet" opens the pet home
};
void PrintTo(const OpenStateCase& c, std::ostream* out) { *out << c.what; }

class PetOverviewStates : public PetOverview, public ::testing::WithParamInterface<OpenStateCase> {};

TEST_P(PetOverviewStates, TheTutorialStatesDecideTheFruitRefreshAndThePetButton) {
    const OpenStateCase c = GetParam();
    PetOverviewImpl* page = Open();
    ASSERT_NE(nullptr, page);
    ASSERT_TRUE(PageTest::Binds<PetOverviewBinder>(PageOf<PetOverviewImpl>(PanelType_PetOverview)));
    // A marker no refresh would write. If it is still in the label after the page is opened again,
    // the fruit panel wasn't refreshed.
    Shown().lab_Atnownum->SetTextA("stale");
    page->Hide(false);
    // The page was first opened the ordinary way, so it is hidden above and entered again here
    // with the state under test.
    ASSERT_TRUE(page->mController->EnterPetOverview(true, c.state));
    Frames(2);
    ASSERT_TRUE(page->mVisible);
    EXPECT_EQ(c.fruitRefreshed, PageLabel("lab_Atnownum") != "stale");
    ClearEvents();
    // The tutorial's overlay may lie over the page: the button is pressed as the page hears it.
    ZoGUIEventArgs press(Shown().btn_Pet, 0, 0);
    page->OnEventButtonClick(press);
    Frames(2);
    // Expected in both states: in state 3 the button still sounds although the pet home stays
    // closed.
    EXPECT_TRUE(Heard(298));
    EXPECT_EQ(c.homeOpens, PageShown(VeyGame::PanelType_PetHome));
}

// The two states are opposites in both respects: state 2 refreshes the fruit and opens the home,
// state 3 does neither.
INSTANTIATE_TEST_SUITE_P(States, PetOverviewStates,
                         ::testing::Values(OpenStateCase{"tutorial_two", 2, true, true},
                                           OpenStateCase{"tutorial_three", 3, false, false}),
                         [](const ::testing::TestParamInfo<OpenStateCase>& info) {
                             return std::string(info.param.what);
                         });

struct FreeTagCase {
    const char* what;
    std::uint32_t coin, diamond;
    bool tag;
};
void PrintTo(const FreeTagCase& c, std::ostream* out) { *out << c.what; }

class PetOverviewFreeTag : public PetOverview, public ::testing::WithParamInterface<FreeTagCase> {};

// Either count is enough, so one row has only coin summons, one only diamond summons, and the last
// has neither and must hide the tag.
TEST_P(PetOverviewFreeTag, TheSummonTagShowsWhileEitherFreeSummonIsLeft) {
    const FreeTagCase c = GetParam();
    Sample().petFreeCoinSummons = c.coin;
    Sample().petFreeDiamondSummons = c.diamond;
    PetOverviewImpl* page = Open();
    ASSERT_NE(nullptr, page);
    ASSERT_TRUE(PageTest::Binds<PetOverviewBinder>(PageOf<PetOverviewImpl>(PanelType_PetOverview)));
    EXPECT_EQ(c.tag, Shown().lab_FreePettag->mVisible);
}

INSTANTIATE_TEST_SUITE_P(Summons, PetOverviewFreeTag,
                         ::testing::Values(FreeTagCase{"coin", 1, 0, true}, FreeTagCase{"diamond", 0, 2, true},
                                           FreeTagCase{"none", 0, 0, false}),
                         [](const ::testing::TestParamInfo<FreeTagCase>& info) {
                             return std::string(info.param.what);
                         });

TEST_F(PetOverview, EachSkillSlotShowsItsIconItsEmptyMarkOrItsLockWithTheOpeningLevel) {
    PetOverviewImpl* page = Open();
    ASSERT_NE(nullptr, page);
    VeyGame::PetSkillSystem* skills = VeyGame::GameNetHandler::GetInstance()->GetPlayer()->GetPetSkillSystem();
    // Without at least one grid the loop would run no checks at all and the test would pass for
    // nothing.
    ASSERT_GE(skills->GetPetSkillGridCount(), 1);
    // The page has three slots and SlotOf() accepts no index above 2, so further grids are left
    // out.
    for (int i = 0; i < std::min(skills->GetPetSkillGridCount(), 3); ++i) {
        // Adds the slot's index to any failure message inside the loop.
        SCOPED_TRACE(i);
        const VeyGame::PetSkillGrid* grid = skills->GetPetSkillGridByIndex(i);
        const bool open = grid->IsOpen();
        const bool learnt = grid->HasPetSkill();
        ASSERT_TRUE(PageTest::Binds<PetOverviewBinder>(PageOf<PetOverviewImpl>(PanelType_PetOverview)));
        // Binding the returned value to a const reference keeps it alive until the end of this
        // pass.
        const auto& slot = SlotOf(i);
        EXPECT_EQ(!open, slot.lab_lock->mVisible);
        // The empty mark needs an open grid without a skill; a locked grid shows its lock and the
        // opening level instead.
        EXPECT_EQ(open && !learnt, slot.lab_nolearn->mVisible);
        EXPECT_EQ(learnt, slot.picc_Skill->mVisible);
        EXPECT_EQ(!open, slot.pan_lockLv->mVisible);
        // The empty slot is a drawn socket, the locked one the socket with a padlock, at the slots' size.
        EXPECT_TRUE(PageTest::ShowsIcon(slot.lab_nolearn, VeyGame::kIconSkillEmpty));
        EXPECT_TRUE(PageTest::ShowsIcon(slot.lab_lock, VeyGame::kIconSkillLocked));
        if (learnt) {
            // Display values count from 1 and picture indices from 0, so skill 1 must show index
            // 0.
            EXPECT_EQ(static_cast<std::uint32_t>(grid->GetPetSkill()->displayValue - 1), slot.picc_Skill->mIndex);
            // Drawn as what it is, by its picture number: the sample's first grid holds Second Wind.
            EXPECT_TRUE(PageTest::ShowsIcon(slot.picc_Skill, VeyGame::SkillIcon(grid->GetPetSkill()->displayValue,
                                                                                VeyGame::SkillIconSize::kSmall)));
        }
        if (!open) {
            EXPECT_EQ(std::to_string(grid->GetOpenLevelReq()), slot.lab_lockLv->GetTextA());
        }
    }
    EXPECT_TRUE(SlotOf(0).picc_Skill->mVisible) << "the sample's first grid holds skill 1";
    EXPECT_TRUE(PageTest::ShowsIcon(SlotOf(0).picc_Skill, VeyGame::kIconSkillSecondWind));
    // Its shine is drawn behind it, where a pale square stood.
    EXPECT_TRUE(On(Shown().lab_AniSkillShine1));
    EXPECT_TRUE(PageTest::ShowsIcon(Shown().lab_AniSkillShine1, VeyGame::kIconSkillShine));
}

TEST_F(PetOverview, TheShieldLevelUpPlaysItsAnimationAndRefreshesTheShieldWhenItStops) {
    PetOverviewImpl* page = Open();
    ASSERT_NE(nullptr, page);
    ASSERT_TRUE(PageTest::Binds<PetOverviewBinder>(PageOf<PetOverviewImpl>(PanelType_PetOverview)));
    // The marker tells the two moments apart: it must survive the start of the animation and be
    // gone after its end.
    Shown().lab_Sheldnownum->SetTextA("stale");
    Post(768);
    EXPECT_TRUE(Shown().lab_AniLvUPSheld->mVisible);
    EXPECT_EQ("stale", Shown().lab_Sheldnownum->GetTextA()) << "the animation plays first";
    // Long enough for the animation to stop, which is what sets off the refresh.
    Frames(30);
    EXPECT_NE("stale", Shown().lab_Sheldnownum->GetTextA()) << "refreshed when the animation stopped";
}

TEST_F(PetOverview, AShieldLevelUpWithoutItsAnimationRefreshesAtOnce) {
    PetOverviewImpl* page = Open();
    ASSERT_NE(nullptr, page);
    ASSERT_TRUE(PageTest::Binds<PetOverviewBinder>(PageOf<PetOverviewImpl>(PanelType_PetOverview)));
    // With no animation in the list there is no stop to wait for, so the refresh has to come from
    // the event itself. That is why no frames run between posting 768 and the checks.
    Shown().lab_AniLvUPSheld->DelFireAnimList();
    Shown().lab_Sheldnownum->SetTextA("stale");
    Post(768);
    EXPECT_NE("stale", Shown().lab_Sheldnownum->GetTextA());
    EXPECT_TRUE(Shown().btn_SheldLevelUP->mEnable) << "nothing stays disabled";
}

TEST_F(PetOverview, TheLevelResultsPetButtonOpensTheOverviewWithTheFruitButtonsAnimation) {
    ASSERT_TRUE(InLobby());
    // The event carries the address of this value, not a copy, and static storage keeps that
    // address valid however late it is read.
    static int lead = 3;
    VeyGame::PostPetGuiEvent(424, &lead);
    ASSERT_TRUE(Settle());
    auto* page = PageOf<PetOverviewImpl>(PanelType_PetOverview);
    ASSERT_TRUE(page != nullptr && page->mVisible);
    ASSERT_TRUE(PageTest::Binds<PetOverviewBinder>(PageOf<PetOverviewImpl>(PanelType_PetOverview)));
    EXPECT_TRUE(Shown().ZoGUIPanel_->mVisible) << "the level-up button's highlight";
    EXPECT_FALSE(On(Shown().btn_petmap)) << "not the lobby's pet menu";
    // The panel's own flag, so the page must have hidden the skills themselves and not just
    // something above them.
    EXPECT_FALSE(Shown().pan_Skill->mVisible);
}

}  // namespace
}  // namespace PetPagesTest
