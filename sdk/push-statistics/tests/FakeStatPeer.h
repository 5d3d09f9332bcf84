#pragma once

#include <string>

#include <json/value.h>

#include "PeerProcess.h"

// Runs tools/fakestat as a child process for one test and talks to its control paths.
class FakeStatPeer {
public:
    // key: the shared RC4 key text; with keyIsHex the key's raw bytes in hexadecimal.
    explicit FakeStatPeer(const std::string& key, bool keyIsHex = false);

    bool Started() const { return mProcess.Started(); }
    std::string ReportUrl() const { return mProcess.Url() + "/mstat/report"; }
    std::string Url() const { return mProcess.Url(); }
    // Scripts every following answer: mode rc4, plain, notjson or empty; reply is the JSON sent.
    bool Script(const std::string& mode, long status, const Json::Value& reply, double delaySeconds = 0);
    Json::Value Requests();
    // Every event the peer received, in order, from every recorded request.
    Json::Value Events();

private:
    PeerProcess mProcess;
};
