#include "GuestInterface.h"

#include <memory>

#include "AppConfiguration.h"
#include "JqAuthRecord.h"
#include "JqCommonMethods.h"
#include "JqPlatform.h"
#include "NexoJobManger.h"
#include "NexoLogger.h"
#include "OpenApiHttp.h"
#include "PushHelper.h"
#include "UserDefaults.h"

GuestInterface::GuestInterface() {
    const std::string ko = AppConfiguration::Get()->stringForKey("KoAppID");
    setAppID("G_" + (ko.empty() ? AppConfiguration::Get()->stringForKey("CpAppID") : ko));
    NexoLogger::sharedInstance()->nexoLog("%s*** KoappID: %s", "GuestInterface::doInit", appID().c_str());
}

void GuestInterface::doAuth(uint32_t permission) {
    (void)permission;
    if (!JqAuthRecord::getGuestID().empty()) {
        OpenApiHttp::sharedInstance()->sendGuestLogin();
    } else {
        OpenApiHttp::sharedInstance()->sendGuestReg();
    }
}

void GuestInterface::guestDidLogin(const std::string& guestId, const std::string& token, int64_t expiration) {
    JqPlatform::GetInstance()->SetCurrentPlatform(ePlatform_GuestUser);
    LoginRet ret;
    ret.flag = eFlag_Succ;
    ret.desc = "Guest授权成功";
    ret.platform = ePlatform_GuestUser;
    ret.open_id = guestId;
    TokenRet access;
    access.type = eToken_GuestAccess;
    access.value = token;
    access.expiration = expiration;
    ret.token.push_back(access);
    saveLoginInfo(ret);
}

void GuestInterface::saveLoginInfo(const LoginRet& ret) {
    JqInterfaceImpl::saveLoginInfo(ret);
    JqAuthRecord::SaveLoginRecord(ret);
    std::string token;
    for (const TokenRet& item : ret.token) {
        if (item.type != eToken_GuestAccess) continue;
        token = item.value;
        break;
    }
    JqAuthRecord::saveGuestID(ret.open_id);
    JqAuthRecord::saveGuestToken(token);
    UserDefaults* defaults = UserDefaults::standardUserDefaults();
    defaults->setInteger("currentPlatformType", ret.platform);
    defaults->setString("current_openid", ret.open_id);
    defaults->synchronize();
    UploadDeviceInfo(ret.open_id);
    // The pf update's reply is what tells the game that the guest log-in succeeded.
    OpenApiHttp::sharedInstance()->sendUpdatePfAndPfKeyQuery();
    PushHelper::sharedInstance()->sendDeviceAndUserInfo(ret.open_id);
    PushHelper::sharedInstance()->sendPushDeviceInfoWithopenId(ret.open_id);
    if (JqCommonMethods::shouldStartAutoRefreshJob()) {
        NexoJobManger::sharedInstance()->addJob(std::make_unique<NexoTokenJobs>());
    }
}

namespace {
void NotifyFailure(int32_t flag) {
    JqPlatform* facade = JqPlatform::GetInstance();
    facade->SetCurrentPlatform(ePlatform_None);
    JqPlatformObserver* observer = facade->GetObserver();
    if (observer == nullptr) return;
    LoginRet ret;
    ret.flag = flag;
    ret.platform = ePlatform_GuestUser;
    observer->OnLoginNotify(ret);
}
}  // namespace

void GuestInterface::corvaneDidNotLogin(bool cancelled) {
    NotifyFailure(cancelled ? eFlag_Ko_Cancelled : eFlag_Ko_LoginFailed);
}

void GuestInterface::corvaneDidNotNetWork() { NotifyFailure(eFlag_Ko_NetworkError); }

void GuestInterface::corvaneDidLogout() {}
