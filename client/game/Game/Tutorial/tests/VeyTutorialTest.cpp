/*
 * Tests the tutorial director in two settings. The first fixture has only an entity manager with a
 * probe entity that notes each event delivered; the second adds a panel registry holding a
 * hand-built overlay page, so that steps can be checked by which panels are visible. A last table
 * test checks what each action records on the server, which needs neither. The entity manager and
 * the registry are process-wide pointers, so each fixture creates them in SetUp and resets them to
 * null in TearDown.
 */
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "Entity/EntityManager.h"
#include "Event/Event.h"
#include "PanelCenter.h"
#include "TalumTestSupport.h"
#include "TutorialUIImpl.h"
#include "VeyTutorial.h"
#include "ZoGUIPanel.h"

namespace VeyGame {
namespace {

// Tutorial events that reached an entity, with the values their data held at delivery.
struct Heard {
    // The data is copied out by value because it points to variables of the poster, which may be
    // gone once the post returns.
    std::int32_t id;
    ActionEvent action;
    int skip;
};

// Fixture without an overlay page: what it can check is the running action and the posted events.
class VeyTutorialTest : public ::testing::Test {
protected:
    void SetUp() override {
        Talum::EntityManager::Create();
        // The probe copies the data while the event is being delivered. The event does not tell
        // what type its data has, so mSkipEvents selects the cast.
        TalumTest::EventProbe::AddProbedEntity(1, [this](Talum::Event* event) {
            Heard heard{event->mID, {}, 0};
            if (event->mData == nullptr) {
                // The page's plain sound and step events.
            } else if (mSkipEvents) {
                heard.skip = *static_cast<int*>(event->mData);
            } else {
                heard.action = *static_cast<ActionEvent*>(event->mData);
            }
            mHeard.push_back(heard);
        });
    }
    void TearDown() override {
        delete Talum::EntityManager::self;
        Talum::EntityManager::self = nullptr;
    }

    std::vector<Heard> mHeard;
    // Must be true before a skip event is posted, since that data is one int and reading it as an
    // ActionEvent would run past it.
    bool mSkipEvents = false;
    VeyTutorial mTutorial;
};

// Follows action 21 from start to finish: repeated or competing starts leave it running, the
// finish posts one event, and the same action may then start again.
TEST_F(VeyTutorialTest, AnActionRunsUntilItIsFinished) {
    mTutorial.StartAction(21);
    EXPECT_EQ(mTutorial.GetRunningAction(), 21);
    mTutorial.StartAction(21);
    // 5 is dropped while 21 runs and is not started later: after the finish below the running
    // action is 0, not 5.
    mTutorial.StartAction(5);
    EXPECT_EQ(mTutorial.GetRunningAction(), 21);
    EXPECT_TRUE(mHeard.empty());

    ActionEvent done;
    done.mFirst = 21;
    mTutorial.FinishAction(&done);
    EXPECT_EQ(mTutorial.GetRunningAction(), 0);
    ASSERT_EQ(mHeard.size(), 1u);
    // Compared with the plain number, so that a changed value of GameEvent_TutorialActionOver
    // fails here.
    EXPECT_EQ(mHeard[0].id, 279);
    EXPECT_EQ(mHeard[0].action.mFirst, 21);

    mTutorial.StartAction(21);
    EXPECT_EQ(mTutorial.GetRunningAction(), 21);
}

// The whole cycle happens inside StartAction: by the time it returns, the running action is 0
// again and the finish event, built from the action number, has been heard.
TEST_F(VeyTutorialTest, ActionsWithoutAnOverlayStepFinishAsTheyStart) {
    for (TutorialAction action : {16, 17, 18, 19, 24}) {
        // The probe keeps adding to the list, so it is emptied to count the events of this action
        // alone.
        mHeard.clear();
        mTutorial.StartAction(action);
        EXPECT_EQ(mTutorial.GetRunningAction(), 0) << action;
        ASSERT_EQ(mHeard.size(), 1u) << action;
        EXPECT_EQ(mHeard[0].id, 279);
        EXPECT_EQ(mHeard[0].action.mFirst, action);
        EXPECT_EQ(mHeard[0].action.mSecond, 0);
    }
    EXPECT_FALSE(VeyTutorial::FinishesAtOnce(21));
    EXPECT_FALSE(VeyTutorial::FinishesAtOnce(30));
}

TEST_F(VeyTutorialTest, FinishingWithTheSecondValueSetPostsNothing) {
    mTutorial.StartAction(30);
    ActionEvent quiet;
    // mFirst stays 0, which is not the 1 that prevents recording; only the event is held back.
    quiet.mSecond = 1;
    mTutorial.FinishAction(&quiet);
    EXPECT_EQ(mTutorial.GetRunningAction(), 0);
    EXPECT_TRUE(mHeard.empty());
    // A null event returns before anything is recorded, hidden or posted.
    mTutorial.FinishAction(nullptr);
    EXPECT_TRUE(mHeard.empty());
}

TEST_F(VeyTutorialTest, SkipEventCarriesOne) {
    mSkipEvents = true;
    mTutorial.SendSkipEvent();
    ASSERT_EQ(mHeard.size(), 1u);
    EXPECT_EQ(mHeard[0].id, 279);
    EXPECT_EQ(mHeard[0].skip, 1);
}

// The overlay page in the registry, as the registry keeps it: built, hidden, with the panels of
// the stepped actions made by hand in place of its layout.
class VeyTutorialPageTest : public VeyTutorialTest {
protected:
    // Opens the registry's panel map to the tests, so that a page can be put in or swapped without
    // being built from a layout.
    class PlacedPanels : public PanelCenter {
    public:
        void Place(PanelType type, ZoGUIControl* page) { mPanels[type] = page; }
    };

