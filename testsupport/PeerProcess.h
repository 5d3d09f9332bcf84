#pragma once

#include <string>
#include <vector>

#include <json/value.h>

#include <sys/types.h>

// Runs a peer script of tools/ under python3 as a child process for one test. The peer prints
// "port N" once it listens on 127.0.0.1 and serves until its standard input closes, which the
// destructor does (killing it when it does not stop within two seconds).
class PeerProcess {
public:
    PeerProcess(const std::string& script, const std::vector<std::string>& arguments);
    ~PeerProcess();
    PeerProcess(const PeerProcess&) = delete;
    PeerProcess& operator=(const PeerProcess&) = delete;

    // 0 when the peer did not start.
    int Port() const { return mPort; }
    // Control paths of the peer: a JSON message posted (true on status 200) or a JSON answer
    // fetched (null when there is none).
    bool PostJson(const std::string& path, const Json::Value& message) const;
    Json::Value GetJson(const std::string& path) const;

private:
    pid_t mChild = -1;
    int mToChild = -1;
    int mPort = 0;
};
