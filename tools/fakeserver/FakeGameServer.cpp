/*
 * Plays the game server's side of a TCP connection on loopback, so that a client can log in and
 * exchange packages against scripted answers. Poll drives everything: it accepts connections,
 * reads bytes into packages, hands each to the responder kept for its command, and writes the
 * resulting steps from a queue per connection. It runs either on the object's own thread or
 * wherever the owner calls it. mLock guards the reply table, queues and records, and is let go
 * while poll() waits and while a responder runs, so other threads and responders can call the
 * public methods.
 */
#include "FakeGameServer.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <arpa/inet.h>
#include <fcntl.h>
#include <lz4.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "LoopbackListen.h"
#include "SampleData.h"
#include "replies/ReplySets.h"

namespace {

// Bounds how long the server's own thread waits before it looks at mStop again, and how long a
// step queued by another thread during that wait can go unnoticed.
constexpr int kThreadPollMs = 5;
constexpr std::size_t kReadChunk = 64 * 1024;
// Command 161 carries one LZ4 block that unpacks to at most this many bytes.
constexpr std::size_t kCompressedBound = 40960;

using Clock = std::chrono::steady_clock;

}  // namespace

// The login responder goes in before the thread starts, so no lock is needed here. When listening
// fails no thread is started, and Poll returns at once.
FakeGameServer::FakeGameServer(bool ownThread) : mScratch(std::make_unique<PkgCS::CSPKG>()) {
    mReplies[PkgCS::kCmdAccountLoginReq] = [this](const PkgCS::CSPKG& request) { return AnswerLogin(request); };
    mListenFd = ListenOnLoopback(&mPort);
    // Accept loops until accept() fails, so a blocking listener would stall it, with mLock held,
    // after the last waiting client.
    if (mListenFd >= 0) fcntl(mListenFd, F_SETFL, fcntl(mListenFd, F_GETFL) | O_NONBLOCK);
    if (mListenFd >= 0 && ownThread) mThread = std::thread(&FakeGameServer::Run, this);
}

// The thread is joined before any socket is closed; after that nothing else polls these
// descriptors, and the list can be walked without the lock.
FakeGameServer::~FakeGameServer() {
    mStop = true;
    if (mThread.joinable()) mThread.join();
    for (auto& conn : mConnections) {
        if (conn->fd >= 0) close(conn->fd);
    }
    if (mListenFd >= 0) close(mListenFd);
}

void FakeGameServer::Run() {
    while (!mStop) Poll(kThreadPollMs);
}

void FakeGameServer::SetReply(std::uint32_t cmd, Responder responder) {
    std::lock_guard<std::mutex> guard(mLock);
    mReplies[cmd] = std::move(responder);
}

void FakeGameServer::ClearReply(std::uint32_t cmd) {
    std::lock_guard<std::mutex> guard(mLock);
    mReplies.erase(cmd);
}

// Wraps the responder now in place, so a later SetReply for the command drops the pause too.
// Pauses add up: calls with 100 and then 50 delay the first step by 150 ms. The steps behind it
// are delayed as well, since a queue is written in order. False when the command has no responder.
bool FakeGameServer::HoldReply(std::uint32_t cmd, int pauseMs) {
    std::lock_guard<std::mutex> guard(mLock);
    const auto found = mReplies.find(cmd);
    if (found == mReplies.end()) return false;
    found->second = [answer = std::move(found->second), pauseMs](const PkgCS::CSPKG& request) {
        std::vector<Step> steps = answer(request);
        if (!steps.empty()) steps.front().pauseMs += pauseMs;
        return steps;
    };
    return true;
}

