/*
 * Sets up a battle that can be drawn without a window and steps it frame by frame. The constructor
 * builds the GL context, the fixture world and the sprite scene in that order, then adds an entity
 * that answers panel position queries in place of the display page. Frame advances rules and
 * visuals and draws; Save writes the result as a picture. A caller must check IsValid before using
 * the rest.
 */
#include "BattleStage.h"

#include <cstdio>
#include <string>

#include <GLES2/gl2.h>

#include "BattleFxTestSupport.h"
#include "ControlData.h"
#include "Entity/Component/AI/AIComponent.h"
#include "Entity/Entity.h"
#include "Entity/EntityManager.h"
#include "Event/Event.h"
#include "GameEvent.h"
#include "JqVisualManager.h"
#include "SampleSpriteScene.h"
#include "Zo2DSRenderStep.h"
#include "ZoRender.h"

namespace VeyGame {

namespace {

struct PanelPoint {
    const char* name;
    float x;
    float y;
};

// The display page's panels on a 640 x 960 screen: the board fills the middle, the boss area and
// the pet sit above it.
const PanelPoint kPanels[] = {
    {"pan_Boss", 470.0f, 150.0f},    {"pan_Pet", 150.0f, 170.0f}, {"pan_FruitLT", 380.0f, 60.0f},
    {"pan_FruitRB", 580.0f, 230.0f}, {"pan_Life", 470.0f, 40.0f}, {"pan_Block", 60.0f, 300.0f},
};

// Answers the position queries of page type 2 as the display page would.
class PageStandIn : public Talum::AIComponent {
public:
    static inline const Talum::RTTI sRTTI{"BattleStagePage", &Talum::AIComponent::sRTTI};
    const Talum::RTTI* GetRTTI() const override { return &sRTTI; }
    Talum::Component* Clone() const override { return new PageStandIn(); }
    // The reply is written into the sender's own Control_Data, so the sender finds the position
    // there after the event has been handled. Queries for other page types stay untouched.
    void OnEvent(Talum::Event* event) override {
        if (event->mType != Talum::kEventTypeEntity || event->mID != GameEvent_ControlPositionQuery ||
            event->mData == nullptr)
            return;
        auto* query = static_cast<Control_Data*>(event->mData);
        if (query->pageType != PanelType_VeyGameUI) return;
        const ZoVector3 at = BattleStage::Panel(query->name);
        query->x = at.x;
        query->y = at.y;
    }
};

}  // namespace

ZoVector3 BattleStage::Panel(const std::string& name) {
    for (const PanelPoint& panel : kPanels) {
        if (name == panel.name) return ZoVector3(panel.x, panel.y, 0.0f);
    }
    // An unknown panel name gives the origin, so a visual placed by it appears at the corner and
    // raises no error.
    return ZoVector3(0.0f, 0.0f, 0.0f);
}

BattleStage::BattleStage(int width, int height) {
    if (!mGL.Create(width, height)) return;
    const std::string resources = VEYGAME_RESOURCES_DIR;
    fx = std::make_unique<BattleFxWorld>(resources);
    if (!fx->IsTableSetComplete()) {
        std::fprintf(stderr, "BattleStage: the table set under %s is incomplete or damaged\n", resources.c_str());
        return;
    }
    if (!mScene.Open()) return;
    ZoRender::sInstance->SetResolutionW(static_cast<std::uint32_t>(width));
    ZoRender::sInstance->SetResolutionH(static_cast<std::uint32_t>(height));
    // The stand-in page is an entity of the manager, which owns it, so that broadcasts reach it.
    auto* page = new Talum::Entity(Talum::EntityManager::self->GenerateEntityID(), "BattleStagePage", nullptr);
    page->AddComponent(new PageStandIn());
    page->SetState(Talum::Entity::kStateLive);
    Talum::EntityManager::self->AddEntity(page);
    // Set last, so every early return above leaves the stage invalid.
    mValid = true;
}

BattleStage::~BattleStage() {
    if (!mValid) return;
    // The world goes first, while the scene and the GL context its visuals draw with still exist.
    fx.reset();
    if (!mScene.Close()) return;
    mGL.Destroy();
}

Talum::Entity* BattleStage::Create(const char* templateName) { return fx->Create(templateName); }

void BattleStage::Frame(float dt) {
    fx->Frame(dt);
    // Sorting and updating come after the rules have run, so that the picture shows this frame's
    // changes and not those of the frame before.
    JqVisualManager::self->DoSortNodes();
    JqVisualManager::self->Update(dt);
    Draw();
}

void BattleStage::Draw() {
    // glClear respects the scissor box, so a box left on by a clipped sprite would leave the rest
    // of the old picture standing.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0.12f, 0.14f, 0.22f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    JqVisualManager::self->Display();
    Zo2DSRenderStep::sInstance->RenderImmediate();
    // Waits until the GL commands have been carried out, so a timing around Draw includes the
    // rendering itself.
    glFinish();
}

bool BattleStage::Save(const std::string& folder, const std::string& name) const {
    return mGL.WritePNG(folder + "/" + name + ".png");
}

}  // namespace VeyGame
