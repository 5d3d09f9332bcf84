#include "KoInterface.h"

#include "AppConfiguration.h"
#include "NexoLogger.h"

KoInterface::KoInterface() {
    setAppID(AppConfiguration::Get()->stringForKey("KoAppID"));
    NexoLogger::sharedInstance()->nexoLog("%s*** KoappID: %s", "KoInterface::doInit", appID().c_str());
}

void KoInterface::generateLoginInfoByUrl(LoginRet& ret, const std::string& url) {
    (void)ret;
    (void)url;
}
