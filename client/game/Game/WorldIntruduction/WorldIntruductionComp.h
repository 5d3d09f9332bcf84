#pragma once

#include "Entity/Component/GUI/GUIComponent.h"

namespace VeyGame {

class WorldIntruductionImpl;

// The world introduction scene (world "WorldIntrud", load type 3): shows the opening
// introduction page; what it shows and where it leads is the page's own behaviour.
class WorldIntruductionComp : public Talum::GUIComponent {
public:
    static const Talum::RTTI sRTTI;

    const Talum::RTTI* GetRTTI() const override { return &sRTTI; }
    Talum::Component* Clone() const override { return new WorldIntruductionComp(); }
    void OnCreate(Json::Value* settings) override { GUIComponent::OnCreate(settings); }
    void OnCreate(TiXmlNode*) override {}
    // Takes the page from the registry, becomes its owner, shows it in front.
    void OnFinalize() override;
    // The page forgets its owner, which goes with the scene.
    void OnDestroy() override;
    void OnUpdate(float seconds) override { GUIComponent::OnUpdate(seconds); }
    void OnEvent(Talum::Event* event) override { GUIComponent::OnEvent(event); }

    // The page; not owned, null until finalised or when the registry has none.
    WorldIntruductionImpl* mPage = nullptr;
};

}  // namespace VeyGame
