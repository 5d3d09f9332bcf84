#include "LoginUIComp.h"

namespace VeyGame {

const Talum::RTTI LoginUIComp::sRTTI("LoginUIComp", &Talum::GUIComponent::sRTTI);

void LoginUIComp::OnUpdateApp(int result, void* unused) {
    (void)unused;
    ++mUpdateAppCalls;
    mLastUpdateAppResult = result;
}

}  // namespace VeyGame