void FakeGameServer::UseLoginSequence(const LoginSequence& sequence) {
    // The sequence is a sample player with only these values set; its notices are of both kinds.
    SampleData data;
    data.name.clear();  // the rank rows are the listed ones alone
    data.serverTime = sequence.serverTime;
    data.heartCooldown = sequence.heartCooldown;
    data.gold = sequence.gold;
    data.seqFloor = sequence.seqFloor;
    data.newPlayer = sequence.newPlayer;
    data.diamonds = sequence.diamonds;
    for (const std::string& openId : sequence.rankOpenIds) data.friends.push_back(SampleFriend{openId, "", "", 1});
    // Ids start again for each kind: titles A and B become ids 1 and 2 of kind 0, then ids 1 and 2
    // of kind 1.
    for (std::uint32_t kind : {0u, 1u}) {
        std::uint64_t id = 0;
        for (const std::string& title : sequence.notices)
            data.notices.push_back(SampleNotice{++id, kind, title, "", 0});
    }
    ForgetReplySets();
    AddLoginReplies(*this, data);
    AddNoticeReplies(*this, data);
}

void FakeGameServer::UseSampleData(const SampleData& data) {
    ForgetReplySets();
    FakeReplies::AddAll(*this, data);
    // Taken only after the replies are added, because AddReply and AddLoginPush lock mLock
    // themselves and a std::mutex cannot be locked twice by one thread.
    std::lock_guard<std::mutex> guard(mLock);
    mSampleLogin.settingSwitch = data.settingSwitch;
    mSampleLogin.shareEnabled = data.shareEnabled;
    mSampleLogin.platformValue = data.platformValue;
}

// Frees the commands for AddReply to claim again and drops the login pushes. mReplies is left as
// it is, so an earlier responder goes on answering until something replaces it or ClearReply
// removes it.
void FakeGameServer::ForgetReplySets() {
    std::lock_guard<std::mutex> guard(mLock);
    mAfterLogin.clear();
    mSetReplies.clear();
}

// Only commands claimed through AddReply count as taken. It can therefore replace the
// constructor's login responder or one given to SetReply, while SetReply replaces a claimed one
// without a complaint.
bool FakeGameServer::AddReply(std::uint32_t cmd, Responder responder) {
    std::lock_guard<std::mutex> guard(mLock);
    if (std::find(mSetReplies.begin(), mSetReplies.end(), cmd) != mSetReplies.end()) {
        std::fprintf(stderr, "FakeGameServer: command %u already has its reply; a second one is refused\n", cmd);
        return false;
    }
    mSetReplies.push_back(cmd);
    mReplies[cmd] = std::move(responder);
    return true;
}

void FakeGameServer::AddLoginPush(const Step& step) {
    AddLoginPush([step] { return step; });
}

// The maker runs anew for each successful login, when the login is answered, so its step can
// depend on the state at that time. The overload above hands out copies of one fixed step instead.
void FakeGameServer::AddLoginPush(StepMaker make) {
    std::lock_guard<std::mutex> guard(mLock);
    mAfterLogin.push_back(std::move(make));
}

void FakeGameServer::QueueLogin(const Login& login) {
    std::lock_guard<std::mutex> guard(mLock);
    mLogins.push_back(login);
}

// Reaches only logins answered from mSampleLogin; queued and default logins carry their own
// seqBase.
void FakeGameServer::SetSeqBase(std::uint32_t seqBase) {
    std::lock_guard<std::mutex> guard(mLock);
    mSeqBase = seqBase;
}

void FakeGameServer::SetDefaultLogin(const Login& login) {
    std::lock_guard<std::mutex> guard(mLock);
    mDefaultLogin.reset(new Login(login));
}

// Goes to the newest connection still open, behind whatever it already has queued. With none open,
// the step waits for the next connection accepted.
void FakeGameServer::Send(const Step& step) {
    std::lock_guard<std::mutex> guard(mLock);
    for (auto it = mConnections.rbegin(); it != mConnections.rend(); ++it) {
        if ((*it)->fd >= 0) {
            (*it)->out.push_back(Pending{step});
            return;
        }
    }
    mWaiting.push_back(step);
}

// The hang-up is a queued step like any other: earlier steps are written first, and a held one in
// front delays it until Release.
void FakeGameServer::HangUp() {
    Step step;
    step.hangUp = true;
    Send(step);
}

