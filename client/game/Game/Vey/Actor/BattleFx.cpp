#include "BattleFx.h"

#include "AudioManager.h"
#include "BombEffectVisual.h"
#include "BossActorAI.h"
#include "BossActorVisual.h"
#include "BossEffectAI.h"
#include "BossEffectVisual.h"
#include "CrashEffectVisual.h"
#include "PetActorAI.h"
#include "PetActorVisual.h"
#include "SkillEffectVisual.h"
#include "SmileRayEffectAI.h"
#include "TipsEffectVisual.h"
#include "BattleFxEvents.h"
#include "BossConfig.h"
#include "ConfigCenter.h"
#include "ControlData.h"
#include "DeviceAdaptor.h"
#include "Entity/Component/Transform/TransformComponent.h"
#include "Entity/Entity.h"
#include "Entity/EntityManager.h"
#include "Event/Event.h"

namespace VeyGame {
namespace BattleFx {

namespace {
constexpr std::uint32_t kGameEvent = 10;
}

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

void PostSound(std::int32_t sound) {
    if (AudioManager::self == nullptr) return;
    Talum::Event event(kGameEvent, kPlaySoundEffect, &sound);
    AudioManager::self->OnEvent(&event);
}

void PostToAllEntities(std::int32_t id, void* data) {
    if (Talum::EntityManager::self == nullptr) return;
    Talum::Event event(kGameEvent, id, data);
    Talum::EntityManager::self->OnEvent(&event);
}

float BattleValue(int index) {
    const ConfigCenter* centre = ConfigCenter::self;
    const BattleDataConfig* battle = centre != nullptr ? centre->GetBattleDataConfig() : nullptr;
    return battle != nullptr ? battle->GetValue(index) : 0.0f;
}

float DeviceScale() {
    const ConfigCenter* centre = ConfigCenter::self;
    const DeviceAdaptor* adaptor = centre != nullptr ? centre->GetDeviceAdaptor() : nullptr;
    return adaptor != nullptr ? adaptor->GetScale() : 1.0f;
}

ZoVector3 ControlPosition(const std::string& name) {
    Control_Data query;
    query.pageType = kBattlePageType;
    query.name = name;
    PostToAllEntities(kControlPositionQuery, &query);
    return ZoVector3(query.x, query.y, 0.0f);
}

Talum::Entity* FindEntity(unsigned id) {
    if (id == 0 || Talum::EntityManager::self == nullptr) return nullptr;
    return Talum::EntityManager::self->GetEntity(id);
}

Talum::Entity* CreateFromTemplate(const char* templateName) {
    Talum::EntityManager* entities = Talum::EntityManager::self;
    if (entities == nullptr || entities->GetEntityTemplate(templateName) == nullptr) return nullptr;
    return entities->CreateEntity(templateName, templateName, true);
}

void RemoveEntity(unsigned id) {
    Talum::Entity* entity = FindEntity(id);
    if (entity != nullptr) Talum::EntityManager::self->RemoveEntity(entity, true);
}

void SetDepth(Talum::Entity* entity, float depth) {
    Talum::TransformComponent* transform = Talum::TransformComponent::FromEntity(entity);
    if (transform != nullptr) transform->SetDepth(depth);
}

}  // namespace BattleFx
}  // namespace VeyGame
