#pragma once

#include "JqVisualComponent.h"
#include "RoundSceneContract.h"

class Zo2DSActorRef;

namespace Talum {
struct Transform;
}

namespace VeyGame {

// The timed round's board scene: the board background by round kind at the screen centre and the
// super-mode effect above it. The backdrop under the background (VeyBackdrop.h) is the frame's
// clear, laid from InitScene until the component is released.
class VeyGameVisual : public JqVisualComponent, public RoundSceneContract {
public:
    static const Talum::RTTI sRTTI;

    VeyGameVisual() = default;
    ~VeyGameVisual() override;

    const Talum::RTTI* GetRTTI() const override { return &sRTTI; }
    Talum::Component* Clone() const override { return new VeyGameVisual(); }
    void OnEvent(Talum::Event* event) override;
    void OnCreate(TiXmlNode* settings) override;
    void OnFinalize() override;
    void OnRelease() override;

    // Called by the round driver once the round's resources are loaded.
    void InitScene() override;

    Zo2DSActorRef* GetSuperModeActor() const { return mSuperModeActor; }

private:
    // The backdrop over the design screen as the scene is placed (screen pixels), as the frame's clear.
    void LayBackdrop(const Talum::Transform& placed);
    void RemoveBackdrop();

    Zo2DSActorRef* mSuperModeActor = nullptr;  // owned by the visual actor, its child
};

}  // namespace VeyGame