// Frees only the steps queued at this moment; a held step queued later needs another call.
void FakeGameServer::Release() {
    std::lock_guard<std::mutex> guard(mLock);
    for (auto& conn : mConnections) {
        for (Pending& p : conn->out) p.step.hold = false;
    }
    for (Step& s : mWaiting) s.hold = false;
}

std::vector<FakeGameServer::Received> FakeGameServer::ReceivedPackages() const {
    std::lock_guard<std::mutex> guard(mLock);
    return mReceived;
}

void FakeGameServer::ForgetReceived() {
    std::lock_guard<std::mutex> guard(mLock);
    // Swapping with an empty vector gives the memory back, which clear() need not do.
    std::vector<Received>().swap(mReceived);
}

// Unpacks afresh from the recorded bytes and leaves out packages that fail. For one that came
// compressed, the sequence here is the one in its own bytes, while the record's head holds the
// outer package's. ReceivedPackages takes the lock and returns a copy, so this method must not
// lock as well.
std::vector<std::unique_ptr<PkgCS::CSPKG>> FakeGameServer::ReceivedOf(std::uint32_t command) const {
    std::vector<std::unique_ptr<PkgCS::CSPKG>> out;
    for (const Received& r : ReceivedPackages()) {
        if (r.head.command != command) continue;
        auto package = std::make_unique<PkgCS::CSPKG>();
        package->construct();
        unsigned long used = 0;
        if (package->unpack(reinterpret_cast<const char*>(r.bytes.data()), static_cast<unsigned long>(r.bytes.size()),
                            &used, 0) == 0) {
            out.push_back(std::move(package));
        }
    }
    return out;
}

std::vector<std::uint32_t> FakeGameServer::ReceivedCommands() const {
    std::lock_guard<std::mutex> guard(mLock);
    std::vector<std::uint32_t> cmds;
    for (const Received& r : mReceived) cmds.push_back(r.head.command);
    return cmds;
}

int FakeGameServer::Connections() const {
    std::lock_guard<std::mutex> guard(mLock);
    return mAccepted;
}

int FakeGameServer::OpenConnections() const {
    std::lock_guard<std::mutex> guard(mLock);
    return static_cast<int>(
        std::count_if(mConnections.begin(), mConnections.end(), [](const auto& c) { return c->fd >= 0; }));
}

int FakeGameServer::StreamFaults() const {
    std::lock_guard<std::mutex> guard(mLock);
    return mStreamFaults;
}

// Does one round: wait, accept, read, write, then drop closed connections. The order matters,
// because slot i + 1 of fds belongs to mConnections[i]: Accept only appends, and closed entries
// are erased at the very end, so the pairing holds while results are read.
void FakeGameServer::Poll(int timeoutMs) {
    std::unique_lock<std::mutex> lock(mLock);
    if (mListenFd < 0) return;

    std::vector<pollfd> fds;
    fds.push_back(pollfd{mListenFd, POLLIN, 0});
    const auto before = Clock::now();
    for (auto& conn : mConnections) {
        short events = POLLIN;
        // A write that waits (held, or paused until later) is not polled for: the socket is writable
        // all along, and the poll would not wait.
        const Pending* next = conn->out.empty() ? nullptr : &conn->out.front();
        if (next != nullptr && !next->step.hold && (!next->started || next->due <= before)) events |= POLLOUT;
        fds.push_back(pollfd{conn->fd, events, 0});
    }
    // Worked out under the lock; a step queued during the wait does not shorten it.
    const int waitMs = NextWakeMs(Clock::now(), timeoutMs);
    lock.unlock();
    const int ready = poll(fds.data(), fds.size(), waitMs);
    lock.lock();

    if (ready > 0 && (fds[0].revents & POLLIN)) Accept();
    // Connections accepted just now are not in fds; they are read at the next poll.
    const std::size_t polled = fds.size() - 1;
    for (std::size_t i = 0; i < polled && i < mConnections.size(); ++i) {
        Connection& conn = *mConnections[i];
        if (conn.fd < 0) continue;
        // Hang-ups and errors go through ReadFrom too, so bytes that arrived before the close are
        // still read and recv reports the end.
        if (ready > 0 && (fds[i + 1].revents & (POLLIN | POLLHUP | POLLERR)) && !ReadFrom(lock, conn)) {
            CloseConnection(conn);
            continue;
        }
    }
    // The time is taken again because the wait and the responders may have used some. Every open
    // connection is tried, including those just accepted, whatever poll() said of it; the sockets
    // do not block.
    const auto now = Clock::now();
    for (auto& conn : mConnections) {
        if (conn->fd >= 0 && !WriteTo(*conn, now)) CloseConnection(*conn);
    }
    mConnections.erase(
        std::remove_if(mConnections.begin(), mConnections.end(), [](const auto& c) { return c->fd < 0; }),
        mConnections.end());
}

