#pragma once

#include "Entity/Component/Component.h"

namespace Talum {

// Base of the game's interface components (family 6).
class GUIComponent : public Component {
public:
    static const RTTI sRTTI;
    static constexpr uint32_t kFamily = kFamilyGUI;

    const RTTI* GetRTTI() const override { return &sRTTI; }
    Component* Clone() const override { return new GUIComponent(); }
    // Registers with the GUI manager under the entity's id.
    void OnFinalize() override;
    void OnRelease() override;
    uint32_t GetFamily() const override { return kFamily; }
};

}  // namespace Talum
