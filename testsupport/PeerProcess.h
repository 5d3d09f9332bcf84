#pragma once

#include <string>
#include <vector>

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

private:
    pid_t mChild = -1;
    int mToChild = -1;
    int mPort = 0;
};