// Gives the shortest wait that the front steps allow. With a limit of 5, a step due in 2 ms gives
// 2, one due in 20 ms gives 5 and an overdue one gives 0. Held steps do not count, as only Release
// can free them.
int FakeGameServer::NextWakeMs(Clock::time_point now, int limitMs) const {
    int waitMs = limitMs;
    for (const auto& conn : mConnections) {
        if (conn->out.empty()) continue;
        const Pending& p = conn->out.front();
        if (p.step.hold) continue;
        // A step has no due time until WriteTo starts it, so the round must not wait first.
        if (!p.started) return 0;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(p.due - now).count();
        waitMs = std::min<int>(waitMs, static_cast<int>(std::max<long long>(left, 0)));
    }
    return waitMs;
}

void FakeGameServer::Accept() {
    for (;;) {
        const int fd = accept(mListenFd, nullptr, nullptr);
        if (fd < 0) return;
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
        int one = 1;
        // Without this, small sends could be merged by the TCP stack, which would defeat steps
        // written byte by byte.
        setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        auto conn = std::make_unique<Connection>();
        conn->id = ++mAccepted;
        conn->fd = fd;
        conn->stream = std::make_unique<PkgCS::CSPKGStream>();
        // The first connection accepted takes all the waiting steps; one accepted after it in the
        // same loop gets none.
        for (const Step& s : mWaiting) conn->out.push_back(Pending{s});
        mWaiting.clear();
        mConnections.push_back(std::move(conn));
    }
}

// Reads until the socket has no more for now. False tells Poll to close the connection: the client
// closed it, recv failed, or the stream held a bad length. Only the last counts as a stream fault.
bool FakeGameServer::ReadFrom(std::unique_lock<std::mutex>& lock, Connection& conn) {
    std::vector<char> buf(kReadChunk);
    for (;;) {
        const ssize_t n = recv(conn.fd, buf.data(), buf.size(), 0);
        if (n == 0) return false;
        if (n < 0) return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
        std::size_t offered = 0;
        while (offered < static_cast<std::size_t>(n)) {
            // The stream may take only part of what is offered, so its complete packages are
            // drained before the rest is offered.
            offered += conn.stream->append(buf.data() + offered, static_cast<std::size_t>(n) - offered);
            const char* package = nullptr;
            std::size_t length = 0;
            for (;;) {
                const auto status = conn.stream->next(&package, &length);
                if (status == PkgCS::CSPKGStream::Status::BadLength) {
                    ++mStreamFaults;
                    return false;
                }
                if (status == PkgCS::CSPKGStream::Status::NeedMore) break;
                // The package stays valid until the next append.
                Dispatch(lock, conn, package, length);
                // Dispatch may have released the lock, so the connection is checked again before
                // more is read from it.
                if (conn.fd < 0) return false;
            }
        }
    }
}

