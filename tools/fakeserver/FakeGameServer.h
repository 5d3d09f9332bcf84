#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "CSPKG.h"
#include "CSPKGStream.h"
#include "FakePackages.h"

struct SampleData;

// A game server of our own for the client's tests: it listens on 127.0.0.1 (an ephemeral port),
// cuts bare packages out of what it receives with the protocol library, records them and answers
// each command from a table of replies (command 100, the account log-in, answers 101). Tests script
// it to refuse the log-in, hold or delay answers, hang up, write byte by byte or several packages at
// once, and send notices or broken streams.
//
// It runs on its own thread, or, made with ownThread false, one Poll() at a time from the test.
// Every public operation may be called from any thread.
class FakeGameServer {
public:
    using Bytes = FakePackages::Bytes;

    // One write of the server, queued on a connection and written in order.
    struct Step {
        Bytes bytes;
        bool singleBytes = false;  // one send() per byte, gapMs apart
        int gapMs = 0;
        int pauseMs = 0;      // wait before the first byte
        bool hold = false;    // wait until Release()
        bool hangUp = false;  // close the connection once written
    };

    // One package as it arrived.
    struct Received {
        int connection = 0;  // 1 for the first accepted connection
        PkgCS::CSPKGHead head{};
        Bytes bytes;           // the whole package
        int unpackResult = 0;  // the codec's result for head and body
        // The package came LZ4-compressed inside a command 161 package; the head's sequence is
        // that of the command 161 package, which the server's answer carries.
        bool fromCompressed = false;
        // The server has a reply for the command (which may be to answer nothing, as a test set it).
        bool answered = false;
    };

    // The outcome of the next account log-in (command 100). Without a queued one the log-in is
    // accepted with seqBase() and the reply head carries the request's open id.
    struct Login {
        std::int32_t result = 0;
        std::uint32_t seqBase = 0;
        std::string errMsg;        // result -13
        std::string redirectAddr;  // result -14: "host:port"
        std::string replyOpenId;   // the reply head's open id; empty: the request's
        std::uint32_t settingSwitch = 0;
        std::uint32_t platformValue = 0;
        std::uint32_t shareEnabled = 0;
        std::vector<std::uint32_t> pveAttacks;
        bool answer = true;   // false: record the request, answer nothing
        bool hangUp = false;  // close the connection after the answer (or instead of it)
        bool hold = false;    // the answer waits for Release()
        int pauseMs = 0;
        std::vector<Step> after;  // written right after the answer
    };

    // What the server tells a client whose log-in it accepted: the replies to the session's first
    // requests (heartbeat 1, player information 251, heart share 173, friends' rank 300 followed by
    // its rows as notice 312, notices 481 of either kind, an attribute by keyword 703: the diamonds
    // or the share status) and the pushes after the log-in reply (base information 253 with the
    // gold, the sequence floor and, for a player who is not new, the new-player mark's tutorial bit,
    // beside the sample player's other defaults; and the old activities 762). It is served as a
    // sample player with these values, by the log-in and notice reply sets alone.
    struct LoginSequence {
        std::uint64_t serverTime = 1700000000;
        std::uint32_t heartCooldown = 480;
        std::uint32_t gold = 100;
        std::uint32_t seqFloor = 0;
        std::vector<std::string> rankOpenIds;  // the friends' rank rows, at most 30
        bool newPlayer = false;
        std::uint32_t diamonds = 20;
        std::vector<std::string> notices;  // the announcements' titles, at most 12
    };

    // Answers one request: the steps to write back on its connection (none: no answer).
    using Responder = std::function<std::vector<Step>(const PkgCS::CSPKG& request)>;

    explicit FakeGameServer(bool ownThread = true);
    ~FakeGameServer();
    FakeGameServer(const FakeGameServer&) = delete;
    FakeGameServer& operator=(const FakeGameServer&) = delete;

    bool Started() const { return mListenFd >= 0; }
    int Port() const { return mPort; }

    // One step of the server: accept, read, answer and write what is due, waiting at most
    // timeoutMs for something to happen. Only for a server made without its own thread.
    void Poll(int timeoutMs);

