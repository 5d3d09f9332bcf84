#pragma once

#include "JqVisualComponent.h"

namespace VeyGame {

class EffectActorRef;

// The hint marks of the timed round (entity "TipsEffectPlayer"): one looping "tip" actor stamped
// on every hinted cell. Main thread only; the component owns the stamp actor.
class TipsEffectVisual : public JqVisualComponent {
public:
    static const Talum::RTTI sRTTI;

    TipsEffectVisual() = default;

    void OnEvent(Talum::Event* event) override;
    const Talum::RTTI* GetRTTI() const override { return &sRTTI; }
    Talum::Component* Clone() const override { return new TipsEffectVisual(); }
    // "Layer", "SpritePath", "SpriteName".
    void OnCreate(TiXmlNode* settings) override;

    EffectActorRef* GetStamp() const;
};

}  // namespace VeyGame
