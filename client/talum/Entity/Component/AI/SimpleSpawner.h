#pragma once

#include <string>

#include "Entity/Component/AI/AIComponent.h"

namespace Talum {

// Makes an entity from a template every interval while enabled, placed where the spawner's
// entity stands when both have a transform. Settings (XML only): "EntityTemplate", "TimeInterval"
// in seconds, "DefaultEnable" ("Yes" enables it).
class SimpleSpawner : public AIComponent {
public:
    static const RTTI sRTTI;
    // Name of every spawned entity.
    static constexpr const char* kSpawnedName = "DefEntity";

    SimpleSpawner() : mTemplateName(), mInterval(0.0f), mElapsed(0.0f) {}

    const RTTI* GetRTTI() const override { return &sRTTI; }
    Component* Clone() const override { return new SimpleSpawner(); }
    void OnCreate(TiXmlNode* settings) override;
    using AIComponent::OnCreate;
    // Registers with the AI manager and restarts the clock.
    void OnFinalize() override;
    void OnRelease() override;
    void OnUpdate(float seconds) override;
    void OnEvent(Event* event) override;

    const std::string& GetTemplateName() const { return mTemplateName; }
    float GetInterval() const { return mInterval; }
    float GetElapsed() const { return mElapsed; }

private:
    std::string mTemplateName;
    float mInterval;
    float mElapsed;
};

}  // namespace Talum