// mScratch is reused for each package, so a responder must not keep a reference to its request
// after returning. A package that fails to unpack, or whose command has no responder, is recorded
// as unanswered and the connection stays open.
void FakeGameServer::Dispatch(std::unique_lock<std::mutex>& lock, Connection& conn, const char* data,
                              std::size_t length) {
    Received rec;
    rec.connection = conn.id;
    rec.bytes.assign(data, data + length);
    mScratch->construct();
    unsigned long used = 0;
    rec.unpackResult = mScratch->unpack(data, length, &used, 0);
    rec.head = mScratch->head;
    if (rec.unpackResult == 0 && rec.head.command == PkgCS::kCmdCompressedNtf) {
        // The package inside is recorded and answered on its own.
        rec.answered = true;
        mReceived.push_back(rec);
        DispatchCompressed(lock, conn, *mScratch);
        return;
    }
    auto it = rec.unpackResult == 0 ? mReplies.find(rec.head.command) : mReplies.end();
    if (it == mReplies.end()) {
        mReceived.push_back(rec);
        return;
    }
    Respond(lock, conn, it->second, *mScratch, std::move(rec));
}

// The responder is taken by value: while the lock is released, SetReply or ClearReply may replace
// or destroy the one in the table.
void FakeGameServer::Respond(std::unique_lock<std::mutex>& lock, Connection& conn, Responder responder,
                             const PkgCS::CSPKG& request, Received rec) {
    rec.answered = true;
    // Responders may call back into the server.
    lock.unlock();
    std::vector<Step> steps = responder(request);
    lock.lock();
    for (Step& s : steps) conn.out.push_back(Pending{std::move(s)});
    // Recorded once its answers are queued: a test that sees the request and then calls Release()
    // releases those answers too.
    mReceived.push_back(std::move(rec));
}

// The outer package is already recorded when this runs. A bad length or a block that does not
// unpack ends here without a second record. A compressed package inside this one is not opened
// again; it is looked up like any other command.
void FakeGameServer::DispatchCompressed(std::unique_lock<std::mutex>& lock, Connection& conn,
                                        const PkgCS::CSPKG& outer) {
    const PkgCS::CSCompressedNtf& ntf = outer.body.CSCompressedNtf;
    if (ntf.compressedLength <= 0 || static_cast<std::size_t>(ntf.compressedLength) > sizeof ntf.compressedData) return;
    std::vector<char> plain(kCompressedBound);
    const int length = LZ4_decompress_safe(reinterpret_cast<const char*>(ntf.compressedData), plain.data(),
                                           ntf.compressedLength, static_cast<int>(plain.size()));
    if (length <= 0) return;
    // A separate package is needed because outer is mScratch, whose sequence is still read below.
    auto inner = std::make_unique<PkgCS::CSPKG>();
    inner->construct();
    Received rec;
    rec.connection = conn.id;
    rec.fromCompressed = true;
    rec.bytes.assign(plain.data(), plain.data() + length);
    unsigned long used = 0;
    rec.unpackResult = inner->unpack(plain.data(), static_cast<unsigned long>(length), &used, 0);
    // The answer goes to the compressed request.
    inner->head.sequence = outer.head.sequence;
    rec.head = inner->head;
    auto it = rec.unpackResult == 0 ? mReplies.find(rec.head.command) : mReplies.end();
    if (it == mReplies.end()) {
        mReceived.push_back(rec);
        return;
    }
    Respond(lock, conn, it->second, *inner, std::move(rec));
}

// Writes as much of the queue as time and the socket allow. False means the connection is to be
// closed, after a hang-up step or a failed send. A pause counts from when its step reaches the
// front, so two steps of 10 ms each take at least 20 ms.
bool FakeGameServer::WriteTo(Connection& conn, Clock::time_point now) {
    while (!conn.out.empty()) {
        Pending& p = conn.out.front();
        if (p.step.hold) return true;
        if (!p.started) {
            p.started = true;
            p.due = now + std::chrono::milliseconds(p.step.pauseMs);
        }
        if (now < p.due) return true;
        while (p.sent < p.step.bytes.size()) {
            const std::size_t want = p.step.singleBytes ? 1 : p.step.bytes.size() - p.sent;
            // MSG_NOSIGNAL turns a write to a closed connection into an error return; otherwise
            // SIGPIPE could end the whole process.
            const ssize_t n = send(conn.fd, p.step.bytes.data() + p.sent, want, MSG_NOSIGNAL);
            if (n < 0) return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
            p.sent += static_cast<std::size_t>(n);
            // The due time now serves as the gap between bytes: three bytes with a gap of 5 go out
            // at 0, 5 and 10 ms at the earliest. With a gap of 0 the loop sends the next byte
            // straight away.
            if (p.step.singleBytes && p.sent < p.step.bytes.size()) {
                // The next byte goes in a later send, so the client may see it in a read of its own.
                p.due = now + std::chrono::milliseconds(p.step.gapMs);
                if (p.step.gapMs > 0) return true;
            }
        }
        // Copied first, since pop_front destroys the step p refers to. A step without bytes skips
        // the loop above, so a bare hang-up works.
        const bool hangUp = p.step.hangUp;
        conn.out.pop_front();
        if (hangUp) return false;
    }
    return true;
}

