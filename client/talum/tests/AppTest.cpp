/*
 * Runs App against a listener that writes down its hooks, and compares that record with the
 * expected order. The fixture creates a fresh App for each test and deletes it afterwards, while
 * each test calls Initialize itself with the listener, the template format and the physics step.
 * Component updates are counted separately by Counted, since the hooks run even when a pause holds
 * the components back. Most checks therefore read either the hook list or a counter after one
 * Update.
 */
#include <climits>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "App/App.h"
#include "App/AppListener.h"
#include "Entity/Component/AI/AIComponent.h"
#include "Entity/Component/AI/AIManager.h"
#include "Entity/Component/GUI/GUIComponent.h"
#include "Entity/Component/GUI/GUIManager.h"
#include "Entity/Component/InterAction/IAComponent.h"
#include "Entity/Component/InterAction/IAManager.h"
#include "Entity/Component/Physics/PhysComponent.h"
#include "Entity/Component/Physics/PhysManager.h"
#include "Entity/Component/Transform/TransformComponent.h"
#include "Entity/Component/Transform/TransformManager.h"
#include "Entity/Component/Visual/VisualComponent.h"
#include "Entity/Component/Visual/VisualManager.h"
#include "Entity/EntityManager.h"
#include "TalumTestSupport.h"

namespace {

using Strings = std::vector<std::string>;

// Writes every hook it hears; physics steps as "Phys <step>".
class NotingListener : public Talum::AppListener {
public:
    void OnCreateManagers() override { Note("OnCreateManagers"); }
    void OnReleaseManagers() override { Note("OnReleaseManagers"); }
    void OnInitialize() override { Note("OnInitialize"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnRegisterComponentPrototype() override { Note("OnRegisterComponentPrototype"); }
    void BeforeUpdateInput(float) override { Note("BeforeUpdateInput"); }
    void AfterUpdateInput(float) override { Note("AfterUpdateInput"); }
    void BeforeUpdateAI(float) override { Note("BeforeUpdateAI"); }
    void AfterUpdateAI(float) override { Note("AfterUpdateAI"); }
    void BeforeUpdatePhys(float step) override {
        // Counted before the notePhys test, so a frame of 120000 steps can be measured without
        // adding two strings per step to hooks.
        ++physSteps;
        if (!notePhys) return;
        steps.push_back(step);
        Note("BeforeUpdatePhys");
    }
    void AfterUpdatePhys(float) override {
        if (notePhys) Note("AfterUpdatePhys");
    }
    void BeforeUpdateTransform(float) override { Note("BeforeUpdateTransform"); }
    void AfterUpdateTransform(float) override { Note("AfterUpdateTransform"); }
    void BeforeUpdateDisplay(float) override { Note("BeforeUpdateDisplay"); }
    void AfterUpdateDisplay(float) override { Note("AfterUpdateDisplay"); }
    void BeforeUpdateHUD(float) override { Note("BeforeUpdateHUD"); }
    void AfterUpdateHUD(float) override { Note("AfterUpdateHUD"); }
    void BeforeDisplay() override { Note("BeforeDisplay"); }
    void AfterDisplay() override { Note("AfterDisplay"); }
    void DisplayAboveUI() override { Note("DisplayAboveUI"); }
    void BeforeHUD() override { Note("BeforeHUD"); }
    void AfterHUD() override { Note("AfterHUD"); }
    bool BeforeProcessInput(uint16_t type, uint32_t, int16_t, int16_t, int16_t, int16_t) override {
        Note("BeforeProcessInput " + std::to_string(type));
        // True keeps the touch from the interaction manager; false lets it through.
        return consume;
    }
    void AfterProcessInput(uint16_t type, uint32_t, int16_t, int16_t, int16_t, int16_t) override {
        Note("AfterProcessInput " + std::to_string(type));
    }
    bool IsAppEnd() override {
        Note("IsAppEnd");
        return end;
    }

    void Note(const std::string& hook) { hooks.push_back(hook); }
    int Count(const std::string& hook) const {
        int n = 0;
        // The comparison adds 0 or 1 and needs the whole string, so a hook noted with a number,
        // such as "AfterProcessInput 0", is not found by its bare name.
        for (const auto& h : hooks) n += h == hook;
        return n;
    }

    Strings hooks;
    std::vector<float> steps;
    long physSteps = 0;
    bool notePhys = true;  // false: count physics steps only
    bool consume = false;
    bool end = false;
};

// A component of a built-in family that counts its updates.
template <class Base>
class Counted : public Base {
public:
    // The counter is not owned. Tests pass the address of a local that may be gone when TearDown
    // destroys the entities, so nothing run during destruction may touch it.
    explicit Counted(int* updates) : mUpdates(updates) {}
    Talum::Component* Clone() const override { return new Counted(mUpdates); }
    // Replaces the update of Base without calling it, so only the manager's decision to call is
    // measured.
    void OnUpdate(float) override { ++*mUpdates; }

private:
    int* mUpdates;
};

class AppTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The templates are found relative to the working folder, as in the game's resources.
        ASSERT_NE(getcwd(mOldFolder, sizeof(mOldFolder)), nullptr);
        ASSERT_EQ(chdir((std::string(VEYGAME_TESTDATA_DIR) + "/talum").c_str()), 0);
        Talum::App::Create();
        mApp = Talum::App::self;
    }
    void TearDown() override {
        // A test may have deleted App already. It then left self null, and deleting null does
        // nothing; a stale pointer here would be deleted twice.
        delete Talum::App::self;
        Talum::App::self = nullptr;
        EXPECT_EQ(chdir(mOldFolder), 0);
    }

