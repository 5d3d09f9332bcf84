#include "GetMedalImpl.h"

#include "AccountsComp.h"

namespace VeyGame {

void GetMedalImpl::OnEventButtonClick(ZoGUIEventArgs& args) {
    GetMedalDesign::OnEventButtonClick(args);
    if (args.mSender == m_btn_Confirm && m_btn_Confirm != nullptr && mAccountsComp != nullptr)
        mAccountsComp->OutGetMedalPage();
}

}  // namespace VeyGame
