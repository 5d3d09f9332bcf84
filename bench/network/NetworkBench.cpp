#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "TestSession.h"
#include "ZoBufferStream.h"
#include "ZoSocketManager.h"

namespace {

constexpr std::size_t kRead = 4096;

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
        testframe::PutU32(package, 4, seq);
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
            stream.setPosition(stream.GetSize());
            stream.WriteBytes(package.data() + at, 0, n);
            stream.setPosition(position);
            unconsumed += n;
            std::unique_ptr<unsigned char[]> heapBuf;
            unsigned char* scratch = stackBuf;
            if (unconsumed > sizeof(stackBuf)) {
                heapBuf.reset(new unsigned char[unconsumed]);
                scratch = heapBuf.get();
            }
            stream.ReadBytes(scratch, 0, unconsumed);
            benchmark::DoNotOptimize(scratch);
            if (testframe::GetU32(scratch) <= unconsumed) {
                unconsumed = 0;
                stream.UselessClean();
            } else {
                stream.setPosition(position);
            }
        }
        ratio = double(stream.GetBytesRead()) / double(package.size());
    }
    state.counters["copied_per_package"] = ratio;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(package.size()));
}
BENCHMARK(BM_RecvCopyPerPackage_CopyAllPerRead)->Arg(64 << 10)->Arg(150 << 10)->Arg(300 << 10);

}  // namespace
