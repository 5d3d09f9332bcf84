#pragma once

#include <string>

#include "JqInterfaceImpl.h"

// The IM-app back-end; its app id is the Info.plist "KoAppID".
class KoInterface : public JqInterfaceImpl {
public:
    KoInterface();

    // Fills the tokens, pf and pf key that an IM-app launch URL carries.
    static void generateLoginInfoByUrl(LoginRet& ret, const std::string& url);
};
