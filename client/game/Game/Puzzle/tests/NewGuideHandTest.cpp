// The tutorial's hand entity and the HUD page's four move-hint hands.

#include <string>

#include <gtest/gtest.h>

#include "ConfigCenter.h"
#include "DeviceAdaptor.h"
#include "Entity/Component/Transform/TransformComponent.h"
#include "Entity/Entity.h"
#include "Entity/EntityManager.h"
#include "GameTestSupport.h"
#include "LevelPassConfig.h"
#include "NewGuideHandTipVisual.h"
#include "PuzzleGameUIImpl.h"
#include "Zo2DSActor.h"
#include "Zo2DSActorRef.h"

namespace {

using VeyGame::GridPosition;
using VeyGame::NewGuideHandTipVisual;

// Checks the move-hint hand in its two forms: an entity with a NewGuideHandTipVisual, and the four
// hand actors of the HUD page. The entity test builds one hand from its template, calls the play
// methods on it in turn and reads the result back from the transform and the sprite. The page
// tests make the page directly, put bare actors in its hand slots and drive them with ShowHandTips
// and HideHandTips. What a hint did is read from which actor is visible and where it lies,
// compared with the cell positions and scale that ConfigCenter gives.
class NewGuideHandTest : public GameTest::GameRun {
protected:
    // Gives null for a null entity, for one without a component of this family and for a component
    // of another type, so one check at the caller covers all three. The static_cast is valid only
    // because the RTTI test comes first.
    static NewGuideHandTipVisual* VisualOf(Talum::Entity* entity) {
        Talum::Component* visual = entity ? entity->GetComponent(VeyGame::kFamilyJqVisual) : nullptr;
        return visual && visual->GetRTTI()->IsKindOf(&NewGuideHandTipVisual::sRTTI)
                   ? static_cast<NewGuideHandTipVisual*>(visual)
                   : nullptr;
    }
};

TEST_F(NewGuideHandTest, EachPlayMovesTheHandAndLoopsItsAnimation) {
    Talum::EntityManager* entities = Talum::EntityManager::self;
    // Not yet added, so not finalised: the depth has nowhere to go.
    Talum::Entity* hand = entities->CreateEntity("NewGuideHandTip", "NewGuideHandTip", false);
    NewGuideHandTipVisual* visual = VisualOf(hand);
    ASSERT_NE(nullptr, visual);
    Talum::TransformComponent* transform = Talum::TransformComponent::FromEntity(hand);
    ASSERT_NE(nullptr, transform);
    visual->SetDepth(530.0f);
    EXPECT_EQ(0.0f, transform->GetDepth());
    ASSERT_TRUE(entities->AddEntity(hand));
    // The depth is set again after AddEntity: the test does not count on the value given earlier
    // having been kept.
    visual->SetDepth(530.0f);
    EXPECT_EQ(530.0f, transform->GetDepth());
    EXPECT_TRUE(visual->WasVisible());

    using Play = void (NewGuideHandTipVisual::*)(const ZoVector2&);
    // Pairs a play method with the animation it must start. The animation is named after where the
    // hand goes, so left to right is help_right and up to down is help_down.
    struct Case {
        Play play;
        const char* animation;
    } const kCases[] = {{&NewGuideHandTipVisual::PlayLeft2RightTip, "help_right"},
                        {&NewGuideHandTipVisual::PlayRight2LeftTip, "help_left"},
                        {&NewGuideHandTipVisual::PlayUp2DownTip, "help_down"},
                        {&NewGuideHandTipVisual::PlayLDown2UpTip, "help_up"},
                        {&NewGuideHandTipVisual::PlayPointTip, "help_click"}};
    // The place differs in every pass and y is twice x: (100, 200), (150, 300) and so on to (300,
    // 600). A position left over from the former play, or x and y exchanged, would fail.
    float x = 100.0f;
    // One entity plays them all in turn: each play replaces the former animation and place.
    for (const Case& c : kCases) {
        (visual->*c.play)(ZoVector2(x, 2.0f * x));
        auto* actor = static_cast<Zo2DSActorRef*>(visual->GetSprite());
        ASSERT_NE(nullptr, actor);
        ASSERT_NE(nullptr, actor->GetActor()) << c.animation << " is in the action file";
        EXPECT_EQ(c.animation, actor->GetActor()->mName);
        EXPECT_TRUE(actor->GetActor()->mLoop) << c.animation;
        EXPECT_TRUE(actor->mPlay) << c.animation;
        EXPECT_EQ(x, transform->GetTransform().mPosition.x) << c.animation;
        EXPECT_EQ(2.0f * x, transform->GetTransform().mPosition.y) << c.animation;
        const float scale = VeyGame::ConfigCenter::self->GetDeviceAdaptor()->GetScale();
        EXPECT_EQ(scale, actor->WorldScale.x) << "after the move, the fit scale stays on the hand";
        x += 50.0f;
    }
    entities->RemoveEntity(hand->GetID(), true);
}

// The page's hands without its layout: invisible sprite actors in the four slots.
class MoveHintHandsTest : public GameTest::GameRun {
protected:
    // The page is made without PanelCenter, so a hand slot may be empty. The loop binds each slot
    // by reference to fill the page's own pointer, and keeps an actor that is already there. All
    // start hidden and stopped, so a hand seen later was shown by ShowHandTips.
    void SetUp() override {
        GameRun::SetUp();
        mPage = new VeyGame::PuzzleGameUIImpl();
        for (Zo2DSActorRef*& hand : mPage->mHandActors) {
            if (!hand) hand = new Zo2DSActorRef(nullptr);
            hand->SetVisible(false);
            hand->mPlay = false;
        }
    }
    // The page is deleted first, while the game that GameRun set up is still there.
    void TearDown() override {
        delete mPage;
        GameRun::TearDown();
    }

