#include "MonsterMapImpl.h"

#include <string>

#include "PetEvents.h"
#include "ZoGUIButton.h"

namespace VeyGame {

const ZoRTTI MonsterMapImpl::sRTTI("MonsterMapImpl", &MonsterMap::sRTTI);

void MonsterMapImpl::ControlShow(MonsterMapShowType type) {
    Record("ControlShow(" + std::to_string(static_cast<int>(type)) + ")");
    mShown = true;
    Show(true);
}

void MonsterMapImpl::ControlHide() {
    Record("ControlHide");
    Hide(true);
    mShown = false;
}

void MonsterMapImpl::OnEventButtonClick(ZoGUIEventArgs& args) {
    MonsterMap::OnEventButtonClick(args);
    if (args.mSender == m_btn_Back && m_btn_Back != nullptr && mController != nullptr) {
        PostPetEntityEvent(kGameEventPetBack);
    }
}

}  // namespace VeyGame
