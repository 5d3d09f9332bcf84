#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "ubxThread.h"

// A scripted HTTP peer on 127.0.0.1 (an ephemeral port) for the client's tests. Each connection
// carries one request; the answer for a path is sent as written, in chunks with a pause between
// them, followed by an endless repetition when one is given, or withheld until the server stops.
class HttpTestServer {
public:
    struct Reply {
        std::vector<std::string> chunks;     // raw bytes, status line included
        int pauseMs = 0;                     // between two chunks
        bool hang = false;                   // read the request, answer nothing
        std::string repeat = std::string();  // after the chunks, sent again and again until the peer leaves
    };

    HttpTestServer();
    ~HttpTestServer();

    bool Started() const { return mListenFd >= 0; }
    int Port() const { return mPort; }
    std::string Url(const std::string& path) const;
    void Route(const std::string& path, const Reply& reply);
    // The answer for every path without a route of its own (none set: the connection just closes).
    void RouteOthers(const Reply& reply);
    // The raw requests received so far, in arrival order.
    std::vector<std::string> Requests();

    // A loopback port on which nothing listens, held for the process so that nothing else can.
    static int ClosedPort();

private:
    static void* Main(void* server);
    void Serve();
    void Handle(int fd);

    int mListenFd = -1;
    int mPort = 0;
    std::atomic<bool> mStop{false};
    std::mutex mLock;
    std::map<std::string, Reply> mRoutes;
    bool mHasOthers = false;
    Reply mOthers;
    std::vector<std::string> mRequests;
    ubxthread_t mThread{};
    bool mRunning = false;
};