    void SetUp() override {
        VeyTutorialTest::SetUp();
        mPanels = new PlacedPanels();
        PanelCenter::self = mPanels;
        mPanels->Place(TutorialUIImpl::kPanelType, &mPage);
        // The two hints start without a parent because the panel that is to own them is made in
        // the same expression; the next two lines attach them.
        mPage.m_FirstPetBattleMove = {Made(&mPage), Made(nullptr), Made(nullptr)};
        mPage.m_FirstPetBattleMove.panel->AddChild(mPage.m_FirstPetBattleMove.pan_prevMoveTips);
        mPage.m_FirstPetBattleMove.panel->AddChild(mPage.m_FirstPetBattleMove.pan_postMoveTips);
        mPage.m_petguidegotMain.panel = Made(&mPage);
        mPage.m_petguidegotMain.pan_petguidegot1 = Made(mPage.m_petguidegotMain.panel);
        mPage.m_petguidegotMain.pan_petguidegot2 = Made(mPage.m_petguidegotMain.panel);
        mPage.m_petLvupCom.panel = Made(&mPage);
        mPage.m_petLvupCom.pan_petLvupCom1 = Made(mPage.m_petLvupCom.panel);
        mPage.m_petLvupCom.pan_petLvupCom2 = Made(mPage.m_petLvupCom.panel);
        // Starts hidden, so that a visible page in a test proves that StartAction showed it.
        mPage.Hide(false);
    }
    // Takes things down in the reverse order of SetUp: the registry goes first, then the entity
    // manager in the base fixture.
    void TearDown() override {
        delete PanelCenter::self;
        PanelCenter::self = nullptr;
        VeyTutorialTest::TearDown();
    }

    // A panel owned by parent (by nobody yet when null).
    static ZoGUIPanel* Made(ZoGUIControl* parent) {
        auto* panel = new ZoGUIPanel();
        if (parent != nullptr) parent->AddChild(panel);
        return panel;
    }

