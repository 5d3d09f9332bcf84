#pragma once

#include "Entity/Component/Component.h"

namespace Talum {

// Base of the game's visual components (family 1).
class VisualComponent : public Component {
public:
    static const RTTI sRTTI;
    static constexpr uint32_t kFamily = kFamilyVisual;

    const RTTI* GetRTTI() const override { return &sRTTI; }
    Component* Clone() const override { return new VisualComponent(); }
    // Registers with the visual manager under the entity's id.
    void OnFinalize() override;
    void OnRelease() override;
    uint32_t GetFamily() const override { return kFamily; }
};

}  // namespace Talum
