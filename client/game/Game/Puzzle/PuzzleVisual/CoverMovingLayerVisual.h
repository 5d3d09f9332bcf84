#pragma once

#include "JqVisualComponent.h"

namespace Talum {
class TransformComponent;
}

namespace VeyGame {

// The dark veil laid over the board while the player aims a tool: the looping actor "black" of the
// piece file, scaled up from the board's first cell so that it covers the screen. The tool states
// create its entity (template "CoverMovingLayer"), set its depth and start it.
class CoverMovingLayerVisual : public JqVisualComponent {
public:
    static const Talum::RTTI sRTTI;

    CoverMovingLayerVisual() = default;
    ~CoverMovingLayerVisual() override = default;

    void OnEvent(Talum::Event* event) override { JqVisualComponent::OnEvent(event); }
    const Talum::RTTI* GetRTTI() const override { return &sRTTI; }
    Talum::Component* Clone() const override { return new CoverMovingLayerVisual(); }
    // Takes the piece file's actor reference as its sprite and shows it; the node is not read.
    void OnCreate(TiXmlNode* settings) override;
    // Centres the veil on cell (0, 0) at scale 100.
    void OnFinalize() override;
    void OnUpdate(float seconds) override { JqVisualComponent::OnUpdate(seconds); }

    // Plays the veil, looping.
    void Init();
    // The veil's draw depth; nothing before finalisation.
    void SetDepth(int depth);

private:
    Talum::TransformComponent* mTransform = nullptr;  // the entity's, not owned
};

}  // namespace VeyGame
