/*
 * Adds up update time and, when it reaches the interval, asks the entity manager for one entity
 * and gives it this entity's transform. OnCreate reads the settings, OnFinalize zeroes the clock,
 * and OnUpdate does nothing until the component is enabled and has a template name.
 */
#include "Entity/Component/AI/SimpleSpawner.h"

#include <cstdio>

#include "Entity/Component/Transform/TransformComponent.h"
#include "Entity/Entity.h"
#include "Entity/EntityManager.h"
#include "Entity/TemplateSettings.h"

namespace Talum {

const RTTI SimpleSpawner::sRTTI("SimpleSpawner", &AIComponent::sRTTI);

void SimpleSpawner::OnCreate(TiXmlNode* settings) {
    std::string text;
    if (GetSettingText(settings, "EntityTemplate", text)) {
        mTemplateName = text;
    }
    if (GetSettingText(settings, "TimeInterval", text)) {
        sscanf(text.c_str(), "%f", &mInterval);
    }
    if (GetSettingText(settings, "DefaultEnable", text) && text == "Yes") {
        mEnabled = true;
    }
}

void SimpleSpawner::OnFinalize() {
    AIComponent::OnFinalize();
    mElapsed = 0.0f;
}

void SimpleSpawner::OnRelease() { AIComponent::OnRelease(); }

void SimpleSpawner::OnUpdate(float seconds) {
    if (!mEnabled || mTemplateName.empty()) {
        return;
    }
    mElapsed += seconds;
    // With an interval of 0.5 and updates of 0.2 seconds, the first two return here and the third,
    // at about 0.6, spawns. An interval of 0 spawns on every update.
    if (mElapsed < mInterval) {
        return;
    }
    // The clock restarts whether or not an entity could be made; no time carries over.
    mElapsed = 0.0f;
    if (EntityManager::self == nullptr) {
        return;
    }
    Entity* spawned = EntityManager::self->CreateEntity(mTemplateName, kSpawnedName, true);
    TransformComponent* target = TransformComponent::FromEntity(spawned);
    TransformComponent* source = TransformComponent::FromEntity(mEntity);
    if (target != nullptr && source != nullptr) {
        target->SetTransform(source->GetTransform());
    }
}

void SimpleSpawner::OnEvent(Event* event) { AIComponent::OnEvent(event); }

}  // namespace Talum
