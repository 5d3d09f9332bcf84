#pragma once

#include "Entity/Component/AI/AIComponent.h"

namespace VeyGame {

// Base of the timed round's logic component; the world loader starts a round through it.
class GameAIComponent : public Talum::AIComponent {
public:
    static const Talum::RTTI sRTTI;

    const Talum::RTTI* GetRTTI() const override { return &sRTTI; }
    Talum::Component* Clone() const override { return new GameAIComponent(); }
    virtual void StartStage(int stage) { (void)stage; }
    virtual void ForceExit() {}
    virtual void Restart() {}
};

}  // namespace VeyGame
