/*
 * Runs the engine's frame: it creates the component managers as singletons, updates them in a
 * fixed order with listener hooks around each stage, draws them and hands touches on. Nothing
 * happens until Initialize has stored a listener, as Update, Display and ProcessInput return at
 * once without one. The listener also holds the paused flag, which makes Update skip the
 * interaction, AI and physics managers while transforms, visuals, GUI and entities go on. Destroy
 * takes everything down again and may be called repeatedly.
 */
#include "App/App.h"

#include <cmath>

#include "App/AppListener.h"
#include "Core/TalumAssert.h"
#include "Entity/Component/AI/AIComponent.h"
#include "Entity/Component/AI/AIManager.h"
#include "Entity/Component/AI/SimpleSpawner.h"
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
#include "ubxDebug.h"

namespace Talum {

namespace {

template <class T>
void ReleaseSingleton() {
    // Deleting null does nothing, so a manager that was never created is fine here. Clearing the
    // pointer keeps the null checks in the other methods truthful.
    delete Singleton<T>::self;
    Singleton<T>::self = nullptr;
}

}  // namespace

App::App() : mListener(nullptr), mPhysicsAccumulator(0.0f), mPhysicsStep(0.0f) {}

// Destroy calls the listener, so the listener must outlive this object unless Destroy was called
// earlier.
App::~App() { Destroy(); }

bool App::Initialize(AppListener* listener, bool useJson, float physicsStep) {
    if (!TalumAssert(listener != nullptr, "You have to set a AppLisenter!!")) {
        ubxLog("Talum::App: You have to set a AppLisenter!!");
        return false;
    }
    // A step of 0 would make the physics loop of Update endless.
    if (!(physicsStep > 0.0f)) {
        // The negated comparison also brings NaN here, which a plain test for <= 0 would let
        // through.
        ubxLog("Talum::App: the physics step must be above 0 seconds, not %g", static_cast<double>(physicsStep));
        return false;
    }
    // Both arguments are checked before anything is stored or created, so a refused call changes
    // nothing.
    mListener = listener;
    mPhysicsAccumulator = 0.0f;
    mPhysicsStep = physicsStep;
    CreateManagers();
    if (EntityManager::self != nullptr) {
        // Has to come before DoInit, so that the flag is already set when EntityManager is given
        // the template path.
        EntityManager::self->SetUseJson(useJson);
    }
    DoInit();
    RegisterComponentPrototypes();
    // The listener's hooks come last, when the managers and the built-in prototypes are in place
    // for the game to add to.
    mListener->OnCreateManagers();
    mListener->OnRegisterComponentPrototype();
    mListener->OnInitialize();
    return true;
}

void App::CreateManagers() {
    PhysManager::Create();
    TransformManager::Create();
    AIManager::Create();
    IAManager::Create();
    VisualManager::Create();
    GUIManager::Create();
    EntityManager::Create();
}

void App::DoInit() {
    if (EntityManager::self != nullptr) {
        EntityManager::self->Initialize(kTemplatePath);
    }
}

void App::RegisterComponentPrototypes() {
    EntityManager* entities = EntityManager::self;
    // Checked before the first new, so no prototype is allocated without a manager to take it. App
    // keeps no pointers to them; Destroy has EntityManager remove them.
    if (entities == nullptr) {
        return;
    }
    entities->AddComponentPrototype(new VisualComponent());
    entities->AddComponentPrototype(new AIComponent());
    entities->AddComponentPrototype(new TransformComponent());
    entities->AddComponentPrototype(new IAComponent());
    entities->AddComponentPrototype(new GUIComponent());
    entities->AddComponentPrototype(new PhysComponent());
    entities->AddComponentPrototype(new SimpleSpawner());
}

void App::ReleaseManagers() {
    // The exact reverse of CreateManagers: EntityManager goes first, while the component managers
    // still exist.
    ReleaseSingleton<EntityManager>();
    ReleaseSingleton<GUIManager>();
    ReleaseSingleton<VisualManager>();
    ReleaseSingleton<IAManager>();
    ReleaseSingleton<AIManager>();
    ReleaseSingleton<TransformManager>();
    ReleaseSingleton<PhysManager>();
}

// Uses the listener unchecked, so callers must have tested mListener first.
bool App::IsPaused() const { return mListener->mPaused; }

// Adds the frame time to the carried rest and returns the whole steps due. With a step of 0.25, a
// rest of 0.125 and a frame of 0.5, the total is 0.625: two steps run and 0.125 is carried on.
uint32_t App::TakePhysicsSteps(float seconds) {
    // Counted once as a whole number: subtracting the step one at a time from a large float
    // accumulator stops changing it, and the loop would never end.
    double total = static_cast<double>(mPhysicsAccumulator) + static_cast<double>(seconds);
    if (!std::isfinite(total)) {
        ubxLog("Talum::App: frame time %g ignored by the physics", static_cast<double>(seconds));
        // Falls back to the carried rest, which is less than one step, so a NaN or infinite frame
        // time runs no physics and does not spoil the accumulator.
        total = static_cast<double>(mPhysicsAccumulator);
    }
    const double step = static_cast<double>(mPhysicsStep);
    double whole = total >= step ? std::floor(total / step) : 0.0;
    if (whole > static_cast<double>(kMaxPhysicsSteps)) {
        ubxLog("Talum::App: %.0f physics steps due in one frame, %u run", whole, kMaxPhysicsSteps);
        whole = static_cast<double>(kMaxPhysicsSteps);
        // Drops the backlog beyond the limit. Carrying it over would make the following frames hit
        // the limit too, and the game would never catch up.
        total = whole * step;
    }
    double rest = total - whole * step;
    // The division may round to one step too few or too many near a whole number of steps.
    if (rest >= step) {
        whole += 1.0;
        rest -= step;
    } else if (rest < 0.0 && whole >= 1.0) {
        whole -= 1.0;
        rest += step;
    }
    mPhysicsAccumulator = static_cast<float>(rest);
    // A rest just below the step can round up to the step itself when narrowed to float. The next
    // smaller float keeps the accumulator below one step.
    if (mPhysicsAccumulator >= mPhysicsStep) {
        mPhysicsAccumulator = std::nextafter(mPhysicsStep, 0.0f);
    }
    return static_cast<uint32_t>(whole);
}

bool App::Update(float seconds) {
    if (mListener == nullptr) {
        return false;
    }
    // The hooks of every stage run even while paused. The flag is read again after each Before
    // hook, so a listener that pauses there stops that stage's manager in the same frame.
    mListener->BeforeUpdateInput(seconds);
    if (!IsPaused() && IAManager::self != nullptr) {
        IAManager::self->Update(seconds);
    }
    mListener->AfterUpdateInput(seconds);

    mListener->BeforeUpdateAI(seconds);
    if (!IsPaused() && AIManager::self != nullptr) {
        AIManager::self->Update(seconds);
    }
    mListener->AfterUpdateAI(seconds);

    // Physics runs in whole fixed steps; the rest carries to the next frame.
    const uint32_t steps = TakePhysicsSteps(seconds);
    // Steps are counted and used up while paused as well, so no pile of overdue physics waits when
    // the game resumes.
    for (uint32_t i = 0; i < steps; ++i) {
        mListener->BeforeUpdatePhys(mPhysicsStep);
        if (!IsPaused() && PhysManager::self != nullptr) {
            PhysManager::self->Update(mPhysicsStep);
        }
        mListener->AfterUpdatePhys(mPhysicsStep);
    }

    mListener->BeforeUpdateTransform(seconds);
    if (TransformManager::self != nullptr) {
        TransformManager::self->Update(seconds);
    }
    mListener->AfterUpdateTransform(seconds);

    mListener->BeforeUpdateDisplay(seconds);
    if (VisualManager::self != nullptr) {
        VisualManager::self->Update(seconds);
    }
    mListener->AfterUpdateDisplay(seconds);

    mListener->BeforeUpdateHUD(seconds);
    if (GUIManager::self != nullptr) {
        GUIManager::self->Update(seconds);
    }
    mListener->AfterUpdateHUD(seconds);

    // Entities come last, after all the component managers have had their turn in this frame.
    if (EntityManager::self != nullptr) {
        EntityManager::self->Update(seconds);
    }
    return mListener->IsAppEnd();
}

void App::Display() {
    if (mListener == nullptr) {
        return;
    }
    // The order of the calls is the drawing order: visuals first, the GUI over them, and
    // DisplayAboveUI on top.
    mListener->BeforeDisplay();
    if (VisualManager::self != nullptr) {
        VisualManager::self->Display();
    }
    mListener->AfterDisplay();
    mListener->BeforeHUD();
    if (GUIManager::self != nullptr) {
        GUIManager::self->Display();
    }
    mListener->AfterHUD();
    mListener->DisplayAboveUI();
}

void App::ProcessInput(uint16_t type, uint32_t id, int16_t x, int16_t y, int16_t prevX, int16_t prevY) {
    if (mListener == nullptr) {
        return;
    }
    // A true result means the listener has dealt with the touch itself and the managers do not see
    // it. The After hook runs in both cases.
    if (!mListener->BeforeProcessInput(type, id, x, y, prevX, prevY)) {
        DoProcessInput(type, id, x, y, prevX, prevY);
    }
    mListener->AfterProcessInput(type, id, x, y, prevX, prevY);
}

void App::DoProcessInput(uint16_t type, uint32_t id, int16_t x, int16_t y, int16_t prevX, int16_t prevY) {
    IAManager* manager = IAManager::self;
    if (manager == nullptr || mListener == nullptr) {
        return;
    }
    const Vec2D<int32_t> current(x, y);
    const Vec2D<int32_t> previous(prevX, prevY);
    // Unlike in Update, a pause does not hold touches back; the manager is told of it with each
    // touch. Unknown touch types are ignored.
    const bool paused = IsPaused();
    switch (type) {
        case kTouchDown:
            manager->OnMouseDown(id, current, previous, paused);
            break;
        case kTouchMove:
            manager->OnMouseMove(id, current, previous, paused);
            break;
        case kTouchUp:
            manager->OnMouseUp(id, current, previous, paused);
            break;
        default:
            break;
    }
}

void App::Destroy() {
    // Kept in a local because both hooks are still needed after the member is cleared: OnDestroy
    // runs while the managers exist, OnReleaseManagers once they are gone.
    AppListener* listener = mListener;
    // Once only: the destructor runs this again after an explicit call.
    mListener = nullptr;
    if (listener != nullptr) {
        listener->OnDestroy();
    }
    if (EntityManager::self != nullptr) {
        // Entities and prototypes are cleared while every component manager is still there, before
        // ReleaseManagers deletes them.
        EntityManager::self->Reset();
        EntityManager::self->RemoveAllComponentPrototypes();
    }
    ReleaseManagers();
    if (listener != nullptr) {
        listener->OnReleaseManagers();
    }
}

}  // namespace Talum
