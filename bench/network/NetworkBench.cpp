/*
 * Two pairs of benchmarks, each setting the session code against a simpler baseline. The first
 * pair feeds one package in 4096-byte reads and reports how many times over its bytes are copied
 * out of the stream: once through a session, once through a bare stream that copies everything
 * pending on each read. The second pair times one request and its echo against the fake server,
 * through the session and socket pump and then on a blocking socket. Counter names match within
 * each pair, so the results can be compared directly.
 */
#include <memory>
#include <string>
#include <vector>

#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include "FakeGameServer.h"
#include "TestSession.h"
#include "ZoBufferStream.h"
#include "ZoCSSocketService.h"
#include "ZoSocketManager.h"

namespace {

constexpr std::size_t kRead = 4096;

// The size covers head and body together. It must be at least testframe::kHead, since the unsigned
// subtraction would otherwise wrap to a huge body length.
std::vector<unsigned char> Package(std::size_t size) {
    return testframe::Frame(8, 1, std::string(size - testframe::kHead, 'x'));
}

// Bytes copied out of the receive stream per received package, as a ratio to the package size,
// when the package arrives in 4 KB reads: the session copies a package out once it is whole.
void BM_RecvCopyPerPackage_Session(benchmark::State& state) {
    std::vector<unsigned char> package = Package(static_cast<std::size_t>(state.range(0)));
    TestSession session;
    session.OnAuthSuccess();
    double ratio = 0.0;
    for (auto _ : state) {
        unsigned char body[] = {'q'};
        const unsigned seq = static_cast<unsigned>(session.SendCrsMsg(7, body, 1, nullptr, nullptr));
        // The package is built once and reused, so each iteration writes the sequence of the
        // request just sent at offset 4. FindRequest can then look up the request that this
        // package answers.
        testframe::PutU32(package, 4, seq);
        // The stream belongs to the session and its count runs on across iterations, so the ratio
        // needs the difference from here.
        const std::uint64_t before = session.GetRecvStream().GetBytesRead();
        for (std::size_t at = 0; at < package.size(); at += kRead) {
            const std::size_t end = std::min(package.size(), at + kRead);
            session.OnSocketDidReadData(session.GetSocket(), package.data() + at, static_cast<int>(end - at));
        }
        ratio = double(session.GetRecvStream().GetBytesRead() - before) / double(package.size());
        const RequestCallBack* request = session.FindRequest(seq);
        if (!request || request->state != RequestCallBack::kDone) state.SkipWithError("the package was not handled");
        session.Update(0.0f);
    }
    state.counters["copied_per_package"] = ratio;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(package.size()));
}
// At 4096 bytes a read, the three sizes arrive in 16, 38 and 75 reads; the 38th carries only 2048
// bytes.
BENCHMARK(BM_RecvCopyPerPackage_Session)->Arg(64 << 10)->Arg(150 << 10)->Arg(300 << 10);

// The baseline: every unconsumed byte copied out of the stream on every read (into a stack
// buffer up to 32 KB, else a heap buffer of that size), the position put back while the package
// is incomplete.
void BM_RecvCopyPerPackage_CopyAllPerRead(benchmark::State& state) {
    const std::vector<unsigned char> package = Package(static_cast<std::size_t>(state.range(0)));
    double ratio = 0.0;
    unsigned char stackBuf[32768];
    for (auto _ : state) {
        ZoBufferStream stream;
        unsigned unconsumed = 0;
        for (std::size_t at = 0; at < package.size(); at += kRead) {
            const unsigned n = static_cast<unsigned>(std::min(package.size(), at + kRead) - at);
            const unsigned position = stream.GetPosition();
            // Reads and writes share one position, so it moves to the end to append and then
            // returns to the first unconsumed byte.
            stream.setPosition(stream.GetSize());
            stream.WriteBytes(package.data() + at, 0, n);
            stream.setPosition(position);
            unconsumed += n;
            std::unique_ptr<unsigned char[]> heapBuf;
            unsigned char* scratch = stackBuf;
            // The stack buffer holds eight full reads (32768 bytes); from the ninth on, each read
            // allocates a new heap buffer.
            if (unconsumed > sizeof(stackBuf)) {
                heapBuf.reset(new unsigned char[unconsumed]);
                scratch = heapBuf.get();
            }
            stream.ReadBytes(scratch, 0, unconsumed);
            benchmark::DoNotOptimize(scratch);
            // The first four bytes are taken as the package's total length, and the package is
            // complete once that many bytes are pending.
            if (testframe::GetU32(scratch) <= unconsumed) {
                unconsumed = 0;
                stream.UselessClean();
            } else {
                // Rewinding makes the next read copy these bytes again. For 64 KB the copies are 4
                // + 8 + ... + 64 = 544 KB, a ratio of 8.5.
                stream.setPosition(position);
            }
        }
        ratio = double(stream.GetBytesRead()) / double(package.size());
    }
    state.counters["copied_per_package"] = ratio;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(package.size()));
}
BENCHMARK(BM_RecvCopyPerPackage_CopyAllPerRead)->Arg(64 << 10)->Arg(150 << 10)->Arg(300 << 10);

