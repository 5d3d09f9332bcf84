#pragma once

#include <string>
#include <vector>

#include <json/value.h>

#include "PeerProcess.h"

// Runs tools/fakeplatform as a child process for one test and talks to its control paths.
class FakePlatformPeer {
public:
    // apps: "appid=key" pairs the peer accepts signatures of.
    explicit FakePlatformPeer(const std::vector<std::string>& apps);

    bool Started() const { return mProcess.Port() > 0; }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(mProcess.Port()); }
    // Scripts the answer of path (see the peer's modes).
    bool Script(const std::string& path, const std::string& mode, long status, const Json::Value& reply);
    Json::Value Requests();

private:
    static std::vector<std::string> Arguments(const std::vector<std::string>& apps);

    PeerProcess mProcess;
};