// Unsent steps are dropped, not passed to the next connection. The entry itself stays, marked by
// -1, until the end of Poll, so references and indices in use there remain good.
void FakeGameServer::CloseConnection(Connection& conn) {
    if (conn.fd >= 0) close(conn.fd);
    conn.fd = -1;
    conn.out.clear();
}

// Queued logins are used up first, one per request, then the default login, then the sample one.
// Respond calls this without the lock, so it is taken here for each piece of shared state.
std::vector<FakeGameServer::Step> FakeGameServer::AnswerLogin(const PkgCS::CSPKG& request) {
    Login login;
    {
        std::lock_guard<std::mutex> guard(mLock);
        if (!mLogins.empty()) {
            login = mLogins.front();
            mLogins.pop_front();
        } else if (mDefaultLogin) {
            login = *mDefaultLogin;
        } else {
            login = mSampleLogin;
            login.seqBase = mSeqBase;
        }
    }
    std::vector<Step> steps;
    if (login.answer) {
        Step reply{LoginReply(request, login)};
        reply.pauseMs = login.pauseMs;
        reply.hold = login.hold;
        steps.push_back(std::move(reply));
    }
    if (login.answer && login.result == 0) {
        std::vector<StepMaker> pushes;
        {
            std::lock_guard<std::mutex> guard(mLock);
            // Copied so that the makers run without the lock and may call the server themselves.
            pushes = mAfterLogin;
        }
        for (const StepMaker& make : pushes) steps.push_back(make());
    }
    // These steps and the hang-up follow even when the login is refused or gets no answer at all;
    // only the pushes depend on success.
    for (const Step& s : login.after) steps.push_back(s);
    if (login.hangUp) {
        Step bye;
        bye.hangUp = true;
        steps.push_back(bye);
    }
    return steps;
}

FakeGameServer::Bytes FakeGameServer::LoginReply(const PkgCS::CSPKG& request, const Login& login) {
    const std::string openId = login.replyOpenId.empty() ? request.head.openId : login.replyOpenId;
    return FakePackages::Package(
        PkgCS::kCmdAccountLoginRes, request.head.sequence, openId, [&](PkgCS::CSPKGBody& body) {
            PkgCS::CSAccountLoginRes& res = body.CSAccountLoginRes;
            res.result = login.result;
            res.seqBase = login.seqBase;
            if (login.result == 0) {
                // The server renews the tokens it was given; here it hands the same ones back.
                res.openAuth = request.body.CSAccountLoginReq.openAuth;
            }
            res.platformValue = login.platformValue;
            res.shareEnabled = login.shareEnabled;
            res.settingSwitch = login.settingSwitch;
            FakePackages::CopyText(res.errMsg, sizeof res.errMsg, login.errMsg);
            FakePackages::CopyText(res.redirectAddr, sizeof res.redirectAddr, login.redirectAddr);
            // The count and the copied entries share one limit: 200 attacks send 128 entries and
            // an attackCount of 128.
            const std::size_t count = std::min<std::size_t>(login.pveAttacks.size(), 128);
            res.pveAttackData.attackCount = static_cast<std::int32_t>(count);
            std::copy(login.pveAttacks.begin(), login.pveAttacks.begin() + static_cast<long>(count),
                      res.pveAttackData.attacks);
        });
}
