#include "LevelUpImpl.h"

#include "AccountsComp.h"

namespace VeyGame {

void LevelUpImpl::OnEventButtonClick(ZoGUIEventArgs& args) {
    LevelUpDesign::OnEventButtonClick(args);
    if (args.mSender == m_btn_Confirm && m_btn_Confirm != nullptr && mAccountsComp != nullptr)
        mAccountsComp->OutLevelUpPage();
}

}  // namespace VeyGame
