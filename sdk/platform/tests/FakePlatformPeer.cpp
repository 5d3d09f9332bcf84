/*
 * Starts the peer process with one "--app" argument pair per app, then steers it by posting JSON
 * to control paths under "/_peer/" and reads its request record back from there. Script and
 * ServeFile return the result of their post, so a test can assert on it.
 */
#include "FakePlatformPeer.h"

std::vector<std::string> FakePlatformPeer::Arguments(const std::vector<std::string>& apps) {
    std::vector<std::string> args = {VEYGAME_FAKEPLATFORM};
    for (const std::string& app : apps) {
        args.push_back("--app");
        args.push_back(app);
    }
    return args;
}

FakePlatformPeer::FakePlatformPeer(const std::vector<std::string>& apps) : mProcess(Arguments(apps)) {}

bool FakePlatformPeer::Script(const std::string& path, const std::string& mode, long status, const Json::Value& reply) {
    Json::Value script(Json::objectValue);
    script["path"] = path;
    script["mode"] = mode;
    script["status"] = Json::Int64(status);
    if (!reply.isNull()) script["reply"] = reply;
    script["hang"] = 5;
    return mProcess.PostJson("/_peer/script", script);
}

Json::Value FakePlatformPeer::Requests() { return mProcess.GetJson("/_peer/requests"); }

bool FakePlatformPeer::ServeFile(const std::string& path, const std::string& bytes) {
    Json::Value file(Json::objectValue);
    file["path"] = path;
    if (!bytes.empty()) {
        static const char kHex[] = "0123456789abcdef";
        std::string hex;
        // As unsigned char, a byte above 127 stays positive and both indexes stay within 0 to 15;
        // 0xAB gives "ab", high half first.
        for (unsigned char byte : bytes) {
            hex += kHex[byte >> 4];
            hex += kHex[byte & 15];
        }
        file["hex"] = hex;
    }
    return mProcess.PostJson("/_peer/file", file);
}
