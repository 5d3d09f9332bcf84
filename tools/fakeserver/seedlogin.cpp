// veygame-seedlogin: stores a platform log-in record in a data root, as the platform SDK keeps it
// after a log-in, so that the program's log-in scene logs in from it by itself (the automatic
// log-in of the stored record). For trying the log-in against the fake game server.
//
//   veygame-seedlogin DATA_ROOT [OPEN_ID [chat|im]]
//
// The record is the chat service's (platform 1), or with "im" the IM service's (platform 2), with an
// access token valid until 2100, and the pf and a fresh pf key that a log-in hands out, which the
// payment SDK asks for. A chat record comes with the functions its log-in was granted: the shares to
// the chat app (a link and a picture), as the local platform server grants them.
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

#include "JqAuthRecord.h"
#include "JqPlatform.h"
#include "NexoDBHelper.h"
#include "UserDefaults.h"
#include "ubxFile.h"

int main(int argc, char** argv) {
    const std::string service = argc == 4 ? argv[3] : "chat";
    if (argc < 2 || argc > 4 || (service != "chat" && service != "im")) {
        std::fprintf(stderr, "usage: veygame-seedlogin DATA_ROOT [OPEN_ID [chat|im]]\n");
        return 2;
    }
    const int32_t platform = service == "im" ? ePlatform_KoApp : ePlatform_CpApp;
    ubxSetUserDirectory(argv[1]);
    LoginRet record;
    record.flag = eFlag_Succ;
    record.platform = platform;
    record.open_id = argc >= 3 ? argv[2] : "PLAYER0001";
    TokenRet access;
    access.type = platform == ePlatform_KoApp ? eToken_KoAccess : eToken_CpAccess;
    access.value = "seeded-access";
    access.expiration = 4102444800;
    record.token.push_back(access);
    record.pf = "desktop_m_seeded";
    std::random_device random;
    char key[17];
    std::snprintf(key, sizeof key, "%08x%08x", random(), random());
    record.pf_key = key;
    JqPlatform::GetInstance()->SetCurrentPlatform(platform);
    if (!JqAuthRecord::SaveLoginRecord(record)) {
        std::fprintf(stderr, "veygame-seedlogin: cannot store the record under %s\n", argv[1]);
        return 1;
    }
    if (platform == ePlatform_CpApp) {
        Json::Value granted(Json::objectValue);
        granted["JqSendToChirpix"] = 1;
        granted["JqSendToChirpixWithPhoto"] = 1;
        if (!PermissionDBHeper::shareInstance()->updateWith(granted)) {
            std::fprintf(stderr, "veygame-seedlogin: cannot store the granted functions under %s\n", argv[1]);
            return 1;
        }
    }
    // The SDK reads the platform of its stored record from the user defaults at start.
    UserDefaults* defaults = UserDefaults::standardUserDefaults();
    defaults->setInteger("currentPlatformType", platform);
    defaults->synchronize();
    return 0;
}
