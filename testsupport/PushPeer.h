#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// One decoded value of the push server's tagged records, as the peer reads them on its own:
// an integer, a float or double (as double), a text, a byte list, a nested record (its fields by
// tag) or a list or map (its items in order; a map's as key, value, key, value).
struct PushPeerValue {
    enum Kind { kInteger, kReal, kText, kBytes, kRecord, kList, kMap };
    Kind kind = kInteger;
    int64_t integer = 0;
    double real = 0.0;
    std::string text;
    std::vector<uint8_t> bytes;
    std::map<int, PushPeerValue> fields;
    std::vector<PushPeerValue> items;
};
using PushPeerRecord = std::map<int, PushPeerValue>;

// Decodes a top-level record; false for bytes that are not one.
bool DecodePushPeerRecord(const std::vector<uint8_t>& bytes, PushPeerRecord* record);

// A push server on 127.0.0.1 for tests: reads request frames on each connection, decodes their
// records, keeps them, and answers by script (in order; once the script is used up, every request
// is answered with code 0). Each connection is served on its own thread.
class PushPeer {
public:
    enum Action {
        kAnswer,       // a reply frame with the code (and the body, when given)
        kInPieces,     // the same reply written a few bytes at a time
        kHangUp,       // closes the connection without a reply
        kSilent,       // never answers (the connection stays open)
        kGarbage,      // bytes that are no frame, then closes
        kShortLength,  // a reply whose length field says 12
        kLongLength,   // a reply whose length field says more than is sent, then closes
        kExtraBytes,   // a whole reply followed by more bytes than its length field allows
    };
    struct Step {
        Action action = kAnswer;
        uint8_t code = 0;
        std::vector<uint8_t> body;
    };
    struct Request {
        int connection = 0;          // 1 for the first connection accepted, and so on
        std::vector<uint8_t> frame;  // the whole frame
        uint8_t command = 0;
        bool wellFormed = false;  // magic, random byte, zero bytes and length as the format says
        std::vector<uint8_t> body;
        PushPeerRecord record;
        bool decoded = false;
    };

    PushPeer();
    ~PushPeer();
    PushPeer(const PushPeer&) = delete;
    PushPeer& operator=(const PushPeer&) = delete;

    bool listening() const { return mListen >= 0; }
    int port() const { return mPort; }
    void script(const std::vector<Step>& steps);
    std::vector<Request> requests();
    size_t connections() const { return mConnections.load(); }

private:
    void AcceptLoop();
    void Serve(int fd, int connection);
    Step NextStep();

    int mListen = -1;
    int mPort = 0;
    std::atomic<bool> mStop{false};
    std::atomic<size_t> mConnections{0};
    std::mutex mLock;
    std::deque<Step> mScript;
    std::vector<Request> mRequests;
    std::thread mAcceptor;
    std::vector<std::thread> mServers;
};

// Tests: pumps the main queue until done() holds, sleeping a millisecond between pumps; false when
// it still does not after about five seconds of real time (a safety net, not a wait).
bool PumpMainQueueUntil(const std::function<bool()>& done);
