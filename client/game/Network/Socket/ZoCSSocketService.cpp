/*
 * Owns the single game-server session, made at the first GetInstance() and gone, with its
 * counters, after Release().
 */
#include "ZoCSSocketService.h"

namespace {
ZoCSSocketService* sGameSession = nullptr;
}  // namespace

ZoCSSocketService* ZoCSSocketService::GetInstance() {
    if (!sGameSession) sGameSession = new ZoCSSocketService();
    return sGameSession;
}

bool ZoCSSocketService::Exists() { return sGameSession != nullptr; }

void ZoCSSocketService::Release() {
    delete sGameSession;
    sGameSession = nullptr;
}