// Round trips through the game-server session and the socket pump against the fake game server
// on loopback: a heartbeat request out, its echo back, pumped without pause.
struct RoundTrips {
    int replies = 0;
    void OnReply(unsigned char*, unsigned, unsigned) { ++replies; }
};

void BM_RoundTrip_GameSession(benchmark::State& state) {
    FakeGameServer server;
    server.SetReply(1, [](const PkgCS::CSPKG& request) {
        return std::vector<FakeGameServer::Step>{
            {FakePackages::Package(request.head.command, request.head.sequence, "")}};
    });
    ZoCSSocketService session;
    session.SetHostInfoVec({ZoHostInfo("127.0.0.1", server.Port(), 20)});
    session.mOpenId = "bench";
    RoundTrips counter;
    auto send = [&] {
        std::uint64_t body = 0;
        session.SendCrsMsg(
            1, reinterpret_cast<unsigned char*>(&body), sizeof body,
            new ZoMemberSlot3<RoundTrips, unsigned char*, unsigned, unsigned>(&counter, &RoundTrips::OnReply), nullptr);
    };
    // Log in first: the first request connects and authenticates.
    send();
    // The pump count is bounded so that a login that never completes ends in an error instead of a
    // hang.
    for (int i = 0; i < 2000000 && counter.replies == 0; ++i) ZoSocketManager::Update(0.0f);
    if (counter.replies == 0 || session.GetAuthState() != 2) {
        state.SkipWithError("the session did not log in");
        return;
    }
    for (auto _ : state) {
        const int before = counter.replies;
        send();
        while (counter.replies == before && session.GetSocket()) ZoSocketManager::Update(0.0f);
        // The wait also ends when the session has no socket left, so an unchanged reply count
        // means the echo never came.
        if (counter.replies == before) {
            state.SkipWithError("the connection dropped");
            break;
        }
    }
    state.counters["round_trips_per_second"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    // The reply slots point at counter, which is destroyed before session, so the close and a last
    // pump run while it still exists.
    session.Close(true);
    ZoSocketManager::Update(0.0f);
}
BENCHMARK(BM_RoundTrip_GameSession)->UseRealTime();

// The floor: the same heartbeat package written and its echo read on a plain blocking socket.
void BM_RoundTrip_BlockingSocket(benchmark::State& state) {
    FakeGameServer server;
    server.SetReply(1, [](const PkgCS::CSPKG& request) {
        return std::vector<FakeGameServer::Step>{
            {FakePackages::Package(request.head.command, request.head.sequence, "")}};
    });
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<std::uint16_t>(server.Port()));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // TCP_NODELAY turns off Nagle's algorithm, so a small request is not held back waiting for an
    // acknowledgement.
    const int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        state.SkipWithError("no connection");
        ::close(fd);
        return;
    }
    unsigned seq = 0;
    std::vector<unsigned char> in(4096);
    for (auto _ : state) {
        const FakePackages::Bytes request =
            FakePackages::Package(1, ++seq, "bench", [](PkgCS::CSPKGBody& body) { body.CSHeartBeat = 0; });
        ::send(fd, request.data(), request.size(), MSG_NOSIGNAL);
        std::size_t got = 0;
        // TCP may split the reply anywhere, so the length is read only once four bytes are in;
        // after a 3-byte recv the loop just reads on. The whole reply has to fit in the 4096-byte
        // buffer.
        while (got < 4 || got < testframe::GetU32(in.data())) {
            const ssize_t n = ::recv(fd, in.data() + got, in.size() - got, 0);
            if (n <= 0) break;
            got += static_cast<std::size_t>(n);
        }
        if (got < 4) {
            state.SkipWithError("the connection dropped");
            break;
        }
    }
    state.counters["round_trips_per_second"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    ::close(fd);
}
// Time blocked in recv uses no CPU time, so the rate has to come from wall-clock time.
BENCHMARK(BM_RoundTrip_BlockingSocket)->UseRealTime();

}  // namespace
