#pragma once

#include "Entity/Component/GUI/GUIComponent.h"

namespace VeyGame {

// Base of the board engines' interface components.
class GameUIComponent : public Talum::GUIComponent {
public:
    static const Talum::RTTI sRTTI;

    const Talum::RTTI* GetRTTI() const override { return &sRTTI; }
    Talum::Component* Clone() const override { return new GameUIComponent(); }
};

}  // namespace VeyGame
