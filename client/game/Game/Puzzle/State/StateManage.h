#pragma once

#include <memory>

#include "BaseToolState.h"
#include "Entity/Component/AI/AIComponent.h"

namespace VeyGame {

// The tool-use state machine of the level ("Static" entity's AI component). So far it only holds
// the current state, which the touch component asks before it lets a touch select or drag.
class StateManage : public Talum::AIComponent {
public:
    static const Talum::RTTI sRTTI;

    const Talum::RTTI* GetRTTI() const override { return &sRTTI; }
    Talum::Component* Clone() const override { return new StateManage(); }

    // The current state, null when no tool is in use; owned.
    BaseToolState* GetCurState() const { return mCurState.get(); }
    // Replaces (deletes) the current state; takes ownership.
    void SetCurState(BaseToolState* state) { mCurState.reset(state); }

private:
    std::unique_ptr<BaseToolState> mCurState;
};

}  // namespace VeyGame
