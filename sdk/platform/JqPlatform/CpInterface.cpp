#include "CpInterface.h"

#include "AppConfiguration.h"
#include "NexoLogger.h"

CpInterface::CpInterface() {
    setAppID(AppConfiguration::Get()->stringForKey("CpAppID"));
    NexoLogger::sharedInstance()->nexoLog("%s*** CpappID: %s", "CpInterface::doInit", appID().c_str());
}

void CpInterface::generateLoginInfoByUrl(LoginRet& ret, const std::string& url) {
    (void)ret;
    (void)url;
}
