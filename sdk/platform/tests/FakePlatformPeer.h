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
    FakePlatformPeer(const FakePlatformPeer&) = delete;
    FakePlatformPeer& operator=(const FakePlatformPeer&) = delete;

    bool Started() const { return mProcess.Started(); }
    std::string Url() const { return mProcess.Url(); }
    // Scripts the answer of path (see the peer's modes); a null reply keeps the path's own answer.
    bool Script(const std::string& path, const std::string& mode, long status, const Json::Value& reply);
    Json::Value Requests();
    // GET of path answers bytes from now on; empty bytes make it answer 404 again.
    bool ServeFile(const std::string& path, const std::string& bytes);

private:
    static std::vector<std::string> Arguments(const std::vector<std::string>& apps);

    PeerProcess mProcess;
};
