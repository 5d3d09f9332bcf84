#include "MonsterMapImpl.h"

#include <string>

#include "AccountsComp.h"
#include "PetEvents.h"
#include "ZoGUIButton.h"

namespace VeyGame {

const ZoRTTI MonsterMapImpl::sRTTI("MonsterMapImpl", &MonsterMap::sRTTI);

void MonsterMapImpl::ControlShow(MonsterMapShowType type) {
    Record("ControlShow(" + std::to_string(static_cast<int>(type)) + ")");
    mShown = true;
    Show(true);
}

std::string MonsterMapImpl::Screenshot() {
    Record("Screenshot");
    return {};
}

void MonsterMapImpl::ControlHide() {
    Record("ControlHide");
    Hide(true);
    mShown = false;
}

void MonsterMapImpl::OnEventButtonClick(ZoGUIEventArgs& args) {
    MonsterMap::OnEventButtonClick(args);
    if (args.mSender != m_btn_Back || m_btn_Back == nullptr) return;
    if (mAccountsComp != nullptr) {
        mAccountsComp->OutPetAccountsPage(true);
    } else if (mController != nullptr) {
        PostPetEntityEvent(kGameEventPetBack);
    }
}

}  // namespace VeyGame
