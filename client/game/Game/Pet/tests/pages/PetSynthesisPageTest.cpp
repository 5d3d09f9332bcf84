// The pet synthesis page in the whole game: opened as the level result's pet button opens it (game
// GameEvent_PetEvolutionFromLevelMode, the attack queue's lead pet Sparky as host), its candidate grid chosen by tap
// and by auto-select, the synthesis sent through the hub to the fake server (646) and its answers: the absorb animation
// and the refill, a refusal, no answer; the confirmation before three-star pets, the tutorial's steps and a
// confirmation answered after the page was deleted.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PetDetailInfoImpl.h"
#include "PetGrids.h"
#include "PetHomeWindowComp.h"
#include "PetPageModel.h"
#include "PetPagesTestSupport.h"
#include "PetSynthesisImpl.h"
#include "PetSystem.h"
#include "ReplySets.h"
#include "WorldLoader.h"
#include "Zo2DSActor.h"
#include "ZoGUIActorKeyCtrlScroll.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUILabelCondition.h"
#include "ZoGUIListBox.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIProgressBar.h"
#include "ZoStringUtil.h"

namespace PetPagesTest {
namespace {

using VeyGame::PanelType_PetSummon;
using VeyGame::PanelType_PetSynthesis;
using VeyGame::PetSynthesisImpl;

constexpr std::uint32_t kSynthesisCmd = 646;

// Fixture shared by the tests below. They edit Sample() first and then call Open(), so the page is
// built from the changed pack; what is changed after Open() has to go through mPets or the pet
// model instead.
class PetSynthesis : public PetPages {
protected:
    // Also fills mPets from the page. When the page does not open, both the result and mPets are
    // null, so a test asserts on the page before it touches mPets.
    PetSynthesisImpl* Open() {
        PetSynthesisImpl* page = OpenSynthesisFromResult();
        mPets = page != nullptr ? page->mController : nullptr;
        return page;
    }
    // The cell panel of candidate index while its row is live, else null.
    static ZoGUIPanel* Cell(PetSynthesisImpl* page, int index) {
        // Four cells make a row, counted from pan_Pet1: index 5 is row 5 / 4 = 1 and panel 5 % 4 +
        // 1 = 2, so pan_Pet2 of the second row.
        ZoGUIListBoxCol* list = ShownOn<VeyGame::Pet_ComBinder>(page).ListC_Pet;
        ZoGUIControl* row = list != nullptr ? list->GetItem(static_cast<unsigned long>(index / 4)) : nullptr;
        return VeyGame::FindControl<ZoGUIPanel>(row, "pan_Pet" + std::to_string(index % 4 + 1));
    }
    // Reads the mark drawn on the cell, not the controller's mMaterials. Tests compare both, so a
    // choice that is stored but not drawn, or the other way round, fails.
    static bool Chosen(PetSynthesisImpl* page, int index) {
        return On(VeyGame::FindControl<ZoGUIPanel>(Cell(page, index), "pan_seleced"));
    }
    // Copies just the first materialCount entries of the request's array and keeps their order, so
    // the result compares directly with the order of choosing.
    static std::vector<std::int32_t> Materials(const std::unique_ptr<PkgCS::CSPKG>& request) {
        const PkgCS::CSPetSynthesisReq& asked = request->body.CSPetSynthesisReq;
        return std::vector<std::int32_t>(asked.materialPetIds, asked.materialPetIds + asked.materialCount);
    }
    // Both signs must hold. The hidden synthesis button alone does not mean a lock: an unlocked
    // page hides it too when the host is at its top level, and then Back still works.
    static bool Locked(PetSynthesisImpl* page) {
        return !ShownOn<VeyGame::Pet_ComBinder>(page).btn_Back->mEnable &&
               !ShownOn<VeyGame::Pet_ComBinder>(page).pan_LevelUPBtn->mVisible;
    }
    // Until the absorb animation (its glide, flights and effects) is over.
    ::testing::AssertionResult AbsorbOver() {
        // A fixed run of frames carries the animation through its timed parts before Settle()
        // gives the result that the caller asserts.
        Frames(140);
        return Settle();
    }
    // A pet of the sample pack.
    void AddPet(std::uint32_t id, std::uint32_t species, std::uint32_t level, const std::string& name) {
        // Appends, so earlier pets keep their index in the pack. Of the species used here, 102 has
        // top level 10, 103 has three stars and 105 is an experience pet.
        Sample().pets.push_back(MakePet(id, species, level, name));
    }
    // The actor a picture's first animation plays; empty without one.
    static std::string ActorOf(const ZoGUIControl* control) {
        // Tells which of several effects a picture was given, such as the top-level variant of the
        // level-up effect. A missing animation and an animation without an actor both give the
        // empty string.
        const ZoGUIActorRef* anim = VeyGame::FireAnim(control, 0);
        const Zo2DSActor* actor = anim != nullptr ? anim->GetActor() : nullptr;
        return actor != nullptr ? actor->mName : std::string();
    }
    // Borrowed from the page's mController and null until Open() succeeds. A test that reaches the
    // synthesis page another way sets it itself.
    VeyGame::PetHomeWindowComp* mPets = nullptr;
};

// ---- The grid ----

TEST_F(PetSynthesis, TheGridShowsTheCandidatesAndATapChoosesOrUnchoosesAPet) {
    PetSynthesisImpl* page = Open();
    ASSERT_NE(nullptr, page);
    // Honey, the experience pet, first; then Clover at its top level; Sparky is the host.
    ASSERT_TRUE(PageTest::Binds<VeyGame::Pet_ComBinder>(page));
    // Cell order is not pack order: Clover stands before Honey in the pack, yet the experience pet
    // takes cell 0.
    ASSERT_NE(nullptr, Cell(page, 0));
    EXPECT_TRUE(On(VeyGame::FindControl<ZoGUILabel>(Cell(page, 0), "lab_EXPtag")));
    EXPECT_FALSE(On(VeyGame::FindControl<ZoGUILabel>(Cell(page, 0), "lab_Maxlv")));
    EXPECT_TRUE(On(VeyGame::FindControl<ZoGUILabel>(Cell(page, 1), "lab_Maxlv")));
    EXPECT_FALSE(On(VeyGame::FindControl<ZoGUILabel>(Cell(page, 1), "lab_EXPtag")));
    // A row always has its four panels, so with two candidates the last two exist but must be
    // hidden.
    EXPECT_FALSE(On(Cell(page, 2)));
    EXPECT_FALSE(On(Cell(page, 3)));
    EXPECT_FALSE(On(ShownOn<VeyGame::Pet_ComBinder>(page).pan_havepet));
    EXPECT_TRUE(On(ShownOn<VeyGame::Pet_ComBinder>(page).btn_AutoSelect));
    EXPECT_TRUE(On(ShownOn<VeyGame::Pet_ComBinder>(page).lab_PetLvUPtips));

    ASSERT_TRUE(Press(PanelType_PetSynthesis, "pan_Pet1"));
    EXPECT_TRUE(Chosen(page, 0));
    EXPECT_EQ(std::vector<std::int32_t>{5}, mPets->GetUpgradeInfo().mMaterials);
    // The bar previews the result before anything is sent: the host's own 40 plus 310 from the
    // experience pet is 350 of 1200.
    EXPECT_EQ("350/1200", ShownOn<VeyGame::Pet_ComBinder>(page).ProgressBar_level->GetTextA())
        << "the host panel follows the choice";
    ASSERT_TRUE(Settle());
    Frames(2);
    EXPECT_TRUE(Snapshot("pet-synthesis"));
    // The same tap on a chosen cell takes the pet out again, and the preview falls back to the
    // host's own 40.
    ASSERT_TRUE(Press(PanelType_PetSynthesis, "pan_Pet1"));
    EXPECT_FALSE(Chosen(page, 0));
    EXPECT_TRUE(mPets->GetUpgradeInfo().mMaterials.empty());
    EXPECT_EQ("40/1200", ShownOn<VeyGame::Pet_ComBinder>(page).ProgressBar_level->GetTextA());
    // Choosing and unchoosing stay on the client; a request belongs to the synthesis button alone.
    EXPECT_TRUE(Sent(kSynthesisCmd).empty());
}

TEST_F(PetSynthesis, FiveCandidatesTakeTwoRowsAndNamesShowAsTyped) {
    // Names with format specifiers and markup tags: used as a format string or parsed as rich
    // text, they would come out changed, so the labels must show them character for character.
    Sample().pets[0].name = "%s<b>Sp</b>";
    Sample().pets[2].name = "%d<i>Ho</i>";
    AddPet(6, 103, 1, "Tide");
    AddPet(7, 104, 1, "Drake");
    AddPet(8, 102, 1, "Leaf");
    PetSynthesisImpl* page = Open();
    ASSERT_NE(nullptr, page);
    // Six pets less the host leave five candidates: four fill the first row and the fifth opens a
    // second.
    ASSERT_EQ(5u, mPets->GetUpgradeInfo().mCandidates.size());
    ASSERT_TRUE(PageTest::Binds<VeyGame::Pet_ComBinder>(page));
    EXPECT_EQ(2u, ShownOn<VeyGame::Pet_ComBinder>(page).ListC_Pet->GetItemCount());
    EXPECT_TRUE(On(Cell(page, 4)));
    // Indices 5 to 7 are the rest of the second row, which is live because of cell 4 but has no
    // pets for them.
    for (int hidden = 5; hidden < 8; ++hidden) {
        EXPECT_FALSE(On(Cell(page, hidden))) << hidden;
    }
    EXPECT_EQ("%s<b>Sp</b>", ShownOn<VeyGame::Pet_ComBinder>(page).lab_PetName->GetTextA());
    const auto* name = VeyGame::FindControl<ZoGUILabelCondition>(Cell(page, 0), "labc_PetName");
    // The condition label keeps its text as render pieces in Unicode, so the list is checked for
    // an entry before piece 0 is converted and compared.
    ASSERT_TRUE(name != nullptr && !name->mRenderTextList.empty());
    EXPECT_EQ("%d<i>Ho</i>", ZoStringUtil::UnicodeToUTF8(name->mRenderTextList[0].mText))
        << "the experience pet's cell";
}

TEST_F(PetSynthesis, AFingerThatMovedAThirdOfACellChoosesNothing) {
    PetSynthesisImpl* page = Open();
    ASSERT_NE(nullptr, page);
    // The cell is 146 pixels high: a release 48 pixels away is at the threshold.
    ASSERT_TRUE(Swipe("pan_Pet1", 0.0f, 30.0f));
    // Thirty pixels is below the threshold, so this release still counts as a tap and chooses the
    // pet.
    EXPECT_EQ(std::vector<std::int32_t>{5}, mPets->GetUpgradeInfo().mMaterials);
    ASSERT_TRUE(Settle());
    // The longer move is tried on a pet already chosen: had it counted as a tap, it would have
    // emptied the list, so the unchanged 5 proves that it was ignored.
    ASSERT_TRUE(Swipe("pan_Pet1", 0.0f, 60.0f));
    EXPECT_EQ(std::vector<std::int32_t>{5}, mPets->GetUpgradeInfo().mMaterials) << "no toggle";
}

// One open state and where the empty pack's button must lead: to the summon page with summonState
// as the window's state, or to event 450 when back is set. With summon false, summonState is not
// read, hence the -1.
struct EmptyPackCase {
    VeyGame::PetSynthesisStatue state;
    bool summon;
    std::int32_t summonState;
    bool back;
};
// GoogleTest finds this by the argument's type and uses it in failure messages; without it the
// case would be printed as raw bytes.
void PrintTo(const EmptyPackCase& c, std::ostream* out) { *out << "open state " << static_cast<int>(c.state); }

class PetSynthesisEmpty : public PetSynthesis, public ::testing::WithParamInterface<EmptyPackCase> {};

TEST_P(PetSynthesisEmpty, WithoutCandidatesTheEmptyPackButtonLeadsByOpenState) {
    const EmptyPackCase c = GetParam();
    Sample().pets.resize(1);  // Sparky alone
    PetSynthesisImpl* page = Open();
    ASSERT_NE(nullptr, page);
    // Open() already leaves the page in state 0, so only the other states enter the upgrade again,
    // with Sparky (id 3) as host.
    if (c.state != 0) {
        mPets->EnterUpgrade(3, true, c.state);
        ASSERT_TRUE(Settle());
    }
    ASSERT_TRUE(PageTest::Binds<VeyGame::Pet_ComBinder>(page));
    EXPECT_TRUE(On(ShownOn<VeyGame::Pet_ComBinder>(page).pan_havepet));
    EXPECT_FALSE(On(ShownOn<VeyGame::Pet_ComBinder>(page).ListC_Pet));
    EXPECT_FALSE(On(ShownOn<VeyGame::Pet_ComBinder>(page).btn_AutoSelect));
    EXPECT_FALSE(On(ShownOn<VeyGame::Pet_ComBinder>(page).lab_PetLvUPtips));
    EXPECT_FALSE(On(ShownOn<VeyGame::Pet_ComBinder>(page).pan_LevelUPBtn_btn_LevelUP)) << "the synthesis button hides";
    // Drops what opening the page posted, so that Heard(450) below speaks of the press alone.
    ClearEvents();
    // The synthesis button was just seen to be hidden, so the press by this name has to reach the
    // empty pack's button.
    ASSERT_TRUE(Press(PanelType_PetSynthesis, "btn_LevelUP"));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(c.summon, PageShown(PanelType_PetSummon));
    if (c.summon) {
        EXPECT_EQ(c.summonState, mPets->GetCurrentWnd().state);
    }
    EXPECT_EQ(c.back, Heard(450));
}

// State 0 leads to the summon page in state 0, state 2 to the same page in state 1, and state 3
// opens no summon page but posts 450.
INSTANTIATE_TEST_SUITE_P(States, PetSynthesisEmpty,
                         ::testing::Values(EmptyPackCase{0, true, 0, false}, EmptyPackCase{2, true, 1, false},
                                           EmptyPackCase{3, false, -1, true}),
                         [](const ::testing::TestParamInfo<EmptyPackCase>& info) {
                             return "OpenState" + std::to_string(static_cast<int>(info.param.state));
                         });

TEST_F(PetSynthesis, BackFromTheSynthesisOpenedFromTheDetailPopUpReturnsToTheGridWithNothingOfThePopUpLeft) {
    ASSERT_TRUE(InLobby());
    ASSERT_TRUE(OpenHomeFromResult());
    // This test comes in through the home page and not through Open(), so it takes the controller
    // from there.
    mPets = Home()->mController;
    ASSERT_TRUE(Press(VeyGame::PanelType_PetHome, "pan_Pet1"));  // Sparky, queued: the pop-up in mode 2
    auto* detail = PageOf<VeyGame::PetDetailInfoImpl>(VeyGame::PanelType_PetDetailInfo);
    ASSERT_TRUE(detail != nullptr && PageShown(VeyGame::PanelType_PetDetailInfo));
    ASSERT_TRUE(Press(VeyGame::PanelType_PetDetailInfo, "btn_SinglelevelUP"));
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(PageShown(PanelType_PetSynthesis));
    // The pop-up hands its pet over as the host: 3 is Sparky, the pet whose cell was pressed.
    EXPECT_EQ(3, mPets->GetUpgradeInfo().mHostPetId);
    EXPECT_FALSE(PageShown(VeyGame::PanelType_PetDetailInfo)) << "the pop-up is left for the synthesis page";
    ASSERT_TRUE(Press(PanelType_PetSynthesis, "btn_Back"));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(PageShown(PanelType_PetSynthesis));
    // Back must land on the home window itself; a pop-up still remembered as the current window
    // would show up here.
    EXPECT_EQ((VeyGame::PetWndInfo{VeyGame::kWndPetHome, 0}), mPets->GetCurrentWnd());
    EXPECT_FALSE(PageShown(VeyGame::PanelType_PetDetailInfo));
    // The grid answers, and the pop-up opens again whole for the pet pressed.
    ASSERT_TRUE(Press(VeyGame::PanelType_PetHome, "pan_Pet1"));
    ASSERT_TRUE(Settle());
    // The pointer fetched before the synthesis is used again, so the pop-up page has to be hidden,
    // not deleted, in between.
    ASSERT_TRUE(PageTest::Binds<VeyGame::PetInfoBinder>(detail));
    const VeyGame::PetInfoBinder ui = ShownOn<VeyGame::PetInfoBinder>(detail);
    EXPECT_TRUE(On(ui.pan_PetInfo));
    EXPECT_EQ(3, detail->mShownPetId);
    EXPECT_EQ("Sparky", ui.lab_PetName->GetTextA());
}

// ---- Auto-select ----

TEST_F(PetSynthesis, AutoSelectChoosesTheCheapPetsOrOffersTheSummonPage) {
    AddPet(6, 103, 1, "Tide");
    PetSynthesisImpl* page = Open();
    ASSERT_NE(nullptr, page);
    // Clover chosen by hand first: auto-select starts from nothing.
    ASSERT_TRUE(Press(PanelType_PetSynthesis, "pan_Pet2"));
    // Had the tapped choice been kept, the list would start with 4; the expected 5, 4 is plain
    // candidate order from an empty list.
    ASSERT_TRUE(Press(PanelType_PetSynthesis, "btn_AutoSelect"));
    // The experience pet and the one-star pet; the three-star pet is passed over.
    EXPECT_EQ((std::vector<std::int32_t>{5, 4}), mPets->GetUpgradeInfo().mMaterials);
    EXPECT_TRUE(Chosen(page, 0));
    EXPECT_TRUE(Chosen(page, 1));
    EXPECT_FALSE(Chosen(page, 2));
    // The summon offer is for the case where nothing could be chosen, so no box may open here.
    EXPECT_TRUE(Boxes().empty());
}

// The host's level and how many pets auto-select must take for it before it stops.
struct AutoCase {
    std::uint32_t hostLevel;
    std::size_t chosen;
};
void PrintTo(const AutoCase& c, std::ostream* out) { *out << "host level " << c.hostLevel; }

class PetSynthesisAuto : public PetSynthesis, public ::testing::WithParamInterface<AutoCase> {};

// 25 experience pets (more than a log-in's pet list carries, so put into the pet model directly):
// a host far below its top level takes the first 20; one a level below it stops once it is reached.
TEST_P(PetSynthesisAuto, AutoSelectStopsAtTwentyOrAtTheTopLevel) {
    const AutoCase c = GetParam();
    Sample().pets[0].level = c.hostLevel;
    // Room for the 25 added pets on top of the sample's three, 28 in all.
    Sample().petPackCapacity = 40;
    // A host at level 29 needs its own row in the level table, which gives 2900 as the experience
    // for the next level.
    SamplePetLevel row;
    row.level = 29;
    row.exp = 2900;
    Sample().petLevels.push_back(row);
    PetSynthesisImpl* page = Open();
    ASSERT_NE(nullptr, page);
    VeyGame::PetSystem* model = VeyGame::SignedInPets();
    ASSERT_NE(nullptr, model);
    for (int i = 0; i < 25; ++i) {
        std::string name = "Puff " + std::to_string(i);
        // Ids 100 to 124 stay clear of the sample's 3, 4 and 5, so no added pet takes another's
        // record.
        model->AddPetInfo(100 + i, 105, 1, 0, name);
    }
    // Order matters: the controller first takes in the pets added behind its back, then entering
    // the upgrade again makes them candidates. The list made by Open() does not have them.
    mPets->SynData();
    mPets->EnterUpgrade(3, true, 0);
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(Press(PanelType_PetSynthesis, "btn_AutoSelect"));
    EXPECT_EQ(c.chosen, mPets->GetUpgradeInfo().mMaterials.size());
    const auto& candidates = mPets->GetUpgradeInfo().mCandidates;
    // The count above is only an EXPECT, so the loop goes on after a mismatch; the second bound
    // keeps it from reading past a shorter candidate list.
    for (std::size_t i = 0; i < c.chosen && i < candidates.size(); ++i) {
        EXPECT_TRUE(candidates[i]->IsSelect()) << "in candidate order: " << i;
    }
    EXPECT_TRUE(Boxes().empty());
}

// At level 12, twenty pets give 20 x 310 = 6200, not enough for the top level, so the limit of 20
// stops it. At level 29, 2900 - 40 = 2860 is missing: nine pets give 2790, the tenth makes 3100
// and reaches it.
INSTANTIATE_TEST_SUITE_P(Hosts, PetSynthesisAuto, ::testing::Values(AutoCase{12, 20}, AutoCase{29, 10}),
                         [](const ::testing::TestParamInfo<AutoCase>& info) {
                             return "HostLevel" + std::to_string(info.param.hostLevel);
                         });

TEST_F(PetSynthesis, AutoSelectWithOnlyDearPetsOffersTheSummonPage) {
    // Removes Clover and Honey, the two pets that auto-select would take, so that only dear ones
    // are candidates.
    Sample().pets.resize(1);
    AddPet(6, 103, 1, "Tide");
    AddPet(7, 104, 1, "Drake");
    PetSynthesisImpl* page = Open();
    ASSERT_NE(nullptr, page);
    ASSERT_TRUE(Press(PanelType_PetSynthesis, "btn_AutoSelect"));
    EXPECT_TRUE(mPets->GetUpgradeInfo().mMaterials.empty());
    const auto boxes = Boxes();
    ASSERT_EQ(1u, boxes.size());
    EXPECT_EQ(std::vector<std::string>{Text(530394)}, boxes[0].texts);
    // Answer 0 accepts the offer, which is what opens the summon page.
    ASSERT_TRUE(AnswerBox(0));
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(PageShown(PanelType_PetSummon));
}

// ---- The synthesis ----

TEST_F(PetSynthesis, NothingChosenAsksForAMaterialAndSendsNothing) {
    PetSynthesisImpl* page = Open();
    ASSERT_NE(nullptr, page);
    ASSERT_TRUE(Press(PanelType_PetSynthesis, "btn_LevelUP"));
    const auto boxes = Boxes();
    ASSERT_EQ(1u, boxes.size());
    EXPECT_EQ(std::vector<std::string>{Text(530204)}, boxes[0].texts);
    // Gives a request sent by mistake the time to reach the fake server; without these frames the
    // empty list below would prove little.
    Frames(2);
    EXPECT_TRUE(Sent(kSynthesisCmd).empty());
    ASSERT_TRUE(PageTest::Binds<VeyGame::Pet_ComBinder>(page));
    EXPECT_FALSE(Locked(page));
}

TEST_F(PetSynthesis, AnAcceptedSynthesisPlaysTheAbsorbAnimationThenUnlocksAndRefills) {
    PetSynthesisImpl* page = Open();
    ASSERT_NE(nullptr, page);
    ASSERT_TRUE(Press(PanelType_PetSynthesis, "pan_Pet1"));
    // Only events of the synthesis itself may count, since their order is compared further down.
    ClearEvents();
    ASSERT_TRUE(Press(PanelType_PetSynthesis, "btn_LevelUP"));
    ASSERT_TRUE(PageTest::Binds<VeyGame::Pet_ComBinder>(page));
    // Checked before a frame has run: the lock comes with the press, not with the request's
    // arrival, so a second press cannot slip in between.
    EXPECT_TRUE(Locked(page)) << "locked while the request runs";
    EXPECT_FALSE(ShownOn<VeyGame::Pet_ComBinder>(page).ListC_Pet->mEnable);
    Frames(3);
    const auto sent = Sent(kSynthesisCmd);
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(3u, sent[0]->body.CSPetSynthesisReq.mainPetId);
    EXPECT_EQ(std::vector<std::int32_t>{5}, Materials(sent[0]));
    // The glide is over and Honey flies from slot 1.
    Frames(8);
    EXPECT_TRUE(page->mAnimUI.slots[0].active);
    EXPECT_TRUE(On(page->mAnimUI.slots[0].panel));
    EXPECT_TRUE(On(ShownOn<VeyGame::Pet_ComBinder>(page).pic_AniCombine));
    EXPECT_TRUE(Locked(page));
    // 433 marks the end of the whole animation and must not come while pets are still flying.
    EXPECT_FALSE(Heard(433));
    ASSERT_TRUE(AbsorbOver());
    EXPECT_FALSE(Locked(page));
    EXPECT_TRUE(ShownOn<VeyGame::Pet_ComBinder>(page).ListC_Pet->mEnable);
    // No level gained: 439, then 433.
    ASSERT_TRUE(Heard(439));
    ASSERT_TRUE(Heard(433));
    EXPECT_LT(HeardAt(439), HeardAt(433));
    EXPECT_FALSE(Heard(440));
    // Honey is gone; Clover is the one candidate left, nothing chosen; the host has Honey's 310.
    EXPECT_TRUE(mPets->GetUpgradeInfo().mMaterials.empty());
    ASSERT_EQ(1u, mPets->GetUpgradeInfo().mCandidates.size());
    EXPECT_FALSE(Chosen(page, 0));
    EXPECT_FALSE(On(Cell(page, 1)));
    // The same 350 that the preview showed, now the host's real experience.
    EXPECT_EQ("350/1200", ShownOn<VeyGame::Pet_ComBinder>(page).ProgressBar_level->GetTextA());
    // The slot must be put back for the next synthesis: inactive, its group hidden and its panel
    // at the start position it flew from.
    EXPECT_FALSE(page->mAnimUI.slots[0].active);
    EXPECT_FALSE(On(page->mAnimUI.pan_Anicompose));
    EXPECT_EQ(page->mAnimUI.slots[0].start.x, page->mAnimUI.slots[0].panel->mRenderPT.ToReal(false).x);
}

// A complete pet list replaces every pet record: the animation goes on with the host looked up
// anew, and with the host no longer owned it still ends and unlocks (clean under the sanitizer).
class PetSynthesisListPush : public PetSynthesis, public ::testing::WithParamInterface<bool> {};

TEST_P(PetSynthesisListPush, APetListDuringTheAbsorbAnimationLeavesItSound) {
    const bool hostKept = GetParam();
    PetSynthesisImpl* page = Open();
    ASSERT_NE(nullptr, page);
    ASSERT_TRUE(Press(PanelType_PetSynthesis, "pan_Pet1"));
    ASSERT_TRUE(Press(PanelType_PetSynthesis, "btn_LevelUP"));
    Frames(10);
    // The push tests something only while pets are in the air, so the test stops here if the frame
    // count no longer meets that moment.
    ASSERT_TRUE(page->mFlightRunning) << "the flights are under way";
    Server().Send(FakeReplies::Push(649, [hostKept](PkgCS::CSPKGBody& body) {
        PkgCS::CSPetListNtf& ntf = body.CSPetListNtf;
        ntf.value1 = 20;
        // Total and count are equal, so this one message is the complete list and every pet it
        // does not name is gone. Without Sparky in it, host id 3 has no record any more.
        ntf.totalCount = ntf.petCount = 1;
        ntf.pets[0].petId = hostKept ? 3 : 4;
        ntf.pets[0].petType = hostKept ? 101 : 102;
        ntf.pets[0].level = hostKept ? 12 : 10;
        // For Sparky this is the state after the synthesis: 40 plus Honey's 310.
        ntf.pets[0].exp = 350;
        FakePackages::CopyText(ntf.pets[0].name, hostKept ? "Sparky" : "Clover");
    }));
    ASSERT_TRUE(AbsorbOver());
    ASSERT_TRUE(PageTest::Binds<VeyGame::Pet_ComBinder>(page));
    EXPECT_FALSE(Locked(page));
    EXPECT_TRUE(Heard(433));
    // The host is found by its id on each call, so it is null once its record is gone, while the
    // animation must still reach 433 and unlock.
    EXPECT_EQ(hostKept, mPets->GetUpgradeInfo().GetHost() != nullptr);
    if (hostKept) {
        EXPECT_EQ("Sparky", ShownOn<VeyGame::Pet_ComBinder>(page).lab_PetName->GetTextA());
    }
}

INSTANTIATE_TEST_SUITE_P(Host, PetSynthesisListPush, ::testing::Values(true, false));

TEST_F(PetSynthesis, ALevelGainedPlaysTheLevelUpEffectBefore433AndScrollsToTheTop) {
    Sample().pets[0].exp = 890;  // with Honey's 310 exactly the 1200 of level 12
    // The host arrives at level 13, which needs a row of its own for the new bar.
    SamplePetLevel next;
    next.level = 13;
    next.exp = 1300;
    Sample().petLevels.push_back(next);
    PetSynthesisImpl* page = Open();
    ASSERT_NE(nullptr, page);
    ASSERT_TRUE(Press(PanelType_PetSynthesis, "pan_Pet1"));
    ClearEvents();
    ASSERT_TRUE(Press(PanelType_PetSynthesis, "btn_LevelUP"));
    ASSERT_TRUE(AbsorbOver());
    // A gained level posts 440 in place of 439; 433 closes the animation either way.
    ASSERT_TRUE(Heard(440));
    ASSERT_TRUE(Heard(433));
    EXPECT_LT(HeardAt(440), HeardAt(433));
    EXPECT_FALSE(Heard(439));
    ASSERT_TRUE(PageTest::Binds<VeyGame::Pet_ComBinder>(page));
    EXPECT_TRUE(On(ShownOn<VeyGame::Pet_ComBinder>(page).pic_AniPetLvUP));
    EXPECT_FALSE(Locked(page));
    EXPECT_EQ("13", ShownOn<VeyGame::Pet_ComBinder>(page).lab_PetLv->GetTextA());
    EXPECT_EQ(0, ShownOn<VeyGame::Pet_ComBinder>(page).ListC_Pet->mVScrollValue);
}

TEST_F(PetSynthesis, AHostReachingItsTopLevelRefusesMoreAndPlaysTheTopLevelEffects) {
    // Leaf at level 9 of 10 needs 900: three experience pets of 310 take it to the top.
    AddPet(6, 102, 9, "Leaf");
    AddPet(7, 105, 1, "Puff");
    AddPet(8, 105, 1, "Puff");
    SamplePetLevel nine;
    nine.level = 9;
    nine.exp = 900;
    std::vector<SamplePetLevel>& levels = Sample().petLevels;
    // An existing row for level 9 is taken out first, so that the table does not hold two answers
    // for one level. If there is none, the erase removes nothing.
    levels.erase(std::remove_if(levels.begin(), levels.end(), [](const SamplePetLevel& l) { return l.level == 9; }),
                 levels.end());
    levels.push_back(nine);
    PetSynthesisImpl* page = Open();
    ASSERT_NE(nullptr, page);
    // Makes Leaf the host in place of Sparky, whom Open() had set.
    mPets->EnterUpgrade(6, true, 0);
    ASSERT_TRUE(Settle());
    // Candidates: the three experience pets first, then Clover.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Press(PanelType_PetSynthesis, "pan_Pet" + std::to_string(i + 1)));
    // Three pets give 930 and cover the 900; two would give only 620, so the flag belongs to the
    // third tap.
    EXPECT_TRUE(mPets->GetUpgradeInfo().mAtMax);
    ASSERT_TRUE(PageTest::Binds<VeyGame::Pet_ComBinder>(page));
    EXPECT_TRUE(On(ShownOn<VeyGame::Pet_ComBinder>(page).lab_LevelMAXTips));
    // The tap is refused with a message rather than ignored, and the three pets chosen so far
    // stay.
    ASSERT_TRUE(Press(PanelType_PetSynthesis, "pan_Pet4"));
    EXPECT_EQ(3u, mPets->GetUpgradeInfo().mMaterials.size()) << "no fourth pet";
    ASSERT_EQ(1u, Boxes().size());
    EXPECT_EQ(std::vector<std::string>{Text(530203)}, Boxes()[0].texts);
    ASSERT_TRUE(AnswerBox(0));
    ClearEvents();
    ASSERT_TRUE(Press(PanelType_PetSynthesis, "btn_LevelUP"));
    Frames(75);  // the flights are over, the combine effect not yet
    // The actor's name is the only thing that tells the top-level effect from the usual one in the
    // same picture.
    EXPECT_EQ("pet_upMAX", ActorOf(ShownOn<VeyGame::Pet_ComBinder>(page).pic_AniSuck));
    ASSERT_TRUE(AbsorbOver());
    EXPECT_EQ("petLVMAX", ActorOf(ShownOn<VeyGame::Pet_ComBinder>(page).pic_AniPetLvUP));
    EXPECT_TRUE(Heard(440));
    EXPECT_FALSE(Locked(page));
    EXPECT_EQ("10", ShownOn<VeyGame::Pet_ComBinder>(page).lab_PetLv->GetTextA());
    EXPECT_FALSE(On(ShownOn<VeyGame::Pet_ComBinder>(page).pan_LevelUPBtn)) << "a host at its top level cannot be fed";
}

TEST_F(PetSynthesis, WithoutAGlideOrEffectsToWaitForTheAnimationEndsAtOnce) {
    PetSynthesisImpl* page = Open();
    ASSERT_NE(nullptr, page);
    ASSERT_TRUE(Press(PanelType_PetSynthesis, "pan_Pet1"));
    // A layout whose grid has no row template and whose combine effect has no animation.
    ASSERT_TRUE(PageTest::Binds<VeyGame::Pet_ComBinder>(page));
    // With the template and the animation gone there is no glide and no effect whose end could be
    // awaited. A step that waited for one anyway would keep the page locked for good.
    ShownOn<VeyGame::Pet_ComBinder>(page).ListC_Pet->mItemTemplateCtrl = nullptr;
    ShownOn<VeyGame::Pet_ComBinder>(page).pic_AniCombine->DelFireAnimList();
    ClearEvents();
    ASSERT_TRUE(Press(PanelType_PetSynthesis, "btn_LevelUP"));
    // Just enough for the request and its reply, against the 140 frames that a full animation is
    // given.
    Frames(4);
    EXPECT_FALSE(Locked(page)) << "unlocked as soon as the reply landed";
    EXPECT_TRUE(Heard(439));
    EXPECT_TRUE(Heard(433));
}

TEST_F(PetSynthesis, ARefusalUnlocksThePageWithTheChoiceKept) {
    Sample().petSynthesis = "refuse";
    PetSynthesisImpl* page = Open();
    ASSERT_NE(nullptr, page);
    ASSERT_TRUE(Press(PanelType_PetSynthesis, "pan_Pet1"));
    ASSERT_TRUE(Press(PanelType_PetSynthesis, "btn_LevelUP"));
    Frames(4);
    ASSERT_TRUE(PageTest::Binds<VeyGame::Pet_ComBinder>(page));
    EXPECT_FALSE(Locked(page));
    // A refusal uses up no pet, so the choice stays and the player can press again without
    // choosing anew.
    EXPECT_EQ(std::vector<std::int32_t>{5}, mPets->GetUpgradeInfo().mMaterials);
    EXPECT_TRUE(Chosen(page, 0));
    EXPECT_FALSE(Boxes().empty()) << "the error is reported";
    EXPECT_FALSE(Heard(433));
}

TEST_F(PetSynthesis, NoAnswerUnlocksThePageAfterTheSessionTimeOut) {
    Sample().petSynthesis = "none";
    PetSynthesisImpl* page = Open();
    ASSERT_NE(nullptr, page);
    ASSERT_TRUE(Press(PanelType_PetSynthesis, "pan_Pet1"));
    ASSERT_TRUE(Press(PanelType_PetSynthesis, "btn_LevelUP"));
    Frames(30);
    ASSERT_TRUE(PageTest::Binds<VeyGame::Pet_ComBinder>(page));
    // Four frames are enough for a reply in the other tests, so after 30 the page is really
    // waiting.
    EXPECT_TRUE(Locked(page));
    // Moves the clock in steps of 1000 and stops at the first one that finds the page unlocked;
    // the limit of 40 steps makes a page that never unlocks fail instead of hang.
    for (int i = 0; i < 40 && Locked(page); ++i) Advance(1000);
    EXPECT_FALSE(Locked(page));
    EXPECT_EQ(std::vector<std::int32_t>{5}, mPets->GetUpgradeInfo().mMaterials);
}

TEST_F(PetSynthesis, ARequestTheControllerDoesNotSendLeavesThePageUnlocked) {
    PetSynthesisImpl* page = Open();
    ASSERT_NE(nullptr, page);
    // Over twenty materials: the controller refuses to send.
    mPets->GetUpgradeInfo().mMaterials.assign(21, 5);
    ASSERT_TRUE(Press(PanelType_PetSynthesis, "btn_LevelUP"));
    Frames(2);
    EXPECT_TRUE(Sent(kSynthesisCmd).empty());
    ASSERT_TRUE(PageTest::Binds<VeyGame::Pet_ComBinder>(page));
    // The page may lock only once the request is really on its way. Locked without one, it would
    // wait for a reply that nobody sends.
    EXPECT_FALSE(Locked(page));
}

// ---- The confirmation ----

struct ConfirmCase {
    int savedThree;
    bool asks;
};
void PrintTo(const ConfirmCase& c, std::ostream* out) { *out << c.savedThree << " confirmed before"; }

class PetSynthesisConfirm : public PetSynthesis, public ::testing::WithParamInterface<ConfirmCase> {};

TEST_P(PetSynthesisConfirm, AThreeStarPetIsConfirmedTheFirstThreeTimes) {
    const ConfirmCase c = GetParam();
    AddPet(6, 103, 1, "Tide");
    PetSynthesisImpl* page = Open();
    ASSERT_NE(nullptr, page);
    // Despite the name, the stored value is a count of confirmations and not a time. It is set
    // through the controller, so only after Open().
    mPets->SaveEatThreeStartTime(c.savedThree);
    // Tide stands third, behind the experience pet and Clover.
    ASSERT_TRUE(Press(PanelType_PetSynthesis, "pan_Pet3"));
    ASSERT_EQ(std::vector<std::int32_t>{6}, mPets->GetUpgradeInfo().mMaterials);
    ASSERT_TRUE(Press(PanelType_PetSynthesis, "btn_LevelUP"));
    // At three the request goes out at once, and the count stays where it is, as nothing was
    // confirmed.
    if (!c.asks) {
        EXPECT_TRUE(Boxes().empty());
        Frames(3);
        EXPECT_EQ(1u, Sent(kSynthesisCmd).size());
        EXPECT_EQ(c.savedThree, mPets->GetEatThreeStartTime());
        return;
    }
    auto boxes = Boxes();
    ASSERT_EQ(1u, boxes.size());
    EXPECT_EQ((std::vector<std::string>{Text(530210), Text(530209)}), boxes[0].texts);
    EXPECT_EQ(20, boxes[0].kind1);
    EXPECT_EQ(21, boxes[0].kind2);
    ASSERT_TRUE(PageTest::Binds<VeyGame::Pet_ComBinder>(page));
    // While the question is open nothing has been sent, so the page must not be locked yet.
    EXPECT_FALSE(Locked(page));
    // A cancel sends and counts nothing.
    ASSERT_TRUE(AnswerBox(1));
    Frames(3);
    EXPECT_TRUE(Sent(kSynthesisCmd).empty());
    EXPECT_EQ(c.savedThree, mPets->GetEatThreeStartTime());
    // The cancel kept the choice and did not move the count, so the same button asks the same
    // question again.
    ASSERT_TRUE(Press(PanelType_PetSynthesis, "btn_LevelUP"));
    ASSERT_TRUE(AnswerBox(0));
    EXPECT_TRUE(Locked(page));
    Frames(3);
    EXPECT_EQ(1u, Sent(kSynthesisCmd).size());
    // Only the accepted answer counts: with 2 saved before, this makes 3, and the next synthesis
    // would no longer ask.
    EXPECT_EQ(c.savedThree + 1, mPets->GetEatThreeStartTime());
    EXPECT_EQ(1, mPets->GetEatThreeAboveStartTime()) << "a three-star pet counts towards both";
}

INSTANTIATE_TEST_SUITE_P(Counts, PetSynthesisConfirm,
                         ::testing::Values(ConfirmCase{0, true}, ConfirmCase{1, true}, ConfirmCase{2, true},
                                           ConfirmCase{3, false}),
                         [](const ::testing::TestParamInfo<ConfirmCase>& info) {
                             return "ConfirmedBefore" + std::to_string(info.param.savedThree);
                         });

TEST_F(PetSynthesis, AConfirmationAnsweredAfterTheWorldSwitchedTouchesNothing) {
    AddPet(6, 103, 1, "Tide");
    PetSynthesisImpl* page = Open();
    ASSERT_NE(nullptr, page);
    ASSERT_TRUE(Press(PanelType_PetSynthesis, "pan_Pet3"));
    ASSERT_TRUE(Press(PanelType_PetSynthesis, "btn_LevelUP"));
    ASSERT_EQ(1u, Boxes().size());
    // The level world's entry deletes the lobby's pages, this one with them.
    ASSERT_TRUE(EnterWorld(VeyGame::LOAD_PUZZLEWINDOW));
    // The old pointer is only compared here and must not be dereferenced: its page is deleted by
    // now.
    EXPECT_NE(page, PageOf<PetSynthesisImpl>(PanelType_PetSynthesis));
    ASSERT_EQ(1u, Boxes().size()) << "the question outlives the page";
    // The level map waits for its first reply behind the network wait.
    for (int i = 0; i < 60 && Shown("pic_LoadingBG"); ++i) Frames(1);
    // The answer runs a callback made by the deleted page. It has to notice that the page is gone
    // and neither touch it nor send the request.
    ASSERT_TRUE(AnswerBox(0));
    Frames(3);
    EXPECT_TRUE(Sent(kSynthesisCmd).empty());
}

// ---- The tutorial ----

TEST_F(PetSynthesis, TheTutorialChoosesTheFirstPetThatIsNotTheHostAndSendsWithoutAsking) {
    // With no confirmation counted yet, a three-star pet would normally raise the question, so its
    // absence below is due to the tutorial.
    Sample().pets[1].species = 103;  // Clover, a three-star pet now, first in the pack after the host
    PetSynthesisImpl* page = Open();
    ASSERT_NE(nullptr, page);
    // The last argument is the open state; 1 is the tutorial's, and the page keeps it in mState.
    mPets->EnterUpgrade(3, true, 1);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(1, page->mState);
    // Pack cell 0 holds the host: the tutorial overlay's step (429) takes cell 1.
    VeyGame::PostPetEntityEvent(429);
    // The step goes by pack order: Clover (4) follows the host there, although Honey is the first
    // candidate in the grid.
    EXPECT_EQ(std::vector<std::int32_t>{4}, mPets->GetUpgradeInfo().mMaterials);
    // The end of action 33 stands in for the press on the synthesis button. It also ends the
    // tutorial state, so later presses follow the usual rules.
    mPets->OnTutorialActionOver(33);
    EXPECT_EQ(0, page->mState);
    EXPECT_TRUE(Boxes().empty()) << "no confirmation in the tutorial";
    ASSERT_TRUE(PageTest::Binds<VeyGame::Pet_ComBinder>(page));
    EXPECT_TRUE(Locked(page));
    Frames(3);
    EXPECT_EQ(1u, Sent(kSynthesisCmd).size());
}

TEST_F(PetSynthesis, TheTutorialStepWithoutASecondPetChoosesNothing) {
    Sample().pets.resize(1);  // the host alone
    PetSynthesisImpl* page = Open();
    ASSERT_NE(nullptr, page);
    mPets->EnterUpgrade(3, true, 1);
    ASSERT_TRUE(Settle());
    VeyGame::PostPetEntityEvent(429);
    EXPECT_TRUE(mPets->GetUpgradeInfo().mMaterials.empty());
    mPets->OnTutorialActionOver(33);
    // Reads the first box only if there is one, so that a missing box fails as a comparison and
    // not as an access past the end.
    EXPECT_EQ(std::vector<std::string>{Text(530204)}, Boxes().empty() ? std::vector<std::string>() : Boxes()[0].texts);
    ASSERT_TRUE(PageTest::Binds<VeyGame::Pet_ComBinder>(page));
    EXPECT_FALSE(Locked(page));
}

// ---- The absorb animation's clocks ----

TEST_F(PetSynthesis, AHalfSecondFrameAtTheBounceStartStillHoldsTheHostForTwoSeconds) {
    PetSynthesisImpl* page = Open();
    ASSERT_NE(nullptr, page);
    // The bounce is started by hand and UpdatePetFly called directly, which gives the test exact
    // frame lengths and leaves out the flights before it.
    page->mBounceRunning = true;
    page->mSpeed = page->mLaunchSpeed;
    // The hold point (0.3 s) lies inside the first frame: the hold starts and counts that frame.
    page->UpdatePetFly(0.5f);
    EXPECT_TRUE(page->mHolding);
    EXPECT_EQ(0.0f, page->mBounceClock) << "the host stands";
    // 0.5 + 1.4 = 1.9 seconds held, still short of two; the next 0.1 completes them and ends the
    // hold.
    page->UpdatePetFly(1.4f);
    EXPECT_TRUE(page->mHolding);
    page->UpdatePetFly(0.1f);
    EXPECT_FALSE(page->mHolding);
    // Up to 3.3 seconds of small steps for the rest of the bounce, leaving the loop as soon as it
    // is over.
    for (int i = 0; i < 100 && page->mBounceRunning; ++i) page->UpdatePetFly(0.033f);
    EXPECT_FALSE(page->mBounceRunning);
    ASSERT_TRUE(PageTest::Binds<VeyGame::Pet_ComBinder>(page));
    // The host must end exactly at its home height; a remainder would add up from one synthesis to
    // the next.
    EXPECT_EQ(page->mHostHome.y, ShownOn<VeyGame::Pet_ComBinder>(page).pic_AniPetIn->mRenderPT.ToReal(false).y);
}

// How far the grid is scrolled, in rows, and the row it must come to rest on.
struct GlideCase {
    float scrolledRows;
    int targetRows;
};
void PrintTo(const GlideCase& c, std::ostream* out) { *out << c.scrolledRows << " rows scrolled"; }

class PetSynthesisGlide : public PetSynthesis, public ::testing::WithParamInterface<GlideCase> {};

TEST_P(PetSynthesisGlide, TheGridGlidesToTheNearerWholeRow) {
    const GlideCase c = GetParam();
    // Twelve more pets make 14 candidates and so four rows, which gives the grid something to
    // scroll.
    for (std::uint32_t id = 20; id < 32; ++id) AddPet(id, 105, 1, "Puff");
    PetSynthesisImpl* page = Open();
    ASSERT_NE(nullptr, page);
    ASSERT_TRUE(PageTest::Binds<VeyGame::Pet_ComBinder>(page));
    ZoGUIListBoxCol* list = ShownOn<VeyGame::Pet_ComBinder>(page).ListC_Pet;
    // The distance from one row to the next: 4 more than the 146 pixels of a cell.
    const long pitch = 150;
    list->SetVScrollValue(static_cast<long>(c.scrolledRows * pitch));
    Frames(1);
    ASSERT_TRUE(page->StandardizePetPack());
    // The scroll control holds the glide as two values, where it starts and where it ends; the
    // second is the target.
    ASSERT_EQ(2u, list->mVScrollCtrl->mValues.size());
    EXPECT_EQ(c.targetRows * pitch, list->mVScrollCtrl->mValues[1]);
}

// Scrolled by 60, 75 and 90 pixels of 150: the exact half still goes back to row 0, and only more
// than half goes on to row 1.
INSTANTIATE_TEST_SUITE_P(Rows, PetSynthesisGlide,
                         ::testing::Values(GlideCase{0.4f, 0}, GlideCase{0.5f, 0}, GlideCase{0.6f, 1}),
                         [](const ::testing::TestParamInfo<GlideCase>& info) {
                             // A test name may not contain a point, hence tenths. Adding 0.5
                             // rounds, so that a product a little under 6 does not become 5.
                             return "Tenths" + std::to_string(static_cast<int>(info.param.scrolledRows * 10.0f + 0.5f));
                         });

TEST_F(PetSynthesis, OnlyTheFirstTwoRowsOnScreenFlyAndAFlightWithoutWidthGoesStraightIn) {
    for (std::uint32_t id = 20; id < 32; ++id) AddPet(id, 105, 1, "Puff");
    PetSynthesisImpl* page = Open();
    ASSERT_NE(nullptr, page);
    // Cells 0 (row 0) and 8 (row 2) chosen: only the first flies.
    page->mAniCells = {ZoVector2(0.0f, 0.0f), ZoVector2(0.0f, 2.0f)};
    page->StartVicePetAnim();
    int flying = 0;
    // Counts over all slots, so a second flight would be found whichever slot it took.
    for (const auto& slot : page->mAnimUI.slots) flying += slot.active ? 1 : 0;
    EXPECT_EQ(1, flying);
    EXPECT_TRUE(page->mAnimUI.slots[0].active);
    // A slot straight below the target flies along the vertical.
    VeyGame::VicePetAnimationController& slot = page->mAnimUI.slots[0];
    slot.start = ZoVector2(page->mAnimUI.target.x, page->mAnimUI.target.y + 300.0f);
    // No horizontal distance at all: a path worked out as height over width would have nothing to
    // divide by, so this case needs its own straight line.
    slot.offset = ZoVector2(0.0f, -300.0f);
    slot.a = 0.0f;
    page->mFlightClock = page->mFlightDuration / 2.0f;
    page->CaculateVicePetPos(slot);
    const ZoVector2 at = slot.panel->mRenderPT.ToReal(slot.panel->mAcceptPTLS);
    EXPECT_FLOAT_EQ(page->mAnimUI.target.x, at.x);
    // At half the flight time half of the 300 pixels is left: 150 below the target, with x
    // unchanged.
    EXPECT_FLOAT_EQ(page->mAnimUI.target.y + 150.0f, at.y);
}

}  // namespace
}  // namespace PetPagesTest
