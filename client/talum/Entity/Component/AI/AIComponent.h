#pragma once

#include "Entity/Component/Component.h"

namespace Talum {

// Base of behaviours (family 3). The AI manager updates every live one; subclasses test mEnabled
// themselves. Entity events 3 and 4 switch it on and off.
class AIComponent : public Component {
public:
    static const RTTI sRTTI;
    static constexpr uint32_t kFamily = kFamilyAI;

    AIComponent() : mEnabled(false) {}

    void OnEvent(Event* event) override;
    const RTTI* GetRTTI() const override { return &sRTTI; }
    Component* Clone() const override { return new AIComponent(); }
    // Registers with the AI manager (into its class's group).
    void OnFinalize() override;
    void OnRelease() override;
    uint32_t GetFamily() const override { return kFamily; }

    bool mEnabled;
};

}  // namespace Talum
