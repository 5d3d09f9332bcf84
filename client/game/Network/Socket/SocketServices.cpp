/*
 * Keeps the two sessions as lazily made singletons behind file-local pointers, which are null
 * whenever no session exists.
 */
#include "SocketServices.h"

namespace {
RUSocketService* sUpdateSession = nullptr;
ZoCSSocketService* sGameSession = nullptr;
}  // namespace

RUSocketService* RUSocketService::GetInstance() {
    if (!sUpdateSession) sUpdateSession = new RUSocketService();
    return sUpdateSession;
}

bool RUSocketService::Exists() { return sUpdateSession != nullptr; }

void RUSocketService::Release() {
    delete sUpdateSession;
    // The pointer is reset so that Exists() turns false and the next GetInstance() builds a fresh
    // session.
    sUpdateSession = nullptr;
}

ZoCSSocketService* ZoCSSocketService::GetInstance() {
    if (!sGameSession) sGameSession = new ZoCSSocketService();
    return sGameSession;
}

bool ZoCSSocketService::Exists() { return sGameSession != nullptr; }

void ZoCSSocketService::Release() {
    delete sGameSession;
    sGameSession = nullptr;
}
