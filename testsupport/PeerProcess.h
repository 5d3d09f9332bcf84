#pragma once

#include <string>
#include <vector>

#include <json/value.h>
#include <sys/types.h>

// A python3 test peer run as a child process: started with the script and its arguments, it prints
// "port N" once it listens on 127.0.0.1 and serves until its standard input closes, which the
// destructor does (killing it when it does not end within two seconds).
class PeerProcess {
public:
    explicit PeerProcess(const std::vector<std::string>& scriptAndArgs);
    ~PeerProcess();
    PeerProcess(const PeerProcess&) = delete;
    PeerProcess& operator=(const PeerProcess&) = delete;

    bool Started() const { return mPort > 0; }
    int Port() const { return mPort; }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(mPort); }
    // A control request to the peer: body as JSON to path; true when it answers 200.
    bool PostJson(const std::string& path, const Json::Value& body) const;
    // The JSON the peer answers at path (null when it is not JSON).
    Json::Value GetJson(const std::string& path) const;

private:
    pid_t mChild = -1;
    int mToChild = -1;
    int mPort = 0;
};
