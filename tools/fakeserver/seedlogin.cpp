// veygame-seedlogin: stores a platform log-in record in a data root, as the platform SDK keeps it
// after a log-in, so that the program's log-in scene logs in from it by itself (the automatic
// log-in of the stored record). For trying the log-in against the fake game server.
//
//   veygame-seedlogin DATA_ROOT [OPEN_ID]
//
// The record is the chat service's (platform 1) with an access token valid until 2100, and the pf
// and a fresh pf key that a log-in hands out, which the payment SDK asks for.
#include <cstdio>
#include <random>
#include <string>

#include "JqAuthRecord.h"
#include "JqPlatform.h"
#include "UserDefaults.h"
#include "ubxFile.h"

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: veygame-seedlogin DATA_ROOT [OPEN_ID]\n");
        return 2;
    }
    ubxSetUserDirectory(argv[1]);
    LoginRet record;
    record.flag = eFlag_Succ;
    record.platform = ePlatform_CpApp;
    record.open_id = argc == 3 ? argv[2] : "PLAYER0001";
    TokenRet access;
    access.type = eToken_CpAccess;
    access.value = "seeded-access";
    access.expiration = 4102444800;
    record.token.push_back(access);
    record.pf = "desktop_m_seeded";
    std::random_device random;
    char key[17];
    std::snprintf(key, sizeof key, "%08x%08x", random(), random());
    record.pf_key = key;
    JqPlatform::GetInstance()->SetCurrentPlatform(ePlatform_CpApp);
    if (!JqAuthRecord::SaveLoginRecord(record)) {
        std::fprintf(stderr, "veygame-seedlogin: cannot store the record under %s\n", argv[1]);
        return 1;
    }
    // The SDK reads the platform of its stored record from the user defaults at start.
    UserDefaults* defaults = UserDefaults::standardUserDefaults();
    defaults->setInteger("currentPlatformType", ePlatform_CpApp);
    defaults->synchronize();
    return 0;
}
