#include "FakePlatformPeer.h"

FakePlatformPeer::FakePlatformPeer(const std::vector<std::string>& apps)
    : mProcess(VEYGAME_FAKEPLATFORM, Arguments(apps)) {}

std::vector<std::string> FakePlatformPeer::Arguments(const std::vector<std::string>& apps) {
    std::vector<std::string> args;
    for (const std::string& app : apps) {
        args.push_back("--app");
        args.push_back(app);
    }
    return args;
}

bool FakePlatformPeer::Script(const std::string& path, const std::string& mode, long status, const Json::Value& reply) {
    Json::Value script(Json::objectValue);
    script["path"] = path;
    script["mode"] = mode;
    script["status"] = Json::Int64(status);
    script["reply"] = reply;
    script["hang"] = 5;
    return mProcess.PostJson("/_peer/script", script);
}

Json::Value FakePlatformPeer::Requests() { return mProcess.GetJson("/_peer/requests"); }
