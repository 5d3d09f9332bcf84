#pragma once

#include <cstdint>

#include "Entity/Component/GUI/GUIComponent.h"

namespace VeyGame {

// The level-map window's interface component. So far it counts the returns its pages ask for.
class PuzzleWindowComp : public Talum::GUIComponent {
public:
    static const Talum::RTTI sRTTI;

    const Talum::RTTI* GetRTTI() const override { return &sRTTI; }
    Talum::Component* Clone() const override { return new PuzzleWindowComp(); }

    // Returns from the page that called it to the level-map window.
    void RollBack() { ++mRollBackCalls; }

    std::int32_t mRollBackCalls = 0;
};

}  // namespace VeyGame
