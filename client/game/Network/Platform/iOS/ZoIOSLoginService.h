#pragma once

#include "ZoLoginServiceBase.h"

// The single platform log-in service, made on first use; nothing connects it to a session.
class ZoIOSLoginService : public ZoLoginServiceBase {
public:
    static ZoIOSLoginService* GetInstance();
};
