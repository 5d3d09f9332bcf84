#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// An update server of our own for the client's tests: it listens on 127.0.0.1 (an ephemeral
// port), cuts the queries out of what it receives by their big-endian length word, records them
// and answers each with what the responder gives (raw bytes, written as they are). It runs on its
// own thread; every public operation may be called from any thread.
class FakeUpdateServer {
public:
    using Bytes = std::vector<std::uint8_t>;

    // One offered package as the server writes it.
    struct Package {
        std::uint64_t version = 0;
        std::string fileName;
        std::uint32_t size = 0;
        std::string md5;
        std::uint16_t updateMode = 1;
        std::uint16_t packageKind = 0;
        std::string url;
        bool extensions = false;  // write the three optional blocks as well
    };

    // The reply's parts; a text longer than its room is written as it stands.
    struct Reply {
        std::uint16_t result = 0;
        std::uint16_t more = 0;
        std::vector<Package> packages;
        int countOverride = -1;  // >= 0: the package count written instead of packages.size()
        int lengthAdjust = 0;    // added to the length word
    };

    // One query as it arrived.
    struct Query {
        int connection = 0;  // 1 for the first accepted connection
        Bytes bytes;
    };

    // Answers one query: the bytes to write back (none: no answer).
    using Responder = std::function<Bytes(const Query& query)>;

    FakeUpdateServer();
    ~FakeUpdateServer();
    FakeUpdateServer(const FakeUpdateServer&) = delete;
    FakeUpdateServer& operator=(const FakeUpdateServer&) = delete;

    bool Started() const { return mListenFd >= 0; }
    int Port() const { return mPort; }

    void SetResponder(Responder responder);
    std::vector<Query> Queries() const;
    int Connections() const;

    // The sequence id of a query (bytes 10 to 13).
    static std::uint32_t Sequence(const Bytes& query);
    // The 64-bit version a query asks from (bytes 18 to 25).
    static std::uint64_t QueryVersion(const Bytes& query);
    // A reply to the query with sequence seq.
    static Bytes Encode(std::uint32_t seq, const Reply& reply);
    // The announcement of a new application: one application package (kind 1) of version, whose
    // file name is the address the player is sent to for it.
    static Reply NewApplication(std::uint64_t version, const std::string& address);

private:
    struct Connection {
        int id = 0;
        int fd = -1;
        Bytes in;
    };

    void Run();

    int mListenFd = -1;
    int mPort = 0;
    std::atomic<bool> mStop{false};
    std::thread mThread;

    mutable std::mutex mLock;  // everything below
    Responder mResponder;
    std::vector<Query> mQueries;
    int mAccepted = 0;
};
