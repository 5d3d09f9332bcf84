#include "OpenApiHttp.h"

#include "NexoLogger.h"

void OpenApiHttp::sendQueryKoLoginInfo() {}
void OpenApiHttp::sendQueryCpFirstLoginInfoWithCpCode(const std::string&) {}
void OpenApiHttp::sendQueryCpExpiredLoginInfo() {}
void OpenApiHttp::updateCpTokenWithRefresh(int32_t) {}
void OpenApiHttp::checkNexoToken() {}
void OpenApiHttp::sendUpdatePfAndPfKeyQuery() {}
bool OpenApiHttp::sendGuestReg() { return true; }
bool OpenApiHttp::sendGuestLogin() { return true; }
bool OpenApiHttp::sendFeedBack(const std::string&, const std::string&) { return false; }