    char mOldFolder[PATH_MAX];
    Talum::App* mApp = nullptr;
    // A member of the fixture, not a local of the test, because App still calls OnDestroy and
    // OnReleaseManagers on it during the delete in TearDown.
    NotingListener mListener;
};

TEST_F(AppTest, InitializeAndShutDownOrder) {
    ASSERT_TRUE(mApp->Initialize(&mListener, false, 0.03f));
    EXPECT_EQ(mListener.hooks, (Strings{"OnCreateManagers", "OnRegisterComponentPrototype", "OnInitialize"}));
    ASSERT_NE(Talum::EntityManager::self, nullptr);
    for (const char* name : {"VisualComponent", "AIComponent", "TransformComponent", "IAComponent", "GUIComponent",
                             "PhysComponent", "SimpleSpawner"}) {
        // The caller owns what CreateComponent returns, hence the delete at the end of each round.
        Talum::Component* made = Talum::EntityManager::self->CreateComponent(name);
        ASSERT_NE(made, nullptr) << name;
        // Prototypes are looked up by the same name that the component's RTTI reports, so the loop
        // catches a prototype registered under the wrong class.
        EXPECT_STREQ(made->GetRTTI()->GetName(), name);
        delete made;
    }
    // With add true the manager owns the button, so App is deleted below while an entity is still
    // managed.
    Talum::Entity* button = Talum::EntityManager::self->CreateEntity("Button", "b", true);
    ASSERT_NE(button, nullptr) << "templates loaded from Entity/EntityTemplate.xml";

    mListener.hooks.clear();
    delete Talum::App::self;
    Talum::App::self = nullptr;
    EXPECT_EQ(mListener.hooks, (Strings{"OnDestroy", "OnReleaseManagers"}));
    EXPECT_EQ(Talum::EntityManager::self, nullptr);
    EXPECT_EQ(Talum::PhysManager::self, nullptr);
    EXPECT_EQ(Talum::TransformManager::self, nullptr);
    EXPECT_EQ(Talum::AIManager::self, nullptr);
    EXPECT_EQ(Talum::IAManager::self, nullptr);
    EXPECT_EQ(Talum::VisualManager::self, nullptr);
    EXPECT_EQ(Talum::GUIManager::self, nullptr);
}

TEST_F(AppTest, JsonTemplates) {
    // The second argument selects JSON, so Camera has to come from the file with ".json" added to
    // its path.
    ASSERT_TRUE(mApp->Initialize(&mListener, true, 0.03f));
    EXPECT_TRUE(Talum::EntityManager::self->GetUseJson());
    EXPECT_NE(Talum::EntityManager::self->GetEntityTemplate("Camera"), nullptr);
}

TEST_F(AppTest, RefusesAMissingListenerOrAStepNotAboveZero) {
    // A refused Initialize must leave nothing behind: no entity manager exists, no hook has run,
    // and Update on the unprepared App returns false.
    EXPECT_FALSE(mApp->Initialize(nullptr, false, 0.03f));
    EXPECT_FALSE(mApp->Initialize(&mListener, false, 0.0f));
    EXPECT_FALSE(mApp->Initialize(&mListener, false, -1.0f));
    EXPECT_EQ(Talum::EntityManager::self, nullptr);
    EXPECT_FALSE(mApp->Update(0.1f));
    EXPECT_TRUE(mListener.hooks.empty());
}

TEST_F(AppTest, FrameOrder) {
    ASSERT_TRUE(mApp->Initialize(&mListener, false, 0.03f));
    mListener.hooks.clear();
    mListener.end = true;
    // 0.035 seconds hold one physics step of 0.03 and leave 0.005, so the physics pair appears
    // once. The true result is the listener's answer from IsAppEnd.
    EXPECT_TRUE(mApp->Update(0.035f));
    EXPECT_EQ(mListener.hooks,
              (Strings{"BeforeUpdateInput", "AfterUpdateInput", "BeforeUpdateAI", "AfterUpdateAI", "BeforeUpdatePhys",
                       "AfterUpdatePhys", "BeforeUpdateTransform", "AfterUpdateTransform", "BeforeUpdateDisplay",
                       "AfterUpdateDisplay", "BeforeUpdateHUD", "AfterUpdateHUD", "IsAppEnd"}));
    // The hook gets the fixed step, not the frame's 0.035. Exact comparison works because the
    // value is the same float that was passed to Initialize.
    EXPECT_EQ(mListener.steps, (std::vector<float>{0.03f}));

    mListener.hooks.clear();
    mApp->Display();
    EXPECT_EQ(mListener.hooks, (Strings{"BeforeDisplay", "AfterDisplay", "BeforeHUD", "AfterHUD", "DisplayAboveUI"}));
}

TEST_F(AppTest, FixedPhysicsStep) {
    ASSERT_TRUE(mApp->Initialize(&mListener, false, 0.03f));
    // 0.02 is less than a step and is only stored. The second 0.02 makes 0.04, which gives one
    // step and leaves 0.01 for the loop below.
    mApp->Update(0.02f);
    EXPECT_EQ(mListener.Count("BeforeUpdatePhys"), 0);
    mApp->Update(0.02f);
    EXPECT_EQ(mListener.Count("BeforeUpdatePhys"), 1);

    std::vector<int> perFrame;
    for (int frame = 0; frame < 30; ++frame) {
        // The hook list is not cleared between frames, so the steps of one frame are the
        // difference of two counts.
        const int before = mListener.Count("BeforeUpdatePhys");
        // Each frame brings 0.003 more than a step. From 0.01 the rest grows to 0.028 after six
        // frames; the seventh makes 0.061, which is two steps with 0.001 left. After that, every
        // tenth frame has two.
        mApp->Update(0.033f);
        perFrame.push_back(mListener.Count("BeforeUpdatePhys") - before);
        EXPECT_LT(mApp->GetPhysicsAccumulator(), 0.03f);
        EXPECT_GE(mApp->GetPhysicsAccumulator(), 0.0f);
    }
    int ones = 0;
    int twos = 0;
    for (int n : perFrame) {
        ones += n == 1;
        twos += n == 2;
    }
    // Every frame ran one or two steps; a frame with none or three would make the sum fall short
    // of 30.
    EXPECT_EQ(ones + twos, 30);
    EXPECT_GT(ones, twos);
    EXPECT_GE(twos, 1);
    EXPECT_EQ(mListener.Count("BeforeUpdatePhys"), mListener.Count("AfterUpdatePhys"));
}

TEST_F(AppTest, LongFramesRunAWholeNumberOfStepsAndEnd) {
    ASSERT_TRUE(mApp->Initialize(&mListener, false, 0.03f));
    mListener.notePhys = false;
    // An hour-long pause: the float accumulator no longer changes when one step is subtracted.
    mApp->Update(3600.0f);
    // 3600 / 0.03 is 120000. One step either way is allowed because 0.03 has no exact float value.
    EXPECT_NEAR(static_cast<double>(mListener.physSteps), 120000.0, 1.0);
    EXPECT_LT(mApp->GetPhysicsAccumulator(), 0.03f);
    EXPECT_GE(mApp->GetPhysicsAccumulator(), 0.0f);

    // The rows run in order on one App, so each starts with the accumulator the last one left.
    // 1e12 seconds would need about 3.3e13 steps and must stop at the cap, while infinity and NaN
    // must give none. The last row shows that ordinary frames work again after them: 0.06f is
    // exactly twice 0.03f, so two steps.
    const struct {
        float seconds;
        long steps;
    } rows[] = {
        {1e12f, static_cast<long>(Talum::App::kMaxPhysicsSteps)},
        {std::numeric_limits<float>::infinity(), 0},
        {std::numeric_limits<float>::quiet_NaN(), 0},
        {0.06f, 2},
    };
    for (const auto& row : rows) {
        mListener.physSteps = 0;
        mApp->Update(row.seconds);
        EXPECT_EQ(mListener.physSteps, row.steps) << row.seconds;
        EXPECT_LT(mApp->GetPhysicsAccumulator(), 0.03f) << row.seconds;
        EXPECT_GE(mApp->GetPhysicsAccumulator(), 0.0f) << row.seconds;
    }
}

TEST_F(AppTest, PauseSkipsInputAIAndPhysicsOnly) {
    ASSERT_TRUE(mApp->Initialize(&mListener, false, 0.03f));
    int ia = 0, ai = 0, phys = 0, transform = 0, visual = 0, gui = 0;
    // Built by hand without a template, so that it can carry one counting component for each of
    // the six managers. AddEntity takes ownership below.
    Talum::Entity* entity = new Talum::Entity(500, "counted", nullptr);
    entity->AddComponent(new Counted<Talum::IAComponent>(&ia));
    entity->AddComponent(new Counted<Talum::AIComponent>(&ai));
    entity->AddComponent(new Counted<Talum::PhysComponent>(&phys));
    entity->AddComponent(new Counted<Talum::TransformComponent>(&transform));
    entity->AddComponent(new Counted<Talum::VisualComponent>(&visual));
    entity->AddComponent(new Counted<Talum::GUIComponent>(&gui));
    ASSERT_TRUE(Talum::EntityManager::self->AddEntity(entity));

    mApp->Update(0.03f);
    // The frame is exactly one physics step long, so the physics component also updates once.
    EXPECT_EQ((std::vector<int>{ia, ai, phys, transform, visual, gui}), (std::vector<int>{1, 1, 1, 1, 1, 1}));

    // The entity stays live through the paused frame, so only the pause keeps the three away.
    mListener.mPaused = true;
    mListener.hooks.clear();
    mApp->Update(0.03f);
    // The first three counters stand still at 1 during the pause, while transform, visual and
    // interface go on to 2.
    EXPECT_EQ((std::vector<int>{ia, ai, phys, transform, visual, gui}), (std::vector<int>{1, 1, 1, 2, 2, 2}));
    EXPECT_EQ(mListener.Count("BeforeUpdatePhys"), 1) << "the hooks still run";
    // Six pairs of before and after hooks plus IsAppEnd make 13, as many as in a frame without a
    // pause.
    EXPECT_EQ(mListener.hooks.size(), 13u);

    // This only marks the entity; it leaves the live set in the removal pass at the end of the
    // next Update, which is still a paused one.
    Talum::EntityManager::self->RemoveEntity(500, true);
    mApp->Update(0.03f);
    EXPECT_EQ(Talum::EntityManager::self->GetEntity(500), nullptr) << "the entity manager still runs";
}

TEST_F(AppTest, PausedTransformVisualAndGUIStillUpdate) {
    ASSERT_TRUE(mApp->Initialize(&mListener, false, 0.03f));
    int transform = 0, visual = 0, gui = 0;
    Talum::Entity* entity = new Talum::Entity(501, "counted", nullptr);
    entity->AddComponent(new Counted<Talum::TransformComponent>(&transform));
    entity->AddComponent(new Counted<Talum::VisualComponent>(&visual));
    entity->AddComponent(new Counted<Talum::GUIComponent>(&gui));
    ASSERT_TRUE(Talum::EntityManager::self->AddEntity(entity));
    mListener.mPaused = true;
    // Paused from the first frame, and shorter than a physics step, so these three updates depend
    // neither on an earlier running frame nor on a step.
    mApp->Update(0.01f);
    EXPECT_EQ((std::vector<int>{transform, visual, gui}), (std::vector<int>{1, 1, 1}));
}

TEST_F(AppTest, TouchesGoThroughTheListenerFirst) {
    ASSERT_TRUE(mApp->Initialize(&mListener, false, 0.03f));
    Talum::IAManager& touches = *Talum::IAManager::self;

    mListener.consume = true;
    mApp->ProcessInput(Talum::App::kTouchDown, 1, 10, 10, 10, 10);
    EXPECT_TRUE(touches.GetInputs().empty());
    // A consumed touch is not stored, yet the after hook is still called for it.
    EXPECT_EQ(mListener.hooks.back(), "AfterProcessInput 0");

    mListener.consume = false;
    // The current position comes first, then the previous one. Negative values show that the sign
    // survives the widening from 16 to 32 bits: -10 must not turn into 65526.
    mApp->ProcessInput(Talum::App::kTouchDown, 2, -10, 20, -12, 21);
    ASSERT_EQ(touches.GetInputs().size(), 1u);
    EXPECT_EQ(touches.GetInputs()[0].mCurrent, Talum::Vec2D<int32_t>(-10, 20));
    EXPECT_EQ(touches.GetInputs()[0].mPrevious, Talum::Vec2D<int32_t>(-12, 21));

    mListener.hooks.clear();
    // Type 3 passes through both hooks but must leave the stored touch with id 2 as it is.
    mApp->ProcessInput(3, 2, 0, 0, 0, 0);
    EXPECT_EQ(mListener.hooks, (Strings{"BeforeProcessInput 3", "AfterProcessInput 3"}));
    EXPECT_EQ(touches.GetInputs().size(), 1u);

    // The release has the id of the stored touch but a different position, and the touch must
    // still go.
    mApp->ProcessInput(Talum::App::kTouchUp, 2, 0, 0, 0, 0);
    EXPECT_TRUE(touches.GetInputs().empty());
}

}  // namespace
