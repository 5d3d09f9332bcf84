/*
 * Gives the battle effects and actors one place for reading template settings, posting events,
 * looking up config values and handling entities. Most helpers go through process-wide managers
 * and fall back to a neutral result (null, zero, an empty text or a scale of 1) when a manager or
 * table is absent, so callers need not test for it. Events are built on the stack and handed over
 * by pointer, so their data is meant to be used during the call only.
 */
#include "BattleFx.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include <tinyxml.h>

#include "AudioManager.h"
#include "BattleFxEvents.h"
#include "BombEffectVisual.h"
#include "BossActorAI.h"
#include "BossActorVisual.h"
#include "BossConfig.h"
#include "BossEffectAI.h"
#include "BossEffectVisual.h"
#include "ConfigCenter.h"
#include "ControlData.h"
#include "CrashEffectVisual.h"
#include "DeviceAdaptor.h"
#include "Entity/Component/Transform/TransformComponent.h"
#include "Entity/Entity.h"
#include "Entity/EntityManager.h"
#include "Event/Event.h"
#include "JqVisualComponent.h"
#include "PetActorAI.h"
#include "PetActorVisual.h"
#include "SkillEffectVisual.h"
#include "SmileRayEffectAI.h"
#include "TipsEffectVisual.h"
#include "VeyEvents.h"
#include "VeyGameConfig.h"
#include "VeyRound.h"
#include "VeyViewEvents.h"
#include "Zo2DSActor.h"
#include "Zo2DSActorFileMgr.h"
#include "Zo2DSActorRef.h"