    // The same object as PanelCenter::self, through which TearDown deletes it; it must not be
    // deleted again through this pointer.
    PlacedPanels* mPanels = nullptr;
    TutorialUIImpl mPage;
};

// The battle tutorial: the first step lifts the hint before the move, the next shows the closing
// hint; steps of another action, or after the end, change nothing.
TEST_F(VeyTutorialPageTest, StepsMoveTheRunningActionOnly) {
    ZoGUIPanel* before = mPage.m_FirstPetBattleMove.pan_prevMoveTips;
    ZoGUIPanel* after = mPage.m_FirstPetBattleMove.pan_postMoveTips;
    mTutorial.StartAction(25);
    ASSERT_TRUE(mPage.mVisible);
    EXPECT_EQ(mPage.mCurrentAction, 25);
    EXPECT_TRUE(before->mVisible);
    EXPECT_FALSE(after->mVisible);
    EXPECT_FALSE(mPage.mAcceptHits);

    // Neither number equals the running 25, and 0 is refused in any case, so the page is not asked
    // to step.
    mTutorial.StepAction(26);
    mTutorial.StepAction(0);
    EXPECT_TRUE(before->mVisible);

    mTutorial.StepAction(25);
    EXPECT_FALSE(before->mVisible);
    EXPECT_TRUE(mPage.mAcceptHits);
    EXPECT_FALSE(after->mVisible);
    mTutorial.StepAction(25);
    EXPECT_TRUE(after->mVisible);

    ActionEvent done;
    done.mFirst = 25;
    mTutorial.FinishAction(&done);
    EXPECT_FALSE(mPage.mVisible);
    EXPECT_EQ(mTutorial.GetRunningAction(), 0);
    // Hidden by hand, so that the check below would notice a late step that showed it again. The
    // step is refused because the running action is 0 by then.
    after->Hide(false);
    mTutorial.StepAction(25);
    EXPECT_FALSE(after->mVisible);
}

TEST_F(VeyTutorialPageTest, OnlyTheGuidedActionsHaveSteps) {
    mTutorial.StartAction(26);
    // No frames run in the test, so the time the page has been displayed is set by hand.
    mPage.mDisplayTime = 1.5f;
    mTutorial.StepAction(26);
    EXPECT_FALSE(mPage.m_petguidegotMain.pan_petguidegot1->mVisible);
    EXPECT_TRUE(mPage.m_petguidegotMain.pan_petguidegot2->mVisible);
    ActionEvent done;
    done.mFirst = 26;
    // Without this finish, 33 would be dropped as a start during a running action. The same holds
    // before 21 and 18 below.
    mTutorial.FinishAction(&done);

    mTutorial.StartAction(33);
    mPage.mDisplayTime = 1.5f;
    mTutorial.StepAction(33);
    EXPECT_FALSE(mPage.m_petLvupCom.pan_petLvupCom1->mVisible);
    EXPECT_TRUE(mPage.m_petLvupCom.pan_petLvupCom2->mVisible);
    done.mFirst = 33;
    mTutorial.FinishAction(&done);

    mTutorial.StartAction(21);
    mTutorial.StepAction(21);
    EXPECT_EQ(mPage.mCurrentAction, 21);
    done.mFirst = 21;
    mTutorial.FinishAction(&done);
    // An action without an overlay step never shows the page.
    mTutorial.StartAction(18);
    EXPECT_FALSE(mPage.mVisible);
}

TEST_F(VeyTutorialPageTest, AStepWhileThePageIsHiddenDoesNothing) {
    mTutorial.StartAction(33);
    // Hides the page behind the director's back: 33 is still running, so StepAction does reach the
    // page and it is the page that ignores the step. The display time is the one with which the
    // same step works in the test above.
    mPage.Hide(false);
    mPage.mDisplayTime = 1.5f;
    mTutorial.StepAction(33);
    EXPECT_FALSE(mPage.m_petLvupCom.pan_petLvupCom2->mVisible);
}

// A page whose layout lacks every control: each action runs, its step, clicks and drags do
// nothing, and the director still ends it.
TEST_F(VeyTutorialPageTest, APageWithoutItsControlsLeavesEveryStepDoingNothing) {
    TutorialUIImpl bare;
    mPanels->Place(TutorialUIImpl::kPanelType, &bare);
    bare.Hide(false);
    // The range takes in the actions that finish at once (16 to 19 and 24), both pet guide ranges
    // (26 to 31 and 34 to 36) and the two pet stages, 33 and 37.
    for (TutorialAction action = 10; action <= 38; ++action) {
        mTutorial.StartAction(action);
        bare.mDisplayTime = 5.0f;
        mTutorial.StepAction(action);
        ZoGUIEventArgs click(&bare, 0, 0);
        bare.OnEventButtonClick(click);
        bare.OnEventMouseClick(click);
        ZoGUIMouseEventArgs drag(&bare);
        drag.mPoint = ZoVector2(300.0f, 300.0f);
        bare.OnEventMouseDown(drag);
        bare.OnEventMouseDrag(drag);
        // Actions that finish at once are already back to 0 here, so only the others can be
        // checked as running and shown.
        if (!VeyTutorial::FinishesAtOnce(action)) {
            EXPECT_EQ(action, mTutorial.GetRunningAction());
            EXPECT_TRUE(bare.mVisible) << action;
        }
        ActionEvent done;
        done.mFirst = action;
        // For an action that finished at once this is a second finish: the running number is 0, so
        // nothing is recorded, though the event is posted again.
        mTutorial.FinishAction(&done);
    }
    // From here the probe reads the data as an int, the form in which SendSkipEvent posts it.
    mSkipEvents = true;
    bare.SkipAll();
    EXPECT_FALSE(bare.mVisible);
    EXPECT_EQ(0, mTutorial.GetRunningAction());
    // bare is destroyed when this body ends, before TearDown, so the registry must stop pointing
    // to it.
    mPanels->Place(TutorialUIImpl::kPanelType, &mPage);
}

// The rows sit on both sides of the range edges: 25 and 26, 31 to 34, and 36 to 38. Action 1 still
// maps to the flag, because the 1 that stops recording is the event's mFirst, which ServerRecordOf
// does not see.
TEST(VeyTutorialRecordTest, WhatEachActionRecordsOnTheServer) {
    const struct {
        TutorialAction action;
        TutorialRecord record;
    } rows[] = {
        {18, kTutorialRecordNewPlayerFlag}, {21, kTutorialRecordNewPlayerFlag}, {1, kTutorialRecordNewPlayerFlag},
        {25, kTutorialRecordNewPlayerFlag}, {26, kTutorialRecordNone},          {30, kTutorialRecordNone},
        {31, kTutorialRecordNone},          {32, kTutorialRecordNewPlayerFlag}, {33, kTutorialRecordPetStage2},
        {34, kTutorialRecordNone},          {36, kTutorialRecordNone},          {37, kTutorialRecordPetStage3},
        {38, kTutorialRecordNewPlayerFlag},
    };
    for (const auto& row : rows) EXPECT_EQ(VeyTutorial::ServerRecordOf(row.action), row.record) << row.action;
}

}  // namespace
}  // namespace VeyGame
