#pragma once

#include "Entity/Component/Component.h"

namespace Talum {

// Base of the game's physics components (family 4). A Box2D body whose user data points to a
// component reports its contacts to that component's entity (see Box2dManager).
class PhysComponent : public Component {
public:
    static const RTTI sRTTI;
    static constexpr uint32_t kFamily = kFamilyPhysics;

    const RTTI* GetRTTI() const override { return &sRTTI; }
    Component* Clone() const override { return new PhysComponent(); }
    // Registers with the physics manager under the entity's id.
    void OnFinalize() override;
    void OnRelease() override;
    uint32_t GetFamily() const override { return kFamily; }
};

}  // namespace Talum