namespace VeyGame {
namespace BattleFx {

namespace {}

// Each prototype is handed over as it is made; nothing here keeps a pointer to it or deletes it.
void RegisterPrototypes(Talum::EntityManager& entities) {
    entities.AddComponentPrototype(new EffectVisual());
    entities.AddComponentPrototype(new CrashEffectVisual());
    entities.AddComponentPrototype(new BombEffectVisual());
    entities.AddComponentPrototype(new TipsEffectVisual());
    entities.AddComponentPrototype(new SmileRayEffectAI());
    entities.AddComponentPrototype(new SmileRayEffectVisual());
    entities.AddComponentPrototype(new ChessSkillEffectAI());
    entities.AddComponentPrototype(new ChessSkillEffectVisual());
    entities.AddComponentPrototype(new SnakeEffectVisual());
    entities.AddComponentPrototype(new BossActorAI());
    entities.AddComponentPrototype(new BossActorVisual());
    entities.AddComponentPrototype(new PetActorAI());
    entities.AddComponentPrototype(new PetActorVisual());
    entities.AddComponentPrototype(new BossEffectAI());
    entities.AddComponentPrototype(new BossEffectVisual());
}

// The text belongs to the XML document, so it must be copied if it has to outlive the document. A
// missing element and one without text both give the empty string.
const char* SettingText(TiXmlNode* settings, const char* name) {
    TiXmlElement* child = settings != nullptr ? settings->FirstChildElement(name) : nullptr;
    return child != nullptr && child->GetText() != nullptr ? child->GetText() : "";
}

int LayerSetting(TiXmlNode* settings) {
    // sscanf leaves this untouched when the text is empty or does not begin with a number, which
    // is how the default of 0 comes about.
    int layer = 0;
    std::sscanf(SettingText(settings, "Layer"), "%d", &layer);
    return layer;
}

std::uint32_t ActionFileSetting(TiXmlNode* settings) {
    // Only a missing file manager is answered here; missing settings go on to GetFileID as empty
    // strings.
    if (Zo2DSActorFileMgr::sInstance == nullptr) return 0xFFFFFFFFu;
    return Zo2DSActorFileMgr::sInstance->GetFileID(SettingText(settings, "SpritePath"),
                                                   SettingText(settings, "SpriteName"), true);
}

ZoVector3 CellPoint(int row, int col) {
    const VeyGameConfig* config = VeyRound::Config();
    const auto point = config != nullptr ? config->GridToWorld(row, col) : std::pair<float, float>{0.0f, 0.0f};
    return ZoVector3(point.first, point.second, 0.0f);
}

void DestroyChildren(ZoNode* node) {
    if (node == nullptr) return;
    // Works on a copy, because taking an entry off the node changes the list that would otherwise
    // be walked.
    std::vector<ZoRenderObject*> children(node->mChildren.begin(), node->mChildren.end());
    for (ZoRenderObject* child : children) {
        // The child leaves the node and loses its parent before it is destroyed, so the node never
        // holds a pointer to a dead child.
        node->RemoveChildEntry(child);
        child->SetParent(nullptr);
        child->DeleteThis();
    }
}

void PlayInPlace(JqVisualComponent& owner, Zo2DSActorRef* actor, std::uint32_t file, const std::string& name,
                 bool loop) {
    if (actor == nullptr) return;
    // Copies, not references: PlayAnim works on the same actor and would change the values before
    // they are put back.
    const ZoVector3 trans = actor->LocalTrans;
    const ZoVector3 scale = actor->LocalScale;
    const float angle = actor->LocalAngle;
    const std::uint8_t flips = actor->LocalFlips;
    owner.PlayAnim(actor, file, name, loop);
    actor->LocalTrans = trans;
    actor->LocalScale = scale;
    actor->LocalAngle = angle;
    actor->LocalFlips = flips;
    // The fields above are written directly, so the change has to be flagged by hand.
    actor->mLocalChanged = true;
}

// Goes to the audio manager alone, not through the entity manager. The data is the address of the
// parameter, which is gone once this returns.
void PostSound(std::int32_t sound) {
    if (AudioManager::self == nullptr) return;
    Talum::Event event(Talum::kEventTypeEntity, kEvtPlaySoundEffect, &sound);
    AudioManager::self->OnEvent(&event);
}

void PostToAllEntities(std::int32_t id, void* data) {
    if (Talum::EntityManager::self == nullptr) return;
    Talum::Event event(Talum::kEventTypeEntity, id, data);
    Talum::EntityManager::self->OnEvent(&event);
}

// The index is passed on unchecked. A result of 0 may be a stored value or mean that the tables
// are absent; callers can't tell which.
float BattleValue(int index) {
    const ConfigCenter* centre = ConfigCenter::self;
    const BattleDataConfig* battle = centre != nullptr ? centre->GetBattleDataConfig() : nullptr;
    return battle != nullptr ? battle->GetValue(index) : 0.0f;
}

// Returns a copy, so the name stays usable after the actor switches to another animation.
std::string AnimName(const Zo2DSActorRef* actor) {
    const Zo2DSActor* played = actor != nullptr ? actor->GetActor() : nullptr;
    return played != nullptr ? played->mName : std::string();
}

float DeviceScale() {
    const ConfigCenter* centre = ConfigCenter::self;
    const DeviceAdaptor* adaptor = centre != nullptr ? centre->GetDeviceAdaptor() : nullptr;
    // 1 leaves a size unchanged when multiplied by it.
    return adaptor != nullptr ? adaptor->GetScale() : 1.0f;
}

ZoVector3 ControlPosition(const std::string& name, PanelType pageType) {
    Control_Data query;
    query.pageType = pageType;
    query.name = name;
    // The answer is written into query by whoever handles the event, and it is read right after
    // the post, so it has to be given during delivery. A later answer would be missed.
    PostToAllEntities(kEvtControlPositionQuery, &query);
    return ZoVector3(query.x, query.y, 0.0f);
}

int RandBelow(float n) {
    // The fraction is cut off before the draw: 2.9 gives a range of 2 and so 0 or 1, while 0.9
    // gives 0. The test below also keeps the remainder from dividing by zero. n must fit in an
    // int.
    const int range = static_cast<int>(n);
    return range >= 1 ? std::rand() % range : 0;
}

Talum::Entity* FindEntity(unsigned id) {
    if (id == 0 || Talum::EntityManager::self == nullptr) return nullptr;
    return Talum::EntityManager::self->GetEntity(id);
}

Talum::Entity* CreateFromTemplate(const char* templateName) {
    Talum::EntityManager* entities = Talum::EntityManager::self;
    // The template is looked up first, so an unknown name ends here with null and never reaches
    // CreateEntity.
    if (entities == nullptr || entities->GetEntityTemplate(templateName) == nullptr) return nullptr;
    return entities->CreateEntity(templateName, templateName, true);
}

void RemoveEntity(unsigned id) {
    Talum::Entity* entity = FindEntity(id);
    // A found entity implies that the manager exists, since FindEntity returns null without one;
    // no second test is needed.
    if (entity != nullptr) Talum::EntityManager::self->RemoveEntity(entity, true);
}

void SetDepth(Talum::Entity* entity, float depth) {
    Talum::TransformComponent* transform = Talum::TransformComponent::FromEntity(entity);
    if (transform != nullptr) transform->SetDepth(depth);
}

}  // namespace BattleFx
}  // namespace VeyGame
