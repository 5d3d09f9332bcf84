#include "RUSocketService.h"

namespace {
RUSocketService* sUpdateSession = nullptr;
}  // namespace

RUSocketService* RUSocketService::GetInstance() {
    if (!sUpdateSession) sUpdateSession = new RUSocketService();
    return sUpdateSession;
}

bool RUSocketService::Exists() { return sUpdateSession != nullptr; }

void RUSocketService::Release() {
    delete sUpdateSession;
    sUpdateSession = nullptr;
}
