#pragma once

#include <string>

#include "JqInterfaceImpl.h"

// The chat-app back-end; its app id is the Info.plist "CpAppID".
class CpInterface : public JqInterfaceImpl {
public:
    CpInterface();

    // Fills the tokens, pf and pf key that a chat-app launch URL carries.
    static void generateLoginInfoByUrl(LoginRet& ret, const std::string& url);
};
