/*
 * Wraps a bare outcome in a fresh record and hands it straight to the observer registered at that
 * moment; without one the outcome is dropped, not queued for a later observer.
 */
#include "JqInterfaceImpl.h"
#include "JqPlatform.h"

void JqInterfaceImpl::NotifyLogin(int32_t platform, int32_t flag, const std::string& desc) {
    JqPlatformObserver* observer = JqPlatform::GetInstance()->GetObserver();
    if (observer == nullptr) return;
    LoginRet ret;
    ret.flag = flag;
    ret.desc = desc;
    ret.platform = platform;
    observer->OnLoginNotify(ret);
}

void JqInterfaceImpl::NotifyShare(int32_t platform, int32_t flag) {
    JqPlatformObserver* observer = JqPlatform::GetInstance()->GetObserver();
    if (observer == nullptr) return;
    ShareRet ret;
    ret.platform = platform;
    ret.flag = flag;
    observer->OnShareNotify(ret);
}
