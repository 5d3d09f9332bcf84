#include "GameWebViewObserver.h"

#include "JqGameWebViewController.h"
#include "NexoLogger.h"

namespace {

constexpr auto Log = &NexoLogger::LogLine;

}  // namespace

void GameWebViewObserver::OnLoginNotify(LoginRet& loginRet) {
    Log("GameWebViewObserver::OnLoginNotify", "GameWebViewObserver  OnLoginNotify loginRet.flag = " +
                                                  std::to_string(loginRet.flag) + ",loginRet.desc = " + loginRet.desc);
    if (loginRet.flag != eFlag_Succ) return;
    if (mController) mController->showTips("登录成功");
    Log("GameWebViewObserver::OnLoginNotify",
        "GameWebViewObserver  OnLoginNotify  eFlag_Succ loginRet.openid= " + loginRet.open_id);
}

void GameWebViewObserver::OnShareNotify(ShareRet& shareRet) {
    Log("GameWebViewObserver::OnShareNotify", "GameWebViewObserver  OnShareNotify shareRet.erroCode = " +
                                                  std::to_string(shareRet.flag) + ",shareRet.desc = " + shareRet.desc);
    if (!mController) return;
    if (shareRet.flag == eFlag_Succ) {
        mController->showTips("分享成功");
    } else if (shareRet.flag == eFlag_Cp_Cancelled) {
        mController->showTips("取消分享");
    }
}

void GameWebViewObserver::OnWakeupNotify(WakeupRet& wakeupRet) {
    Log("GameWebViewObserver::OnWakeupNotify",
        "GameWebViewObserver  OnShareNotify wakeupRet.errCode = " + std::to_string(wakeupRet.flag) +
            ",wakeupRet.desc = " + wakeupRet.desc);
    Log("GameWebViewObserver::OnWakeupNotify",
        "GameWebViewObserver  OnShareNotify wakeupRet.platform = " + std::to_string(wakeupRet.platform) +
            ",wakeupRet.open_id = " + wakeupRet.open_id);
}

void GameWebViewObserver::OnRelationNotify(RelationRet&) {
    Log("GameWebViewObserver::OnRelationNotify", "relation callback");
}