    // The index of the one visible hand, or -1 when none is. Two or more give 9, which is no slot,
    // so a stray second hand fails every comparison: hands 0 and 2 together give 0 first, then 9.
    int Shown() const {
        int shown = -1;
        for (int i = 0; i < 4; ++i) {
            if (mPage->mHandActors[i]->IsVisible()) shown = shown == -1 ? i : 9;
        }
        return shown;
    }
    ZoVector2 Place(int hand) const {
        const ZoVector3& p = mPage->mHandActors[hand]->LocalTrans;
        return ZoVector2(p.x, p.y);
    }
    static ZoVector2 CellPoint(int row, int col) {
        const Talum::Vec2D<float> p = VeyGame::ConfigCenter::self->GetLevelPassConfig()->Grid2Trans(row, col);
        return ZoVector2(p.x, p.y);
    }

    VeyGame::PuzzleGameUIImpl* mPage = nullptr;
};

TEST_F(MoveHintHandsTest, TypesPickHandsAndAHiddenHandIsRememberedUntilForgotten) {
    struct Case {
        int type;
        int hand;
    } const kTypes[] = {{1, 0}, {4, 1}, {2, 2}, {8, 3}, {3, -1}, {0, -1}};
    // Types 1, 4, 2 and 8 pick hands 0, 1, 2 and 3, so slot order is not numeric order. Type 3, a
    // mix of two of them, and type 0 pick none.
    for (const Case& c : kTypes) {
        // With true the hand is hidden and forgotten too. A remembered hand would be taken in
        // place of the one the type picks.
        mPage->HideHandTips(true);
        mPage->ShowHandTips(GridPosition(2, 3), c.type);
        EXPECT_EQ(c.hand, Shown()) << "type " << c.type;
        // A hand of -1 is no slot to index.
        if (c.hand >= 0) {
            EXPECT_TRUE(mPage->mHandActors[c.hand]->mPlay);
            EXPECT_EQ(CellPoint(2, 3).x, Place(c.hand).x);
            EXPECT_EQ(CellPoint(2, 3).y, Place(c.hand).y);
        }
    }

    // help_right hidden without forgetting: the next hint uses it, whatever its type.
    mPage->HideHandTips(true);
    mPage->ShowHandTips(GridPosition(1, 1), 4);
    mPage->HideHandTips(false);
    EXPECT_EQ(-1, Shown());
    EXPECT_TRUE(mPage->isHandTipRecord());
    // Type 2 alone would pick hand 2. The remembered hand 1 wins, but it goes to the new cell (5,
    // 5) and not back to (1, 1).
    mPage->ShowHandTips(GridPosition(5, 5), 2);
    EXPECT_EQ(1, Shown());
    EXPECT_EQ(CellPoint(5, 5).x, Place(1).x);
    EXPECT_FALSE(mPage->isHandTipRecord()) << "a remembered hand is used once";

    // A hint without a cell re-shows the remembered hand where it was.
    mPage->HideHandTips(false);
    mPage->ShowHandTips(GridPosition(-1, -1), 0);
    EXPECT_EQ(1, Shown());
    EXPECT_EQ(CellPoint(5, 5).y, Place(1).y);

    // The first call remembers hand 1. The second must clear that memory even though no hand is
    // visible any more.
    mPage->HideHandTips(false);
    mPage->HideHandTips(true);
    EXPECT_FALSE(mPage->isHandTipRecord());
    mPage->ShowHandTips(GridPosition(-1, -1), 0);
    EXPECT_EQ(-1, Shown()) << "nothing remembered and no type: no hand";
}

}  // namespace