    // The reply table. SetReply replaces a command's answer; ClearReply leaves it unanswered.
    void SetReply(std::uint32_t cmd, Responder responder);
    void ClearReply(std::uint32_t cmd);
    // Holds a command's answer from now on: the first write of each reply waits pauseMs more before
    // its first byte (a slow server). False when the command has no reply.
    bool HoldReply(std::uint32_t cmd, int pauseMs);
    // Answers the log-in sequence from now on (replacing the replies of 1, 251, 173, 300, 481 and 703); every
    // accepted log-in is followed by the pushes.
    void UseLoginSequence(const LoginSequence& sequence);
    // Serves the sample player from now on: every reply set of replies/ReplySets.cpp installs its
    // replies and log-in pushes from data, and accepted log-ins carry its switches. A test changes
    // a reply afterwards with SetReply, holds it with ClearReply or pushes with Send.
    void UseSampleData(const SampleData& data);
    // For the reply sets: installs a command's reply unless an earlier set of the same
    // UseSampleData answers it already (then false, with a line on standard error: a command has
    // one reply, which later sets extend rather than replace).
    bool AddReply(std::uint32_t cmd, Responder responder);
    // For the reply sets: written after every accepted log-in, after the pushes added before.
    void AddLoginPush(const Step& step);
    // The same for a push made at each log-in, from what the server holds then.
    using StepMaker = std::function<Step()>;
    void AddLoginPush(StepMaker make);
    // Queues the outcome of the next log-in; outcomes are taken one per log-in.
    void QueueLogin(const Login& login);
    // The sequence base of accepted log-ins that have no queued outcome (default 0).
    void SetSeqBase(std::uint32_t seqBase);
    // The outcome of every log-in that has no queued one (default: accepted with SetSeqBase's base
    // and the sample player's switches).
    void SetDefaultLogin(const Login& login);

    // Writes on the newest connection after what is already queued there (kept for the next
    // connection when none is open).
    void Send(const Step& step);
    void Send(const Bytes& bytes) { Send(Step{bytes}); }
    // Closes the newest connection once what is queued has been written.
    void HangUp();
    // Lets held steps go.
    void Release();

    std::vector<Received> ReceivedPackages() const;
    // The packages of one command received so far, oldest first, each unpacked whole (a package
    // is too large for the stack); a package that does not unpack is left out.
    std::vector<std::unique_ptr<PkgCS::CSPKG>> ReceivedOf(std::uint32_t command) const;
    std::vector<std::uint32_t> ReceivedCommands() const;
    // Drops the packages received so far from the record (a long run keeps it from growing);
    // what arrives later is recorded as before.
    void ForgetReceived();
    // Connections accepted so far, and those still open.
    int Connections() const;
    int OpenConnections() const;
    // Streams closed because the client sent a length word no package can have.
    int StreamFaults() const;

    // The answer of the log-in `request` (with the request's sequence) for an outcome.
    static Bytes LoginReply(const PkgCS::CSPKG& request, const Login& login);

private:
    struct Pending {
        Step step;
        std::size_t sent = 0;
        bool started = false;
        std::chrono::steady_clock::time_point due{};
    };
    struct Connection {
        int id = 0;
        int fd = -1;
        std::unique_ptr<PkgCS::CSPKGStream> stream;
        std::deque<Pending> out;
    };

    void Run();
    // A new round of reply sets: no command is taken, no log-in push queued.
    void ForgetReplySets();
    void Accept();
    bool ReadFrom(std::unique_lock<std::mutex>& lock, Connection& conn);
    void Dispatch(std::unique_lock<std::mutex>& lock, Connection& conn, const char* data, std::size_t length);
    // A command 161 package: the package inside is decompressed, recorded and answered in turn.
    void DispatchCompressed(std::unique_lock<std::mutex>& lock, Connection& conn, const PkgCS::CSPKG& outer);
    void Respond(std::unique_lock<std::mutex>& lock, Connection& conn, Responder responder, const PkgCS::CSPKG& request,
                 Received rec);
    bool WriteTo(Connection& conn, std::chrono::steady_clock::time_point now);
    void CloseConnection(Connection& conn);
    std::vector<Step> AnswerLogin(const PkgCS::CSPKG& request);
    int NextWakeMs(std::chrono::steady_clock::time_point now, int limitMs) const;

    int mListenFd = -1;
    int mPort = 0;
    std::atomic<bool> mStop{false};
    std::thread mThread;

    mutable std::mutex mLock;  // everything below
    std::map<std::uint32_t, Responder> mReplies;
    std::deque<Login> mLogins;
    std::vector<StepMaker> mAfterLogin;      // written after every accepted log-in
    std::vector<std::uint32_t> mSetReplies;  // the commands the reply sets answer
    std::uint32_t mSeqBase = 0;
    std::unique_ptr<Login> mDefaultLogin;
    Login mSampleLogin;  // the switches of the sample player's accepted log-ins
    std::vector<std::unique_ptr<Connection>> mConnections;
    std::vector<Step> mWaiting;  // sent while no connection was open
    std::vector<Received> mReceived;
    int mAccepted = 0;
    int mStreamFaults = 0;
    std::unique_ptr<PkgCS::CSPKG> mScratch;  // one decoded request, server thread only
};
