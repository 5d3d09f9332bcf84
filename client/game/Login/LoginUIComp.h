#pragma once

#include <cstdint>

#include "Entity/Component/GUI/GUIComponent.h"

namespace VeyGame {

// The component that drives the log-in scene ("DFLogin"). So far it takes the answers of the
// start-up logo and of the application-update prompt and counts them.
class LoginUIComp : public Talum::GUIComponent {
public:
    static const Talum::RTTI sRTTI;

    const Talum::RTTI* GetRTTI() const override { return &sRTTI; }
    Talum::Component* Clone() const override { return new LoginUIComp(); }

    // The logo page has closed.
    void ExitLogo() { ++mExitLogoCalls; }
    // The update prompt's answer: 1 continue without updating, 0 open the application update.
    void OnUpdateApp(int result, void* unused);

    std::int32_t mExitLogoCalls = 0;
    std::int32_t mUpdateAppCalls = 0;
    std::int32_t mLastUpdateAppResult = -1;
};

}  // namespace VeyGame
