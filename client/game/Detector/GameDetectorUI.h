#pragma once

#include <cstdint>

#include "Entity/Component/GUI/GUIComponent.h"

namespace VeyGame {

// Hears that another app woke the game (GameEvent_AppWokenUp) and, when the waking account differs from
// the one the game is logged in with, asks the player whether to switch; switching logs out of
// the platform and the game so that the log-in starts again with the waking account.
class GameDetectorUI : public Talum::GUIComponent {
public:
    static const Talum::RTTI sRTTI;

    const Talum::RTTI* GetRTTI() const override { return &sRTTI; }
    Talum::Component* Clone() const override { return new GameDetectorUI(); }
    void OnEvent(Talum::Event* event) override;

    // wakeup: the wake-up record, not owned; null is ignored.
    void OnAppWakeUp(void* wakeup);
    // The question's answer: 0 switches accounts, anything else keeps the current one.
    void CbChangeAccount(int result, void* data);
};

}  // namespace VeyGame
