#pragma once

#include <cstddef>
#include <functional>
#include <vector>

// A tiny TCP peer on 127.0.0.1 for the socket and session tests: listens on an ephemeral port,
// accepts one client at a time and records what it receives. Never blocks.
class LoopbackPeer {
public:
    // backlog 0 with FillBacklog() leaves further connects waiting for ever.
    explicit LoopbackPeer(int backlog = 8, bool accepting = true);
    ~LoopbackPeer();
    LoopbackPeer(const LoopbackPeer&) = delete;
    LoopbackPeer& operator=(const LoopbackPeer&) = delete;

    int Port() const { return mPort; }
    // Accepts a waiting client and reads what has arrived.
    void Poll();
    // Writes bytes to the current client.
    void Send(const void* data, std::size_t len);
    // Closes the current client's connection.
    void HangUp();
    // Connects throw-away clients until the (unaccepted) queue is full.
    void FillBacklog();

    bool HasClient() const { return mClient >= 0; }
    int Accepted() const { return mAccepted; }
    std::vector<unsigned char> mReceived;

    // A port on which nothing listens.
    static int UnusedPort();

private:
    int mListen = -1;
    int mClient = -1;
    int mPort = 0;
    int mAccepted = 0;
    bool mAccepting;
    std::vector<int> mFillers;
};

// Pumps the socket manager (and the peer) until done() or a bounded number of rounds; returns
// done(). Each round sleeps a millisecond, for loopback I/O only.
bool PumpUntil(const std::function<bool()>& done, LoopbackPeer* peer = nullptr, int rounds = 3000);
