#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include <json/value.h>

// Runs tools/fakeplatform as a child process for one test and talks to its control paths.
class FakePlatformPeer {
public:
    // apps: "appid=key" pairs the peer accepts signatures of.
    explicit FakePlatformPeer(const std::vector<std::string>& apps);
    ~FakePlatformPeer();
    FakePlatformPeer(const FakePlatformPeer&) = delete;
    FakePlatformPeer& operator=(const FakePlatformPeer&) = delete;

    bool Started() const { return mPort > 0; }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(mPort); }
    // Scripts the answer of path (see the peer's modes); a null reply keeps the path's own answer.
    bool Script(const std::string& path, const std::string& mode, long status, const Json::Value& reply);
    Json::Value Requests();

private:
    pid_t mChild = -1;
    int mToChild = -1;
    int mPort = 0;
};
